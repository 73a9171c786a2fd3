#pragma once

#include "common/game.h"

#include <QObject>

#include <functional>
#include <utility>
#include <vector>

namespace sprintys::ui {

/// Something on the screen that shows a part of the game.
class View {
public:
    virtual ~View() = default;
    /// Shows the state. Never runs a rule, so it blocks the signals of what it writes.
    virtual void refresh(const Game& game) = 0;
};

/// The one way in: every click, key and tick passes here. While a rule runs (and it may be waiting in a
/// message box, which spins the event loop) further input and ticks are dropped.
class Gate final : public QObject {
    Q_OBJECT
public:
    explicit Gate(Game& game) : game_(game) {}

    using Action = std::function<void(Game&)>;

    /// Runs the rule, then brings every view up to date. Dropped while another action is under way, and while
    /// the views are being brought up to date: what a redraw sets off (a focus moving off a hidden control,
    /// say) is no input of the player's.
    void act(const Action& action);

    const Game& game() const { return game_; }

    /// Views are refreshed in the order they were added, and the last view after all of them.
    void addView(View& view) { views_.push_back(&view); }
    void setLastView(View& view) { last_ = &view; }
    void refreshAll();

    /// Work that must be done before the next action runs, such as building the windows it may show. An
    /// empty one takes the work back.
    void beforeNextAction(std::function<void()> work) { beforeNextAction_ = std::move(work); }

signals:
    /// After every action; the program ends when the game says so.
    void acted();

private:
    Game& game_;
    bool busy_ = false;
    bool refreshing_ = false;
    std::vector<View*> views_;
    View* last_ = nullptr;
    std::function<void()> beforeNextAction_;
};

} // namespace sprintys::ui
