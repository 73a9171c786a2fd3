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

/// The postage and the ads of a new issue.
void drawAds(Game& game);

/// `line` counts the ads of this issue.
void pickAd(Game& game, std::size_t line);
void orderPickedAd(Game& game);

} // namespace sprintys
