#pragma once

#include "common/game.h"

namespace sprintys {

/// Buys an issue, on credit if need be: an article, a picture and a page of ads.
void readMagazine(Game& game);

/// The article box is not locked: what the player types stays until the next article.
void typeIntoArticle(Game& game, std::string_view text);

/// "Poistu", or the title bar's close button.
void closeMagazine(Game& game);

} // namespace sprintys
