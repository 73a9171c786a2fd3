/*
 * Adds up the effects of parts, machining, tyre wear, ignition, clearance and boost, and turns the
 * sums into the car's performance figures. A recount starts from a fresh tally instead of
 * adjusting the last result, so repeated calls do not accumulate. The sources are added in a fixed
 * order, because grip loses its fraction between steps. The floors are applied last.
 */
#include "car/performance.h"

#include "car/machining.h"
#include "car/setup.h"

#include <algorithm>

namespace sprintys {
namespace {

/// The running sums of one recount.
struct Tally : Effect {
    // Grip 2 followed by 0.5 gives 2.5, but 0.5 followed by 2 gives 2. An effect without grip
    // leaves the fraction alone.
    void add(const Effect& effect) {
        power += effect.power;
        gearing = stored(gearing + effect.gearing);
        thirst += effect.thirst;
        if (effect.grip != 0) {
            grip = whole(grip) + effect.grip; // each step drops the fraction, so their order matters
        }
    }

    void addIf(bool applies, const Effect& effect) {
        if (applies) {
            add(effect);
        }
    }
};

/// A manifold goes by the machining on offer, which is how it tells an injection or a turbo.
Effect manifoldEffect(const Part& manifold, const MachiningOptions& machining) {
    const bool injected = machining[Machining::InjectionChip].offered;
    const bool turbocharged = machining[Machining::Wastegate].offered;
    const int power = manifold.effect.power;
    // The three special types return power alone, leaving the part's gearing, thirst and grip out.
    // An injection or turbo manifold on the wrong engine still gives its own power, while sheet
    // metal gives 0 beside a turbo.
    switch (manifold.traits.manifold) {
    case ManifoldType::ForInjection: return {.power = power + (injected ? 4 : 0)};
    case ManifoldType::ForTurbo: return {.power = power + (turbocharged ? 3 : 0)};
    case ManifoldType::SheetMetal: return {.power = turbocharged ? 0 : power};
    case ManifoldType::Plain: break;
    }
    return manifold.effect;
}

void addParts(Tally& tally, const PlayerCar& car) {
    for (const PartKind kind : allOf<PartKind>()) {
        if (const Part* part = findPart(car.parts[kind], kind)) {
            tally.add(kind == PartKind::ExhaustManifold ? manifoldEffect(*part, car.machining)
                                                        : part->effect);
        }
    }
    tally.addIf(!car.has(PartKind::ExhaustPipes), {.power = -1});
    tally.addIf(!car.has(PartKind::ExhaustManifold), {.power = -5, .thirst = 10});
}

void addMachiningAndWear(Tally& tally, const PlayerCar& car) {
    // These 2 come on top of whatever the locking axle's own option adds in the loop below. A tyre
    // life from 3 to 7 changes nothing.
    tally.addIf(car.has(Machining::LockingAxle), {.grip = 2});
    tally.addIf(car.tyreLife > 7, {.grip = 0.5});
    tally.addIf(car.tyreLife < 3, {.grip = -0.5});
    for (const Machining work : allOf<Machining>()) {
        tally.addIf(car.has(work), machiningOption(work).effect);
    }
}

Effect ignitionEffect(int timing) {
    constexpr int farthest = 4; // and beyond it nothing changes
    constexpr auto effects = std::to_array<Effect>({
        {.power = -10, .gearing = -0.3, .thirst = 6},
        {.power = -5, .gearing = 0.4, .thirst = 3},
        {.gearing = 0.5, .thirst = 1},
        {.gearing = 0.3},
        {},
        {.power = 2},
        {.power = 5, .thirst = 1},
        {.power = 3, .gearing = -0.2, .thirst = 3},
        {.power = -5, .gearing = -0.5, .thirst = 6},
    });
    // Nine rows cover -4 to 4 with 0 in the middle: timing -2 reads row 2, and the bar's 6 reads
    // row 8, the same as 4.
    const int row = std::clamp(timing, -farthest, farthest) + farthest;
    return effects[static_cast<std::size_t>(row)];
}

void addClearance(Tally& tally, int front, int rear) {
    // The steps as written, not tenths times a count: 0.3 - 0.1 * 3 is not quite 0.
    tally.addIf(front > rear, {.gearing = -0.1, .grip = -0.5});
    // The tests overlap and their effects add up: with 10 at both ends the gearing gets 0.2 and
    // 0.3, and the power 5.
    tally.addIf(front > 2 * rear, {.gearing = -0.2, .grip = -1});
    tally.addIf(front > 3 * rear, {.gearing = -0.3, .grip = -1.5});
    tally.addIf(front < rear, {.gearing = 0.1, .grip = 0.5});
    tally.addIf(front < 2 * rear, {.gearing = 0.2, .grip = 1});
    tally.addIf(front < 3 * rear, {.gearing = 0.3, .grip = 1.5});
    tally.addIf(front == rear, {.power = 5});
    tally.addIf(front + rear > 30, {.gearing = -0.2, .grip = -0.5});
    tally.addIf(front + rear < 10, {.power = 2});
}

Tally tallyOf(const PlayerCar& car, const CarSetup& setup) {
    Tally tally;
    // A weight of 1200 starts at 5 - 2 = 3, one of 550 at 5 - 1 + 1 = 5.
    tally.gearing = 5 - whole(car.weight * 0.002) + (car.weight < 600 ? 1 : 0);
    addParts(tally, car);
    addMachiningAndWear(tally, car);
    tally.add(ignitionEffect(setup.ignition));
    addClearance(tally, setup.front.height, setup.rear.height);
    tally.add(boostStepAt(setup.boost).effect);
    return tally;
}

} // namespace

void recountPerformance(CareerState& career) {
    PlayerCar& car = career.car;
    CarPerformance& performance = career.performance;

    // Without an engine or a fuel system the last known values stay, and they also survive the
    // loss of the car below.
    if (const Part* engine = findPart(car.parts[PartKind::Engine], PartKind::Engine)) {
        performance.cylinders = engine->traits.cylinders;
    }
    if (const Part* fuelSystem = findPart(car.parts[PartKind::FuelSystem], PartKind::FuelSystem)) {
        performance.intake = fuelSystem->traits.intake;
    }
    if (!hasCar(career)) {
        performance = {.cylinders = performance.cylinders, .intake = performance.intake};
        car.weight = 0;
        return;
    }

    const Tally tally = tallyOf(car, career.setup);
    performance.power = tally.power;
    performance.gearing = tally.gearing;
    performance.grip = tally.grip;
    // Thirst 10, as from a missing manifold alone, gives 4 + 1.5 = 5.5.
    performance.consumption = stored(4 + 0.15 * tally.thirst);
    clampPerformance(performance);
}

void clampPerformance(CarPerformance& performance) {
    if (performance.gearing < 1) {
        performance.gearing = 0.8;
    }
    performance.power = std::max(performance.power, 35);
}

} // namespace sprintys
