#pragma once

#include "common/game.h"

namespace sprintys {

// The parts panel's lists and the pick that its buttons act on.

void openPartsPanel(Game& game);
void closePartsPanel(Game& game);

/// What the catalogue list of a kind holds: the car's own list, or the one that all cars share.
const PartNames& catalogueList(const Game& game, PartKind kind);
bool isOnSale(const Game& game, PartKind kind);

void pickFromCatalogue(Game& game, PartKind kind, std::size_t row);

/// "Autom. asennus ja irrotus": a purchase then fits the part at once. Lasts for the running program.
void setAutoInstall(Game& game, bool ticked);

/// Also prices the spare for sale, with a fresh random bonus every time.
void selectSpare(Game& game, std::size_t row);

/// Null if none is selected.
const std::string* selectedSpare(const Game& game);
void removeSelectedSpare(Game& game);

/// Empties the pick; the first spare, if there is one, becomes the next.
void moveOnToFirstSpare(Game& game);

void replaceSpares(Game& game, PartNames spares);

/// A new game and a continuation: no spares, so no spare is picked either and none has a price.
void emptySpares(Game& game);

} // namespace sprintys
