/*
 * Checks buying the pick and selling the selected spare. A purchase goes by the form's pick and by
 * autoInstall: with it off the part joins the spares, with it on the part goes straight into its
 * slot and an old one is shelved. A sale goes by the selected spare and pays the price already
 * shown. When a spare becomes the pick, a draw sets its bonus, so the tests queue draws ahead in
 * the order of use.
 */
#include "car/part_lists.h"
#include "car/part_trade.h"
#include "car/test_car.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace sprintys {
namespace {

using testing::giveFiatUno;
using testing::TestGame;

constexpr double bonus50 = 0.1;
constexpr double bonus0 = 0.9;

/// A Fiat Uno with the panel open in 1990, the turbo, cooler and manifold lists ready to pick from.
struct Workshop : TestGame {
    Workshop() {
        giveFiatUno(game);
        game.career.money = 20000;
        // The year has to be set before the panel opens, because turbos and coolers are on sale
        // only once they are invented.
        game.career.date.year = 1990;
        // These lists belong to the car and are filled by hand; opening the panel fills the fixed
        // ones, such as tyres and exhaust manifolds.
        game.career.car.lists[PartKind::Engine] = {"1.3s-4", "2.0s-4"};
        game.career.car.lists[PartKind::Turbocharger] = {"Garret 1"};
        game.career.car.lists[PartKind::Intercooler] = {"Iso cooler"};
        openPartsPanel(game);
    }

