#pragma once

#include "common/game.h"

namespace sprintys {

/// Every change of the racing team's name, typed or written by a rule, goes through here: a name that
/// is a code grants its effect and marks the player as a cheater. Writing the same name again does nothing.
void renameTeam(Game& game, std::string name);

} // namespace sprintys
