#pragma once

#include "common/game.h"

namespace sprintys {

/// Every change of the team's name, typed or written by the game, goes through here.
void renameTeam(Game& game, std::string name);

} // namespace sprintys
