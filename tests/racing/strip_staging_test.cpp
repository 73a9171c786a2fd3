/*
 * Drives the ticks before the start of a strip race and checks the lights, the gauges, the strain
 * on the engine and the way the opponent leaves the line. The fixture's stage() runs a number of
 * ticks, with draws for the opponent where they matter, and gives back an outcome once the race is
 * decided. Tick count, revs and strain live in the strip and carry over from call to call, so a
 * test goes on from where its last call stopped unless it calls restart(). The odds test calls
 * stagingTick() directly, and the functions for bars, needles and the opponent's run are checked
 * without a game.
 */
#include "racing/dashboard.h"
#include "racing/strip.h"
#include "racing/strip_fixture.h"

#include <gtest/gtest.h>

namespace sprintys::testing {
namespace {

using StripStaging = ScriptedStrip;

TEST_F(StripStaging, TheLightsTurnRedAtTwentyThirtyFiveAndFiftyAndGreenAtSixtyFive) {
    using enum Light;
    career.nextOpponent.sabotageOrdered = true; // as if paid for, and applied at the launch
    career.nextOpponent.sabotageOffered = false;
    const std::vector<std::pair<int, StartLights>> expected{
        {19, {Off, Off, Off}}, {20, {Red, Off, Off}}, {34, {Red, Off, Off}}, {35, {Red, Red, Off}},
        {49, {Red, Red, Off}}, {50, {Red, Red, Red}}, {64, {Red, Red, Red}}, {65, {Green, Green, Green}},
    };
    for (const auto& [count, lights] : expected) {
        // stage() takes a number of ticks and not a target, so the difference brings the count to
        // the row: one tick from 19 to 20, fourteen from 20 to 34. The rows must stay in rising
        // order for this.
        ASSERT_FALSE(stage(count - strip.stagingTicks));
        EXPECT_EQ(strip.lights, lights) << count;
        // The order is used up on the tick that lights the third red lamp: it stands at 49 and is
        // gone at 50.
        EXPECT_EQ(career.nextOpponent.sabotageOrdered, count < 50) << count;
    }
    EXPECT_TRUE(career.nextOpponent.sabotageOffered);
    EXPECT_FALSE(strip.opponentStarted);
    EXPECT_EQ(strip.opponent.top, 0);
}

TEST_F(StripStaging, TheTachometerShowsLimitsAndStrainsAsTheGaugeKindHas) {
    struct Case {
        std::string_view what;
        Tachometer gauge;
        bool limiterRemoved;
        int revs;
        int strain;   // added
        int revsLeft; // after the fall of one step
        int shown;    // the last revs that the gauge shows
    };
    using enum Tachometer;
    // With a step of 1, 27 revs on the limiter end at 24, so the limiter takes 2 more than the
    // ordinary fall; past the scale 29 ends at 27, which is 1 more. In both cases the gauge is not
    // redrawn and keeps its old 3. There the analog gauge costs 2 strain more than the digital
    // one: 3 against 1, and 6 against 4.
    const std::vector<Case> cases{
        {"digital on the limiter", Digital, false, 27, 1, 24, 3},
        {"analog on the limiter", Analog, false, 27, 3, 24, 3},
        {"digital past the scale", Digital, true, 29, 4, 27, 3},
        {"analog past the scale", Analog, true, 29, 6, 27, 3},
        {"digital, red zone", Digital, false, 25, 0, 24, 25},
        {"analog, red zone", Analog, false, 26, 1, 25, 26},
        {"analog, top of the scale", Analog, true, 28, 1, 27, 28},
        {"below the scale", Analog, false, -1, 0, -1, 3},
    };
    for (const Case& c : cases) {
        game.display.shown = c.gauge;
        career.car.machining[Machining::RevLimiterRemoved].done = c.limiterRemoved;
        strip.revStep = 1;
        // Puts a known 3 on the gauge first, so that a 3 after the second tick proves that the
        // gauge was left alone.
        strip.revs = 3;
        stage(1); // shows 3
        strip.revs = c.revs;
        // Strain adds up over the cases, so the difference is compared and not the total.
        const int strain = strip.strain;
        stage(1);
        EXPECT_EQ(strip.strain - strain, c.strain) << c.what;
        EXPECT_EQ(strip.revs, c.revsLeft) << c.what;
        const Dashboard& dashboard = strip.dashboard;
        EXPECT_EQ(c.gauge == Digital ? dashboard.barRevs : dashboard.needleRevs, c.shown) << c.what;
    }
}

TEST_F(StripStaging, WithoutUpTheRevsFallByTheStepAndSettleBelowZero) {
    game.display.shown = Tachometer::Digital;
    strip.revStep = 2;
    strip.revs = 3;
    std::vector<int> bar;
    // The bar is drawn before the revs fall: tick one shows 3 (150) and leaves 1, tick two shows 1
    // (50) and leaves -1. From then on the revs stay below zero and the bar keeps its last 50.
    for (int tick = 0; tick < 4; ++tick) {
        stage(1);
        bar.push_back(tachometerBarWidth(strip.dashboard.barRevs));
    }
    EXPECT_EQ(bar, (std::vector{150, 50, 50, 50}));
    EXPECT_EQ(strip.revs, -1);
}

TEST_F(StripStaging, ConstantRevsHoldTwentyWithoutStrainWhateverUpAdds) {
    game.display.ticked = {{false, false, true}};
    game.display.shown = Tachometer::ConstantRevs;
    const int strain = strip.strain;
    for (int tick = 0; tick < 5; ++tick) {
        // Whatever these two calls do to the revs, the tick that follows must end at 20 and add no
        // strain.
        revEngine(game);
        revEngine(game);
        stage(1);
        EXPECT_EQ(strip.revs, 20);
    }
    EXPECT_EQ(strip.strain, strain);
}

TEST_F(StripStaging, TheRallyWheelShowsOnTheAnalogTachometerOnlyAndNotWithConstantRevs) {
    using enum Tachometer;
    struct Case {
        Tachometer shown;
        bool constantRevs;
        bool wheel;
    };
    career.car.accessories.rallyWheel = true;
    for (const Case& c : {Case{Analog, false, true},
                          {Digital, false, false},
                          {ConstantRevs, true, false},
                          {Analog, true, false}}) {
        game.display.shown = c.shown;
        // The flags stand in the order digital, analog, constant revs. The last case ticks two of
        // them at once, and then constant revs hide the wheel although the analog gauge is shown.
        game.display.ticked = {{c.shown == Digital, c.shown == Analog, c.constantRevs}};
        EXPECT_EQ(showsRallyWheel(game), c.wheel) << indexOf(c.shown) << c.constantRevs;
    }
    career.car.accessories.rallyWheel = false;
    // The display is now the one that showed the wheel in the first case, so the missing accessory
    // alone hides it.
    game.display.ticked = {{false, true, false}};
    game.display.shown = Analog;
    EXPECT_FALSE(showsRallyWheel(game));
}

TEST(Tachometer, BarAndNeedleFollowTheirScale) {
    // The scale is uneven: 10 revs make 500, or 50 each, but the eleventh adds 100 and the next
    // three 250 together. A single factor could not replace these points.
    EXPECT_EQ(tachometerBarWidth(10), 500);
    EXPECT_EQ(tachometerBarWidth(11), 600);
    EXPECT_EQ(tachometerBarWidth(14), 850);
    EXPECT_EQ(tachometerBarWidth(20), 1200);
    EXPECT_EQ(tachometerBarWidth(28), 2000);
    EXPECT_EQ(tachometerNeedleEnd(0), (TwipPoint{30, 630}));
    EXPECT_EQ(tachometerNeedleEnd(20), (TwipPoint{600, 180}));
    EXPECT_EQ(tachometerNeedleEnd(28), (TwipPoint{560, 670}));
}

TEST_F(StripStaging, TheExtraGaugesFollowFuelAndRevsAndTheFuelNeedleSticksBetween300And599) {
    career.car.accessories.gauges = true;
    struct Case {
        double fuelUsed;
        int revs;
        TwipPoint fuel, oil, temperature;
    };
    // The order of the cases matters, because between 300 and 599 the fuel needle keeps its former
    // place. Fuel of 450 therefore reads {360, 360} after 100 but {480, 240} after 600.
    const std::vector<Case> cases{
        {100, 4, {360, 360}, {570, 160}, {1215, 0}},   {450, 12, {360, 360}, {735, 0}, {1215, 0}},
        {600, 25, {480, 240}, {880, 90}, {1265, 75}},  {450, 18, {480, 240}, {840, 40}, {1215, 0}},
        {2150, 1, {120, 360}, {570, 160}, {1170, 75}},
    };
    strip.revStep = 1;
    for (const Case& c : cases) {
        career.fuel.used = c.fuelUsed;
        strip.revs = c.revs + 1; // the gauges read the revs after their fall
        stage(1);
        const Dashboard& dashboard = strip.dashboard;
        EXPECT_EQ(fuelNeedleEnd(dashboard.fuelRow), c.fuel) << c.fuelUsed;
        EXPECT_EQ(oilNeedleEnd(dashboard.oilRow), c.oil) << c.revs;
        EXPECT_EQ(temperatureNeedleEnd(dashboard.temperatureRow), c.temperature) << c.revs;
    }
}

TEST_F(StripStaging, RevvingOnTheLineBurnsNoFuel) {
    career.fuel.used = 1000.6;
    strip.revs = 20;
    stage(3);
    // The ticks drop the fraction, since 1000.6 would round to 1001, and take nothing more even at
    // 20 revs.
    EXPECT_EQ(career.fuel.used, 1000);
}

TEST_F(StripStaging, TheOpponentReactsOnlyFromGreenOnAndTheLevelShiftsWhichDrawCounts) {
    // At level 1 the draw that counts is Int(5 x r) = 2.
    stage(greenTick - 1, 0.5);
    EXPECT_FALSE(strip.opponentStarted);
    stage(1, 0.5);
    EXPECT_TRUE(strip.opponentStarted);
    EXPECT_GT(strip.opponent.top, 0); // and runs in the same tick
    EXPECT_EQ(strip.raceTicks, 1);

    // At the other two levels 0.5 (Int 2) no longer counts. The beginner's opponent reacts to 0.3,
    // Int(1.5) = 1, and the professional's to 0.7, Int(3.5) = 3.
    for (const auto& [level, draw] : {std::pair{Level::Beginner, 0.3}, std::pair{Level::Professional, 0.7}}) {
        restart();
        game.career.difficulty.playing = level;
        stage(greenTick, 0.5);
        EXPECT_FALSE(strip.opponentStarted);
        stage(1, draw);
        EXPECT_TRUE(strip.opponentStarted);
    }
}

TEST(StripStagingOdds, AfterGreenTheOpponentReactsOneTickInFiveAtEveryLevel) {
    for (const Level level : {Level::Beginner, Level::Normal, Level::Professional}) {
        // The same seed for each level, so a run can be repeated exactly and the levels meet the
        // same sequence of draws.
        SeededRandom chance(5);
        StripGame test(chance);
        Game& game = test.game;
        game.career.difficulty.playing = level;
        int reactions = 0;
        constexpr int tries = 20000;
        for (int run = 0; run < tries; ++run) {
            game.strip = {};
            // The count already stands at green, so the single tick below is the one after it,
            // where no false start can come.
            game.strip.stagingTicks = greenTick;
            game.strip.lights.fill(Light::Green);
            game.strip.opponent.power = 60;
            game.timers.staging.start(game.display.interval);
            stagingTick(game);
            reactions += game.strip.opponentStarted ? 1 : 0;
        }
        // 4000 reactions are expected, with a standard deviation of about 57 (the root of 20000 x
        // 0.2 x 0.8). The margin of 300 is over five of those, yet far too narrow for odds of one
        // in four or one in six.
        EXPECT_NEAR(reactions, tries / 5, 300) << levelName(level);
    }
}

TEST_F(StripStaging, TheOpponentsFalseStartComesOnlyAtSixtyFiveAndWinsTheRace) {
    career.nextOpponent.sabotageOrdered = true;
    // The draws that bring the false start are offered on the earlier ticks too, and must have no
    // effect there.
    EXPECT_FALSE(stage(greenTick - 1, 0.0, 0.0));
    const int wins = career.wins;
    EXPECT_EQ(stage(1, 0.0, 0.0), StripOutcome::WonByFalseStart);
    EXPECT_EQ(test.messages.told,
              (std::vector<std::string>{"Vastustaja otti varaslähdön! Korjasit koko potin"}));
    EXPECT_EQ(career.wins, wins + 1);
    EXPECT_FALSE(isStripRunning(game));
    EXPECT_EQ(strip.lights[0], Light::Red);
    EXPECT_EQ(strip.player.top, 8000);
    EXPECT_EQ(strip.opponent.top, 20);
    EXPECT_EQ(strip.opponent.power, 0);
    EXPECT_FALSE(career.nextOpponent.sabotageOrdered);

    restart();
    // Passes the green with the default draws before offering the same zeros again for 40 ticks.
    EXPECT_FALSE(stage(greenTick));
    EXPECT_FALSE(stage(40, 0.0, 0.0)); // no false start after the green
}

TEST_F(StripStaging, AnOpponentAloneOnTheStripWinsPast8000WithNoLossCounted) {
    stage(greenTick, 0.5); // reacts at green
    ASSERT_TRUE(strip.opponentStarted);
    // One tick short of the end: the next move takes the opponent past 8000 while the player has
    // not left the line.
    strip.opponent.top = 7999;
    const int losses = career.losses;
    EXPECT_EQ(stage(1), StripOutcome::LostBeforeLaunch);
    EXPECT_EQ(test.messages.last(), "Hävisit");
    EXPECT_EQ(career.losses, losses);
    EXPECT_FALSE(isStripRunning(game));
    EXPECT_FALSE(stage(1)); // a stopped tick does nothing more
}

TEST(OpponentRun, TheSpeedGrowsWhileAtMostOneAndAHalfTimesThePowerAndTheMarksWhileSpinning) {
    RaceSetup strip;
    // The limit is 1.5 x 100 = 150. At 149 the speed may still grow and jumps past the limit to
    // 156; at 156 it stays, so the limit decides whether to speed up and does not cap the result.
    strip.opponent = {.power = 100, .gearing = 10, .speed = 149};
    driveOpponent(strip);
    EXPECT_DOUBLE_EQ(strip.opponent.speed, 156);
    EXPECT_EQ(strip.opponent.top, 156);
    EXPECT_DOUBLE_EQ(strip.opponentMarks.length, 156); // spins while below 10 x 100 x 0.5
    driveOpponent(strip);
    EXPECT_DOUBLE_EQ(strip.opponent.speed, 156);
    // The marks grew to 312 in the second run. A top of exactly 500 no longer counts as below 500,
    // so the third run adds nothing.
    strip.opponent.top = 500;
    driveOpponent(strip);
    EXPECT_DOUBLE_EQ(strip.opponentMarks.length, 2 * 156.0);
}

} // namespace
} // namespace sprintys::testing
