#pragma once

#include "common/game.h"

namespace sprintys {

Markka fillUpPrice(const FuelSupply& fuel);
void fillTank(Game& game);

/// The contract fills the tank for nothing after every league race that is driven to the finish.
Markka fuelContractPrice(const CareerState& career);
void buyFuelContract(Game& game);

void buyNitrousShots(Game& game);

} // namespace sprintys
