#include "ui/windows.h"

#include "ui/economy/betting_window.h"
#include "ui/economy/loan_panel.h"
#include "ui/economy/magazine_window.h"
#include "ui/economy/sponsor_window.h"
#include "ui/shell/garage_panel.h"
#include "ui/shell/main_page.h"
#include "ui/shell/start_window.h"

namespace sprintys::ui {

Windows::Windows(Gate& gate) : frame_(std::make_unique<Frame>(gate)) {
    // The frame decides what is shown, so it looks last.
    main_ = new MainPage(*frame_, gate);
    garage_ = new GaragePanel(*main_, gate);
    loans_ = new LoanPanel(*main_, gate);
    start_ = new StartWindow(frame_.get(), gate);
    frame_->addWindow(Window::Start, *start_);
    sponsors_ = new SponsorWindow(frame_.get(), gate);
    frame_->addWindow(Window::Sponsors, *sponsors_);
    betting_ = new BettingWindow(frame_.get(), gate);
    frame_->addWindow(Window::Betting, *betting_);
    magazine_ = new MagazineWindow(*frame_, gate);
    frame_->addWindow(Window::Magazine, *magazine_);
    gate.addView(*frame_);
}

Windows::~Windows() = default;

} // namespace sprintys::ui
