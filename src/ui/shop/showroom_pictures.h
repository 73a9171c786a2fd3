#pragma once

#include "common/vehicle.h"

#include <QImage>

namespace sprintys::ui {

// The vehicle art takes some milliseconds a car to paint, and a showroom holds eighty. So each vehicle is
// drawn once, a size up, and the bays are cut down from that drawing.

/// Logical pixels per pixel of a vehicle's picture in the kept drawings. Bays that show their cars larger
/// paint them themselves.
inline constexpr double keptScale = 2.0;

/// The vehicle at `keptScale` times its picture's size, in device pixels of this ratio. The drawings are kept
/// packed, and unpacked each time.
QImage keptDrawing(Vehicle vehicle, qreal devicePixelRatio);

/// Draws the vehicles not yet kept, one at a time whenever the program is idle, so that the first visit to
/// the shop is not kept waiting. Does nothing while it is under way or done. A car can take tens of
/// milliseconds, which a race's ticks cannot wait: while `racing`, the drawing waits.
void drawAheadOfTime(qreal devicePixelRatio, bool racing);

} // namespace sprintys::ui
