#include "ui/shop/showroom_pictures.h"

#include "common/vehicle_catalogue.h"
#include "ui/car_picture_box.h"
#include "ui/pictures.h"

#include <QByteArray>
#include <QHash>
#include <QPainter>
#include <QTimer>

#include <algorithm>

namespace sprintys::ui {
namespace {

using Key = std::pair<std::size_t, int>; // the vehicle, and the ratio in hundredths

/// A drawing's pixels, packed: most of a car's picture is clear or of one colour, so it takes a few times
/// less.
struct Packed {
    QSize size;
    QByteArray pixels;
};

QHash<Key, Packed>& drawings() {
    static QHash<Key, Packed> kept;
    return kept;
}

Key keyOf(Vehicle vehicle, qreal devicePixelRatio) {
    return {indexOf(vehicle), qRound(devicePixelRatio * 100)};
}

QImage draw(Vehicle vehicle, qreal devicePixelRatio) {
    const Size size = carModel(vehicle).size;
    const double scale = keptScale * devicePixelRatio;
    QImage drawing(qRound(size.width * scale), qRound(size.height * scale),
                   QImage::Format_ARGB32_Premultiplied);
    drawing.fill(Qt::transparent);
    {
        QPainter painter(&drawing);
        paintCarPicture(painter, QRectF(QPointF(), QSizeF(drawing.size())), vehicle);
    }
    return pixelsOnly(drawing);
}

} // namespace

QImage keptDrawing(Vehicle vehicle, qreal devicePixelRatio) {
    Packed& kept = drawings()[keyOf(vehicle, devicePixelRatio)];
    if (kept.pixels.isEmpty()) {
        QImage drawing = draw(vehicle, devicePixelRatio);
        kept = {drawing.size(),
                qCompress(drawing.constBits(), static_cast<qsizetype>(drawing.sizeInBytes()))};
        kept.pixels.squeeze(); // packing reserves the room of the unpacked pixels
        return drawing;
    }
    QImage drawing(kept.size, QImage::Format_ARGB32_Premultiplied);
    const QByteArray pixels = qUncompress(kept.pixels);
    std::copy_n(pixels.constData(), std::min(pixels.size(), drawing.sizeInBytes()), drawing.bits());
    return drawing;
}

void drawAheadOfTime(qreal devicePixelRatio, bool racing) {
    static QTimer* idle = nullptr; // NOLINT(*-avoid-non-const-global-variables): one timer for the whole run
    static qreal ratio = 0;
    static qreal finished = 0; // the ratio whose drawings are all kept
    if (!idle) {
        idle = new QTimer; // kept for the whole run
        idle->setInterval(0);
        QObject::connect(idle, &QTimer::timeout, [] {
            for (const Vehicle vehicle : allOf<Vehicle>()) {
                if (!drawings().contains(keyOf(vehicle, ratio))) {
                    keptDrawing(vehicle, ratio);
                    return; // one a turn
                }
            }
            finished = ratio;
            idle->stop();
        });
    }
    if (racing) {
        return idle->stop();
    }
    if (idle->isActive() || finished == devicePixelRatio) {
        return;
    }
    ratio = devicePixelRatio;
    idle->start();
}

} // namespace sprintys::ui
