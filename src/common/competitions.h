#pragma once

#include "common/enums.h"

#include <string>

namespace sprintys {

enum class Trophy : std::uint8_t {
    National,
    LongDistance,
    TopFuel,
    Cup,
    World,
    SmallCars,
    NaturallyAspirated,
    Historic,
    FrontDrive,
    RearDrive,
};
template <>
inline constexpr std::size_t enumCount<Trophy> = 10;

struct TrophyState {
    bool won = false;
    bool shown = false;
    bool operator==(const TrophyState&) const = default;
};

using TrophyShelf = EnumArray<Trophy, TrophyState>;

enum class CompetitionKind : std::uint8_t {
    NationalCup,
    // The classes
    SmallCars,
    NaturallyAspirated,
    Historic,
    FrontDrive,
    RearDrive,
    // The world tour
    Usa,
    England,
    Germany,
    France,
    Russia,
    WorldFinal,
};
template <>
inline constexpr std::size_t enumCount<CompetitionKind> = 12;

enum class CarClass : std::uint8_t { SmallCars, NaturallyAspirated, Historic, FrontDrive, RearDrive };
template <>
inline constexpr std::size_t enumCount<CarClass> = 5;

/// In the order of the saved game.
enum class WorldTourRound : std::uint8_t { Usa, England, Germany, France, Russia, Final };
template <>
inline constexpr std::size_t enumCount<WorldTourRound> = 6;

struct RoundState {
    bool won = false;
    bool shown = true; // on the world map
    bool operator==(const RoundState&) const = default;
};

using WorldTour = EnumArray<WorldTourRound, RoundState>;

struct CompetitionProgress {
    bool nationalCupOpen = false;
    EnumArray<CarClass, bool> classClosed;
    bool worldTourClosed = false;
    WorldTour worldTour;
    bool operator==(const CompetitionProgress&) const = default;
};

struct KnockoutTable {
    static constexpr std::size_t entrantCount = 16;

    CompetitionKind kind = CompetitionKind::NationalCup;
    /// The entrants, then each stage's winners: slots 2n and 2n + 1 meet for slot 16 + n. The player is slot
    /// 0.
    std::array<std::string, 2 * entrantCount - 1> names;
    int heat = 1; // 1 to 4, and 5 once the final is won
    // The car as it was entered; every heat starts from these.
    int power = 0;
    double gearing = 0;
    bool operator==(const KnockoutTable&) const = default;
};

} // namespace sprintys
