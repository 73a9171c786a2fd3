#include "racing/readiness.h"
#include "racing/seasons.h"
#include "racing/strip.h"
#include "racing/strip_fixture.h"

#include <gtest/gtest.h>

namespace sprintys::testing {
namespace {

constexpr auto divisions = std::to_array<QuarterMileDivision>(
    {QuarterMileDivision::Five, QuarterMileDivision::Four, QuarterMileDivision::Three,
     QuarterMileDivision::Two, QuarterMileDivision::One, QuarterMileDivision::Funny,
     QuarterMileDivision::TopFuel});

constexpr auto drivingStyles = std::to_array<Driving>({
    {},                                                // no revs
    {.upPresses = 2, .nitrous = true},                 // the key held, as the window repeats it
    {.upPresses = 1, .launchAt = 30},                  // a false start
    {.upPresses = 2, .launchAt = greenTick},           // on the green
    {.upPresses = 3, .launchAt = 400, .nitrous = true} // asleep on the line
});

bool counts(StripOutcome outcome) {
    return outcome != StripOutcome::Draw && outcome != StripOutcome::LostBeforeLaunch;
}

/// Puts back what a race may have broken, burnt or worn, so that the next one can start.
void repair(StripGame& test, const PlayerCar& asBought) {
    CareerState& career = test.game.career;
    career.car.parts = asBought.parts;
    career.car.tyreLife = 10;
    career.fuel.used = 0;
    career.fuel.nitrousShots = 5;
    test.messages.told.clear();
}

/// Every race ends once, however it is driven, and the league counts it once.
void driveSeason(StripGame& test, std::uint32_t seed) {
    Game& game = test.game;
    const PlayerCar asBought = game.career.car;
    QuarterMileSeries& series = game.career.standings.quarterMile;
    for (int race = 0; race < racesPerSeason + 2; ++race) {
        repair(test, asBought);
        game.career.nextOpponent.sabotageOrdered = race % 4 == 3;
        const int racesLeft = series.racesLeft;
        const int decided = game.career.wins + game.career.losses;
        const Driving& driving =
            drivingStyles.at((seed + static_cast<unsigned>(race)) % drivingStyles.size());

        const DrivenRace driven = driveRace(game, driving);

        ASSERT_EQ(driven.ends.size(), 1U)
            << "seed " << seed << ", race " << race << ", " << driven.ticks << " ticks";
        const StripOutcome outcome = driven.ends.front();
        EXPECT_FALSE(isStripRunning(game));
        EXPECT_FALSE(game.screen.isShown(Window::Strip));
        EXPECT_TRUE(game.screen.isShown(Window::Main));
        EXPECT_EQ(game.career.wins + game.career.losses, decided + (counts(outcome) ? 1 : 0));
        if (outcome == StripOutcome::Draw) {
            EXPECT_EQ(series.racesLeft, racesLeft);
        } else {
            EXPECT_EQ(series.racesLeft, racesLeft == 1 ? racesPerSeason : racesLeft - 1);
        }
    }
}

TEST(LeagueSweep, EveryRaceOfEveryReadyCarInEveryDivisionEndsOnce) {
    std::uint32_t seed = 1;
    int carsRaced = 0;
    for (const Vehicle vehicle : allOf<Vehicle>()) {
        for (const QuarterMileDivision division : divisions) {
            SeededRandom chance(seed);
            StripGame test(chance);
            Game& game = test.game;
            giveStockCar(game, vehicle);
            if (!checkRaceReadiness(game)) {
                break; // such a car never gets to the strip
            }
            carsRaced += division == QuarterMileDivision::Five ? 1 : 0;
            startSeason(game, division, mosse);
            drawNextOpponent(game);
            driveSeason(test, seed++);
        }
    }
    EXPECT_GT(carsRaced, 60);
}

TEST(LeagueSweep, AStandstillThatNoTickCanEndIsTheDraw) {
    // A stock Fiat Uno launched without revs: now and then the opponent breaks down and then the
    // gearbox, and both cars stand still with the tank never draining.
    SeededRandom chance(2024);
    StripGame test(chance);
    Game& game = test.game;
    giveStockCar(game, Vehicle::FiatUno);
    const PlayerCar asBought = game.career.car;
    startSeason(game, QuarterMileDivision::Five, mosse);
    int standstills = 0;
    for (int race = 0; race < 3000; ++race) {
        repair(test, asBought);
        game.career.standings.quarterMile.racesLeft = racesPerSeason;

        const DrivenRace driven = driveRace(game, {}, 20'000);

        ASSERT_EQ(driven.ends.size(), 1U) << "race " << race << ", " << driven.ticks << " ticks";
        if (driven.ends.front() == StripOutcome::Draw && game.strip.player.power >= 35) {
            ++standstills;
        }
    }
    EXPECT_GT(standstills, 0);
}

} // namespace
} // namespace sprintys::testing
