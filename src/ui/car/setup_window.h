#pragma once

#include "car/setup.h"
#include "ui/small_window.h"

#include <functional>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace sprintys::ui {

class SideViewBox;

/// `Säädöt`: the car's clearances with its side view, the boost and the ignition, the nitrous kit's mixture,
/// nozzle and inspection, and the race screens' display options.
class SetupWindow final : public SmallWindow {
    Q_OBJECT
public:
    SetupWindow(QWidget* frame, Gate& gate);

    void refresh(const Game& game) override;

private:
    QWidget* makeChassis();
    QWidget* makeEngine();
    QWidget* makeDisplay();
    QWidget* makeNitrous();
    QScrollBar* bar(const char* name, Qt::Orientation orientation, int lowest, int highest,
                    std::function<void(Game&, int)> moved);
    QPushButton* helpButton(const char* name, const QString& caption, SetupHelp topic);

    // Front, then rear.
    std::array<QPushButton*, 2> heights_{};
    std::array<QScrollBar*, 2> clearances_{};
    SideViewBox* sideView_ = nullptr;
    QScrollBar* boost_ = nullptr;
    QLabel* boostShown_ = nullptr;
    QScrollBar* ignition_ = nullptr;
    QFrame* nitrous_ = nullptr;
    QScrollBar* mixture_ = nullptr;
    QLineEdit* mixtureShown_ = nullptr;
    QScrollBar* nozzle_ = nullptr;
    QPushButton* inspection_ = nullptr;
    QScrollBar* speed_ = nullptr;
    QPushButton* speedShown_ = nullptr;
    EnumArray<Tachometer, QCheckBox*> gauges_{};
};

} // namespace sprintys::ui
