#include "ui/windows.h"

#include "ui/racing/road_page.h"
#include "ui/shell/garage_panel.h"
#include "ui/shell/main_page.h"
#include "ui/shell/start_window.h"

namespace sprintys::ui {

Windows::Windows(Gate& gate) : frame_(std::make_unique<Frame>(gate)) {
    // The frame decides what is shown, so it looks last.
    main_ = new MainPage(*frame_, gate);
    garage_ = new GaragePanel(*main_, gate);
    road_ = new RoadPage(*frame_, gate);
    start_ = new StartWindow(frame_.get(), gate);
    frame_->addWindow(Window::Start, *start_);
    gate.addView(*frame_);
}

Windows::~Windows() = default;

} // namespace sprintys::ui
