#pragma once

#include "car/performance.h"
#include "common/game.h"
#include "common/opponent_tables.h"
#include "racing/league_race.h"
#include "racing/quarter_mile.h"
#include "shop/showroom.h"
#include "support/no_bitmaps.h"
#include "support/recorded_messages.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>

#include <vector>

namespace sprintys::testing {

/// A game of its own around the given chance.
struct StripGame {
    explicit StripGame(Random& chance) : game{chance, messages, bitmaps, "."} {}

    RecordedMessages messages;
    NoBitmaps bitmaps;
    Game game;
};

/// Buys the vehicle as it comes, with a full tank and new tyres, and counts its performance.
inline void giveStockCar(Game& game, Vehicle vehicle) {
    CareerState& career = game.career;
    const Markka money = career.money;
    career.money = 1'000'000;
    buyVehicle(game, vehicle);
    closeShop(game);
    career.money = money;
    career.car.tyreLife = 10;
    career.fuel.used = 0;
    recountPerformance(career);
}

/// The first race of a season in the division, against `rival`.
inline void startSeason(Game& game, QuarterMileDivision division, const Opponent& rival) {
    QuarterMileSeries& series = game.career.standings.quarterMile;
    series = {};
    series.division = division;
    game.career.standings.roster = rosterOf(division);
    game.career.nextOpponent = {.car = rival};
    game.screen.show(Window::Main);
}

inline const Opponent mosse{Vehicle::Mosse, 65, 3.5};

/// The draws of a launch without a betting coupon or a sabotage: the first background, no sticker on
/// the opponent, the player's right-hand mark and both of the opponent's.
inline void scriptLaunch(ScriptedRandom& chance) {
    for (const double draw : {0.0, 0.0, 0.0, 0.9}) {
        chance.add(draw);
    }
}

inline void addDraws(ScriptedRandom& chance, double draw, int count) {
    for (int n = 0; n < count; ++n) {
        chance.add(draw);
    }
}

/// A game whose every draw is scripted, with the parts of it that the strip's tests look at.
struct ScriptedGame : ::testing::Test {
    ScriptedRandom chance{};
    StripGame test{chance};
    Game& game = test.game;
    CareerState& career = game.career;
    RaceSetup& strip = game.strip;
};

/// A division 5 race of a stock Fiat Uno against the Mosse, on the line before the first staging tick,
/// with every draw scripted.
struct ScriptedStrip : ScriptedGame {
    void SetUp() override {
        giveStockCar(game, Vehicle::FiatUno);
        startSeason(game, QuarterMileDivision::Five, mosse);
        scriptLaunch(chance);
        launchQuarterMile(game);
        ASSERT_TRUE(game.timers.staging.isRunning());
        ASSERT_EQ(chance.left(), 0U);
        test.messages.told.clear();
    }

    /// A fresh race on the line, whatever the last one left running.
    void restart() {
        stopRaceTimers(game.timers);
        SetUp();
    }

    /// Staging ticks with the given reaction and false-start draws; the end, if one came.
    StripEnd stage(int ticks, double reaction = 0.0, double falseStart = 0.5) {
        StripEnd end;
        for (int tick = 0; tick < ticks && !end; ++tick) {
            chance.add(reaction);
            chance.add(falseStart);
            end = stagingTick(game);
        }
        return end;
    }

    /// Race ticks with no breakdown of either car and the opponent left where it is.
    StripEnd race(int ticks) {
        StripEnd end;
        for (int tick = 0; tick < ticks && !end; ++tick) {
            chance.add(0.99);
            chance.add(0.5);
            chance.add(0.99);
            end = raceTick(game);
        }
        return end;
    }

    /// Green, and the car launched without revs.
    void launch() {
        stage(greenTick);
        ASSERT_FALSE(launchCar(game));
    }
};

/// How a test driver drives a race, as the strip window would deliver the keys.
struct Driving {
    int upPresses = 0; // before each staging tick
    int launchAt =
        greenTick + 3;    // the staging tick count at which Space goes down; below green a false start
    bool nitrous = false; // Ctrl right after the launch
};

struct DrivenRace {
    std::vector<StripOutcome> ends;
    int ticks = 0;
};

/// Launches one league race and drives it to its end, handing every end to the league as it comes.
inline DrivenRace driveRace(Game& game, const Driving& driving, int tickLimit = 200'000) {
    DrivenRace race;
    const auto handOn = [&](StripEnd end) {
        if (end) {
            race.ends.push_back(*end);
            finishDivisionRace(game, *end);
        }
    };
    launchQuarterMile(game);
    while (isStripRunning(game) && race.ticks < tickLimit) {
        ++race.ticks;
        if (game.timers.staging.isRunning()) {
            for (int press = 0; press < driving.upPresses; ++press) {
                revEngine(game);
            }
            if (game.strip.stagingTicks == driving.launchAt) {
                handOn(launchCar(game));
                if (driving.nitrous) {
                    fireNitrous(game);
                }
            }
            handOn(stagingTick(game));
        } else {
            handOn(raceTick(game));
        }
    }
    // A finished race takes no more ticks or keys.
    handOn(stagingTick(game));
    handOn(raceTick(game));
    handOn(launchCar(game));
    return race;
}

} // namespace sprintys::testing
