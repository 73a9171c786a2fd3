#include "ui/gate.h"

namespace sprintys::ui {

void Gate::act(const Action& action) {
    if (busy_ || refreshing_) {
        return;
    }
    busy_ = true;
    action(game_);
    busy_ = false;
    refreshAll();
    emit acted();
}

void Gate::refreshAll() {
    const bool outer = !refreshing_;
    refreshing_ = true;
    for (View* view : views_) {
        view->refresh(game_);
    }
    refreshing_ = !outer;
}

} // namespace sprintys::ui
