/*
 * Declares the cabin painters and the two outlines that other painters can share, all measured
 * from a `CabinPlan` on the vehicle's sheet.
 */
#pragma once

#include "ui/art/vehicle_bodies.h"
#include "ui/art/vehicle_canvas.h"

namespace sprintys::vehicle_art {

QPainterPath roofOutline(const CabinPlan& cabin);
QPainterPath rearWindowOutline(const CabinPlan& cabin);

void paintClosedCabin(Canvas& canvas, const Style& style, const CabinPlan& cabin);
void paintOpenCabin(Canvas& canvas, const Style& style, const CabinPlan& cabin);
void paintMirrors(Canvas& canvas, const CabinPlan& cabin, const QColor& housing);

} // namespace sprintys::vehicle_art
