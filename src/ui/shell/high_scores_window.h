#pragma once

#include "ui/small_window.h"

class QLabel;

namespace sprintys::ui {

/// `topten`: the ten best careers, best first, as the game holds the table.
class HighScoresWindow final : public SmallWindow {
    Q_OBJECT
public:
    HighScoresWindow(QWidget* frame, Gate& gate);

    void refresh(const Game& game) override;

private:
    std::array<QLabel*, 10> names_{};
    std::array<QLabel*, 10> scores_{};
};

} // namespace sprintys::ui
