#pragma once

#include "common/game.h"

namespace sprintys {

/// "Osta": into the spares, or with auto-install straight into the car.
void buyPickedPart(Game& game);

/// "Myy": for the price drawn when the spare was selected.
void sellSelectedSpare(Game& game);

} // namespace sprintys
