#pragma once

#include "common/game.h"

namespace sprintys {

// What the magazine may write after a league race. Each makes one draw.

void reportFalseStart(Game& game);
void reportBreakdown(Game& game);
void reportLongRaceFalseStart(Game& game);

} // namespace sprintys
