#pragma once

#include "ui/art/vehicle_canvas.h"

namespace sprintys::vehicle_art {

enum class Tread { Road, Slick, Lugged };

void paintTyre(Canvas& canvas, const QRectF& area, Tread tread);
/// The tyre in `area`, right of the centre line, and its twin on the left, each with its hub showing.
void paintWheels(Canvas& canvas, const QRectF& area, Tread tread);

void paintGlass(Canvas& canvas, const QPainterPath& pane);
/// A dark opening behind the given bars.
void paintGrille(Canvas& canvas, const QPainterPath& opening, const QPainterPath& bars,
                 const QColor& barColour);
void paintRoundLamp(Canvas& canvas, double x, double y, double radius);
void paintPipeMouth(Canvas& canvas, double x, double y, double radius);

/// A supercharger with its air scoop, 17 long from `top`.
void paintBlower(Canvas& canvas, double top);
/// A bare supercharged V8 with its exhausts, 21 long from `top`.
void paintEngine(Canvas& canvas, double top);
void paintAerofoil(Canvas& canvas, const QRectF& area, const QColor& blade, const QColor& endPlates);

void paintSeat(Canvas& canvas, const QRectF& area, const QColor& upholstery);
void paintSteeringWheel(Canvas& canvas, double x, double y, double radius);
void paintHelmet(Canvas& canvas, double y, double radius, const QColor& stripe);

/// A white roundel on the centre line, for a number of one or two digits.
void paintRaceNumber(Canvas& canvas, int number, double y, double radius);

} // namespace sprintys::vehicle_art
