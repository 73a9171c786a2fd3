#pragma once

#include "ui/frame.h"

#include <memory>

namespace sprintys::ui {

class MainPage;
class StartWindow;
class GaragePanel;
class RoadPage;

/// Every window of the game, built once and kept for the whole run.
class Windows {
public:
    explicit Windows(Gate& gate);
    ~Windows();

    Frame& frame() { return *frame_; }

private:
    std::unique_ptr<Frame> frame_;
    MainPage* main_;
    StartWindow* start_;
    GaragePanel* garage_;
    RoadPage* road_;
};

} // namespace sprintys::ui
