#pragma once

#include "common/game.h"
#include "shell/file_lines.h"

namespace sprintys {

// What a saved game and a parked car both keep of the car, in the same lines and the same order: the
// cylinder count to the boost, and at the end of the file the seven counted lists.

struct CarBlock {
    std::optional<int> cylinders; // none until an engine has been counted
    InstalledParts parts;
    int tyreLife = 0;
    /// The offers of the rev limiter, clutch, air filter and pistons are not kept, nor the nitrous kit.
    MachiningOptions machining;
    bool rearDrive = true;
    int frontClearance = 20;
    int rearClearance = 20;
    double boost = 0;
    bool operator==(const CarBlock&) const = default;
};

/// The spare-part store, then the car's six catalogues.
struct CarLists {
    PartNames spares;
    CarPartLists lists;
    bool operator==(const CarLists&) const = default;
};

CarBlock carBlockOf(const CareerState& career);
void writeCarBlock(LineWriter& file, const CarBlock& block);
CarBlock readCarBlock(LineReader& file);
/// The clearances and the boost go into the captions only: the setup's bars stay where they are.
void restoreCarBlock(CareerState& career, const CarBlock& block);

CarLists carListsOf(const PlayerCar& car);
void writeCarLists(LineWriter& file, const CarLists& lists);
CarLists readCarLists(LineReader& file);

/// The writer of the lists picks every item in turn, as the player would: each pick of a spare draws its
/// price anew, and the last item picked stays the parts panel's pick.
void pickThroughLists(Game& game);

} // namespace sprintys
