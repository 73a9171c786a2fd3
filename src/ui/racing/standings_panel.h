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
    /// A league's title with its division and races left.
    struct Heading {
        /// The names of the title and the two boxes, and what the title says around the boxes.
        struct Names {
            const char* title = nullptr;
            const char* division = nullptr;
            const char* racesLeft = nullptr;
            const char* titleText = nullptr;
            const char* racesCaption = nullptr;
            const char* divisionTip = "";
            const char* racesTip = "";
        };

        Heading(const Names& names, QWidget* parent);
        QWidget* row = nullptr;
        QLabel* title = nullptr;
        QLineEdit* division = nullptr;
        QLabel* caption = nullptr;
        QLineEdit* racesLeft = nullptr;
    };

    Gate& gate_;
    Heading quarterMile_;
    Heading longDistance_;
    QListWidget* list_;
    CarPictureBox* rival_;
    QPushButton* sabotage_;
};

} // namespace sprintys::ui
