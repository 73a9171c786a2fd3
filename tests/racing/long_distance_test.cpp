/*
 * Takes the 1000 m road race from launch to finish, first in scripted steps and then in long
 * seeded runs. A launch shows the road and starts the lights timer, runRoadLights advances the
 * lights until Space is pressed, and runRoadRace then ticks until the race ends and the main
 * window is back. The fixture tests queue their random numbers with draws, so the number and order
 * of the draws are part of what they check. The last two tests build their own games on a seeded
 * generator instead.
 */
#include "common/text.h"
#include "racing/engine_strain.h"
#include "road_fixture.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

namespace sprintys::testing {
namespace {

using LongDistance = RoadTest;

// Each case puts one obstacle in the way of an otherwise possible launch, then compares the
// career, the windows and the lights timer with their state just before the call.
TEST_F(LongDistance, ARefusedLaunchChangesNothing) {
    struct Case {
        std::string_view what;
        std::optional<Vehicle> car;
        std::string_view message; // empty: refused without one
    };
    for (const Case& c : {
             Case{"no car", std::nullopt, "Sinulla ei ole autoa..."},
             Case{"a race under way", Vehicle::Mosse, ""},
             Case{"an empty tank", Vehicle::Mosse, "Ei sinulla ole bensaa osallistua kisoihin!!"},
             Case{"no engine", Vehicle::Mosse, "Sinulla ei ole moottoria.."},
             Case{"a dragster", Vehicle::TopFuel2,
                  "Top-Fuel autoilla osallistuminen kielletty yhdistetyssä sarjassa"},
         }) {
        // The cases share one game, so the windows and the car are put back before each obstacle
        // is set up. Otherwise the road shown for the race under way would still block the cases
        // after it.
        game.screen = {};
        game.screen.show(Window::Main);
        game.career.car = {};
        if (c.car) {
            buyCar(game, *c.car);
        }
        if (c.what == "a race under way") {
            game.screen.show(Window::Road);
        } else if (c.what == "an empty tank") {
            game.career.fuel.used = FuelSupply::tankSize;
        } else if (c.what == "no engine") {
            game.career.car.parts[PartKind::Engine].clear();
        }
        // A sponsor's fee and a dealt coupon give a wrongly accepted launch something to change,
        // so the money and coupon checks below can notice it.
        game.career.sponsor = {.fee = 150, .sticker = Sponsor::Esso};
        game.career.coupon.dealt = true;
        // Buying a car tells a message of its own, which must not be taken for the refusal.
        messages.told.clear();
        const CareerState before = game.career;
        // The road is already showing in the case of a race under way, so the check is that its
        // visibility stays the same, not that it is hidden.
        const bool raceShown = game.screen.isShown(Window::Road);

        launchLongDistance(game); // the scripted random fails the test on any draw

        // An empty expected text stands for no message at all, which is not the same as one blank
        // message.
        EXPECT_EQ(messages.told, c.message.empty() ? std::vector<std::string>{}
                                                   : std::vector<std::string>{std::string(c.message)})
            << c.what;
        EXPECT_EQ(game.career.date, before.date) << c.what;
        EXPECT_EQ(game.career.money, before.money) << c.what;
        EXPECT_EQ(game.career.coupon, before.coupon) << c.what;
        EXPECT_EQ(game.screen.isShown(Window::Road), raceShown) << c.what;
        EXPECT_FALSE(game.timers.roadLights.isRunning()) << c.what;
    }
}

// Every road field gets a leftover value that differs from the one a launch sets, so a field that
// is not reset shows up. Only sideways and frame are expected to keep theirs.
TEST_F(LongDistance, ALaunchSetsTheRoadUpButTheDriftAndTheFrameGoOnFromTheLastRace) {
    buyCar(game, Vehicle::Mosse);
    game.career.sponsor = {.fee = 150, .sticker = Sponsor::Esso};
    // The two leagues give the same rival different points, 3 and 40, so the power expected below
    // shows which league is read.
    game.career.standings.quarterMile.opponentPoints[4] = 3;
    game.career.standings.longDistance.opponentPoints[4] = 40;
    road.sideways = -12;
    road.frame = 7;
    road.shownFrame = 4;
    road.lightTicks = 5;
    road.raceTicks = 400;
    road.metresLeft = -2;
    road.lights.fill(Light::Green);
    road.lightsShown = false;
    road.bannerTop = -50;
    road.advert = 3;
    road.player.top = 340;
    road.rival = {.left = 20, .top = 9000, .speed = 99};
    // Taken after the purchase, so that the only difference left is the sponsor's fee of 150.
    const Markka money = game.career.money;
    draws({0.5}); // the fifth rival

    launchLongDistance(game);

    EXPECT_EQ(messages.told, std::vector<std::string>{"Kaupat tehty..."}); // from the shop
    EXPECT_EQ(game.career.date.week, 2);
    EXPECT_EQ(game.career.money, money + 150);
    EXPECT_TRUE(game.screen.isShown(Window::Road));
    EXPECT_FALSE(game.screen.isShown(Window::Main));
    EXPECT_EQ(game.timers.roadLights.interval(), 710);
    EXPECT_FALSE(game.timers.roadRace.isRunning());

    EXPECT_EQ(road.sideways, -12);
    EXPECT_EQ(road.frame, 7);
    EXPECT_EQ(road.shownFrame, 1);
    EXPECT_EQ(road.lightTicks, 0);
    EXPECT_EQ(road.raceTicks, 0);
    EXPECT_EQ(road.metresLeft, 1000);
    EXPECT_EQ(road.lights, (StartLights{Light::Off, Light::Off, Light::Off}));
    EXPECT_TRUE(road.lightsShown);
    EXPECT_EQ(road.bannerTop, 1200);
    EXPECT_EQ(road.advert, std::nullopt);
    // The strain is worked out from the career at launch and kept in the road, so it must equal a
    // fresh computation from the same career.
    EXPECT_EQ(road.strain, computeLongRaceStrain(game.career));
    EXPECT_EQ(road.steeringStep, 30);

    const RaceCar& player = road.player;
    EXPECT_EQ(player.left, 360);
    EXPECT_EQ(player.top, 360);
    EXPECT_EQ(player.speed, 0);
    EXPECT_EQ(player.picture, CarPicture(Vehicle::Mosse));
    EXPECT_EQ(player.sticker, Sponsor::Esso);
    EXPECT_EQ(player.power, game.career.performance.power);
    EXPECT_EQ(player.gearing, game.career.performance.gearing);

    const RaceCar& rival = road.rival;
    EXPECT_EQ(rival.left, 1560);
    EXPECT_EQ(rival.top, 360);
    EXPECT_EQ(rival.speed, 0);
    EXPECT_EQ(rival.picture, CarPicture(Vehicle::OpelKadettC));
    EXPECT_EQ(rival.power, 90 + 3 + 5); // its quarter-mile points and the normal level
    EXPECT_EQ(rival.gearing, 3.9);
    EXPECT_EQ(game.career.car.tyreLife, 15);
}

// Calls startLongRace directly, without the launch's checks. The draw of 0.5 again picks the rival
// at index 4, but division Two gives it another car, power and gearing than in the launch test,
// and its 7 quarter-mile points are part of the 327.
TEST_F(LongDistance, TheRivalIsStrongerByItsQuarterMilePointsTheLevelAndTheContinuations) {
    game.career.standings.longDistance.division = LongDistanceDivision::Two;
    game.career.standings.quarterMile.opponentPoints[4] = 7;
    game.career.difficulty.playing = Level::Professional;
    game.career.difficulty.continuations = 1;
    draws({0.5});
    startLongRace(game);
    EXPECT_EQ(road.rival.picture, CarPicture(Vehicle::Bmw323));
    EXPECT_EQ(road.rival.power, 327);
    EXPECT_EQ(road.rival.gearing, 10.9);
}

// The step is 40 less the whole hundreds of the weight: 1550 has 15 of them and leaves 25, 999 has
// 9 and leaves 31, and 4000 leaves 0, a car that does not steer at all.
TEST_F(LongDistance, TheHeavierTheCarTheSmallerTheSteeringStep) {
    for (const auto& [weight, step] :
         {std::pair(1000, 30), std::pair(999, 31), std::pair(1550, 25), std::pair(4000, 0)}) {
        game.career.car.weight = weight;
        // Starting a race takes one draw, for the rival, so one is queued in each pass.
        draws({0});
        startLongRace(game);
        EXPECT_EQ(road.steeringStep, step) << weight;
    }
}

// The cases come in pairs on either side of a threshold, so moving a limit or changing the order
// of the terms breaks at least one of them.
TEST_F(LongDistance, TheEngineStrainHasItsOwnTable) {
    struct Case {
        std::string_view what;
        int power;
        std::initializer_list<Machining> machining;
        double boost;
        bool cooler;
        Level level;
        int strain;
    };
    using enum Machining;
    // The base is three times the power: 100 gives 300 when the boost adds nothing. A boost of 0.8
    // adds 15 and 1.3 adds 200, while 0.7 and 1.8 lie outside the range that counts. Forged
    // pistons take off 100 only from a sum above 100, so 90 stays and 102 becomes 2. A cooler
    // takes off 30 from a sum above 20, so 21 becomes -9, and a negative strain is a valid result.
    // The beginner's level halves the sum at the end: 201 and 100 for the boost make 301, then
    // 150.
    for (const Case& c : {
             Case{"the example", 120, {RevLimiterRemoved}, 1, false, Level::Beginner, 280},
             Case{"every term",
                  100,
                  {RevLimiterRemoved, LockingAxle, SkimmedHead, Ports, ForgedPistons},
                  1.5,
                  true,
                  Level::Normal,
                  1060},
             Case{"1.8 bar adds nothing", 100, {}, 1.8, false, Level::Professional, 300},
             Case{"nor does 0.7", 100, {}, 0.7, false, Level::Professional, 300},
             Case{"0.8 bar", 100, {}, 0.8, false, Level::Professional, 315},
             Case{"1.3 bar", 100, {}, 1.3, false, Level::Professional, 500},
             Case{"pistons below 100", 30, {ForgedPistons}, 0, false, Level::Professional, 90},
             Case{"pistons above 100", 34, {ForgedPistons}, 0, false, Level::Professional, 2},
             Case{"a cooler below 20", 5, {}, 0, true, Level::Professional, 15},
             Case{"a cooler above 20", 7, {}, 0, true, Level::Professional, -9},
             Case{"halved, rounding down", 67, {}, 1.2, false, Level::Beginner, 150},
         }) {
        // A fresh career for each case, with the power written in directly, keeps earlier
        // machining and the figures of a real car out of the sum.
        CareerState career;
        career.performance.power = c.power;
        for (const Machining work : c.machining) {
            career.car.machining[work].done = true;
        }
        career.setup.boost = c.boost;
        if (c.cooler) {
            career.car.parts[PartKind::Intercooler] = "Intercooler";
        }
        career.difficulty.playing = c.level;
        EXPECT_EQ(computeLongRaceStrain(career), c.strain) << c.what;
    }
}

// A saved number below 1 gives Zero, and a whole number inside the league gives its own division.
// Anything else gives Four: 2.5 is not cut down to Two, and 1e300 has to be caught before a
// conversion to int, which could not hold it.
TEST_F(LongDistance, ASavedDivisionOutsideZeroToFourComesBackIntoTheLeague) {
    using enum LongDistanceDivision;
    for (const auto& [number, division] :
         {std::pair(-3.0, Zero), std::pair(0.0, Zero), std::pair(0.5, Zero), std::pair(1.0, One),
          std::pair(3.0, Three), std::pair(4.0, Four), std::pair(2.5, Four), std::pair(5.0, Four),
          std::pair(1e300, Four)}) {
        EXPECT_EQ(longDistanceDivisionOf(number), division) << number;
    }
}

// Leaves the race a moment before the finish, with 2 metres to go and the rival behind. A greater
// top means further ahead, so 300 against the player's 360 is a win unless a test moves the rival.
class LongRaceEnd : public RoadTest {
protected:
    LongRaceEnd() {
        game.career.standings.longDistance.racesLeft = 5;
        startRacing();
        road.player = {.left = 360, .top = 360, .power = 200, .speed = 300};
        road.rival = {.left = 1560, .top = 300};
        road.raceTicks = 499;
        road.metresLeft = 2;
    }
};

TEST_F(LongRaceEnd, AWinPaysTheDivisionsPrizeAPointAndShowsTheResult) {
    const Markka money = game.career.money;
    // The draws are used in this order: two for breakdowns, one for the figure after the colon in
    // the time, where 17.5 / 60 gives 17, and one more for the finish. The rivals' scoring draws
    // follow them, so they have to be queued last.
    draws({noBreakdown, noBreakdown, 17.5 / 60, 0.3});
    rivalsScoreNothing();
    road.bannerTop = 30000;
    runRoadRace(game);

    EXPECT_EQ(messages.told, std::vector<std::string>{"Voittaja Sinä - Racing team. Voittopalkinto:200 - "
                                                      "Pitkänmatkan aika:325:17s - Huippunopeus:149"});
    const CareerState& career = game.career;
    EXPECT_EQ(career.money, money + 200);
    EXPECT_EQ(career.wins, 1);
    EXPECT_EQ(career.losses, 0);
    EXPECT_EQ(career.standings.longDistance.points, 1);
    EXPECT_EQ(career.standings.longDistance.racesLeft, 4);
    // The standings form is filled at the end of the race, with one line for each rival and one
    // for the player.
    EXPECT_EQ(game.standingsForm.lines.size(), opponentCount + 1);
    EXPECT_FALSE(game.screen.isShown(Window::Road));
    EXPECT_TRUE(game.screen.isShown(Window::Main));
    EXPECT_FALSE(game.timers.roadRace.isRunning());
    EXPECT_FALSE(game.timers.roadLights.isRunning());
    // Nothing may be left in the queue: a leftover number means that the race drew less often than
    // scripted.
    EXPECT_EQ(random.left(), 0U);
}

// The comparison is strict: a rival at 361 beats the player, and one at 360 does not. The wins
// also go through all five divisions, whose prizes rise from 200 in Four to 2000 in Zero.
TEST_F(LongRaceEnd, TheRivalAheadAtTheFinishWinsButALevelFinishIsThePlayers) {
    struct Case {
        double rivalTop;
        LongDistanceDivision division;
        std::string_view message;
        int wins;
        int losses;
        Markka prize;
    };
    for (const Case& c : {
             Case{360, LongDistanceDivision::Four, "Voittaja", 1, 0, 200},
             Case{360, LongDistanceDivision::Zero, "Voittaja", 1, 0, 2000},
             Case{100, LongDistanceDivision::One, "Voittaja", 1, 0, 1200},
             Case{100, LongDistanceDivision::Two, "Voittaja", 1, 0, 800},
             Case{100, LongDistanceDivision::Three, "Voittaja", 1, 0, 400},
             Case{361, LongDistanceDivision::Three, "Hävisit.", 0, 1, 0},
         }) {
        CareerState& career = game.career;
        career.wins = career.losses = 0;
        career.standings.longDistance.division = c.division;
        // Refilled in each pass, since six races on a count of 5 would reach the season's end,
        // which tells a second message and needs other draws.
        career.standings.longDistance.racesLeft = 5;
        const Markka money = career.money;
        messages.told.clear();
        // The race before has hidden the road and stopped its timers, so the race has to be put
        // under way again before the finish is set up.
        startRacing();
        road.metresLeft = 1;
        road.rival.top = c.rivalTop;
        // A lost race uses up the same four draws as a won one, so one script serves all the
        // cases.
        draws({noBreakdown, noBreakdown, 0, 0});
        rivalsScoreNothing();
        road.bannerTop = 30000;
        runRoadRace(game);
        ASSERT_EQ(messages.told.size(), 1U);
        EXPECT_TRUE(messages.told[0].starts_with(c.message)) << messages.told[0];
        EXPECT_EQ(career.wins, c.wins) << c.rivalTop;
        EXPECT_EQ(career.losses, c.losses) << c.rivalTop;
        EXPECT_EQ(career.money, money + c.prize) << c.rivalTop;
        EXPECT_EQ(random.left(), 0U);
    }
}

// The share is 60 percent up to 250, 50 up to 400, 40 up to 600 and 30 above that, with the
// fraction cut off: 251 gives 125.5, shown as 125. The shown speed therefore drops at each limit,
// from 240 at 600 to 180 at 601. The speeds sit on both sides of each limit.
TEST_F(LongRaceEnd, TheTopSpeedIsAShareOfTheSpeedThatFallsAsTheSpeedGrows) {
    for (const auto& [speed, shown] :
         {std::pair(1000, 300), std::pair(601, 180), std::pair(600, 240), std::pair(401, 160),
          std::pair(400, 200), std::pair(251, 125), std::pair(250, 150), std::pair(200, 120)}) {
        messages.told.clear();
        game.career.standings.longDistance.racesLeft = 5;
        startRacing();
        road.metresLeft = 1;
        road.player.speed = speed;
        road.rival.top = 0;
        // The last draw is 0.5 here, at which the plain share is shown.
        draws({noBreakdown, noBreakdown, 0, 0.5});
        rivalsScoreNothing();
        road.bannerTop = 30000;
        runRoadRace(game);
        ASSERT_FALSE(messages.told.empty());
        EXPECT_TRUE(messages.told[0].ends_with(concat("s - Huippunopeus:", shown))) << messages.told[0];
    }
}

// The messages come in a fixed order: the result, the tyres, the fuel. The empty tank is reported
// although the contract leaves it full afterwards, so it has to be noticed before the refill. Tyre
// life that is already 0 does not go below it.
TEST_F(LongRaceEnd, WornTyresBurstAnEmptyTankIsToldAndAFuelContractFillsUp) {
    CareerState& career = game.career;
    career.car.tyreLife = 0;
    career.car.parts[PartKind::Tyres] = "vakio kumet";
    career.fuel = {.used = FuelSupply::tankSize, .contract = true};
    road.rival.top = 400;
    draws({noBreakdown, noBreakdown, 0, 0});
    rivalsScoreNothing();
    road.bannerTop = 30000;
    runRoadRace(game);
    EXPECT_EQ(messages.told,
              (std::vector<std::string>{
                  "Hävisit.", "Renkaasi räjähtivät kisassa. Kannattaisi ensikerralla katsoa tarkemmin..:",
                  "Kannattaisi ensikisassa katsoa, ettei bensa lopu kesken."}));
    EXPECT_FALSE(career.car.has(PartKind::Tyres));
    EXPECT_EQ(career.fuel.used, 0);
    EXPECT_EQ(career.car.tyreLife, 0);
}

// Space before the green light ends the race at once. It uses up a race of the season and lets the
// rivals score, but changes neither wins, losses, points nor money. One draw decides about the
// article: 0.1 publishes it and 0.5 does not.
TEST_F(LongRaceEnd, AFalseStartCountsOffTheSeasonWithoutAPointOrALossAndMayMakeTheNews) {
    for (const auto& [draw, published] : {std::pair(0.1, true), std::pair(0.5, false)}) {
        CareerState& career = game.career;
        career.standings.longDistance.racesLeft = 5;
        // The article and its window are cleared in each pass, or the one published in the first
        // pass would still be found in the second.
        game.magazine.article.clear();
        game.screen.hide(Window::Magazine);
        messages.told.clear();
        startLights();
        road.lightTicks = 3;
        const Markka money = career.money;
        draws({draw});
        rivalsScoreNothing();

        pressRoadKey(game, RoadKey::Space);

        EXPECT_EQ(messages.told, std::vector<std::string>{"Varaslähtö!!"});
        EXPECT_EQ(career.losses, 0);
        EXPECT_EQ(career.wins, 0);
        EXPECT_EQ(career.money, money);
        EXPECT_EQ(career.standings.longDistance.points, 0);
        EXPECT_EQ(career.standings.longDistance.racesLeft, 4);
        EXPECT_FALSE(game.screen.isShown(Window::Road));
        EXPECT_TRUE(game.screen.isShown(Window::Main));
        EXPECT_FALSE(game.timers.roadLights.isRunning());
        EXPECT_EQ(game.screen.isShown(Window::Magazine), published);
        EXPECT_EQ(game.magazine.article.starts_with("Aivan käsittämätöntä sanoo pitkänmatkan kisan katsojat. "
                                                    "Katsojat odottivat että Sinä - Racing team olisi"),
                  published);
        EXPECT_EQ(random.left(), 0U);
    }
}

// With no metres left, the key handler itself ends the race, before a tick can do it. The rival is
// ahead, so the loss is told, but unlike a loss found by runRoadRace it does not raise the count
// of losses.
TEST_F(LongRaceEnd, AKeyPressedWithTheDistanceDoneLosesWithoutCountingALoss) {
    road.metresLeft = 0;
    road.rival.top = 400;
    draws({0.1}); // a 1, but the article is only for a false start
    rivalsScoreNothing();
    pressRoadKey(game, RoadKey::Right);
    EXPECT_EQ(messages.told, std::vector<std::string>{"Hävisit."});
    EXPECT_EQ(game.career.losses, 0);
    EXPECT_EQ(game.career.standings.longDistance.racesLeft, 4);
    EXPECT_FALSE(game.screen.isShown(Window::Road));
    EXPECT_FALSE(game.screen.isShown(Window::Magazine));
    EXPECT_EQ(random.left(), 0U);
}

// Both halves queue only the race's own draws. If the rivals scored after the last race, the
// script would run out and the test would fail.
TEST_F(LongRaceEnd, TheLastRaceOfASeasonEndsItInsteadOfLettingTheRivalsScore) {
    LongDistanceSeries& series = game.career.standings.longDistance;
    series.racesLeft = 1;
    series.points = 3;
    // The best rival is level with the player's 3 points, and the false start adds none, so the
    // player neither rises nor drops.
    series.opponentPoints = {3, 2, 1, 0, 0, 0, 0, 0, 2};

    startLights();
    road.lightTicks = 1;
    draws({0.5}); // no article; the rivals do not score
    pressRoadKey(game, RoadKey::Space);
    EXPECT_EQ(messages.told,
              (std::vector<std::string>{"Varaslähtö!!", "Pysyit Divisioonassasi. Kannusturahaa 500 mk"}));
    EXPECT_EQ(series.racesLeft, 10);

    messages.told.clear();
    // The inner braces fill the part with the races and points, and the division follows them. The
    // rivals not listed get 0 points.
    series = {{.racesLeft = 1, .points = 3, .opponentPoints = {2, 2, 1}}, LongDistanceDivision::Four};
    startRacing();
    road.metresLeft = 1;
    road.rival.top = 0;
    draws({noBreakdown, noBreakdown, 0, 0});
    road.bannerTop = 30000;
    runRoadRace(game); // the win's point makes it 4 against 2
    ASSERT_EQ(messages.told.size(), 2U);
    EXPECT_EQ(messages.told[1], "Nousit Divisioonassasi!! Kannustusta 2000 mk");
    EXPECT_EQ(series.division, LongDistanceDivision::Three);
    EXPECT_EQ(random.left(), 0U);
}

/// Launches one race and drives it as a player might, until the road is hidden or the patience runs out.
class Driver {
public:
    explicit Driver(std::uint32_t seed) : chance_(seed) {}

