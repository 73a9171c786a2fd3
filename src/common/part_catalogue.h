#pragma once

#include "common/enums.h"
#include "common/numbers.h"

#include <span>
#include <string_view>

namespace sprintys {

/// The kind of a part, which is also its slot in the car.
enum class PartKind : std::uint8_t {
    Engine,
    CylinderHead,
    Camshaft,
    FuelSystem,
    Gearbox,
    RearAxle,
    Turbocharger,
    Intercooler,
    ExhaustManifold,
    ExhaustPipes,
    Rims,
    Tyres,
    IntakeManifold,
};
template <>
inline constexpr std::size_t enumCount<PartKind> = 13;

enum class IntakeType : std::uint8_t { None, Carburettor, TwinCarburettors, Injection };

/// What an exhaust manifold is made for. A sheet-metal header does not go with a turbo.
enum class ManifoldType : std::uint8_t { Plain, ForInjection, ForTurbo, SheetMetal };

enum class RimMaterial : std::uint8_t { Steel, Alloy, Carbon };

enum class PartUnlock : std::uint8_t { Always, TopDivisions, NationalTitle, Continuation };

/// What a part or a setting adds to the car. Thirst is in consumption points.
struct Effect {
    int power = 0;
    double gearing = 0;
    int thirst = 0;
    double grip = 0;
};

/// Facts that only some kinds of part have.
struct PartTraits {
    int cylinders = 0;
    IntakeType intake = IntakeType::None;
    int highestBoostStep = 0;
    ManifoldType manifold = ManifoldType::Plain;
    RimMaterial rims = RimMaterial::Steel;
    int tyreLife = 0;  // races
    int markWidth = 0; // twips
    PartUnlock unlock = PartUnlock::Always;
    bool flatResale = false; // no random bonus on top
};

/// In letters: the longest name of a part, a magazine item or a used part of the classified ads.
inline constexpr std::size_t longestPartName = 23;

struct Part {
    std::string_view name;
    PartKind kind;
    Markka price;
    Markka resale;
    Effect effect{};
    PartTraits traits{};
};

using PartCatalogue = std::span<const Part>;

/// Every part that a list can offer, kind by kind in the lists' order.
PartCatalogue partCatalogue();

/// A part is its name. Null for a name that is not on sale, such as the rims that only come with a car.
const Part* findPart(std::string_view name);

/// The same, but null also for a part of another kind.
const Part* findPart(std::string_view name, PartKind kind);

} // namespace sprintys
