#pragma once

#include "common/game.h"

namespace sprintys {

// The tests before a race. Each tells the player why when it stops the entry.

bool isTankEmpty(Game& game);
bool hasEssentialParts(Game& game);

/// These two read `CarPerformance` as it was last counted.
bool intakeManifoldFits(Game& game);
bool headFitsEngine(Game& game, int fewestCylinders = 4);

/// The parts, a recount of the performance, the intake manifold and the head.
bool checkRaceReadiness(Game& game);

/// Tells the player `refusal` if `refused`. True if the entry may go on.
bool passes(Game& game, bool refused, std::string_view refusal);

} // namespace sprintys
