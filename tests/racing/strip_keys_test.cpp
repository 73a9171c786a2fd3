/*
 * Checks what the keys of a quarter mile race do: Space, Up, the nitrous shot and throwing out the
 * dice. Each test starts on the line with the staging timer running, and stage() brings it to
 * green or just short of it. The keys share the strip state with the ticks, so what a key does
 * depends on which timer runs and how many staging ticks have passed.
 */
#include "racing/dashboard.h"
#include "racing/strip.h"
#include "racing/strip_fixture.h"

#include <gtest/gtest.h>

namespace sprintys::testing {
namespace {

using StripKeys = ScriptedStrip;

TEST_F(StripKeys, SpaceBeforeGreenIsAFalseStartAndFromGreenOnTheLaunch) {
    // Covers both ends of the forbidden span: no staging tick at all, and the last one before
    // green.
    for (const int count : {0, greenTick - 1}) {
        restart();
        stage(count);
        // Read anew in each round, as the career outlives restart().
        const int losses = career.losses;
        EXPECT_EQ(launchCar(game), StripOutcome::LostByFalseStart) << count;
        EXPECT_EQ(test.messages.told, (std::vector<std::string>{"Varaslähtö!"}));
        EXPECT_EQ(career.losses, losses + 1);
        EXPECT_EQ(strip.stagingTicks, 0);
        EXPECT_FALSE(strip.dashboard.shown);
        EXPECT_FALSE(isStripRunning(game));
    }
    restart();
    stage(greenTick);
    EXPECT_FALSE(launchCar(game));
    EXPECT_FALSE(game.timers.staging.isRunning());
    EXPECT_EQ(game.timers.stripRace.interval(), game.display.interval);
    EXPECT_FALSE(strip.dashboard.shown);
    EXPECT_TRUE(test.messages.told.empty());
}

// The factor is the whole part of the current gearing times 0.05 for each rev, kept between half
// the car's gearing and all of it. With 10.5 and 18 revs it is 10 x 0.9 = 9; 28 revs give 14, cut
// to 10.5; none give 0, raised to 5.25. Grip starts from its whole part too and loses 0.3 a rev.
TEST_F(StripKeys, TheLaunchTakesTheFactorFromTheWholePartAndTheRevsWithinHalfAndAllOfTheCars) {
    struct Case {
        double carGearing;
        int revs;
        double gearing;
    };
    const std::vector<Case> cases{
        {10.5, 28, 10.5},                  // 10 x 1.4 is cut to the car's
        {10.5, 18, 9},                     // 10 x 0.9
        {10.5, 20, 10},   {10.5, 0, 5.25}, // half the car's
        {10.5, -1, 5.25},
    };
    for (const Case& c : cases) {
        restart();
        career.performance.gearing = c.carGearing;
        strip.player.gearing = c.carGearing;
        strip.grip = 3.5;
        stage(greenTick);
        strip.revs = c.revs;
        launchCar(game);
        EXPECT_DOUBLE_EQ(strip.player.gearing, c.gearing) << c.revs;
        EXPECT_DOUBLE_EQ(strip.grip, 3 - 0.3 * c.revs) << c.revs;
    }
}

// The first launch leaves a gearing of 10 and a grip of 4 - 0.3 x 20 = -2, and three race ticks do
// not restore either. The second launch works from these, so the grip loss adds up to -6.8.
TEST_F(StripKeys, SpaceAgainDuringTheRaceLaunchesAgainFromTheCurrentValues) {
    career.performance.gearing = 10.5;
    strip.player.gearing = 10.5;
    strip.grip = 4;
    stage(greenTick);
    strip.revs = 20;
    launchCar(game);
    race(3);
    strip.revs = 16;
    EXPECT_FALSE(launchCar(game));
    EXPECT_DOUBLE_EQ(strip.player.gearing, 8); // 10 x 0.8
    EXPECT_DOUBLE_EQ(strip.grip, -2 - 0.3 * 16);
    EXPECT_TRUE(game.timers.stripRace.isRunning());
}

TEST_F(StripKeys, UpRaisesTheRevsByTheStepWhileTheStripRuns) {
    strip.revStep = 3;
    strip.revs = 0;
    revEngine(game);
    revEngine(game);
    EXPECT_EQ(strip.revs, 6);
    // With both timers stopped the key is ignored, and the revs keep their value.
    stopRaceTimers(game.timers);
    revEngine(game);
    EXPECT_EQ(strip.revs, 6);
}

TEST_F(StripKeys, OneShotOfNitrousFromGreenOnWithAKitAndAShotLeft) {
    career.car.machining[Machining::Nitrous].done = true;
    career.fuel.nitrousShots = 2;
    // Cleared first, so that the shot itself is seen to make the inspection due.
    career.setup.inspectionDue = false;
    stage(greenTick - 1);
    fireNitrous(game);
    EXPECT_FALSE(strip.nitrous.shown);

    stage(1);
    const int strain = strip.strain;
    fireNitrous(game); // before the launch: the bar burns once the race runs
    EXPECT_TRUE(strip.nitrous.shown);
    EXPECT_EQ(strip.strain, strain + 100);
    EXPECT_TRUE(career.setup.inspectionDue);
    EXPECT_EQ(career.fuel.nitrousShots, 1);
    // While the bar is shown a second press does nothing, although a shot is still left.
    fireNitrous(game);
    EXPECT_EQ(career.fuel.nitrousShots, 1);

    // Either condition alone is not enough: shots without a kit, or a kit without shots. Both are
    // set after restart(), which buys the car anew.
    for (const auto& [kit, shots] : {std::pair{false, 3}, std::pair{true, 0}}) {
        restart();
        career.car.machining[Machining::Nitrous].done = kit;
        career.fuel.nitrousShots = shots;
        stage(greenTick);
        fireNitrous(game);
        EXPECT_FALSE(strip.nitrous.shown);
        EXPECT_EQ(career.fuel.nitrousShots, shots);
    }
}

TEST_F(StripKeys, TheDiceCanBeThrownOut) {
    // Put in first, so the cleared flag can only come from the throw.
    career.car.accessories.dice = true;
    throwOutDice(game);
    EXPECT_FALSE(career.car.accessories.dice);
    EXPECT_EQ(test.messages.last(),
              "Heitit karvanopat ja Wunderbaumit pihalle!! Eipä noitten takaa oikeen mitään nähnykkään...");
}

} // namespace
} // namespace sprintys::testing
