#pragma once

#include "common/competitions.h"
#include "common/finances.h"
#include "common/leagues.h"
#include "common/player_car.h"

namespace sprintys {

struct GameDate {
    int week = 1;  // 1 to 4
    int month = 1; // 1 to 12
    int year = 1980;
    bool operator==(const GameDate&) const = default;
};

/// `Impossible` is only ever a name and a career level: it plays as `Professional`.
enum class Level : std::uint8_t { Beginner, Normal, Professional, Impossible };
template <>
inline constexpr std::size_t enumCount<Level> = 4;

constexpr std::string_view levelName(Level level) {
    constexpr EnumArray<Level, std::string_view> names{
        {"Aloittelia", "Normaali", "Ammattilainen", "Mahdoton"}};
    return names[level];
}

struct Difficulty {
    Level playing = Level::Normal; // what the races read; the start window's bar moves it at any time
    Level career = Level::Normal;  // what a quarter-mile launch puts the playing level back to
    Level named = Level::Normal;   // what the garage shows, and the ending goes by
    int continuations = 0;

    /// The playing level as a term of the rules: 0, 1 or 2.
    int number() const { return static_cast<int>(playing); }
    bool operator==(const Difficulty&) const = default;
};

/// What the player may type; the completion puts the cheater's mark " *" after it.
inline constexpr int longestTypedTeamName = 22;
/// A team name or a high-score name as the files may hold it: earlier versions marked a cheater's name again
/// at every completion, so their saved games and high scores hold names longer than the game makes.
inline constexpr std::size_t longestNameInFiles = 100;

/// The start values are those of a freshly started program; a new game resets only some of them.
struct CareerState {
    Markka money = 4000; // may be negative
    std::string teamName = "Sinä - Racing team";
    double score = 0;
    int wins = 0;
    int losses = 0;
    bool cheater = false;
    bool completionScored = false;
    std::vector<std::string> resultsLog{"Alku,Divisioona 5"};

    GameDate date;
    Difficulty difficulty;
    TrophyShelf trophies;

    PlayerCar car;
    CarPerformance performance;
    CarSetup setup;

    DivisionStandings standings;
    NextOpponent nextOpponent;
    CompetitionProgress competitions;

    SponsorContract sponsor;
    FuelSupply fuel;
    Loan loan;
    BettingCoupon coupon;

    bool operator==(const CareerState&) const = default;
};

inline bool hasCar(const CareerState& career) {
    return !career.car.picture.empty();
}

inline void dropSponsor(CareerState& career) {
    career.sponsor = {};
}

void advanceWeek(GameDate& date);

/// The two quarter-mile titles reach the shelf only when the garage is next opened.
void awardTrophy(TrophyShelf& shelf, Trophy trophy);

bool allWon(const TrophyShelf& shelf);

} // namespace sprintys
