/*
 * Fits lamps, grille and bumpers to the outline of a body plan. A Fascia stands for one end of the
 * car: it flattens the silhouette once and then answers where the edge runs at a given x, so that
 * parts can be placed by a share of the width and an inset. Tail and nose use the same code with
 * the sign turned round. The helpers paint one kind of part each, and paintTrim calls them in the
 * order in which they overlap.
 */
#include "ui/art/vehicle_trim.h"

#include "ui/art/vehicle_materials.h"
#include "ui/art/vehicle_parts.h"
#include "ui/art/vehicle_shapes.h"

#include <QTransform>

#include <algorithm>
#include <cmath>

namespace sprintys::vehicle_art {
namespace {

enum class End { Tail, Nose };

// Separate wings take fixed widths, and the widths in the plan are then ignored.
double endWidth(const BodyPlan& plan, End end) {
    if (plan.wings == Wings::Separate) {
        return end == End::Nose ? 27 : 22;
    }
    return end == End::Nose ? plan.nose.width : plan.tail.width;
}

/// One end of a car, which knows where its edge runs. An inset is measured from the edge into the car.
class Fascia {
public:
    // The outlines are kept at 8 times the size of the drawing, so y() has to divide them back.
    Fascia(const BodyPlan& plan, End end)
        : m_outward(end == End::Nose ? 1 : -1),
          m_width(endWidth(plan, end)),
          m_outlines(silhouette(plan).toSubpathPolygons(QTransform::fromScale(fineness, fineness))) {}

    [[nodiscard]] double width() const { return m_width; }

    // Finds where the outline crosses the vertical at x and keeps the crossing furthest out. A
    // nose edge at 97 has a reach of 47, so an inset of 4 gives 93; a tail edge at 3 has the same
    // reach and gives 7. Where nothing crosses, the reach stays 0 and the inset counts from the
    // middle.
    [[nodiscard]] double y(double x, double inset) const {
        double reach = 0;
        for (const QPolygonF& outline : m_outlines) {
            for (qsizetype i = 1; i < outline.size(); ++i) {
                const QPointF from = outline[i - 1] / fineness;
                const QPointF to = outline[i] / fineness;
                // Segments with both ends on the same side of x are skipped. That includes upright
                // ones, so the division never meets 0.
                if ((from.x() < x) != (to.x() < x)) {
                    const double crossing = std::lerp(from.y(), to.y(), (x - from.x()) / (to.x() - from.x()));
                    reach = std::max(reach, (crossing - middle) * m_outward);
                }
            }
        }
        return middle + (reach - inset) * m_outward;
    }

    /// Follows the edge between two shares of the width, where -1 is the left corner and 1 the right.
    [[nodiscard]] Corners edge(double from, double to, double fromInset, double toInset) const {
        // A double, so that i / steps is a fraction and not an integer division.
        constexpr double steps = 12;
        Corners corners;
        for (int i = 0; i <= steps; ++i) {
            const double x = std::lerp(from, to, i / steps) * m_width;
            corners.push_back({x, y(x, std::lerp(fromInset, toInset, i / steps)), 2});
        }
        return corners;
    }

    [[nodiscard]] QPainterPath strip(double from, double to, double fromDepth, double toDepth) const {
        constexpr double margin = 1.2;
        Corners corners = edge(from, to, margin, margin);
        // The inner row runs backwards, with its depths swapped to match, so that the figure
        // closes without crossing itself. Depths of 1.8 and 2.4 put it 3 and 3.6 in from the edge.
        const Corners back = edge(to, from, margin + toDepth, margin + fromDepth);
        corners.insert(corners.end(), back.begin(), back.end());
        return polygon(corners);
    }

private:
    static constexpr double middle = 50;

    /// Qt flattens curves to about a unit, which is too coarse on this sheet.
    static constexpr double fineness = 8;

