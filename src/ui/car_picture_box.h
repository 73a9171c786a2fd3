#pragma once

#include "common/car_picture.h"

#include <QWidget>

namespace sprintys::ui {

/// Shows a car from above, nose down: a vehicle of the catalogue, or an imported bitmap. Keeps the picture's
/// proportions inside whatever room the layout gives it; empty shows nothing.
class CarPictureBox final : public QWidget {
    Q_OBJECT
public:
    explicit CarPictureBox(const QString& name, QWidget* parent = nullptr);

    void setPicture(const CarPicture& picture);
    const CarPicture& picture() const { return picture_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CarPicture picture_;
};

/// A car box standing in the garage bay's picture, `margins` in from the bay's edges.
struct CarBay {
    QWidget* bay;
    CarPictureBox* car;
};
CarBay carBay(const QString& carName, QSize smallestBay, const QMargins& margins, QWidget* parent);

/// Paints the picture into the box, kept to its proportions and centred.
void paintCarPicture(QPainter& painter, const QRectF& room, const CarPicture& picture);

/// The same over an image of this size in device pixels, drawn at once and kept nowhere, safe in any thread.
QImage drawCarPicture(const CarPicture& picture, QSize pixels);

/// Tells the pictures apart by what they show: the same for two loads of one file.
QString pictureKey(const CarPicture& picture);

/// Lets go of the vehicles drawn so far, which are drawn again when next painted: for a page that goes, with
/// the windows over it that drew them.
void forgetVehiclePixmaps();

} // namespace sprintys::ui
