/*
 * Paints the parts that vehicles share, from tyres and glass to engines, seats and race numbers.
 * Most are sized by a rectangle or radius from the caller, while the blower and engine have fixed
 * sizes and take only their rear edge, `top`. The usual path is to lay a base shape, add detail
 * clipped to it, and finish with whatever lies on top. Wheels hand on to tyres and then to the
 * tread, and the engine ends by painting the blower.
 */
#include "ui/art/vehicle_parts.h"

#include "ui/art/vehicle_materials.h"
#include "ui/art/vehicle_shapes.h"

#include <QTransform>

#include <algorithm>
#include <string>

namespace sprintys::vehicle_art {
namespace {

constexpr QRgb rubber = 0x4d535d;

void paintLugs(Canvas& canvas, const QRectF& area) {
    // The spacing follows the tyre's width, which must be above 0 because the count divides by it.
    const double pitch = area.width() * 0.36;
    const double middle = area.center().x();
    const double top = area.top() - pitch;
    QPainterPath pair = line(area.left(), top, middle, top + pitch);
    pair.addPath(line(area.right(), top + pitch / 2, middle, top + pitch * 1.5));
    // The pattern begins one pitch before the tyre and has two extra rows so that the slanted lugs
    // cover both ends. A tyre 10 wide and 20 long has a pitch of 3.6 and 7 rows, the last starting
    // 18 along. The overrun is left to the clip in paintTyre.
    const QPainterPath lugs = repeated(pair, static_cast<int>(area.height() / pitch) + 2, {0, pitch});
    canvas.stroke(lugs.translated(0, pitch * 0.25), shade(0.65), pitch * 0.36);
    canvas.stroke(lugs, QColor(0x838b96), pitch * 0.28);
}

/// Evenly spaced lines that run round the tyre.
QPainterPath grooves(const QRectF& area, int count) {
    // The lines cut the width into `count` + 1 equal ribs: three on a tyre 8 wide fall 2, 4 and 6
    // in.
    const double pitch = area.width() / (count + 1);
    const double x = area.left() + pitch;
    return repeated(line(x, area.top(), x, area.bottom()), count, {pitch, 0});
}

void paintTreadBlocks(Canvas& canvas, const QRectF& area) {
    constexpr double pitch = 1.6;
    const QPainterPath cut = line(area.left(), area.top(), area.right(), area.top());
    // The extra cut counts the one on the rear edge itself. A length of 17 gives 11 cuts, the last
    // 16 along.
    canvas.stroke(repeated(cut, static_cast<int>(area.height() / pitch) + 1, {0, pitch}), shade(0.4), 0.4);
    canvas.stroke(grooves(area, 3), shade(0.6), 0.45);
}

void paintTread(Canvas& canvas, const QRectF& area, Tread tread) {
    switch (tread) {
    case Tread::Road: return paintTreadBlocks(canvas, area);
    case Tread::Slick: return canvas.stroke(grooves(area, 5), light(0.06), 1);
    case Tread::Lugged: return paintLugs(canvas, area);
    }
}

/// The stroke of a digit, in a cell that reaches 2 to each side and 4 up and down.
Corners digitStroke(char digit) {
    switch (digit) {
    case '1': return {{-1.4, -2.5}, {0.5, -4}, {0.5, 4}};
    case '2': return {{-2, -2.2}, {-1.8, -4, 2}, {2, -4, 2}, {2, -1, 2}, {-2, 4}, {2, 4}};
    case '3': return {{-2, -4}, {2, -4}, {-0.5, -0.6}, {2.2, -0.6, 2}, {2.2, 4, 2.5}, {-1.5, 4, 1}, {-2, 3}};
    case '4': return {{1, 4}, {1, -4}, {-2.2, 1.8}, {2.2, 1.8}};
    case '5': return {{2, -4}, {-1.6, -4}, {-1.9, -0.6}, {2.1, -0.9, 2.5}, {2.1, 4, 2.5}, {-2, 4}};
    case '6': return {{1.4, -4}, {-2, -4, 3.5}, {-2, 4, 2}, {2, 4, 2}, {2, -0.6, 2}, {-2, -0.4}};
    case '7': return {{-2, -4}, {2, -4}, {-0.8, 4}};
    case '8':
        return {{0, -0.2},    {-1.8, -0.6, 2}, {-1.8, -4, 2}, {1.8, -4, 2}, {1.8, -0.6, 2},
                {-2, 0.2, 2}, {-2, 4, 2},      {2, 4, 2},     {2, 0.2, 2},  {0, -0.2}};
    case '9': return {{-1.4, 4}, {2, 4, 3.5}, {2, -4, 2}, {-2, -4, 2}, {-2, 0.6, 2}, {2, 0.4}};
    // Zero has no case of its own and is drawn here. The stroke starts and ends halfway along its
    // top, so the join falls on a straight part and not in a corner.
    default: return {{0, -4}, {2, -4, 2}, {2, 4, 2}, {-2, 4, 2}, {-2, -4, 2}, {0, -4}};
    }
}

} // namespace

void paintTyre(Canvas& canvas, const QRectF& area, Tread tread) {
    const QPainterPath tyre =
        block(area.left(), area.top(), area.right(), area.bottom(), std::min(area.width() * 0.33, 3.5));
    canvas.raised(tyre, roller(rubber));
    canvas.within(tyre, [&] { paintTread(canvas, area, tread); });
    canvas.stroke(shrunk(tyre, 0.55), light(0.3), 0.5);
}

// The area describes the wheel at positive x. The hub goes first so that the tyre hides all but
// the 1.5 that stands out beyond its outer side.
void paintWheels(Canvas& canvas, const QRectF& area, Tread tread) {
    canvas.onBothSides([&] {
        canvas.solid(oval(area.right() - 0.2, area.center().y(), 1.7, area.height() * 0.3),
                     roller(colour::alloy));
        paintTyre(canvas, area, tread);
    });
}

void paintGlass(Canvas& canvas, const QPainterPath& pane) {
    const QRectF area = pane.boundingRect();
    // The lean depends on the pane's height alone, so streaks keep one angle on wide and narrow
    // panes. On a pane 40 by 20 the first streak spans 10.8 to 16.8 at the top and, 11 further
    // left, -0.2 to 5.8 at the bottom, which is why it needs the clip.
    const auto streak = [&](double from, double to) {
        const double left = area.left() + area.width() * from;
        const double right = area.left() + area.width() * to;
        const double slant = area.height() * 0.55;
        return polygon({{left, area.top()},
                        {right, area.top()},
                        {right - slant, area.bottom()},
                        {left - slant, area.bottom()}});
    };
    canvas.solid(pane, glass());
    canvas.within(pane, [&] {
        canvas.fill(streak(0.27, 0.42), light(0.22));
        canvas.fill(streak(0.46, 0.5), light(0.16));
    });
}

void paintGrille(Canvas& canvas, const QPainterPath& opening, const QPainterPath& bars,
                 const QColor& barColour) {
    canvas.solid(opening, QColor(0x1b1f26));
    // Clipping lets callers pass bars that run past the opening.
    canvas.within(opening, [&] { canvas.stroke(bars, barColour, 0.6); });
}

void paintRoundLamp(Canvas& canvas, double x, double y, double radius) {
    // The chrome sits 0.15 of the radius behind the lens, so its ring is 0.43 of the radius deep
    // at the rear and only 0.13 at the front.
    canvas.solid(oval(x, y - radius * 0.15, radius, radius * 0.92), chrome());
    canvas.fill(oval(x, y, radius * 0.76, radius * 0.64), lens());
    canvas.stroke(oval(x, y, radius * 0.76, radius * 0.64), shade(0.5), 0.25);
}

void paintPipeMouth(Canvas& canvas, double x, double y, double radius) {
    canvas.raised(canvas.circle(x, y, radius), chrome());
    canvas.fill(canvas.circle(x, y, radius * 0.6), QColor(colour::ink));
}

// The whole part takes up 17 units from `top`, which callers allow for when they leave room for
// it.
void paintBlower(Canvas& canvas, double top) {
    canvas.raised(centredBlock(6.5, top, top + 14, 1.5), barrel(colour::steel), 1.5);
    canvas.stroke(repeated(line(-6, top + 2, 6, top + 2), 7, {0, 1.6}), shade(0.5), 0.45);
    canvas.solid(centredBlock(3.5, top + 14, top + 17, 0.8), roller(colour::plastic));
    // The intake goes over the ribs and hides the middle of them.
    canvas.raised(symmetric({{3.2, top + 1, 2}, {5.8, top + 9, 3}, {5.8, top + 13, 1}}), chrome());
    canvas.fill(centredBlock(5.3, top + 9.6, top + 12.7, 1.5), QColor(colour::ink));
    canvas.fill(repeated(oval(-3.3, top + 11.1, 1.4, 1.15), 3, {3.3, 0}), QColor(colour::red));
}

void paintEngine(Canvas& canvas, double top) {
    canvas.raised(centredBlock(9, top, top + 21, 2), barrel(colour::plastic), 1.5);
    canvas.onBothSides([&] {
        // Pipes, their dark mouths and the red caps all step by 4.2, so the rows stay in line.
        // Change one step and the others must follow.
        canvas.tube(repeated(polyline({{10, top + 5}, {15, top + 5, 3}, {18, top + 1}}), 4, {0, 4.2}),
                    colour::alloy, 1.9);
        canvas.fill(repeated(oval(18, top + 1, 0.75, 0.75), 4, {0, 4.2}), QColor(colour::ink));
        // The cover runs from 6.5 to 12 and hides the inner ends of the pipes, which start at 10.
        canvas.solid(block(6.5, top + 1, 12, top + 20, 1.8), chrome());
        canvas.fill(repeated(oval(9.3, top + 4.2, 0.7, 0.7), 4, {0, 4.2}), QColor(colour::red));
    });
    // The blower fills `top` + 3 to `top` + 20, within the block's 21.
    paintBlower(canvas, top + 3);
}

// The area must be centred on x = 0, because its right edge is used as the half-width of the
// blade. The end plates straddle the blade's ends and stand out at front and rear, so they are
// painted last.
void paintAerofoil(Canvas& canvas, const QRectF& area, const QColor& blade, const QColor& endPlates) {
    const double flap = area.top() + area.height() * 0.36;
    canvas.raised(centredBlock(area.right(), area.top(), area.bottom(), 1), roller(blade), 2.2);
    canvas.seam(line(area.left(), flap, area.right(), flap));
    canvas.stroke(line(area.left(), area.bottom() - 0.7, area.right(), area.bottom() - 0.7), light(0.4), 0.5);
    canvas.solid(
        paired(block(area.right() - 1, area.top() - 0.8, area.right() + 1, area.bottom() + 1.2, 0.8)),
        enamel(endPlates));
}

void paintSeat(Canvas& canvas, const QRectF& area, const QColor& upholstery) {
    const double x = area.center().x();
    const double width = area.width();
    const double backrest = area.top() + area.height() * 0.42;
    canvas.solid(block(area.left(), area.top() + 2, area.right(), area.bottom(), 3), dome(upholstery));
    // Four pleats at -0.24, -0.08, 0.08 and 0.24 of the width lie evenly about the middle. They
    // start at the front edge of the backrest, which is painted next, followed by the headrest on
    // top of it.
    canvas.stroke(repeated(line(x - width * 0.24, backrest, x - width * 0.24, area.bottom() - 1.5), 4,
                           {width * 0.16, 0}),
                  shade(0.3), 0.4);
    canvas.raised(block(area.left(), area.top() + 1, area.right(), backrest, 3), roller(upholstery));
    canvas.raised(block(x - width * 0.26, area.top(), x + width * 0.26, area.top() + 3.6, 1.6),
                  dome(upholstery), 0.6);
}

void paintSteeringWheel(Canvas& canvas, double x, double y, double radius) {
    canvas.tube(line(x - radius, y, x + radius, y), colour::alloy, 0.7);
    canvas.tube(oval(x, y, radius, radius * 0.55), colour::steel, 0.9);
}

void paintHelmet(Canvas& canvas, double y, double radius, const QColor& stripe) {
    const QPainterPath shell = oval(0, y, radius, radius * 1.12);
    canvas.raised(shell, dome(colour::white));
    canvas.within(shell, [&] {
        canvas.fill(centredBlock(radius * 0.28, y - 2 * radius, y + radius), stripe);
        // The visor's centre lies close to the shell's front edge, so the clip leaves only a band
        // from 0.5 to 1.12 of the radius ahead of `y`. It also covers the front end of the stripe.
        canvas.solid(oval(0, y + radius * 1.05, radius, radius * 0.55), glass());
    });
}

void paintRaceNumber(Canvas& canvas, int number, double y, double radius) {
    constexpr double pitch = 6.2;
    const std::string digits = std::to_string(number);
    QPainterPath strokes;
    // Centres the digits on x = 0: two of them sit at -3.1 and 3.1. The text has at least one
    // character, so the unsigned subtraction cannot wrap.
    double x = -pitch * static_cast<double>(digits.size() - 1) / 2;
    for (const char digit : digits) {
        strokes.addPath(polyline(digitStroke(digit)).translated(x, 0));
        x += pitch;
    }
    // The digits are drawn for a disc of radius 8.4, where one or two fit inside. A disc of 4.2
    // halves both the strokes and the pen.
    const double scale = radius / 8.4;
    canvas.solid(canvas.circle(0, y, radius), QColor(colour::white));
    // Scaling comes before the move, so `y` itself is not scaled.
    canvas.stroke(QTransform::fromScale(scale, scale).map(strokes).translated(0, y), QColor(colour::ink),
                  1.55 * scale);
}

} // namespace sprintys::vehicle_art
