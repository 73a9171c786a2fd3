/*
 * Adds up the strain on the engine from power, boost and machining, with one set of figures for
 * the strip and one for long races. Power is read as last counted in `career.performance`, so it
 * must be up to date before the call.
 */
#include "racing/engine_strain.h"

#include "car/setup.h"

namespace sprintys {

namespace {

struct StrainTable {
    int revLimiterRemoved;
    int lockingAxle;
    int skimmedHead;
    int ports;
    int BoostStep::*boost;
    int coolerHelpsAbove;
    int coolerRelief;
};

constexpr StrainTable stripTable{200, 40, 100, 50, &BoostStep::stripStrain, 50, 50};
constexpr StrainTable roadTable{150, 30, 60, 50, &BoostStep::roadStrain, 20, 30};

// A strain of 300 becomes 150 for a Beginner, 500 at Normal and stays 300 at any other level.
int atLevel(int strain, Level level) {
    switch (level) {
    case Level::Beginner: return whole(strain / 2.0);
    case Level::Normal: return strain + 200;
    default: return strain;
    }
}

int strainOf(const CareerState& career, const StrainTable& table, StrainTerms terms) {
    const PlayerCar& car = career.car;
    int strain = 3 * career.performance.power + boostStepAt(career.setup.boost).*table.boost;
    strain += car.has(Machining::RevLimiterRemoved) ? table.revLimiterRemoved : 0;
    strain += car.has(Machining::LockingAxle) ? table.lockingAxle : 0;
    strain += car.has(Machining::SkimmedHead) ? table.skimmedHead : 0;
    strain += car.has(Machining::Ports) ? table.ports : 0;
    strain += terms.nitrousInspection && career.setup.inspectionDue ? 250 : 0;
    // The reliefs come after every addition, and in this order: on the strip, forged pistons take
    // 120 down to 20, and the intercooler then does nothing, as it needs more than 50.
    if (car.has(Machining::ForgedPistons) && strain > 100) {
        strain -= 100;
    }
    if (car.has(PartKind::Intercooler) && strain > table.coolerHelpsAbove) {
        strain -= table.coolerRelief;
    }
    return terms.difficulty ? atLevel(strain, career.difficulty.playing) : strain;
}

} // namespace

int computeEngineStrain(const CareerState& career, StrainTerms terms) {
    return strainOf(career, stripTable, terms);
}

int computeLongRaceStrain(const CareerState& career) {
    return strainOf(career, roadTable, {.nitrousInspection = false});
}

} // namespace sprintys
