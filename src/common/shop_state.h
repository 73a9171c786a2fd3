#pragma once

#include "common/vehicle_catalogue.h"

namespace sprintys {

/// The car as the shop knows it. It runs ahead of the player's car during a visit, until "Sulje".
struct ShopBuffer {
    CarPicture picture{};
    bool justBought = false; // and not yet handed over
    int weight = 0;
    InstalledParts parts{};
    std::optional<MachiningAvailability> machining{}; // none after a sale
    CarPartLists lists{};
};

/// The design in the own-car editor.
struct OwnCarDesign {
    CarPicture body;
    std::string bodyFile;
    std::vector<std::string> files;
    std::array<int, perCarKinds.size()> stars{1, 1, 1, 1, 1, 1}; // 1 to 5
    bool rearDrive = false;
    int weight = 1000;
};

/// The shop's one place for a car of the player's own.
struct OwnCarSlot {
    CarPicture picture;
    Markka priceWhenOffered = 0;
};

/// Before the first visit the showroom holds every decade's vehicles and none of those to be unlocked.
EnumArray<Vehicle, bool> firstShowroom();

struct ShopState {
    EnumArray<Vehicle, bool> onOffer = firstShowroom();
    std::string nameShown = "Ei autoa";
    Markka priceShown = 0;
    ShopBuffer buffer;
    OwnCarDesign design;
    OwnCarSlot ownCar;
};

} // namespace sprintys
