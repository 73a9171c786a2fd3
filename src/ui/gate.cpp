/*
 * Runs one action at a time on the game and then refreshes the views, dropping calls that arrive
 * meanwhile.
 */
#include "ui/gate.h"

#include <utility>

namespace sprintys::ui {

void Gate::act(const Action& action) {
    if (busy_ || refreshing_) {
        return;
    }
    if (beforeNextAction_) {
        // The member is emptied before the work is called, so the work runs once and may set new
        // work.
        std::exchange(beforeNextAction_, {})();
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
    if (last_) {
        last_->refresh(game_);
    }
    // A nested call leaves the flag set; only the outermost one clears it.
    refreshing_ = !outer;
}

} // namespace sprintys::ui
