/*
 * Drives the setup window through the functions its controls call, then checks the career, the
 * display, the screen and the messages told. Most tests start with the window already open on a
 * stock Fiat Uno, and loops build a new game for each case so that nothing carries over. Opening
 * the window works out the highest boost step from the turbo fitted at that moment, so a test that
 * changes the turbo opens the window afterwards. Some tests write values straight into the career
 * to reach states the controls would not give.
 */
#include "car/setup.h"
#include "car/test_car.h"

#include <gtest/gtest.h>

namespace sprintys {
namespace {

using testing::giveFiatUno;
using testing::TestGame;

// A game with the window open on a stock car. The car must come first, since without one openSetup
// only tells a message and leaves the screen alone.
struct SetupWindow : TestGame {
    SetupWindow() {
        giveFiatUno(game);
        openSetup(game);
    }
};

TEST(SetupWindow, OpensOnlyForACar) {
    TestGame test;
    // Put up first so that both outcomes show: the refused call must leave the panel standing, and
    // the successful one must replace it.
    test.game.screen.show(Window::PartsPanel);
    const Screen before = test.game.screen;
    openSetup(test.game);
    EXPECT_EQ(test.messages.told, std::vector<std::string>{"Sinulla ei ole autoa..."});
    EXPECT_EQ(test.game.screen, before);

    giveFiatUno(test.game);
    openSetup(test.game);
    EXPECT_TRUE(test.game.screen.isShown(Window::Setup));
    EXPECT_FALSE(test.game.screen.isShown(Window::PartsPanel));
    EXPECT_FALSE(test.game.setupForm.nitrousSectionShown);
    EXPECT_FALSE(test.game.setupForm.sideView); // drawn only once a clearance moves
}

TEST(SetupWindow, TheTachometerBoxesSetOneAnotherOff) {
    struct Case {
        std::array<bool, 3> before;
        Tachometer clicked;
        std::array<bool, 3> after;
    };
    using enum Tachometer;
    // Digital, analog, constant revs.
    const std::vector<Case> cases{
        {{0, 0, 0}, Digital, {1, 0, 0}}, {{0, 0, 0}, Analog, {0, 1, 0}}, {{0, 0, 0}, ConstantRevs, {0, 0, 1}},
        {{0, 0, 1}, Digital, {1, 0, 1}}, {{0, 0, 1}, Analog, {0, 1, 1}}, {{0, 0, 1}, ConstantRevs, {0, 0, 0}},
        {{0, 1, 0}, Digital, {0, 0, 0}}, {{0, 1, 0}, Analog, {0, 0, 0}}, {{0, 1, 0}, ConstantRevs, {0, 0, 1}},
        {{0, 1, 1}, Digital, {0, 0, 0}}, {{0, 1, 1}, Analog, {0, 0, 1}}, {{0, 1, 1}, ConstantRevs, {0, 1, 0}},
        {{1, 0, 0}, Digital, {0, 0, 0}}, {{1, 0, 0}, Analog, {0, 0, 0}}, {{1, 0, 0}, ConstantRevs, {0, 0, 1}},
        {{1, 0, 1}, Digital, {0, 0, 1}}, {{1, 0, 1}, Analog, {0, 0, 0}}, {{1, 0, 1}, ConstantRevs, {1, 0, 0}},
        {{1, 1, 0}, Digital, {0, 0, 0}}, {{1, 1, 0}, Analog, {0, 0, 0}}, {{1, 1, 0}, ConstantRevs, {0, 0, 0}},
        {{1, 1, 1}, Digital, {0, 0, 0}}, {{1, 1, 1}, Analog, {0, 0, 0}}, {{1, 1, 1}, ConstantRevs, {1, 1, 0}},
    };
    // The table holds all 24 pairs of eight states and three clicks, because the outcome follows
    // no simple rule. With digital ticked, a click on analog clears both instead of switching
    // over. Clicking digital while analog and constant revs are ticked clears all three, yet
    // clicking analog there leaves constant revs on.
    for (const Case& c : cases) {
        SetupWindow window;
        // Written directly because clicks from an empty start never leave digital and analog
        // ticked together, and the table covers those states too.
        window.game.display.ticked = {c.before};
        clickTachometerBox(window.game, c.clicked);
        EXPECT_EQ(window.game.display.ticked.values, c.after)
            << c.before[0] << c.before[1] << c.before[2] << " clicked " << static_cast<int>(c.clicked);
        EXPECT_EQ(window.game.display.shown, c.clicked); // the gauge of the box clicked, ticked or not
    }
}

TEST(SetupWindow, ClearancesRedrawTheSideView) {
    struct Case {
        int front; // bar positions
        int rear;
        std::string_view rims;
        SideView expected;
    };
    using enum Stance;
    // A bar position p gives a height of 31 - p, so 11 means 20 and 30 means 1. The end of the rim
    // name does not settle the material by itself: Hiilikuitu is carbon at 16 but steel at 12. The
    // last number is 4 for heights 11 and 26 whichever end is the lower.
    const std::vector<Case> cases{
        {11, 11, "13´", {RimMaterial::Steel, Level, 5}},
        {1, 1, "15´-Aluvanteet", {RimMaterial::Alloy, Level, 7}},
        {30, 30, "16´-Hiilikuitu", {RimMaterial::Carbon, Level, 0}},
        {20, 5, "12´-Hiilikuitu", {RimMaterial::Steel, NoseDown, 4}}, // front 11 below rear 26
        {5, 20, "17´-Aluvanteet", {RimMaterial::Alloy, NoseUp, 4}},
    };
    for (const Case& c : cases) {
        SetupWindow window;
        window.game.career.car.parts[PartKind::Rims] = c.rims;
        moveClearanceBar(window.game, Axle::Front, c.front);
        moveClearanceBar(window.game, Axle::Rear, c.rear);
        EXPECT_EQ(window.game.career.setup.front.height, 31 - c.front);
        EXPECT_EQ(window.game.career.setup.rear.height, 31 - c.rear);
        // Stops the test here if no view was drawn, since the next line dereferences the optional.
        ASSERT_TRUE(window.game.setupForm.sideView);
        EXPECT_EQ(*window.game.setupForm.sideView, c.expected) << c.rims;
    }
}

TEST(SetupWindow, TheTurboSetsTheHighestBoost) {
    struct Case {
        std::string_view turbo;
        int highest;
    };
    // An empty slot still gives 1 as the highest step.
    for (const Case c : {Case{"", 1}, Case{"Japanilainen pikkuturbo", 3}, Case{"GM:n remmiahto", 5},
                         Case{"Kisa TwinTurbo", 9}}) {
        // Uses the plain game because the turbo has to be in its slot before the window opens.
        TestGame test;
        giveFiatUno(test.game);
        test.game.career.car.parts[PartKind::Turbocharger] = c.turbo;
        openSetup(test.game);
        EXPECT_EQ(test.game.career.setup.highestBoostStep, c.highest) << c.turbo;
    }
}

TEST(SetupWindow, BoostNeedsTheWastegate) {
    SetupWindow window;
    window.game.career.car.parts[PartKind::Turbocharger] = "Kisa TwinTurbo";
    // Opens the window again so that the highest step rises to 9 for the new turbo.
    openSetup(window.game);
    moveBoostBar(window.game, 5);
    EXPECT_EQ(window.messages.told,
              std::vector<std::string>{"Sinulla ei ole hukkaportin säätöä asennettuna"});
    // A refused move still leaves the bar at step 5; only the boost stays at 0. The two fields can
    // therefore disagree, and the boost is the one to read for pressure.
    EXPECT_EQ(window.game.career.setup.boost, 0);
    EXPECT_EQ(window.game.career.setup.boostStep, 5);

    window.game.career.car.machining[Machining::Wastegate].done = true;
    moveBoostBar(window.game, 9);
    EXPECT_EQ(window.game.career.setup.boost, 3);
    moveBoostBar(window.game, 10); // beyond the bar
    // The step stays at 9, the highest for this turbo.
    EXPECT_EQ(window.game.career.setup.boostStep, 9);
    EXPECT_EQ(window.messages.told.size(), 1U);
}

TEST(SetupWindow, ASmallerTurboPullsTheBoostBackQuietly) {
    SetupWindow window;
    window.game.career.car.machining[Machining::Wastegate].done = true;
    window.game.career.car.parts[PartKind::Turbocharger] = "Kisa TwinTurbo";
    openSetup(window.game);
    moveBoostBar(window.game, 8);
    window.game.career.car.parts[PartKind::Turbocharger] = "Saksalainen turbo";
    // Reopening finds step 8 above what the new turbo allows, so the step drops to 4 and the boost
    // follows it to 1.3. A change of turbo alone does not do this.
    openSetup(window.game);
    EXPECT_EQ(window.game.career.setup.boostStep, 4);
    EXPECT_EQ(window.game.career.setup.boost, 1.3);
    EXPECT_TRUE(window.messages.told.empty());
}

TEST(SetupWindow, ClosingWarnsOfExactlyOnePointFiveBar) {
    // The higher 1.8 closes without a word, so the warning is an equality test and not a
    // threshold. It can be relied on because 1.5 has an exact binary form.
    for (const double boost : {1.5, 1.8}) {
        SetupWindow window;
        window.game.career.setup.boost = boost;
        closeSetup(window.game);
        EXPECT_FALSE(window.game.screen.isShown(Window::Setup));
        EXPECT_TRUE(window.game.screen.isShown(Window::Main));
        EXPECT_EQ(window.messages.told.size(), boost == 1.5 ? 1U : 0U);
    }
}

TEST(SetupWindow, TheTipsCostFiveMarks) {
    struct Case {
        Markka money;
        bool turbo;
        bool nitrous;
        std::size_t tips;
    };
    // Two tips are told regardless, plus one for a turbo and one for nitrous, so both together
    // make 4. A purse of exactly 5 is enough and ends at 0.
    for (const Case c : {Case{5, false, false, 2}, Case{5, true, false, 3}, Case{100, true, true, 4},
                         Case{100, false, true, 3}}) {
        SetupWindow window;
        window.game.career.money = c.money;
        if (c.turbo) {
            window.game.career.car.parts[PartKind::Turbocharger] = "Garret 1";
        }
        window.game.career.car.machining[Machining::Nitrous].done = c.nitrous;
        buySetupTips(window.game);
        EXPECT_EQ(window.game.career.money, c.money - 5);
        // Must stop the test on a wrong count, as the lines below index into the list.
        ASSERT_EQ(window.messages.told.size(), c.tips);
        EXPECT_TRUE(window.messages.told[0].starts_with("Virranjakaja = "));
        EXPECT_TRUE(window.messages.told[1].starts_with("Äkäinen alusta = "));
        if (c.turbo) {
            EXPECT_TRUE(window.messages.told[2].starts_with("Ahtopaineet = "));
        }
        if (c.nitrous) {
            // The nitrous tip is told last, at index 2 or 3 depending on the turbo, hence back().
            EXPECT_TRUE(window.messages.told.back().starts_with("Ilokaasusäädöissä "));
        }
    }
}

TEST(SetupWindow, TooLittleMoneyBuysNoTipsAndNoInspection) {
    SetupWindow window;
    window.game.career.money = 4;
    // The whole career is kept for comparison, so a refusal may neither take money nor clear
    // inspectionDue.
    const CareerState career = window.game.career;
    buySetupTips(window.game);
    inspectNitrous(window.game);
    EXPECT_EQ(window.messages.told,
              (std::vector<std::string>{"No kyllä nyt taitaa mennä huonosti, ku ei edes vitosta löydy!!",
                                        "Ei ole varaa tarkistuksiin"}));
    EXPECT_EQ(window.game.career, career);
}

TEST(SetupWindow, TheInspectionIsPaidOnceUntilItIsDueAgain) {
    SetupWindow window;
    window.game.career.money = 150;
    inspectNitrous(window.game);
    // After both calls 100 marks are gone, the price of a single inspection.
    inspectNitrous(window.game);
    EXPECT_EQ(window.game.career.money, 50);
    EXPECT_FALSE(window.game.career.setup.inspectionDue);
}

TEST(SetupWindow, TheSpeedBarSetsTheRaceTicks) {
    SetupWindow window;
    moveSpeedBar(window.game, 4);
    EXPECT_EQ(window.game.display.interval, 400);
    EXPECT_EQ(animationSpeeds[window.game.display.speedStep].caption, "Yli 1000 Mhz");
    // Step 5 leaves the bar at 4. The step is used as an index into animationSpeeds, so it must
    // stay within that table.
    moveSpeedBar(window.game, 5);
    EXPECT_EQ(window.game.display.speedStep, 4);
}

TEST(SetupWindow, HelpTexts) {
    SetupWindow window;
    showSetupHelp(window.game, SetupHelp::FrontClearance);
    showSetupHelp(window.game, SetupHelp::RearClearance);
    showSetupHelp(window.game, SetupHelp::AnimationSpeed);
    showSetupHelp(window.game, SetupHelp::Gauges);
    // Indexing by call order works because each call tells a single message.
    EXPECT_EQ(window.messages.told[0], "Keulan maavara");
    EXPECT_EQ(window.messages.told[1], "Perän maavara");
    EXPECT_EQ(window.messages.told[2],
              "Tämä hidastaa animaation kuvanopeutta. Säätö ei toimi kuitenkaan Windows xp:ssä.");
    EXPECT_TRUE(window.messages.told[3].starts_with("Mittaristosta voi valita Viisarimittarin=Analogi"));
}

TEST(SetupWindow, ResetMovesOnlyTheBarsThatStandElsewhere) {
    SetupWindow window;
    // Moves the front bar away from 10, while the rear bar stays where it was. The heights written
    // next no longer match their bars.
    moveClearanceBar(window.game, Axle::Front, 5);
    window.game.career.setup.front.height = 30; // as a saved game may leave it
    window.game.career.setup.rear.height = 1;
    // The draw that the reset turns into an ignition of -2, checked at the end.
    window.random.add(0.35);
    resetCarSetup(window.game);
    // The reset puts the height at 20 and the bar at 10. The front bar stood at 5, so it really
    // moves and its height is worked out again as 31 - 10 = 21. The rear bar already stood at 10,
    // so its height keeps the 20.
    EXPECT_EQ(window.game.career.setup.front, (Clearance{21, 10}));
    EXPECT_EQ(window.game.career.setup.rear, (Clearance{20, 10}));
    EXPECT_EQ(window.game.career.setup.ignition, -2);
}

} // namespace
} // namespace sprintys
