#pragma once

#include "career/career_player.h"

namespace sprintys::testing {

/// How a build would run, as the performance calculator counts it.
struct PlannedCar {
    Build build;
    int power = 0;
    double gearing = 0;
    Markka cost = 0; // net of what the replaced parts fetch
};

struct CarLimits {
    int power = 100'000; // hp
    bool turbo = true;   // the naturally aspirated class takes none
};

/// The parts and machining that buy the car the most acceleration (power times gearing) for the money
/// within the limits, chosen a step at a time, the best value for money first.
/// Reads the catalogues that the parts panel showed when it was last opened. Tyres and the nitrous kit
/// are left as they are.
PlannedCar planCar(const Game& game, const CarLimits& limits, Markka budget, const Tuning& tuning = {});

} // namespace sprintys::testing
