#pragma once

#include "common/competitions.h"
#include "ui/small_window.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace sprintys::ui {

/// `Osa`: the five class competitions, their rules and terms, and the way to the world tour.
class ClassWindow final : public SmallWindow {
    Q_OBJECT
public:
    ClassWindow(QWidget* frame, Gate& gate);

    void refresh(const Game& game) override;

private:
    QWidget* makeClassButtons();
    QWidget* makeRules();

    EnumArray<CarClass, QPushButton*> classes_{};
    QPlainTextEdit* rules_;
    QLabel* fee_;
    QLabel* limit_;
    QPushButton* enter_;
    QPushButton* worldTour_;
};

} // namespace sprintys::ui
