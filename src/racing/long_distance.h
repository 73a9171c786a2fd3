#pragma once

#include "racing/road.h"

namespace sprintys {

// The 1000 m league: the entry, the road's timers and keys as the window hands them on, and what a race
// leaves in the career.

/// "Pikämatka": the entry tests, then `startLongRace`.
void launchLongDistance(Game& game);

/// The entry past its tests: a week, the coupon, the fee, the road made ready, a rival drawn, the lights.
void startLongRace(Game& game);

/// The light tick, the race tick and a key press of the road, each with the end of the race it brings.
void runRoadLights(Game& game);
void runRoadRace(Game& game);
void pressRoadKey(Game& game, RoadKey key);

/// Writes the race, if it has ended, into the career and returns to the main window.
void finishLongRace(Game& game, RoadEnd end);

/// A saved division read as a number: below 1 is division 0, and any other value that is not a whole
/// 1 to 4 is division 4, whose rivals such a career races.
LongDistanceDivision longDistanceDivisionOf(double number);

} // namespace sprintys
