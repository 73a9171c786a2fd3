#pragma once

#include "common/career_state.h"

namespace sprintys {

// The strain on the engine is what a race draws its breakdowns from.

struct StrainTerms {
    bool nitrousInspection = true;
    bool difficulty = true;
};

/// For the strip.
int computeEngineStrain(const CareerState& career, StrainTerms terms = {});

int computeLongRaceStrain(const CareerState& career);

} // namespace sprintys
