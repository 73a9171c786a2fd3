/*
 * Paints the fittings that sit on a car's bonnet, roof and tail. Each of the three public
 * functions switches on one field of the style and passes the work to a file-local helper. Roof
 * and bonnet fittings take their place from the cabin plan, so they follow the body, while several
 * tail fittings use fixed sheet coordinates. Across the sheet x runs out from the centre line at
 * 0, and y grows from tail to nose, so the `top` of a rectangle is its rear edge. Later strokes
 * cover earlier ones, so the order of calls inside a helper is its layering.
 */
#include "ui/art/vehicle_details.h"

#include "ui/art/vehicle_cabins.h"
#include "ui/art/vehicle_liveries.h"
#include "ui/art/vehicle_materials.h"
#include "ui/art/vehicle_parts.h"
#include "ui/art/vehicle_shapes.h"

namespace sprintys::vehicle_art {
namespace {

// The dark copy goes down first, 0.7 to the right, and the light line then covers its near edge.
// For an upright crease at x = 10, light fills 9.7 to 10.3 and shadow shows from there to 11.15,
// which reads as a ridge lit from the left.
void paintCreases(Canvas& canvas, const QPainterPath& creases) {
    canvas.stroke(creases.translated(0.7, 0), shade(0.22), 0.9);
    canvas.stroke(creases, light(0.38), 0.6);
}

// The sheen is translucent, so the bonnet's paint and livery must already be there to show
// through. The front end is fixed at y = 90, so `cowl` + 2 has to stay behind that.
void paintBulge(Canvas& canvas, double cowl) {
    const QPainterPath bulge = symmetric({{9.5, cowl + 2, 2}, {6.5, 90, 4}});
    canvas.fill(bulge, sheen());
    paintCreases(canvas, bulge);
}

// Here `width` is half the scoop's width at its mouth. The outline is built about x = 0 and moved
// before it is painted, so the livery on it still lines up with the bonnet around it.
void paintScoop(Canvas& canvas, const Style& style, double x, double top, double width) {
    const QPainterPath scoop = symmetric({{width * 0.65, top, 3}, {width, top + 13, 1}}).translated(x, 0);
    canvas.shadow(scoop, 1);
    paintPanel(canvas, style, scoop, 1);
    // The dark mouth stays 0.8 inside the outline on both sides. With `x` = -7 and `width` = 3.8
    // it runs from -10 to -4.
    canvas.fill(block(x - width + 0.8, top + 10.6, x + width - 0.8, top + 12.6, 0.8), QColor(colour::ink));
}

void paintLouvres(Canvas& canvas, double top) {
    const QPainterPath louvres = paired(repeated(line(6, top, 12, top), 6, {-0.15, 2.1}));
    canvas.stroke(louvres.translated(0, 0.7), light(0.4), 0.5);
    canvas.stroke(louvres, shade(0.75), 0.8);
}

// The bars run from x = 7 to 15, past the opening's 8 to 14, and rely on paintGrille to clip them.
void paintVents(Canvas& canvas, double top) {
    canvas.onBothSides([&] {
        paintGrille(canvas, polygon({{8, top, 1}, {14, top - 1, 1}, {12.5, top + 9, 1}, {8.5, top + 10, 1}}),
                    repeated(line(7, top + 1, 15, top), 5, {0, 2}), colour::steel);
    });
}

/// The flat middle of the roof, where things can be fitted.
QRectF roofDeck(const CabinPlan& cabin) {
    // The deck is centred on x = 0, and the helpers use `deck.right()` as its half-width. A
    // `roofWidth` of 20 with a roof from 30 to 60 gives x from -16 to 16 and y from 33.5 to 56.5.
    // The roof must be longer than 7 and `roofWidth` more than 4, or the deck has no area.
    return {QPointF(-cabin.roofWidth + 4, cabin.roofRear + 3.5),
            QPointF(cabin.roofWidth - 4, cabin.roofFront - 3.5)};
}

void paintFoldingRoof(Canvas& canvas, const QRectF& deck) {
    const double width = deck.right() - 2;
    canvas.solid(centredBlock(width, deck.top() + 2, deck.bottom(), 2), enamel(0xd8c9a3));
    // Four seams cut the cover into five equal folds. On a deck 22 deep the pitch is 4, with seams
    // 6, 10, 14 and 18 from the deck's rear edge and the cover ending at 22.
    const double pitch = (deck.height() - 2) / 5;
    canvas.seam(repeated(line(-width, deck.top() + 2 + pitch, width, deck.top() + 2 + pitch), 4, {0, pitch}));
}

void paintRails(Canvas& canvas, const QRectF& deck) {
    const double x = deck.right();
    const QPainterPath rails = paired(line(x, deck.top(), x, deck.bottom()));
    // The step of the deck's height less 8 puts the second bar as far from the front end as the
    // first is from the rear, 4 units.
    const QPainterPath bars =
        repeated(line(-x - 1, deck.top() + 4, x + 1, deck.top() + 4), 2, {0, deck.height() - 8});
    canvas.stroke(bars.translated(1, 1.2), shade(0.3), 1.5);
    canvas.tube(rails, colour::alloy, 1.1);
    canvas.tube(bars, colour::steel, 1.1);
}

void paintSuitcase(Canvas& canvas, const QRectF& area, const QColor& leather) {
    canvas.raised(block(area.left(), area.top(), area.right(), area.bottom(), 1.5), enamel(leather), 1.3);
    const double y = area.top() + area.height() * 0.25;
    // The straps lie at a quarter and three quarters of the case's depth.
    canvas.stroke(repeated(line(area.left(), y, area.right(), y), 2, {0, area.height() / 2}),
                  leather.darker(190), 1.1);
}

// The rails go first because the cases rest on them. The rectangles are given as x, y, width and
// height, so the cases span -12 to 1 and 2.5 to 12, whatever the width of the roof.
void paintLuggage(Canvas& canvas, const QRectF& deck) {
    paintRails(canvas, deck);
    paintSuitcase(canvas, {-12, deck.top() + 0.5, 13, deck.height() - 1}, 0xa5622f);
    paintSuitcase(canvas, {2.5, deck.top() + 3, 9.5, deck.height() - 6}, 0x3f77a8);
}

void paintSkiBox(Canvas& canvas, const QRectF& deck) {
    const QPainterPath box =
        symmetric({{8, deck.top() - 1, 3}, {9, deck.center().y(), 12}, {7, deck.bottom() + 3, 8}});
    paintRails(canvas, deck);
    canvas.shadow(box, 2);
    // A plain panel keeps the car's livery off the box.
    paintPlainPanel(canvas, colour::alloy, box, 2.5);
}

// The board overhangs the deck at both ends. As the deck starts 3.5 inside the roof, the tail
// reaches 9.5 behind the roof's rear edge.
void paintSurfboard(Canvas& canvas, const QRectF& deck) {
    const double tail = deck.top() - 13;
    const double tip = deck.bottom() + 11;
    paintRails(canvas, deck);
    canvas.raised(symmetric({{3, tail, 2}, {8, deck.center().y(), 22}, {0, tip + 1, 2}}), enamel(0xffd54a),
                  2);
    canvas.stroke(line(0, tail + 1, 0, tip - 2), QColor(colour::red), 1.6);
}

void paintAerial(Canvas& canvas, const QRectF& deck) {
    canvas.stroke(line(0, deck.top() + 3, 3.5, deck.top() - 2), shade(0.25), 0.5);
    canvas.stroke(line(0, deck.top() + 3, 0, deck.top() - 7), QColor(colour::ink), 0.55);
    // The base is painted last to cover the feet of the mast and its shadow.
    canvas.solid(oval(0, deck.top() + 3, 0.9, 1.6), dome(colour::plastic));
}

void paintTaxiSign(Canvas& canvas, double y) {
    canvas.raised(centredBlock(7.5, y - 2.6, y + 2.6, 1.5), roller(0xffc821), 1.5);
    // The inner repeat lays four squares 3 apart, and the outer one adds a second row moved by one
    // square each way, so the two rows interlock between x = -6 and 6.
    canvas.fill(repeated(repeated(block(-6, y - 1.5, -4.5, y), 4, {3, 0}), 2, {1.5, 1.5}),
                QColor(colour::ink));
}

void paintLightBar(Canvas& canvas, const QRectF& deck) {
    const double y = deck.center().y() + 2;
    // This comes to `roofWidth` - 1, so the housing ends 0.2 inside the roof's edge. The amber
    // lamps fill what lies between 4.6 and `x` - 6, which needs a `roofWidth` above 11.6.
    const double x = deck.right() + 3;
    canvas.raised(centredBlock(x + 0.8, y - 3.6, y + 3.6, 2), roller(colour::plastic), 1.6);
    canvas.solid(centredBlock(4, y - 2.6, y + 2.6, 0.5), lens());
    canvas.onBothSides([&] {
        canvas.solid(block(4.6, y - 2.8, x - 6, y + 2.8, 0.8), dome(colour::amber));
        canvas.solid(block(x - 6, y - 2.8, x, y + 2.8, 1.6), dome(0x2f8cff));
    });
}

// The tips sit further forward than the middle. With `top` = 6.8 and `depth` = 2.4 the blade spans
// 6.8 to 9.2 at the centre and 7.8 to 10.7 at its tips.
void paintSpoiler(Canvas& canvas, const Style& style, double width, double top, double depth) {
    const QPainterPath blade = symmetric({{width * 0.5, top, 10},
                                          {width, top + 1, 2},
                                          {width, top + depth + 1.5, 1.5},
                                          {width * 0.6, top + depth, 10}});
    canvas.shadow(blade, depth * 0.4);
    paintPanel(canvas, style, blade, 0.9);
}

void paintEngineGrille(Canvas& canvas, double top, const QColor& bars) {
    // Eleven bars 1.5 apart run from x = -7.5 to 7.5, leaving 1.5 clear at each end of the
    // opening.
    paintGrille(canvas, centredBlock(9, top, top + 5, 1.5),
                repeated(line(-7.5, top, -7.5, top + 5), 11, {1.5, 0}), bars);
}

void paintWhaleTail(Canvas& canvas, const Style& style) {
    const QPainterPath tray = symmetric({{22, 5, 4}, {20, 17, 3}});
    canvas.raised(tray, roller(colour::plastic), 1.8);
    // Shrinking the painted panel by 1.6 leaves the plastic tray visible as a rim.
    paintPanel(canvas, style, shrunk(tray, 1.6), 0.9);
    paintEngineGrille(canvas, 8.5, colour::steel);
}

void paintDragWing(Canvas& canvas, const Style& style) {
    paintAerofoil(canvas, {-25, 5, 50, 8}, style.accent, style.paint);
    // The packs overlap the rear 1.5 of the wing, so they have to follow it.
    canvas.onBothSides([&] {
        canvas.raised(block(2, 0.8, 10, 6.5, 2), dome(colour::plastic));
        canvas.stroke(line(6, 1.4, 6, 6), QColor(colour::red), 1.3);
    });
}

// The slats reach 22 to each side, and the clip trims them to whatever shape the rear window has,
// dropping those that fall beyond its front edge.
void paintSlats(Canvas& canvas, const CabinPlan& cabin) {
    canvas.within(rearWindowOutline(cabin), [&] {
        canvas.tube(
            repeated(polyline({{-22, cabin.rear + 3.5}, {0, cabin.rear + 1.5, 22}, {22, cabin.rear + 3.5}}),
                     6, {0, 3.2}),
            0x4a515c, 1.5);
    });
}

void paintFins(Canvas& canvas, const Style& style) {
    canvas.onBothSides([&] {
        canvas.raised(polygon({{22, 3, 1}, {26.5, 3, 1}, {27, 14, 8}, {25.5, 34}, {22.5, 14, 8}}),
                      barrel(style.paint));
        canvas.stroke(line(24.3, 4, 25.4, 31), QColor(colour::white), 0.6);
        // The lamp goes last because it covers the rear end of the white line, which starts at y =
        // 4 within the lamp's reach of 5.4.
        canvas.solid(oval(24.2, 3.2, 1.7, 2.2), dome(colour::red));
    });
}

// Each smaller disc covers the middle of the one before, so what shows is a ring: 2 of plastic,
// 1.7 of white and 2 of paint round the chrome hub.
void paintSpareWheel(Canvas& canvas, const Style& style) {
    canvas.raised(canvas.circle(0, 13, 8.3), dome(colour::plastic), 1.4);
    canvas.solid(canvas.circle(0, 13, 6.3), QColor(colour::white));
    canvas.solid(canvas.circle(0, 13, 4.6), dome(style.paint));
    canvas.solid(canvas.circle(0, 13, 2.6), chrome());
}

void paintTimber(Canvas& canvas) {
    // Plank and grain are both drawn from the origin and moved together. The planks are 5 wide and
    // start 5.5 apart, which leaves a gap of 0.5.
    for (const QPointF end : {QPointF(-18, 3), QPointF(-12.5, 1), QPointF(-7, 4)}) {
        canvas.raised(block(0, 0, 5, 32, 0.5).translated(end), enamel(0xe0b878));
        canvas.stroke(polyline({{2, 2}, {3.2, 11, 6}, {1.6, 20, 6}, {2.8, 30}}).translated(end),
                      QColor(colour::wood), 0.45);
    }
    canvas.raised(canvas.circle(11, 26, 7), dome(0x2f6fb5), 1.4);
    canvas.seam(canvas.circle(11, 26, 5.6));
    canvas.solid(canvas.circle(13.5, 23.5, 1.1), chrome());
}

} // namespace

// The switch has no default, so a compiler that checks enum switches can point out a new
// enumerator that is not handled here.
void paintBonnetDetail(Canvas& canvas, const Style& style, const CabinPlan& cabin) {
    const double cowl = cabin.cowl;
    switch (style.bonnet) {
    case Bonnet::Plain: return;
    case Bonnet::Creased:
        return paintCreases(canvas, paired(polyline({{12, cowl + 2}, {11, 82, 8}, {7.5, 90}})));
    case Bonnet::ChromeStrip: return canvas.tube(line(0, cowl + 2, 0, 90), colour::white, 0.7);
    case Bonnet::Bulge: return paintBulge(canvas, cowl);
    case Bonnet::Scoop: return paintScoop(canvas, style, 0, cowl + 7, 8.5);
    case Bonnet::TwinScoops:
        paintScoop(canvas, style, -7, cowl + 4, 3.8);
        return paintScoop(canvas, style, 7, cowl + 4, 3.8);
    case Bonnet::Louvres: return paintLouvres(canvas, cowl + 6);
    case Bonnet::Vents: return paintVents(canvas, cowl + 8);
    case Bonnet::Blower:
        // The hole has to be painted before the blower. The blower covers `cowl` + 3 to `cowl` +
        // 20, so 1 unit of dark shows at each end.
        canvas.solid(centredBlock(7.8, cowl + 2, cowl + 21, 2), QColor(colour::ink));
        return paintBlower(canvas, cowl + 3);
    }
}

void paintRoofDetail(Canvas& canvas, const Style& style, const CabinPlan& cabin) {
    const QRectF deck = roofDeck(cabin);
    switch (style.roof) {
    // Neither of these adds a fitting to the deck.
    case Roof::Plain:
    case Roof::Contrast: return;
    case Roof::Sunroof:
        return paintGlass(canvas,
                          centredBlock(deck.right() - 3.5, deck.bottom() - 9, deck.bottom() - 0.5, 1.8));
    case Roof::Glass:
        return paintGlass(canvas, centredBlock(deck.right(), deck.top(), deck.bottom() + 0.5, 2.5));
    // Starting each pane 2.2 from the centre line leaves a bar 4.4 wide between them.
    case Roof::TBar:
        return paintGlass(canvas,
                          paired(block(2.2, deck.top() + 1, deck.right() + 2.5, deck.bottom() + 0.5, 1.5)));
    case Roof::Folding: return paintFoldingRoof(canvas, deck);
    // The step spreads five ribs evenly, 3 in from each side. On a deck 30 wide they fall at -12,
    // -6, 0, 6 and 12.
    case Roof::Ribbed:
        return paintCreases(
            canvas, repeated(line(deck.left() + 3, deck.top() + 1, deck.left() + 3, deck.bottom() - 1), 5,
                             {(deck.width() - 6) / 4, 0}));
    case Roof::Rails: return paintRails(canvas, deck);
    case Roof::Luggage: return paintLuggage(canvas, deck);
    case Roof::SkiBox: return paintSkiBox(canvas, deck);
    case Roof::Surfboard: return paintSurfboard(canvas, deck);
    case Roof::Aerial: return paintAerial(canvas, deck);
    case Roof::Vent:
        return canvas.raised(centredBlock(4, deck.bottom(), deck.bottom() + 2.6, 1), roller(colour::plastic),
                             0.6);
    case Roof::TaxiSign: return paintTaxiSign(canvas, deck.center().y() + 3);
    case Roof::LightBar: return paintLightBar(canvas, deck);
    }
}

void paintTailDetail(Canvas& canvas, const Style& style, const CabinPlan& cabin) {
    switch (style.tail) {
    case Tail::Plain: return;
    case Tail::Lip: return paintSpoiler(canvas, style, 21, 6.8, 2.4);
    // The blade starts 3 behind the roof and is 3.4 deep, so its middle laps over the roof's edge
    // by 0.4 and no gap shows.
    case Tail::RoofSpoiler: return paintSpoiler(canvas, style, cabin.roofWidth, cabin.roofRear - 3, 3.4);
    case Tail::Wing:
        return paintAerofoil(canvas, {-24, 7.5, 48, 5}, style.paint, QColor(style.paint).darker(130));
    case Tail::RaceWing: return paintAerofoil(canvas, {-28, 2.5, 56, 8.5}, style.accent, style.paint);
    case Tail::DragWing: return paintDragWing(canvas, style);
    case Tail::WhaleTail: return paintWhaleTail(canvas, style);
    case Tail::Slats: return paintSlats(canvas, cabin);
    // The grille is 5 deep, which leaves 3 units between it and `cabin.rear`.
    case Tail::EngineGrille: return paintEngineGrille(canvas, cabin.rear - 8, style.paint);
    case Tail::Fins: return paintFins(canvas, style);
    case Tail::SpareWheel: return paintSpareWheel(canvas, style);
    case Tail::Timber: return paintTimber(canvas);
    }
}

} // namespace sprintys::vehicle_art
