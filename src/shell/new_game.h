#pragma once

#include "common/game.h"

namespace sprintys {

/// A fresh start of the career, at a new game and at every continuation: no car, the first divisions,
/// no trophies, no parts and the first rival. Money, counters, score, name and level are the callers'.
void resetCareer(Game& game);

} // namespace sprintys
