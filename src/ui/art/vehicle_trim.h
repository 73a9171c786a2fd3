#pragma once

#include "ui/art/vehicle_bodies.h"
#include "ui/art/vehicle_canvas.h"

namespace sprintys::vehicle_art {

/// The grille, the lamps and the bumpers, fitted to the curve of the nose and the tail.
void paintTrim(Canvas& canvas, const Style& style, const BodyPlan& plan);

} // namespace sprintys::vehicle_art
