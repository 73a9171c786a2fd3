#pragma once

#include "common/game.h"

#include <QTimer>

#include <functional>

namespace sprintys::ui {

class Gate;

/// A precise Qt timer that follows one of the game's timers: started, restarted or stopped as the rules say.
/// One timeout is one tick, passed through the gate.
class GameTimer final : public QTimer {
    Q_OBJECT
public:
    using Pick = Timer Timers::*;

    GameTimer(QObject* window, const QString& name, Gate& gate, Pick which, std::function<void(Game&)> tick);

    /// Call after every action.
    void follow(const Game& game);

private:
    Pick which_;
    Timer seen_;
};

} // namespace sprintys::ui
