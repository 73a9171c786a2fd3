#pragma once

#include "common/car_picture.h"
#include "common/player_car.h"

#include <span>
#include <string_view>

namespace sprintys {

/// Which machining a vehicle is offered once bought. It also fixes the drive.
enum class MachiningAvailability : std::uint8_t { FrontDriveSet, RearDriveSet, RearDriveWastegateSet };

/// When the dealer puts a vehicle on offer.
enum class Availability : std::uint8_t {
    Always,
    From1960,
    From1970,
    From1980,
    From1990,
    NationalTitle,
    TopFuelDivision,
    Continuation,
    Special,
};

/// The slots in which vehicles differ as they come; empty for none.
struct StockParts {
    std::string_view engine;
    std::string_view fuelSystem;
    std::string_view gearbox;
    std::string_view head;
    std::string_view intakeManifold;
    std::string_view pipes;
    std::string_view rearAxle;
    std::string_view rims;
    std::string_view turbo;
};

struct Resale {
    std::string_view name;
    std::optional<Markka> value; // none if the dealer will not have it
};

using PartList = std::span<const std::string_view>;

struct CarModel {
    Vehicle id;
    std::string_view box; // the object name of its place in the shop
    std::string_view name;
    Markka price;
    int weight; // kg
    MachiningAvailability machining;
    Availability availability;
    Size size; // of its picture, in pixels
    Resale resale;
    StockParts stock;
    std::array<PartList, perCarKinds.size()> lists;
};

using VehicleCatalogue = EnumArray<Vehicle, CarModel>;

const VehicleCatalogue& vehicleCatalogue();

inline const CarModel& carModel(Vehicle vehicle) {
    return vehicleCatalogue()[vehicle];
}

} // namespace sprintys