    double m_outward;
    // The distance from the centre line to a corner, so half of the whole end.
    double m_width;
    QList<QPolygonF> m_outlines;
};

void paintRoundLamps(Canvas& canvas, const Fascia& nose, double share, double radius, double inset) {
    const double x = nose.width() * share;
    canvas.onBothSides([&] { paintRoundLamp(canvas, x, nose.y(x, inset), radius); });
}

void paintStripLamps(Canvas& canvas, const Fascia& nose, double from, double innerDepth, double outerDepth) {
    canvas.onBothSides([&] {
        // Lens and indicator meet at 0.84 with the same depth, so their joint shows no step.
        canvas.solid(nose.strip(from, 0.84, innerDepth, outerDepth), lens());
        canvas.solid(nose.strip(0.84, 0.95, outerDepth, outerDepth * 0.8), QColor(colour::amber));
    });
}

void paintSweptLamps(Canvas& canvas, const Fascia& nose) {
    const double x = nose.width() * 0.72;
    canvas.onBothSides([&] {
        canvas.solid(nose.strip(0.42, 0.9, 1.8, 7), lens());
        canvas.stroke(oval(x, nose.y(x, 4), 1.5, 1.5), QColor(colour::steel), 0.5);
    });
}

void paintOvalLamps(Canvas& canvas, const Fascia& nose) {
    const double x = nose.width() * 0.72;
    const double y = nose.y(x, 6.5);
    canvas.onBothSides([&] {
        canvas.solid(oval(x, y, 3.3, 4.6), chrome());
        canvas.solid(oval(x, y + 0.7, 2.4, 3.2), lens());
    });
}

void paintPopUpLamps(Canvas& canvas, const Fascia& nose) {
    const double x = nose.width() * 0.66;
    const double y = nose.y(x, 5.5);
    canvas.onBothSides([&] {
        canvas.seam(block(x - 4.5, y - 6.5, x + 4.5, y, 0.8));
        canvas.solid(block(x - 4.5, y - 1.8, x + 4.5, y + 0.5, 0.6), lens());
        canvas.solid(nose.strip(0.55, 0.85, 1.6, 1.6), QColor(colour::amber));
    });
}

void paintHeadlamps(Canvas& canvas, Lamps lamps, const Fascia& nose) {
    switch (lamps) {
    case Lamps::Square: return paintStripLamps(canvas, nose, 0.48, 4, 4);
    case Lamps::Round: return paintRoundLamps(canvas, nose, 0.76, 3.9, 4.2);
    case Lamps::TwinRound:
        paintRoundLamps(canvas, nose, 0.58, 2.8, 3.4);
        return paintRoundLamps(canvas, nose, 0.8, 2.8, 3.4);
    case Lamps::Rally:
        paintRoundLamps(canvas, nose, 0.76, 3.7, 4.2);
        return paintRoundLamps(canvas, nose, 0.24, 3.3, 2.4);
    case Lamps::Slim: return paintStripLamps(canvas, nose, 0.38, 2.6, 3.8);
    case Lamps::Swept: return paintSweptLamps(canvas, nose);
    case Lamps::Oval: return paintOvalLamps(canvas, nose);
    case Lamps::PopUp: return paintPopUpLamps(canvas, nose);
    }
}

void paintRadiatorGrille(Canvas& canvas, const Style& style, const Fascia& nose) {
    const bool bright = style.bumpers == Bumpers::Chrome;
    // The bars span -12 to 12 on any car, so this share of the width has to stay within that: 0.44
    // of 27 is 11.88.
    const double share = bright ? 0.44 : 0.33;
    const double depth = bright ? 3.4 : 2.6;
    paintGrille(canvas, nose.strip(-share, share, depth, depth),
                repeated(line(-12, 88, -12, 98), 17, {1.5, 0}), bright ? colour::alloy : colour::steel);
}

void paintBumper(Canvas& canvas, const Fascia& end, const QColor& paint, double thickness) {
    // Negative insets put the bar just outside the edge. Between the two ends that follow it, a
    // single corner with a rounding of 12 spans the middle in one sweep.
    Corners bar = end.edge(-0.97, -0.6, -0.2, -0.2);
    bar.push_back({0, end.y(0, -0.4), 12});
    const Corners right = end.edge(0.6, 0.97, -0.2, -0.2);
    bar.insert(bar.end(), right.begin(), right.end());
    canvas.tube(polyline(bar), paint, thickness);
}

void paintChromeBumper(Canvas& canvas, const Fascia& end) {
    paintBumper(canvas, end, 0xdfe6ee, 1.8);
    canvas.solid(paired(oval(10, end.y(10, -0.6), 1.1, 1.9)), chrome());
}

void paintBullBar(Canvas& canvas) {
    // Placed by fixed numbers, so unlike the bumpers it does not follow a change of the nose.
    canvas.tube(polyline({{-19, 94}, {-17, 98.3, 3}, {17, 98.3, 3}, {19, 94}}), colour::alloy, 1.4);
    canvas.tube(paired(line(7, 93, 7, 98.3)), colour::alloy, 1.4);
}

void paintBumpers(Canvas& canvas, const Style& style, const Fascia& end) {
    switch (style.bumpers) {
    case Bumpers::Painted: return;
    case Bumpers::Plastic:
    // The bar itself is left to paintTrim, as this also runs for the tail.
    case Bumpers::BullBar: return paintBumper(canvas, end, 0x535a65, 2.3);
    case Bumpers::Chrome: return paintChromeBumper(canvas, end);
    case Bumpers::Splitter: return paintBumper(canvas, end, QColor(style.paint).darker(135), 1.5);
    }
}

} // namespace

void paintTrim(Canvas& canvas, const Style& style, const BodyPlan& plan) {
    const Fascia tail(plan, End::Tail);
    canvas.onBothSides([&] { canvas.solid(tail.strip(0.5, 0.9, 1.8, 2.4), roller(colour::red)); });
    paintBumpers(canvas, style, tail);

    const Fascia nose(plan, End::Nose);
    if (plan.engine != Engine::Rear) {
        paintRadiatorGrille(canvas, style, nose);
    }
    paintBumpers(canvas, style, nose);
    paintHeadlamps(canvas, style.lamps, nose);
    // Comes after the lamps, so that the bar passes in front of them.
    if (style.bumpers == Bumpers::BullBar) {
        paintBullBar(canvas);
    }
}

} // namespace sprintys::vehicle_art
