/*
 * Paints one car on a lit or unlit plate and turns mouse and keyboard input into signals for the
 * floor and the shop. The car is drawn into two pixmaps, standing and lifted, each made when first
 * painted and reused until `forget` drops them. Whatever changes the car's look without changing
 * its size in pixels must call `forget`, because the size is all that `car` compares.
 */
#include "ui/shop/vehicle_bay.h"

#include "ui/car_picture_box.h"
#include "ui/pictures.h"
#include "ui/shop/showroom_pictures.h"
#include "ui/theme.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace sprintys::ui {
namespace {

constexpr QSizeF largestVehicle{44, 66}; // pixels of the catalogue's pictures
constexpr double margin = 6;             // around it, in the same pixels
constexpr QSizeF emptyPlace{38, 56};     // an ordinary car's size, for the place without one
constexpr double lift = 3;               // logical pixels that a lit car rises
constexpr double raisedSize = 1.1;       // and it comes that much nearer

} // namespace

VehicleBay::VehicleBay(const QString& name, QWidget* parent) : QAbstractButton(parent) {
    setObjectName(name);
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::TabFocus); // a click buys; it leaves no mark on the car
    setCursor(handPointer());
}

QSizeF VehicleBay::roomInPicturePixels() {
    // The margin counts on both sides: 44 + 12 by 66 + 12 makes 56 by 78.
    return largestVehicle + QSizeF(2 * margin, 2 * margin);
}

void VehicleBay::setPicture(const CarPicture& picture) {
    // The shop sets the picture on each refresh, so an unchanged one must not cost a new drawing.
    if (picture == picture_) {
        return;
    }
    picture_ = picture;
    forget();
    update();
}

void VehicleBay::setScale(double scale) {
    if (scale == scale_) {
        return;
    }
    scale_ = scale;
    forget();
    update();
}

QRectF VehicleBay::carRoom(double enlarged) const {
    const Size size = picture_.size();
    const QSizeF pictureSize = picture_.empty() ? emptyPlace : QSizeF(size.width, size.height);
    // A picture of 40 by 60 at scale 3 takes 120 by 180, and 132 by 198 when lifted. Both are
    // centred on the bay, so the car grows evenly to all sides.
    QRectF room(QPointF(), pictureSize * scale_ * enlarged);
    room.moveCenter(QRectF(rect()).center());
    return room;
}

