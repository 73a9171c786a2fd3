#pragma once

#include "racing/road.h"

namespace sprintys {

/// "Pikämatka": enters one race of the 1000 m league.
void launchLongDistance(Game& game);

/// Writes the race, if it has ended, into the career and returns to the main window.
void finishLongRace(Game& game, RoadEnd end);

} // namespace sprintys
