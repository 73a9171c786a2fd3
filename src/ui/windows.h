#pragma once

#include "ui/frame.h"

#include <memory>

namespace sprintys::ui {
/// Every window of the game, built once and kept for the whole run.
class Windows {
public:
    explicit Windows(Gate& gate);
    ~Windows();

    Frame& frame() { return *frame_; }

private:
    std::unique_ptr<Frame> frame_;
};

} // namespace sprintys::ui
