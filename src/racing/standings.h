#pragma once

#include "common/game.h"

namespace sprintys {

/// Rebuilds the list of the standings panel: the fewest points first, equal points by name.
void fillStandings(Game& game, League league);

std::string standingsText(const StandingsLine& line);

void openStandings(Game& game);
void showLeague(Game& game, League league);

void buyOpponentFigures(Game& game);
void orderSabotage(Game& game);

} // namespace sprintys
