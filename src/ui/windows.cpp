#include "ui/windows.h"

#include "ui/racing/strip_page.h"
#include "ui/shell/end_panel.h"
#include "ui/shell/garage_panel.h"
#include "ui/shell/high_scores_window.h"
#include "ui/shell/main_page.h"
#include "ui/shell/saved_games_window.h"
#include "ui/shell/start_window.h"

namespace sprintys::ui {

Windows::Windows(Gate& gate) : frame_(std::make_unique<Frame>(gate)) {
    // The frame decides what is shown, so it looks last.
    main_ = new MainPage(*frame_, gate);
    garage_ = new GaragePanel(*main_, gate);
    new EndPanel(*main_, gate);
    new StripPage(*frame_, gate);
    start_ = new StartWindow(frame_.get(), gate);
    frame_->addWindow(Window::Start, *start_);
    frame_->addWindow(Window::SavedGames, *new SavedGamesWindow(frame_.get(), gate));
    frame_->addWindow(Window::HighScores, *new HighScoresWindow(frame_.get(), gate));
    gate.addView(*frame_);
}

Windows::~Windows() = default;

} // namespace sprintys::ui
