/*
 * Tests how a league season closes and how the next opponent is made. The main test runs a table
 * of divisions and final places through endDivisionSeason and compares message, score, money,
 * division, sponsor, log and trophies, then checks that a fresh season has started. The others
 * cover the loan collected after the verdict, the points the rivals earn, and the car, power and
 * gearing that drawNextOpponent works out. Each case builds its own game, and startSeason has to
 * come before the points are set, as it prepares the standings they belong to.
 */
#include "common/text.h"
#include "racing/seasons.h"
#include "racing/strip_fixture.h"

#include <gtest/gtest.h>

namespace sprintys::testing {
namespace {

using enum QuarterMileDivision;

// Tied means level with all nine rivals, which counts as neither first nor last.
enum class Place : std::uint8_t { First, Between, Tied, Last };

/// The player's points against the nine rivals'.
void standAt(Season& season, Place place) {
    switch (place) {
    case Place::First:
        season.points = 6;
        season.opponentPoints = {5, 5, 5, 5, 5, 5, 5, 5, 5};
        break;
    case Place::Between:
        // Four rivals stand above 4 points, one is level and four are below, so neither end of the
        // table applies.
        season.points = 4;
        season.opponentPoints = {1, 2, 3, 4, 5, 6, 7, 8, 3};
        break;
    case Place::Tied:
        season.points = 5;
        season.opponentPoints = {5, 5, 5, 5, 5, 5, 5, 5, 5};
        break;
    case Place::Last:
        season.points = 2;
        season.opponentPoints = {3, 3, 3, 3, 3, 3, 3, 3, 3};
        break;
    }
}

constexpr std::string_view stayed = "Pysyit Divisioonassasi. Kannusturahaa 500 mk";
constexpr std::string_view relegated = "Tipahdit alempaan Divisioonaan.Menetit sponsorisi..";

struct SeasonEnd {
    QuarterMileDivision division;
    Place place;
    std::string_view message;
    // A whole number although the season starts from 50.5, so the half must be gone after the
    // verdict.
    int score; // from 50.5
    Markka money;
    QuarterMileDivision next;
    bool losesSponsor = false;
    // Takes effect only if the last race was driven to the finish; after a race ended on the line
    // the contract survives.
    bool endsFuelContract = false;
    std::string_view logLine = {};
    std::optional<Trophy> trophy = {};
};

TEST(DivisionSeason, EachPlaceOfEachDivisionEndsTheSeasonAsItsRowSays) {
    // Unranked wins like division One, but its last place leads to One and not to Two. Division
    // Five has nowhere lower to fall and TopFuel keeps its last driver, with the same 500 as a
    // middle place. Relegation from Funny goes to One and costs the sponsor but not the fuel
    // contract.
    const std::vector<SeasonEnd> cases{
        {Funny, Place::First, "Onneksi olkoon, FunnyCar sarjan voitto!!. 7000 mk!!", 60, 7000, TopFuel, false,
         false, "FunnyCar Voitto"},
        {TopFuel, Place::First,
         "Onneksi olkoon, TopFuel sarjan voitto!!. 10.000 mk!!. Aloitat uudestaan 5 divisioonasta, Muista "
         "katsoa TopTen sekä koodit",
         60, 10000, Five, false, false, "TopFuel Voitto", Trophy::TopFuel},
        {Funny, Place::Last, relegated, 35, 0, One, true},
        {Funny, Place::Between, stayed, 49, 500, Funny},
        {TopFuel, Place::Last, stayed, 49, 500, TopFuel},
        {One, Place::First, "Onneksi olkoon, Olet Suomen mestari Divisioona taulukossa!! 5.000 mk!!", 60,
         5000, Funny, false, false, "SM Divari voitto", Trophy::National},
        {Five, Place::First, "Nousit Divisioonassasi!! Kannustusta 1000 mk", 60, 1000, Four},
        {Two, Place::First, "Nousit Divisioonassasi!! Kannustusta 1000 mk", 60, 1000, One},
        {Five, Place::Last, "5 Divisioonan viimeinen, Menetit sponsorisi ja olet vielä surkea!!", 20, 0, Five,
         true},
        {Four, Place::Last, relegated, 38, 0, Five, true, true},
        {One, Place::Last, relegated, 38, 0, Two, true, true},
        {Three, Place::Tied, stayed, 49, 500, Three},
        {Two, Place::Between, stayed, 49, 500, Two},
        {Unranked, Place::First, "Onneksi olkoon, Olet Suomen mestari Divisioona taulukossa!! 5.000 mk!!", 60,
         5000, Funny, false, false, "SM Divari voitto", Trophy::National},
        {Unranked, Place::Last, relegated, 38, 0, One, true, true},
    };
    // Every row is run for both kinds of last race, and only the fuel contract may differ between
    // them.
    for (const LastRace lastRace : {LastRace::DrivenToTheFinish, LastRace::EndedOnTheLine}) {
        for (const SeasonEnd& c : cases) {
            SeededRandom chance(1);
            StripGame test(chance);
            Game& game = test.game;
            CareerState& career = game.career;
            const std::string what = concat(divisionName(c.division), " ", static_cast<int>(c.place));
            career.score = 50.5;
            career.money = 1000;
            career.sponsor = {.fee = 100, .sticker = Sponsor::Koff};
            career.fuel.contract = true;
            startSeason(game, c.division, mosse);
            // A reference, so after the call it shows the new season that has replaced the old one
            // in place.
            QuarterMileSeries& series = career.standings.quarterMile;
            series.racesLeft = 0;
            standAt(series, c.place);

            endDivisionSeason(game, lastRace);

            // Compares the whole list, so a second message would fail the case as well.
            EXPECT_EQ(test.messages.told, (std::vector<std::string>{std::string(c.message)})) << what;
            EXPECT_EQ(career.score, c.score) << what;
            EXPECT_EQ(career.money, 1000 + c.money) << what;
            EXPECT_EQ(series.division, c.next) << what;
            EXPECT_EQ(!career.sponsor.sticker, c.losesSponsor) << what;
            EXPECT_EQ(career.sponsor.fee == 0, c.losesSponsor) << what;
            EXPECT_EQ(career.fuel.contract, !(c.endsFuelContract && lastRace == LastRace::DrivenToTheFinish))
                << what;
            // Winning any division opens the national cup, and no other place does.
            EXPECT_EQ(career.competitions.nationalCupOpen, c.place == Place::First) << what;
            // The log starts with the entry of a new career. A title adds its own line, and the
            // division line follows even when the player stays where he was.
            std::vector<std::string> log{"Alku,Divisioona 5"};
            if (!c.logLine.empty()) {
                log.emplace_back(c.logLine);
            }
            log.push_back(concat("Divisioonassa ", divisionName(c.next)));
            EXPECT_EQ(career.resultsLog, log) << what;
            for (const Trophy trophy : allOf<Trophy>()) {
                EXPECT_EQ(career.trophies[trophy].won, trophy == c.trophy) << what;
            }
            EXPECT_EQ(series.racesLeft, racesPerSeason);
            EXPECT_EQ(series.points, 0);
            EXPECT_EQ(series.opponentPoints, (std::array<int, opponentCount>{}));
            EXPECT_EQ(career.standings.roster, rosterOf(c.next)) << what;
            // Nine rivals and the player make ten lines, rebuilt with the new season's zero
            // points.
            ASSERT_EQ(game.standingsForm.lines.size(), opponentCount + 1);
            EXPECT_EQ(game.standingsForm.lines.front().points, 0);
        }
    }
}

TEST(DivisionSeason, TheLoanSharkCollectsAfterTheVerdictWhateverTheMoney) {
    SeededRandom chance(1);
    StripGame test(chance);
    CareerState& career = test.game.career;
    startSeason(test.game, Five, mosse);
    standAt(career.standings.quarterMile, Place::Between);
    career.money = 200;
    career.loan.debt = 4000;
    endDivisionSeason(test.game, LastRace::DrivenToTheFinish);
    EXPECT_EQ(test.messages.told, (std::vector<std::string>{std::string(stayed),
                                                            "Koronkiskuri tuli noutaan velkansa takaisin."}));
    // The bonus of 500 is paid first and the whole debt is then taken, leaving 200 + 500 - 4000 =
    // -3300; money may go below zero here.
    EXPECT_EQ(career.money, 200 + 500 - 4000);
    EXPECT_EQ(career.loan.debt, 0);
}

TEST(DivisionSeason, EachRivalScoresByItsOwnFactor) {
    ScriptedRandom chance{};
    Season season;
    // One draw for each rival, used in the order of the standings.
    addDraws(chance, 0.999, opponentCount);
    scoreOpponents(chance, season);
    EXPECT_EQ(season.opponentPoints, (std::array{1, 1, 1, 1, 1, 2, 2, 2, 2}));
    addDraws(chance, 0.5, opponentCount);
    scoreOpponents(chance, season);
    // Points add up over the rounds. A draw of 0.5 gives nothing to the first three rivals and 1
    // to the other six, so the fourth goes from 1 to 2 and the last from 2 to 3.
    EXPECT_EQ(season.opponentPoints, (std::array{1, 1, 1, 2, 2, 3, 3, 3, 3}));
}

TEST(NextOpponent, ComesFromTheDivisionsRowStrongerByThatRivalsPointsAndTheLevel) {
    struct Case {
        QuarterMileDivision division;
        double draw;
        Level level;
        Opponent opponent;
    };
    // Power is the row's own figure plus the drawn rival's points plus 0, 5 or 10 for beginner,
    // normal or professional. A draw of 0.7 over nine rivals gives 6.3, so index 6 with 7 points,
    // and 670 + 7 + 5 = 682.
    const std::vector<Case> cases{
        {Five, 0.0, Level::Normal, {Vehicle::RenaultTipparellu, 60 + 1 + 5, 4.4}},
        {Two, 0.99, Level::Professional, {Vehicle::FordMustang, 400 + 9 + 10, 13}},
        {One, 0.5, Level::Beginner, {Vehicle::FerrariGto, 530 + 5, 12}},
        {Unranked, 0.5, Level::Beginner, {Vehicle::FerrariGto, 530 + 5, 12}},
        {Funny, 0.7, Level::Normal, {Vehicle::MantaFunnyCar, 670 + 7 + 5, 13.6}},
        {TopFuel, 0.2, Level::Professional, {Vehicle::TopFuel3, 720 + 2 + 10, 14.6}},
        {TopFuel, 0.99, Level::Beginner, {Vehicle::TopFuel2, 765 + 9, 13.3}},
    };
    for (const Case& c : cases) {
        ScriptedRandom chance{c.draw};
        StripGame test(chance);
        Game& game = test.game;
        startSeason(game, c.division, mosse);
        // Points rise with the index, so the power also reveals which rival was drawn.
        game.career.standings.quarterMile.opponentPoints = {1, 2, 3, 4, 5, 6, 7, 8, 9};
        game.career.difficulty.playing = c.level;
        game.career.nextOpponent.sabotageOrdered = true;
        drawNextOpponent(game);
        EXPECT_EQ(game.career.nextOpponent.car, c.opponent) << divisionName(c.division) << " " << c.draw;
        // Drawing a new opponent must not cancel a sabotage already ordered.
        EXPECT_TRUE(game.career.nextOpponent.sabotageOrdered);
    }
}

} // namespace
} // namespace sprintys::testing
