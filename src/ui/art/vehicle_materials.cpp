/*
 * Makes the brushes and translucent tones that give flat shapes their material. The gradients use
 * object mode, where coordinates are fractions of the filled shape's bounding box, so one brush
 * fits a shape of any size. Opaque brushes derive highlight and shadow from the given paint or use
 * set tones; the translucent ones go over finished paint.
 */
#include "ui/art/vehicle_materials.h"

#include <QGradient>

namespace sprintys::vehicle_art {
namespace {

// Copying only the QGradient base loses nothing, because Qt keeps the type and geometry of its
// linear and radial gradients there.
QBrush stretched(QGradient gradient, const QGradientStops& stops) {
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setStops(stops);
    return gradient;
}

QBrush linear(QPointF end, const QGradientStops& stops) {
    return stretched(QLinearGradient({0, 0}, end), stops);
}

QGradientStops cylinderStops(const QColor& paint) {
    return {{0, paint.darker(125)}, {0.28, paint.lighter(140)}, {0.55, paint}, {1, paint.darker(170)}};
}

} // namespace

// Qt expects `opacity` to lie between 0 and 1, here and in shade().
QColor light(double opacity) {
    return QColor::fromRgbF(1, 1, 1, static_cast<float>(opacity));
}

QColor shade(double opacity) {
    return QColor::fromRgbF(0.02F, 0.03F, 0.08F, static_cast<float>(opacity));
}

QBrush enamel(const QColor& paint) {
    return linear({1, 0.6}, {{0, paint.lighter(118)}, {0.45, paint}, {1, paint.darker(118)}});
}

QBrush barrel(const QColor& paint) {
    return linear({1, 0}, cylinderStops(paint));
}

QBrush roller(const QColor& paint) {
    return linear({0, 1}, cylinderStops(paint));
}

QBrush dome(const QColor& paint) {
    return stretched(QRadialGradient({0.36, 0.32}, 0.75),
                     {{0, paint.lighter(150)}, {0.45, paint}, {1, paint.darker(175)}});
}

QBrush chrome() {
    return linear(
        {1, 0.5},
        {{0, 0xaab6c4}, {0.22, 0xffffff}, {0.5, 0xc3ccd6}, {0.62, 0x7e8b9b}, {0.8, 0xe6ecf2}, {1, 0x8793a2}});
}

QBrush glass() {
    return linear({0.7, 1}, {{0, 0x86bedd}, {0.4, 0x376488}, {1, 0x182c42}});
}

QBrush lens() {
    return linear({0.3, 1}, {{0, 0xa9c6dc}, {0.45, 0xffffff}, {1, 0xffedb0}});
}

// The drop from 0.1 to 0.02 between 0.36 and 0.38 draws the hard edge of a reflection.
QBrush sheen() {
    return linear({1, 0.08}, {{0, light(0)},
                              {0.2, light(0.2)},
                              {0.36, light(0.1)},
                              {0.38, light(0.02)},
                              {0.6, shade(0)},
                              {1, shade(0.16)}});
}

QBrush glint() {
    return stretched(QRadialGradient({0.5, 0.5}, 0.5), {{0, light(0.3)}, {0.5, light(0.12)}, {1, light(0)}});
}

QBrush edgeLight() {
    return linear({1, 0.35}, {{0, light(0.8)}, {0.45, light(0.32)}, {1, light(0.12)}});
}

} // namespace sprintys::vehicle_art
