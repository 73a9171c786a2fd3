#include "racing/league_race.h"
#include "racing/strip.h"

#include <algorithm>

namespace sprintys {

StripEnd launchCar(Game& game) {
    if (!isStripRunning(game)) {
        return std::nullopt;
    }
    RaceSetup& strip = game.strip;
    stopRaceTimers(game.timers);
    if (strip.stagingTicks < greenTick) {
        strip.stagingTicks = 0;
        game.messages.tell("Varaslähtö!");
        addToCount(game.career.losses, 1);
        strip.dashboard.shown = false;
        return StripOutcome::LostByFalseStart;
    }
    strip.dashboard.shown = false;
    game.timers.stripRace.start(game.display.interval);

    // Revs of 20 give the whole part of the gearing factor, and the wheelspin costs grip. The factor
    // stays between half the car's and the car's own.
    const double fullGearing = game.career.performance.gearing;
    const double fromRevs = stored(whole(strip.player.gearing) * (0.05 * strip.revs));
    strip.player.gearing = std::min(std::max(fromRevs, stored(0.5 * fullGearing)), fullGearing);
    strip.grip = stored(whole(strip.grip) - 0.3 * strip.revs);
    return std::nullopt;
}

void revEngine(Game& game) {
    if (isStripRunning(game)) {
        game.strip.revs += game.strip.revStep;
    }
}

void fireNitrous(Game& game) {
    CareerState& career = game.career;
    RaceSetup& strip = game.strip;
    if (isStripRunning(game) && career.fuel.nitrousShots > 0 && career.car.has(Machining::Nitrous) &&
        !strip.nitrous.shown && strip.stagingTicks >= greenTick) {
        strip.nitrous.shown = true;
        strip.strain += 100;
        career.setup.inspectionDue = true;
        --career.fuel.nitrousShots;
    }
}

} // namespace sprintys