    void pick(PartKind kind, std::string_view name) {
        const PartNames& list = catalogueList(game, kind);
        const auto row = static_cast<std::size_t>(std::ranges::find(list, name) - list.begin());
        // A name that is not in the list gives a row equal to its size, which is caught here
        // before it is used as an index. ASSERT_LT leaves only this helper; the calling test is
        // marked as failed but runs on.
        ASSERT_LT(row, list.size()) << name;
        pickFromCatalogue(game, kind, row);
    }
};

// Some cases fix the order of the checks as well as their texts. A debt of 1 mk is told before the
// empty pick, since even a price of 0 is more than the player has, and the fitting rules come
// before the refusal to buy one's own spare.
TEST(BuyingParts, EachRefusalSaysWhyAndChangesNothing) {
    struct Case {
        std::string_view expected;
        std::function<void(Workshop&)> arrange;
    };
    const std::vector<Case> cases{
        {"Ei sinulla ole varaa!!",
         [](Workshop& w) {
             w.pick(PartKind::Turbocharger, "Garret 1");
             // The turbo costs 3000, so this is one mark short.
             w.game.career.money = 2999;
         }},
        {"Ei sinulla ole varaa!!", // before the test of an empty pick
         [](Workshop& w) { w.game.career.money = -1; }},
        {"Eihän sinulla ole edes autoa!",
         [](Workshop& w) {
             w.pick(PartKind::Tyres, "vakio kumet");
             w.game.career.car.picture = {};
         }},
        {"Mitä sinä coolerilla ilman turboa???",
         [](Workshop& w) {
             w.game.partsForm.autoInstall = true;
             w.pick(PartKind::Intercooler, "Iso cooler");
         }},
        {"Mitä sinä coolerilla ilman turboa???", // the fitting rules come before the own-spare test
         [](Workshop& w) {
             w.game.partsForm.autoInstall = true;
             w.game.career.car.spares = {"Iso cooler"};
             w.random.add(bonus0);
             selectSpare(w.game, 0);
         }},
        {"Et voi asentaa peltisarjaa turbon kanssa!!",
         [](Workshop& w) {
             w.game.partsForm.autoInstall = true;
             w.game.career.car.parts[PartKind::Turbocharger] = "Garret 1";
             w.pick(PartKind::ExhaustManifold, "Amis Peltisarja");
         }},
        {"Et voi asentaa turboa peltisarjan kanssa!!",
         [](Workshop& w) {
             w.game.partsForm.autoInstall = true;
             w.game.career.car.parts[PartKind::ExhaustManifold] = "Sports Peltisarja";
             w.pick(PartKind::Turbocharger, "Garret 1");
         }},
        {"Ei ole järkeä maksaa tyhjästä", [](Workshop&) {}},
        {"Etkai sinä nyt itseltäsi osia osta?!?!",
         [](Workshop& w) {
             w.game.career.car.spares = {"2.0s-4"};
             w.random.add(bonus50);
             selectSpare(w.game, 0);
         }},
    };
    for (const Case& c : cases) {
        Workshop w;
        c.arrange(w);
        const CareerState career = w.game.career;
        const PartsForm form = w.game.partsForm;
        // Drops whatever the arranging told, so that only the purchase's own message is compared.
        w.messages.told.clear();

        buyPickedPart(w.game);
        EXPECT_EQ(w.messages.told, std::vector<std::string>{std::string(c.expected)});
        EXPECT_EQ(w.game.career, career) << c.expected;
        EXPECT_EQ(w.game.partsForm, form) << c.expected;
    }
}

// The pick survives a purchase for the shelf, so the press can be repeated. At 3000 each, 9000 mk
// pays for exactly three, and the last may bring the money down to 0.
TEST(BuyingParts, WithoutAutoInstallEachPressBuysAnotherIntoTheSpares) {
    Workshop w;
    w.game.career.money = 3 * 3000;
    w.pick(PartKind::Turbocharger, "Garret 1");
    for (int press = 0; press < 3; ++press) {
        buyPickedPart(w.game);
    }
    EXPECT_EQ(w.game.career.money, 0);
    EXPECT_EQ(w.game.career.car.spares, (PartNames{"Garret 1", "Garret 1", "Garret 1"}));
    EXPECT_EQ(w.messages.told, (std::vector<std::string>{"Osa ostettu", "Osa ostettu", "Osa ostettu"}));
    EXPECT_FALSE(w.game.career.car.has(PartKind::Turbocharger));
}

// Buying tyres acts on the car even when the set goes to the spares: tyreLife goes from 0 to 20
// and the marks take the width of the new set, 90, while vakio kumet stays fitted.
TEST(BuyingParts, TyresOnTheShelfStillRenewTheFittedSet) {
    Workshop w;
    w.game.career.car.tyreLife = 0;
    w.pick(PartKind::Tyres, "225 Normaalikumet");
    buyPickedPart(w.game);
    EXPECT_EQ(w.game.career.car.parts[PartKind::Tyres], "vakio kumet");
    EXPECT_EQ(w.game.career.car.tyreLife, 20);
    EXPECT_EQ(w.game.career.car.tyreMarkWidth, 90);
    EXPECT_EQ(w.game.career.car.spares, PartNames{"225 Normaalikumet"});
}

// A filled slot is no reason to refuse here, as it is for an engine in fitSelectedSpare. The old
// engine is shelved and, being the first spare, becomes the pick at 300 mk, so a second press
// would buy the player's own part.
TEST(BuyingParts, AutoInstallFitsThePartAndShelvesTheOldOne) {
    Workshop w;
    w.game.partsForm.autoInstall = true;
    w.pick(PartKind::Engine, "2.0s-4");
    w.random.add(0.95);   // the ignition timing of the new engine
    w.random.add(bonus0); // the old engine, now the first spare, is priced
    buyPickedPart(w.game);

    EXPECT_TRUE(w.messages.told.empty());
    EXPECT_EQ(w.game.career.money, 20000 - 1500);
    EXPECT_EQ(w.game.career.car.parts[PartKind::Engine], "2.0s-4");
    // The draw of 0.95 comes out as 4; a draw of 0.0 would give -5.
    EXPECT_EQ(w.game.career.setup.ignition, 4);
    EXPECT_EQ(w.game.career.car.spares, PartNames{"1.3s-4"});
    EXPECT_EQ(w.game.partsForm.pick, (PartPick{"1.3s-4", true, 300}));

    buyPickedPart(w.game); // the pick is now an own spare
    EXPECT_EQ(w.messages.last(), "Etkai sinä nyt itseltäsi osia osta?!?!");
}

// No old part is shelved and no other spare is there to follow, so the pick is emptied and no draw
// is queued. The second press has 0 mk against a price of 0, which passes the money check, and is
// stopped by the empty pick.
TEST(BuyingParts, AutoInstallIntoAnEmptySlotShelvesNothing) {
    Workshop w;
    w.game.partsForm.autoInstall = true;
    w.game.career.money = 3000;
    w.pick(PartKind::Turbocharger, "Garret 1");
    buyPickedPart(w.game);
    EXPECT_EQ(w.game.career.money, 0);
    EXPECT_EQ(w.game.career.car.parts[PartKind::Turbocharger], "Garret 1");
    EXPECT_TRUE(w.game.career.car.spares.empty());
    EXPECT_EQ(w.game.partsForm.pick, PartPick{});

    buyPickedPart(w.game);
    EXPECT_EQ(w.messages.last(), "Ei ole järkeä maksaa tyhjästä");
}

// Buying what is already fitted is no special case: the old set is shelved and priced as the first
// spare, which is what the draw is for.
TEST(BuyingParts, AutoInstallOverTheSamePartStillShelvesTheOldOne) {
    Workshop w;
    w.game.partsForm.autoInstall = true;
    w.pick(PartKind::Tyres, "vakio kumet");
    w.random.add(bonus0);
    buyPickedPart(w.game);
    EXPECT_EQ(w.game.career.car.parts[PartKind::Tyres], "vakio kumet");
    EXPECT_EQ(w.game.career.car.spares, PartNames{"vakio kumet"});
}

// Selling needs no car, so none is given. The price is added to the money at hand: the slicks
// bring 1100 + 50, which makes 1234 + 1150 = 2384. The dice fetch 5 mk even though the draw stands
// for a bonus of 50.
TEST(SellingParts, SellsForThePriceShownAndSaysSoForTheMagazineItems) {
    struct Case {
        std::string name;
        Markka price;
        std::vector<std::string> told;
    };
    const std::vector<Case> cases{
        {"305 Slicksikumet", 1150, {}},
        {"Kissanpentuja", 10, {"Myit juuri kissanpentusi pois."}},
        {"Paukkulaakerit", 15, {"Kukahan idiootti nämäkin oikeen osti??"}},
        {"Kampikammion valo", 10, {"Saa nähdä kuka idiootti huomaa tulleensa kusetetuks??"}},
        {"Nopat ja kuuset", 5, {"Miten joku viihtii maksaa tällasista??"}},
        {"Tekomännät", 50, {"Myit juuri muovimäntäsi eteenpäin. Vahinko kiertään."}},
        {"Auto hi-fi laitteet", 1050, {"Kauppasit auto-hifi laitteistosi eteenpäin."}},
        {"Ralli ratti & penkki", 650, {}},
    };
    for (const Case& c : cases) {
        TestGame test;
        test.game.career.money = 1234;
        test.game.career.car.spares = {c.name};
        test.random.add(bonus50);
        selectSpare(test.game, 0);
        sellSelectedSpare(test.game);

        EXPECT_EQ(test.game.career.money, 1234 + c.price) << c.name;
        EXPECT_EQ(test.messages.told, c.told) << c.name;
        EXPECT_TRUE(test.game.career.car.spares.empty());
        EXPECT_EQ(test.game.partsForm.pick, PartPick{});
    }
}

// The sale pays the 2000 already in the pick; the second draw only prices the spare that follows.
// That is the first in the list, not the neighbour of the one sold: vakio kumet at 5 + 50 = 55.
TEST(SellingParts, TheNextSpareBecomesThePick) {
    TestGame test;
    test.game.career.car.spares = {"vakio kumet", "2.0s-4", "Garret 1"};
    test.random.add(bonus0);
    selectSpare(test.game, 2);
    test.random.add(bonus50);
    sellSelectedSpare(test.game);
    EXPECT_EQ(test.game.career.money, 4000 + 2000);
    EXPECT_EQ(test.game.career.car.spares, (PartNames{"vakio kumet", "2.0s-4"}));
    EXPECT_EQ(test.game.partsForm.pick, (PartPick{"vakio kumet", true, 55}));
    EXPECT_EQ(*selectedSpare(test.game), "vakio kumet");
}

// The set sold comes from the spares, yet the sale also clears the car's gauges flag, and tells
// nothing.
TEST(SellingParts, ASpareGaugeSetTakesTheFittedOneAlong) {
    TestGame test;
    test.game.career.car.accessories.gauges = true;
    test.game.career.car.spares = {"Sports mittaristo"};
    test.random.add(bonus0);
    selectSpare(test.game, 0);
    sellSelectedSpare(test.game);
    EXPECT_FALSE(test.game.career.car.accessories.gauges);
    EXPECT_TRUE(test.messages.told.empty());
}

// The pick names a catalogue part, but a sale looks for a selected spare and finds none. The two
// draws are used up while arranging: one prices the spare, the other is taken when the catalogue
// pick lets go of it.
TEST(SellingParts, NothingSelectedSellsNothing) {
    Workshop w;
    w.game.career.car.spares = {"2.0s-4"};
    w.random.add(bonus0);
    selectSpare(w.game, 0);
    w.random.add(bonus0);
    w.pick(PartKind::Tyres, "vakio kumet"); // a catalogue pick lets go of the spare
    const CareerState career = w.game.career;
    const PartsForm form = w.game.partsForm;

    sellSelectedSpare(w.game);
    EXPECT_EQ(w.messages.told, std::vector<std::string>{"Ei ole yhtään osaa valittuna"});
    EXPECT_EQ(w.game.career, career);
    EXPECT_EQ(w.game.partsForm, form);
}

} // namespace
} // namespace sprintys
