#pragma once

#include "ui/gate.h"
#include "ui/widgets.h"

class QLabel;
class QLineEdit;
class QListWidget;

namespace sprintys::ui {

class CarPictureBox;
class MainPage;

/// `talli2`: the team, the car and its figures, the trophy shelf, the career's record and the garage's files.
class GaragePanel final : public Panel, public View {
    Q_OBJECT
public:
    GaragePanel(MainPage& page, Gate& gate);

    void refresh(const Game& game) override;

private:
    QWidget* makeTeamAndCar();
    QWidget* makeShelf();
    QWidget* makeRecord();
    QWidget* makeGarageFiles();

    Gate& gate_;
    QLineEdit* team_;
    CarPictureBox* car_;
    std::array<QLineEdit*, 5> figures_{};
    QLabel* sticker_;
    QLineEdit* fee_;
    EnumArray<Trophy, QLabel*> trophies_{};
    QListWidget* log_;
    QLabel* wins_;
    QLabel* losses_;
    QLabel* level_;
    QLabel* cheater_;
    QListWidget* parked_;
    QLabel* picked_;
};

} // namespace sprintys::ui
