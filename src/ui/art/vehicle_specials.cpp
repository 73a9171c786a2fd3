/*
 * Paints four vehicles that have no body plan, seen from above on a sheet where x 0 is the centre
 * line and y grows from tail to nose. Each public function lays its parts down in layers, so the
 * order of calls decides what covers what: wheels and tubes come early, then body panels, then
 * cockpit, engine or rider. The helpers hold no state. Parts are fitted to each other by plain
 * numbers, so moving one can mean moving its neighbours.
 */
#include "ui/art/vehicle_specials.h"

#include "ui/art/vehicle_cabins.h"
#include "ui/art/vehicle_liveries.h"
#include "ui/art/vehicle_materials.h"
#include "ui/art/vehicle_parts.h"
#include "ui/art/vehicle_shapes.h"

namespace sprintys::vehicle_art {
namespace {

// The area is that of the right tyre, whose left side is its inner edge, so minus that gives the
// inner edge of its twin. For a tyre of {25, 77, 6.5, 18} the axle lies at y 86 and the struts run
// from (5, 71) to (23, 86). The wheels come last, over the axle ends.
void paintFrontAxle(Canvas& canvas, const QRectF& tyre) {
    const double y = tyre.center().y();
    canvas.tube(paired(line(5, y - 15, tyre.left() - 2, y)), colour::steel, 0.9);
    canvas.tube(line(-tyre.left(), y, tyre.left(), y), colour::alloy, 1.7);
    paintWheels(canvas, tyre, Tread::Road);
}

void paintRearAxle(Canvas& canvas, const QRectF& tyre) {
    canvas.tube(line(-tyre.left(), tyre.center().y(), tyre.left(), tyre.center().y()), colour::steel, 3.5);
    paintWheels(canvas, tyre, Tread::Slick);
}

// Corners without rounding make the sharp tips at x 0, 9 and 14. Mirroring adds the left ones,
// which makes five tongues that point to the tail.
void paintHotRodFlames(Canvas& canvas, const Style& style, const QPainterPath& panel) {
    const QPainterPath flames = symmetric({{0, 27},
                                           {3, 34, 4},
                                           {1, 39, 3},
                                           {4.5, 43, 3},
                                           {7.5, 38, 3},
                                           {5.5, 34, 3},
                                           {9, 29},
                                           {9, 35, 3},
                                           {12, 39, 3},
                                           {11, 43, 2},
                                           {14.5, 40, 3},
                                           {14, 32},
                                           {18, 42},
                                           {18, 50}});
    canvas.within(panel, [&] {
        canvas.fill(flames, enamel(style.accent));
        canvas.stroke(flames, QColor(0xff6a14), 0.6);
    });
}

// Everything is placed from the tail end of the opening, which is 18 long. The windscreen of the
// open version reaches 1.5 beyond it.
void paintCockpit(Canvas& canvas, const Style& style, double top) {
    const QPainterPath opening = symmetric({{7.5, top, 4}, {7.5, top + 11, 5}, {4, top + 18, 4}});
    canvas.solid(opening, QColor(colour::ink));
    canvas.solid(oval(0, top + 8, 6.5, 3.6), dome(style.paint));
    paintHelmet(canvas, top + 6.5, 4.2, style.paint);
    if (style.roof == Roof::Glass) {
        // An alpha of 140 lets the driver show through, so the glass has to follow the helmet.
        canvas.fill(opening, QColor(70, 140, 190, 140));
        canvas.fill(opening, sheen());
        canvas.tube(opening, colour::alloy, 0.7);
        return;
    }
    paintGlass(canvas, symmetric({{0, top + 15.5, 5}, {6.8, top + 11.5}, {5, top + 19.5, 5}}));
    canvas.tube(polyline({{-7, top + 9}, {-6.5, top + 0.5, 5}, {6.5, top + 0.5, 5}, {7, top + 9}}),
                colour::alloy, 1.1);
    canvas.tube(line(-6.6, top + 4, 6.6, top + 4), colour::alloy, 0.9);
}

void paintFuselage(Canvas& canvas, const Style& style, const QPainterPath& outline) {
    canvas.shadow(outline, 2.2);
    paintPanel(canvas, style, outline, 2.6);
}

void paintMotorcycleFrame(Canvas& canvas, const Style& style) {
    // A tyre on the centre line has no twin, so the area is centred by hand: 5.5 is half of the
    // width 11.
    paintTyre(canvas, {-5.5, 1.5, 11, 28}, Tread::Road);
    paintTyre(canvas, {-4, 72, 8, 26.5}, Tread::Road);
    canvas.tube(paired(polyline({{10, 50}, {11, 32, 6}, {11.5, 12}})), colour::alloy, 3.8);
    paintGrille(canvas, centredBlock(13, 48, 62, 2), repeated(line(-13, 50, 13, 50), 7, {0, 1.8}),
                colour::alloy);
    canvas.tube(paired(line(5.5, 70, 5.5, 88)), colour::alloy, 1.8);
    paintFuselage(canvas, style, centredBlock(4.6, 78, 92, 4));
    paintFuselage(canvas, style, symmetric({{4, 10, 3}, {9, 24, 8}, {7, 42, 4}, {11, 56, 6}, {7, 68, 4}}));
    canvas.solid(centredBlock(3.6, 9, 11.8, 1.2), roller(colour::red));
    canvas.solid(symmetric({{4.5, 19, 3}, {6.5, 32, 5}, {5, 44}}), barrel(colour::plastic));
}

void paintFairing(Canvas& canvas, const Style& style) {
    canvas.onBothSides([&] {
        // The stems start at x 9, under the body painted next, which reaches to about x 12 there.
        canvas.tube(line(9, 74, 18, 76), colour::steel, 0.9);
        canvas.raised(oval(20, 76.3, 3.6, 2), dome(style.paint));
    });
    paintFuselage(canvas, style, symmetric({{0, 70, 6}, {13.5, 65, 2}, {12, 78, 8}, {4, 86, 4}}));
    paintGlass(canvas, symmetric({{6.5, 69.5, 2}, {5, 79, 5}}));
    canvas.solid(paired(polygon({{1, 81.5, 1}, {8.5, 78, 1}, {5.5, 83, 2}, {1, 84.5, 1}})), lens());
    canvas.tube(polyline({{-22, 65}, {-7, 68, 4}, {7, 68, 4}, {22, 65}}), colour::alloy, 1.6);
}

void paintRider(Canvas& canvas, const QColor& leathers) {
    constexpr QRgb trousers = 0x5f7fae;
    canvas.onBothSides([&] {
        canvas.solid(oval(15.5, 38, 2.8, 6), dome(colour::steel));
        canvas.tube(line(6, 32, 15.5, 47), trousers, 6.5);
        canvas.tube(polyline({{10.5, 51}, {19, 56, 4}, {18, 63}}), leathers, 4.8);
        // The hands lie on the handlebar of the fairing, which passes y 65.8 at this x.
        canvas.solid(oval(17.8, 65.5, 2.9, 2.9), dome(colour::white));
    });
    const QPainterPath back = symmetric({{8, 28, 6}, {9, 40, 6}, {14.5, 52, 5}, {7, 57, 5}});
    canvas.shadow(back, 1.6);
    paintPlainPanel(canvas, leathers, back, 2.6);
    // The second chevron lies 4.5 nearer the tail, and as each is 2.4 deep a gap of 2.1 remains.
    canvas.fill(repeated(symmetric({{0, 38}, {7, 42}, {7, 44.4}, {0, 40.4}}), 2, {0, -4.5}),
                QColor(colour::white));
    paintHelmet(canvas, 57, 7.2, leathers);
}

} // namespace

void paintHotRod(Canvas& canvas, const Style& style) {
    constexpr CabinPlan cabin{20, 26, 48, 55, 19.5, 16.5, 1.5, 1};
    paintFrontAxle(canvas, {25, 77, 6.5, 18});
    paintRearAxle(canvas, {20.5, 8, 12.5, 25});
    canvas.tube(paired(line(12, 55, 8, 96)), style.paint, 2.4);
    canvas.tube(paired(polyline({{18, 75}, {23.5, 64, 6}, {24, 38}})), colour::alloy, 2.8);
    paintPlainPanel(canvas, style.paint, symmetric({{18, 3, 10}, {21, 26, 10}, {21, 50, 8}, {14, 62, 3}}), 3);
    canvas.seam(symmetric({{12, 6.5, 4}, {14, 18, 1}}));
    canvas.solid(paired(oval(14, 4.5, 1.8, 2.2)), dome(colour::red));
    paintClosedCabin(canvas, style, cabin);
    paintHotRodFlames(canvas, style, shrunk(roofOutline(cabin), 0.5));
    // The engine fills the space from y 62, where the body ends, to 83, just behind the radiator
    // shell at 84.
    paintEngine(canvas, 62);
    paintFuselage(canvas, style, symmetric({{10.5, 84, 1.5}, {10, 94, 4}, {0, 97.5, 6}}));
    paintGrille(canvas, symmetric({{7.5, 89, 1}, {7.5, 93, 3}, {0, 96, 5}}),
                repeated(line(-6, 88, -6, 97), 9, {1.5, 0}), colour::white);
    canvas.onBothSides([&] { paintRoundLamp(canvas, 14.5, 89.5, 3.9); });
}

void paintDragster(Canvas& canvas, const Style& style) {
    paintFrontAxle(canvas, {25.5, 78, 4.5, 13});
    paintRearAxle(canvas, {18, 9, 15, 26});
    canvas.tube(paired(line(6, 4, 8, 40)), colour::alloy, 1.4);
    paintAerofoil(canvas, {-18, 92, 36, 5}, style.accent, style.paint);
    if (style.tail == Tail::Fins) {
        canvas.raised(paired(polygon({{9, 66}, {22, 52, 1}, {22, 46, 1}, {9, 49}})), enamel(style.accent),
                      1.5);
    }
    // Covers the inner ends of the fins, and starts at y 36, where the engine of 21 from y 15
    // ends.
    paintFuselage(canvas, style, symmetric({{11, 36, 3}, {13, 52, 12}, {9, 80, 12}, {4, 98.5, 4}}));
    paintEngine(canvas, 15);
    paintCockpit(canvas, style, 39);
    paintAerofoil(canvas, {-27, 1.5, 54, 11.5}, style.paint, style.accent);
    // The number sits on the rear aerofoil, whose middle is at y 7.25, so it has to come after it.
    paintRaceNumber(canvas, style.raceNumber, 7.3, 5);
}

void paintSlingshot(Canvas& canvas, const Style& style) {
    paintFrontAxle(canvas, {26, 81, 3.6, 17});
    paintRearAxle(canvas, {17, 7, 16, 28});
    paintFuselage(canvas, style,
                  symmetric({{5, 1.5, 5}, {14, 16, 12}, {13, 42, 12}, {11, 70, 12}, {5, 98, 5}}));
    paintCockpit(canvas, style, 10);
    paintEngine(canvas, 37);
    paintRaceNumber(canvas, style.raceNumber, 69, 6.5);
}

void paintMotorcycle(Canvas& canvas, const Style& style) {
    // The rider comes last because hands, legs and back lie over the handlebar and the frame.
    paintMotorcycleFrame(canvas, style);
    paintFairing(canvas, style);
    paintRider(canvas, style.accent);
}

} // namespace sprintys::vehicle_art
