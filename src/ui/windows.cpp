#include "ui/windows.h"

#include "ui/car/machining_panel.h"
#include "ui/car/parts_panel.h"
#include "ui/car/setup_window.h"
#include "ui/economy/betting_window.h"
#include "ui/economy/loan_panel.h"
#include "ui/economy/magazine_window.h"
#include "ui/economy/sponsor_window.h"
#include "ui/knockout/class_window.h"
#include "ui/knockout/knockout_page.h"
#include "ui/knockout/world_map_window.h"
#include "ui/racing/road_page.h"
#include "ui/racing/standings_panel.h"
#include "ui/racing/strip_page.h"
#include "ui/shell/end_panel.h"
#include "ui/shell/garage_panel.h"
#include "ui/shell/high_scores_window.h"
#include "ui/shell/main_page.h"
#include "ui/shell/saved_games_window.h"
#include "ui/shell/start_window.h"
#include "ui/shop/editor_window.h"
#include "ui/shop/shop_page.h"

#include <QEvent>
#include <QTimer>

#include <functional>
#include <utility>

namespace sprintys::ui {
namespace {

/// Calls back once the watched widget has been painted for the first time.
class FirstPaint final : public QObject {
public:
    FirstPaint(QWidget& watched, std::function<void()> then) : QObject(&watched), then_(std::move(then)) {
        watched.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && then_) {
            // After the paint has reached the screen.
            QTimer::singleShot(0, this, std::exchange(then_, {}));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> then_;
};

} // namespace

Windows::Windows(Gate& gate) : gate_(gate), frame_(std::make_unique<Frame>(gate)) {
    // Every window is a child of the frame and lives as long as it. The frame decides what is shown, so it
    // looks last.
    Frame& frame = *frame_;
    gate.setLastView(frame);
    auto* start = new StartWindow(&frame, gate);
    frame.addWindow(Window::Start, *start);
    // The start window is up in the time that an empty window takes; the rest is built behind it.
    new FirstPaint(*start, [this] { finish(); });
    gate.beforeNextAction([this] { finish(); });
}

Windows::~Windows() {
    gate_.beforeNextAction({});
}

void Windows::finish() {
    if (!finished_) {
        finished_ = true;
        gate_.beforeNextAction({});
        buildTheRest();
        gate_.refreshAll();
    }
}

void Windows::buildTheRest() {
    Frame& frame = *frame_;
    Gate& gate = gate_;
    auto& main = *new MainPage(frame, gate);
    new GaragePanel(main, gate);
    new PartsPanel(main, gate);
    new MachiningPanel(main, gate);
    new StandingsPanel(main, gate);
    new EndPanel(main, gate);
    new LoanPanel(main, gate);
    new StripPage(frame, gate);
    new RoadPage(frame, gate);
    new ShopPage(frame, gate);
    frame.addWindow(Window::Sponsors, *new SponsorWindow(&frame, gate));
    frame.addWindow(Window::Betting, *new BettingWindow(&frame, gate));
    frame.addWindow(Window::Magazine, *new MagazineWindow(frame, gate));
    new KnockoutPage(frame, gate);
    frame.addWindow(Window::Classes, *new ClassWindow(&frame, gate));
    frame.addWindow(Window::WorldMap, *new WorldMapWindow(&frame, gate));
    frame.addWindow(Window::Setup, *new SetupWindow(&frame, gate));
    frame.addWindow(Window::Editor, *new EditorWindow(&frame, gate));
    frame.addWindow(Window::SavedGames, *new SavedGamesWindow(&frame, gate));
    frame.addWindow(Window::HighScores, *new HighScoresWindow(&frame, gate));
}

} // namespace sprintys::ui
