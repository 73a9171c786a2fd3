#include "ui/windows.h"

#include "ui/knockout/class_window.h"
#include "ui/knockout/knockout_page.h"
#include "ui/knockout/world_map_window.h"
#include "ui/racing/strip_page.h"
#include "ui/shell/garage_panel.h"
#include "ui/shell/main_page.h"
#include "ui/shell/start_window.h"

namespace sprintys::ui {

Windows::Windows(Gate& gate) : frame_(std::make_unique<Frame>(gate)) {
    // The frame decides what is shown, so it looks last.
    main_ = new MainPage(*frame_, gate);
    garage_ = new GaragePanel(*main_, gate);
    new StripPage(*frame_, gate);
    start_ = new StartWindow(frame_.get(), gate);
    frame_->addWindow(Window::Start, *start_);
    new KnockoutPage(*frame_, gate);
    frame_->addWindow(Window::Classes, *new ClassWindow(frame_.get(), gate));
    frame_->addWindow(Window::WorldMap, *new WorldMapWindow(frame_.get(), gate));
    gate.addView(*frame_);
}

Windows::~Windows() = default;

} // namespace sprintys::ui
