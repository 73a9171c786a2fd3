#pragma once

#include "ui/gate.h"
#include "ui/widgets.h"

class QPlainTextEdit;

namespace sprintys::ui {

class MainPage;

/// `loppu`: the game is complete. Its text is the level's; the player goes on at the next level or quits.
class EndPanel final : public Panel, public View {
    Q_OBJECT
public:
    EndPanel(MainPage& page, Gate& gate);

    void refresh(const Game& game) override;

private:
    Gate& gate_;
    QPlainTextEdit* text_;
};

} // namespace sprintys::ui
