#pragma once

#include "common/game.h"

namespace sprintys {

/// What tells one knock-out competition from another once it runs.
struct Competition {
    CompetitionKind id;
    std::string_view caption;
    Markka prize;
    std::optional<Trophy> trophy; // a country of the world tour has none
    std::string_view congratulation;
};

const Competition& competition(CompetitionKind kind);

CompetitionKind kindOf(CarClass carClass);
CompetitionKind kindOf(WorldTourRound round);

/// Nothing for a competition that is no round of the world tour.
std::optional<WorldTourRound> roundOf(CompetitionKind kind);

/// Opens again each class, and the world tour, whose trophy is not on the shelf.
void openUnwonCompetitions(CareerState& career);

} // namespace sprintys
