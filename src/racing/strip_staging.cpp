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
        if (strip.stagingTicks == redTicks[light]) {
            strip.lights[light] = Light::Red;
        }
    }
    if (strip.stagingTicks == redTicks.back()) {
        game.career.nextOpponent.sabotageOrdered = false;
        game.career.nextOpponent.sabotageOffered = true;
    }
}

StripOutcome opponentJumpsStart(Game& game) {
    RaceSetup& strip = game.strip;
    stopRaceTimers(game.timers);
    strip.opponent.top += 20;
    game.messages.tell("Vastustaja otti varaslähdön! Korjasit koko potin");
    strip.opponent.power = 0;
    strip.opponent.speed = 0;
    strip.player.top = soloFinish;
    strip.player.speed = 0;
    ++game.career.wins;
    return StripOutcome::WonByFalseStart;
}

StripEnd runOpponentAlone(Game& game) {
    driveOpponent(game.strip);
    ++game.strip.raceTicks;
    if (game.strip.opponent.top <= soloFinish) {
        return std::nullopt;
    }
    stopRaceTimers(game.timers);
    game.messages.tell("Hävisit");
    return StripOutcome::LostBeforeLaunch;
}

} // namespace

StripEnd stagingTick(Game& game) {
    RaceSetup& strip = game.strip;
    runTachometer(game);
    ++strip.stagingTicks;
    const bool opponentReacts = game.random.below(5) - game.career.difficulty.number() == 1;
    const bool opponentJumps = game.random.oneIn(30);
    runGauges(game);
    runLights(game);

    if (strip.stagingTicks == greenTick) {
        if (opponentJumps) {
            return opponentJumpsStart(game);
        }
        strip.lights.fill(Light::Green);
    }
    if (strip.stagingTicks >= greenTick && opponentReacts) {
        strip.opponentStarted = true;
    }
    return strip.opponentStarted ? runOpponentAlone(game) : std::nullopt;
}

} // namespace sprintys
