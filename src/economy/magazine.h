#pragma once

#include "common/game.h"

namespace sprintys {

/// Buys an issue, on credit if need be: an article, a picture and a page of ads.
void readMagazine(Game& game);
void closeMagazine(Game& game);

} // namespace sprintys
