/*
 * Maps the sheet onto the box and builds every effect from plain fills and strokes. The
 * constructor saves the painter's state and the destructor restores it, so saves and restores made
 * in between must balance.
 */
#include "ui/art/vehicle_canvas.h"

#include "ui/art/vehicle_materials.h"
#include "ui/art/vehicle_shapes.h"

namespace sprintys::vehicle_art {
namespace {

constexpr double sheetLength = 100;
constexpr double outlineWidth = 0.55;

} // namespace

// The stretch is the scale across divided by the scale along. A box of 140 by 100 with a sheet 70
// wide gives 2, and `circle` then halves the radius across. The box must not be empty.
Canvas::Canvas(QPainter& painter, const QRectF& box, double width)
    : m_painter(painter), m_stretch(box.width() / width / (box.height() / sheetLength)) {
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.setClipRect(box, Qt::IntersectClip);
    m_painter.translate(box.center().x(), box.top());
    m_painter.scale(box.width() / width, box.height() / sheetLength);
}

Canvas::~Canvas() {
    m_painter.restore();
}

QPainterPath Canvas::circle(double x, double y, double radius) const {
    return oval(x, y, radius / m_stretch, radius);
}

void Canvas::fill(const QPainterPath& shape, const QBrush& brush) {
    m_painter.fillPath(shape, brush);
}

void Canvas::stroke(const QPainterPath& path, const QBrush& brush, double width) {
    m_painter.strokePath(path, QPen(brush, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void Canvas::solid(const QPainterPath& shape, const QBrush& brush) {
    fill(shape, brush);
    stroke(shape, QColor(colour::ink), outlineWidth);
}

void Canvas::raised(const QPainterPath& shape, const QBrush& brush, double height) {
    shadow(shape, height);
    solid(shape, brush);
}

void Canvas::shadow(const QPainterPath& shape, double height) {
    // The shadow moves towards positive x and y, away from the highlight in `tube`. Two faint
    // strokes soften its edge.
    const QPainterPath cast = shape.translated(height * 0.7, height * 0.6);
    fill(cast, shade(0.26));
    stroke(cast, shade(0.1), height * 0.7);
    stroke(cast, shade(0.07), height * 1.4);
}

void Canvas::tube(const QPainterPath& path, const QColor& paint, double width) {
    // The strokes get narrower, so ink stays visible on both sides of the paint.
    stroke(path, QColor(colour::ink), width + 1.5 * outlineWidth);
    stroke(path, paint.darker(125), width);
    stroke(path.translated(-width * 0.14, -width * 0.14), paint.lighter(130), width * 0.45);
}

void Canvas::seam(const QPainterPath& path) {
    stroke(path.translated(0.35, 0.3), light(0.22), 0.35);
    stroke(path, shade(0.55), 0.38);
}

} // namespace sprintys::vehicle_art