    void drive(Game& game) {
        // One race in twelve gets a false start, at light tick 0 to 3. The -1 matches no tick and
        // means an honest start.
        const int falseStartAt = roll(12) == 1 ? roll(4) - 1 : -1;
        // Mostly a wait of 0 to 39 ticks after green, but in one race of six up to 3000, which
        // gives the rival a long lead.
        const int wait = roll(6) == 1 ? roll(3000) : roll(40) - 1;
        int waited = 0;
        // The limit on the steps turns a race that never ends into a failed check in the caller
        // instead of a test that hangs.
        for (int step = 0; step < 100000 && game.screen.isShown(Window::Road); ++step) {
            if (game.road.lightTicks == falseStartAt) {
                pressRoadKey(game, RoadKey::Space);
            } else if (game.timers.roadLights.isRunning()) {
                runRoadLights(game);
                // The wait is counted only once the light is green, because the right-hand side is
                // not evaluated before that. A wait of 0 presses Space on the first green tick.
                if (game.road.lightTicks >= greenLightTick && waited++ >= wait) {
                    pressRoadKey(game, RoadKey::Space);
                }
            } else {
                // A failed assertion returns from this function only. The road is then still
                // shown, and the caller's own check stops the test.
                ASSERT_TRUE(game.timers.roadRace.isRunning()) << "the road is shown with no timer running";
                constexpr std::array keys{RoadKey::Left, RoadKey::Right, RoadKey::Other, RoadKey::Space};
                // Rolls 1 to 4 press a key and 5 to 12 press none, so about one tick in three has
                // a key, including keys that do not steer.
                if (const int key = roll(12); key <= 4) {
                    pressRoadKey(game, keys.at(static_cast<std::size_t>(key - 1)));
                }
                // The key may just have ended the race. The tick is run all the same, as a late
                // one must change nothing.
                runRoadRace(game);
            }
        }
    }

