/*
 * Checks what the shop has on offer, when it refuses a purchase and which car the player ends up
 * with. Opening the shop works out the offer from the year, trophies, division and continuations.
 * Pointing fills in the name and the price, buying takes the money and holds the car in
 * `shop.buffer`, and closing hands it over to `career.car`. A test keeps one game throughout, so
 * what one visit unlocks is still there at the next.
 */
#include "shop/showroom.h"
#include "support/no_bitmaps.h"
#include "support/recorded_messages.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace sprintys {
namespace {

using enum Vehicle;

class Showroom : public ::testing::Test {
protected:
    // Without any draws, so a shop rule that asked for chance would throw and fail the test.
    // Members are built in the order they are declared, so this one, the messages and the bitmaps
    // stand before the game that is given them.
    testing::ScriptedRandom random{};
    testing::RecordedMessages messages;
    testing::NoBitmaps bitmaps;
    Game game{random, messages, bitmaps, {}};

    std::set<Vehicle> offered() const {
        std::set<Vehicle> vehicles;
        for (const Vehicle vehicle : allOf<Vehicle>()) {
            if (game.shop.onOffer[vehicle]) {
                vehicles.insert(vehicle);
            }
        }
        return vehicles;
    }

    // Changes the career's year and really opens the shop, so within a test each call starts from
    // the flags that the one before left.
    std::set<Vehicle> offeredIn(int year) {
        game.career.date.year = year;
        openShop(game);
        return offered();
    }

    // The expected set comes from the catalogue itself. That is why the first test pins the size
    // of each group to a number: a vehicle put into the wrong decade would otherwise change both
    // sides of a comparison alike.
    static std::set<Vehicle> ofGroups(std::initializer_list<Availability> groups) {
        std::set<Vehicle> vehicles;
        for (const CarModel& model : vehicleCatalogue()) {
            if (std::ranges::find(groups, model.availability) != groups.end()) {
                vehicles.insert(model.id);
            }
        }
        return vehicles;
    }

