#pragma once

#include "common/game.h"

namespace sprintys {

// A race on the strip, from the first light to its end. The strip does not know what the race is for:
// a tick or a key that ends it stops the timers and returns how it ended.

enum class StripOutcome : std::uint8_t {
    Won,
    WonByFalseStart,
    Lost,
    LostByFalseStart,
    LostBeforeLaunch,
    Draw
};

/// Nothing while the race goes on.
using StripEnd = std::optional<StripOutcome>;

inline constexpr int greenTick = 65;
inline constexpr int stripFinish = 8500; // twips

/// The lights, the revs, and the opponent until the player launches.
StripEnd stagingTick(Game& game);

/// Both cars, from the player's launch on.
StripEnd raceTick(Game& game);

/// Space: the launch, or before green a false start.
StripEnd launchCar(Game& game);

/// Up.
void revEngine(Game& game);

/// Ctrl: one shot a race.
void fireNitrous(Game& game);

/// One tick of a started opponent.
void driveOpponent(RaceSetup& strip);

} // namespace sprintys
