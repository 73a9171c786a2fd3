#pragma once

#include "ui/frame.h"

#include <memory>

namespace sprintys::ui {

/// Every window of the game, built once and kept for the whole run. Only the start window is built at once:
/// the others follow as soon as it has been painted, or before the first action if that comes sooner.
class Windows {
public:
    explicit Windows(Gate& gate);
    ~Windows();

    Frame& frame() { return *frame_; }

    /// Builds the windows still to come, at once. Does nothing when they are built.
    void finish();

private:
    void buildTheRest();

    Gate& gate_;
    std::unique_ptr<Frame> frame_;
    bool finished_ = false;
};

} // namespace sprintys::ui
