#pragma once

#include "ui/small_window.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;
class QFrame;

namespace sprintys::ui {

class NameBox;

class GameTimer;

/// `Alku`: the team's name, the difficulty and the start decade, and the new-game loader behind its bar.
class StartWindow final : public SmallWindow {
    Q_OBJECT
public:
    StartWindow(QWidget* frame, Gate& gate);

    void refresh(const Game& game) override;

private:
    NameBox* name_;
    QScrollBar* level_;
    QLabel* levelName_;
    QListWidget* decades_;
    QLabel* year_;
    QPushButton* start_;
    QPushButton* open_;
    QPushButton* info_;
    QFrame* loader_;
    QFrame* barFrame_;
    QFrame* bar_;
    QLabel* loaderCaption_;
    GameTimer* timer_;
};

} // namespace sprintys::ui
