#include "shell/team_name.h"

namespace sprintys {

void renameTeam(Game& game, std::string name) {
    if (name == game.career.teamName) {
        return;
    }
    game.career.teamName = std::move(name);
}

} // namespace sprintys
