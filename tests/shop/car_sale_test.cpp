/*
 * Checks the sale of the player's car in the shop: what it pays, when the buyer bargains or the
 * dealer refuses, and what is lost along with the car. Pointing at the sale button fills the label
 * with a name and a price, and sellCar then pays into the career and empties the shop's buffer,
 * while the career keeps its car until closeShop. Chance is scripted, so a sale that goes through
 * needs its draws queued beforehand, ignition first and rumour second. Refused sales are checked
 * by comparing copies of the state taken before and after.
 */
#include "car/test_car.h"
#include "shop/car_sale.h"
#include "shop/own_car.h"
#include "shop/showroom.h"

#include <gtest/gtest.h>

namespace sprintys {
namespace {

using testing::giveFiatUno;
using testing::TestGame;

constexpr double ignition = 0.5;
// Lies beyond the two fifths of the range that start a rumour, so no magazine article gets in the
// way.
constexpr double noRumour = 0.9;

/// The player's Fiat Uno in the shop, with the pointer just off the sale button.
struct Dealer : TestGame {
    // The car has to be there before the shop opens, and the 1000 is the base of most sums below.
    Dealer() {
        giveFiatUno(game);
        game.career.money = 1000;
        openShop(game);
    }

    // Makes a whole sale from pointing to selling. The label is refreshed on the way, so tests
    // about a stale label or an untouched state call sellCar themselves.
    void sellForRumour(double rumour) {
        random.add(ignition);
        random.add(rumour);
        pointAtSale(game);
        sellCar(game);
    }
};

/// What a refused sale must leave as it was.
struct SaleState {
    // The whole career is copied, so a change to money, sponsor, setup or car parts shows up
    // without being listed here.
    CareerState career;
    CarPicture buffer;
    InstalledParts bufferParts;
    std::string nameShown;
    Markka priceShown;
    bool operator==(const SaleState&) const = default;
};

SaleState saleState(const Game& game) {
    return {game.career, game.shop.buffer.picture, game.shop.buffer.parts, game.shop.nameShown,
            game.shop.priceShown};
}

TEST(SellingTheCar, ACompleteCarFetchesItsResaleValue) {
    Dealer dealer;
    pointAtSale(dealer.game);
    EXPECT_EQ(dealer.game.shop.nameShown, "Fiat Uno");
    EXPECT_EQ(dealer.game.shop.priceShown, 1300);

    dealer.sellForRumour(noRumour);
    EXPECT_TRUE(dealer.messages.asked.empty());
    EXPECT_EQ(dealer.messages.told, std::vector<std::string>{"Myit juuri autosi..."});
    // 1000 in hand plus the resale value of 1300.
    EXPECT_EQ(dealer.game.career.money, 2300);
    EXPECT_TRUE(dealer.game.shop.buffer.picture.empty());
    EXPECT_TRUE(hasCar(dealer.game.career)); // until the shop is closed

    closeShop(dealer.game);
    EXPECT_FALSE(hasCar(dealer.game.career));
    EXPECT_EQ(dealer.game.career.car.weight, 0);
    EXPECT_FALSE(dealer.game.career.car.has(PartKind::Engine));
    // An empty car is not all zeros and false: it counts as rear-driven.
    EXPECT_TRUE(dealer.game.career.car.rearDrive);
    EXPECT_FALSE(dealer.game.career.car.machining[Machining::Balancing].offered);
}

TEST(SellingTheCar, MissingPartsBringTheBuyersLowerOffer) {
    for (const bool accepted : {true, false}) {
        Dealer dealer;
        // The parts are removed after the shop has opened and the sale still misses them, so it
        // looks at the career's car and not at a copy made on opening.
        dealer.game.career.car.parts[PartKind::Tyres].clear();
        dealer.messages.answer = accepted;
        dealer.random.add(ignition);
        dealer.random.add(noRumour);
        pointAtSale(dealer.game);
        // Taken after pointing at the button, because that already changes the label.
        const SaleState before = saleState(dealer.game);
        sellCar(dealer.game);

        EXPECT_EQ(
            dealer.messages.asked,
            std::vector<std::string>{"Valittava autonostaja: Autosta puuttuu osia valittaa ostaja, mutta "
                                     "ostan korin hintaan:910, suostutko?"});
        if (accepted) {
            // The offer of 910 is seven tenths of the full 1300, on top of the 1000 in hand.
            EXPECT_EQ(dealer.game.career.money, 1910);
            EXPECT_EQ(dealer.game.shop.priceShown, 910);
        } else {
            EXPECT_TRUE(dealer.messages.told.empty());
            EXPECT_EQ(saleState(dealer.game), before);
            // Both draws are still queued, so the question comes before any chance is taken.
            EXPECT_EQ(dealer.random.left(), 2U);
        }
    }
}

TEST(SellingTheCar, RearAxleTurboAndIntercoolerAreNotMissed) {
    Dealer dealer;
    // Guards the premise: if the sample car ever gained these parts, the test would pass without
    // proving anything.
    ASSERT_FALSE(dealer.game.career.car.has(PartKind::RearAxle));
    ASSERT_FALSE(dealer.game.career.car.has(PartKind::Turbocharger));
    dealer.sellForRumour(noRumour);
    EXPECT_TRUE(dealer.messages.asked.empty());
}

TEST(SellingTheCar, TheHiFiSetEarnsABonusOnlyOnAnIncompleteCar) {
    for (const bool complete : {true, false}) {
        Dealer dealer;
        dealer.game.career.car.accessories = {.hiFi = true, .dice = true, .gauges = true, .rallyWheel = true};
        // No answer is set for the buyer's question, so this half relies on the messages agreeing
        // by default.
        if (!complete) {
            dealer.game.career.car.parts[PartKind::IntakeManifold].clear();
        }
        dealer.sellForRumour(noRumour);
        // Complete, the car brings 1000 + 1300 = 2300 and the set adds nothing. Incomplete, it
        // brings 910 and a further 1500, in all 3410, with a second message.
        EXPECT_EQ(dealer.game.career.money, complete ? 2300 : 1000 + 910 + 1500);
        EXPECT_EQ(dealer.messages.told.size(), complete ? 1U : 2U);
        EXPECT_EQ(dealer.game.career.car.accessories, CarAccessories{}); // all of them go with the car
    }
}

TEST(SellingTheCar, TheDealerRefusesTheMotorcycleAndCarsHeDoesNotKnow) {
    struct Case {
        CarPicture picture;
        std::string_view told;
    };
    const std::vector<Case> cases{
        {Vehicle::Motorcycle, "Tämä on autokauppa, ei pyöräkauppa!!"},
        {CarPicture(Bitmap{{2, 2}, {0, 0, 0, 0}}), "Autokauppias ei tunne tätä mallia eikä osta sitä."},
    };
    for (const Case& c : cases) {
        Dealer dealer;
        // The picture is replaced in both places, so the career and the shop agree on which car is
        // for sale.
        dealer.game.career.car.picture = c.picture;
        dealer.game.shop.buffer.picture = c.picture;
        pointAtVehicle(dealer.game, Vehicle::TopFuel1); // the label shows 180000
        pointAtSale(dealer.game);
        const SaleState before = saleState(dealer.game);
        sellCar(dealer.game);
        EXPECT_EQ(dealer.messages.told, std::vector<std::string>{std::string(c.told)});
        EXPECT_EQ(saleState(dealer.game), before);
        // Pointing at the sale button leaves the label alone for a car the dealer will not take,
        // so the earlier price is still there.
        EXPECT_EQ(dealer.game.shop.priceShown, 180000);
    }
}

TEST(SellingTheCar, TheCarPaysItsOwnValueWhateverTheLabelShows) {
    Dealer dealer;
    pointAtVehicle(dealer.game, Vehicle::TopFuel1);
    dealer.random.add(ignition);
    dealer.random.add(noRumour);
    // The sale button is deliberately not pointed at, so the label still belongs to the other
    // vehicle when the money is paid.
    sellCar(dealer.game);
    EXPECT_EQ(dealer.game.career.money, 2300);
}

TEST(SellingTheCar, ACarBoughtInTheSameVisitIsTheOneTested) {
    Dealer dealer;
    // Just enough for the new car: 3000 - 3000 + 1300 leaves the 1300 expected below.
    dealer.game.career.money = 3000;
    dealer.game.career.car.parts[PartKind::Tyres].clear(); // the old car, still on the main window
    buyVehicle(dealer.game, Vehicle::FiatUno);
    dealer.sellForRumour(noRumour);
    EXPECT_TRUE(dealer.messages.asked.empty());
    EXPECT_EQ(dealer.game.career.money, 1300);

    // The sale leaves the dealer's lists for the sold car, and the empty car gets them at closing.
    closeShop(dealer.game);
    EXPECT_FALSE(hasCar(dealer.game.career));
    EXPECT_EQ(dealer.game.career.car.lists[PartKind::Gearbox], (PartNames{"vakio laatikko", "4-v", "5-v"}));
}

TEST(SellingTheCar, AnEmptyShopCarCannotBeSold) {
    Dealer dealer;
    // The first sale empties the shop's buffer, but the career still holds the old car, so the
    // second attempt must be judged by the buffer.
    dealer.sellForRumour(noRumour);
    const SaleState before = saleState(dealer.game);
    dealer.messages.told.clear();
    pointAtSale(dealer.game);
    EXPECT_EQ(dealer.game.shop.nameShown, "Ei ole autoa...");
    sellCar(dealer.game);
    EXPECT_EQ(dealer.messages.told, std::vector<std::string>{"Sinulla ei ole autoa.."});
    // Only the career is compared, since pointing at the button has already changed the name on
    // the label.
    EXPECT_EQ(dealer.game.career, before.career);
}

TEST(SellingTheCar, TheSponsorAndTheSetupGoWithTheCar) {
    Dealer dealer;
    dealer.game.career.sponsor = {.fee = 300, .sticker = Sponsor::Esso};
    dealer.game.career.setup.front = {.height = 26, .barPosition = 5};
    dealer.game.career.setup.boost = 1.5;
    dealer.game.career.car.spares = {"Garret 1"};
    dealer.sellForRumour(noRumour);
    EXPECT_EQ(dealer.game.career.sponsor, SponsorContract{});
    // Back to standard values from 26 and 5. Boost and the spares are expected to outlast the
    // sale.
    EXPECT_EQ(dealer.game.career.setup.front, (Clearance{21, 10}));
    EXPECT_EQ(dealer.game.career.setup.ignition, 0);
    EXPECT_EQ(dealer.game.career.setup.boost, 1.5);
    EXPECT_EQ(dealer.game.career.car.spares, PartNames{"Garret 1"});
}

TEST(SellingTheCar, TwoSalesInFiveSpreadARumour) {
    struct Case {
        double draw;
        std::string_view opening; // of the article, none for no article
    };
    // The draws fall in the first, second and third fifth of the range: one article each for the
    // first two, none for the third.
    for (const Case c :
         {Case{0.1, "Tiimi vaihtamassa valmistajaa. Huhut lähtivät liikkeelle kun Tiimi nähtiin"},
          Case{0.3, "Huhumylly lähti liikkeelle. Paikallisessa autokaupassa otettiin vastaan auto "
                    "jolla ajaa Tiimi. Seuraavasta"},
          Case{0.5, ""}}) {
        Dealer dealer;
        dealer.game.career.teamName = "Tiimi";
        dealer.sellForRumour(c.draw);
        EXPECT_EQ(dealer.game.screen.isShown(Window::Magazine), !c.opening.empty());
        // Every text starts with an empty opening, so for the last draw only the window check
        // above decides.
        EXPECT_TRUE(dealer.game.magazine.article.starts_with(c.opening)) << dealer.game.magazine.article;
    }
}

TEST(SellingTheCar, AnOwnCarResellsAtFourFifthsOfItsOfferedPrice) {
    Dealer dealer;
    dealer.game.shop.design.body = CarPicture(Bitmap{{2, 2}, {0, 0, 0, 0}});
    offerOwnCar(dealer.game);
    // Exactly the price of the car, so the purchase leaves nothing and the final 5600 is the sale
    // alone: four fifths of 7000.
    dealer.game.career.money = 7000;
    pointAtOwnCar(dealer.game);
    buyOwnCar(dealer.game);
    raiseRating(dealer.game, 0); // a later change of the design does not count
    pointAtSale(dealer.game);
    EXPECT_EQ(dealer.game.shop.nameShown, "Editoitu auto");
    EXPECT_EQ(dealer.game.shop.priceShown, 5600);
    dealer.sellForRumour(noRumour);
    EXPECT_EQ(dealer.game.career.money, 5600);
}

} // namespace
} // namespace sprintys
