#include "ui/shop/showroom_pictures.h"

#include "common/vehicle_catalogue.h"
#include "ui/car_picture_box.h"

#include <QHash>
#include <QPainter>
#include <QTimer>

namespace sprintys::ui {
namespace {

using Key = std::pair<std::size_t, int>; // the vehicle, and the ratio in hundredths

QHash<Key, QImage>& drawings() {
    static QHash<Key, QImage> kept;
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
    QPainter painter(&drawing);
    paintCarPicture(painter, QRectF(QPointF(), QSizeF(drawing.size())), vehicle);
    return drawing;
}

} // namespace

const QImage& keptDrawing(Vehicle vehicle, qreal devicePixelRatio) {
    QImage& kept = drawings()[keyOf(vehicle, devicePixelRatio)];
    if (kept.isNull()) {
        kept = draw(vehicle, devicePixelRatio);
    }
    return kept;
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