const QPixmap& VehicleBay::car(bool raised) {
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (carRoom(raised ? raisedSize : 1.0).size() * ratio).toSize();
    QPixmap& drawn = raised ? raisedCar_ : car_;
    // A forgotten pixmap has size 0 by 0 and so never matches a real size. The size is in device
    // pixels, so a move to a screen with another ratio also brings a new drawing.
    if (drawn.size() == pixels || pixels.isEmpty()) {
        return drawn;
    }
    const std::optional<Vehicle> vehicle = identifyCar(picture_);
    // Kept drawings are only ever scaled down, which keeps them sharp. At scale 1.9 the standing
    // car comes from one, but the lifted car needs 2.09 and is painted directly, as is a picture
    // that matches no catalogue vehicle.
    if (vehicle && scale_ * (raised ? raisedSize : 1.0) <= keptScale) {
        drawn = QPixmap::fromImage(
            keptDrawing(*vehicle, ratio).scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    } else {
        drawn = QPixmap(pixels);
        drawn.fill(Qt::transparent);
        {
            QPainter painter(&drawn);
            paintCarPicture(painter, QRectF(QPointF(), QSizeF(pixels)), picture_);
        }
        drawn = pixelsOnly(drawn);
    }
    // Set last, since the drawing above works in device pixels. Without it a car on a screen of
    // ratio 2 would come out twice as large.
    drawn.setDevicePixelRatio(ratio);
    return drawn;
}

void VehicleBay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The two are independent: one bay can be lit by the mouse while another is lit by the
    // keyboard.
    const bool lit = underMouse() || walkedTo_;
    const bool pressed = isDown();
    // The inset leaves room for the glow, whose pen of 5 reaches 2.5 beyond the plate.
    const QRectF plate = QRectF(rect()).adjusted(3, 3, -3, -3);
    const double corner = std::min(plate.width(), plate.height()) * 0.08;

    if (lit) { // a glow around the rim
        painter.setPen(QPen(QColor(244, 196, 48, 70), 5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(plate, corner, corner);
    }
    QLinearGradient floor(plate.topLeft(), plate.bottomLeft());
    floor.setColorAt(0, pressed ? QColor(8, 9, 10, 220)
                        : lit   ? QColor(58, 52, 34, 225)
                                : QColor(12, 14, 16, 120));
    floor.setColorAt(1, pressed ? QColor(8, 9, 10, 240)
                        : lit   ? QColor(28, 26, 20, 235)
                                : QColor(12, 14, 16, 185));
    painter.setPen(lit ? QPen(colours::warning, 2) : QPen(QColor(236, 232, 220, 38), 1));
    painter.setBrush(floor);
    painter.drawRoundedRect(plate, corner, corner);

    // A spotlight from the ceiling; the lit bay gets the warm one.
    QRadialGradient spot(plate.center().x(), plate.top() + plate.height() * 0.4, plate.height() * 0.6);
    spot.setColorAt(0, lit ? QColor(255, 214, 102, 120) : QColor(255, 243, 214, 34));
    spot.setColorAt(1, QColor(255, 243, 214, 0));
    // Also holds for the shadow below: without it each ring would get an outline.
    painter.setPen(Qt::NoPen);
    painter.setBrush(spot);
    painter.drawRoundedRect(plate, corner, corner);

    if (picture_.empty()) {
        return paintEmptyPlace(painter, carRoom(1.0));
    }
    // While pressed, the car drops back to its standing size and place.
    const bool raised = lit && !pressed;
    const QRectF room = carRoom(raised ? raisedSize : 1.0);
    // A soft shadow on the floor, longer under a lifted car.
    const double spread = (raised ? 5.0 : 3.0) * scale_;
    // Three faint layers on top of each other, so the shadow is darkest near the car and fades
    // outwards. At scale 3 a lifted car's rings grow by 15, 10 and 5, a standing one's by 9, 6 and
    // 3.
    for (int ring = 3; ring >= 1; --ring) {
        const double grow = spread * ring / 3.0;
        painter.setBrush(QColor(0, 0, 0, 30));
        const QRectF shadow = room.adjusted(-grow * 0.5, 0, grow * 0.5, grow);
        painter.drawRoundedRect(shadow, shadow.width() * 0.3, shadow.width() * 0.3);
    }
    // Only the car moves up; the shadow stays on the floor, which makes the lift visible.
    painter.drawPixmap(room.topLeft() - QPointF(0, raised ? lift : 0), car(raised));
}

void VehicleBay::paintEmptyPlace(QPainter& painter, const QRectF& room) const {
    const bool lit = underMouse() || walkedTo_;
    QPen outline(lit ? colours::warning : colours::dimChalk, 1.5, Qt::DashLine);
    painter.setPen(outline);
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(room, room.width() * 0.3, room.width() * 0.3);
    const QPointF centre = room.center();
    // Half the length of the plus sign's strokes, so it grows with the place: at scale 3 the place
    // is 114 wide and the arm about 20.5.
    const double arm = room.width() * 0.18;
    painter.setPen(QPen(outline.color(), 2.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre - QPointF(arm, 0), centre + QPointF(arm, 0));
    painter.drawLine(centre - QPointF(0, arm), centre + QPointF(0, arm));
}

// Does not repaint by itself; the setters call `update` after it.
void VehicleBay::forget() {
    car_ = {};
    raisedCar_ = {};
}

void VehicleBay::mouseMoveEvent(QMouseEvent* event) {
    emit pointed();
    QAbstractButton::mouseMoveEvent(event);
}

void VehicleBay::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    // Arrows stop here, because the base class would move the focus by its own order, not by the
    // floor's rows. Other keys, such as Space for a click, go on to it.
    case Qt::Key_Down: emit stepped(event->key()); return event->accept();
    default: QAbstractButton::keyPressEvent(event);
    }
}

void VehicleBay::focusInEvent(QFocusEvent* event) {
    QAbstractButton::focusInEvent(event);
    // Only the keyboard's own steps count; the focus also falls here when the window comes back.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) {
        walkedTo_ = true;
        update();
        emit reached();
    }
}

void VehicleBay::focusOutEvent(QFocusEvent* event) {
    QAbstractButton::focusOutEvent(event);
    // Cleared whatever took the focus away, so a bay left behind does not stay lit.
    walkedTo_ = false;
    update();
}

void VehicleBay::enterEvent(QEnterEvent* event) {
    QAbstractButton::enterEvent(event);
    // The lighting depends on `underMouse`, so entering and leaving both need a repaint.
    update();
}

void VehicleBay::leaveEvent(QEvent* event) {
    QAbstractButton::leaveEvent(event);
    update();
}

void VehicleBay::resizeEvent(QResizeEvent* event) {
    QAbstractButton::resizeEvent(event);
    forget();
}

void VehicleBay::hideEvent(QHideEvent* event) {
    forget(); // drawn again from the kept drawings when the shop opens
    QAbstractButton::hideEvent(event);
}

} // namespace sprintys::ui
