/*
 * Answers what a car's picture shows and how large it appears, from a variant that holds nothing,
 * a catalogue vehicle or a shared bitmap.
 */
#include "common/car_picture.h"

#include "common/numbers.h"
#include "common/vehicle_catalogue.h"

#include <algorithm>

namespace sprintys {

const Bitmap* CarPicture::bitmap() const {
    const auto* bitmap = std::get_if<std::shared_ptr<const Bitmap>>(&source_);
    return bitmap ? bitmap->get() : nullptr;
}

Size CarPicture::size() const {
    if (const auto vehicle = identifyCar(*this)) {
        return carModel(*vehicle).size;
    }
    if (empty()) {
        return {};
    }
    constexpr double widest = 44;
    constexpr double longest = 66;
    const Size full = bitmap()->size;
    // A bitmap of 88 by 100 gets scale 0.5 and becomes 44 by 50. The 1.0 keeps small ones from
    // growing.
    const double scale = std::min({1.0, widest / full.width, longest / full.height});
    return {std::max(1, whole(full.width * scale)), std::max(1, whole(full.height * scale))};
}

std::optional<Vehicle> identifyCar(const CarPicture& picture) {
    const auto* vehicle = std::get_if<Vehicle>(&picture.source_);
    return vehicle ? std::optional(*vehicle) : std::nullopt;
}

} // namespace sprintys
