#pragma once

#include "common/game.h"

namespace sprintys {

inline constexpr int highestRevs = 28;

/// Shows the revs, strains the engine for too many, and lets them fall by one step.
void runTachometer(Game& game);

/// Moves the needles of the extra gauges.
void runGauges(Game& game);

void throwOutDice(Game& game);

} // namespace sprintys
