#pragma once

#include "common/career_state.h"

namespace sprintys {

/// Derives `CarPerformance` from the car and its setup. Nothing else does, so a change to the car shows
/// only at the next recount.
void recountPerformance(CareerState& career);

/// The floors: a gearing factor below 1 becomes 0.8 and a power below 35 becomes 35.
void clampPerformance(CarPerformance& performance);

} // namespace sprintys