    // Gives 1 to sides, both included, so callers subtract 1 where they need a range from 0.
    int roll(int sides) { return std::uniform_int_distribution(1, sides)(chance_); }

private:
    // Kept apart from the game's generator, so the player's choices do not shift the numbers the
    // game draws. The fixed seed makes a failing race repeatable.
    std::mt19937 chance_;
};

// A win is known by its start, since the time and speed follow it, while the other two are whole
// messages. News of tyres, fuel or the season does not count as an end.
bool isRaceEnd(std::string_view message) {
    return message.starts_with("Voittaja ") || message == "Hävisit." || message == "Varaslähtö!!";
}

// Each of the 13 cars starts a new career in each division, once for each of the two seeds.
TEST(LongRaces, SeededRacesOverManyCarsAndDivisionsAllEndEachExactlyOnce) {
    using enum Vehicle;
    constexpr std::array cars{Mosse,      Volvo240,   Mazda626,  MercedesSlk, FordHotRod,
                              Bmw323,     DodgeViper, Scania,    FunnyCar70,  Peugeot406Rc,
                              FunnyCar80, Tractor,    Motorcycle};
    for (const std::uint32_t seed : {1U, 2U}) {
        for (const Vehicle vehicle : cars) {
            for (const LongDistanceDivision division : allOf<LongDistanceDivision>()) {
                SeededRandom random(seed * 1000 + static_cast<std::uint32_t>(indexOf(vehicle)));
                RecordedMessages messages;
                NoBitmaps bitmaps;
                Game game{random, messages, bitmaps, {}};
                game.screen.show(Window::Main);
                Driver player(seed * 100 +
                              static_cast<std::uint32_t>(indexOf(vehicle) * 5 + indexOf(division)));
                buyCar(game, vehicle);
                const PlayerCar asBought = game.career.car;
                CareerState& career = game.career;
                // This is only the starting division. A season that ends on the way may move the
                // player, while the failure text below goes on naming the one set here.
                career.standings.longDistance.division = division;
                career.difficulty.playing = static_cast<Level>(player.roll(3) - 1);
                career.difficulty.continuations = player.roll(3) - 1;
                for (int& points : career.standings.quarterMile.opponentPoints) {
                    points = player.roll(20);
                }

                // Two races more than a season has, so that each career also passes a season's end
                // and goes on into the next one.
                for (int race = 0; race < racesPerSeason + 2; ++race) {
                    // Undoes what the last race did to the car, so that the next launch is not
                    // refused. The worn tyres and used fuel set below still allow a start.
                    career.car = asBought;
                    career.car.tyreLife = player.roll(5) == 1 ? 0 : 15;
                    career.fuel.used = player.roll(4) == 1 ? 2000 : 0;
                    const int racesLeft = career.standings.longDistance.racesLeft;
                    messages.told.clear();

                    launchLongDistance(game);
                    ASSERT_TRUE(game.screen.isShown(Window::Road)) << messages.last();
                    player.drive(game);
                    ASSERT_FALSE(game.screen.isShown(Window::Road))
                        << carModel(vehicle).name << " in division " << divisionName(division) << ", race "
                        << race << " has not ended";

                    EXPECT_EQ(std::ranges::count_if(messages.told, isRaceEnd), 1) << messages.last();
                    EXPECT_EQ(career.standings.longDistance.racesLeft,
                              racesLeft == 1 ? racesPerSeason : racesLeft - 1);

                    // Timer ticks and keys that arrive after the end must neither change the
                    // career, tell a message nor bring the road back.
                    const CareerState after = career;
                    const std::size_t told = messages.told.size();
                    runRoadRace(game);
                    runRoadLights(game);
                    pressRoadKey(game, RoadKey::Space);
                    pressRoadKey(game, RoadKey::Left);
                    EXPECT_EQ(career, after);
                    EXPECT_EQ(messages.told.size(), told);
                    EXPECT_TRUE(game.screen.isShown(Window::Main));
                }
            }
        }
    }
}

// The rival drives on while the player waits at the green light, so its lead grows with each tick.
TEST(LongRaces, HoweverLongThePlayerWaitsAfterGreenNothingOverflowsAndTheRaceStillEnds) {
    SeededRandom random(7);
    RecordedMessages messages;
    NoBitmaps bitmaps;
    Game game{random, messages, bitmaps, {}};
    game.screen.show(Window::Main);
    buyCar(game, Vehicle::Mosse);
    launchLongDistance(game);
    for (int tick = 0; tick < greenLightTick; ++tick) {
        runRoadLights(game);
    }
    const LongRaceSetup& road = game.road;
    // An upper limit worked out at green, before the long wait, since the rival's speed may still
    // grow.
    const double topSpeed = road.rival.speed + 2 * road.rival.power + road.rival.gearing;
    constexpr int hours = 6;
    // At one tick a millisecond, six hours are 21,600,000 ticks. The tick count must stop just
    // past green, while the rival's position goes beyond the largest int and so has to be a
    // floating-point number.
    for (int tick = 0; tick < hours * 3600 * 1000; ++tick) {
        runRoadLights(game);
    }
    EXPECT_EQ(road.lightTicks, greenLightTick + 1);
    EXPECT_EQ(game.timers.roadLights.interval(), 1);
    EXPECT_LE(road.rival.speed, topSpeed);
    EXPECT_TRUE(std::isfinite(road.rival.top));
    EXPECT_GT(road.rival.top, std::numeric_limits<int>::max());

    pressRoadKey(game, RoadKey::Space);
    int ticks = 0;
    // The limit ends the loop even if the race does not, and the check after it then reports the
    // road as still shown.
    while (game.screen.isShown(Window::Road) && ticks++ < 1000) {
        runRoadRace(game);
    }
    EXPECT_FALSE(game.screen.isShown(Window::Road));
    EXPECT_EQ(std::ranges::count(messages.told, "Hävisit."), 1);
    EXPECT_EQ(game.career.losses, 1);
}

} // namespace
} // namespace sprintys::testing
