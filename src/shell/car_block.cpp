/*
 * Turns the car's share of a career into lines of text and back. Saving copies the career into
 * plain structs and writes those; loading fills the structs first, and restoreCarBlock puts the
 * block into a career afterwards, so a caller can refuse a bad file with the career untouched.
 * Writing and reading walk the same order tables, which keeps them in step. The readers here
 * report no failure: the caller has to ask the LineReader whether it succeeded before using what
 * they return.
 */
#include "shell/car_block.h"

#include "car/part_lists.h"

namespace sprintys {
namespace {

using enum PartKind;
using enum Machining;

// The order of the part lines in the file, which carry no labels. A kind moved or added here
// shifts what follows, and files already written would be read into the wrong fields or refused.
constexpr std::array slotOrder{Engine,       CylinderHead, Camshaft,    FuelSystem,     Gearbox,
                               RearAxle,     Turbocharger, Intercooler, IntakeManifold, ExhaustManifold,
                               ExhaustPipes, Rims,         Tyres};

struct MachiningLine {
    Machining work;
    bool offerKept; // a line for its offer follows the line of its tick
};

// Fourteen ticks and ten offers make 24 lines. With the cylinders, 13 parts, tyre life, drive, two
// clearances and the boost, a block is 43 lines long. Changing the order or an offerKept breaks
// the reading of older files.
constexpr std::array machiningOrder{
    MachiningLine{Balancing, true},
    MachiningLine{Valves, true},
    MachiningLine{Ports, true},
    MachiningLine{SkimmedHead, true},
    MachiningLine{Flywheel, true},
    MachiningLine{Driveshaft, true},
    MachiningLine{InjectionChip, true},
    MachiningLine{RevLimiterRemoved, false},
    MachiningLine{LockingAxle, true},
    MachiningLine{LightBody, true},
    MachiningLine{TwinPlateClutch, false},
    MachiningLine{AirFilter, false},
    MachiningLine{ForgedPistons, false},
    MachiningLine{Wastegate, true},
};

// The reader alone holds to these ranges: writeCarBlock writes what it is given, and readCarBlock
// then refuses a clearance of 31 or a boost of 3.5.
constexpr int lowestClearance = 1;
constexpr int highestClearance = 30;
constexpr double highestBoost = 3; // bar, the top of the boost bar

int clearance(LineReader& file) {
    return static_cast<int>(file.wholeText(lowestClearance, highestClearance));
}

void writeList(LineWriter& file, const PartNames& items) {
    // The count goes first, since nothing marks the end of a list: three items take four lines, an
    // empty list takes one.
    file.number(static_cast<double>(items.size()));
    for (const std::string& item : items) {
        file.text(item);
    }
}

PartNames readList(LineReader& file) {
    // The count is at most the number of lines left, so a wrong one cannot ask for a huge list. In
    // a failed reader it is 0, and the list comes out empty.
    PartNames items(file.count());
    for (std::string& item : items) {
        item = file.text(longestPartName);
    }
    return items;
}

} // namespace

CarBlock carBlockOf(const CareerState& career) {
    const PlayerCar& car = career.car;
    return {.cylinders = career.performance.cylinders,
            .parts = car.parts,
            .tyreLife = car.tyreLife,
            .machining = car.machining,
            .rearDrive = car.rearDrive,
            .frontClearance = career.setup.front.height,
            .rearClearance = career.setup.rear.height,
            .boost = career.setup.boost};
}

void writeCarBlock(LineWriter& file, const CarBlock& block) {
    // No count gives an empty line, which wholeTextOrEmpty reads back as none.
    file.text(block.cylinders ? numberText(*block.cylinders) : "");
    for (const PartKind kind : slotOrder) {
        file.text(block.parts[kind]);
    }
    file.text(numberText(block.tyreLife));
    for (const MachiningLine& line : machiningOrder) {
        const MachiningState& state = block.machining[line.work];
        // The two forms differ: the tick is a number, the offer "True" or "False".
        file.number(state.done ? 1 : 0);
        if (line.offerKept) {
            file.flag(state.offered);
        }
    }
    file.flag(block.rearDrive);
    file.text(numberText(block.frontClearance));
    file.text(numberText(block.rearClearance));
    file.text(numberText(block.boost));
}

CarBlock readCarBlock(LineReader& file) {
    CarBlock block;
    block.cylinders = file.wholeTextOrEmpty();
    for (const PartKind kind : slotOrder) {
        block.parts[kind] = file.text(longestPartName);
    }
    block.tyreLife = file.wholeText();
    for (const MachiningLine& line : machiningOrder) {
        MachiningState& state = block.machining[line.work];
        state.done = file.wholeNumber(0, 1) == 1;
        if (line.offerKept) {
            state.offered = file.flag();
        }
    }
    block.rearDrive = file.flag();
    // Front before rear, as written: both lines have the same form and range, so a swap would go
    // unnoticed by the reader.
    block.frontClearance = clearance(file);
    block.rearClearance = clearance(file);
    block.boost = file.decimalText(0, highestBoost);
    return block;
}

void restoreCarBlock(CareerState& career, const CarBlock& block) {
    PlayerCar& car = career.car;
    career.performance.cylinders = block.cylinders;
    car.parts = block.parts;
    car.tyreLife = block.tyreLife;
    // Row by row, not the whole set at once: what the file leaves out, such as the offers of the
    // air filter and the pistons, stays as the career has it instead of taking the block's
    // defaults.
    for (const MachiningLine& line : machiningOrder) {
        MachiningState& state = car.machining[line.work];
        state.done = block.machining[line.work].done;
        if (line.offerKept) {
            state.offered = block.machining[line.work].offered;
        }
    }
    // Every car offers the rev limiter, and the clutch until it is fitted; the file keeps neither offer.
    car.machining[RevLimiterRemoved].offered = true;
    // Needs the tick that the loop has restored, so it must stay below it.
    car.machining[TwinPlateClutch].offered = !car.machining[TwinPlateClutch].done;
    car.rearDrive = block.rearDrive;
    career.setup.front.height = block.frontClearance;
    career.setup.rear.height = block.rearClearance;
    career.setup.boost = block.boost;
}

CarLists carListsOf(const PlayerCar& car) {
    return {.spares = car.spares, .lists = car.lists};
}

void writeCarLists(LineWriter& file, const CarLists& lists) {
    writeList(file, lists.spares);
    for (const PartKind kind : perCarKinds) {
        writeList(file, lists.lists[kind]);
    }
}

CarLists readCarLists(LineReader& file) {
    CarLists lists;
    lists.spares = readList(file);
    for (const PartKind kind : perCarKinds) {
        lists.lists[kind] = readList(file);
    }
    return lists;
}

void pickThroughLists(Game& game) {
    // The size is asked anew each round, because the pick gets the whole game to change.
    for (std::size_t row = 0; row < game.career.car.spares.size(); ++row) {
        selectSpare(game, row);
    }
    for (const PartKind kind : perCarKinds) {
        for (std::size_t row = 0; row < game.career.car.lists[kind].size(); ++row) {
            pickFromCatalogue(game, kind, row);
        }
    }
}

} // namespace sprintys
