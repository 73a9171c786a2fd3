#pragma once

#include "common/player_car.h"

namespace sprintys {

/// A thing that only the magazine sells: an accessory or a joke.
struct MagazineItem {
    std::string_view name;
    Markka resale;
    bool flatResale;
    bool CarAccessories::*accessory; // null for a joke
    std::string_view whenFitted;
    std::string_view whenSold;
};

inline constexpr std::string_view hiFiName = "Auto hi-fi laitteet";

/// Null for any other name.
const MagazineItem* findMagazineItem(std::string_view name);

} // namespace sprintys
