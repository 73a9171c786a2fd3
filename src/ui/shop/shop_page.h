#pragma once

#include "ui/gate.h"
#include "ui/widgets.h"

#include <QMap>

class QLabel;

namespace sprintys::ui {

class CarPictureBox;
class Frame;
class ShowroomFloor;
class VehicleBay;

/// `Kauppa`, the car dealer: the vehicles on offer in rows over the showroom floor, and at the side the
/// board with the name and price of the vehicle pointed at, the car bought, and the way out.
class ShopPage final : public Backdrop, public View {
    Q_OBJECT
public:
    ShopPage(Frame& frame, Gate& gate);

    void refresh(const Game& game) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* makeDesk();
    /// Runs `rule` when the pointer moves over the button.
    void pointWith(QPushButton* control, const Gate::Action& rule);

    Gate& gate_;
    ShowroomFloor* floor_ = nullptr;
    QWidget* desk_ = nullptr;
    EnumArray<Vehicle, VehicleBay*> bays_{};
    VehicleBay* ownCar_ = nullptr;
    QLabel* money_ = nullptr;
    QLabel* name_ = nullptr;
    QLabel* price_ = nullptr;
    CarPictureBox* bought_ = nullptr;
    QMap<QObject*, Gate::Action> pointers_;
};

} // namespace sprintys::ui
