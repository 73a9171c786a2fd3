/*
 * Checks the standings panel and the two services bought around the next opponent, figures and
 * sabotage, against a career held in memory. Points live per league in the career. Filling the
 * list sorts them into lines on the form, while the heading is a separate value that only opening
 * the panel or choosing a league changes in these tests. Purchases are judged by the money left
 * and by what was told or asked.
 */
#include "racing/standings.h"
#include "racing/strip_fixture.h"

#include <gtest/gtest.h>

namespace sprintys::testing {
namespace {

// The members are built in this order and each needs the one before it: the game takes the chance,
// and the two references point into the game.
struct Standings : ::testing::Test {
    SeededRandom chance{1};
    StripGame test{chance};
    Game& game = test.game;
    CareerState& career = game.career;

    // Returns the texts in the order of the form's lines, so a comparison covers sorting and
    // wording together.
    std::vector<std::string> shownLines() const {
        std::vector<std::string> texts;
        for (const StandingsLine& line : game.standingsForm.lines) {
            texts.push_back(standingsText(line));
        }
        return texts;
    }
};

// Each opponent's points belong to the roster name at the same index. Sorted as text, 10 would
// come before 2. Names ignore case, since otherwise E would stand before d, and the player's team
// is sorted among the others by the same rule.
TEST_F(Standings, ThePointsCountAsNumbersLowestFirstAndEqualPointsByName) {
    career.teamName = "ajajat";
    career.standings.roster = {"B - b", "a - A", "C - c", "d - D", "E - e",
                               "f - F", "G - g", "h - H", "I - i"};
    Season& season = career.standings.quarterMile;
    season.points = 2;
    season.opponentPoints = {10, 1, 2, 0, 0, 0, 0, 0, 0};
    fillStandings(game, League::QuarterMile);
    EXPECT_EQ(shownLines(),
              (std::vector<std::string>{"0 - d - D", "0 - E - e", "0 - f - F", "0 - G - g", "0 - h - H",
                                        "0 - I - i", "1 - a - A", "2 - ajajat", "2 - C - c", "10 - B - b"}));
}

// The highest points stand last, so lines.back() tells which league filled the list: 3 for the
// long distance, 0 for the quarter mile.
TEST_F(Standings, EachLeagueHasItsOwnPointsAndTheListFollowsTheLastRaceWhicheverIsShown) {
    career.standings.roster = rosterOf(QuarterMileDivision::Five);
    career.standings.longDistance.points = 3;
    openStandings(game);
    EXPECT_TRUE(game.screen.isShown(Window::StandingsPanel));
    EXPECT_EQ(game.standingsForm.heading, League::QuarterMile);
    EXPECT_EQ(game.standingsForm.lines.back().points, 0); // a fresh career: ten lines of nothing

    showLeague(game, League::LongDistance);
    EXPECT_EQ(game.standingsForm.lines.back().points, 3);
    closeStandings(game);
    EXPECT_FALSE(game.screen.isShown(Window::StandingsPanel));
    EXPECT_EQ(game.standingsForm.heading, League::LongDistance);

    // Filling replaces the lines but leaves the heading, so the two may name different leagues
    // until the panel is opened again, which sets both to the quarter mile.
    fillStandings(game, League::QuarterMile); // after a league race
    EXPECT_EQ(game.standingsForm.heading, League::LongDistance);
    EXPECT_EQ(game.standingsForm.lines.back().points, 0);
    openStandings(game);
    EXPECT_EQ(game.standingsForm.heading, League::QuarterMile);
}

// Having exactly the price is enough: 99 is refused and kept, 100 is paid down to 0.
TEST_F(Standings, TheFiguresOfTheNextOpponentCost100) {
    career.nextOpponent.car = {Vehicle::Lada, 112, 5.1};
    career.money = 99;
    buyOpponentFigures(game);
    EXPECT_EQ(test.messages.last(), "Ei ole varaa..");
    EXPECT_EQ(career.money, 99);
    career.money = 100;
    buyOpponentFigures(game);
    EXPECT_EQ(test.messages.last(), "Auton hevosvoimat :112 - välityssuhde :5.1");
    EXPECT_EQ(career.money, 0);
}

// The money is checked before the question, so at 499 nothing is asked. A refusal costs nothing
// and leaves the offer open.
TEST_F(Standings, ASabotageIsAskedForPaidOnceAndOfferedAgainByTheLaunch) {
    career.money = 499;
    orderSabotage(game);
    EXPECT_EQ(test.messages.last(), "Ei sinulla ole varaa");
    EXPECT_TRUE(test.messages.asked.empty());

    career.money = 1000;
    test.messages.answer = false;
    orderSabotage(game);
    EXPECT_EQ(test.messages.asked.size(), 1U);
    EXPECT_EQ(test.messages.asked.front(),
              "Sabotoinnin ehdot: Seuraavan vastustajan sabotointi maksaa 500. Kiinnijäämisestä ja "
              "epäonnistumisesta on omat riskinsä.");
    EXPECT_FALSE(career.nextOpponent.sabotageOrdered);
    EXPECT_EQ(career.money, 1000);

    test.messages.answer = true;
    orderSabotage(game);
    EXPECT_TRUE(career.nextOpponent.sabotageOrdered);
    EXPECT_FALSE(career.nextOpponent.sabotageOffered);
    EXPECT_EQ(career.money, 500);
    // The 500 left would pay for another order, so it is the closed offer that stops this one,
    // before any question.
    orderSabotage(game);
    EXPECT_EQ(career.money, 500);
    EXPECT_EQ(test.messages.asked.size(), 2U);
}

} // namespace
} // namespace sprintys::testing
