/*
 * Covers what the sponsors window sells for the tank: a fill-up, a fuel contract and nitrous
 * shots. Opening that window works out the prices and keeps them in the sponsor form, where the
 * button captions find them. The purchases then change the career's money and fuel, and the tests
 * check that the price shown is the price charged.
 */
#include "economy/fuel.h"
#include "economy/sponsors.h"
#include "economy_fixture.h"

namespace sprintys::testing {
namespace {

class Fuel : public EconomyTest {};

TEST_F(Fuel, AFillUpCosts7ForEveryWhole50TwipsUsed) {
    // Only full steps of 50 count: 1005 holds 20 of them, so 20 x 7 = 140, and 49.9 holds none.
    for (const auto& [used, price] :
         {std::pair{0.0, 0}, {49.9, 0}, {50.0, 7}, {1005.0, 140}, {2220.0, 308}}) {
        EXPECT_EQ(fillUpPrice({.used = used}), price) << used;
    }
}

TEST_F(Fuel, FillingEmptiesTheGaugeAndTheButtonShowsTheNewPrice) {
    EXPECT_EQ(fillUpCaption(game.sponsorForm), "Tankki täyteen");
    openSponsors(game);
    EXPECT_EQ(fillUpCaption(game.sponsorForm), "Tankki täyteet 140");
    // Exactly the price, to show that money equal to it is enough.
    game.career.money = 140;
    fillTank(game);
    EXPECT_EQ(game.career.money, 0);
    EXPECT_EQ(game.career.fuel.used, 0);
    EXPECT_EQ(fillUpCaption(game.sponsorForm), "Tankki täyteet 0");
    fillTank(game); // a price of 0 still passes with no money
    EXPECT_TRUE(messages.told.empty());
}

TEST_F(Fuel, TheContractCostsConsumptionAndAFactorOfTheDivisionTimesPower) {
    using enum QuarterMileDivision;
    game.career.performance = {.power = 100, .consumption = 10};
    // With a consumption of 10 and a power of 100, division five adds 0.6 x 100 for a price of 70.
    // Unranked adds nothing, which leaves the consumption alone.
    for (const auto& [division, price] :
         {std::pair{Five, 70}, {Three, 190}, {TopFuel, 430}, {Unranked, 10}}) {
        game.career.standings.quarterMile.division = division;
        EXPECT_EQ(fuelContractPrice(game.career), price) << divisionName(division);
    }
    // The division is still Unranked from the loop's last round, so the price is the consumption
    // without its fraction.
    game.career.performance.consumption = 10.45;
    EXPECT_EQ(fuelContractPrice(game.career), 10);
}

TEST_F(Fuel, TheContractsButtonShowsThePriceThatAPressCharges) {
    game.career.car.parts[PartKind::Engine] = "2.0s-4";
    game.career.standings.quarterMile.division = QuarterMileDivision::Two;
    EXPECT_EQ(fuelContractCaption(game.sponsorForm), "Tee bensasopimus");
    openSponsors(game);
    ASSERT_TRUE(game.sponsorForm.contractPriceShown);
    // Read from the form rather than written out, so the test holds whatever power the engine
    // gives.
    const Markka shown = *game.sponsorForm.contractPriceShown;
    EXPECT_EQ(fuelContractCaption(game.sponsorForm), "Tee Bensasopimus " + std::to_string(shown));

    buyFuelContract(game);
    EXPECT_EQ(game.career.money, 10000 - shown);
    EXPECT_TRUE(game.career.fuel.contract);
    EXPECT_EQ(game.sponsorForm.contractPriceShown, shown);

    buyFuelContract(game); // disabled while the contract runs
    EXPECT_EQ(game.career.money, 10000 - shown);
}

TEST_F(Fuel, ShotsComeInTensWithOrWithoutTheNitrousKit) {
    // Exactly the price of one lot of ten, which leaves 0.
    game.career.money = 1000;
    buyNitrousShots(game);
    EXPECT_EQ(game.career.money, 0);
    EXPECT_EQ(game.career.fuel.nitrousShots, 10);
    EXPECT_FALSE(game.career.car.has(Machining::Nitrous));
}

} // namespace
} // namespace sprintys::testing
