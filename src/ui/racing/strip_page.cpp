/*
 * Turns keys and timer ticks into steps of the quarter-mile race. The scene holds the keyboard
 * focus, so the page filters its events and passes the key actions through the gate. One timer
 * runs the staging and another the race; their ticks and the launch can each end the race, and all
 * three give their result to handOn().
 */
#include "ui/racing/strip_page.h"

#include "knockout/knockout.h"
#include "racing/dashboard.h"
#include "racing/strip.h"
#include "ui/frame.h"
#include "ui/game_timer.h"
#include "ui/racing/strip_scene.h"

#include <QKeyEvent>
#include <QVBoxLayout>

namespace sprintys::ui {
namespace {

/// The league or the knock-out table takes a race that has ended.
void handOn(Game& game, StripEnd end) {
    // An empty end means that the race goes on.
    if (end) {
        finishStripRace(game, *end);
    }
}

constexpr int upPressesPerTick = 2;

} // namespace

StripPage::StripPage(Frame& frame, Gate& gate)
    : QWidget(&frame), frame_(frame), gate_(gate), scene_(new StripScene(this)) {
    setObjectName("tie");
    setWindowTitle("Sprintys Suora");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scene_);
    setFocusProxy(scene_);
    scene_->installEventFilter(this);
    connect(scene_, &StripScene::diceClicked, this, [this] { gate_.act(throwOutDice); });

    new GameTimer(this, "Timer2", gate, &Timers::staging, [this](Game& game) {
        // The presses come before stagingTick(), so the tick already sees the raised revs.
        for (int press = 0; held_.isHeld(Qt::Key_Up) && press < upPressesPerTick; ++press) {
            revEngine(game);
        }
        handOn(game, stagingTick(game));
    });
    new GameTimer(this, "Timer1", gate, &Timers::stripRace, [](Game& game) { handOn(game, raceTick(game)); });
    frame.addPage(Window::Strip, *this);
    gate.addView(*this);
}

bool StripPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == scene_) {
        switch (event->type()) {
        // Returning true ends the event here; the scene itself never gets the key.
        case QEvent::KeyPress: keyDown(*static_cast<QKeyEvent*>(event)); return true;
        case QEvent::KeyRelease: keyUp(*static_cast<QKeyEvent*>(event)); return true;
        // The release of a key may go to another widget once the focus is lost, which would leave
        // the key held. The break still lets the event reach the scene.
        case QEvent::FocusOut: held_.letGo(); break;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void StripPage::keyDown(QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Up:
        if (held_.press(key)) {
            gate_.act(revEngine);
        }
        break;
    case Qt::Key_Space: gate_.act([](Game& game) { handOn(game, launchCar(game)); }); break;
    case Qt::Key_Control: gate_.act(fireNitrous); break; // held through green, its repeats fire the shot
    default: break;
    }
}

void StripPage::keyUp(QKeyEvent& key) {
    held_.release(key);
}

void StripPage::refresh(const Game& game) {
    if (game.screen.isShown(Window::Strip)) {
        scene_->show(game);
    } else {
        // A hidden strip must not start its next staging with a key still held; the idle time goes
        // to preparing pictures.
        held_.letGo();
        scene_->drawAhead(game, frame_.pageSize(), frame_.devicePixelRatioF());
    }
}

} // namespace sprintys::ui
