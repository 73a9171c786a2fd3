#pragma once

#include "common/car_picture.h"
#include "common/part_catalogue.h"

#include <optional>
#include <string>
#include <vector>

namespace sprintys {

enum class Machining : std::uint8_t {
    Balancing,
    Valves,
    Ports,
    SkimmedHead,
    Flywheel,
    Driveshaft,
    InjectionChip,
    RevLimiterRemoved,
    LockingAxle,
    LightBody,
    TwinPlateClutch,
    AirFilter,
    ForgedPistons,
    Wastegate,
    Nitrous,
};
template <>
inline constexpr std::size_t enumCount<Machining> = 15;

struct MachiningState {
    bool done = false;
    bool offered = true;
    bool operator==(const MachiningState&) const = default;
};

using MachiningOptions = EnumArray<Machining, MachiningState>;

/// The options whose offer comes and goes with the car. The filter, pistons and nitrous kit are not.
inline constexpr std::array carBoundMachining{
    Machining::Balancing,   Machining::Valves,     Machining::Ports,           Machining::SkimmedHead,
    Machining::Flywheel,    Machining::Driveshaft, Machining::InjectionChip,   Machining::RevLimiterRemoved,
    Machining::LockingAxle, Machining::LightBody,  Machining::TwinPlateClutch, Machining::Wastegate};

/// The fitted part's name in each slot; empty for none.
using InstalledParts = EnumArray<PartKind, std::string>;

using PartNames = std::vector<std::string>;

/// The kinds whose catalogue comes with the car, in the order of the files and the vehicle table.
inline constexpr std::array perCarKinds{PartKind::Engine,  PartKind::CylinderHead, PartKind::FuelSystem,
                                        PartKind::Gearbox, PartKind::Turbocharger, PartKind::Intercooler};

/// What is on sale for one car. Only the lists of `perCarKinds` hold anything.
using CarPartLists = EnumArray<PartKind, PartNames>;

struct CarAccessories {
    bool hiFi = false;
    bool dice = false;
    bool gauges = false;
    bool rallyWheel = false;
    bool operator==(const CarAccessories&) const = default;
};

struct PlayerCar {
    CarPicture picture;
    int weight = 0; // kg
    InstalledParts parts;
    MachiningOptions machining;
    CarAccessories accessories;
    bool rearDrive = true;
    CarPartLists lists;
    PartNames spares;
    int tyreLife = 0;       // races; worn out below 1
    int tyreMarkWidth = 75; // twips

    bool has(PartKind kind) const { return !parts[kind].empty(); }
    bool has(Machining work) const { return machining[work].done; }
    bool tyresWornOut() const { return tyreLife < 1; }
    bool operator==(const PlayerCar&) const = default;
};

/// Derived by `recountPerformance`, and stale between two recounts.
struct CarPerformance {
    int power = 0; // hp
    double gearing = 0;
    double grip = 0;
    double consumption = 0;
    std::optional<int> cylinders = 0; // unknown from a new game until an engine has been counted
    IntakeType intake = IntakeType::None;
    bool operator==(const CarPerformance&) const = default;
};

/// A ground clearance and its scroll bar. A file restores the first without moving the second.
struct Clearance {
    int height = 20; // 1 to 30
    int barPosition = 10;
    bool operator==(const Clearance&) const = default;
};

struct CarSetup {
    Clearance front;
    Clearance rear;
    double boost = 0; // bar
    int boostStep = 0;
    int highestBoostStep = 5;
    int ignition = 0;       // -6 advanced to 6 retarded
    int nitrousMixture = 1; // 0 to 3
    int nitrousNozzle = 2;  // 0 closed to 5 open
    bool inspectionDue = true;
    bool operator==(const CarSetup&) const = default;
};

enum class Tachometer : std::uint8_t { Digital, Analog, ConstantRevs };
template <>
inline constexpr std::size_t enumCount<Tachometer> = 3;

struct DisplaySettings {
    int speedStep = 1; // 0 to 4
    int interval = 11; // ms between race ticks
    EnumArray<Tachometer, bool> ticked{{false, true, false}};
    Tachometer shown = Tachometer::Analog; // the box clicked last, ticked or not; constant revs show no gauge
    bool operator==(const DisplaySettings&) const = default;
};

} // namespace sprintys
