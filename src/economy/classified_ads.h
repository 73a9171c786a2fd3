#pragma once

#include "common/game.h"

namespace sprintys {

struct ClassifiedAd {
    std::string_view line;
    std::string_view part;
    Markka price;
    std::optional<PartKind> needsOnSale{};
};

const ClassifiedAd& classifiedAd(std::size_t row);

/// The postage and the ads of a new issue. The pick and its total stay.
void drawAds(Game& game);

/// "Myyntipalsta": shows the ads over the article, or hides them.
void toggleAds(Game& game);

/// `line` counts the ads of this issue.
void pickAd(Game& game, std::size_t line);

/// The price box: the picked ad's, 0 after an order.
Markka pickedAdPrice(const MagazinePages& magazine);

/// "Tilaa osa": the total goes, and the part to the spares or the work onto the car.
void orderPickedAd(Game& game);

} // namespace sprintys
