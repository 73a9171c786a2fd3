#pragma once

#include <QElapsedTimer>
#include <QPixmap>
#include <QRegion>
#include <QTimer>
#include <QWidget>

namespace sprintys::ui {

/// The one scene of a race screen. Its places are twips; the whole is scaled to the widget so that the part
/// that matters is seen in full and centred. What does not move is painted once for each size, and repaints
/// come at most at the display's pace however fast the race ticks.
class RaceScene : public QWidget {
    Q_OBJECT
public:
    /// `needed`: the part of the scene, in twips, that is always seen in full.
    RaceScene(const QString& name, const QRectF& needed, QWidget* parent);

protected:
    double scale() const; // pixels per twip
    QPointF toPixels(QPointF twips) const;
    QRectF toPixels(const QRectF& twips) const;

    /// What does not move, painted into the cache when the size changes.
    virtual void paintStill(QPainter& painter) = 0;
    /// The rest, over the cache, at every repaint.
    virtual void paintMoving(QPainter& painter) = 0;
    /// Where `paintMoving` draws, in twips; it covers all of it, to the whole pixel, at every repaint.
    virtual QRectF movingTwips() const = 0;
    /// The size has changed: pictures made for the old one are of no more use.
    virtual void forgetPictures() {}

    /// A repaint of these twips: now if the last one is a display frame old, otherwise when it is.
    void repaintSoon(const QRectF& twips);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    /// A hidden scene keeps no pictures: they are painted again for the next race.
    void hideEvent(QHideEvent* event) override;

private:
    QRectF needed_;
    QPixmap still_;
    QElapsedTimer sincePaint_;
    QTimer due_;
    QRegion dirty_; // in pixels, until the next repaint
};

} // namespace sprintys::ui
