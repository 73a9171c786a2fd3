#pragma once

#include "common/game.h"

namespace sprintys {

/// The car that the player meets in the table's next heat, whatever name stands in its slot.
Opponent drawHeatOpponent(Game& game);

} // namespace sprintys
