#pragma once

#include "common/game.h"

namespace sprintys {

/// What the end panel says, by the level name.
std::string_view endText(Level named);

/// With all ten trophies won: the end panel and the high scores, the classes open and the two hidden
/// vehicles on offer, every time; the career scored into the table only once. True when it ran.
bool checkGameCompletion(Game& game);

/// "Jatka pelaamista eri tasolla": the next level, and the career starts over with the counters kept.
void continueAtNextLevel(Game& game);

} // namespace sprintys
