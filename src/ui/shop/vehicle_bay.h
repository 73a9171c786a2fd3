#pragma once

#include "common/car_picture.h"

#include <QAbstractButton>
#include <QPixmap>

namespace sprintys::ui {

/// One vehicle's place on the showroom floor: the car under a spotlight, clicked to buy it. The vehicle
/// under the pointer, or with the keyboard's focus, is lit up and lifted.
class VehicleBay final : public QAbstractButton {
    Q_OBJECT
public:
    VehicleBay(const QString& name, QWidget* parent);

    void setPicture(const CarPicture& picture);

    /// Logical pixels per pixel of the vehicle's picture, the same for every bay so that sizes compare.
    void setScale(double scale);

    /// The room of the largest vehicle, with its margin, in pixels of the pictures.
    static QSizeF roomInPicturePixels();

signals:
    /// The pointer moved over the bay.
    void pointed();
    /// The keyboard came to the bay.
    void reached();
    /// An arrow key: the floor moves the focus on.
    void stepped(int key);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    /// Where the car stands, `enlarged` times its size at the floor's scale.
    QRectF carRoom(double enlarged) const;
    /// The car drawn as it stands or lifted, kept until the size changes.
    const QPixmap& car(bool raised);
    void forget();
    void paintEmptyPlace(QPainter& painter, const QRectF& room) const;

    CarPicture picture_;
    double scale_ = 1.0;
    bool walkedTo_ = false; // by the keyboard, and it is still here
    QPixmap car_;           // as it stands
    QPixmap raisedCar_;     // lit and lifted
};

} // namespace sprintys::ui
