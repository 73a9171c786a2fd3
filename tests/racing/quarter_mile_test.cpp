/*
 * Drives scripted quarter-mile races through launch, staging, the race and finishDivisionRace, and
 * checks what each leaves in the career, the messages, the windows and the timers. Chance is a
 * queue of prepared draws, so the number and order of the values added must match the order in
 * which the game asks for them, and an empty queue afterwards shows that the count was right. Most
 * tests put the cars just short of the line, let one tick decide, and only then queue the draws
 * for the aftermath. Tests that call launchQuarterMile for a new race first stop the race timers,
 * because a launch during a race does not start another.
 */
#include "common/text.h"
#include "racing/quarter_mile.h"
#include "racing/standings.h"
#include "racing/strip.h"
#include "racing/strip_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace sprintys::testing {
namespace {

using QuarterMile = ScriptedStrip;

constexpr std::string_view team = "Sinä - Racing team";

/// The draws after a race that the race tick decided: the time, the hi-fi thief, the news, the nine
/// rivals' points and the next opponent, each 0.5.
constexpr int drawsAfterFinish = 2 + 1 + 1 + opponentCount + 1;

// Runs one row for each outcome through the same aftermath. A row's draws field is the exact
// number of values finishDivisionRace uses up, so a draw added to or taken from the game's
// aftermath shows here first.
TEST_F(QuarterMile, EachWayARaceEndsCountsInTheLeagueAsItShould) {
    struct Case {
        std::string_view what;
        std::function<StripEnd(QuarterMile&)> drive;
        StripOutcome outcome;
        int draws;
        int wins, losses, points;
        Markka prize;
        int racesLeft;
        std::vector<std::string> told;
    };
    // One tick at speed 50 from 8490 carries the car over the line, so race(1) ends the race at
    // once. The opponent is not marked as started, which leaves the player alone in reaching it.
    const auto winAtTheLine = [](QuarterMile& t) {
        t.launch();
        t.strip.player.top = 8490;
        t.strip.player.speed = 50;
        return t.race(1);
    };
    // The mirror of the win: the player has launched but stays behind, and the opponent needs
    // opponentStarted set by hand before its speed and place count.
    const auto loseAtTheLine = [](QuarterMile& t) {
        t.launch();
        t.strip.opponentStarted = true;
        t.strip.opponent.top = 8490;
        t.strip.opponent.speed = 50;
        return t.race(1);
    };
    const std::vector<Case> cases{
        {"won", winAtTheLine, StripOutcome::Won, drawsAfterFinish, 1, 0, 1, 100, 9, {}},
        {"lost", loseAtTheLine, StripOutcome::Lost, drawsAfterFinish, 0, 1, 0, 0, 9, {"Hävisit"}},
        {"the opponent's false start",
         [](QuarterMile& t) {
             // Staging stops one tick short of green. The next tick, with both its draws at 0.0,
             // makes the opponent go too early, and the player wins without having launched.
             t.stage(greenTick - 1);
             return t.stage(1, 0.0, 0.0);
         },
         StripOutcome::WonByFalseStart,
         2 + opponentCount + 1,
         1,
         0,
         1,
         100,
         9,
         {"Vastustaja otti varaslähdön! Korjasit koko potin"}},
        {"the opponent alone",
         [](QuarterMile& t) {
             // The player never launches here. The opponent gets its green light and drives off,
             // and the tick from 7999 ends the race. The row expects a race used up (10 to 9) but
             // no loss in the career's count, unlike the row for a race lost at the line.
             t.stage(greenTick, 0.5);
             t.strip.opponent.top = 7999;
             return t.stage(1);
         },
         StripOutcome::LostBeforeLaunch,
         2 + opponentCount + 1,
         0,
         0,
         0,
         0,
         9,
         {"Hävisit"}},
        {"an own false start",
         [](QuarterMile& t) {
             // Launching while the lights are still running ends the race inside launchCar itself,
             // with no race tick. The aftermath then takes 11 draws: nine rivals, the news and the
             // next opponent.
             t.stage(30);
             return launchCar(t.game);
         },
         StripOutcome::LostByFalseStart,
         opponentCount + 1 + 1,
         0,
         1,
         0,
         0,
         9,
         {"Varaslähtö!"}},
        {"the draw",
         [](QuarterMile& t) {
             // Neither car has the power to go on, so the tick calls a draw. A draw uses no chance
             // at all and leaves all ten races to be driven.
             t.launch();
             t.strip.player.power = 30;
             t.strip.opponent.power = 0;
             return t.race(1);
         },
         StripOutcome::Draw,
         0,
         0,
         0,
         0,
         0,
         10,
         {"Kummatkin keskeyttivat. Kumpikaan ei pisteille, tasapeli."}},
    };
    for (const Case& c : cases) {
        restart();
        // A copy, not a reference: finishDivisionRace changes the career in place, and the checks
        // below need the old wins, losses, money, rival and points.
        const CareerState before = career;
        const StripEnd end = c.drive(*this);
        // Must stop the test on failure, because end is dereferenced below and is empty while a
        // race is undecided.
        ASSERT_EQ(end, c.outcome) << c.what;
        // Queued after the drive, so that the race itself cannot use up values meant for the
        // aftermath.
        addDraws(chance, 0.5, c.draws);
        finishDivisionRace(game, *end);

        EXPECT_EQ(chance.left(), 0U) << c.what;
        std::vector<std::string> told = c.told;
        // The winner's announcement quotes the speed the car reached in the deciding tick, which
        // is known only after the drive, so it is built here and the table row leaves its list
        // empty.
        if (c.outcome == StripOutcome::Won) {
            told.push_back(concat(
                "Voittaja ", team,
                ". Voittopalkinto:100 - Varttimailin aika:0:30s - Huippunopeus:", whole(strip.player.speed)));
        }
        EXPECT_EQ(test.messages.told, told) << c.what;
        EXPECT_EQ(career.wins - before.wins, c.wins) << c.what;
        EXPECT_EQ(career.losses - before.losses, c.losses) << c.what;
        const QuarterMileSeries& series = career.standings.quarterMile;
        // Compared as it stands and not as a difference, so restart() has to leave the series at
        // zero points.
        EXPECT_EQ(series.points, c.points) << c.what;
        EXPECT_EQ(career.money - before.money, c.prize) << c.what;
        EXPECT_EQ(series.racesLeft, c.racesLeft) << c.what;
        EXPECT_FALSE(game.screen.isShown(Window::Strip)) << c.what;
        EXPECT_TRUE(game.screen.isShown(Window::Main)) << c.what;
        EXPECT_FALSE(isStripRunning(game)) << c.what;
        // A draw must change nothing in the league: the same rival stays next and no rival scores.
        // Every other outcome scores the rivals and draws a new opponent.
        if (c.outcome == StripOutcome::Draw) {
            EXPECT_EQ(career.nextOpponent, before.nextOpponent) << c.what;
            EXPECT_EQ(series.opponentPoints, before.standings.quarterMile.opponentPoints) << c.what;
        } else {
            // Rivals 4 to 9 gain a point each at 0.5, and rival 5 is drawn: a Datsun of 80 hp + 1 + 5.
            EXPECT_EQ(series.opponentPoints, (std::array{0, 0, 0, 1, 1, 1, 1, 1, 1})) << c.what;
            EXPECT_EQ(career.nextOpponent.car, (Opponent{Vehicle::Datsun100A, 86, 4.8})) << c.what;
        }
    }
}

// Sabotage weakens only the car on the strip and not the rival kept in the career. After a draw
// the same rival must therefore come back with its full 65 hp, and the figures sold to the player
// must be the full ones too.
TEST_F(QuarterMile, AfterADrawTheNextRaceIsAgainstTheSameRivalWhole) {
    stopRaceTimers(game.timers);
    career.nextOpponent.sabotageOrdered = true;
    scriptLaunch(chance);
    // Comes after the launch's own draws, since the question of being caught is asked last. It is
    // asked only when sabotage was ordered.
    chance.add(0.9); // not caught
    launchQuarterMile(game);
    EXPECT_EQ(strip.opponent.power, whole(65 * 0.3));
    EXPECT_EQ(strip.opponentFailure, 50);

    launch();
    strip.player.power = 30;
    strip.opponent.power = 0;
    ASSERT_EQ(race(1), StripOutcome::Draw);
    finishDivisionRace(game, StripOutcome::Draw);
    EXPECT_EQ(career.nextOpponent.car, mosse);

    // No value for being caught is queued this time: the order was used up in the first race, so
    // this launch is an ordinary one and opponentFailure is back at 0.
    scriptLaunch(chance);
    launchQuarterMile(game);
    EXPECT_EQ(strip.opponent.power, mosse.power);
    EXPECT_DOUBLE_EQ(strip.opponent.gearing, mosse.gearing);
    EXPECT_EQ(strip.opponent.picture, mosse.picture);
    EXPECT_EQ(strip.opponentFailure, 0);

    career.money = 100;
    buyOpponentFigures(game);
    EXPECT_EQ(test.messages.last(), "Auton hevosvoimat :65 - välityssuhde :3.5");
}

// Each step removes the cause of the refusal before it, so the message shows which check comes
// first. At the start both the fuel and the car are missing, and only the tank is mentioned. A
// refused launch must not cost a day or touch the coupon.
TEST_F(QuarterMile, ALaunchIsRefusedByTheTankFirstThenTheCarThenTheReadiness) {
    stopRaceTimers(game.timers);
    const PlayerCar car = career.car;
    const GameDate date = career.date;
    career.coupon.handedIn = true;
    career.coupon.dealt = true;

    career.fuel.used = FuelSupply::tankSize;
    // Wipes the whole car, which is why a copy was taken above to put back for the readiness step.
    career.car = {};
    launchQuarterMile(game);
    EXPECT_EQ(test.messages.told, (std::vector<std::string>{"Ei sinulla ole bensaa osallistua kisoihin!!"}));

    career.fuel.used = 0;
    launchQuarterMile(game);
    EXPECT_EQ(test.messages.last(), "Sinulla ei ole autoa...");

    career.car = car;
    career.car.parts[PartKind::Gearbox].clear();
    launchQuarterMile(game);
    EXPECT_EQ(test.messages.last(), "Ei sinulla ole laatikkoa..");
    EXPECT_EQ(career.date, date);
    EXPECT_TRUE(career.coupon.handedIn);
    EXPECT_TRUE(career.coupon.dealt);
    EXPECT_FALSE(isStripRunning(game));
}

// With the car still on the line, a second launch only shows the hidden strip again. Once the car
// is off, it must not move the date on. No draws are queued, and none may be needed.
TEST_F(QuarterMile, ALaunchDuringARaceOnlyBringsTheStripBackWhileOnTheLine) {
    game.screen.hide(Window::Strip);
    launchQuarterMile(game);
    EXPECT_TRUE(game.screen.isShown(Window::Strip));
    EXPECT_EQ(chance.left(), 0U);

    launch();
    const GameDate date = career.date;
    launchQuarterMile(game);
    EXPECT_EQ(career.date, date);
    EXPECT_EQ(chance.left(), 0U);
}

TEST_F(QuarterMile, TheSurroundingsGoUpWithTheDivision) {
    struct Case {
        QuarterMileDivision division;
        double draw;
        int surroundings;
    };
    using enum QuarterMileDivision;
    // The draw picks a place within the division's range: Five gives 1 at 0.0 and 3 at 0.9.
    // TopFuel starts at 5 and gives 6 at both 0.5 and 0.9.
    const std::vector<Case> cases{
        {Five, 0.0, 1},    {Five, 0.9, 3},    {Four, 0.0, 2},     {Three, 0.9, 4},
        {Two, 0.0, 3},     {One, 0.9, 6},     {Funny, 0.0, 4},    {TopFuel, 0.0, 5},
        {TopFuel, 0.5, 6}, {TopFuel, 0.9, 6}, {Unranked, 0.0, 1},
    };
    for (const Case& c : cases) {
        // The launch of the previous row leaves its race running, and the next launch would then
        // only bring that race back.
        stopRaceTimers(game.timers);
        startSeason(game, c.division, mosse);
        // The surroundings take the first draw of the launch. The three zeros after it serve the
        // rest.
        chance.add(c.draw);
        addDraws(chance, 0.0, 3);
        launchQuarterMile(game);
        EXPECT_EQ(strip.surroundings, c.surroundings) << divisionName(c.division) << " " << c.draw;
    }
}

TEST_F(QuarterMile, TheCareerLevelComesBackAtTheLaunchExceptImpossibleWhichPlaysAsProfessional) {
    for (const auto& [careerLevel, playing] :
         {std::pair{Level::Normal, Level::Normal}, std::pair{Level::Impossible, Level::Professional}}) {
        stopRaceTimers(game.timers);
        career.difficulty.career = careerLevel;
        // Starts from a level that would expose a mistake: Normal has to replace Beginner, while
        // for Impossible the launch must leave Professional alone and not copy the career level
        // over it.
        career.difficulty.playing = careerLevel == Level::Impossible ? Level::Professional : Level::Beginner;
        scriptLaunch(chance);
        launchQuarterMile(game);
        EXPECT_EQ(career.difficulty.playing, playing);
    }
}

// Being caught takes effect at the launch, before any driving, yet the sabotage still works: the
// rival's 250 hp becomes 75, which is 250 x 0.3, and its failure figure is 50.
TEST_F(QuarterMile, ACaughtSabotageCostsTheFineTheEngineAndThePointsButTheRaceIsStillDriven) {
    stopRaceTimers(game.timers);
    career.nextOpponent = {
        .car = {Vehicle::Volvo240, 250, 4}, .sabotageOrdered = true, .sabotageOffered = false};
    career.standings.quarterMile.points = 4;
    career.money = 1000;
    // Read before the launch, so that the strip's gearing, 0.2 lower, is compared with the figure
    // the career had beforehand.
    const double gearing = career.performance.gearing;
    scriptLaunch(chance);
    chance.add(0.0); // caught
    launchQuarterMile(game);
    EXPECT_EQ(test.messages.last(), "Jäit sabotoinnista kiinni. Menetit edelliset pisteesi, ja tämän kisan "
                                    "jälkeen moottorisi.Lisäksi sait 2000 mk sakot!!");
    // The fine is taken in full even when the player cannot pay it, so the money falls to -1000.
    EXPECT_EQ(career.money, 1000 - 2000);
    EXPECT_FALSE(career.car.has(PartKind::Engine));
    EXPECT_EQ(career.standings.quarterMile.points, 0);
    EXPECT_EQ(strip.player.power, career.performance.power);
    EXPECT_EQ(strip.opponent.power, 75);
    EXPECT_DOUBLE_EQ(strip.player.gearing, gearing - 0.2);
    EXPECT_EQ(strip.opponentFailure, 50);
    EXPECT_TRUE(career.nextOpponent.sabotageOffered);
    EXPECT_TRUE(career.nextOpponent.sabotageOrdered); // until the third red light
    // The lights are running, which shows that the launch went through although the engine is
    // already gone from the career's car.
    EXPECT_TRUE(game.timers.staging.isRunning());
}

// Covers both ways a season can end for a winner. First a tie at the top: the player goes from 5
// to 6 points and rival 9 from 4 to 6, and a tie is not enough to move up. Then a clear lead, 10
// points against at most 1, moves the player from Five to Four.
TEST_F(QuarterMile, TheLastRaceOfASeasonScoresTheRivalsEndsTheSeasonAndDrawsFromTheNewDivision) {
    QuarterMileSeries& series = career.standings.quarterMile;
    series.racesLeft = 1;
    series.points = 5;
    series.opponentPoints = {4, 4, 4, 4, 4, 4, 4, 4, 4};
    launch();
    strip.player.top = 8490;
    strip.player.speed = 50;
    ASSERT_EQ(race(1), StripOutcome::Won);
    // Twelve draws at 0.5: two for the time, one each for the thief and the news, and eight for
    // rivals 1 to 8. The last two values are then left for rival 9 and the next opponent.
    addDraws(chance, 0.5, drawsAfterFinish - 2);
    chance.add(0.99); // rival 9 gains 2 and ties the player, who then stays
    chance.add(0.99); // the next opponent is rival 9 of the same division
    finishDivisionRace(game, StripOutcome::Won);
    EXPECT_EQ(series.division, QuarterMileDivision::Five);
    EXPECT_EQ(test.messages.last(), "Pysyit Divisioonassasi. Kannusturahaa 500 mk");
    EXPECT_EQ(series.racesLeft, racesPerSeason);
    EXPECT_EQ(series.opponentPoints, (std::array<int, opponentCount>{}));
    EXPECT_EQ(career.nextOpponent.car, (Opponent{Vehicle::Talbot, 120 + 5, 4.2 + 1}));

    restart();
    series.racesLeft = 1;
    series.points = 9;
    launch();
    strip.player.top = 8490;
    strip.player.speed = 50;
    ASSERT_EQ(race(1), StripOutcome::Won);
    addDraws(chance, 0.5, drawsAfterFinish);
    finishDivisionRace(game, StripOutcome::Won);
    EXPECT_EQ(series.division, QuarterMileDivision::Four);
    EXPECT_EQ(career.standings.roster, rosterOf(QuarterMileDivision::Four));
    // The next opponent has to be drawn after the roster has changed, or it would still be a car
    // of division Five.
    EXPECT_EQ(career.nextOpponent.car, (Opponent{Vehicle::Volvo240, 160 + 5, 3.9 + 1}));
}

TEST_F(QuarterMile, AfterTheRaceTyresBurstTheTankIsRefilledAndTheHiFiMayGo) {
    career.car.accessories.hiFi = true;
    career.fuel.contract = true;
    launch();
    // Emptied after the car has left the line, so that the start itself is an ordinary one and
    // only the aftermath meets an empty tank.
    career.fuel.used = FuelSupply::tankSize;
    strip.player.top = 8490;
    strip.player.speed = 50;
    ASSERT_EQ(race(1), StripOutcome::Won);
    career.car.tyreLife = 0;
    // The first two draws go to the time. The third, 0.0, is low enough for the thief to come, and
    // eleven remain for the news, the rivals and the next opponent.
    chance.add(0.5);
    chance.add(0.5);
    chance.add(0.0); // the thief
    addDraws(chance, 0.5, drawsAfterFinish - 3);
    finishDivisionRace(game, StripOutcome::Won);
    const std::vector<std::string>& told = test.messages.told;
    // Must stop the test on failure, because the entries are read by index below. Entry 0 is the
    // winner's announcement, and the rest follow in a fixed order: tyres, fuel, hi-fi.
    ASSERT_EQ(told.size(), 4U);
    EXPECT_EQ(told[1], "Kumesi räjähtivät kilpailussa, kannattaisi olla ensikerralla varovaisempi.");
    EXPECT_EQ(told[2], "Muista seuraavaan kisaan tankata autosi kunnolla, ettei tarvitse rullata maaliin.");
    EXPECT_EQ(told[3],
              "Auto hi-fi laitteistosi oli varastettu yön aikana, eikä sinulla ollut varkaus vakuutusta!!");
    EXPECT_FALSE(career.car.has(PartKind::Tyres));
    EXPECT_EQ(career.fuel.used, 0);
    EXPECT_FALSE(career.car.accessories.hiFi);
}

TEST_F(QuarterMile, ABreakdownMakesTheNews) {
    struct Case {
        double draw;
        bool playerAhead;
        std::string_view opening; // empty for no article
    };
    // A lost race has three different articles, one each for 0.0, 0.3 and 0.6, and none at 0.9. A
    // won race turns this round: 0.9 brings its article and 0.0 none.
    const std::vector<Case> cases{
        {0.0, false, "Sinä - Racing team hajotti taas tekniikan."},
        {0.3, false, "Uusi keskeytys konerikkoon."},
        {0.6, false, "Sinä - Racing team menettää pisteitään konerikkoihin."},
        {0.9, false, ""},
        {0.9, true, "Sinä - Racing team säälipistein voittoon"},
        {0.0, true, ""},
    };
    for (const Case& c : cases) {
        restart();
        launch();
        strip.slick.shown = true;
        strip.opponentStarted = true;
        strip.opponent.speed = 1;
        // The row decides who crosses in the single tick: the player from 8490 at speed 50, or the
        // opponent from 8499 at speed 1. The other car stays far back at 5000.
        strip.player.top = c.playerAhead ? 8490 : 5000;
        strip.player.speed = 50;
        strip.opponent.top = c.playerAhead ? 5000 : 8499;
        const StripEnd end = race(1);
        ASSERT_TRUE(end);
        // The time and the thief come first, so the row's own value lands on the news draw. Ten
        // more serve the nine rivals and the next opponent.
        addDraws(chance, 0.5, 3);
        chance.add(c.draw);
        addDraws(chance, 0.5, opponentCount + 1);
        game.screen.hide(Window::Magazine);
        finishDivisionRace(game, *end);
        EXPECT_EQ(game.screen.isShown(Window::Magazine), !c.opening.empty()) << c.draw;
        // Every text starts with an empty one, so the rows without an article are really decided
        // by the window check above.
        EXPECT_TRUE(game.magazine.article.starts_with(c.opening)) << c.draw;
        // Keeps one row's article from passing for the next one's.
        game.magazine.article.clear();
    }
}

// A draw of 0.6 still publishes the false start and 0.7 does not. In the last race the question is
// not asked at all, so no value is queued for it.
TEST_F(QuarterMile, AFalseStartMakesTheNewsThreeTimesInFourButNotInTheLastRace) {
    for (const auto& [draw, racesLeft, published] :
         {std::tuple{0.0, 10, true}, {0.6, 10, true}, {0.7, 10, false}, {0.0, 1, false}}) {
        restart();
        career.standings.quarterMile.racesLeft = racesLeft;
        stage(10);
        ASSERT_EQ(launchCar(game), StripOutcome::LostByFalseStart);
        // After a false start the rivals score before the news is drawn, and the next opponent
        // comes last.
        addDraws(chance, 0.5, opponentCount);
        if (racesLeft > 1) {
            chance.add(draw);
        }
        chance.add(0.5);
        game.screen.hide(Window::Magazine);
        finishDivisionRace(game, StripOutcome::LostByFalseStart);
        EXPECT_EQ(game.screen.isShown(Window::Magazine), published) << draw << " " << racesLeft;
        EXPECT_EQ(chance.left(), 0U);
    }
}

} // namespace
} // namespace sprintys::testing
