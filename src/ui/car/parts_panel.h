#pragma once

#include "ui/gate.h"
#include "ui/widgets.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QListWidget;

namespace sprintys::ui {

class MainPage;

/// `tekniikka`: the car's thirteen slots, the catalogue lists, the spare parts in the garage, and the pick
/// that the buttons buy, fit or sell. A click on a slot takes its part out.
class PartsPanel final : public Panel, public View {
    Q_OBJECT
public:
    PartsPanel(MainPage& page, Gate& gate);

    void refresh(const Game& game) override;

private:
    void makeSlotsAndLists(QGridLayout* layout);
    QWidget* makeSpares();
    QWidget* makePickAndButtons();

    Gate& gate_;
    EnumArray<PartKind, QPushButton*> slots_{};
    QPushButton* hiFi_ = nullptr;
    EnumArray<PartKind, QComboBox*> lists_{};
    QListWidget* spares_ = nullptr;
    QLabel* pickName_ = nullptr;
    QLabel* pickPrice_ = nullptr;
    QCheckBox* autoInstall_ = nullptr;
};

} // namespace sprintys::ui
