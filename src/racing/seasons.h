#pragma once

#include "common/game.h"

namespace sprintys {

/// Each of the nine rivals gains 0 to 2 points, the later ones a little more often.
void scoreOpponents(Random& random, Season& season);

enum class LastRace : std::uint8_t { DrivenToTheFinish, EndedOnTheLine };

/// A relegation costs the fuel contract only if the last race was driven to the finish.
void endDivisionSeason(Game& game, LastRace lastRace);
void endLongSeason(Game& game);

/// A row of the division's table, stronger by that rival's points and by `level`.
Opponent drawLeagueOpponent(Game& game, int level);
void drawNextOpponent(Game& game);

} // namespace sprintys
