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
    QPlainTextEdit* rules_ = nullptr;
    QLabel* fee_ = nullptr;
    QLabel* limit_ = nullptr;
    QPushButton* enter_ = nullptr;
    QPushButton* worldTour_ = nullptr;
};

} // namespace sprintys::ui
