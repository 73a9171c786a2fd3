#pragma once

#include <QPainter>
#include <QPainterPath>

#include <concepts>

namespace sprintys::vehicle_art {

/// The sheet that one vehicle is drawn on: x is 0 on the centre line, and y runs from 0 at the tail to 100 at
/// the nose. The painter gets its state back when the canvas goes.
class Canvas {
public:
    Canvas(QPainter& painter, const QRectF& box, double width);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    /// A circle that stays round however the sheet has been stretched to its box.
    [[nodiscard]] QPainterPath circle(double x, double y, double radius) const;

    void fill(const QPainterPath& shape, const QBrush& brush);
    void stroke(const QPainterPath& path, const QBrush& brush, double width);
    /// Fills the shape and gives it a dark outline.
    void solid(const QPainterPath& shape, const QBrush& brush);
    /// A solid that stands `height` above what has been painted so far.
    void raised(const QPainterPath& shape, const QBrush& brush, double height = 1);
    void shadow(const QPainterPath& shape, double height);
    void tube(const QPainterPath& path, const QColor& paint, double width);
    /// The gap between two panels.
    void seam(const QPainterPath& path);

    void within(const QPainterPath& shape, std::invocable auto paint) {
        m_painter.save();
        m_painter.setClipPath(shape, Qt::IntersectClip);
        paint();
        m_painter.restore();
    }

    void onBothSides(std::invocable auto paintRightSide) {
        paintRightSide();
        m_painter.scale(-1, 1);
        paintRightSide();
        m_painter.scale(-1, 1);
    }

private:
    QPainter& m_painter;
    double m_stretch;
};

} // namespace sprintys::vehicle_art
