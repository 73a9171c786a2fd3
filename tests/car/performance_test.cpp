/*
 * Checks recountPerformance against fixed numbers for power, gearing, grip and consumption. The
 * tests start from the same 1000 kg base car, change parts, machining or setup, recount, and
 * compare the result with the base figures of 121 power, 5.5 gearing and 5.05 consumption. A
 * recount also reads what the previous one left in the career, so the last two tests count twice
 * on the same career. The doubles are compared exactly, so a change in rounding or in the order of
 * additions can fail a test.
 */
#include "car/performance.h"

#include <gtest/gtest.h>

namespace sprintys {
namespace {

using enum PartKind;

/// A 1000 kg car on an injected two-litre four with a five-speed box, tyres fresh, setup neutral.
CareerState injectedFour() {
    CareerState career;
    PlayerCar& car = career.car;
    car.picture = Vehicle::FiatUno;
    car.weight = 1000;
    car.parts[Engine] = "2.0s-4";
    car.parts[CylinderHead] = "16-v twincam";
    car.parts[Camshaft] = "vakio nokka";
    car.parts[FuelSystem] = "2-piste ruisku";
    car.parts[Gearbox] = "5-v";
    car.parts[ExhaustPipes] = "vakio putkisto";
    car.parts[ExhaustManifold] = "vakio sarja";
    car.parts[Rims] = "13´";
    car.parts[Tyres] = "vakio kumet";
    car.parts[IntakeManifold] = "ruiskun imusarja";
    car.tyreLife = 10;
    career.setup.ignition = 0;
    // Equal heights of 20 earn the 5 power of a level car, which the expected figures include: 121
    // is 116 from the parts plus 5.
    career.setup.front.height = 20;
    career.setup.rear.height = 20;
    career.setup.boost = 0;
    return career;
}

// Takes the career by value, so the count lands in a copy and the caller can go on changing its
// own career. Whatever else the recount writes, such as the car's weight, is lost with the copy.
CarPerformance recounted(CareerState career) {
    recountPerformance(career);
    return career.performance;
}

TEST(Performance, GivesTheWorkedExamples) {
    struct Case {
        const char* what;
        CareerState career;
        int power;
        double gearing;
        double grip;
    };
    CareerState lowFront = injectedFour();
    lowFront.setup.front.height = 9;
    CareerState lowBoth = injectedFour();
    lowBoth.setup.front.height = 4;
    lowBoth.setup.rear.height = 5;
    // Against the level car, a front at 9 with the rear still at 20 loses all 5 of the level
    // power, 121 to 116, but gains 0.3 gearing and 1 grip. Lowering both ends to 4 and 5 brings
    // the same gains and costs only 3 power.
    for (const Case& c :
         {Case{"level", injectedFour(), 121, 5.5, -3.5}, Case{"front 9", lowFront, 116, 5.8, -2.5},
          Case{"4 and 5", lowBoth, 118, 5.8, -2.5}}) {
        const CarPerformance performance = recounted(c.career);
        EXPECT_EQ(performance.power, c.power) << c.what;
        EXPECT_EQ(performance.gearing, c.gearing) << c.what;
        EXPECT_EQ(performance.grip, c.grip) << c.what;
    }

    const CarPerformance level = recounted(injectedFour());
    EXPECT_EQ(level.consumption, 5.05);
    EXPECT_EQ(level.cylinders, 4);
    EXPECT_EQ(level.intake, IntakeType::Injection);

    // The setup, camshaft, exhaust and tyre life stay as they were, so the fall from 121 to 55
    // comes from the weight and the seven parts changed here. The new fuel system and intake
    // manifold also turn the intake to Carburettor.
    CareerState small = injectedFour();
    small.car.weight = 1200;
    small.car.parts[Engine] = "1.3s-4";
    small.car.parts[CylinderHead] = "vakio kansi";
    small.car.parts[FuelSystem] = "vakio kaasari";
    small.car.parts[Gearbox] = "vakio laatikko";
    small.car.parts[Rims] = "13´-Peltivanteet";
    small.car.parts[Tyres] = "185 Normaalikumet";
    small.car.parts[IntakeManifold] = "vakio imusarja";
    const CarPerformance performance = recounted(small);
    EXPECT_EQ(performance.power, 55);
    EXPECT_EQ(performance.gearing, 3.6);
    EXPECT_EQ(performance.grip, 1.5);
    EXPECT_EQ(performance.consumption, 4.45);
    EXPECT_EQ(performance.intake, IntakeType::Carburettor);
}

TEST(Performance, AddsEveryMachiningInItsOrderOfGripSteps) {
    CareerState career = injectedFour();
    for (const Machining work : allOf<Machining>()) {
        career.car.machining[work].done = true;
    }
    const CarPerformance performance = recounted(career);
    // 116 from the parts, 27 from the works, 5 for the level car.
    EXPECT_EQ(performance.power, 148);
    // The works add 2.1 to the base gearing of 5.5, and below 1.65 to the base consumption of
    // 5.05.
    EXPECT_EQ(performance.gearing, 7.6);
    // -5, axle -3, tyres -2.5, body Int -3.5, clutch Int -3, then the clearances -2, -0.5, Int -1.5.
    EXPECT_EQ(performance.grip, -1.5);
    EXPECT_EQ(performance.consumption, 6.7);
}

TEST(Performance, IgnitionTimingMovesPowerGearingAndConsumption) {
    struct Case {
        int timing;
        int power;
        double gearing;
        double consumption;
    };
    // Timing 0 is left out, being the base car. The effect is flat from -4 down, power peaks at 2
    // with 126, and gearing peaks at -2 with 6. Consumption depends only on the distance from 0 in
    // these rows: 5.2 at both -2 and 2, 5.5 at both -3 and 3.
    for (const Case& c : {Case{-6, 111, 5.2, 5.95}, Case{-4, 111, 5.2, 5.95}, Case{-3, 116, 5.9, 5.5},
                          Case{-2, 121, 6, 5.2}, Case{-1, 121, 5.8, 5.05}, Case{1, 123, 5.5, 5.05},
                          Case{2, 126, 5.5, 5.2}, Case{3, 124, 5.3, 5.5}, Case{6, 116, 5, 5.95}}) {
        CareerState career = injectedFour();
        career.setup.ignition = c.timing;
        const CarPerformance performance = recounted(career);
        EXPECT_EQ(performance.power, c.power) << c.timing;
        EXPECT_EQ(performance.gearing, c.gearing) << c.timing;
        EXPECT_EQ(performance.consumption, c.consumption) << c.timing;
    }
}

TEST(Performance, BoostCountsOnlyAtTheBarsOfItsTable) {
    CareerState career = injectedFour();
    // A boost of 0.7 leaves the power of an unboosted car, while 1.5 adds 13 power and 1.5
    // consumption. The turbocharger slot is never filled here, so the recount goes by the boost
    // set and not by the part.
    career.setup.boost = 0.7;
    EXPECT_EQ(recounted(career).power, 121);
    career.setup.boost = 1.5;
    EXPECT_EQ(recounted(career).power, 134);
    EXPECT_EQ(recounted(career).consumption, 6.55);
}

TEST(Performance, EmptyExhaustSlotsCost) {
    CareerState career = injectedFour();
    career.car.parts[ExhaustManifold].clear();
    EXPECT_EQ(recounted(career).power, 116);
    EXPECT_EQ(recounted(career).consumption, 6.55);
    // The manifold is still missing, so the losses add up: 5 power for the manifold, then 1 more
    // for the pipes.
    career.car.parts[ExhaustPipes].clear();
    EXPECT_EQ(recounted(career).power, 115);
}

TEST(Performance, ExhaustManifoldsGoByTheMachiningOnOffer) {
    struct Case {
        const char* manifold;
        bool chipOffered;
        bool wastegateOffered;
        int power;
    };
    // With the stock manifold the power is 121. The offered flags decide here, not done: an
    // offered wastegate lifts the turbo manifold from 122 to 125 but drops the sports one from 130
    // to 121.
    for (const Case& c :
         {Case{"Turbon pakosarja", false, true, 125}, Case{"Turbon pakosarja", false, false, 122},
          Case{"Ruiskun pakosarja", true, false, 126}, Case{"Ruiskun pakosarja", false, false, 122},
          Case{"Sports Peltisarja", false, false, 130}, Case{"Sports Peltisarja", false, true, 121}}) {
        CareerState career = injectedFour();
        career.car.parts[ExhaustManifold] = c.manifold;
        career.car.machining[Machining::InjectionChip].offered = c.chipOffered;
        career.car.machining[Machining::Wastegate].offered = c.wastegateOffered;
        EXPECT_EQ(recounted(career).power, c.power) << c.manifold << c.chipOffered << c.wastegateOffered;
    }
}

TEST(Performance, FloorsHoldForAHeavyCarWithoutAnEngine) {
    CareerState career = injectedFour();
    // Counts in place while the engine is still fitted, so that the career remembers 4 cylinders.
    // Without this call the count below would have no earlier engine to fall back on.
    recountPerformance(career);
    career.car.parts[Engine].clear();
    career.car.weight = 2500;
    career.car.parts[CylinderHead] = "vakio kansi";
    career.car.parts[Gearbox] = "vakio laatikko";
    const CarPerformance performance = recounted(career);
    EXPECT_EQ(performance.power, 35);
    EXPECT_EQ(performance.gearing, 0.8);
    EXPECT_EQ(performance.cylinders, 4); // the last engine counted
}

TEST(Performance, NoCarCountsNothingButKeepsCylindersAndIntake) {
    CareerState career = injectedFour();
    recountPerformance(career);
    career.car.picture = {};
    career.car.parts = {};
    // Called directly and not through recounted, because the weight of 0 is written to the career
    // itself. The comparison covers the whole struct, so any figure besides cylinders and intake
    // must be back at its default.
    recountPerformance(career);
    EXPECT_EQ(career.performance, (CarPerformance{.cylinders = 4, .intake = IntakeType::Injection}));
    EXPECT_EQ(career.car.weight, 0);
}

} // namespace
} // namespace sprintys
