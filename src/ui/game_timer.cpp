/*
 * Each timeout runs the tick through the gate, and after every action the timer compares the
 * game's timer with the copy it saw last and starts, restarts or stops to match.
 */
#include "ui/game_timer.h"

#include "ui/gate.h"

namespace sprintys::ui {

GameTimer::GameTimer(QObject* window, const QString& name, Gate& gate, Pick which,
                     std::function<void(Game&)> tick)
    : QTimer(window), which_(which) {
    setObjectName(name);
    setTimerType(Qt::PreciseTimer);
    connect(this, &QTimer::timeout, this, [&gate, tick = std::move(tick)] { gate.act(tick); });
    connect(&gate, &Gate::acted, this, [this, &gate] { follow(gate.game()); });
    follow(gate.game());
}

void GameTimer::follow(const Game& game) {
    const Timer& wanted = game.timers.*which_;
    // Starting again would begin the interval anew, so an unchanged timer that is already in the
    // right state keeps counting.
    if (wanted == seen_ && isActive() == wanted.isRunning()) {
        return;
    }
    seen_ = wanted;
    if (wanted.isRunning()) {
        start(wanted.interval());
    } else {
        stop();
    }
}

} // namespace sprintys::ui
