#pragma once

#include "common/competitions.h"

#include <QString>

namespace sprintys::ui {

/// The trophy's picture under assets/trophies/.
QString trophyPicture(Trophy trophy);

/// A country's flag under assets/world/; the final's is the globe that bears its name.
QString roundPicture(WorldTourRound round);

} // namespace sprintys::ui
