#pragma once

#include "ui/small_window.h"

class QLabel;
class QPushButton;

namespace sprintys::ui {

class WorldMap;

/// `Maailma`: the rounds of the world tour as flags on their countries, and the final over the Atlantic.
/// Pointing at a box tells its name, power limit and fee; a click enters it.
class WorldMapWindow final : public SmallWindow {
    Q_OBJECT
public:
    WorldMapWindow(QWidget* frame, Gate& gate);

    void refresh(const Game& game) override;

private:
    QWidget* makeDisplay();

    WorldMap* map_ = nullptr;
    QLabel* flag_ = nullptr;
    QLabel* name_ = nullptr;
    QLabel* limit_ = nullptr;
    QLabel* fee_ = nullptr;
};

} // namespace sprintys::ui
