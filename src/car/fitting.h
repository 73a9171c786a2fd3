#pragma once

#include "common/game.h"

namespace sprintys {

/// The three rules between turbo, intercooler and header. A refusal has told the player why.
bool goesWithCar(Game& game, const Part& part);

/// Puts the part into its slot, and whatever held the slot among the spares. Machining done on the old
/// part goes with it.
void installPart(Game& game, const Part& part);

void fitSelectedSpare(Game& game);
void removePart(Game& game, PartKind kind);
void removeHiFi(Game& game);

std::string tyreWearText(const PlayerCar& car);

} // namespace sprintys
