#pragma once

#include "common/car_picture.h"
#include "common/enums.h"

#include <array>
#include <string>
#include <string_view>

namespace sprintys {

/// In the order of promotion. `Unranked` is the "0" of a career that no new game has set up.
enum class QuarterMileDivision : std::uint8_t { Five, Four, Three, Two, One, Funny, TopFuel, Unranked };
template <>
inline constexpr std::size_t enumCount<QuarterMileDivision> = 8;

/// `Four` is the start and `Zero` the top; each has its own number as its value.
enum class LongDistanceDivision : std::uint8_t { Zero, One, Two, Three, Four };
template <>
inline constexpr std::size_t enumCount<LongDistanceDivision> = 5;

constexpr std::string_view divisionName(QuarterMileDivision division) {
    constexpr EnumArray<QuarterMileDivision, std::string_view> names{
        {"5", "4", "3", "2", "1", "Funny", "TopFuel", "0"}};
    return names[division];
}

inline std::string divisionName(LongDistanceDivision division) {
    return std::to_string(indexOf(division));
}

/// Division "1" and the two above it, which have parts and sponsors of their own.
constexpr bool isTopDivision(QuarterMileDivision division) {
    return division >= QuarterMileDivision::One && division <= QuarterMileDivision::TopFuel;
}

/// An unranked career has the rivals and prizes of division "1".
constexpr QuarterMileDivision racedAs(QuarterMileDivision division) {
    return division == QuarterMileDivision::Unranked ? QuarterMileDivision::One : division;
}

inline constexpr std::size_t opponentCount = 9;
inline constexpr int racesPerSeason = 10;

struct Season {
    int racesLeft = racesPerSeason;
    int points = 0;
    std::array<int, opponentCount> opponentPoints{};
    bool operator==(const Season&) const = default;
};

struct QuarterMileSeries : Season {
    QuarterMileDivision division = QuarterMileDivision::Unranked;
    bool operator==(const QuarterMileSeries&) const = default;
};

struct LongDistanceSeries : Season {
    LongDistanceDivision division = LongDistanceDivision::Four;
    bool operator==(const LongDistanceSeries&) const = default;
};

/// The nine rivals' names. Both leagues share them, and either season's end replaces them.
using OpponentRoster = std::array<std::string, opponentCount>;
/// In letters: the longest name of the rosters.
inline constexpr std::size_t longestRosterName = 26;

struct DivisionStandings {
    QuarterMileSeries quarterMile;
    LongDistanceSeries longDistance;
    OpponentRoster roster;
    bool operator==(const DivisionStandings&) const = default;
};

/// A rival's car as it comes to the line.
struct Opponent {
    CarPicture picture;
    int power = 0; // hp
    double gearing = 0;
    bool operator==(const Opponent&) const = default;
};

/// The rival of the next quarter-mile race. A race works on a copy.
struct NextOpponent {
    Opponent car;
    bool sabotageOrdered = false;
    bool sabotageOffered = true;
    bool operator==(const NextOpponent&) const = default;
};

/// A paid sabotage covers one race; then it may be ordered again.
inline void useUpSabotage(NextOpponent& next) {
    next.sabotageOrdered = false;
    next.sabotageOffered = true;
}

} // namespace sprintys
