/*
 * Renders the SVG pictures of the resources into pixmaps, images, icons and cursors. The pixmap
 * functions go through picture(), which looks in a shared cache before it parses and draws. That
 * cache and the table of natural sizes have no lock, so their users stay on the main thread. The
 * functions that return images parse a renderer of their own and touch neither.
 */
#include "ui/pictures.h"

#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>

#include <algorithm>
#include <optional>

namespace sprintys::ui {
namespace {

// The leading colon names Qt's resource system: "shell/pointer" becomes
// ":/assets/shell/pointer.svg".
QString fileOf(const QString& name) {
    return ":/assets/" + name + ".svg";
}

/// Pictures by name and size in device pixels. The least recently used go when the room is full.
class PictureCache {
public:
    // Holds at least 48 pictures, since none kept exceeds 256 KB, which is 256 x 256 pixels at 32
    // bits.
    static constexpr qint64 room = 12 << 20; // bytes
    // A larger picture belongs to one widget, which keeps it while it is shown: kept here as well, it would
    // outlive its window.
    static constexpr qint64 largestShared = 256 << 10; // bytes

    std::optional<QPixmap> find(const QString& key) {
        const auto found = pictures_.find(key);
        if (found == pictures_.end()) {
            return std::nullopt;
        }
        // The clock counts uses, not time, so the smallest value marks the picture left alone the
        // longest.
        found->used = ++clock_;
        return found->picture;
    }

    void keep(const QString& key, const QPixmap& picture) {
        const qint64 bytes = sizeOf(picture);
        if (bytes > largestShared) {
            return;
        }
        // Ends with enough space at the latest when the cache is empty, as one picture is far
        // smaller than the room.
        while (used_ + bytes > room && !pictures_.isEmpty()) {
            const auto oldest = std::ranges::min_element(pictures_, {}, &Kept::used);
            used_ -= sizeOf(oldest->picture);
            pictures_.erase(oldest);
        }
        // The key must not be in the cache yet: a replaced picture's bytes would stay counted in
        // used_. picture() keeps one only after find has missed.
        pictures_.insert(key, {picture, ++clock_});
        used_ += bytes;
    }

private:
    struct Kept {
        QPixmap picture;
        quint64 used = 0;
    };
    static qint64 sizeOf(const QPixmap& picture) {
        // Widened before multiplying, so that a large picture cannot overflow an int. 100 x 50 at
        // 32 bits gives 20000 bytes.
        return qint64(picture.width()) * picture.height() * picture.depth() / 8;
    }
    QHash<QString, Kept> pictures_;
    qint64 used_ = 0;
    quint64 clock_ = 0;
};

PictureCache& cache() {
    static PictureCache kept;
    return kept;
}

} // namespace

// 512 x 512 pixels are exactly the limit and still pass. This limit is apart from the cache's
// smaller one: 300 x 300, at 360000 bytes, passes here but is not shared there.
bool tooLargeToKeep(QSize pixels) {
    constexpr qint64 largest = 1 << 20; // bytes of one picture that is kept: a small part of a page
    return qint64(pixels.width()) * pixels.height() * 4 > largest;
}

void paintPicture(QPainter& painter, const QString& name, const QRectF& target) {
    // The painter is the caller's, so its hint is put back after the drawing.
    const bool smooth = painter.testRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::Antialiasing);
    QSvgRenderer(fileOf(name)).render(&painter, target);
    painter.setRenderHint(QPainter::Antialiasing, smooth);
}

QPixmap picture(const QString& name, QSize logicalSize, qreal devicePixelRatio) {
    // Rounded to whole pixels: 33 x 20 at a ratio of 1.5 becomes 50 x 30.
    const QSize pixels = (QSizeF(logicalSize) * devicePixelRatio).toSize();
    const QString key = QStringLiteral("%1@%2x%3").arg(name).arg(pixels.width()).arg(pixels.height());
    if (std::optional<QPixmap> found = cache().find(key)) {
        return *found;
    }
    QPixmap drawn(pixels);
    // A new pixmap's content is undefined, and the drawing covers only part of it.
    drawn.fill(Qt::transparent);
    {
        // Read anew each time: a picture's parsed form takes more memory than its drawings.
        QSvgRenderer renderer(fileOf(name));
        QPainter painter(&drawn);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
    }
    // Copied once the block above has ended the painter. The ratio is set last, so the drawing
    // itself works in plain device pixels.
    drawn = pixelsOnly(drawn);
    drawn.setDevicePixelRatio(devicePixelRatio);
    cache().keep(key, drawn);
    return drawn;
}

