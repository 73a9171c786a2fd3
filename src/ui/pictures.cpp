#include "ui/pictures.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

namespace sprintys::ui {
namespace {

QSvgRenderer& renderer(const QString& name) {
    static QHash<QString, QSvgRenderer*> renderers;
    QSvgRenderer*& slot = renderers[name];
    if (!slot) {
        slot = new QSvgRenderer(":/assets/" + name + ".svg"); // kept for the whole run
    }
    return *slot;
}

} // namespace

QPixmap picture(const QString& name, QSize logicalSize, qreal devicePixelRatio) {
    static QHash<QString, QPixmap> cache;
    const QSize pixels = (QSizeF(logicalSize) * devicePixelRatio).toSize();
    const QString key = QStringLiteral("%1@%2x%3").arg(name).arg(pixels.width()).arg(pixels.height());
    if (const auto found = cache.constFind(key); found != cache.constEnd()) {
        return *found;
    }
    QPixmap drawn(pixels);
    drawn.fill(Qt::transparent);
    {
        QPainter painter(&drawn);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer(name).render(&painter);
    }
    drawn.setDevicePixelRatio(devicePixelRatio);
    cache.insert(key, drawn);
    return drawn;
}

QSizeF naturalSize(const QString& name) {
    return renderer(name).defaultSize();
}

QPixmap pictureOfWidth(const QString& name, int logicalWidth, qreal devicePixelRatio) {
    const QSizeF natural = naturalSize(name);
    const int height =
        natural.width() > 0 ? qRound(logicalWidth * natural.height() / natural.width()) : logicalWidth;
    return picture(name, {logicalWidth, height}, devicePixelRatio);
}

QIcon pictureIcon(const QString& name) {
    QIcon icon;
    for (const int side : {16, 24, 32, 48, 64, 128}) {
        icon.addPixmap(picture(name, {side, side}));
    }
    return icon;
}

namespace {

/// The pictures are drawn on a 32 x 32 grid; the hot spot is given on it.
QCursor pointer(const QString& name, QPointF hotSpot) {
    constexpr int side = 32;
    return QCursor(picture(name, {side, side}), qRound(hotSpot.x()), qRound(hotSpot.y()));
}

} // namespace

QCursor arrowPointer() {
    static const QCursor cursor = pointer("shell/pointer", {2, 2});
    return cursor;
}

QCursor handPointer() {
    static const QCursor cursor = pointer("shell/pointer_hand", {12, 2});
    return cursor;
}

QCursor penPointer() {
    static const QCursor cursor = pointer("shell/pointer_pen", {2, 2});
    return cursor;
}

QCursor markerPointer() {
    static const QCursor cursor = pointer("shell/pointer_marker", {2, 2});
    return cursor;
}

} // namespace sprintys::ui
