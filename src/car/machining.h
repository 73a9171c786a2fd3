#pragma once

#include "common/game.h"

namespace sprintys {

struct MachiningOption {
    Machining id;
    std::string_view box; // the object name of its check box
    std::string_view caption;
    Markka price;
    Effect effect;
    std::string_view tooltip;
    std::string_view perCylinderCaption{}; // set if the price is per cylinder
    std::string_view toggleOnCredit{};     // set if every press flips the option, and costs
    int firstYear = 0;
};

const MachiningOption& machiningOption(Machining work);

void openMachiningPanel(Game& game);
void closeMachiningPanel(Game& game);

std::string machiningCaption(const Game& game, Machining work);

/// On offer, and with a price: work by the cylinder has none while the cylinders are uncounted.
bool canBuyMachining(const Game& game, Machining work);

/// A press of the player's on the option's box. Never refused for want of money: it is then bought on
/// credit. A box that is not on offer, not yet invented or not yet priced takes no press.
void buyMachining(Game& game, Machining work);

/// The car's own options are neither done nor on offer, as when there is no car.
void withdrawMachining(MachiningOptions& machining);

} // namespace sprintys
