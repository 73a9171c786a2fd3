#pragma once

#include "ui/art/vehicle_canvas.h"
#include "ui/art/vehicle_styles.h"

namespace sprintys::vehicle_art {

/// A curved piece of bodywork in the vehicle's paint and livery, whose sides fall away over `curve`.
void paintPanel(Canvas& canvas, const Style& style, const QPainterPath& shape, double curve);
void paintPlainPanel(Canvas& canvas, const QColor& paint, const QPainterPath& shape, double curve);

} // namespace sprintys::vehicle_art
