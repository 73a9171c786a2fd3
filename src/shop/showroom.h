#pragma once

#include "common/game.h"

namespace sprintys {

void openShop(Game& game);

/// Hands over what was bought, or takes away what was sold.
void closeShop(Game& game);

void pointAtVehicle(Game& game, Vehicle vehicle);
void pointAtCloseButton(Game& game);
void pointAtEditorButton(Game& game);

/// Pays the vehicle's own price, whatever the label shows, and puts it into the `ShopBuffer`. There is no
/// trade-in.
void buyVehicle(Game& game, Vehicle vehicle);

/// Takes the price and fills the buffer with a car as it leaves the dealer.
void completePurchase(Game& game, Markka price, const StockParts& stock, ShopBuffer car);

} // namespace sprintys
