#pragma once

#include "knockout/entrant_names.h"
#include "racing/strip.h"

namespace sprintys {

// A knock-out competition from its entry to its award: four heats, and one lost ends it.

using HeatOutcome = StripOutcome;

/// Refuses, with a message, to enter a second competition beside a running one.
bool isFreeToEnter(Game& game);

/// The entry's own tests have passed. The national cup is free and takes no week.
void enterKnockout(Game& game, CompetitionKind kind, Markka fee = 0);

/// "Cup kisat".
void enterNationalCup(Game& game);

/// "Seuraava sprintys".
void launchHeat(Game& game);
void finishHeat(Game& game, HeatOutcome outcome);

/// "Keskeytä".
void abandonKnockout(Game& game);
void endKnockout(Game& game);

} // namespace sprintys
