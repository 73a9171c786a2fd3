#pragma once

#include "common/game.h"

namespace sprintys {

/// The left edge of a car that is at the right edge of the road.
inline constexpr int rightmostPlace = 1800;

/// One tick with the rival in reach: the cars bump, the rival steers, and the player's drift dies down.
void raceSideBySide(Game& game);

} // namespace sprintys
