#pragma once

#include <QBrush>
#include <QColor>

namespace sprintys::vehicle_art {

namespace colour {
inline constexpr QRgb ink = 0x14181d;
inline constexpr QRgb plastic = 0x353b45;
inline constexpr QRgb steel = 0x7d8794;
inline constexpr QRgb alloy = 0xc5cdd6;
inline constexpr QRgb white = 0xf4f5f2;
inline constexpr QRgb amber = 0xffa51e;
inline constexpr QRgb red = 0xe0262b;
inline constexpr QRgb wood = 0xb9834a;
} // namespace colour

QColor light(double opacity);
QColor shade(double opacity);

// Each brush stretches over the shape that it fills, lit from the upper left.

QBrush enamel(const QColor& paint);
/// The side of a cylinder that lies along the vehicle.
QBrush barrel(const QColor& paint);
/// The side of a cylinder that lies across the vehicle.
QBrush roller(const QColor& paint);
QBrush dome(const QColor& paint);
QBrush chrome();
QBrush glass();
QBrush lens();

// These are translucent, and give depth to whatever has been painted under them.

QBrush sheen();
QBrush glint();
QBrush edgeLight();

} // namespace sprintys::vehicle_art
