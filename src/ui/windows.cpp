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

namespace sprintys::ui {

Windows::Windows(Gate& gate) : frame_(std::make_unique<Frame>(gate)) {
    // Every window is a child of the frame and lives as long as it. The frame decides what is shown, so it
    // looks last.
    Frame& frame = *frame_;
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
    frame.addWindow(Window::Start, *new StartWindow(&frame, gate));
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
    gate.addView(frame);
}

Windows::~Windows() = default;

} // namespace sprintys::ui
