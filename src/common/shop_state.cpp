/*
 * Marks each catalogue vehicle as on offer when its availability is no later than From1990.
 */
#include "common/shop_state.h"

namespace sprintys {

EnumArray<Vehicle, bool> firstShowroom() {
    EnumArray<Vehicle, bool> onOffer;
    for (const CarModel& model : vehicleCatalogue()) {
        onOffer[model.id] = model.availability <= Availability::From1990;
    }
    return onOffer;
}

} // namespace sprintys
