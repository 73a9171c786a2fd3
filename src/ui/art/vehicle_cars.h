#pragma once

#include "ui/art/vehicle_canvas.h"
#include "ui/art/vehicle_styles.h"

namespace sprintys::vehicle_art {

/// Any car with a full body, built up from its body's plan and its style.
void paintCar(Canvas& canvas, const Style& style);

} // namespace sprintys::vehicle_art
