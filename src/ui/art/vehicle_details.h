/*
 * Offers one painter each for the bonnet, roof and tail fittings, to be called once the bodywork
 * beneath is painted.
 */
#pragma once

#include "ui/art/vehicle_bodies.h"
#include "ui/art/vehicle_canvas.h"

namespace sprintys::vehicle_art {

void paintBonnetDetail(Canvas& canvas, const Style& style, const CabinPlan& cabin);
void paintRoofDetail(Canvas& canvas, const Style& style, const CabinPlan& cabin);
void paintTailDetail(Canvas& canvas, const Style& style, const CabinPlan& cabin);

} // namespace sprintys::vehicle_art
