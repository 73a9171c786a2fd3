/*
 * Drives the quarter mile race tick by tick and checks breakdowns, nitrous, worn tyres, fuel and
 * the ways a race ends. The fixture stages a stock car, launch() takes it to green and starts the
 * race timer, and a test then sets the cars' values and runs ticks. A scripted tick takes its
 * draws in a fixed order: the player's breakdown, the part, the opponent's breakdown and, with
 * worn tyres, the wander. A breakdown draw of 0.0 breaks and 0.99 does not. Once a tick returns an
 * end, the timers are stopped and further ticks do nothing.
 */
#include "racing/breakdowns.h"
#include "racing/strip.h"
#include "racing/strip_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sprintys::testing {
namespace {

using StripRace = ScriptedStrip;

/// The draw that picks part n (0 to 5) of `breakableParts`.
double partDraw(std::size_t part) {
    // The middle of the part's sixth, away from both borders: part 0 gives about 0.083 and part 5
    // about 0.917, and times 6 the whole part is n again.
    return (static_cast<double>(part) + 0.5) / 6;
}

// A breakdown draw that hits a part which is missing or cannot break costs only grip and leaves
// the slick. The axle breaks when it is fitted and the locking axle is still on offer; one already
// done holds. Only then, with the player's car whole, does the third draw count, and the opponent
// breaks in the same tick.
TEST_F(StripRace, ABreakdownTakesItsPartAndItsPowerAndAlwaysSomeGrip) {
    struct Case {
        PartKind part;
        std::function<void(PlayerCar&)> car;
        std::string_view message; // empty when nothing breaks
        int power;                // after, from 100
    };
    const auto asItIs = [](PlayerCar&) {};
    const std::vector<Case> cases{
        {PartKind::Engine, asItIs, "Moottorin alakerta laukesi.", 30},
        {PartKind::CylinderHead, asItIs, "Kierrätit kantesi kieroon.", 30},
        {PartKind::Camshaft, asItIs, "Nokka-akselisi meni sileäksi.", 30},
        {PartKind::RearAxle,
         [](PlayerCar& c) {
             c.parts[PartKind::RearAxle] = "vakio perä";
             c.machining[Machining::LockingAxle].offered = true;
         },
         "Peräsi laukesi.", 20},
        {PartKind::RearAxle, [](PlayerCar& c) { c.machining[Machining::LockingAxle].offered = true; }, "",
         100}, // no axle to break
        {PartKind::RearAxle,
         [](PlayerCar& c) {
             c.parts[PartKind::RearAxle] = "vakio perä";
             c.machining[Machining::LockingAxle] = {.done = true, .offered = false};
         },
         "", 100},
        {PartKind::Turbocharger, [](PlayerCar& c) { c.parts[PartKind::Turbocharger] = "Garret 1"; },
         "Turbosi laakerit laukesi.", 20},
        {PartKind::Turbocharger, asItIs, "", 100},
        {PartKind::Gearbox, asItIs, "Hajoitit juuri laatikkosi.", 50},
    };
    for (const Case& c : cases) {
        // The race is set up again and the car bought anew, so a part broken in the last case is
        // back before this case changes the car.
        restart();
        c.car(career.car);
        launch();
        strip.player.power = 100;
        career.performance.grip = 3.5;
        const int strain = strip.strain;
        const bool hadPart = career.car.has(c.part);
        // The place is looked up in the game's own table, so a change in its order does not upset
        // the cases. A part missing from it would give index 6 and a draw above 1.
        const std::size_t index =
            static_cast<std::size_t>(std::ranges::find(breakableParts, c.part) - breakableParts.begin());
        for (const double draw : {0.0, partDraw(index), 0.0}) { // the opponent would break too
            chance.add(draw);
        }
        raceTick(game);
        const bool broke = !c.message.empty();
        EXPECT_EQ(test.messages.last(), c.message) << c.message;
        EXPECT_EQ(strip.player.power, c.power) << c.message;
        EXPECT_EQ(career.performance.grip, 2) << c.message;
        EXPECT_EQ(career.car.has(c.part), hadPart && !broke) << c.message;
        // Only a part that really breaks takes 1000 off the strain, as does no other case here.
        EXPECT_EQ(strip.strain, broke ? strain - 1000 : strain) << c.message;
        EXPECT_EQ(strip.slick.shown, true) << c.message;
        EXPECT_EQ(strip.opponent.power == 0, !broke) << "the opponent breaks only beside a whole car";
    }
}

// Only the third draw is 0.0, so the player's car stays whole and the slick lies under the
// opponent's rear, in its lane.
TEST_F(StripRace, AnOpponentsBreakdownDropsItsSlickAndNoFurtherBreakdownComes) {
    launch();
    strip.opponent.top = 1000;
    for (const double draw : {0.99, 0.5, 0.0}) {
        chance.add(draw);
    }
    raceTick(game);
    EXPECT_EQ(strip.opponent.power, 0);
    EXPECT_EQ(strip.opponent.speed, 0);
    EXPECT_EQ(strip.opponentFailure, 2000);
    EXPECT_TRUE(strip.slick.shown);
    EXPECT_EQ(strip.slick.top, 1000 + strip.opponent.length() - 40);
    EXPECT_EQ(strip.slick.left, RaceSetup::opponentLane + 50 - 5);
    // The slick grows by 225 each way, 15 times 15, in a run of up to 20 ticks, so its growth
    // stops before the run does.
    race(20);
    EXPECT_EQ(strip.slick.width, 200 + 15 * 15);
    EXPECT_EQ(strip.slick.height, 100 + 15 * 15);
}

// The part draw is taken even when nothing breaks, and the opponent's start reads the same value.
// A low one starts it; the 0.5 used by race() does not.
TEST_F(StripRace, TheEngineDieAlsoStartsAnOpponentThatHasNotStarted) {
    launch();
    ASSERT_FALSE(strip.opponentStarted);
    for (const double draw : {0.99, partDraw(0), 0.99}) {
        chance.add(draw);
    }
    raceTick(game);
    EXPECT_TRUE(strip.opponentStarted);
}

// A larger nozzle empties the bar in fewer ticks. The rest that is no more than one burn is not
// used, so the bar stops shrinking and the push and strain end with it.
TEST(StripNitrous, AShotLastsWhileMoreThanOneBurnIsLeft) {
    for (const auto& [nozzle, ticks] : {std::pair{0, 35}, {1, 29}, {2, 24}, {3, 20}, {4, 18}, {5, 16}}) {
        SeededRandom chance(3);
        StripGame test(chance);
        Game& game = test.game;
        game.career.setup.nitrousNozzle = nozzle;
        game.strip.strain = -1'000'000; // nothing breaks
        game.strip.opponentFailure = -1'000'000;
        game.strip.player.power = 100;
        game.career.car.tyreLife = 10;
        game.strip.nitrous = {.shown = true, .width = NitrousBar::fullWidth, .push = 40};
        // No launch has been made in this game, so the race timer is started by hand; without it
        // raceTick() would do nothing.
        game.timers.stripRace.start(11);
        int pushed = 0;
        // Sixty ticks are well beyond the longest shot of 35, so the count ends with the bar and
        // not with the loop.
        for (int tick = 0; tick < 60; ++tick) {
            const int width = game.strip.nitrous.width;
            raceTick(game);
            pushed += game.strip.nitrous.width < width ? 1 : 0;
        }
        EXPECT_EQ(pushed, ticks) << nozzle;
        // Each burning tick adds 20 to the strain, 700 for the smallest nozzle, and the ticks
        // after the shot add nothing.
        EXPECT_EQ(game.strip.strain, -1'000'000 + 20 * ticks) << nozzle;
    }
}

// Both cars go from 8490 to beyond 8500 in the same tick, and the player's finish takes
// precedence. The end also clears the ordered sabotage, so it does not carry over to the next
// opponent.
TEST_F(StripRace, BothPastTheFinishInOneTickIsTheWinAndExactly8500IsNotPast) {
    launch();
    strip.player.top = 8490;
    strip.player.speed = 50;
    strip.opponentStarted = true;
    strip.opponent.top = 8490;
    strip.opponent.speed = 50;
    career.nextOpponent.sabotageOrdered = true;
    EXPECT_EQ(race(1), StripOutcome::Won);
    EXPECT_FALSE(isStripRunning(game));
    EXPECT_FALSE(career.nextOpponent.sabotageOrdered);

    restart();
    launch();
    strip.player.top = stripFinish;
    // Half a unit of speed and no power leave the car on the line itself, which does not count as
    // past it, so the opponent wins.
    strip.player.speed = 0.5;
    strip.player.power = 0;
    strip.opponentStarted = true;
    strip.opponent.top = 8490;
    strip.opponent.speed = 50;
    EXPECT_EQ(race(1), StripOutcome::Lost);
    EXPECT_FALSE(race(1)); // over
}

// The opponent still rolls at 5, but power alone decides: 34 and 0 are both below 35.
TEST_F(StripRace, BothCarsBelow35HpIsTheDraw) {
    launch();
    strip.player.power = 34;
    strip.opponent.power = 0;
    strip.opponent.speed = 5;
    EXPECT_EQ(race(1), StripOutcome::Draw);
    EXPECT_EQ(test.messages.last(), "Kummatkin keskeyttivat. Kumpikaan ei pisteille, tasapeli.");
    EXPECT_FALSE(isStripRunning(game));
}

// The player's 40 hp rules out the draw for weak engines. What ends the race is that nothing can
// change any more: both cars stand, and the fuel burnt in a tick is dropped to 0, so waiting would
// never empty the tank.
TEST_F(StripRace, TwoStandingCarsWithAFullTankAreTheDrawAtOnce) {
    launch();
    strip.opponent = {.left = RaceSetup::opponentLane, .top = 3000}; // broken down: no power, no speed
    strip.opponentStarted = true;
    strip.player = {.left = RaceSetup::playerLane, .top = 2000, .power = 40, .gearing = 2};
    career.performance.consumption = 4; // 0.8 a tick, which the gauge drops before every step
    career.fuel.used = 100;
    EXPECT_EQ(race(1), StripOutcome::Draw);
    EXPECT_EQ(strip.player.top, 2000);
}

// The player has enough power but cannot pull away with a gearing of 4. Fuel is set to burn
// nothing, which leaves two ways out: an unfired shot, or a launch with a higher gearing. The race
// stays open only if one of them exists, and the rest of the loop then uses it to win.
TEST_F(StripRace, AStandingCarIsTheDrawOnlyWhenNeitherNitrousNorALaunchAgainCanMoveIt) {
    struct Case {
        std::string what;
        double carGearing;
        bool nitrousKit;
        std::optional<NitrousBar> bar; // none: as the setup left it
        StripEnd standing;             // after a tick standing still
    };
    const std::vector<Case> cases{
        {"its own factor, no kit", 4, false, std::nullopt, StripOutcome::Draw},
        {"a shot not yet fired", 4, true, NitrousBar{.shown = false, .width = 900, .push = 60}, std::nullopt},
        {"the shot burnt", 4, true, NitrousBar{.shown = true, .width = 10, .push = 60}, StripOutcome::Draw},
        {"a factor of 8 for Up and Space", 8, false, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        restart();
        launch();
        strip.opponent = {.left = RaceSetup::opponentLane, .top = 3000}; // broken down
        strip.opponentStarted = true;
        strip.player = {.left = RaceSetup::playerLane, .top = 6900, .power = 40, .gearing = 4};
        career.performance.gearing = c.carGearing;
        career.performance.consumption = 0;
        career.car.machining[Machining::Nitrous].done = c.nitrousKit;
        // One shot is there in every case, so the kit and the state of the bar make the
        // difference.
        career.fuel.nitrousShots = 1;
        career.setup.nitrousNozzle = 0; // 35 pushes of 60: past the finish
        // A case without a bar keeps the one the launch left.
        strip.nitrous = c.bar.value_or(strip.nitrous);

        EXPECT_EQ(race(1), c.standing) << c.what;
        EXPECT_EQ(strip.player.top, 6900) << c.what;
        if (c.standing) {
            continue;
        }
        ASSERT_TRUE(isStripRunning(game)) << c.what;
        if (c.nitrousKit) {
            fireNitrous(game);
        } else {
            // Going beyond 40 revs would do no harm, as the factor is cut to the car's 8.
            while (strip.revs < 40) { // 4 x 0.05 x 40 = 8
                revEngine(game);
            }
            ASSERT_FALSE(launchCar(game));
        }
        EXPECT_EQ(race(200), StripOutcome::Won) << c.what;
    }
}

// Here the fuel used does rise, so the standing car still has an end ahead: 2000 + 110 x 2 = 2220
// empties the tank. The 200 ticks are only a limit.
TEST_F(StripRace, AStandingCarThatStillBurnsFuelRunsOnUntilTheEmptyTankEndsIt) {
    launch();
    strip.opponent = {.left = RaceSetup::opponentLane, .top = 3000};
    strip.player = {.left = RaceSetup::playerLane, .top = 2000, .power = 40, .gearing = 2};
    career.performance.consumption = 10; // 2 a tick
    career.fuel.used = 2000;
    EXPECT_EQ(race(200), StripOutcome::Draw);
    EXPECT_TRUE(career.fuel.isEmpty());
    EXPECT_LT(strip.player.power, 35);
    EXPECT_EQ(strip.raceTicks, 110); // the tick that empties the tank takes 40 hp to 32
}

// Up to 500 the tyres neither turn the car nor take a draw, so the three draws of race() are
// enough for the first tick.
TEST_F(StripRace, WornTyresWanderAndCostPowerOnlyBetweenTheEdgeAndTheOpponentsLane) {
    launch();
    career.car.tyreLife = 0;
    strip.player.power = 100;
    strip.player.speed = 40;
    strip.player.top = 400; // not yet past 500
    race(1);
    EXPECT_EQ(strip.player.left, RaceSetup::playerLane);
    strip.player.top = 600;
    // Read after the first tick, which may have changed the 40. The wander is the whole part of
    // speed times the fourth draw less that of speed times the part draw, here 0.9 and 0.5.
    const double speed = strip.player.speed;
    for (const double draw : {0.99, 0.5, 0.99, 0.9}) { // the last one is the wander's
        chance.add(draw);
    }
    raceTick(game);
    EXPECT_EQ(strip.player.power, 90);
    EXPECT_EQ(strip.player.left, RaceSetup::playerLane + whole(speed * 0.9) - whole(speed * 0.5));
}

// The loss is taken from what is left: 100 to 80, then 80 to 64.
TEST_F(StripRace, AnEmptyTankCostsAFifthOfThePowerEveryTick) {
    launch();
    strip.player.power = 100;
    career.fuel.used = FuelSupply::tankSize;
    race(2);
    EXPECT_EQ(strip.player.power, 64);
}

} // namespace
} // namespace sprintys::testing
