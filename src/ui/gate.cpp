#include "ui/gate.h"

namespace sprintys::ui {

void Gate::act(const Action& action) {
    if (busy_) {
        return;
    }
    busy_ = true;
    action(game_);
    busy_ = false;
    refreshAll();
    emit acted();
}

void Gate::refreshAll() {
    for (View* view : views_) {
        view->refresh(game_);
    }
}

} // namespace sprintys::ui
