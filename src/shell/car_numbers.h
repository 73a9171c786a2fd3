#pragma once

#include "common/game.h"

namespace sprintys {

// The numbers by which the files know a car. They start at 1. Two vehicles have two numbers each: both are
// read, and the later one is written.

/// The `SaveCarIndex`. An own design or an imported picture has no number.
std::optional<int> savedCarNumber(const CarPicture& car);
std::optional<Vehicle> savedCar(int number);

struct GaragePlace {
    int number;
    std::string_view name; // of the file, without its extension
};

/// The `GarageCarIndex`. The own design has a number while the shop holds its picture.
std::optional<GaragePlace> garagePlaceOf(const CarPicture& car, const OwnCarSlot& ownCar);

/// Empty for an unknown number, and for the own design while the shop holds none.
CarPicture parkedCar(int number, const OwnCarSlot& ownCar);

} // namespace sprintys
