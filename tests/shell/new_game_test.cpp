/*
 * Starts new careers on a test game and checks what the career, the windows and the forms hold
 * afterwards. Most tests set up the start window or a used career, run the loader to its end and
 * then read the shared game object. Others call the window actions directly: closing the start
 * window, quitting, and opening the garage. Messages and random draws come from test doubles, so a
 * test can dictate an answer or a price and then see what was told or drawn.
 */
#include "car/fitting.h"
#include "car/part_lists.h"
#include "car/part_trade.h"
#include "car/test_car.h"
#include "shell/completion.h"
#include "shell/main_window.h"
#include "shell/new_game.h"
#include "support/game_fixture.h"

#include <functional>

namespace sprintys {
namespace {

// Drives the loader by hand, ticking until its timer stops. When it returns, the new career is in
// place. It would never return if a tick did not at some point stop that timer.
void load(Game& game) {
    startLoading(game);
    while (game.timers.loader.isRunning()) {
        loaderTick(game);
    }
}

class NewGame : public testing::GameTest {
protected:
    // The member hides the free function of the same name inside the fixture, so the qualified
    // call is needed; an unqualified one would find this member and not compile.
    void load() { sprintys::load(game); }
};

TEST_F(NewGame, UntouchedStartWindowGivesANormalCareerIn1980) {
    load();
    const CareerState& career = game.career;
    EXPECT_EQ(career.teamName, "Pelaaja");
    EXPECT_EQ(career.difficulty.named, Level::Normal);
    EXPECT_EQ(career.money, 4000);
    EXPECT_EQ(career.date.year, 1980);
    // The tick counter is back at zero for the next loading, while the bar keeps the full width it
    // reached.
    EXPECT_EQ(game.startForm.loaderTicks, 0);
    EXPECT_EQ(game.startForm.barWidth, loaderTickCount * loaderBarStep);
    EXPECT_TRUE(game.screen.isShown(Window::Main));
    EXPECT_FALSE(game.screen.isShown(Window::Start));
    EXPECT_TRUE(game.screen.allLoaded());
}

TEST_F(NewGame, EndsACompetitionOfTheCareerBefore) {
    game.screen.show(Window::Knockout); // a cup left running behind the saved-games window
    game.career.competitions.nationalCupOpen = true;
    load();
    EXPECT_FALSE(isCompetitionRunning(game));
    EXPECT_FALSE(game.career.competitions.nationalCupOpen);
    EXPECT_TRUE(game.screen.isShown(Window::Main));
}

TEST_F(NewGame, EachLevelAndDecadeSetsMoneyAndYear) {
    struct Case {
        Level level;
        std::size_t decadeRow;
        Markka money;
        int year;
    };
    // All six cases run on one game, so each loading starts from the career of the case before.
    // Money must therefore be set and not added: after the 6000 of the first case, the second must
    // show 4000. Row 0 is left out because it is refused.
    for (const Case& c : {Case{Level::Beginner, 1, 6000, 1960}, Case{Level::Normal, 2, 4000, 1970},
                          Case{Level::Professional, 3, 3000, 1975}, Case{Level::Normal, 4, 4000, 1980},
                          Case{Level::Beginner, 5, 6000, 1985}, Case{Level::Professional, 6, 3000, 1990}}) {
        moveLevelBar(game, c.level);
        pickDecade(game, c.decadeRow);
        load();
        EXPECT_EQ(game.career.money, c.money) << c.decadeRow;
        EXPECT_EQ(game.career.date.year, c.year);
        EXPECT_EQ(game.career.difficulty.named, c.level);
        EXPECT_EQ(game.career.difficulty.career, c.level);
    }
    EXPECT_TRUE(messages.told.empty());
}

TEST_F(NewGame, TheFiftiesAreRefusedAndTheYearStays) {
    // Row 2 gives 1970, which differs from the 1980 of an untouched window, so a refusal that fell
    // back to the default year would show here.
    pickDecade(game, 2);
    pickDecade(game, 0);
    EXPECT_EQ(messages.last(), "Ei kannata valita. Liian vähän autoja toistaiseksi");
    EXPECT_EQ(game.startForm.year, 1970);
}

TEST_F(NewGame, ResetsTheCareerButKeepsWhatTheRunningProgramHolds) {
    CareerState& career = game.career;
    // The values up to the loading differ from those of a new career wherever a reset is to be
    // seen. Of the date, the week and month stay and the year comes from the start window, so 1999
    // becomes 1980.
    career.date = {.week = 3, .month = 7, .year = 1999};
    career.resultsLog.push_back("Kausi 1");
    career.difficulty.continuations = 2;
    career.car.accessories.dice = true;
    career.car.picture = Vehicle::FiatUno;
    career.car.parts[PartKind::Engine] = "1.6 Sport";
    career.car.spares = {"Twinturbo"};
    career.car.machining[Machining::Nitrous].done = true;
    career.car.machining[Machining::Balancing].done = true;
    career.trophies[Trophy::Cup] = {.won = true, .shown = true};
    career.competitions.classClosed[CarClass::Historic] = true;
    career.competitions.worldTour[WorldTourRound::Usa] = {.won = true, .shown = false};
    career.standings.quarterMile.division = QuarterMileDivision::TopFuel;
    career.standings.longDistance.opponentPoints[0] = 7;
    career.sponsor = {.fee = 300, .sticker = Sponsor::Koff};
    career.loan.debt = 900;
    career.wins = 12;
    career.cheater = true;
    game.display.interval = 40;

    load();

    EXPECT_EQ(career.date.week, 3);
    EXPECT_EQ(career.date.month, 7);
    EXPECT_EQ(career.date.year, 1980);
    // One entry was there before, and the loading adds one of its own without clearing the log.
    EXPECT_EQ(career.resultsLog.size(), 2U);
    EXPECT_EQ(career.difficulty.continuations, 2);
    EXPECT_TRUE(career.car.accessories.dice);
    EXPECT_EQ(game.display.interval, 40);
    // Machining is not cleared as a whole: balancing stays done, while the nitrous kit further
    // down is taken away.
    EXPECT_TRUE(career.car.machining[Machining::Balancing].done);
    EXPECT_EQ(career.standings.longDistance.opponentPoints[0], 7);

    EXPECT_FALSE(hasCar(career));
    EXPECT_TRUE(game.shop.buffer.picture.empty());
    EXPECT_TRUE(career.car.parts[PartKind::Engine].empty());
    EXPECT_TRUE(career.car.spares.empty());
    EXPECT_FALSE(career.car.machining[Machining::Nitrous].done);
    EXPECT_EQ(career.trophies[Trophy::Cup], TrophyState{});
    EXPECT_FALSE(career.competitions.classClosed[CarClass::Historic]);
    EXPECT_EQ(career.competitions.worldTour[WorldTourRound::Usa], RoundState{});
    EXPECT_EQ(career.standings.quarterMile.division, QuarterMileDivision::Five);
    EXPECT_EQ(career.standings.longDistance.division, LongDistanceDivision::Four);
    EXPECT_EQ(career.standings.roster[8], "E.I.Kule- Fiat Tuning");
    EXPECT_EQ(career.sponsor, SponsorContract{});
    EXPECT_EQ(career.loan.debt, 0);
    EXPECT_EQ(career.wins, 0);
    EXPECT_FALSE(career.cheater);
    EXPECT_EQ(career.car.tyreLife, 10);
    EXPECT_FALSE(career.performance.cylinders);
    // The extra parentheses keep the macro from taking the commas inside the braces as separators
    // between its arguments.
    EXPECT_EQ(career.nextOpponent.car, (Opponent{Vehicle::Mosse, 45, 3.5}));
    EXPECT_EQ(career.car.tyreMarkWidth, 60);
}

TEST(NewCareer, ANewGameAndAContinuationLetGoOfTheSparePickedAndItsPrice) {
    struct Case {
        std::string what;
        std::function<void(Game&)> start;
    };
    for (const Case& c :
         {Case{"a new game", [](Game& game) { load(game); }}, Case{"a continuation", continueAtNextLevel}}) {
        testing::TestGame test;
        Game& game = test.game;
        testing::giveFiatUno(game);
        game.career.car.lists[PartKind::Engine] = {"2.0s-4"};
        game.career.car.spares = {"2.0s-4"};
        // The one scripted draw is used up by the price of the spare selected next.
        test.random.add(0.1);
        selectSpare(game, 0); // priced 1050
        c.start(game);
        EXPECT_EQ(game.partsForm.pick, PartPick{}) << c.what;
        EXPECT_FALSE(game.partsForm.selectedSpare) << c.what;

        // A part that reaches the list without a pick, as one ordered from the magazine.
        game.career.car.spares.push_back("2.0s-4");
        const Markka money = game.career.money;
        test.messages.told.clear();
        sellSelectedSpare(game);
        fitSelectedSpare(game);
        // Selling and fitting must each refuse, so the same message is expected twice, with the
        // money and the list of spares untouched.
        EXPECT_EQ(test.messages.told, std::vector<std::string>(2, "Ei ole yhtään osaa valittuna")) << c.what;
        EXPECT_EQ(game.career.money, money) << c.what;
        EXPECT_EQ(game.career.car.spares.size(), 1U) << c.what;

        // This draw is bait. If a spare were still picked, the catalogue pick would consume it;
        // one draw left proves that it did not.
        test.random.add(0.5);
        pickFromCatalogue(game, PartKind::Engine, 0);
        EXPECT_EQ(test.random.left(), 1U)
            << c.what << ": a catalogue pick draws nothing with no spare picked";
        EXPECT_EQ(game.partsForm.pick.price, 1500) << c.what;
    }
}

TEST_F(NewGame, AfterAContinuationToTheHardestLevelTheNameStaysUntilTheBarMoves) {
    // The level shown and the level played are set apart. The name follows the one shown, while
    // the career's level and the money follow the one played: 3000 is the Professional sum.
    game.startForm.levelShown = Level::Impossible;
    game.career.difficulty.playing = Level::Professional;
    load();
    EXPECT_EQ(game.career.difficulty.named, Level::Impossible);
    EXPECT_EQ(game.career.difficulty.career, Level::Professional);
    EXPECT_EQ(game.career.money, 3000);
}

TEST_F(NewGame, ClosingTheStartWindowEndsTheProgramOnlyWhenNothingElseIsShown) {
    closeStartWindow(game);
    EXPECT_TRUE(game.screen.hasQuit());

    Screen& screen = game.screen;
    // A fresh screen clears the quit mark left by the first half, which would otherwise make the
    // next check fail.
    screen = {};
    screen.show(Window::Main);
    screen.show(Window::Start);
    closeStartWindow(game);
    EXPECT_FALSE(screen.hasQuit());
    EXPECT_TRUE(screen.isShown(Window::Main));
}

TEST_F(NewGame, QuittingAsksFirst) {
    // The refusal has to come first, since once the program has quit the screen stays marked and a
    // refusal could no longer be told apart.
    messages.answer = false;
    askToQuit(game);
    EXPECT_FALSE(game.screen.hasQuit());
    EXPECT_EQ(messages.asked.back(), "Sulje Sprintys 1.5: Menetät kaiken, oletko täysin varma?");
    messages.answer = true;
    askToQuit(game);
    EXPECT_TRUE(game.screen.hasQuit());
}

TEST_F(NewGame, GarageWithoutACarShowsTheFloorsAndTheTitlesWonSinceItWasLastOpened) {
    load();
    awardTrophy(game.career.trophies, Trophy::National);
    awardTrophy(game.career.trophies, Trophy::TopFuel);
    // An award leaves the title unshown; opening the garage is what marks it as shown.
    EXPECT_FALSE(game.career.trophies[Trophy::National].shown);
    openGarage(game);
    EXPECT_TRUE(game.screen.isShown(Window::GaragePanel));
    EXPECT_FALSE(game.garageForm.carShown);
    EXPECT_EQ(game.career.performance.power, 35);
    EXPECT_EQ(game.career.performance.gearing, 0.8);
    EXPECT_TRUE(game.career.trophies[Trophy::National].shown);
    EXPECT_TRUE(game.career.trophies[Trophy::TopFuel].shown);
}

} // namespace
} // namespace sprintys
