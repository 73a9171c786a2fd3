#pragma once

#include "ui/gate.h"
#include "ui/widgets.h"

class QLabel;
class QLineEdit;
class QListWidget;

namespace sprintys::ui {

class CarPictureBox;
class MainPage;

/// `taulukko`: the standings of one league, the division and races left, and the next quarter-mile rival.
class StandingsPanel final : public Panel, public View {
    Q_OBJECT
public:
    StandingsPanel(MainPage& page, Gate& gate);

    void refresh(const Game& game) override;

private:
    Gate& gate_;
    QListWidget* list_;
    QLabel* title_;
    QLineEdit* division_;
    QLineEdit* racesLeft_;
    CarPictureBox* rival_;
    QPushButton* sabotage_;
};

} // namespace sprintys::ui
