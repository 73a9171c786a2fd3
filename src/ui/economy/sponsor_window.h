#pragma once

#include "common/finances.h"
#include "ui/small_window.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace sprintys::ui {

class FuelGauge;

/// `spon`: the bonnet sticker on the left, with the logos by group and the offer; fuel, the fuel contract and
/// nitrous on the right.
class SponsorWindow final : public SmallWindow {
    Q_OBJECT
public:
    SponsorWindow(QWidget* frame, Gate& gate);

    void refresh(const Game& game) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* makeLogos();
    QWidget* makeOffer();
    QWidget* makeFuel();
    QWidget* makeNitrous();

    EnumArray<Sponsor, QPushButton*> logos_{};
    QLabel* offerLogo_ = nullptr;
    QLineEdit* brand_ = nullptr;
    QLineEdit* amount_ = nullptr;
    QPushButton* sign_ = nullptr;
    QPushButton* cancel_ = nullptr;
    FuelGauge* gauge_ = nullptr;
    QPushButton* fillUp_ = nullptr;
    QPushButton* contract_ = nullptr;
    QLabel* shots_ = nullptr;
};

} // namespace sprintys::ui
