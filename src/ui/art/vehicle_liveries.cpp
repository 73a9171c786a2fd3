/*
 * Paints pieces of bodywork in three layers: an enamel base, the livery clipped to the piece, and
 * translucent relief with a dark outline. The liveries are drawn in sheet coordinates and take
 * nothing from the panel, so neighbouring panels show parts of one picture. The small functions
 * below either return a pattern's path for one fill or paint a pattern that needs several colours.
 * The relief has to come last, because it shades the livery as well as the paint.
 */
#include "ui/art/vehicle_liveries.h"

#include "ui/art/vehicle_materials.h"
#include "ui/art/vehicle_shapes.h"

#include <QLineF>
#include <QLinearGradient>

#include <array>

namespace sprintys::vehicle_art {
namespace {

// Also serves as the centre and reach of the sun's rays, not just for the scattered marks.
struct Spot {
    double x;
    double y;
    double radius;
};

// The places are fixed, so each panel that is painted clips the same arrangement. None lies
// between y = 31 and y = 72.
constexpr auto scatteredSpots = std::to_array<Spot>({{-8, 76, 5.5},
                                                     {7, 86, 4.5},
                                                     {10, 72, 3.5},
                                                     {-24, 74, 4},
                                                     {25, 79, 4},
                                                     {-6, 89, 2.6},
                                                     {-25, 25, 4},
                                                     {25, 17, 4.2},
                                                     {-9, 14, 3.5},
                                                     {24, 31, 2.6}});

// Angles follow QLineF, which counts anticlockwise on screen, so 90 degrees points to lower y, the
// tail. For the spot {14, 70, 3.8}, 90 degrees and a `reach` of 1.1 give (14, 65.82).
QPointF around(const Spot& spot, double degrees, double reach) {
    return QPointF(spot.x, spot.y) + QLineF::fromPolar(spot.radius * reach, degrees).p2();
}

/// A five-pointed figure: a star when `tipWidth` (in degrees) is 0, a flower when it is broad.
QPainterPath rosette(const Spot& spot, double tipWidth) {
    Corners corners;
    // Starting at 90 points the first tip at the tail, and stopping short of 450 gives five tips,
    // 72 degrees apart.
    for (int degrees = 90; degrees < 450; degrees += 72) {
        const QPointF notch = around(spot, degrees - 36, 0.4);
        corners.push_back({notch.x(), notch.y()});
        // Two corners stand either side of each tip. At a `tipWidth` of 0 they coincide and make a
        // sharp point; at 27 they open a petal across 54 of the 72 degrees.
        for (const double side : {-tipWidth, tipWidth}) {
            const QPointF tip = around(spot, degrees + side, 1.1);
            corners.push_back({tip.x(), tip.y(), tipWidth});
        }
    }
    return polygon(corners);
}

void paintStars(Canvas& canvas, const QColor& accent) {
    // Accent stripes start at -27 and red ones at -21, both 6 wide and 12 apart, so together they
    // fill -27 to 27 without gaps. They end at y = 64, behind the rearmost star tip at 65.82.
    canvas.fill(repeated(block(-27, 0, -21, 64), 5, {12, 0}), accent);
    canvas.fill(repeated(block(-21, 0, -15, 64), 4, {12, 0}), QColor(colour::red));
    for (const Spot& spot : {Spot{14, 70, 3.8}, Spot{20, 79, 3.2}, Spot{9, 84, 3.8}}) {
        canvas.fill(paired(rosette(spot, 0)), accent);
    }
}

void paintFlowers(Canvas& canvas, const QColor& accent) {
    for (const Spot& spot : scatteredSpots) {
        canvas.fill(rosette(spot, 27), QColor(colour::white));
        // The centre's radius of 0.34 is below the notches' 0.4, so white shows all round it.
        canvas.fill(canvas.circle(spot.x, spot.y, spot.radius * 0.34), accent);
    }
}

void paintRust(Canvas& canvas) {
    const QPainterPath patch = polygon(
        {{0, -6, 2}, {3, -3, 2}, {2, 0, 1}, {5, 3, 2}, {1, 7, 2}, {-1, 3, 1}, {-4, 2, 2}, {-2, -2, 1}});
    for (const QPointF place :
         {QPointF(-26, 80), QPointF(25, 71), QPointF(25, 13), QPointF(-26, 27), QPointF(11, 92)}) {
        // The faint stroke is 2 wide and centred on the edge, so about 1 unit stays outside the
        // fill as a stain.
        canvas.stroke(patch.translated(place), QColor(150, 85, 35, 70), 2);
        canvas.fill(patch.translated(place), QColor(130, 66, 28, 200));
        canvas.fill(repeated(oval(-4, -5, 0.6, 0.8), 2, {-1.5, 3}).translated(place),
                    QColor(130, 66, 28, 170));
    }
}

void paintFlames(Canvas& canvas, const QColor& accent) {
    const QPainterPath flames =
        symmetric({{0, 58},       {3.5, 68, 5}, {0.5, 76, 4},  {4, 84, 3},    {8, 77, 4},  {5.5, 71, 3},
                   {9, 62},       {9, 70, 3},   {13, 77, 4},   {11, 83, 3},   {16, 83, 3}, {18, 74, 4},
                   {14.5, 68, 4}, {18, 56},     {18.5, 66, 4}, {22.5, 72, 3}, {22, 79, 3}, {26, 73, 4},
                   {23, 60, 7},   {26, 42},     {27, 58, 6},   {34, 68},      {34, 100}});
    // Unlike the material brushes, this gradient is set in sheet units, so its colours carry on
    // from one panel to the next. It runs from the nose to the tail and reaches the accent at 95 -
    // 0.4 * 43 = 77.8.
    QLinearGradient heat(0, 95, 0, 52);
    heat.setStops({{0, 0xffe95c}, {0.4, accent}, {1, 0xff5a14}});
    canvas.fill(flames, heat);
    canvas.stroke(flames, light(0.75), 0.4);
}

void paintChequers(Canvas& canvas, const QColor& accent) {
    constexpr double side = 4.5;
    // Eight squares 9 apart cover -36 to 31.5. The copy moved by one square covers -31.5 to 36 and
    // fills the gaps between the two outer rows, so the band is three squares, or 13.5, deep.
    const QPainterPath row = repeated(block(-36, 0, -36 + side, side), 8, {2 * side, 0});
    QPainterPath chequers = repeated(row, 2, {0, 2 * side});
    chequers.addPath(row.translated(side, side));
    for (const double top : {8.0, 67.0}) {
        canvas.fill(centredBlock(36, top, top + 3 * side), QColor(colour::white));
        canvas.fill(chequers.translated(0, top), accent);
    }
}

void paintSash(Canvas& canvas, const QColor& accent) {
    // Each band drops 30 from the right edge to the left, and its copy lies 42 nearer the tail.
    // The depths below leave 1 unit between colours: 58 to 65, 66 to 70 and 71 to 72.5 at the
    // right edge.
    const auto band = [](double top, double depth) {
        return repeated(polygon({{-36, top + 30}, {36, top}, {36, top + depth}, {-36, top + 30 + depth}}), 2,
                        {0, -42});
    };
    canvas.fill(band(58, 7), accent);
    canvas.fill(band(66, 4), QColor(colour::red));
    canvas.fill(band(71, 1.5), accent);
}

QPainterPath rays() {
    // The sun sits near the nose. Its reach of 120 exceeds the 105 or so to the far corner at (36,
    // 0), so the outer ends of the rays stay off the sheet.
    constexpr Spot sun{0, 99, 120};
    QPainterPath fan;
    // The nine angles run from 14 to 166 and are balanced about 90, which points straight at the
    // tail. Each ray is 8 degrees wide.
    for (int degrees = 14; degrees < 180; degrees += 19) {
        const QPointF from = around(sun, degrees - 4, 1);
        const QPointF to = around(sun, degrees + 4, 1);
        fan.addPath(polygon({{sun.x, sun.y}, {from.x(), from.y()}, {to.x(), to.y()}}));
    }
    return fan;
}

QPainterPath lightning() {
    return paired(polygon({{30, 2},
                           {18, 2},
                           {24, 34},
                           {16, 30},
                           {20, 66},
                           {11, 62},
                           {12, 79},
                           {7, 77},
                           {4, 96},
                           {17, 83},
                           {15.5, 72},
                           {27, 78},
                           {23, 44},
                           {31, 49}}));
}

QPainterPath sideStripes() {
    const QPainterPath stripe =
        polygon({{21.5, 0}, {23.3, 0}, {23.3, 66, 8}, {19.3, 100}, {17.5, 100}, {21.5, 66, 8}});
    // A stripe is 1.8 wide and its copy lies 2.7 further out, which leaves a gap of 0.9.
    return paired(repeated(stripe, 2, {2.7, 0}));
}

QPainterPath scallops() {
    return symmetric({{0, 65},
                      {3, 88, 8},
                      {10, 88, 8},
                      {13, 66},
                      {16, 86, 8},
                      {23, 86, 8},
                      {26.5, 40},
                      {34, 90},
                      {34, 100}});
}

void paintArrow(Canvas& canvas, const QColor& accent) {
    canvas.fill(symmetric({{0, 82}, {18, 63}, {18, 73}, {0, 92}}), accent);
    // The line meets the centre at y = 96, 4 ahead of the arrow's own tip at 92.
    canvas.stroke(paired(polyline({{25, 0}, {25, 55, 8}, {21, 64, 4}, {21, 75, 2}, {0, 96}})), accent, 1.1);
}

void paintCentreStripe(Canvas& canvas, const QColor& accent) {
    canvas.fill(centredBlock(4.5, 0, 100), accent);
    canvas.fill(paired(block(5.7, 0, 6.7, 100)), accent);
}

void paintRelief(Canvas& canvas, const QPainterPath& shape, double curve) {
    canvas.fill(shape, sheen());
    // Offset towards the light, the rim is broadest on the side that faces away from it.
    const QPainterPath rim = shape.translated(-curve * 0.12, -curve * 0.08);
    canvas.within(shape, [&] {
        // The strokes overlap most at the edge and thin out inwards, which makes a soft falloff.
        // Where all four lie, their opacities build up to about 0.30; the widest alone reaches a
        // full `curve` inwards at 0.085. The clip keeps their outer halves off the surroundings.
        for (const double share : {2.0, 1.5, 1.0, 0.55}) {
            canvas.stroke(rim, shade(0.085), curve * share);
        }
    });
    canvas.stroke(shrunk(shape, curve * 0.7), edgeLight(), 0.3 + curve * 0.12);
    // The outline comes last to give the clipped layers a firm edge.
    canvas.stroke(shape, QColor(colour::ink), 0.35 + curve * 0.12);
}

/// Covers the whole sheet, so that a pattern runs on from panel to panel.
void paintLivery(Canvas& canvas, const Style& style) {
    const QColor accent(style.accent);
    switch (style.livery) {
    case Livery::Plain: return;
    case Livery::TwinStripes: return canvas.fill(paired(block(1.2, 0, 7, 100)), accent);
    case Livery::WideStripe: return paintCentreStripe(canvas, accent);
    // These stay on one side, as nothing mirrors them: 5 to 7.4, 8.4 to 10.8 and 11.8 to 14.2.
    case Livery::OffsetStripes: return canvas.fill(repeated(block(5, 0, 7.4, 100), 3, {3.4, 0}), accent);
    case Livery::SideStripes: return canvas.fill(sideStripes(), accent);
    case Livery::Flanks:
        return canvas.fill(paired(polygon({{19, 0}, {36, 0}, {36, 100}, {13, 100}, {20, 70, 10}})), accent);
    case Livery::TailBand: return canvas.fill(repeated(centredBlock(36, 9, 12.5), 2, {0, 4.5}), accent);
    case Livery::BonnetPanel: return canvas.fill(symmetric({{17, 60}, {14, 92, 2}}), accent);
    case Livery::Arrow: return paintArrow(canvas, accent);
    case Livery::Chevrons:
        return canvas.fill(repeated(symmetric({{0, 12}, {36, -14}, {36, -8}, {0, 18}}), 7, {0, 13}), accent);
    case Livery::Sash: return paintSash(canvas, accent);
    case Livery::Chequers: return paintChequers(canvas, accent);
    case Livery::Flames: return paintFlames(canvas, accent);
    case Livery::Scallops: return canvas.fill(scallops(), accent);
    case Livery::Lightning: return canvas.fill(lightning(), accent);
    case Livery::Rays: return canvas.fill(rays(), accent);
    case Livery::Stars: return paintStars(canvas, accent);
    case Livery::Flowers: return paintFlowers(canvas, accent);
    case Livery::Rust: return paintRust(canvas);
    }
}

} // namespace

void paintPanel(Canvas& canvas, const Style& style, const QPainterPath& shape, double curve) {
    canvas.fill(shape, enamel(style.paint));
    // The clip is essential, since a livery would otherwise paint across the whole sheet.
    canvas.within(shape, [&] { paintLivery(canvas, style); });
    paintRelief(canvas, shape, curve);
}

void paintPlainPanel(Canvas& canvas, const QColor& paint, const QPainterPath& shape, double curve) {
    canvas.fill(shape, enamel(paint));
    paintRelief(canvas, shape, curve);
}

} // namespace sprintys::vehicle_art
