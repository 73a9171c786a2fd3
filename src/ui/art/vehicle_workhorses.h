/*
 * Painters for three working vehicles, each a whole drawing from above in the colours of its
 * style.
 */
#pragma once

#include "ui/art/vehicle_canvas.h"
#include "ui/art/vehicle_styles.h"

namespace sprintys::vehicle_art {

void paintLorry(Canvas& canvas, const Style& style);
void paintTractor(Canvas& canvas, const Style& style);
void paintLawnmower(Canvas& canvas, const Style& style);

} // namespace sprintys::vehicle_art
