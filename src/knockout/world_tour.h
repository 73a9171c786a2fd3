#pragma once

#include "knockout/classes.h"

namespace sprintys {

struct TourRound {
    WorldTourRound id;
    std::string_view name;
    EntryTerms terms;
};

const TourRound& tourRound(WorldTourRound round);

/// "Maailma cup". The car is tested here; the countries then take it as it is.
void openWorldMap(Game& game);
/// "Sulje".
void closeWorldMap(Game& game);

/// The pointer on a box: its name, limit and fee, and a country's flag.
void pointAtRound(Game& game, WorldTourRound round);
/// The pointer on the map between the boxes: the limit and fee stay.
void pointAtMap(Game& game);
/// A click on a box: a country, or the final, which tests the car again.
void enterRound(Game& game, WorldTourRound round);

} // namespace sprintys
