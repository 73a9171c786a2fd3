#pragma once

#include "ui/small_window.h"

class QLabel;
class QLineEdit;
class QListWidget;

namespace sprintys::ui {

class CarPictureBox;

/// `Edit`: a car of the player's own design, from a body picture, six part groups rated in stars, the weight
/// and the drive, with the price that all of it costs. Opened from the shop.
class EditorWindow final : public SmallWindow {
    Q_OBJECT
public:
    EditorWindow(QWidget* frame, Gate& gate);

    void refresh(const Game& game) override;

private:
    QWidget* makeBodies();
    QWidget* makeDesign();

    QListWidget* files_ = nullptr;
    QLineEdit* chosen_ = nullptr;
    CarPictureBox* body_ = nullptr;
    std::array<QLineEdit*, 6> stars_{};
    QLineEdit* drive_ = nullptr;
    QLineEdit* weight_ = nullptr;
    QLabel* price_ = nullptr;
};

} // namespace sprintys::ui
