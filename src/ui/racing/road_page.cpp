/*
 * Fills a black page with the road's scene, sets up the race's two timers, and on each refresh
 * either shows the current road or has pictures prepared for the next race.
 */
#include "ui/racing/road_page.h"

#include "racing/long_distance.h"
#include "ui/frame.h"
#include "ui/game_timer.h"
#include "ui/racing/road_scene.h"

#include <QPalette>
#include <QVBoxLayout>

namespace sprintys::ui {

RoadPage::RoadPage(Frame& frame, Gate& gate)
    : QWidget(&frame), frame_(frame), scene_(new RoadScene(gate, this)) {
    setObjectName("pitkä");
    setWindowTitle("Pitkän matkan kilpailu");
    // A child widget does not fill its own background by default, so the black palette would not
    // show without this.
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scene_);
    setFocusProxy(scene_);
    new GameTimer(this, "Timer1", gate, &Timers::roadRace, runRoadRace);
    new GameTimer(this, "Timer2", gate, &Timers::roadLights, runRoadLights);
    frame.addPage(Window::Road, *this);
    gate.addView(*this);
}

void RoadPage::refresh(const Game& game) {
    if (game.screen.isShown(Window::Road)) {
        scene_->show(game.road);
    } else {
        // The frame's page size is used, as a page not on show may not have been laid out yet.
        scene_->drawAhead(game, frame_.pageSize(), frame_.devicePixelRatioF());
    }
}

} // namespace sprintys::ui
