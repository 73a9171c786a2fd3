/*
 * Picks the paint function for a vehicle and gives it a canvas fitted to the box. The style names
 * the body, and the body decides both the sheet's width and the function.
 */
#include "ui/art/vehicle_art.h"

#include "ui/art/vehicle_canvas.h"
#include "ui/art/vehicle_cars.h"
#include "ui/art/vehicle_specials.h"
#include "ui/art/vehicle_styles.h"
#include "ui/art/vehicle_workhorses.h"

namespace sprintys {
namespace {

using namespace vehicle_art;

/// Most boxes are close enough in shape to share one sheet, which is stretched to fit.
double sheetWidth(Body body) {
    // The sheet is 100 long whatever its width, so a larger number makes the same drawing narrower
    // in the box.
    switch (body) {
    case Body::Lawnmower: return 93;
    case Body::Motorcycle: return 53;
    default: return 70;
    }
}

} // namespace

void paintVehicle(QPainter& painter, const QRectF& box, Vehicle vehicle) {
    // A box without width or height would have the canvas divide by zero.
    if (box.isEmpty()) {
        return;
    }
    const Style& style = styleOf(vehicle);
    Canvas canvas(painter, box, sheetWidth(style.body));
    switch (style.body) {
    case Body::HotRod: return paintHotRod(canvas, style);
    case Body::Lorry: return paintLorry(canvas, style);
    case Body::Dragster: return paintDragster(canvas, style);
    case Body::Slingshot: return paintSlingshot(canvas, style);
    case Body::Lawnmower: return paintLawnmower(canvas, style);
    case Body::Tractor: return paintTractor(canvas, style);
    case Body::Motorcycle: return paintMotorcycle(canvas, style);
    // Bodies without a painter of their own need a row in the table behind `planOf`.
    default: return paintCar(canvas, style);
    }
}

} // namespace sprintys
