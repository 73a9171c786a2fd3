#pragma once

#include "common/game.h"

namespace sprintys {

/// Rebuilds the list of the standings panel: the fewest points first, equal points by name.
void fillStandings(Game& game, League league);

std::string standingsText(const StandingsLine& line);

/// "Taulukko": the panel opens on the quarter-mile league.
void openStandings(Game& game);
/// "1/4 Maili" and "Pitkä matka".
void showLeague(Game& game, League league);
/// "Sulje": the league shown stays until the panel is next opened.
void closeStandings(Game& game);

/// "Tiedot 100 mk": the next opponent's power and gearing factor.
void buyOpponentFigures(Game& game);
/// "Sabotoi 500": one order a race; the launch after it offers the button again.
void orderSabotage(Game& game);

} // namespace sprintys
