#include "ui/economy/fuel_gauge.h"

#include "common/finances.h"
#include "ui/pictures.h"

#include <QFrame>
#include <QPainter>

namespace sprintys::ui {
namespace {

// The gauge picture is 51 x 231; its glass, from the top down, holds the tank's 2220 twips at 10 to a unit.
constexpr QSizeF gaugeSize{51, 231};
constexpr QRectF glass{9, 4.5, 33, 222};

} // namespace

FuelGauge::FuelGauge(QWidget* parent) : QWidget(parent), bar_(new QFrame(this)) {
    setObjectName("Picture6");
    setFixedSize(sizeHint());
    // The bar is the tank's empty part above the fuel: it grows downwards as the fuel is used.
    bar_->setObjectName("Bensa");
    bar_->setStyleSheet(
        "QFrame#Bensa { border: none; border-bottom: 2px solid #8cf08f;"
        " background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #0b0d0f, stop:0.35 #23282e,"
        " stop:1 #0b0d0f); }");
}

QSize FuelGauge::sizeHint() const {
    return (gaugeSize * 1.2).toSize();
}

void FuelGauge::setFuelUsed(double used) {
    if (used != used_) {
        used_ = used;
        placeBar();
    }
}

void FuelGauge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture("fuel/tank_gauge", size(), devicePixelRatioF()));
    const double scale = width() / gaugeSize.width();
    QLinearGradient fuel(0, 0, glass.width() * scale, 0);
    fuel.setColorAt(0, QColor(0x1f, 0x8f, 0x36));
    fuel.setColorAt(0.35, QColor(0x8c, 0xf0, 0x8f));
    fuel.setColorAt(1, QColor(0x1f, 0x8f, 0x36));
    painter.translate(glass.topLeft() * scale);
    painter.fillRect(QRectF(QPointF(0, 0), glass.size() * scale), fuel);
}

void FuelGauge::resizeEvent(QResizeEvent*) {
    placeBar();
}

void FuelGauge::placeBar() {
    const double scale = width() / gaugeSize.width();
    const double tank = FuelSupply::tankSize;
    const double length = std::clamp(used_, 0.0, tank) / tank * glass.height() * scale;
    const QRectF room(glass.topLeft() * scale, glass.size() * scale);
    bar_->setGeometry(QRectF(room.topLeft(), QSizeF(room.width(), length)).toRect());
}

} // namespace sprintys::ui
