#pragma once

#include "common/vehicle.h"

class QPainter;
class QRectF;

namespace sprintys {

/// Paints the vehicle from above, nose down, filling `box`, which has the catalogue's proportions. The ground
/// stays untouched.
void paintVehicle(QPainter& painter, const QRectF& box, Vehicle vehicle);

} // namespace sprintys
