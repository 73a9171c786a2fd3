/*
 * Checks the parts panel: what opening it does to the lists, the screen and the car, how a
 * catalogue part or a spare becomes the pick, and what may follow on closing. Opening fills the
 * fixed lists from the career as it stands, so a test arranges the career first. A pick holds a
 * name, whether it is an own spare, and a price. Pricing a spare takes a random draw, and the
 * tests queue these in the order of use.
 */
#include "car/part_lists.h"
#include "car/test_car.h"

#include <gtest/gtest.h>

namespace sprintys {
namespace {

using testing::giveFiatUno;
using testing::TestGame;

// Draws that make the random resale bonus 50, 30 or 0 mk.
constexpr double bonus50 = 0.1;
constexpr double bonus30 = 0.5;
constexpr double bonus0 = 0.9;

// The refusal leaves nothing half done: the screen is unchanged and the fixed lists are still
// empty.
TEST(PartsPanel, WithoutCarOrSparesStaysShut) {
    TestGame test;
    const Screen before = test.game.screen;
    openPartsPanel(test.game);
    EXPECT_EQ(test.messages.told, std::vector<std::string>{"Sinulla ei ole autoa eikä varastossa osia..."});
    EXPECT_EQ(test.game.screen, before);
    EXPECT_TRUE(test.game.partsForm.fixedLists[PartKind::Camshaft].empty());
}

TEST(PartsPanel, OpensWithSparesAlone) {
    TestGame test;
    test.game.career.car.spares = {"2.0s-4"};
    test.game.screen.show(Window::Setup);
    openPartsPanel(test.game);
    EXPECT_TRUE(test.messages.told.empty());
    EXPECT_TRUE(test.game.screen.isShown(Window::PartsPanel));
    EXPECT_FALSE(test.game.screen.isShown(Window::Setup));
}

// The counts build on 6 camshafts, 13 rims and 6 manifolds. The divisions Funny, One and TopFuel
// add the 320 camshaft; the cases with a national title and continuations add the 350 and 400
// ones, a rim and a manifold. The last case therefore has 6 + 1 + 2 = 9 camshafts.
TEST(PartsPanel, UnlocksAddTheirPartsWhenThePanelOpens) {
    struct Case {
        QuarterMileDivision division;
        bool nationalTitle;
        int continuations;
        std::vector<std::string_view> lastCamshafts;
        std::size_t camshafts;
        std::size_t rims;
        std::size_t manifolds;
    };
    using enum QuarterMileDivision;
    const std::vector<Case> cases{
        {Five, false, 0, {"290 ralli nokka"}, 6, 13, 6},
        {Funny, false, 0, {"290 ralli nokka", "320 ralli nokka"}, 7, 13, 6},
        {One, false, 0, {"320 ralli nokka"}, 7, 13, 6},
        {Three, true, 1, {"290 ralli nokka", "350 ralli nokka", "400 super nokka"}, 8, 14, 7},
        {TopFuel, true, 2, {"320 ralli nokka", "350 ralli nokka", "400 super nokka"}, 9, 14, 7},
    };
    for (const Case& c : cases) {
        TestGame test;
        giveFiatUno(test.game);
        test.game.career.standings.quarterMile.division = c.division;
        test.game.career.trophies[Trophy::National].won = c.nationalTitle;
        test.game.career.difficulty.continuations = c.continuations;
        openPartsPanel(test.game);

        const CarPartLists& lists = test.game.partsForm.fixedLists;
        const PartNames& camshafts = lists[PartKind::Camshaft];
        SCOPED_TRACE(divisionName(c.division));
        // A wrong count must end the test here: the std::equal below walks both lists backwards
        // for the length of the expected one and would run past the start of a shorter camshaft
        // list.
        ASSERT_EQ(camshafts.size(), c.camshafts);
        EXPECT_TRUE(std::equal(c.lastCamshafts.rbegin(), c.lastCamshafts.rend(), camshafts.rbegin()));
        EXPECT_EQ(lists[PartKind::Rims].size(), c.rims);
        // The extra rim is not simply appended: in the list of 14, index 9 holds 12´-Hiilikuitu.
        EXPECT_EQ(lists[PartKind::Rims][9], c.rims == 14 ? "12´-Hiilikuitu" : "13´-Hiilikuitu");
        EXPECT_EQ(lists[PartKind::ExhaustManifold].size(), c.manifolds);
        EXPECT_EQ(lists[PartKind::RearAxle].size(), 4U); // also on a front-wheel-drive car
        EXPECT_EQ(lists[PartKind::Tyres].size(), 18U);
        EXPECT_TRUE(lists[PartKind::Engine].empty()); // the car's own lists are not the panel's
    }
}

// Opening again rebuilds the list for division Two, without the 320 camshaft, but does not hold
// the fitted part against it.
TEST(PartsPanel, ARelegationTakesTheTopCamshaftOffTheListButNotOffTheCar) {
    TestGame test;
    giveFiatUno(test.game);
    test.game.career.standings.quarterMile.division = QuarterMileDivision::One;
    openPartsPanel(test.game);
    test.game.career.car.parts[PartKind::Camshaft] = "320 ralli nokka";
    test.game.career.standings.quarterMile.division = QuarterMileDivision::Two;
    openPartsPanel(test.game);
    EXPECT_EQ(test.game.partsForm.fixedLists[PartKind::Camshaft].back(), "290 ralli nokka");
    EXPECT_EQ(test.game.career.car.parts[PartKind::Camshaft], "320 ralli nokka");
}

// Opening the panel is what strips the car of parts that the year does not know yet. In 1974 both
// go, in 1975 the turbo stays and the intercooler goes, in 1977 both stay.
TEST(PartsPanel, TurbosAndIntercoolersNotYetInventedVanishFromTheCar) {
    struct Case {
        int year;
        bool turbos;
        bool intercoolers;
    };
    for (const Case c : {Case{1974, false, false}, Case{1975, true, false}, Case{1977, true, true}}) {
        TestGame test;
        giveFiatUno(test.game);
        test.game.career.date.year = c.year;
        test.game.career.car.parts[PartKind::Turbocharger] = "Garret 1";
        test.game.career.car.parts[PartKind::Intercooler] = "Iso cooler";
        openPartsPanel(test.game);

        SCOPED_TRACE(c.year);
        EXPECT_EQ(isOnSale(test.game, PartKind::Turbocharger), c.turbos);
        EXPECT_EQ(isOnSale(test.game, PartKind::Intercooler), c.intercoolers);
        EXPECT_EQ(test.game.career.car.has(PartKind::Turbocharger), c.turbos);
        EXPECT_EQ(test.game.career.car.has(PartKind::Intercooler), c.intercoolers);
        EXPECT_TRUE(test.game.career.car.spares.empty()); // lost, not kept
    }
}

// A catalogue pick and a selected spare exclude each other: picking from a list clears the
// selection. Clearing takes a draw, but only when a spare was selected, so the number of draws to
// queue depends on what came before.
TEST(PartsPanel, ACataloguePickNamesThePartItsPriceAndLetsGoOfTheSpare) {
    TestGame test;
    giveFiatUno(test.game);
    test.game.career.car.lists[PartKind::Turbocharger] = {"Garret 1", "Kisa TwinTurbo"};
    test.game.career.car.spares = {"2.0s-4"};
    test.game.career.date.year = 1990;
    openPartsPanel(test.game);

    // The resale price is 1000 plus this bonus of 30.
    test.random.add(bonus30);
    selectSpare(test.game, 0);
    EXPECT_EQ(test.game.partsForm.pick, (PartPick{"2.0s-4", true, 1030}));

    test.random.add(bonus50); // letting go of the spare draws a bonus, which the pick then overwrites
    pickFromCatalogue(test.game, PartKind::Turbocharger, 1);
    EXPECT_EQ(test.game.partsForm.pick, (PartPick{"Kisa TwinTurbo", false, 9000}));
    EXPECT_EQ(test.game.partsForm.listText[PartKind::Turbocharger], "Kisa TwinTurbo");
    EXPECT_EQ(selectedSpare(test.game), nullptr);
    EXPECT_EQ(test.random.left(), 0U);

    pickFromCatalogue(test.game, PartKind::Tyres, 0); // no spare selected now: no draw
    EXPECT_EQ(test.game.partsForm.pick, (PartPick{"Elokuva Renkaat", false, 10}));
}

// The price is a base plus the bonus: 1000 + 50 = 1050 for 2.0s-4, 280 + 50 = 330 for the gauges.
// A base of 0 can still earn a bonus, as 13´ shows with 30, but Elokuva Renkaat stays at 0 and
// Kissanpentuja at 10 even when the draw stands for 50.
TEST(PartsPanel, ASpareIsPricedAtItsResaleWithAFreshBonusEachTime) {
    struct Case {
        std::string name;
        double draw;
        Markka price;
    };
    const std::vector<Case> cases{
        {"2.0s-4", bonus50, 1050},
        {"2.0s-4", bonus30, 1030},
        {"2.0s-4", bonus0, 1000},
        {"Elokuva Renkaat", bonus50, 0},
        {"Kissanpentuja", bonus50, 10},
        {"Paukkulaakerit", bonus30, 15},
        {"Auto hi-fi laitteet", bonus30, 1030},
        {"Sports mittaristo", bonus50, 330},
        {"Tekomännät", bonus50, 50},
        {"13´", bonus30, 30},
        {"Prätkän vanteet", bonus0, 0},
        {"500 Cu s-1", bonus50, 50},
    };
    for (const Case& c : cases) {
        TestGame test;
        test.game.career.car.spares = {"vakio kumet", c.name};
        test.random.add(c.draw);
        selectSpare(test.game, 1);
        EXPECT_EQ(test.game.partsForm.pick, (PartPick{c.name, true, c.price})) << c.name;
    }
}

// The draw becomes a number out of seven, and 1 starts the rumour: 0.2 gives 2 and only closes the
// panel, 0.1 gives 1 and brings up the magazine with the team's name in the article.
TEST(PartsPanel, ClosingSpreadsARumourOnceInSeven) {
    TestGame test;
    test.game.career.teamName = "Kolmikko";
    openPartsPanel(test.game); // refused: closing works all the same
    test.game.screen.show(Window::PartsPanel);

    test.random.add(0.2); // 2 of 7
    closePartsPanel(test.game);
    EXPECT_FALSE(test.game.screen.isShown(Window::PartsPanel));
    EXPECT_FALSE(test.game.screen.isShown(Window::Magazine));

    test.random.add(0.1); // 1 of 7
    // The panel is already shut by the first closing; the draw counts all the same.
    closePartsPanel(test.game);
    EXPECT_TRUE(test.game.screen.isShown(Window::Magazine));
    EXPECT_EQ(
        test.game.magazine.article,
        "Kolmikko vaihtaa tekniikkaa. Talleissa liikkuu huhuja siitä, että Kolmikko olisi vaihtamassa "
        "tekniikkaa tehokkaampaan. Muut tallit kuitenkin kertovat, että ei ole syytä huoleen pelätä että "
        "Kolmikko olisi ylivoimainen tällä kaudella.");
}

} // namespace
} // namespace sprintys
