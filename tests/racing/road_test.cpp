/*
 * Plays the 1000 m road race one timer tick or key press at a time and checks what each leaves in
 * the shared road state, the timers and the told messages. The light timer runs first; Space then
 * either jumps the start or hands over to the race timer, whose ticks move both cars, burn fuel,
 * break parts and count down the distance. Draws are queued before a tick in the order it takes
 * them: breakdown, part, then one more for worn tyres or a new advert when the tick needs it.
 * Tests of the race itself skip the lights with startRacing() and place the cars by hand.
 */
#include "racing/road.h"
#include "road_fixture.h"

namespace sprintys::testing {
namespace {

using Road = RoadTest;

TEST_F(Road, ThreeRedLightsAtTheFirstIntervalThenGreenAtTheDisplayInterval) {
    startLights();
    const std::array<StartLights, 4> expected{{
        {Light::Red, Light::Off, Light::Off},
        {Light::Red, Light::Red, Light::Off},
        {Light::Red, Light::Red, Light::Red},
        {Light::Green, Light::Green, Light::Green},
    }};
    // The interval is read before each tick, so the fourth reading is still the long one: 600 + 10
    // x 11 = 710 ms. The tick that turns the lights green is the one that shortens it to 11.
    for (std::size_t tick = 0; tick < expected.size(); ++tick) {
        EXPECT_EQ(game.timers.roadLights.interval(), 710) << tick;
        lightTick(game);
        EXPECT_EQ(road.lights, expected[tick]) << tick;
    }
    EXPECT_EQ(game.timers.roadLights.interval(), 11);
    // Turning green does not move the rival yet; it leaves the line with the next light tick.
    EXPECT_EQ(road.rival.top, 360);
}

// The gearing of 7.9 counts by its whole part, so a tick adds 7. The limit of twice the 10 hp is
// tested before the gain: 14 still gains, 21 does not, and the speed therefore ends above 20.
TEST_F(Road, AfterGreenTheRivalDrivesOffAloneEveryMillisecondUpToTwiceItsPower) {
    startLights();
    road.rival = {.left = 1560, .top = 360, .power = 10, .gearing = 7.9};
    for (int tick = 0; tick < greenLightTick; ++tick) {
        lightTick(game);
    }
    const std::array<double, 5> speeds{7, 14, 21, 21, 21}; // it stops gaining once above 20
    double top = 360;
    for (const double speed : speeds) {
        lightTick(game);
        // The new speed counts in the same tick, so the first tick after green already moves the
        // rival by 7.
        top += speed;
        EXPECT_EQ(road.rival.speed, speed);
        EXPECT_EQ(road.rival.top, top);
    }
    EXPECT_EQ(game.timers.roadLights.interval(), 1);
}

TEST_F(Road, SpaceLaunchesFromGreenOnAndBeforeGreenJumpsTheStart) {
    startLights();
    // Stops one tick short of green, the last count at which Space is still a false start.
    for (int tick = 1; tick < greenLightTick; ++tick) {
        lightTick(game);
    }
    EXPECT_EQ(roadKey(game, RoadKey::Space), RoadOutcome::FalseStart);
    EXPECT_EQ(messages.last(), "Varaslähtö!!");
    EXPECT_FALSE(game.timers.roadLights.isRunning());
    EXPECT_FALSE(game.timers.roadRace.isRunning());

    messages.told.clear();
    // startLights() starts the timer but leaves the tick count alone, so the second start sets the
    // count to 0 itself.
    road.lightTicks = 0;
    startLights();
    for (int tick = 0; tick < greenLightTick + 3; ++tick) {
        lightTick(game);
    }
    EXPECT_EQ(roadKey(game, RoadKey::Space), std::nullopt);
    EXPECT_TRUE(messages.told.empty());
    EXPECT_FALSE(game.timers.roadLights.isRunning());
    // The first race tick comes after 4 x 11 = 44 ms, four display intervals.
    EXPECT_EQ(game.timers.roadRace.interval(), 44);
    EXPECT_FALSE(road.lightsShown);

    // Pressed again in the race, Space puts the next tick off again.
    game.timers.roadRace.pace(33);
    EXPECT_EQ(roadKey(game, RoadKey::Space), std::nullopt);
    EXPECT_EQ(game.timers.roadRace.interval(), 44);
}

// Neither timer is started here and the main window is still the one shown. Zero metres left,
// which in a running race can lose it on a key press, must then give no outcome, and the light
// count of 2 must stay as it is.
TEST_F(Road, TicksAndKeysDoNothingOnceTheirTimerOrTheRoadIsGone) {
    road.metresLeft = 0;
    road.lightTicks = 2;
    EXPECT_EQ(roadTick(game), std::nullopt);
    lightTick(game);
    EXPECT_EQ(roadKey(game, RoadKey::Space), std::nullopt);
    EXPECT_EQ(roadKey(game, RoadKey::Left), std::nullopt);
    EXPECT_EQ(road.lightTicks, 2);
    EXPECT_EQ(road.sideways, 0);
    EXPECT_TRUE(messages.told.empty());
}

// Right acts while the sideways speed is below the step, Left while it is above the negative step.
// One test guards both effects, the added step and the 3 pixel nudge: 29 + 30 = 59 passes the
// step, but at 30 the key does nothing. With a step of 0 the speed never changes, yet a car
// drifting the other way is still nudged.
TEST_F(Road, AnArrowAddsTheStepUntilTheSidewaysSpeedReachesItAndNudgesTheCar) {
    struct Case {
        int step;
        int sideways;
        RoadKey key;
        int sidewaysAfter;
        double leftAfter;
    };
    for (const Case& c : {
             Case{30, 0, RoadKey::Right, 30, 363},
             Case{30, 29, RoadKey::Right, 59, 363},
             Case{30, 30, RoadKey::Right, 30, 360},
             Case{30, -45, RoadKey::Right, -15, 363},
             Case{30, 0, RoadKey::Left, -30, 357},
             Case{30, -30, RoadKey::Left, -30, 360},
             Case{0, 0, RoadKey::Right, 0, 360}, // a car of 4000 kg
             Case{0, -4, RoadKey::Right, -4, 363},
             Case{0, 5, RoadKey::Left, 5, 357},
             Case{30, 12, RoadKey::Other, 12, 360},
         }) {
        startRacing();
        road.steeringStep = c.step;
        road.sideways = c.sideways;
        road.player.left = 360;
        EXPECT_EQ(roadKey(game, c.key), std::nullopt);
        EXPECT_EQ(road.sideways, c.sidewaysAfter) << c.step << " " << c.sideways;
        EXPECT_EQ(road.player.left, c.leftAfter) << c.step << " " << c.sideways;
    }
}

// A greater top is further along the road. One behind the player keeps the race open; level is
// already a loss, and the distance is checked even for a key that would otherwise steer.
TEST_F(Road, AnyKeyWithTheDistanceDoneAndTheRivalLevelOrAheadIsALoss) {
    startRacing();
    road.metresLeft = 0;
    road.rival.top = road.player.top - 1;
    EXPECT_EQ(roadKey(game, RoadKey::Other), std::nullopt);
    road.rival.top = road.player.top;
    EXPECT_EQ(roadKey(game, RoadKey::Left), RoadOutcome::LostOnKey);
    EXPECT_EQ(messages.told, std::vector<std::string>{"Hävisit."});
    EXPECT_FALSE(game.timers.roadRace.isRunning());
}

// The next interval is the display interval times a factor that falls with speed, cut to whole
// milliseconds and at least 1. At 129 the factor is 3.6: 3.6 x 11 = 39.6 gives 39, and 3.6 x 400
// gives 1440. At 130 it is 3.3, giving 36. The frame steps by 1 in the slow rows and by 5 above
// 1000.
TEST_F(Road, ThePaceTableSetsTheFramesAndTheNextIntervalByThePlayersSpeed) {
    struct Case {
        double speed;
        int interval; // ms between race ticks
        int frame;
        int nextInterval;
    };
    for (const Case& c : {
             Case{129, 11, 2, 39},
             Case{130, 11, 2, 36},
             Case{170, 11, 2, 36},
             Case{171, 11, 2, 33},
             Case{240, 11, 2, 33},
             Case{241, 11, 2, 28},
             Case{401, 11, 3, 22},
             Case{650, 11, 4, 14},
             Case{750, 11, 4, 11},
             Case{1000, 11, 5, 3},
             Case{1001, 11, 6, 1},
             Case{1001, 1, 6, 1}, // 0.1 ms is raised to 1
             Case{129, 400, 2, 1440},
         }) {
        game.display.interval = c.interval;
        startRacing();
        road.frame = 1;
        road.player.speed = c.speed;
        road.player.power = 10000; // keeps the speed growing but not the distance from ending
        road.metresLeft = 100;
        quietTick();
        EXPECT_EQ(road.frame, c.frame) << c.speed;
        EXPECT_EQ(road.shownFrame, c.frame) << c.speed;
        EXPECT_EQ(game.timers.roadRace.interval(), c.nextInterval) << c.speed;
    }
}

// At 750 the frame steps by 3 and at 1000 by 4, so from 8 it passes nine here and goes to 1 rather
// than to 2 or 3.
TEST_F(Road, TheFramePastNineStartsAgainAtOneNotAtTheRemainder) {
    startRacing();
    road.frame = 8;
    road.player.speed = 950;
    quietTick();
    EXPECT_EQ(road.frame, 1);
}

// These ticks call roadTick() directly, because quietTick() would put the banner at 30000 before
// each one. A speed of 100 scrolls it by 70, seven tenths of the speed.
TEST_F(Road, TheBannerScrollsWithTheSpeedAndComesBackFarBelowWithANewAdvert) {
    startRacing();
    road.player.speed = 100;
    road.bannerTop = 1200;
    draws({noBreakdown, noBreakdown});
    roadTick(game);
    EXPECT_EQ(road.bannerTop, 1130);
    EXPECT_EQ(road.advert, std::nullopt);

    // Once the banner is above the window the tick takes a third draw, which picks the advert. The
    // banner returns to exactly 30000, with no scroll of this tick taken off.
    road.bannerTop = -31;
    draws({noBreakdown, noBreakdown, 0.75});
    roadTick(game);
    EXPECT_EQ(road.bannerTop, 30000);
    ASSERT_TRUE(road.advert);
    EXPECT_EQ(adverts.at(*road.advert).text, "Shell");
}

// The speed plays no part in the distance. The counts fit steps of 2, 3 and 4 m over 1000 m: 1000
// / 2 = 500, 1000 / 3 rounded up = 334, 1000 / 4 = 250. The engine's step changes exactly at 250
// and at 500 hp.
TEST_F(Road, TheDistanceFallsByTheEnginesPowerSoARaceHasAFixedNumberOfTicks) {
    struct Case {
        int power;
        int ticks;
    };
    for (const Case& c : {Case{249, 500}, Case{250, 334}, Case{500, 250}}) {
        startRacing();
        // This replaces the whole road state, so distance and tick count start afresh for each
        // case, while the running race timer lives in game.timers and is kept.
        road = {.player = {.left = 360, .top = 360, .power = c.power},
                .rival = {.left = 1560, .top = 9000},
                .advert = {}};
        // Starts at 1 because the tick that ends the race leaves the loop without being counted in
        // its body.
        int ticks = 1;
        while (!quietTick()) {
            ++ticks;
        }
        EXPECT_EQ(ticks, c.ticks) << c.power;
        EXPECT_EQ(road.raceTicks, c.ticks);
    }
}

// The share depends on the gap and on who is faster. A player 100 faster pushes the rival back by
// 0.2 x 100 = 20, one 300 faster by 0.35 x 300 = 105. A faster rival gains 0.35 of the gap even
// when it is small: 0.35 x 80 = 28.
TEST_F(Road, TheRivalFallsBackOrGainsBySharesOfTheDifferenceInSpeed) {
    struct Case {
        double player;
        double rival;
        double rivalMoves;
    };
    for (const Case& c : {Case{300, 200, -20}, Case{500, 200, -105}, Case{200, 500, 105}, Case{100, 100, 0},
                          Case{0, 80, 28}}) {
        startRacing();
        road.player = {.left = 0, .top = 360, .power = 1, .speed = c.player};
        road.rival = {.left = 1700, .top = 5000, .power = 1, .speed = c.rival};
        quietTick();
        EXPECT_DOUBLE_EQ(road.rival.top - 5000, c.rivalMoves) << c.player << " " << c.rival;
    }
}

// The drift is added first and the edge tested afterwards. 1790 + 20 = 1810 is put back to 1805
// and the sideways speed turned round, while 1800 is still inside. On the left -15 becomes -10,
// and a car that lands on -10 itself keeps its speed.
TEST_F(Road, TheCarDriftsByItsSidewaysSpeedAndBouncesOffBothEdges) {
    struct Case {
        double left;
        int sideways;
        double leftAfter;
        int sidewaysAfter;
    };
    for (const Case& c : {Case{1790, 20, 1805, -20}, Case{1790, 10, 1800, 10}, Case{-5, -10, -10, 10},
                          Case{0, -10, -10, -10}, Case{500, 0, 500, 0}}) {
        startRacing();
        road.player = {.left = c.left, .top = 360, .power = 100};
        road.rival = {.left = 1500, .top = 9000}; // out of reach: its sideways speed keeps
        road.sideways = c.sideways;
        quietTick();
        EXPECT_EQ(road.player.left, c.leftAfter) << c.left << " " << c.sideways;
        EXPECT_EQ(road.sideways, c.sidewaysAfter) << c.left << " " << c.sideways;
    }
}

TEST_F(Road, ABreakdownTakesThePartAndLeavesTwentyHorsepowerAndNoAcceleration) {
    // Times 11000 this is 1.5, midway between two whole numbers, so rounding in the division
    // cannot change the whole part.
    constexpr double breaks = 1.5 / 11000; // with no strain
    struct Case {
        double partDraw;
        bool rearDrive;
        std::string_view message; // empty: nothing breaks
        PartKind slot;
    };
    // Five parts share the second draw, and each value lies in the middle of its fifth. The axle's
    // fifth breaks nothing on a car without rear drive; no other part is picked instead.
    for (const Case& c : {
             Case{0.1, true, "Moottorin alakerta laukesi.", PartKind::Engine},
             Case{0.3, true, "Kierrätit kantesi kieroon.", PartKind::CylinderHead},
             Case{0.5, true, "Nokka-akselisi meni sileäksi.", PartKind::Camshaft},
             Case{0.7, true, "Peräsi laukesi.", PartKind::RearAxle},
             Case{0.7, false, "", PartKind::RearAxle},
             Case{0.9, true, "Turbosi laakerit laukesi.", PartKind::Turbocharger},
         }) {
        messages.told.clear();
        PlayerCar& car = game.career.car;
        car.rearDrive = c.rearDrive;
        // Every slot is filled again for each case, since a breakdown empties the one it hits.
        for (const PartKind kind : {PartKind::Engine, PartKind::CylinderHead, PartKind::Camshaft,
                                    PartKind::RearAxle, PartKind::Turbocharger}) {
            car.parts[kind] = "fitted";
        }
        startRacing();
        road.strain = 0;
        road.player = {.left = 360, .top = 360, .power = 300, .gearing = 6, .speed = 250};
        road.rival.top = 9000;
        draws({breaks, c.partDraw});
        road.bannerTop = 30000;
        roadTick(game);
        const bool broke = !c.message.empty();
        EXPECT_EQ(messages.last(), c.message) << c.partDraw;
        EXPECT_EQ(car.has(c.slot), !broke) << c.partDraw;
        EXPECT_EQ(road.player.power, broke ? 20 : 300) << c.partDraw;
        EXPECT_EQ(road.player.gearing, broke ? 0 : 6) << c.partDraw;
        EXPECT_EQ(road.player.speed, broke ? 250 : 256) << c.partDraw; // 250 is above twice 20 hp
    }

    // Without a turbo a turbo draw does nothing.
    messages.told.clear();
    game.career.car.parts[PartKind::Turbocharger].clear();
    draws({breaks, 0.9});
    roadTick(game);
    EXPECT_TRUE(messages.told.empty());
}

// With a consumption of 10 a tick burns 2, so 2219 becomes 2221 and the tank is empty. The same
// tick already takes its tenth, 100 to 90, and an empty tank burns no more, which is why the
// amount used stays at 2221.
TEST_F(Road, AnEmptyTankCostsATenthOfThePowerEveryTickDownToTwenty) {
    game.career.performance.consumption = 10;
    game.career.fuel.used = 2219;
    startRacing();
    road.player = {.left = 360, .top = 360, .power = 100};
    road.rival.top = 9000;
    for (const int power : {100, 90, 81}) { // the first tick empties it
        EXPECT_EQ(road.player.power, power);
        quietTick();
    }
    EXPECT_EQ(game.career.fuel.used, 2221);
    // Twenty is a condition for the loss and not a floor: 22 x 0.9 = 19.8 is cut to 19, and from
    // there nothing more is taken.
    road.player.power = 22;
    quietTick();
    EXPECT_EQ(road.player.power, 19);
    quietTick();
    EXPECT_EQ(road.player.power, 19);
}

TEST_F(Road, WornTyresMakeTheCarWanderAndLoseAHorsepowerWhileTheRivalIsToItsRight) {
    game.career.car.tyreLife = 0;
    startRacing();
    road.player = {.left = 360, .top = 360, .power = 100, .gearing = 4};
    road.rival = {.left = 1560, .top = 9000};
    draws({noBreakdown, noBreakdown, 0.9});
    road.bannerTop = 30000;
    roadTick(game);
    EXPECT_EQ(road.player.left, 361); // Int(4 x 0.9) - Int(4 x 0.5)
    EXPECT_EQ(road.player.power, 99);

    // With the rival to the left of the car the tyres cost nothing and take no draw, so two queued
    // draws are enough.
    road.rival.left = 100;
    quietTick(); // no draw for the tyres
    EXPECT_EQ(road.player.left, 361);
    EXPECT_EQ(road.player.power, 99);
}

} // namespace
} // namespace sprintys::testing
