#include "ui/racing/race_scene.h"

#include "ui/pictures.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace sprintys::ui {

RaceScene::RaceScene(const QString& name, const QRectF& needed, QWidget* parent)
    : QWidget(parent), needed_(needed) {
    setObjectName(name);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    due_.setSingleShot(true);
    connect(&due_, &QTimer::timeout, this, [this] {
        update(dirty_);
        dirty_ = {};
    });
}

double RaceScene::scale() const {
    return std::min(width() / needed_.width(), height() / needed_.height());
}

QPointF RaceScene::toPixels(QPointF twips) const {
    const QPointF centre(width() / 2.0, height() / 2.0);
    return centre + (twips - needed_.center()) * scale();
}

QRectF RaceScene::toPixels(const QRectF& twips) const {
    return {toPixels(twips.topLeft()), twips.size() * scale()};
}

void RaceScene::repaintSoon(const QRectF& twips) {
    if (twips.isEmpty()) {
        return;
    }
    dirty_ += toPixels(twips).toAlignedRect().adjusted(-1, -1, 1, 1);
    if (due_.isActive()) {
        return;
    }
    const qreal rate = screen() ? screen()->refreshRate() : 60;
    const int frame = std::max(1, qRound(1000 / std::max<qreal>(rate, 1)));
    const qint64 waited = sincePaint_.isValid() ? sincePaint_.elapsed() : frame;
    due_.start(static_cast<int>(std::max<qint64>(0, frame - waited)));
}

void RaceScene::paintEvent(QPaintEvent* event) {
    sincePaint_.restart();
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (still_.size() != pixels) {
        still_ = QPixmap(pixels);
        still_.setDevicePixelRatio(ratio);
        QPainter painter(&still_);
        painter.setRenderHint(QPainter::Antialiasing);
        paintStill(painter);
    }
    QPainter painter(this);
    // The moving part covers what lies under it.
    const QRegion still = event->region().subtracted(toPixels(movingTwips()).toAlignedRect());
    for (const QRect& area : still) {
        painter.drawPixmap(area, still_,
                           QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio));
    }
    painter.setRenderHint(QPainter::Antialiasing);
    paintMoving(painter);
}

void RaceScene::resizeEvent(QResizeEvent* event) {
    still_ = {};
    forgetPictures();
    QWidget::resizeEvent(event);
}

void RaceScene::hideEvent(QHideEvent* event) {
    still_ = {};
    forgetPictures();
    ui::forgetPictures("race");
    QWidget::hideEvent(event);
}

} // namespace sprintys::ui
