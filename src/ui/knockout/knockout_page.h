#pragma once

#include "ui/gate.h"
#include "ui/widgets.h"

class QLabel;

namespace sprintys::ui {

class BracketView;
class Frame;

/// `cup`: the table of a running competition, from which the player races one heat at a time.
class KnockoutPage final : public Backdrop, public View {
    Q_OBJECT
public:
    KnockoutPage(Frame& frame, Gate& gate);

    void refresh(const Game& game) override;

private:
    QWidget* makeHeading();
    QWidget* makeButtons();

    Gate& gate_;
    QLabel* caption_ = nullptr;
    QLabel* heat_ = nullptr;
    BracketView* bracket_ = nullptr;
    QPushButton* launch_ = nullptr;
};

} // namespace sprintys::ui
