/*
 * Draws cars in two ways: on a widget's painter, where vehicles come from a process-wide cache of
 * pixmaps, and into a free-standing image that leaves the cache alone. Both ways fit the picture
 * with placeIn and ask identifyCar first, so a bitmap is painted as pixels only when it is not
 * recognised as a vehicle. The cache is keyed by size in device pixels and emptied as a whole,
 * either when it has grown past its limit or through forgetVehiclePixmaps.
 */
#include "ui/car_picture_box.h"

#include "ui/art/vehicle_art.h"
#include "ui/pictures.h"
#include "ui/widgets.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QVBoxLayout>

#include <span>

namespace sprintys::ui {

CarPictureBox::CarPictureBox(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

// The car box is a child of the bay, so Qt deletes it with the bay; the returned pointers own
// nothing.
CarBay carBay(const QString& carName, QSize smallestBay, const QMargins& margins, QWidget* parent) {
    auto* bay = new Backdrop("shell/bay", parent);
    bay->setMinimumSize(smallestBay);
    auto* layout = new QVBoxLayout(bay);
    layout->setContentsMargins(margins);
    auto* car = new CarPictureBox(carName, bay);
    layout->addWidget(car);
    return {bay, car};
}

void CarPictureBox::setPicture(const CarPicture& picture) {
    // An equal picture ends here, so setting the same one again costs no repaint.
    if (picture == picture_) {
        return;
    }
    picture_ = picture;
    update();
}

QSize CarPictureBox::sizeHint() const {
    // Three times the picture's own size: 20 x 30 asks for 60 x 90. A picture without width asks
    // for 120 x 180, so the box keeps its place in the layout.
    const Size size = picture_.size();
    return size.width > 0 ? QSize(size.width * 3, size.height * 3) : QSize(120, 180);
}

void CarPictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintCarPicture(painter, rect(), picture_);
}

namespace {

/// Vehicles drawn at a size in device pixels, and the bytes they take.
struct VehiclePixmaps {
    QHash<QPair<int, QPair<int, int>>, QPixmap> drawn;
    qint64 bytes = 0;
};

VehiclePixmaps& vehiclePixmaps() {
    static VehiclePixmaps kept;
    return kept;
}

/// A vehicle drawn once at a size in device pixels and kept: the races paint their cars every tick.
QPixmap vehiclePixmap(Vehicle vehicle, QSize pixels) {
    auto& [cache, bytes] = vehiclePixmaps();
    const auto key = qMakePair(static_cast<int>(vehicle), qMakePair(pixels.width(), pixels.height()));
    if (const auto found = cache.constFind(key); found != cache.constEnd()) {
        return *found;
    }
    constexpr qint64 room = 4 << 20; // the few sizes that the shown windows use
    // The count is checked before the new pixmap is added, and everything goes at once. A 200 x
    // 300 vehicle takes 240,000 bytes, so 18 of them make 4,320,000, over the 4,194,304 allowed,
    // and the next new size starts from an empty cache.
    if (bytes > room) {
        forgetVehiclePixmaps();
    }
    QPixmap drawn(pixels);
    drawn.fill(Qt::transparent);
    {
        QPainter painter(&drawn);
        painter.setRenderHint(QPainter::Antialiasing);
        paintVehicle(painter, QRectF(QPointF(0, 0), QSizeF(pixels)), vehicle);
    }
    drawn = pixelsOnly(drawn);
    cache.insert(key, drawn);
    bytes += qint64(pixels.width()) * pixels.height() * 4;
    return drawn;
}

} // namespace

void forgetVehiclePixmaps() {
    // Replaces the pixmaps and the byte count together, so the two stay in step. The struct itself
    // stays where it is, which keeps the references held in vehiclePixmap valid when it calls
    // this.
    vehiclePixmaps() = {};
}

namespace {

/// Where the picture lies in the room, kept to its proportions and centred; empty for no picture.
QRectF placeIn(const QRectF& room, const CarPicture& picture) {
    const Size size = picture.size();
    if (picture.empty() || size.width <= 0 || size.height <= 0) {
        return {};
    }
    // The tighter direction decides. A 20 x 30 picture in a 100 x 90 room gets min(5, 3) = 3, a
    // box of 60 x 90 with 20 free on either side.
    const double scale = std::min(room.width() / size.width, room.height() / size.height);
    QRectF box(0, 0, size.width * scale, size.height * scale);
    box.moveCenter(room.center());
    return box;
}

void paintBitmap(QPainter& painter, const QRectF& box, const Bitmap& bitmap) {
    // The image borrows the bitmap's pixels without copying them, so the bitmap must outlive the
    // drawing.
    const QImage image(reinterpret_cast<const uchar*>(bitmap.pixels.data()), bitmap.size.width,
                       bitmap.size.height, QImage::Format_ARGB32);
    // A painted bitmap blown up shows its pixels sharp rather than blurred.
    const bool enlarged = box.width() >= 2.0 * bitmap.size.width;
    painter.setRenderHint(QPainter::SmoothPixmapTransform, !enlarged);
    painter.drawImage(box, image);
}

} // namespace

void paintCarPicture(QPainter& painter, const QRectF& room, const CarPicture& picture) {
    const QRectF box = placeIn(room, picture);
    if (box.isEmpty()) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (const auto vehicle = identifyCar(picture)) {
        const qreal ratio = painter.device()->devicePixelRatioF();
        // The painter's scaling and the screen's ratio both count: a 60 x 90 box on a screen of
        // ratio 2 needs a 120 x 180 pixmap. Drawn at that size, it is not blurred by a second
        // scaling.
        const QSize pixels = (painter.transform().mapRect(box).size() * ratio).toSize();
        if (pixels.width() > 0 && pixels.height() > 0) {
            painter.drawPixmap(box, vehiclePixmap(*vehicle, pixels), QRectF(QPointF(0, 0), QSizeF(pixels)));
        }
    } else if (const Bitmap* bitmap = picture.bitmap()) {
        paintBitmap(painter, box, *bitmap);
    }
    painter.restore();
}

QString pictureKey(const CarPicture& picture) {
    if (const auto vehicle = identifyCar(picture)) {
        return QStringLiteral("vehicle %1").arg(static_cast<int>(*vehicle));
    }
    if (const Bitmap* bitmap = picture.bitmap()) {
        const auto bytes = std::as_bytes(std::span(bitmap->pixels));
        // The size is part of the key because the same run of pixels can form different shapes,
        // such as 2 x 8 and 4 x 4.
        return QStringLiteral("bitmap %1x%2 %3")
            .arg(bitmap->size.width)
            .arg(bitmap->size.height)
            .arg(qHashBits(bytes.data(), bytes.size()));
    }
    return QStringLiteral("empty");
}

QImage drawCarPicture(const CarPicture& picture, QSize pixels) {
    QImage drawn(pixels, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    const QRectF box = placeIn(QRectF(QPointF(0, 0), QSizeF(pixels)), picture);
    if (box.isEmpty()) {
        return drawn;
    }
    {
        QPainter painter(&drawn);
        painter.setRenderHint(QPainter::Antialiasing);
        if (const auto vehicle = identifyCar(picture)) {
            // Drawn directly rather than through vehiclePixmap: the cache is shared without a
            // lock, and pixmaps belong to the GUI thread.
            paintVehicle(painter, box, *vehicle);
        } else if (const Bitmap* bitmap = picture.bitmap()) {
            paintBitmap(painter, box, *bitmap);
        }
    }
    return pixelsOnly(drawn);
}

} // namespace sprintys::ui