// Parses the file on the first request and then answers from the table for the rest of the run.
QSizeF naturalSize(const QString& name) {
    static QHash<QString, QSizeF> sizes;
    const auto found = sizes.constFind(name);
    if (found != sizes.constEnd()) {
        return *found;
    }
    return *sizes.insert(name, QSvgRenderer(fileOf(name)).defaultSize());
}

QPixmap pictureOfWidth(const QString& name, int logicalWidth, qreal devicePixelRatio) {
    const QSizeF natural = naturalSize(name);
    // A natural size of 200 x 100 at width 50 gives height 25. Without a usable width, as when the
    // file does not load, the picture becomes a square instead of dividing by zero.
    const int height =
        natural.width() > 0 ? qRound(logicalWidth * natural.height() / natural.width()) : logicalWidth;
    return picture(name, {logicalWidth, height}, devicePixelRatio);
}

QImage drawPicture(const QString& name, QSize pixels) {
    QImage drawn(pixels, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    {
        QPainter painter(&drawn);
        painter.setRenderHint(QPainter::Antialiasing);
        QSvgRenderer(fileOf(name)).render(&painter);
    }
    return pixelsOnly(drawn);
}

QImage drawPictureOfWidth(const QString& name, int logicalWidth, qreal devicePixelRatio) {
    // One parse serves both the proportions and the drawing; naturalSize would share its table
    // between threads.
    QSvgRenderer own(fileOf(name));
    const QSizeF natural = own.defaultSize();
    const int height =
        natural.width() > 0 ? qRound(logicalWidth * natural.height() / natural.width()) : logicalWidth;
    // The height is rounded in logical pixels first, then scaled: 50 x 25 at 1.5 gives 75 x 38.
    QImage drawn((QSizeF(logicalWidth, height) * devicePixelRatio).toSize(),
                 QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    {
        QPainter painter(&drawn);
        painter.setRenderHint(QPainter::Antialiasing);
        own.render(&painter);
    }
    drawn = pixelsOnly(drawn);
    drawn.setDevicePixelRatio(devicePixelRatio);
    return drawn;
}

QIcon pictureIcon(const QString& name) {
    return iconOf(drawIconPictures(name));
}

QList<QImage> drawIconPictures(const QString& name) {
    QSvgRenderer own(fileOf(name));
    QList<QImage> pictures;
    // Each side is rendered from the vector source, so small icons are not scaled down from large
    // ones. The target is square, so other proportions are stretched.
    for (const int side : {16, 24, 32, 48, 64, 128}) {
        QImage drawn(side, side, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        painter.setRenderHint(QPainter::Antialiasing);
        own.render(&painter);
        // The painter would otherwise still be active on the image while it is copied.
        painter.end();
        pictures.push_back(pixelsOnly(drawn));
    }
    return pictures;
}

QIcon iconOf(const QList<QImage>& pictures) {
    QIcon icon;
    for (const QImage& drawn : pictures) {
        icon.addPixmap(QPixmap::fromImage(drawn));
    }
    return icon;
}

QIcon pictureIcon(const QString& name, QSize logicalSize) {
    QIcon icon;
    icon.addPixmap(picture(name, logicalSize));
    const QList<QScreen*> screens = QGuiApplication::screens();
    // Looks at the screens present now; an icon made earlier gains no sharper picture when another
    // screen is connected. For 24 x 24 the second pixmap has 48 x 48 pixels.
    if (std::ranges::any_of(screens,
                            [](const QScreen* screen) { return screen->devicePixelRatio() > 1.0; })) {
        icon.addPixmap(picture(name, logicalSize, 2.0));
    }
    return icon;
}

namespace {

/// The pictures are drawn on a 32 x 32 grid; the hot spot is given on it.
QCursor pointer(const QString& name, QPointF hotSpot) {
    constexpr int side = 32;
    // Drawn at ratio 1, so one grid unit is one pixel and the hot spot needs rounding only.
    return QCursor(picture(name, {side, side}), qRound(hotSpot.x()), qRound(hotSpot.y()));
}

} // namespace

// Made on the first call, which must come after the application object exists, as a pixmap needs
// it. Later calls copy the same cursor; the other pointers work alike.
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
