#pragma once

#include "ui/racing/race_art.h"

#include <QElapsedTimer>
#include <QRegion>
#include <QTimer>
#include <QWidget>

namespace sprintys::ui {

/// The time of one frame of the screen that the widget is on, in whole ms: a race screen paints no more often
/// than that, however fast its race ticks, and a frame shows the latest tick.
int displayFrame(const QWidget& widget);

/// The one scene of a race screen. Its places are twips; the whole is scaled to the widget so that the part
/// that matters is seen in full and centred. What does not move is drawn once for each size and kept with the
/// scene's other pictures (`art()`), and repaints come at most at the display's pace however fast the race
/// ticks.
class RaceScene : public QWidget {
    Q_OBJECT
public:
    /// `needed`: the part of the scene, in twips, that is always seen in full.
    RaceScene(const QString& name, const QRectF& needed, QWidget* parent);

    /// The pictures kept for the scene.
    const RaceArt& pictures() const { return art_; }

protected:
    double scale() const; // pixels per twip
    QPointF toPixels(QPointF twips) const;
    QRectF toPixels(const QRectF& twips) const;
    /// The same on a widget of another size, such as the page that a hidden scene will be shown on.
    double scaleAt(QSizeF size) const;
    QRectF toPixelsAt(const QRectF& twips, QSizeF size) const;

    /// What does not move, over the whole of a widget of this size, in device pixels.
    virtual RaceArt::Piece still(QSize size, qreal ratio) const = 0;
    /// The rest, over the still picture, at every repaint.
    virtual void paintMoving(QPainter& painter) = 0;
    /// Where `paintMoving` draws, in twips; it covers all of it, to the whole pixel, at every repaint.
    virtual QRectF movingTwips() const = 0;

    RaceArt& art() { return art_; }

    /// A repaint of these twips: now if the last one is a display frame old, otherwise when it is.
    void repaintSoon(const QRectF& twips);

    void paintEvent(QPaintEvent* event) override;
    /// A hidden scene keeps its pictures for the next race, but for those that it keeps packed.
    void hideEvent(QHideEvent* event) override;

private:
    QRectF needed_;
    RaceArt art_;
    QElapsedTimer sincePaint_;
    QTimer due_;
    QRegion dirty_; // in pixels, until the next repaint
};

} // namespace sprintys::ui
