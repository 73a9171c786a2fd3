#pragma once

#include "common/game.h"

#include <optional>
#include <string>
#include <string_view>

namespace sprintys {

/// Every change of the racing team's name, typed or written by a rule, goes through here: a name that
/// is a code grants its effect and marks the player as a cheater. Writing the same name again does nothing.
/// The name is held in the letters that the files keep, so that what they read back is the name held.
void renameTeam(Game& game, std::string name);

/// A name as the player types it over `shown`, in the files' letters. None where it would be longer than
/// the box takes: 22 letters, or the name shown where that is longer (a cheater's mark), so that typing
/// never makes a name grow past what the files keep.
std::optional<std::string> typedTeamName(std::string_view typed, std::string_view shown);

/// The garage's name box.
void typeTeamName(Game& game, std::string_view typed);

} // namespace sprintys
