/*
 * Paints a full-bodied car in layers, each covering part of the ones before. `paintCar` looks up
 * the plan once and hands it on: the ground shadow and wheels come first, then the shell with its
 * seams and trim, then the bed or engine, the cabin and the details. The plan settles the shape
 * and which layers are needed, the style settles colours and decoration.
 */
#include "ui/art/vehicle_cars.h"

#include "ui/art/vehicle_bodies.h"
#include "ui/art/vehicle_cabins.h"
#include "ui/art/vehicle_details.h"
#include "ui/art/vehicle_liveries.h"
#include "ui/art/vehicle_materials.h"
#include "ui/art/vehicle_parts.h"
#include "ui/art/vehicle_shapes.h"
#include "ui/art/vehicle_trim.h"

#include <algorithm>

namespace sprintys::vehicle_art {
namespace {

void paintRunningGear(Canvas& canvas, const BodyPlan& plan) {
    // The outer edge of the road wheels. Flares and separate wings reach further out than most
    // hulls, so the wheels move out too and still show beside them.
    const double track = plan.wings == Wings::Flush ? 31.6 : 32.7;
    paintWheels(canvas, {track - 8, frontAxle - 7.5, 8, 15}, Tread::Road);
    if (plan.chassis == Chassis::Drag) {
        paintWheels(canvas, {19, rearAxle - 11, 14, 25}, Tread::Slick);
        // Four exhaust pipes a side, sloping back as they go out. The shell is painted later and
        // hides their inner ends.
        canvas.tube(paired(repeated(line(22, 53, 29.5, 48), 4, {0, 3.6})), colour::alloy, 1.9);
    } else if (plan.chassis == Chassis::WideTyred) {
        paintWheels(canvas, {22, rearAxle - 9, 11, 18}, Tread::Slick);
    } else {
        paintWheels(canvas, {track - 8, rearAxle - 7.5, 8, 15}, Tread::Road);
    }
}

void paintSeparateWings(Canvas& canvas, const Style& style) {
    // The running board overlaps both wings by 5, at 34 to 39 and 61 to 66, and is painted first
    // so that they cover its ends.
    canvas.solid(paired(block(20, 34, 28.5, 66, 1)), enamel(0x4a515c));
    canvas.stroke(paired(repeated(line(25.8, 38, 25.8, 62), 2, {1.5, 0})), QColor(colour::alloy), 0.4);
    for (const QPainterPath& wing : {rightRearWing(), rightFrontWing()}) {
        paintPanel(canvas, style, wing, 3);
        paintPanel(canvas, style, mirrored(wing), 3);
    }
}

void paintFlares(Canvas& canvas, const Style& style) {
    for (const double axle : {rearAxle, frontAxle}) {
        const QPainterPath flare =
            polygon({{25, axle - 14}, {30.2, axle - 9, 4}, {30.2, axle + 9, 4}, {25, axle + 14}});
        canvas.solid(paired(flare), enamel(QColor(style.paint).darker(125)));
    }
}

void paintShell(Canvas& canvas, const Style& style, const BodyPlan& plan) {
    const QPainterPath hull = hullOutline(plan);
    if (plan.wings == Wings::Separate) {
        paintSeparateWings(canvas, style);
        // Here the hull stands above the wings and casts a shadow on them, so this has to come
        // after the wings and before the hull.
        canvas.shadow(hull, 1.2);
    } else if (plan.wings == Wings::Flared) {
        paintFlares(canvas, style);
    }
    paintPanel(canvas, style, hull, 3.2);
    canvas.within(hull, [&] { canvas.fill(oval(-9, frontAxle - 1, 14, 15), glint()); });
}

void paintLidsAndDoors(Canvas& canvas, const BodyPlan& plan) {
    const CabinPlan& cabin = plan.cabin;
    // Stands for both the rear of the bonnet and the front of the doors. For `Hatchback` it is 67
    // - 2 - 2 = 63.
    const double hinge = cabin.cowl - cabin.bow - 2;
    // Bodies with separate wings have a nose too narrow for this seam, which starts almost as wide
    // as the cabin.
    if (plan.wings != Wings::Separate) {
        const double front = plan.nose.width * 0.58;
        canvas.seam(polyline({{-cabin.width + 3, hinge},
                              {-front - 2, 89.5, 5},
                              {0, 91.5, 12},
                              {front + 2, 89.5, 5},
                              {cabin.width - 3, hinge}}));
    }
    // With the cabin this close to the tail there is no room for a lid, as on `Hatchback` with
    // 7.5. A load bed takes the place of the lid.
    if (cabin.rear > 14 && plan.layout != Layout::LoadBed) {
        const double width = std::min(cabin.width - 5, plan.tail.width - 4);
        canvas.seam(symmetric({{width - 1, tailTip + 4.8, 3}, {width, cabin.rear + 2}}));
    }
    // A door is 22 long unless the cabin ends too soon. On `ClassicPickup` 61.5 - 22 = 39.5 gives
    // way to 38 + 2 = 40.
    const double latch = std::max(hinge - 22, cabin.rear + 2);
    // The door lines run out to 32, beyond the widest hull of 31.5, and the clip ends them at the
    // body's edge.
    canvas.within(hullOutline(plan), [&] {
        canvas.seam(paired(repeated(line(cabin.width - 1, latch, 32, latch + 1), 2, {0, hinge - latch})));
    });
}

void paintLoadBed(Canvas& canvas, const BodyPlan& plan) {
    const bool planked = plan.wings == Wings::Separate;
    const QPainterPath bed = centredBlock(plan.tail.width - 3.8, tailTip + 4, plan.cabin.rear - 2, 1.2);
    canvas.solid(bed, enamel(planked ? colour::wood : 0x59616c));
    canvas.within(bed, [&] {
        // Eleven lines from -22.5 to 22.5 serve both beds; the clip drops those outside the
        // narrower one.
        canvas.seam(repeated(line(-22.5, 0, -22.5, plan.cabin.rear), 11, {4.5, 0}));
        // The moved outline darkens the inside of two edges, which makes the bed look sunken.
        canvas.stroke(bed.translated(1.2, 1), shade(0.35), 3);
    });
}

void paintMidEngine(Canvas& canvas, const Style& style, const CabinPlan& cabin) {
    canvas.solid(symmetric({{11, 13, 1.5}, {14, cabin.rear - 1.5, 1.5}}), QColor(colour::ink));
    // The last of the five tubes lies at 27.5, which fits `Supercar`, where the cover ends at
    // 29.5. A cabin further back would need fewer.
    canvas.tube(repeated(line(-11, 15.5, 11, 15.5), 5, {0, 3}), style.paint, 1.3);
    canvas.solid(paired(polygon({{23, 25, 1}, {27.5, 27, 1}, {25, 41}, {23.5, 34, 3}})), QColor(colour::ink));
}

} // namespace

void paintCar(Canvas& canvas, const Style& style) {
    const BodyPlan& plan = planOf(style.body);
    const CabinPlan& cabin = plan.cabin;

    canvas.shadow(silhouette(plan), 2.2);
    // Before the shell, which then hides the inner part of the wheels.
    paintRunningGear(canvas, plan);
    paintShell(canvas, style, plan);
    if (plan.chassis != Chassis::Drag) {
        paintLidsAndDoors(canvas, plan);
        paintMirrors(canvas, cabin, style.bumpers == Bumpers::Chrome ? colour::alloy : style.paint);
    }
    paintTrim(canvas, style, plan);
    if (plan.layout == Layout::LoadBed) {
        paintLoadBed(canvas, plan);
    }
    if (plan.engine == Engine::Middle) {
        paintMidEngine(canvas, style, cabin);
    }
    // A load bed has a closed cabin too, so only the open layout is singled out.
    if (plan.layout == Layout::Open) {
        paintOpenCabin(canvas, style, cabin);
    } else {
        paintClosedCabin(canvas, style, cabin);
    }
    paintBonnetDetail(canvas, style, cabin);
    paintTailDetail(canvas, style, cabin);
    paintRoofDetail(canvas, style, cabin);
    // Zero means no number. Otherwise it is centred on the roof, for `TouringCar` at (28 + 52) / 2
    // = 40, and painted last so that nothing covers it.
    if (style.raceNumber > 0) {
        paintRaceNumber(canvas, style.raceNumber, (cabin.roofRear + cabin.roofFront) / 2, 7.3);
    }
}

} // namespace sprintys::vehicle_art
