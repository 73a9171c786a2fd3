#pragma once

#include "common/game.h"

namespace sprintys {

// A race on the strip, from the first light to its end. The strip does not know what the race is for:
// a tick or a key that ends it stops the timers and returns how it ended, and the caller hands that on
// to the league (`finishDivisionRace`) or to the knock-out table.

enum class StripOutcome : std::uint8_t {
    Won,              // past the finish first, or in the same tick; nothing counted yet
    WonByFalseStart,  // the opponent's; told, and the win counted
    Lost,             // the opponent past the finish first; nothing counted yet
    LostByFalseStart, // the player's own; told, and the loss counted
    LostBeforeLaunch, // the opponent ran the strip alone; told "Hävisit", nothing counted
    Draw,             // both cars out, or neither able to move any more; told
};

/// Nothing while the race goes on.
using StripEnd = std::optional<StripOutcome>;

inline constexpr int greenTick = 65;
inline constexpr int stripFinish = 8500; // twips

/// While a staging or race tick runs. The strip takes its keys and ticks only then, so a race ends once.
bool isStripRunning(const Game& game);

/// The staging tick: the lights, the revs, and the opponent until the player launches.
StripEnd stagingTick(Game& game);

/// The race tick: both cars, from the player's launch on.
StripEnd raceTick(Game& game);

/// Space: the launch, or before green a false start. Again during the race, it launches again.
StripEnd launchCar(Game& game);

/// Up, one press: the revs rise by one step.
void revEngine(Game& game);

/// Ctrl: one shot a race, from green on.
void fireNitrous(Game& game);
/// Whether Ctrl would fire a shot now.
bool canFireNitrous(const Game& game);

/// What Space does to the car at these revs: the gearing factor from the revs, between half the car's
/// own and the car's own, and the grip less what the wheelspin costs.
struct Launch {
    double gearing;
    double grip;
};
Launch launchAt(const Launch& before, int revs, double carGearing);

/// One tick of a started opponent.
void driveOpponent(RaceSetup& strip);

} // namespace sprintys
