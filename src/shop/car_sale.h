#pragma once

#include "common/game.h"

namespace sprintys {

/// Shows what the dealer would pay for the car in the `ShopBuffer`.
void pointAtSale(Game& game);

/// The car leaves the main window only when the shop is closed.
void sellCar(Game& game);

} // namespace sprintys