    void buy(Vehicle vehicle) {
        pointAtVehicle(game, vehicle);
        buyVehicle(game, vehicle);
    }
};

TEST_F(Showroom, TheYearBringsEachDecade) {
    using enum Availability;
    EXPECT_EQ(ofGroups({Always}).size(), 1U);
    EXPECT_EQ(ofGroups({From1960}).size(), 10U);
    EXPECT_EQ(ofGroups({From1970}).size(), 11U);
    EXPECT_EQ(ofGroups({From1980}).size(), 26U);
    EXPECT_EQ(ofGroups({From1990}).size(), 15U);

    EXPECT_EQ(offeredIn(1960), ofGroups({Always, From1960}));
    EXPECT_EQ(offeredIn(1969), ofGroups({Always, From1960}));
    EXPECT_EQ(offeredIn(1970), ofGroups({Always, From1960, From1970}));
    EXPECT_EQ(offeredIn(1989), ofGroups({Always, From1960, From1970, From1980}));
    EXPECT_TRUE(offered().contains(VolvoEstate) && offered().contains(VolkswagenGolfIII));
    EXPECT_EQ(offeredIn(1990), ofGroups({Always, From1960, From1970, From1980, From1990}));
    // Loading an older game takes the later decades away again.
    EXPECT_EQ(offeredIn(1975), ofGroups({Always, From1960, From1970}));
}

TEST_F(Showroom, BeforeTheFirstVisitEveryDecadeIsOnOffer) {
    using enum Availability;
    EXPECT_EQ(offered(), ofGroups({Always, From1960, From1970, From1980, From1990}));
}

TEST_F(Showroom, UnlockedVehiclesStayForTheRun) {
    using enum Availability;
    // The trophy is set by hand, so it is the opening of the shop that has to notice it and bring
    // the six vehicles.
    game.career.trophies[Trophy::National].won = true;
    const std::set<Vehicle> title{Peugeot406Rc,    TouringCar, SmartFunnyCar,
                                  MustangFunnyCar, FunnyCar,   FunnyCarSpecial};
    std::set<Vehicle> expected = ofGroups({Always, From1960, From1970});
    expected.insert(title.begin(), title.end());
    EXPECT_EQ(offeredIn(1975), expected);

    game.career.standings.quarterMile.division = QuarterMileDivision::TopFuel;
    // Has to come before the career is replaced, as the division is looked at when the shop opens.
    // The unlocked flags are kept in `game.shop`, which a new career leaves alone.
    openShop(game);
    game.career = {}; // a new game in the same run
    const std::set<Vehicle> now = offeredIn(1975);
    for (const Vehicle vehicle : {TopFuel1, TopFuel2, TopFuel3, TopFuel4, FunnyCar}) {
        EXPECT_TRUE(now.contains(vehicle)) << carModel(vehicle).name;
    }
    EXPECT_FALSE(now.contains(MantaFunnyCar));
    EXPECT_FALSE(now.contains(Riemukupla));
}

TEST_F(Showroom, AContinuationBringsItsThreeAndAVisitHidesTheMantaAgain) {
    game.career.difficulty.continuations = 1;
    game.shop.onOffer[MantaFunnyCar] = true; // as a team-name code leaves it
    game.shop.onOffer[Motorcycle] = true;
    // Both flags above were set by hand, but the opening clears only the Manta's and leaves the
    // motorcycle's. The continuation brings `Peugeot406Rc` without the other vehicles of the
    // title, such as `TouringCar`.
    const std::set<Vehicle> now = offeredIn(1960);
    for (const Vehicle vehicle : {Riemukupla, AustinConcept, Peugeot406Rc, Motorcycle}) {
        EXPECT_TRUE(now.contains(vehicle)) << carModel(vehicle).name;
    }
    EXPECT_FALSE(now.contains(MantaFunnyCar));
    EXPECT_FALSE(now.contains(TouringCar));
    EXPECT_FALSE(now.contains(Lawnmower));
}

TEST_F(Showroom, APurchaseNeedsTheMoneyFirstAndThenAnEmptyStore) {
    // One short of the price of 3000, with a used part in store as well. Only the money is spoken
    // of, so it is checked first.
    game.career.money = 2999;
    game.career.car.spares = {"vakio nokka"};
    buy(FiatUno);
    EXPECT_EQ(messages.told, std::vector<std::string>{"Ei ole varaa.."});

    game.career.money = 3000;
    buy(FiatUno);
    EXPECT_EQ(messages.last(), "Myy ensin pois käytetyt osat varastostasi");
    EXPECT_EQ(game.career.money, 3000);
    EXPECT_TRUE(game.shop.buffer.picture.empty());

    game.career.car.spares.clear();
    buy(FiatUno);
    EXPECT_EQ(messages.last(), "Kaupat tehty...");
    EXPECT_EQ(game.career.money, 0);
}

TEST_F(Showroom, ClosingHandsOverTheCarAsItLeavesTheDealer) {
    game.career.money = 100000;
    game.career.car.machining[Machining::Nitrous].done = true;
    // Two works done, to tell apart what stays with the player and what goes with the old car:
    // nitrous is kept through the hand-over, while the air filter is undone and, not on offer
    // before, is not on offer afterwards either.
    game.career.car.machining[Machining::AirFilter] = {.done = true, .offered = false};
    openShop(game);
    buy(Mosse);
    // Both purchases are charged, 800 and 25000, and nothing is given back for the first; the car
    // bought last is the one handed over.
    buy(HondaPrelude);
    EXPECT_EQ(game.career.money, 100000 - 800 - 25000);
    EXPECT_TRUE(game.career.car.picture.empty()); // not before closing
    closeShop(game);

    const PlayerCar& car = game.career.car;
    EXPECT_EQ(car.picture, CarPicture(HondaPrelude));
    EXPECT_EQ(car.weight, 1600);
    EXPECT_EQ(car.parts[PartKind::Engine], "2.0s-4");
    EXPECT_EQ(car.parts[PartKind::FuelSystem], "38mm/38mm 2-k Weber");
    EXPECT_EQ(car.parts[PartKind::Camshaft], "vakio nokka");
    EXPECT_EQ(car.parts[PartKind::ExhaustManifold], "vakio sarja");
    EXPECT_EQ(car.parts[PartKind::Tyres], "vakio kumet");
    // An empty name means that no such part is fitted. There can still be some to buy, as the five
    // intercoolers in the list below show.
    EXPECT_EQ(car.parts[PartKind::RearAxle], "");
    EXPECT_EQ(car.parts[PartKind::Intercooler], "");
    EXPECT_TRUE(car.rearDrive);
    EXPECT_EQ(car.lists[PartKind::Engine].front(), "1.6s-4");
    EXPECT_EQ(car.lists[PartKind::Intercooler].size(), 5U);
    EXPECT_TRUE(car.lists[PartKind::Rims].empty());
    EXPECT_TRUE(car.machining[Machining::Driveshaft].offered);
    EXPECT_FALSE(car.machining[Machining::Wastegate].offered);
    EXPECT_FALSE(car.machining[Machining::InjectionChip].offered);
    EXPECT_EQ(car.machining[Machining::AirFilter], (MachiningState{.done = false, .offered = false}));
    EXPECT_TRUE(car.machining[Machining::Nitrous].done);
    EXPECT_TRUE(game.screen.isShown(Window::Main));
    EXPECT_FALSE(game.screen.isShown(Window::Shop));
}

TEST_F(Showroom, TheMachiningSetFixesTheDriveAndTheOffers) {
    struct Case {
        Vehicle vehicle;
        bool rearDrive;
        bool lockingAxle;
        bool wastegate;
    };
    for (const Case& c : {Case{Peugeot406, false, false, false}, Case{Volvo240, true, true, false},
                          Case{TopFuel1, true, true, true}}) {
        PlayerCar& car = game.career.car;
        // Everything is switched on again before each car, as the hand-over of the round before
        // has undone some works. So each false below is the work of this round's hand-over.
        for (const Machining work : allOf<Machining>()) {
            car.machining[work] = {.done = true, .offered = true};
        }
        game.career.money = carModel(c.vehicle).price;
        buy(c.vehicle);
        closeShop(game);
        const std::string_view name = carModel(c.vehicle).name;
        EXPECT_EQ(car.rearDrive, c.rearDrive) << name;
        EXPECT_EQ(car.machining[Machining::LockingAxle].offered, c.lockingAxle) << name;
        EXPECT_EQ(car.machining[Machining::Wastegate].offered, c.wastegate) << name;
        EXPECT_FALSE(car.machining[Machining::InjectionChip].offered) << name;
        EXPECT_TRUE(car.machining[Machining::Balancing].offered) << name;
        for (const Machining work : carBoundMachining) {
            EXPECT_FALSE(car.machining[work].done) << name;
        }
        EXPECT_TRUE(car.machining[Machining::ForgedPistons].offered) << name;
        EXPECT_FALSE(car.machining[Machining::ForgedPistons].done) << name;
        EXPECT_TRUE(car.machining[Machining::Nitrous].done) << name;
    }
    EXPECT_EQ(game.career.car.parts[PartKind::RearAxle], "vakio perä");
}

TEST_F(Showroom, BuyingTheModelAlreadyDrivenHandsOverTheCarAsNew) {
    // Twice the price of 3000. The second purchase brings the same picture as the car already
    // driven, so a comparison of pictures could not tell that there is something to hand over.
    game.career.money = 6000;
    buy(FiatUno);
    closeShop(game);
    PlayerCar& car = game.career.car;
    car.parts[PartKind::Turbocharger] = "Garret 1";
    car.lists[PartKind::Engine].clear();
    car.machining[Machining::Balancing].done = true;

    openShop(game);
    buy(FiatUno);
    closeShop(game);
    EXPECT_EQ(game.career.money, 0);
    EXPECT_EQ(car.parts[PartKind::Turbocharger], "");
    EXPECT_EQ(car.lists[PartKind::Engine].size(), 7U);
    EXPECT_FALSE(car.machining[Machining::Balancing].done);

    // Closing again without a purchase leaves the car alone.
    car.parts[PartKind::Turbocharger] = "Garret 1";
    // A purchase is handed over once. If the Uno came a second time here, the turbocharger would
    // be gone again.
    openShop(game);
    closeShop(game);
    EXPECT_EQ(car.parts[PartKind::Turbocharger], "Garret 1");
}

TEST_F(Showroom, AClickWithoutPointingChargesTheClickedVehicle) {
    game.career.money = 5000;
    pointAtVehicle(game, Mosse);
    // The pointer is on a car of 800, the click on one of 4000, and 5000 - 4000 = 1000 are left:
    // the charge follows the click.
    buyVehicle(game, RenaultClio);
    EXPECT_EQ(game.career.money, 1000);
    EXPECT_EQ(game.shop.buffer.picture, CarPicture(RenaultClio));

    pointAtVehicle(game, Mosse);
    // The 1000 left would pay for the car pointed at, but not for the clicked one at 3000.
    buyVehicle(game, FiatUno);
    EXPECT_EQ(messages.last(), "Ei ole varaa..");
    EXPECT_EQ(game.career.money, 1000);
}

TEST_F(Showroom, ACarGivenOutsideTheShopIsNotUndoneByClosingIt) {
    game.career.money = 3000;
    buy(FiatUno);
    // The bought Uno is still waiting for the shop to close. A picture set from elsewhere has to
    // drop it, or closing would put the Uno and its parts over the car from the garage.
    setCarPicture(game, CarPicture(Vehicle::Saab96)); // taken out of the garage before "Sulje"
    game.career.car.parts[PartKind::Engine] = "1.6s-4";
    closeShop(game);
    EXPECT_EQ(game.career.car.picture, CarPicture(Vehicle::Saab96));
    EXPECT_EQ(game.career.car.parts[PartKind::Engine], "1.6s-4");
}

TEST_F(Showroom, PointingShowsNameAndPriceAndTheButtonsTheirHints) {
    pointAtVehicle(game, Motorcycle);
    EXPECT_EQ(game.shop.nameShown, "Moottoripyörä 1000 Cu");
    EXPECT_EQ(game.shop.priceShown, 5000);
    pointAtCloseButton(game);
    EXPECT_EQ(game.shop.nameShown, "Sulje autokauppa");
    pointAtEditorButton(game);
    EXPECT_EQ(game.shop.nameShown, "Voi liittää oman auton autokauppaan");
    // A button's hint replaces the name only; the price is still the motorcycle's.
    EXPECT_EQ(game.shop.priceShown, 5000);
}

TEST_F(Showroom, TheMotorcycleHasAWordOfItsOwn) {
    game.career.money = 5000;
    buy(Motorcycle);
    EXPECT_EQ(messages.told, (std::vector<std::string>{"Kaupat tehty...",
                                                       "Tällä vehkeellä sitte sponsorit ja mustatraidat on "
                                                       "missä sattuu..."}));
    // The money is used up. The refusal comes last, so the motorcycle's extra word follows only a
    // purchase that went through.
    buy(Motorcycle);
    EXPECT_EQ(messages.last(), "Ei ole varaa..");
}

} // namespace
} // namespace sprintys
