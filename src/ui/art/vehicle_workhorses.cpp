/*
 * Paints three working vehicles from above, with the nose at the larger y and x 0 as the centre
 * line. Each public function works roughly from the ground up, from axles and wheels through body
 * panels to cab, lamps and controls, with later parts covering earlier ones. Positions are fixed
 * numbers on one sheet, so a part must be moved together with what it rests on. The style supplies
 * colours, and is passed on whole where a panel or cabin needs it.
 */
#include "ui/art/vehicle_workhorses.h"

#include "ui/art/vehicle_cabins.h"
#include "ui/art/vehicle_liveries.h"
#include "ui/art/vehicle_materials.h"
#include "ui/art/vehicle_parts.h"
#include "ui/art/vehicle_shapes.h"

namespace sprintys::vehicle_art {
namespace {

// The shadow grows with the curve of the panel: a curve of 3 gives 1.8.
void paintRaisedPanel(Canvas& canvas, const QColor& paint, const QPainterPath& shape, double curve) {
    canvas.shadow(shape, curve * 0.6);
    paintPlainPanel(canvas, paint, shape, curve);
}

// The left guard is the right one reflected about x 0, so the path given must lie right of it.
void paintMudguards(Canvas& canvas, const QColor& paint, const QPainterPath& rightGuard) {
    paintRaisedPanel(canvas, paint, rightGuard, 2);
    paintRaisedPanel(canvas, paint, mirrored(rightGuard), 2);
}

void paintLorryChassis(Canvas& canvas) {
    // Two axles, with twin tyres on each side. Tyres 7.6 wide from 16.5 and 24.6 leave a gap of
    // 0.5, and each axle lies at top + 7, the middle of their length of 14.
    for (const double top : {4.0, 19.0}) {
        canvas.tube(line(-18, top + 7, 18, top + 7), colour::steel, 3);
        paintWheels(canvas, {16.5, top, 7.6, 14}, Tread::Road);
        paintWheels(canvas, {24.6, top, 7.6, 14}, Tread::Road);
    }
    canvas.raised(paired(block(8, 2, 12, 42)), barrel(colour::steel));
    canvas.solid(centredBlock(30, 1, 3.8, 0.8), roller(colour::alloy));
    canvas.solid(paired(repeated(block(19, 1.3, 23.5, 3.5, 0.6), 2, {5.3, 0})), QColor(colour::red));
    canvas.solid(centredBlock(14, 28, 38, 0.8), enamel(colour::alloy));
    canvas.stroke(repeated(line(-12, 29.5, 12, 29.5), 5, {0, 1.6}), shade(0.35), 0.5);
    // The corner on the centre line cuts a slot that opens to the tail, 8 wide at y 8 and 4 wide
    // at y 16.
    canvas.raised(symmetric({{0, 17, 2}, {2, 16, 1}, {4, 8}, {10, 10, 3}, {12, 22, 6}, {5, 26.5, 5}}),
                  dome(colour::steel), 1.5);
}

void paintLorryFront(Canvas& canvas, const Style& style) {
    paintWheels(canvas, {24.5, 73, 8, 16}, Tread::Road);
    canvas.raised(centredBlock(30, 93, 98.3, 2), chrome());
    // Covers the tyre up to x 30, so that its last 2.5 show beyond the guard.
    paintMudguards(canvas, style.paint, polygon({{14, 66}, {30, 66, 3}, {30, 94, 7}, {14, 94}}));
    const QPainterPath bonnet = symmetric({{20, 62}, {17, 95, 4}});
    canvas.shadow(bonnet, 1.8);
    paintPanel(canvas, style, bonnet, 3);

    paintGrille(canvas, centredBlock(14, 89.5, 95, 1.2), repeated(line(-12, 89, -12, 96), 17, {1.5, 0}),
                colour::white);
    canvas.onBothSides([&] { paintRoundLamp(canvas, 23.5, 90, 3.5); });
}

void paintTractorCab(Canvas& canvas, const Style& style) {
    paintGlass(canvas, symmetric({{18, 10, 3}, {19, 46, 3}, {14, 54, 3}}));
    canvas.tube(paired(line(13, 43, 16.5, 50)), colour::plastic, 1.3);
    // The roof is narrower and shorter than the glass below, which leaves the windows showing as a
    // rim around it.
    paintRaisedPanel(canvas, style.accent, centredBlock(16, 13, 45, 4), 2.4);
    canvas.seam(centredBlock(8, 22, 37, 2));
    canvas.solid(paired(repeated(block(5, 43.3, 9, 46, 0.8), 2, {5, 0})), lens());
    canvas.raised(canvas.circle(11, 18, 2.8), dome(colour::amber), 1.4);
}

void paintCuttingDeck(Canvas& canvas, const Style& style) {
    // The chute is on the left only, and goes first so that the deck covers its inner end.
    canvas.raised(polygon({{-33, 47}, {-45, 44, 2}, {-45, 64, 2}, {-33, 63}}), enamel(0x4a515c));
    paintRaisedPanel(canvas, style.accent, centredBlock(38, 41, 69, 13), 3);
    canvas.onBothSides([&] {
        canvas.solid(canvas.circle(29, 55, 5), dome(colour::plastic));
        canvas.solid(canvas.circle(29, 55, 1.8), chrome());
    });
}

} // namespace

void paintLorry(Canvas& canvas, const Style& style) {
    constexpr CabinPlan cabin{37, 39.5, 60, 69, 27, 23, 1.5, 0};
    paintLorryChassis(canvas);
    paintLorryFront(canvas, style);
    // Mirrors and cabin must be given the same plan to fit each other.
    paintMirrors(canvas, cabin, colour::alloy);
    paintRaisedPanel(canvas, style.paint, centredBlock(28.5, 36, 68, 4), 3);
    paintClosedCabin(canvas, style, cabin);
    paintRaisedPanel(canvas, style.accent, symmetric({{18, 40.5, 2}, {14, 54, 5}}), 2);
    canvas.solid(repeated(oval(-14, 57.3, 1.6, 1.3), 5, {7, 0}), QColor(colour::amber));
    canvas.onBothSides([&] { paintPipeMouth(canvas, 23, 35.5, 3); });
}

void paintTractor(Canvas& canvas, const Style& style) {
    canvas.tube(paired(line(7, 12, 11, 2.5)), colour::steel, 2);
    canvas.tube(line(-11, 3, 11, 3), colour::steel, 1.4);
    // The axle runs at y 80, the middle of the front tyres that reach from 66 to 94.
    canvas.tube(line(-24, 80, 24, 80), colour::steel, 4);
    paintWheels(canvas, {18, 3, 15.5, 46}, Tread::Lugged);
    paintWheels(canvas, {21, 66, 11, 28}, Tread::Lugged);
    paintMudguards(canvas, style.paint, block(12, 9, 25, 42, 4));
    paintGrille(canvas, centredBlock(10, 92, 98.5, 1.5), repeated(line(-8, 92, -8, 99), 9, {2, 0}),
                colour::alloy);
    paintRaisedPanel(canvas, style.paint, symmetric({{14.5, 48}, {12.5, 94, 5}}), 3.2);
    canvas.fill(centredBlock(1.6, 54, 88), QColor(style.accent));
    canvas.stroke(paired(repeated(line(5.5, 72, 9.5, 72), 7, {0, 2})), shade(0.65), 0.8);
    canvas.solid(paired(block(3.5, 89.5, 10, 92.8, 1.2)), lens());
    // Stands just left of the bonnet, whose side is at about x -14 here.
    paintPipeMouth(canvas, -16, 60, 3);
    paintTractorCab(canvas, style);
}

void paintLawnmower(Canvas& canvas, const Style& style) {
    canvas.tube(line(-30, 84, 30, 84), colour::steel, 3.5);
    paintWheels(canvas, {27, 4, 17, 33}, Tread::Lugged);
    paintWheels(canvas, {28, 73, 12, 22}, Tread::Road);
    paintCuttingDeck(canvas, style);
    paintRaisedPanel(canvas, style.paint, symmetric({{33, 3, 8}, {33, 33, 5}, {22, 39, 4}, {22, 64, 4}}),
                     3.5);
    canvas.onBothSides([&] {
        paintGrille(canvas, block(9, 41, 19, 57, 2), repeated(line(9, 43, 19, 43), 7, {0, 2}), colour::steel);
    });
    canvas.tube(line(25, 19, 25, 28), colour::alloy, 1.2);
    canvas.solid(canvas.circle(25, 29, 2.2), dome(style.accent));
    paintSeat(canvas, {-16, 5, 32, 30}, 0xd9d2bd);
    paintRaisedPanel(canvas, style.paint, symmetric({{18, 55, 4}, {20, 72, 12}, {16, 98, 8}}), 4);
    canvas.stroke(paired(repeated(line(5, 70, 12, 70), 6, {0, 2.8})), shade(0.65), 1.2);
    canvas.solid(paired(polygon({{2, 91.5, 1}, {14, 89.5, 1}, {12, 95, 3}, {2, 96, 1}})), lens());
    canvas.tube(line(0, 58, 0, 48), colour::plastic, 3);
    // The spokes stop just inside the rim, which is painted next and covers their ends. The
    // upright one lies on the centre line, so its mirror image falls on itself.
    canvas.tube(paired(polyline({{0, 55}, {0, 47}, {9.5, 43}})), colour::alloy, 1.5);
    canvas.tube(oval(0, 47, 11, 8.5), 0x565e6a, 2.4);
    canvas.solid(canvas.circle(0, 47, 2.8), dome(style.accent));
}

} // namespace sprintys::vehicle_art
