#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace sprintys::ui {

/// A picture of assets/, drawn at the size asked for in device pixels and kept for the next time.
/// `name` is the path below assets/ without ".svg", such as "shell/banknote".
QPixmap picture(const QString& name, QSize logicalSize, qreal devicePixelRatio = 1.0);

/// The same at its own proportions, as wide as asked.
QPixmap pictureOfWidth(const QString& name, int logicalWidth, qreal devicePixelRatio = 1.0);

QIcon pictureIcon(const QString& name);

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
