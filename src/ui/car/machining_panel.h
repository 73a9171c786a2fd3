#pragma once

#include "ui/gate.h"
#include "ui/widgets.h"

class QCheckBox;

namespace sprintys::ui {

class MainPage;

/// `työstö`: the fifteen machining options, each a box whose tick is the work done. A press on a box buys it;
/// the box never ticks itself.
class MachiningPanel final : public Panel, public View {
    Q_OBJECT
public:
    MachiningPanel(MainPage& page, Gate& gate);

    void refresh(const Game& game) override;

private:
    Gate& gate_;
    EnumArray<Machining, QCheckBox*> boxes_{};
};

} // namespace sprintys::ui
