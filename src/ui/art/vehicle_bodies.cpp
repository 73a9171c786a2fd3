/*
 * Keeps the measurements of the full-bodied cars in one table and turns a row of it into outlines.
 * A body's enumerator value is its row number, and two compile-time checks hold the table and the
 * enumeration together. The hull is drawn through the plan's tail, hips, waist, shoulders and
 * nose. Separate wings have one fixed shape for all bodies, and `silhouette` adds them to the
 * hull.
 */
#include "ui/art/vehicle_bodies.h"

#include "ui/art/vehicle_shapes.h"

#include <algorithm>
#include <array>

namespace sprintys::vehicle_art {
namespace {

// An end is {width, sweep, rounding}.
// A cabin is {rear, roofRear, roofFront, cowl, width, roofWidth, bow, sideWindows}.
// clang-format off
constexpr auto plans = std::to_array<BodyPlan>({
    {.body = Body::Microcar, .tail = {26, 1, 7}, .nose = {26, 2, 8}, .hips = 27.5, .waist = 27.5,
     .shoulders = 27.5, .cabin = {9, 17, 56, 67, 24.5, 19.5, 2}, .wings = Wings::Flared},
    {.body = Body::Hatchback, .tail = {26.5, 0.6, 4}, .nose = {26.5, 1.2, 4},
     .cabin = {7.5, 19, 53, 67, 25, 19, 2}},
    {.body = Body::RoundHatchback, .tail = {26, 2, 9}, .nose = {26, 4, 11},
     .cabin = {7, 17, 51, 69, 25, 18.5, 4}},
    {.body = Body::Liftback, .tail = {26, 1, 5}, .nose = {25.5, 2.5, 6},
     .cabin = {11, 28, 52, 67, 24.5, 18, 3, 3}},
    {.body = Body::OneBox, .tail = {26.5, 1.5, 7}, .nose = {25, 5, 13},
     .cabin = {6, 13, 54, 74, 25, 19, 5, 3}},
    {.body = Body::Beetle, .tail = {14, 2, 12}, .nose = {12, 2, 12}, .hips = 21, .waist = 25.5,
     .shoulders = 18, .cabin = {20, 31, 57, 66, 22, 16.5, 3}, .wings = Wings::Separate,
     .engine = Engine::Rear},
    {.body = Body::Teardrop, .tail = {19, 2, 12}, .nose = {27, 3, 11}, .hips = 27, .waist = 29,
     .cabin = {18, 32, 55, 66, 24, 17, 4}},
    {.body = Body::VintageCoupe, .tail = {18, 1, 10}, .nose = {10, 1, 8}, .hips = 21, .waist = 25.5,
     .shoulders = 17, .cabin = {24, 33, 53, 62, 22, 17, 3}, .wings = Wings::Separate},
    {.body = Body::Cruiser, .tail = {27, 1, 5}, .nose = {28, 2, 9}, .hips = 29, .waist = 29, .shoulders = 29,
     .cabin = {25, 35, 54, 64, 24, 18.5, 4}},
    {.body = Body::ClassicSaloon, .tail = {25.5, 1, 6}, .nose = {26.5, 1.5, 7}, .hips = 28, .shoulders = 28,
     .cabin = {20, 30, 55, 66, 24, 18.5, 3.5}},
    {.body = Body::BoxSaloon, .tail = {27, 0.4, 3}, .nose = {27.3, 0.8, 3}, .hips = 28, .shoulders = 28,
     .cabin = {18, 28, 54, 66, 24.8, 19, 1.5}},
    {.body = Body::Saloon, .tail = {26, 2, 8}, .nose = {26, 3.5, 9}, .cabin = {15, 28, 52, 68, 24.5, 18, 4}},
    {.body = Body::Estate, .tail = {27, 0.6, 4}, .nose = {27, 1.8, 5}, .hips = 28, .shoulders = 28,
     .cabin = {5.5, 12, 54, 67, 25, 19.5, 2, 3}},
    {.body = Body::Coupe, .tail = {26.5, 1.2, 5}, .nose = {25.5, 3, 7}, .hips = 29, .waist = 27.5,
     .cabin = {16, 30, 48, 63, 24, 17.5, 3.5}},
    {.body = Body::Fastback, .tail = {26, 0.5, 3}, .nose = {27, 2, 3}, .hips = 29.5, .waist = 27,
     .cabin = {13, 31, 49, 61, 23.5, 17.5, 2.5, 1}},
    {.body = Body::Muscle, .tail = {27, 0.5, 3}, .nose = {28, 1.5, 3}, .hips = 30, .waist = 27,
     .shoulders = 29, .cabin = {19, 28, 49, 61, 24, 18.5, 2.5}, .chassis = Chassis::WideTyred},
    {.body = Body::RearEngined, .tail = {27, 2, 10}, .nose = {26, 3, 11}, .hips = 31.5, .waist = 25.5,
     .cabin = {19, 34, 53, 67, 22.5, 16.5, 4}, .engine = Engine::Rear, .chassis = Chassis::WideTyred},
    {.body = Body::Supercar, .tail = {29, 1, 5}, .nose = {24, 4, 9}, .hips = 31, .waist = 26.5,
     .shoulders = 29, .cabin = {31, 37, 52, 70, 23, 16, 5, 1}, .engine = Engine::Middle,
     .chassis = Chassis::WideTyred},
    {.body = Body::Roadster, .tail = {26, 2, 9}, .nose = {26, 4, 11}, .hips = 29.5, .waist = 26.5,
     .shoulders = 29.5, .cabin = {24, 24, 51, 61, 22, 19, 4}, .layout = Layout::Open},
    {.body = Body::ClassicRoadster, .tail = {21, 2, 12}, .nose = {23, 5, 15}, .hips = 29.5, .waist = 25,
     .shoulders = 29, .cabin = {21, 21, 48, 56, 20.5, 18, 4}, .layout = Layout::Open},
    {.body = Body::Speedster, .tail = {26, 3, 12}, .nose = {25, 5, 13}, .hips = 31, .waist = 25.5,
     .shoulders = 30, .cabin = {30, 30, 56, 66, 21, 17.5, 5}, .layout = Layout::Open,
     .engine = Engine::Rear},
    {.body = Body::Pickup, .tail = {28, 0, 2}, .nose = {27, 1.2, 4}, .hips = 28, .shoulders = 28,
     .cabin = {39, 43, 58, 69, 25, 20, 1.5, 1}, .layout = Layout::LoadBed, .wings = Wings::Flared},
    {.body = Body::ClassicPickup, .tail = {22, 0, 2}, .nose = {14, 1, 9}, .hips = 22, .waist = 24.5,
     .shoulders = 19, .cabin = {38, 43, 57, 66, 22.5, 18, 2.5, 1}, .layout = Layout::LoadBed,
     .wings = Wings::Separate},
    {.body = Body::Van, .tail = {28.5, 0.3, 4}, .nose = {28, 1.5, 6}, .hips = 29, .waist = 29,
     .shoulders = 29, .cabin = {4.5, 8, 66, 79, 26.5, 23, 2, 0}},
    {.body = Body::TouringCar, .tail = {28, 1, 4}, .nose = {28, 3, 7}, .hips = 29, .waist = 27.5,
     .shoulders = 29, .cabin = {17, 28, 52, 66, 23.5, 18, 3.5}, .wings = Wings::Flared,
     .chassis = Chassis::WideTyred},
    {.body = Body::FunnyCar, .tail = {27, 0, 2}, .nose = {24, 2, 6}, .hips = 28, .waist = 23,
     .shoulders = 27.5, .cabin = {17, 26, 43, 57, 19.5, 14.5, 5, 1}, .chassis = Chassis::Drag},
    {.body = Body::BubbleFunnyCar, .tail = {25, 1, 7}, .nose = {24, 5, 14}, .hips = 28, .waist = 25,
     .shoulders = 27.5, .cabin = {16, 24, 46, 60, 21.5, 16, 6, 1}, .chassis = Chassis::Drag},
});
// clang-format on

constexpr std::size_t rowOf(Body body) {
    return static_cast<std::size_t>(body);
}

// Compares addresses, so it has to be given the element of `plans` itself; a copy would never
// match. An enumerator beyond the table makes `at` throw, which also stops the compilation.
constexpr bool isInItsRow(const BodyPlan& plan) {
    return &plan == &plans.at(rowOf(plan.body));
}

// `HotRod` has to be the first body without a plan. With 27 rows its value must be 27; a new
// full-bodied car goes before it in the enumeration and gets its row at the same place.
static_assert(plans.size() == rowOf(Body::HotRod), "Every car with a full body needs a plan");
// The size alone would not notice two rows that had changed places.
static_assert(std::ranges::all_of(plans, isInItsRow), "The plans must be in the order of the bodies");

} // namespace

const BodyPlan& planOf(Body body) {
    // For `HotRod` and the bodies after it `at` throws instead of reading past the table.
    return plans.at(rowOf(body));
}

// Lists the right half from tail to nose as half width, distance from the tail and rounding. For
// `Hatchback` the tail runs from 10.6 at y 3 to its corner of 26.5 at 3.6, the sides pass 28.5, 28
// and 28.5, and the nose corner is 26.5 at 95.3.
QPainterPath hullOutline(const BodyPlan& plan) {
    return symmetric({{plan.tail.width * 0.4, tailTip, 9},
                      {plan.tail.width, tailTip + plan.tail.sweep, plan.tail.rounding},
                      {plan.hips, rearAxle, 13},
                      {plan.waist, 51, 16},
                      {plan.shoulders, frontAxle + 1, 12},
                      {plan.nose.width, noseTip - plan.nose.sweep, plan.nose.rounding},
                      {plan.nose.width * 0.4, noseTip, 9}});
}

// Spans y 4 to 39 around the rear axle at 22. Its inner edge at 10 disappears under the hull,
// which is painted later: the bodies with separate wings have tails 14, 18 and 22 wide.
QPainterPath rightRearWing() {
    return polygon({{10, 4, 3}, {28, 5, 11}, {31, 27, 12}, {26, 39, 6}, {10, 39}});
}

// Spans y 61 to 95.5 around the front axle at 77. The inner edge at 8 needs a nose wider than
// that; the narrowest one with separate wings is 10.
QPainterPath rightFrontWing() {
    return polygon({{8, 61}, {26, 61, 6}, {31, 74, 10}, {29, 95, 12}, {8, 95.5, 3}});
}

// The whole shape that casts the car's shadow on the ground. Flared wings are left out, and
// `paintFlares` draws them without a shadow of their own.
QPainterPath silhouette(const BodyPlan& plan) {
    QPainterPath outline = hullOutline(plan);
    if (plan.wings == Wings::Separate) {
        // The wing functions give the right side, so each is paired here to cover the left one
        // too.
        outline.addPath(paired(rightRearWing()));
        outline.addPath(paired(rightFrontWing()));
    }
    return outline;
}

} // namespace sprintys::vehicle_art
