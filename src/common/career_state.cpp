/*
 * Advances the calendar and keeps the trophy shelf, where winning and showing are separate flags.
 */
#include "common/career_state.h"

#include <algorithm>

namespace sprintys {

void advanceWeek(GameDate& date) {
    if (++date.week > 4) {
        date.week = 1;
        ++date.month;
    }
    // Runs after the week's carry, so week 4 of month 12 becomes week 1 of month 1.
    if (date.month > 12) {
        date.month = 1;
        ++date.year;
    }
}

void awardTrophy(TrophyShelf& shelf, Trophy trophy) {
    shelf[trophy].won = true;
    if (trophy != Trophy::National && trophy != Trophy::TopFuel) {
        shelf[trophy].shown = true;
    }
}

bool allWon(const TrophyShelf& shelf) {
    return std::ranges::all_of(shelf, &TrophyState::won);
}

} // namespace sprintys
