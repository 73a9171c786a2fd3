/*
 * Checks what prepareStrip() leaves in the strip before a race: the opponent's tyre marks, the
 * player's rev step and power, the wheels that spin, and the nitrous bar. A test sets the career's
 * state, queues the random draws through prepare() and then reads the strip. The cases of a test
 * run on one and the same game, so each sets again the values it depends on.
 */
#include "racing/strip_fixture.h"
#include "racing/strip_setup.h"

#include <gtest/gtest.h>

namespace sprintys::testing {
namespace {

/// A stock Fiat Uno brought to the line of a division race, with the draws of the setup scripted.
struct StripSetup : ScriptedGame {
    void SetUp() override {
        giveStockCar(game, Vehicle::FiatUno);
        career.nextOpponent = {.car = mosse};
    }

    /// No sticker on the opponent; then the draws that choose the spinning wheels of either car.
    void prepare(double playerWheels = 0.0, double opponentWheels = 0.9) {
        for (const double draw : {0.0, playerWheels, opponentWheels}) {
            chance.add(draw);
        }
        prepareStrip(game);
        // A draw left over means that the setup asked for fewer than three, so a scripted value
        // went unread. A failure here ends prepare() but not the test that called it.
        ASSERT_EQ(chance.left(), 0U);
    }
};

TEST_F(StripSetup, TheOpponentsMarksWidenAndTheRevStepGrowsWithPower) {
    for (const auto& [power, width] :
         {std::pair{109, 60}, {110, 75}, {249, 75}, {250, 90}, {399, 90}, {400, 100}}) {
        career.nextOpponent.car.power = power;
        prepare();
        EXPECT_EQ(strip.opponentMarks.width, width) << power;
        // With a width of 75 the right mark stands at 1560 + the opponent's width - 100.
        EXPECT_EQ(strip.opponentMarks.rightMark, whole(1560 + strip.opponent.width() - (width + 25)))
            << power;
    }

    struct Case {
        int power;
        int engineWorks; // of the four: skimmed head, ports, valves, flywheel
        int revStep;
    };
    constexpr std::array engineWorks{Machining::SkimmedHead, Machining::Ports, Machining::Valves,
                                     Machining::Flywheel};
    // Power alone gives step 1 up to 200, 2 up to 600 and 3 from 601. The engine works add 1 only
    // when all four are done: at 201 three works leave the step at 2, four make it 3.
    for (const Case& c : {Case{200, 0, 1},
                          {201, 0, 2},
                          {600, 0, 2},
                          {601, 0, 3},
                          {201, 3, 2},
                          {200, 4, 2},
                          {201, 4, 3},
                          {601, 4, 4}}) {
        for (std::size_t work = 0; work < engineWorks.size(); ++work) {
            // Writes false as well as true, so works done in the case before do not linger. With 3
            // works the flywheel is the one left undone.
            career.car.machining[engineWorks.at(work)].done = static_cast<int>(work) < c.engineWorks;
        }
        career.performance.power = c.power;
        prepare();
        EXPECT_EQ(strip.revStep, c.revStep) << c.power << " hp, " << c.engineWorks << " works";
        EXPECT_EQ(strip.player.power, c.power);
    }
}

TEST_F(StripSetup, TheMarksAndTheNitrousBarStartAfreshForEveryRace) {
    struct Case {
        bool axleOffered;
        bool axleLocked;
        double playerWheels;
        double opponentWheels;
        int top;
        std::pair<bool, bool> playerShown; // left, right
        std::pair<bool, bool> opponentShown;
    };
    // A player's draw of 0 spins the right wheel and 0.5 the left, while a locked axle shows both
    // marks whatever the draw. The opponent gets the right at 0, the left at 0.25 and both at 0.5
    // and 0.75.
    const std::vector<Case> cases{
        {true, false, 0.0, 0.0, 120, {false, true}, {false, true}},
        {true, false, 0.5, 0.25, 120, {true, false}, {true, false}},
        {false, true, 0.0, 0.5, 500, {true, true}, {true, true}},
        {false, true, 0.5, 0.75, 500, {true, true}, {true, true}},
    };
    for (const Case& c : cases) {
        career.car.machining[Machining::LockingAxle] = {.done = c.axleLocked, .offered = c.axleOffered};
        // Leftovers of an earlier race, which the setup has to clear.
        strip.playerMarks.length = 900;
        strip.nitrous = {.shown = true, .width = 100, .push = 0};
        prepare(c.playerWheels, c.opponentWheels);
        EXPECT_EQ(strip.playerMarks.top, c.top);
        EXPECT_EQ(strip.playerMarks.length, 0);
        EXPECT_EQ(std::pair(strip.playerMarks.leftShown, strip.playerMarks.rightShown), c.playerShown);
        EXPECT_EQ(std::pair(strip.opponentMarks.leftShown, strip.opponentMarks.rightShown), c.opponentShown);
    }

    for (const auto& [mixture, push] : {std::pair{0, 10}, {1, 25}, {2, 40}, {3, 60}}) {
        career.setup.nitrousMixture = mixture;
        strip.nitrous = {.shown = true, .width = 100, .push = 0};
        prepare();
        EXPECT_FALSE(strip.nitrous.shown) << mixture;
        EXPECT_EQ(strip.nitrous.width, NitrousBar::fullWidth) << mixture;
        EXPECT_EQ(strip.nitrous.push, push) << mixture;
    }
}

} // namespace
} // namespace sprintys::testing
