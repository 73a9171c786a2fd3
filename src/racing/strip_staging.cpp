/*
 * Runs the strip until the player launches. Each tick moves the gauges and lights, and the green
 * tick either ends the race by the opponent's false start or turns the lights green. After that a
 * started opponent drives on alone, and the player has lost once it passes `soloFinish`.
 */
#include "racing/dashboard.h"
#include "racing/league_race.h"
#include "racing/strip.h"

namespace sprintys {

namespace {

constexpr std::array<int, 3> redTicks{20, 35, 50};

/// An opponent that runs alone is home a little before the finish line.
constexpr int soloFinish = 8000;

void runLights(Game& game) {
    RaceSetup& strip = game.strip;
    for (std::size_t light = 0; light < redTicks.size(); ++light) {
        // Tested for equality, so each light is switched in one tick only; this relies on the
        // count rising by one at a time.
        if (strip.stagingTicks == redTicks[light]) {
            strip.lights[light] = Light::Red;
        }
    }
    if (strip.stagingTicks == redTicks.back()) {
        useUpSabotage(game.career.nextOpponent);
    }
}

StripOutcome opponentJumpsStart(Game& game) {
    RaceSetup& strip = game.strip;
    stopRaceTimers(game.timers);
    strip.opponent.top = whole(strip.opponent.top + 20);
    game.messages.tell("Vastustaja otti varaslähdön! Korjasit koko potin");
    useUpSabotage(game.career.nextOpponent);
    strip.opponent.power = 0;
    strip.opponent.speed = 0;
    strip.player.top = soloFinish; // on the line, where it counts as past it
    strip.player.speed = 0;
    strip.raceTicks = 0;
    addToCount(game.career.wins, 1);
    return StripOutcome::WonByFalseStart;
}

StripEnd runOpponentAlone(Game& game) {
    driveOpponent(game.strip);
    ++game.strip.raceTicks;
    // Standing exactly at 8000 is not yet home.
    if (game.strip.opponent.top <= soloFinish) {
        return std::nullopt;
    }
    stopRaceTimers(game.timers);
    game.messages.tell("Hävisit");
    return StripOutcome::LostBeforeLaunch;
}

} // namespace

bool isStripRunning(const Game& game) {
    return game.timers.staging.isRunning() || game.timers.stripRace.isRunning();
}

StripEnd stagingTick(Game& game) {
    if (!game.timers.staging.isRunning()) {
        return std::nullopt;
    }
    RaceSetup& strip = game.strip;
    runTachometer(game);
    ++strip.stagingTicks;
    // The level shifts which draw counts, not the odds: 1 in 5 at every level.
    const bool opponentReacts = game.random.below(5) - game.career.difficulty.number() == 1;
    // Drawn in every tick but used only in the green one, so a race gets one such chance.
    const bool opponentJumps = game.random.oneIn(30);
    runGauges(game);
    runLights(game);

    if (strip.stagingTicks == greenTick) {
        if (strip.lights[2] == Light::Red && opponentJumps) {
            return opponentJumpsStart(game); // and the lights never turn green
        }
        strip.lights.fill(Light::Green);
        game.timers.staging.start(game.display.interval);
    }
    const bool green = strip.lights[0] == Light::Green;
    // The opponent may react in the green tick itself, and it drives in the same tick that it
    // reacts. In later ticks it drives on only while the timer runs at the display's interval.
    if (opponentReacts && green && !strip.opponentStarted) {
        strip.opponentStarted = true;
    } else if (!strip.opponentStarted || !green || game.timers.staging.interval() != game.display.interval) {
        return std::nullopt;
    }
    return runOpponentAlone(game);
}

} // namespace sprintys
