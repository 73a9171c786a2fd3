#include "ui/windows.h"

#include "ui/car/machining_panel.h"
#include "ui/car/parts_panel.h"
#include "ui/car/setup_window.h"
#include "ui/racing/standings_panel.h"
#include "ui/racing/strip_page.h"
#include "ui/shell/garage_panel.h"
#include "ui/shell/main_page.h"
#include "ui/shell/start_window.h"
#include "ui/shop/editor_window.h"

namespace sprintys::ui {

Windows::Windows(Gate& gate) : frame_(std::make_unique<Frame>(gate)) {
    // The frame decides what is shown, so it looks last.
    main_ = new MainPage(*frame_, gate);
    garage_ = new GaragePanel(*main_, gate);
    new PartsPanel(*main_, gate);
    new MachiningPanel(*main_, gate);
    frame_->addWindow(Window::Setup, *new SetupWindow(frame_.get(), gate));
    frame_->addWindow(Window::Editor, *new EditorWindow(frame_.get(), gate));
    new StandingsPanel(*main_, gate);
    new StripPage(*frame_, gate);
    start_ = new StartWindow(frame_.get(), gate);
    frame_->addWindow(Window::Start, *start_);
    gate.addView(*frame_);
}

Windows::~Windows() = default;

} // namespace sprintys::ui
