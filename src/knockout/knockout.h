#pragma once

#include "knockout/entrant_names.h"
#include "racing/strip.h"

namespace sprintys {

// A knock-out competition from its entry to its award: four heats, and one lost ends it.

using HeatOutcome = StripOutcome;

/// Refuses, with a message, to enter a competition while a race or another competition runs.
bool isFreeToEnter(Game& game);

/// The entry's own tests have passed. The national cup is free and takes no week.
void enterKnockout(Game& game, CompetitionKind kind, Markka fee = 0);

/// "Cup kisat".
void enterNationalCup(Game& game);

/// "Seuraava sprintys": the next heat on the strip. Nothing while one runs.
void launchHeat(Game& game);
void finishHeat(Game& game, HeatOutcome outcome);

/// Hands a finished strip race to the running competition, or else to the league.
void finishStripRace(Game& game, StripOutcome outcome);

/// "Keskeytä": the fee is gone and nothing is counted.
void abandonKnockout(Game& game);
void endKnockout(Game& game);

/// "Info", the same for every competition.
void showKnockoutInfo(Game& game);

} // namespace sprintys
