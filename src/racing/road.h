#pragma once

#include "common/game.h"

namespace sprintys {

// A race on the 1000 m road. The player's car stays near the top; the road and the rival move against it.

enum class RoadOutcome : std::uint8_t { Won, Lost, FalseStart };

/// Nothing while the race goes on.
using RoadEnd = std::optional<RoadOutcome>;

inline constexpr int greenLightTick = 4;
inline constexpr std::size_t advertCount = 10;

/// The lights, and after green the rival until the player launches.
void lightTick(Game& game);

/// Sets its own next interval: the faster the car, the sooner.
RoadEnd roadTick(Game& game);

/// Space: the launch, or before green a false start.
RoadEnd launchOnRoad(Game& game);

void steer(Game& game, Side side);

} // namespace sprintys
