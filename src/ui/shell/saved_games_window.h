#pragma once

#include "ui/small_window.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace sprintys::ui {

class CarPictureBox;
class CutLabel;

/// `Asetukset`: saves the career under a typed name, and previews, opens and deletes the saved games.
class SavedGamesWindow final : public SmallWindow {
    Q_OBJECT
public:
    SavedGamesWindow(QWidget* frame, Gate& gate);

    void refresh(const Game& game) override;

private:
    QWidget* makePreview();

    QLineEdit* name_ = nullptr;
    QPushButton* save_ = nullptr;
    QListWidget* files_ = nullptr;
    CutLabel* team_ = nullptr;
    CarPictureBox* car_ = nullptr;
    QLabel* power_ = nullptr;
    QLabel* money_ = nullptr;
    QLabel* division_ = nullptr;
};

} // namespace sprintys::ui
