/*
 * Ends a season in either league. The player's points are ranked against the rivals' counts, the
 * ladder row of the current division gives the verdict and the next division, and the season
 * starts again from zero there. Both public season functions go through `closeSeason`, then log
 * the new division and refill the standings, which must come last because they read the new roster
 * and the cleared points. The rivals' counts also add power to the opponents drawn, so opponents
 * grow stronger as a season goes on and fall back when it closes.
 */
#include "racing/seasons.h"

#include "common/opponent_tables.h"
#include "common/text.h"
#include "economy/loans.h"
#include "racing/standings.h"

#include <algorithm>

namespace sprintys {

namespace {

enum class Place : std::uint8_t { First, Between, Last };

/// What a season's end brings besides the new division.
struct Verdict {
    // A view, not a copy: the verdicts below point at string literals, which live as long as the
    // program. Text built at run time would dangle here.
    std::string_view message;
    int score = 0;
    Markka money = 0;
    bool losesSponsor = false;
    // Empty means that nothing is written to the results log.
    std::string_view logLine{};
    std::optional<Trophy> trophy{};
};

// Shared by two verdicts that differ only in the score they cost, 12 or 15.
constexpr std::string_view relegation = "Tipahdit alempaan Divisioonaan.Menetit sponsorisi..";

// Serves the middle places of both leagues and also the last place in TopFuel.
constexpr Verdict stayed{"Pysyit Divisioonassasi. Kannusturahaa 500 mk", -1, 500};
constexpr Verdict relegated{relegation, -12, 0, true};

constexpr Verdict promoted{"Nousit Divisioonassasi!! Kannustusta 1000 mk", 10, 1000};
constexpr Verdict nationalTitle{"Onneksi olkoon, Olet Suomen mestari Divisioona taulukossa!! 5.000 mk!!",
                                10,
                                5000,
                                false,
                                "SM Divari voitto",
                                Trophy::National};
constexpr Verdict funnyTitle{"Onneksi olkoon, FunnyCar sarjan voitto!!. 7000 mk!!", 10, 7000, false,
                             "FunnyCar Voitto"};
constexpr Verdict topFuelTitle{"Onneksi olkoon, TopFuel sarjan voitto!!. 10.000 mk!!. Aloitat uudestaan 5 "
                               "divisioonasta, Muista katsoa TopTen sekä koodit",
                               10,
                               10000,
                               false,
                               "TopFuel Voitto",
                               Trophy::TopFuel};
constexpr Verdict relegatedFromFunny{relegation, -15, 0, true};
constexpr Verdict lastOfAll{"5 Divisioonan viimeinen, Menetit sponsorisi ja olet vielä surkea!!", -30, 0,
                            true};

constexpr Verdict longPromoted{"Nousit Divisioonassasi!! Kannustusta 2000 mk", 10, 2000};
constexpr Verdict longTitle{"Onneksi olkoon, Olet Suomen mestari 1000m ajo-taulukossa!! 5.000 mk!!",
                            10,
                            5000,
                            false,
                            "1000m luokan voitto",
                            Trophy::LongDistance};
// Unlike `lastOfAll`, this one leaves the sponsor in place.
constexpr Verdict longLastOfAll{"4 Divisioonan viimeinen,Olet Surkea!!", -30};

/// Where the first and the last place of a division lead.
template <class Division>
struct Ladder {
    Division id;
    Verdict first;
    Division up;
    Verdict last;
    Division down;
};

constexpr auto quarterMileLadder = [] {
    using enum QuarterMileDivision;
    // Winning Two leads to One, and coming last there leads back to Two. The ends are special:
    // last in Five stays in Five, last in TopFuel stays there with the mild `stayed` verdict, and
    // winning TopFuel starts again from Five. Unranked wins like One but drops to One instead of
    // Two.
    return enumTable<Ladder<QuarterMileDivision>>({
        {Five, promoted, Four, lastOfAll, Five},
        {Four, promoted, Three, relegated, Five},
        {Three, promoted, Two, relegated, Four},
        {Two, promoted, One, relegated, Three},
        {One, nationalTitle, Funny, relegated, Two},
        {Funny, funnyTitle, TopFuel, relegatedFromFunny, One},
        {TopFuel, topFuelTitle, Five, stayed, TopFuel},
        {Unranked, nationalTitle, Funny, relegated, One},
    });
}();

constexpr auto longDistanceLadder = [] {
    using enum LongDistanceDivision;
    // Zero is the top, so its winner stays in it; Four is the bottom, so its last place stays too.
    return enumTable<Ladder<LongDistanceDivision>>({
        {Zero, longTitle, Zero, relegated, One},
        {One, longPromoted, Zero, relegated, Two},
        {Two, longPromoted, One, relegated, Three},
        {Three, longPromoted, Two, relegated, Four},
        {Four, longPromoted, Three, longLastOfAll, Four},
    });
}();

/// A tie is neither the first place nor the last.
Place placeIn(const Season& season) {
    // Both comparisons are strict. With rivals between 3 and 12 points, 13 is first, 12 and 3 are
    // between, and 2 is last.
    const auto [worst, best] = std::ranges::minmax(season.opponentPoints);
    if (season.points > best) {
        return Place::First;
    }
    return season.points < worst ? Place::Last : Place::Between;
}

void pronounce(Game& game, const Verdict& verdict) {
    CareerState& career = game.career;
    game.messages.tell(verdict.message);
    // The old score is made whole before the change is added, so a fraction in it is not carried
    // on.
    career.score = whole(career.score) + verdict.score;
    addMoney(career.money, verdict.money);
    if (verdict.losesSponsor) {
        dropSponsor(career);
    }
    if (!verdict.logLine.empty()) {
        career.resultsLog.emplace_back(verdict.logLine);
    }
    if (verdict.trophy) {
        awardTrophy(career.trophies, *verdict.trophy);
    }
}

/// Pronounces the verdict and starts the next season in the new division.
template <class Series, class Division>
Place closeSeason(Game& game, Series& series, const Ladder<Division>& ladder) {
    // Ranked before anything is reset, since the points are cleared further down.
    const Place place = placeIn(series);
    series.racesLeft = racesPerSeason;
    switch (place) {
    case Place::First:
        pronounce(game, ladder.first);
        series.division = ladder.up;
        break;
    case Place::Last:
        pronounce(game, ladder.last);
        series.division = ladder.down;
        break;
    case Place::Between: pronounce(game, stayed); break;
    }
    series.points = 0;
    series.opponentPoints = {};
    // Looked up after the division has changed, so the names are those of the new division.
    game.career.standings.roster = rosterOf(series.division);
    return place;
}

} // namespace

void scoreOpponents(Random& random, Season& season) {
    constexpr std::array<double, opponentCount> form{1.8, 1.9, 1.95, 2, 2, 2.02, 2.06, 2.1, 2.15};
    for (std::size_t rival = 0; rival < opponentCount; ++rival) {
        // The index is the rival's identity: it also picks the name in the roster and the car in
        // the division's table, so the three orders must agree.
        addToCount(season.opponentPoints[rival], random.below(form[rival]));
    }
}

void endDivisionSeason(Game& game, LastRace lastRace) {
    CareerState& career = game.career;
    QuarterMileSeries& series = career.standings.quarterMile;
    // Taken before `closeSeason` overwrites the division; the relegation test below needs the one
    // that was raced.
    const QuarterMileDivision raced = racedAs(series.division);
    const Place place = closeSeason(game, series, quarterMileLadder[series.division]);
    if (place == Place::First) {
        career.competitions.nationalCupOpen = true;
    }
    // Leans on the enumerators rising from Five to One. Five is left out because its last place
    // stays in Five, so no division was left.
    const bool leftNumberedDivision =
        place == Place::Last && raced > QuarterMileDivision::Five && raced <= QuarterMileDivision::One;
    if (leftNumberedDivision && lastRace == LastRace::DrivenToTheFinish) {
        career.fuel.contract = false;
    }
    // Comes after `closeSeason` has paid the season's money, so that sum is already in hand when
    // the debt is called in.
    collectDebt(game);
    career.resultsLog.push_back(concat("Divisioonassa ", divisionName(series.division)));
    fillStandings(game, League::QuarterMile);
}

void endLongSeason(Game& game) {
    LongDistanceSeries& series = game.career.standings.longDistance;
    closeSeason(game, series, longDistanceLadder[series.division]);
    game.career.resultsLog.push_back(concat("1000m sarjassa ", divisionName(series.division)));
    fillStandings(game, League::LongDistance);
}

Opponent drawLeagueOpponent(Game& game, int level) {
    const QuarterMileSeries& series = game.career.standings.quarterMile;
    const std::size_t rival = game.random.index(opponentCount);
    const OpponentCar& car = opponentTable(series.division)[rival];
    // A car of 300 whose rival has 8 points meets the player at level 2 with 300 + 8 + 10 = 318,
    // and with 2 added to its gearing.
    return {car.vehicle, car.power + series.opponentPoints[rival] + 5 * level, stored(car.gearing + level)};
}

void drawNextOpponent(Game& game) {
    // Replaces the car only; the sabotage flags beside it stay as they are.
    game.career.nextOpponent.car = drawLeagueOpponent(game, game.career.difficulty.number());
}

} // namespace sprintys
