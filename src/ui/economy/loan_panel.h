#pragma once

#include "ui/gate.h"
#include "ui/widgets.h"

class QLabel;

namespace sprintys::ui {

class MainPage;

/// `Kiskuri`: the loan shark's three loans and the debt, in front of whatever was shown when it was called.
class LoanPanel final : public Panel, public View {
    Q_OBJECT
public:
    LoanPanel(MainPage& page, Gate& gate);

    void refresh(const Game& game) override;

private:
    Gate& gate_;
    std::array<QPushButton*, 3> borrow_{};
    QLabel* debt_;
};

} // namespace sprintys::ui
