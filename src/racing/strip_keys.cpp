/*
 * Acts on the keys of a running race: launch, revs and nitrous. A launch ends the staging and
 * starts the race timer, while `launchAt` only calculates, so a launch can also be tried out
 * without changing the game.
 */
#include "racing/league_race.h"
#include "racing/strip.h"

#include <algorithm>

namespace sprintys {

StripEnd launchCar(Game& game) {
    if (!isStripRunning(game)) {
        return std::nullopt;
    }
    RaceSetup& strip = game.strip;
    // Comes before the check for green, so that a false start leaves no tick running and a launch
    // leaves only the race timer.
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

    const Launch launched =
        launchAt({strip.player.gearing, strip.grip}, strip.revs, game.career.performance.gearing);
    strip.player.gearing = launched.gearing;
    strip.grip = launched.grip;
    return std::nullopt;
}

Launch launchAt(const Launch& before, int revs, double carGearing) {
    // Revs of 20 give the whole part of the gearing factor, and the wheelspin costs grip.
    const double fromRevs = stored(whole(before.gearing) * (0.05 * revs));
    // With a factor of 4, the car's own, 10 revs give 2, 8 revs give 1.6 and are raised to 2, and
    // 30 give 6 and are cut to 4. Ten revs also cost 3 grip.
    return {.gearing = std::min(std::max(fromRevs, stored(0.5 * carGearing)), carGearing),
            .grip = stored(whole(before.grip) - 0.3 * revs)};
}

void revEngine(Game& game) {
    if (isStripRunning(game)) {
        game.strip.revs += game.strip.revStep;
    }
}

bool canFireNitrous(const Game& game) {
    return isStripRunning(game) && game.career.fuel.nitrousShots > 0 &&
           game.career.car.has(Machining::Nitrous) && !game.strip.nitrous.shown &&
           game.strip.stagingTicks >= greenTick;
}

void fireNitrous(Game& game) {
    CareerState& career = game.career;
    RaceSetup& strip = game.strip;
    if (canFireNitrous(game)) {
        strip.nitrous.shown = true;
        // The extra strain makes a breakdown likelier in every later tick of the race.
        strip.strain += 100;
        career.setup.inspectionDue = true;
        --career.fuel.nitrousShots;
    }
}

} // namespace sprintys
