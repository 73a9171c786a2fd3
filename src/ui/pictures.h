#pragma once

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QRectF>
#include <QString>

class QPainter;

namespace sprintys::ui {

/// The pixels of a picture that a painter has drawn on. The picture itself keeps the painter's working memory
/// for as long as it lives, which is often more than its pixels.
template <class Picture>
Picture pixelsOnly(const Picture& painted) {
    return painted.copy();
}

/// A picture of assets/, drawn at the size asked for in device pixels and kept for the next time, as long as
/// the pictures kept fit their room; one the size of a page is drawn anew each time, and whoever shows it
/// keeps it while it is shown. `name` is the path below assets/ without ".svg", such as "shell/banknote".
QPixmap picture(const QString& name, QSize logicalSize, qreal devicePixelRatio = 1.0);

/// Whether a picture of this size in device pixels is too large to be worth keeping: a good part of a page.
bool tooLargeToKeep(QSize pixels);

/// Paints the picture straight from its source over `target`, within the painter's clip: for one that is too
/// large to keep. Safe in any thread.
void paintPicture(QPainter& painter, const QString& name, const QRectF& target);

/// The same at its own proportions, as wide as asked.
QPixmap pictureOfWidth(const QString& name, int logicalWidth, qreal devicePixelRatio = 1.0);

/// The same drawn at once and kept nowhere, safe in any thread: for a picture that is drawn while the window
/// that shows it is being built.
QImage drawPictureOfWidth(const QString& name, int logicalWidth, qreal devicePixelRatio);

/// A picture of assets/ stretched over an image of this size in device pixels, drawn at once and kept
/// nowhere, safe in any thread: for a race screen, which draws its pictures ahead.
QImage drawPicture(const QString& name, QSize pixels);

/// For the title bars and the task bar, at the sizes they ask for.
QIcon pictureIcon(const QString& name);

/// Those sizes drawn at once and kept nowhere, safe in any thread; `iconOf` makes the icon in the main one.
QList<QImage> drawIconPictures(const QString& name);
QIcon iconOf(const QList<QImage>& pictures);

/// A button's picture of this size, sharp at one device pixel a pixel, and at two where a screen has more.
QIcon pictureIcon(const QString& name, QSize logicalSize);

/// The size that the picture is drawn at, without drawing it.
QSizeF naturalSize(const QString& name);

/// The game's own mouse pointers: the arrow over the windows, the hand over what can be clicked.
QCursor arrowPointer();
QCursor handPointer();
/// The pen over the contracts.
QCursor penPointer();
/// The marker over the betting coupon.
QCursor markerPointer();

} // namespace sprintys::ui
