#include "career/career_player.h"
#include "support/game_in_folder.h"

#include <gtest/gtest.h>

namespace sprintys::testing {
namespace {

using enum PartKind;

/// Space a quarter of a second after the green light at the default speed, "100-300 Mhz": 11 ms a tick.
constexpr int humanReaction = 23;
constexpr int seasons = 20;

struct Tally {
    int wins = 0;
    int races = 0;
};

/// A new game at "Normaali" in 1970, the car and its parts bought with the start money, a sponsor signed,
/// and a season of division 5 raced: the tank filled and what breaks bought again before each race.
Tally firstSeason(std::uint32_t seed, const Build& build) {
    SeededRandom random(seed);
    GameInFolder files(random);
    files.messages.answers = {{"Sabotoinnin ehdot", false}};
    Game& game = files.game;
    CareerPlayer player(game);
    player.setReaction(humanReaction);
    player.startNewGame("Aloittelijat", Level::Normal, 2);
    EXPECT_EQ(game.career.date.year, 1970);
    EXPECT_TRUE(player.changeCar(Vehicle::Fiat127)) << "on sale and within the start money";
    EXPECT_TRUE(player.apply(build, 0)) << "every part on sale and within the money left";
    player.signBestSponsor();
    Tally tally;
    for (int race = 0; race < racesPerSeason; ++race) {
        player.refuel();
        player.repair(0);
        const int winsBefore = game.career.wins;
        if (!player.raceQuarterMile()) {
            break;
        }
        ++tally.races;
        tally.wins += game.career.wins - winsBefore;
    }
    return tally;
}

struct FirstCar {
    const char* what;
    Build build;
    double leastShare;
    double mostShare;
};

// The README's first season: the Fiat 127 as the dealer sells it hardly ever wins with a human's reaction,
// and with a 2.0s-4 engine, a 5-v gearbox and an 8-venttiilinen head it wins about one race in four.
TEST(FirstSeason, TheReadmesCheapCarWinsInDivisionFiveWithAHumansReactionOnceItHasItsFirstParts) {
    const std::array cars{
        FirstCar{"as sold", {.parts = {}, .machining = {}, .tuning = {}}, 0, 0.1},
        FirstCar{"with its first parts",
                 {.parts = {{Engine, "2.0s-4"}, {Gearbox, "5-v"}, {CylinderHead, "8-venttiilinen"}},
                  .machining = {},
                  .tuning = {}},
                 0.25,
                 1},
    };
    for (const FirstCar& car : cars) {
        Tally total;
        for (std::uint32_t seed = 1; seed <= seasons; ++seed) {
            const Tally season = firstSeason(seed, car.build);
            total.wins += season.wins;
            total.races += season.races;
        }
        const double share = static_cast<double>(total.wins) / total.races;
        EXPECT_GE(total.races, seasons * racesPerSeason * 3 / 4) << car.what << ": the money ran out";
        EXPECT_GE(share, car.leastShare) << car.what << ": " << total.wins << " of " << total.races;
        EXPECT_LE(share, car.mostShare) << car.what << ": " << total.wins << " of " << total.races;
    }
}

} // namespace
} // namespace sprintys::testing
