#pragma once

#include "common/game.h"

namespace sprintys {

/// 7 mk for every whole 50 twips of the gauge; an empty tank costs 308.
Markka fillUpPrice(const FuelSupply& fuel);
void fillTank(Game& game);

/// The contract fills the tank for nothing after every league race that is driven to the finish.
Markka fuelContractPrice(const CareerState& career);
void buyFuelContract(Game& game);

void buyNitrousShots(Game& game);

/// Writes the prices onto the fill-up and contract buttons, as the sponsor window does when it opens.
void showFuelPrices(Game& game);

/// The captions of the two buttons; the design's own until the window has been opened.
std::string fillUpCaption(const SponsorForm& form);
std::string fuelContractCaption(const SponsorForm& form);

} // namespace sprintys
