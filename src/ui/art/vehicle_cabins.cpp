/*
 * Draws closed and open cabins from the lengths and widths of a `CabinPlan`. The roof, the front
 * and rear glass, the greenhouse and the open well are all built by `between`, which joins two
 * curved edges. Layers go from the bottom up: a closed cabin gets its greenhouse, then the glass,
 * then the roof, and an open one its well, seats and wheel before the windscreen. Mirrors are
 * painted by a separate call.
 */
#include "ui/art/vehicle_cabins.h"

#include "ui/art/vehicle_liveries.h"
#include "ui/art/vehicle_materials.h"
#include "ui/art/vehicle_parts.h"
#include "ui/art/vehicle_shapes.h"

#include <algorithm>

namespace sprintys::vehicle_art {
namespace {

/// A curved edge across the cabin. A positive bow bulges towards the nose.
struct Edge {
    double y;
    double width;
    double bow;
};

// The middle of an edge lies at `y` and its corners at `y - bow`. The front of the `Hatchback`
// greenhouse has y 67 and bow 3, so its middle is at 67 and its corners, 25 out, at 64.
QPainterPath between(const Edge& rear, const Edge& front, double rounding) {
    return symmetric({{rear.width * 0.5, rear.y, 12},
                      {rear.width, rear.y - rear.bow, rounding},
                      {front.width, front.y - front.bow, rounding},
                      {front.width * 0.5, front.y, 12}});
}

// Limits the curve to three tenths of the rear window's length, so that short glass keeps its
// shape. `OneBox` has a bow of 5 but only 7 of length, which gives 2.1.
double rearBow(const CabinPlan& cabin) {
    return std::min(cabin.bow, (cabin.roofRear - cabin.rear) * 0.3);
}

QPainterPath greenhouseOutline(const CabinPlan& cabin) {
    // The rear bow is negative, so the glasshouse bulges towards the tail behind and towards the
    // nose in front.
    return between({cabin.rear, cabin.width - 1.5, -rearBow(cabin) - 0.5},
                   {cabin.cowl, cabin.width, cabin.bow + 1}, 2 + cabin.bow);
}

// Stays inside the greenhouse, which leaves a painted frame around the glass. The edge at the roof
// has the same bow as the front of `roofOutline`; change both together or the gap between them
// becomes uneven.
QPainterPath windscreenOutline(const CabinPlan& cabin) {
    return between({cabin.roofFront + 0.2, cabin.roofWidth - 1.6, cabin.bow * 0.5},
                   {cabin.cowl - 0.8, cabin.width - 1.8, cabin.bow + 0.8}, 2);
}

void paintWindscreen(Canvas& canvas, const CabinPlan& cabin) {
    const QPainterPath pane = windscreenOutline(cabin);
    const double dashboard = cabin.cowl - 4.5;
    paintGlass(canvas, pane);
    // The dashboard is wider than the pane and would spill over the bodywork without the clip.
    canvas.within(pane, [&] {
        canvas.fill(oval(0, dashboard + 4, cabin.width * 1.3, 4.5), shade(0.35));
        canvas.stroke(oval(cabin.width * 0.42, dashboard - 2.2, 4.2, 2), shade(0.4), 1);
        canvas.fill(centredBlock(2.4, cabin.roofFront + 1.4, cabin.roofFront + 2.6, 0.6), shade(0.55));
    });
    const QPainterPath wiper = line(-cabin.width * 0.6, cabin.cowl - 3.8, -2, cabin.cowl - 1.2);
    // The second wiper is the first one moved sideways. At a width of 25 they run from -15 to -2
    // and from 0.5 to 13.5.
    canvas.stroke(repeated(wiper, 2, {cabin.width * 0.62, 0}), QColor(colour::steel), 0.45);
}

void paintSideWindows(Canvas& canvas, const CabinPlan& cabin) {
    const bool panelled = cabin.sideWindows == 0;
    // A panelled side gets one upright pane that begins 15 behind the front of the roof. Otherwise
    // the glass follows the roof, and its rear edge leans back with the rear window.
    const double rear = panelled ? cabin.roofFront - 15 : cabin.roofRear + 2.5;
    const double rake = panelled ? 0 : (cabin.roofRear - cabin.rear) * 0.45;
    const double front = cabin.roofFront - cabin.bow * 0.5 - 1.5;
    const QPainterPath pane = polygon({{cabin.roofWidth + 0.2, rear, 1.5},
                                       {cabin.width - 1.6, rear - rake, 2},
                                       {cabin.width - 0.7, cabin.cowl - cabin.bow - 4.5, 1},
                                       {cabin.roofWidth + 0.5, front, 1.5}});
    canvas.solid(paired(pane), glass());
    // The lower limit of 1 avoids a division by zero on a panelled side.
    const double pitch = (front - rear) / std::max(cabin.sideWindows, 1);
    const QPainterPath pillar = line(cabin.roofWidth, rear + pitch, cabin.width - 1.2, rear + pitch - 1);
    // There is one pillar fewer than windows. `Estate` has glass from 14.5 to 51.5 and three
    // windows, so the pillars start at about 26.8 and 39.2.
    canvas.stroke(paired(repeated(pillar, cabin.sideWindows - 1, {0, pitch})), QColor(colour::ink), 1.3);
}

} // namespace

QPainterPath roofOutline(const CabinPlan& cabin) {
    return between({cabin.roofRear, cabin.roofWidth - 0.4, -rearBow(cabin) * 0.5},
                   {cabin.roofFront, cabin.roofWidth, cabin.bow * 0.5}, 2 + cabin.bow * 0.5);
}

QPainterPath rearWindowOutline(const CabinPlan& cabin) {
    const double bow = rearBow(cabin);
    return between({cabin.rear + 1, cabin.width - 4.6, -bow},
                   {cabin.roofRear - 0.4, cabin.roofWidth - 2.6, -bow * 0.4}, 2 + bow * 0.4);
}

void paintClosedCabin(Canvas& canvas, const Style& style, const CabinPlan& cabin) {
    // The contrast colour also covers the pillars, since the greenhouse is filled with it too.
    const QColor paint(style.roof == Roof::Contrast ? style.accent : style.paint);
    const QPainterPath greenhouse = greenhouseOutline(cabin);
    canvas.shadow(greenhouse, 1.2);
    canvas.fill(greenhouse, barrel(paint.darker(108)));
    canvas.stroke(greenhouse, shade(0.45), 0.4);
    paintGlass(canvas, rearWindowOutline(cabin));
    paintSideWindows(canvas, cabin);
    paintWindscreen(canvas, cabin);
    if (style.roof == Roof::Contrast) {
        paintPlainPanel(canvas, paint, roofOutline(cabin), 1.5);
    } else {
        paintPanel(canvas, style, roofOutline(cabin), 1.5);
    }
}

void paintOpenCabin(Canvas& canvas, const Style& style, const CabinPlan& cabin) {
    const double width = cabin.width;
    const double seats = cabin.rear + 4.5;
    const QPainterPath well =
        between({cabin.rear, width - 1, -2}, {cabin.cowl - 2, width - 0.5, cabin.bow}, 5);
    // The well painted next covers the inner half of this stroke and leaves a light rim around the
    // opening.
    canvas.stroke(well, light(0.35), 1.6);
    canvas.solid(well, QColor(0x20242b));
    canvas.solid(centredBlock(2.3, seats + 3, cabin.roofFront + 2, 1.5), barrel(colour::plastic));
    canvas.solid(canvas.circle(0, cabin.roofFront - 7, 1.2), chrome());
    canvas.onBothSides([&] {
        // The seat reaches from 3.5 to `width - 3.5`, so its middle is at half the width, where
        // the steering wheel is placed.
        paintSeat(canvas, {3.5, seats, width - 7, 18}, style.accent);
        canvas.tube(polyline({{5.5, seats - 1},
                              {6.5, seats - 2.6, 2},
                              {width - 6.5, seats - 2.6, 2},
                              {width - 5.5, seats - 1}}),
                    colour::alloy, 1.3);
    });
    // Outside the mirrored part, or there would be a wheel on both sides.
    paintSteeringWheel(canvas, width / 2, cabin.roofFront - 3.5, 4.8);
    paintWindscreen(canvas, cabin);
    // There is no greenhouse around this windscreen, so it gets a metal frame.
    canvas.tube(windscreenOutline(cabin), colour::alloy, 0.7);
}

void paintMirrors(Canvas& canvas, const CabinPlan& cabin, const QColor& housing) {
    const double x = cabin.width + 2;
    const double y = cabin.cowl - cabin.bow - 6;
    canvas.onBothSides([&] {
        canvas.tube(line(x - 2, y + 2.2, x + 2, y + 1), colour::plastic, 0.9);
        canvas.raised(
            polygon({{x + 0.6, y, 0.6}, {x + 6.2, y - 1.4, 0.8}, {x + 6, y + 2, 2.5}, {x + 1, y + 3, 1.5}}),
            roller(housing), 0.7);
    });
}

} // namespace sprintys::vehicle_art
