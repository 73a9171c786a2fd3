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

/// The text of a name box after the player typed, pasted or deleted, and the letters of it that the edit put
/// in: from `putFrom` up to `putTo`, counted in letters (to the end where `putTo` lies past it).
struct TypedName {
    std::string text;
    std::size_t putFrom = 0;
    std::size_t putTo = std::string::npos;
};

/// A name as the player puts it in place of `shown`, in the files' letters: at most 22 letters, as the box
/// takes, where it cuts what is pasted and takes no key once it is full. A longer name shown (a cheater's
/// mark) may be shortened, but nothing put into it leaves more than 22 letters. None where nothing of what
/// was put in fits.
std::optional<std::string> typedTeamName(const TypedName& typed, std::string_view shown);

/// The garage's name box.
void typeTeamName(Game& game, const TypedName& typed);

} // namespace sprintys
