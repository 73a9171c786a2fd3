#pragma once

#include "ui/art/vehicle_canvas.h"
#include "ui/art/vehicle_styles.h"

namespace sprintys::vehicle_art {

void paintHotRod(Canvas& canvas, const Style& style);
void paintDragster(Canvas& canvas, const Style& style);
/// A dragster with the engine in front of the driver.
void paintSlingshot(Canvas& canvas, const Style& style);
void paintMotorcycle(Canvas& canvas, const Style& style);

} // namespace sprintys::vehicle_art
