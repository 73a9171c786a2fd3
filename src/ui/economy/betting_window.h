#pragma once

#include "common/finances.h"
#include "ui/small_window.h"

#include <QPushButton>

class QLabel;
class QLineEdit;

namespace sprintys::ui {

/// A car of the coupon that can be clicked to pick it; the pick shows as a yellow rim.
class CouponCarButton final : public QPushButton {
    Q_OBJECT
public:
    CouponCarButton(const QString& name, QWidget* parent);

    void setCar(const CouponCar& car, bool picked);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CouponCar car_;
    bool picked_ = false;
};

/// `veikkaus`: ten cars in five pairs with their odds, the picks, the stake and the win that the picks
/// would bring.
class BettingWindow final : public SmallWindow {
    Q_OBJECT
public:
    BettingWindow(QWidget* frame, Gate& gate);

    void refresh(const Game& game) override;

private:
    QWidget* makeRows();
    QWidget* makeStake();

    EnumArray<Side, std::array<CouponCarButton*, 5>> cars_{};
    EnumArray<Side, std::array<QLabel*, 5>> odds_{};
    std::array<QPushButton*, 5> picks_{};
    QLineEdit* stake_ = nullptr;
    QLineEdit* win_ = nullptr;
};

} // namespace sprintys::ui
