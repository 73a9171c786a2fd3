/*
 * Declares the garage panel, a Panel placed on the main page and also a View registered with the
 * gate. Its constructor assembles the boxes that the make methods return, and refresh later fills
 * the widgets they stored.
 */
#pragma once

#include "ui/gate.h"
#include "ui/widgets.h"

class QLabel;
class QLineEdit;
class QListWidget;

namespace sprintys::ui {

class CarPictureBox;
class NameBox;
class MainPage;

/// `talli2`: the team, the car and its figures, the trophy shelf, the career's record and the garage's files.
class GaragePanel final : public Panel, public View {
    Q_OBJECT
public:
    GaragePanel(MainPage& page, Gate& gate);

    void refresh(const Game& game) override;

private:
    // Each returns a box parented to this panel for the constructor's layout. The widget pointers
    // below are null until these have run.
    QWidget* makeTeamAndCar();
    QWidget* makeShelf();
    QWidget* makeRecord();
    QWidget* makeGarageFiles();

    Gate& gate_;
    NameBox* team_ = nullptr;
    CarPictureBox* car_ = nullptr;
    std::array<QLineEdit*, 5> figures_{};
    QLabel* sticker_ = nullptr;
    QLineEdit* fee_ = nullptr;
    EnumArray<Trophy, QLabel*> trophies_{};
    QWidget* shelf_ = nullptr;
    QWidget* record_ = nullptr;
    QListWidget* log_ = nullptr;
    QLabel* wins_ = nullptr;
    QLabel* losses_ = nullptr;
    QLabel* level_ = nullptr;
    QLabel* cheater_ = nullptr;
    QListWidget* parked_ = nullptr;
    QLabel* picked_ = nullptr;
};

} // namespace sprintys::ui
