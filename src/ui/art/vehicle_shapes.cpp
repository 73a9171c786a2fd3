/*
 * Builds the outlines that the painters fill and stroke, with x 0 as the centre line. Corner lists
 * become paths in polygon and polyline, which share one rule for rounding, while the other
 * functions make simple figures or mirror, repeat and scale finished paths.
 */
#include "ui/art/vehicle_shapes.h"

#include <QLineF>
#include <QTransform>

#include <algorithm>

namespace sprintys::vehicle_art {
namespace {

QPointF position(const Corner& corner) {
    return {corner.x, corner.y};
}

/// Two corners that together ask for more than their edge has share it in proportion.
QPointF curveEnd(const Corner& corner, const Corner& neighbour) {
    // Besides giving a sharp corner, this keeps 0 / 0 out of the division below when two corners
    // coincide.
    if (corner.rounding <= 0) {
        return position(corner);
    }
    const QLineF edge(position(corner), position(neighbour));
    // Roundings of 6 and 9 on an edge of 10 make 6 / 15, so the curves meet 4 from this corner.
    return edge.pointAt(corner.rounding / std::max(edge.length(), corner.rounding + neighbour.rounding));
}

void addCorner(QPainterPath& path, const Corner& before, const Corner& corner, const Corner& after) {
    path.lineTo(curveEnd(corner, before));
    path.quadTo(position(corner), curveEnd(corner, after));
}

} // namespace

QPainterPath polygon(const Corners& corners) {
    const std::size_t count = corners.size();
    // Starts where the last corner's curve will end, so that closing adds no stray edge. The list
    // must not be empty.
    QPainterPath path(curveEnd(corners.back(), corners.front()));
    for (std::size_t i = 0; i < count; ++i) {
        addCorner(path, corners[(i + count - 1) % count], corners[i], corners[(i + 1) % count]);
    }
    path.closeSubpath();
    return path;
}

// The end corners are not curved, but their rounding still counts when an edge is shared out with
// a neighbour.
QPainterPath polyline(const Corners& corners) {
    QPainterPath path(position(corners.front()));
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        addCorner(path, corners[i - 1], corners[i], corners[i + 1]);
    }
    path.lineTo(position(corners.back()));
    return path;
}

QPainterPath symmetric(const Corners& rightHalf) {
    Corners corners = rightHalf;
    for (auto corner = rightHalf.rbegin(); corner != rightHalf.rend(); ++corner) {
        // A corner on the centre line is its own mirror image and must not appear twice.
        if (corner->x > 0) {
            corners.push_back({-corner->x, corner->y, corner->rounding});
        }
    }
    return polygon(corners);
}

QPainterPath mirrored(const QPainterPath& shape) {
    return QTransform::fromScale(-1, 1).map(shape);
}

QPainterPath paired(const QPainterPath& shape) {
    QPainterPath both = shape;
    both.addPath(mirrored(shape));
    return both;
}

QPainterPath line(double x1, double y1, double x2, double y2) {
    return polyline({{x1, y1}, {x2, y2}});
}

QPainterPath block(double left, double top, double right, double bottom, double radius) {
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(left, top), QPointF(right, bottom)), radius, radius);
    return path;
}

QPainterPath centredBlock(double halfWidth, double top, double bottom, double radius) {
    return block(-halfWidth, top, halfWidth, bottom, radius);
}

QPainterPath oval(double x, double y, double radiusX, double radiusY) {
    QPainterPath path;
    path.addEllipse(QPointF(x, y), radiusX, radiusY);
    return path;
}

QPainterPath repeated(const QPainterPath& shape, int count, QPointF step) {
    QPainterPath copies;
    for (int i = 0; i < count; ++i) {
        copies.addPath(shape.translated(step * i));
    }
    return copies;
}

QPainterPath shrunk(const QPainterPath& shape, double margin) {
    const QRectF bounds = shape.boundingRect();
    QTransform transform;
    transform.translate(bounds.center().x(), bounds.center().y());
    transform.scale(1 - 2 * margin / bounds.width(), 1 - 2 * margin / bounds.height());
    transform.translate(-bounds.center().x(), -bounds.center().y());
    return transform.map(shape);
}

} // namespace sprintys::vehicle_art
