#pragma once

#include "racing/strip.h"

namespace sprintys {

/// "Varttimaili": enters one race of the quarter-mile league.
void launchQuarterMile(Game& game);

/// Writes the race into the career and returns to the main window.
void finishDivisionRace(Game& game, StripOutcome outcome);

} // namespace sprintys
