#pragma once

#include "common/game.h"

namespace sprintys {

/// What the end panel says, by the level name.
std::string_view endText(Level named);

/// With all ten trophies won: the end panel, and the career scored into the high-score table once. True
/// when the end panel was shown.
bool checkGameCompletion(Game& game);

/// "Jatka pelaamista eri tasolla": the next level, and the career starts over with the counters kept.
void continueAtNextLevel(Game& game);

} // namespace sprintys
