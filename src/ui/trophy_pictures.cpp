/*
 * Maps trophies and world tour rounds to picture paths without an extension, each through a
 * constant table indexed by the enumerator.
 */
#include "ui/trophy_pictures.h"

namespace sprintys::ui {

QString trophyPicture(Trophy trophy) {
    // In the order of the shelf.
    constexpr EnumArray<Trophy, const char*> files{{{
        "national",
        "long_distance",
        "top_fuel",
        "cup",
        "world",
        "small_cars",
        "naturally_aspirated",
        "historic",
        "front_drive",
        "rear_drive",
    }}};
    return QStringLiteral("trophies/") + files[trophy];
}

// The last entry is the only one that is no flag: it gives "world/globe", the others
// "world/flag_…".
QString roundPicture(WorldTourRound round) {
    // In the order of `WorldTourRound`.
    constexpr EnumArray<WorldTourRound, const char*> files{{{
        "flag_usa",
        "flag_england",
        "flag_germany",
        "flag_france",
        "flag_russia",
        "globe",
    }}};
    return QStringLiteral("world/") + files[round];
}

} // namespace sprintys::ui
