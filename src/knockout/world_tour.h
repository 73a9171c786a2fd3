#pragma once

#include "knockout/classes.h"

namespace sprintys {

struct TourRound {
    WorldTourRound id;
    std::string_view name;
    EntryTerms terms;
};

const TourRound& tourRound(WorldTourRound round);

/// The car is tested here; the countries then take it as it is.
void openWorldMap(Game& game);

void pointAtRound(Game& game, WorldTourRound round);
void pointAtMap(Game& game);
void enterRound(Game& game, WorldTourRound round);

} // namespace sprintys
