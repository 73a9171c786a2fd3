#pragma once

#include <QPainterPath>

#include <vector>

namespace sprintys::vehicle_art {

/// A corner of a figure. The curve that rounds it starts `rounding` away along both edges.
struct Corner {
    double x = 0;
    double y = 0;
    double rounding = 0;
};

using Corners = std::vector<Corner>;

QPainterPath polygon(const Corners& corners);
QPainterPath polyline(const Corners& corners);

/// The closed figure whose right half is given, from one end of the centre line to the other.
QPainterPath symmetric(const Corners& rightHalf);

QPainterPath mirrored(const QPainterPath& shape);
/// The shape together with its mirror image.
QPainterPath paired(const QPainterPath& shape);

QPainterPath line(double x1, double y1, double x2, double y2);
QPainterPath block(double left, double top, double right, double bottom, double radius = 0);
QPainterPath centredBlock(double halfWidth, double top, double bottom, double radius = 0);
QPainterPath oval(double x, double y, double radiusX, double radiusY);

/// `count` copies of the shape, each `step` on from the one before.
QPainterPath repeated(const QPainterPath& shape, int count, QPointF step);

/// The shape with its bounds drawn in by `margin` on every side.
QPainterPath shrunk(const QPainterPath& shape, double margin);

} // namespace sprintys::vehicle_art
