/*
 * Follows single heats inside a running competition: losing, drawing, giving up and moving on to
 * the next round. The fixture's constructor enters the small cars class, so those tests start with
 * the fee paid and heat 1 waiting. Tests alternate launchHeat, which sets up the strip and draws
 * the opponent, with finishStripRace, which returns to the table or ends the competition. Many of
 * them also guard the border with the league, whose next rival, date and races are kept in the
 * same career.
 */
#include "knockout/competition_fixture.h"
#include "racing/quarter_mile.h"

namespace sprintys::testing {
namespace {

const Opponent leagueRival{Vehicle::Saab96, 75, 3.7};

class HeatTest : public CompetitionTest {
protected:
    HeatTest() {
        // Set to a known car so that the tests can tell whether a heat has replaced the league's
        // next rival.
        game.career.nextOpponent.car = leagueRival;
        enter(CompetitionKind::SmallCars);
    }
};

struct Loss {
    StripOutcome outcome;
    std::string_view message;
    // Losses added by finishing the race alone; a false start shows 0 here because launchCar has
    // already counted it.
    int lossesCounted;
    bool drawsNextOpponent;
};

class LostHeat : public HeatTest, public ::testing::WithParamInterface<Loss> {};

TEST_P(LostHeat, EndsTheCompetitionAndOnlyARaceLostAtTheFinishDrawsTheNextLeagueRival) {
    const Loss& loss = GetParam();
    game.magazine.article = "Vanha juttu";
    // The fee was paid in the constructor, so an unchanged sum means that a loss costs nothing
    // more and pays nothing.
    const Markka money = game.career.money;
    launchHeat(game);
    // One heat is won first, so the competition is lost from the second heat and not from a fresh
    // table.
    finishStripRace(game, StripOutcome::Won);
    launchHeat(game);

    finishStripRace(game, loss.outcome);

    EXPECT_EQ(messages.last(), loss.message);
    EXPECT_EQ(game.career.losses, loss.lossesCounted);
    EXPECT_EQ(game.career.money, money);
    EXPECT_FALSE(isShown(Window::Knockout));
    EXPECT_FALSE(isShown(Window::Strip));
    EXPECT_TRUE(isShown(Window::Main));
    EXPECT_FALSE(game.timers.staging.isRunning() || game.timers.stripRace.isRunning());
    EXPECT_EQ(isShown(Window::Magazine), loss.drawsNextOpponent); // with whatever it holds
    EXPECT_EQ(game.career.nextOpponent.car != leagueRival, loss.drawsNextOpponent);
    EXPECT_FALSE(game.career.trophies[Trophy::SmallCars].won);
    // The class stays open after a loss, so it can be entered again.
    EXPECT_FALSE(game.career.competitions.classClosed[CarClass::SmallCars]);
}

INSTANTIATE_TEST_SUITE_P(
    Knockout, LostHeat,
    ::testing::Values(Loss{StripOutcome::Lost, "Tipahdit sarjasta, onnea ensikerralle", 1, true},
                      Loss{StripOutcome::LostByFalseStart, "Tipahdit Cup:ista, parempaa onnea ensi kerralla.",
                           0, false},
                      Loss{StripOutcome::LostBeforeLaunch,
                           "Tipahdit taulukosta, parempaa onnea ensi kerralla.", 0, false}));

TEST_F(HeatTest, OwnFalseStartIsCountedOnceAndTheClassCanBeEnteredAgain) {
    launchHeat(game);
    // Launching before the lights ends the race at once and counts the loss; finishing with that
    // result must not count it a second time, hence the total of 1.
    const StripEnd end = launchCar(game); // Space before the lights
    ASSERT_EQ(end, StripOutcome::LostByFalseStart);
    finishStripRace(game, *end);
    EXPECT_EQ(game.career.losses, 1);
    EXPECT_EQ(messages.told.back(), "Tipahdit Cup:ista, parempaa onnea ensi kerralla.");

    const Markka money = game.career.money;
    enter(CompetitionKind::SmallCars);
    EXPECT_TRUE(isShown(Window::Knockout));
    // The second entry pays the full 500 again.
    EXPECT_EQ(game.career.money, money - 500);
}

TEST_F(HeatTest, AbandoningCostsTheFeeAndCountsNothing) {
    // Taken after the fee was paid, so equality means no refund, no counted loss and no change of
    // date.
    const CareerState before = game.career;
    abandonKnockout(game);
    EXPECT_EQ(messages.last(), "Keskeytit Cup:in, parempaa onnea ensikerralle.");
    EXPECT_FALSE(isShown(Window::Knockout));
    EXPECT_TRUE(isShown(Window::Main));
    EXPECT_EQ(game.career, before);
}

TEST_F(HeatTest, CoinsSettleTheOtherPairsAndThePlayerAlwaysGoesThrough) {
    const auto& names = game.knockout.names;
    launchHeat(game);
    // Planned after launchHeat so that its own draws do not use these up. All eight pairs take a
    // coin, even the player's, whose result is ignored. With 0.9, pair 3 sends names[7] on to slot
    // 19.
    random.plan({0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9}); // the lower entrant of every pair
    finishHeat(game, StripOutcome::Won);
    EXPECT_EQ(random.plannedLeft(), 0U);
    EXPECT_EQ(names[16], "Kaasujalka");
    for (std::size_t pair = 1; pair < 8; ++pair) {
        EXPECT_EQ(names[16 + pair], names[2 * pair + 1]);
    }
    EXPECT_EQ(game.knockout.heat, 2);
    EXPECT_EQ(messages.last(), "Ensimmäiset karsinnat voitettu");
    EXPECT_TRUE(isShown(Window::Knockout));
    EXPECT_FALSE(isShown(Window::Main));

    launchHeat(game);
    // The second round pairs slots 16 to 23. A draw of 0 picks the upper name, so slots 18, 20 and
    // 22 move to 25, 26 and 27.
    random.plan({0, 0, 0, 0}); // the upper one
    finishHeat(game, StripOutcome::Won);
    EXPECT_EQ(random.plannedLeft(), 0U);
    EXPECT_EQ(names[24], "Kaasujalka");
    EXPECT_EQ(names[25], names[18]);
    EXPECT_EQ(names[26], names[20]);
    EXPECT_EQ(names[27], names[22]);
    EXPECT_EQ(messages.last(), "Jatkopaikka varmistettu");
    // Slot 28 belongs to the third heat, which has not been run.
    EXPECT_TRUE(names[28].empty());
}

TEST_F(HeatTest, DrawReturnsToTheTableAloneForTheSameHeatAgain) {
    launchHeat(game);
    finishStripRace(game, StripOutcome::Won);
    launchHeat(game);
    finishStripRace(game, StripOutcome::Draw);

    EXPECT_TRUE(isShown(Window::Knockout));
    EXPECT_FALSE(isShown(Window::Main));
    EXPECT_FALSE(isShown(Window::Strip));
    EXPECT_EQ(game.knockout.heat, 2);

    // The table is still in charge: no league race can start, and the next race is the heat again.
    const GameDate date = game.career.date;
    // This starts a league race, which must be refused while the table is open, without moving the
    // date.
    launchQuarterMile(game);
    EXPECT_FALSE(isShown(Window::Strip));
    EXPECT_EQ(game.career.date, date);
    launchHeat(game);
    EXPECT_TRUE(isShown(Window::Strip));
    EXPECT_EQ(game.career.nextOpponent.car, leagueRival);
}

TEST_F(HeatTest, LauncherSpinsTheWheelsBeforeItDrawsTheOpponent) {
    // The order matters because the draws form one queue: if the opponent came first it would take
    // 0.9, and the car and the wheel marks would both change.
    random.plan({0.9, 0.3, 0.99}); // the left wheel of each car, then the last small car
    launchHeat(game);
    EXPECT_EQ(random.plannedLeft(), 0U);
    EXPECT_TRUE(game.strip.playerMarks.leftShown && !game.strip.playerMarks.rightShown);
    EXPECT_TRUE(game.strip.opponentMarks.leftShown && !game.strip.opponentMarks.rightShown);
    EXPECT_EQ(game.strip.opponent.picture, Vehicle::MercedesA);
    EXPECT_EQ(game.strip.opponentMarks.width, 75); // for its 200 hp
}

TEST_F(HeatTest, NextHeatWaitsWhileOneIsRunning) {
    launchHeat(game);
    // An arbitrary mark in the running race; a restart would reset it and draw another opponent.
    game.strip.stagingTicks = 30;
    const Opponent opponent{game.strip.opponent.picture, game.strip.opponent.power,
                            game.strip.opponent.gearing};
    launchHeat(game);
    EXPECT_EQ(game.strip.stagingTicks, 30);
    EXPECT_EQ(game.strip.opponent.power, opponent.power);
}

TEST_F(HeatTest, EveryHeatStartsWithoutTheFailureScoreOfAnEarlierBreakdown) {
    launchHeat(game);
    game.strip.opponentFailure = 2000; // the heat's opponent broke down
    finishStripRace(game, StripOutcome::Won);
    launchHeat(game);
    EXPECT_EQ(game.strip.opponentFailure, 0);
}

TEST_F(HeatTest, HeatsLeaveTheLeaguesNextRivalAlone) {
    for (int heat = 1; heat <= 4; ++heat) {
        launchHeat(game);
        EXPECT_EQ(game.career.nextOpponent.car, leagueRival);
        // Alternates ordinary wins with wins by false start, since neither kind may draw a new
        // league rival.
        finishStripRace(game, heat % 2 ? StripOutcome::Won : StripOutcome::WonByFalseStart);
    }
    EXPECT_EQ(game.career.nextOpponent.car, leagueRival);
}

TEST_F(HeatTest, HeatUsesUpAPaidSabotageAndTheOfferComesBack) {
    game.career.nextOpponent.sabotageOrdered = true;
    game.career.nextOpponent.sabotageOffered = false;
    launchHeat(game);
    // Staging is ticked on to 50, by which time the order must have been carried out. The
    // assertion stops the loop if the race ends early.
    while (game.strip.stagingTicks < 50) {
        ASSERT_FALSE(stagingTick(game));
    }
    EXPECT_FALSE(game.career.nextOpponent.sabotageOrdered);
    EXPECT_TRUE(game.career.nextOpponent.sabotageOffered);
}

TEST_F(CompetitionTest, CupCarCarriesTheSponsorsStickerOnlyWhileThereIsASponsor) {
    // The sticker is read from the career at every launch, so removing the sponsor between heats
    // takes it off the car.
    game.career.sponsor = {.fee = 0, .sticker = Sponsor::Esso};
    enter(CompetitionKind::NationalCup);
    launchHeat(game);
    EXPECT_EQ(game.strip.player.sticker, Sponsor::Esso);
    finishStripRace(game, StripOutcome::Won);

    game.career.sponsor = {}; // a saved game without one opened between the heats
    launchHeat(game);
    EXPECT_FALSE(game.strip.player.sticker);
}

TEST_F(CompetitionTest, RunningCompetitionCannotBeChangedFromAClassWindowLeftOpen) {
    openClasses(game);
    enter(CompetitionKind::NationalCup);
    // The case depends on the class window still being open beside the table.
    ASSERT_TRUE(isShown(Window::Classes));
    const Markka money = game.career.money;

    chooseClass(game, CarClass::SmallCars);
    enterChosenClass(game);
    EXPECT_EQ(messages.last(), "Kilpailu on jo käynnissä");
    openWorldMap(game);
    enterRound(game, WorldTourRound::Russia);
    EXPECT_EQ(messages.last(), "Kilpailu on jo käynnissä");

    EXPECT_EQ(game.knockout.kind, CompetitionKind::NationalCup);
    EXPECT_EQ(game.career.money, money);
    // Playing on to the end shows that the award still follows the original entry and not the
    // class chosen meanwhile.
    for (int heat = 1; heat <= 4; ++heat) {
        launchHeat(game);
        finishStripRace(game, StripOutcome::Won);
    }
    EXPECT_TRUE(game.career.trophies[Trophy::Cup].won);
    EXPECT_FALSE(game.career.trophies[Trophy::SmallCars].won);
}

} // namespace
} // namespace sprintys::testing
