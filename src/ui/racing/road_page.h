#pragma once

#include "ui/gate.h"

#include <QWidget>

namespace sprintys::ui {

class Frame;
class RoadScene;

/// `pitkä`: the 1000 m race as a full-screen page. All of it is the road's scene, which has the keyboard;
/// the light tick `Timer2` and the race tick `Timer1` drive the race.
class RoadPage final : public QWidget, public View {
    Q_OBJECT
public:
    RoadPage(Frame& frame, Gate& gate);

    void refresh(const Game& game) override;

private:
    Frame& frame_;
    RoadScene* scene_;
};

} // namespace sprintys::ui
