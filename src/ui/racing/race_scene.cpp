/*
 * Fits a scene laid out in twips to the widget and paces its repaints. Requests gather in one
 * dirty region until a single-shot timer passes it to update(). Each paint restarts the clock from
 * which the next request works out its wait, copies the still picture, then has the subclass draw
 * the moving part.
 */
#include "ui/racing/race_scene.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace sprintys::ui {

int displayFrame(const QWidget& widget) {
    const qreal rate = widget.screen() ? widget.screen()->refreshRate() : 60;
    // 60 Hz gives 17 ms; a rate below 1 counts as 1, which keeps the division sound.
    return std::max(1, qRound(1000 / std::max<qreal>(rate, 1)));
}

RaceScene::RaceScene(const QString& name, const QRectF& needed, QWidget* parent)
    : QWidget(parent), needed_(needed) {
    setObjectName(name);
    // Qt no longer clears the background, so each paint must cover its whole region.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    due_.setSingleShot(true);
    connect(&due_, &QTimer::timeout, this, [this] {
        update(dirty_);
        dirty_ = {};
    });
}

double RaceScene::scaleAt(QSizeF size) const {
    // The tighter side decides: 7200 x 7815 twips on 1920 x 1080 pixels scale by 1080 / 7815,
    // about 0.138.
    return std::min(size.width() / needed_.width(), size.height() / needed_.height());
}

QRectF RaceScene::toPixelsAt(const QRectF& twips, QSizeF size) const {
    const QPointF centre(size.width() / 2.0, size.height() / 2.0);
    const double scale = scaleAt(size);
    return {centre + (twips.topLeft() - needed_.center()) * scale, twips.size() * scale};
}

double RaceScene::scale() const {
    return scaleAt(size());
}

QPointF RaceScene::toPixels(QPointF twips) const {
    return toPixelsAt(QRectF(twips, QSizeF()), size()).topLeft();
}

QRectF RaceScene::toPixels(const QRectF& twips) const {
    return toPixelsAt(twips, size());
}

void RaceScene::repaintSoon(const QRectF& twips) {
    if (twips.isEmpty()) {
        return;
    }
    // Added before the timer is checked, so a request made during the wait joins the pending
    // repaint.
    dirty_ += toPixels(twips).toAlignedRect().adjusted(-1, -1, 1, 1);
    if (due_.isActive()) {
        return;
    }
    const int frame = displayFrame(*this);
    // With a 17 ms frame, 5 ms since the last paint leaves 12 to wait; before any paint there is
    // no wait.
    const qint64 waited = sincePaint_.isValid() ? sincePaint_.elapsed() : frame;
    due_.start(static_cast<int>(std::max<qint64>(0, frame - waited)));
}

void RaceScene::paintEvent(QPaintEvent* event) {
    sincePaint_.restart();
    const qreal ratio = devicePixelRatioF();
    const RaceArt::Paint paint(art_, (QSizeF(size()) * ratio).toSize());
    const QImage& drawn = art_.picture(still(size(), ratio));
    QPainter painter(this);
    // The moving part covers what lies under it. The rest is copied in device pixels, one rectangle at a
    // time, which Qt's raster engine does at once rather than on its pool of threads.
    const QRegion region = event->region().subtracted(toPixels(movingTwips()).toAlignedRect());
    painter.save();
    painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    for (const QRect& logical : region) {
        // Rounded outwards to leave no gaps: at ratio 1.5, logical column 1 spans 1.5 to 3 and
        // copies device columns 1 and 2.
        const QRect area =
            QRectF(QPointF(logical.topLeft()) * ratio, QSizeF(logical.size()) * ratio).toAlignedRect();
        painter.setClipRect(area);
        painter.drawImage(area.topLeft(), drawn, area);
    }
    painter.restore();
    painter.setRenderHint(QPainter::Antialiasing);
    paintMoving(painter);
}

void RaceScene::hideEvent(QHideEvent* event) {
    art_.letGoOfUnpacked();
    QWidget::hideEvent(event);
}

} // namespace sprintys::ui
