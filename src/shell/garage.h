#pragma once

#include "shell/car_block.h"

namespace sprintys {

/// A `GarageFile`: 46 fixed lines, then the seven counted lists. The nitrous kit, the accessories and the
/// sponsor stay with the player.
struct ParkedCar {
    int power = 0;
    std::optional<int> car; // its `GarageCarIndex` number
    int weight = 0;
    CarBlock carBlock;
    CarLists lists;
    bool operator==(const ParkedCar&) const = default;
};

std::string garageFile(const ParkedCar& parked);
/// Nothing for a file that is cut short, has a line of the wrong form, or a value that the game cannot hold.
std::optional<ParkedCar> readGarageFile(std::string_view bytes);

void refreshGarageList(Game& game);
/// "Aja talliin": the car in use goes into its garage file and the player is left without a car.
void parkCar(Game& game);
/// "Ulos tallista": the picked car comes back as it was parked, and its file is deleted.
void takeOutCar(Game& game);

} // namespace sprintys
