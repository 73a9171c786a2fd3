#pragma once

#include "common/game.h"
#include "shell/team_name.h"

namespace sprintys {

// The start window and the new-game loader.

/// The start decades of the list, top first.
inline constexpr std::array<std::string_view, 7> startDecades{
    "1950 - luku", "1960 - luku", "1970 - luku", "1975 - luku", "1980 - luku", "1985 - luku", "1990 - luku"};

inline constexpr int loaderTickCount = 38;
inline constexpr int loaderBarStep = 82; // twips a tick
inline constexpr int loaderFrameWidth = 3495;

/// Moving the difficulty bar. The label beside it follows.
void moveLevelBar(Game& game, Level level);

/// The start window's name box.
void typeStartName(Game& game, const TypedName& name);

/// Picks the start year by the list's row; the 1950s are refused.
void pickDecade(Game& game, std::size_t row);

/// "Info": what the decades and the difficulty mean.
void showStartInfo(Game& game);

/// "Aloita Sprintyspeli": the progress panel appears and the loader's timer starts.
void startLoading(Game& game);

/// One tick of the loader. Every stage reached so far runs again, in order; the last tick opens the main
/// window.
void loaderTick(Game& game);

/// What a fresh career and a continuation at another level have in common.
void resetCareer(Game& game);

} // namespace sprintys
