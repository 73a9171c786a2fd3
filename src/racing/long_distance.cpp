/*
 * Takes a 1000 m race from the entry tests to the career and the season table.
 * `launchLongDistance` hands over to `startLongRace`, which rebuilds `game.road` and starts the
 * lights. From then on race ticks and key presses pass the `RoadEnd` they get to `finishLongRace`,
 * which does nothing while it is empty. Once it holds an outcome, the player is returned to the
 * main window and one race is taken off the season, whichever way the race ended.
 */
#include "racing/long_distance.h"

#include "common/opponent_tables.h"
#include "economy/sponsors.h"
#include "racing/engine_strain.h"
#include "racing/league_race.h"
#include "racing/race_news.h"
#include "racing/readiness.h"
#include "racing/seasons.h"
#include "racing/standings.h"
#include "racing/strip_setup.h"

#include <algorithm>
#include <cmath>

namespace sprintys {

namespace {

// The ban goes by the car's picture, not by its engine or power.
bool isTopFuelCar(const CarPicture& picture) {
    constexpr std::array dragsters{Vehicle::TopFuel1, Vehicle::TopFuel2, Vehicle::TopFuel3,
                                   Vehicle::TopFuel4};
    return std::ranges::count(dragsters, identifyCar(picture)) > 0;
}

void prepareRoad(Game& game) {
    const CareerState& career = game.career;
    LongRaceSetup& road = game.road;
    // Assigning a whole new setup puts every member not named here back to its default, so lights,
    // ticks and distance start afresh. The drift and the road frame are carried over from the race
    // before.
    road = {.sideways = road.sideways, .frame = road.frame, .advert = {}};
    road.strain = computeLongRaceStrain(career);
    // A heavier car answers the arrows in smaller steps: a weight of 1000 gives 40 - 10 = 30.
    road.steeringStep = 40 - whole(career.car.weight * 0.01);
    road.player.picture = career.car.picture;
    road.player.power = career.performance.power;
    road.player.gearing = career.performance.gearing;
    placePlayerSticker(career, road.player);
}

/// The rival's power grows with its quarter-mile points, not with those of this league.
void drawRival(Game& game) {
    const DivisionStandings& standings = game.career.standings;
    const Difficulty& difficulty = game.career.difficulty;
    // One row serves both tables: the car comes from the 1000 m division, the points from the same
    // row of the quarter-mile standings. With a power of 200, 30 points and difficulty number 2
    // the rival gets 200 + 30 + 10 = 240.
    const std::size_t row = game.random.index(opponentCount);
    const OpponentCar& car = opponentTable(standings.longDistance.division)[row];
    RaceCar& rival = game.road.rival;
    rival.picture = car.vehicle;
    rival.power = car.power + standings.quarterMile.opponentPoints[row] + 5 * difficulty.number();
    rival.gearing = stored(car.gearing + difficulty.continuations);
}

int topSpeedAt(double speed) {
    // The limits are tried from the highest down and are exclusive: a speed of 600 is not above
    // 600, so it takes the factor 0.4 and shows as 240.
    for (const auto& [above, factor] : {std::pair(600, 0.3), std::pair(400, 0.4), std::pair(250, 0.5)}) {
        if (speed > above) {
            return whole(factor * speed);
        }
    }
    return whole(0.6 * speed);
}

void crossFinishLine(Game& game, bool won) {
    constexpr EnumArray<LongDistanceDivision, Markka> prizes{{2000, 1200, 800, 400, 200}};
    CareerState& career = game.career;
    const Markka prize = prizes[career.standings.longDistance.division];
    if (won) {
        addToCount(career.wins, 1);
        rewardWin(career, career.standings.longDistance, prize);
    } else {
        game.messages.tell("Hävisit.");
        addToCount(career.losses, 1);
    }
    const RaceResult result = timeRace(game.random, game.road.raceTicks, topSpeedAt(game.road.player.speed));
    if (won) {
        announceWin(game, prize, " - Pitkänmatkan aika:", result);
    }
    returnToPits(game, {"Renkaasi räjähtivät kisassa. Kannattaisi ensikerralla katsoa tarkemmin..:",
                        "Kannattaisi ensikisassa katsoa, ettei bensa lopu kesken."});
}

} // namespace

void launchLongDistance(Game& game) {
    // The tests stop at the first one that refuses, so their order decides which message the
    // player sees. Nothing has been paid and no week has passed until all of them are through.
    if (!passes(game, !hasCar(game.career), "Sinulla ei ole autoa...") || game.screen.isRacing() ||
        isCompetitionRunning(game) || isTankEmpty(game) || !checkRaceReadiness(game) ||
        !passes(game, isTopFuelCar(game.career.car.picture),
                "Top-Fuel autoilla osallistuminen kielletty yhdistetyssä sarjassa")) {
        return;
    }
    startLongRace(game);
}

void startLongRace(Game& game) {
    startRaceWeek(game, 6);
    // `prepareRoad` overwrites the whole road setup, the rival included, so it has to run before
    // `drawRival`.
    prepareRoad(game);
    paySponsorFee(game.career);
    drawRival(game);
    game.screen.show(Window::Road);
    game.screen.hide(Window::Main);
    game.timers.roadRace.stop();
    // This longer interval holds through the red lights; `lightTick` shortens it at green. A
    // display interval of 20 gives 800.
    game.timers.roadLights.start(600 + 10 * game.display.interval);
}

void runRoadLights(Game& game) {
    lightTick(game);
}

void runRoadRace(Game& game) {
    finishLongRace(game, roadTick(game));
}

void pressRoadKey(Game& game, RoadKey key) {
    finishLongRace(game, roadKey(game, key));
}

void finishLongRace(Game& game, RoadEnd end) {
    if (!end) {
        return;
    }
    switch (*end) {
    case RoadOutcome::Won:
    case RoadOutcome::Lost:
        crossFinishLine(game, end == RoadOutcome::Won);
        leaveRaceScreen(game, Window::Road);
        break;
    // A false start, like a loss on a key, skips `crossFinishLine`: no loss is added to the
    // career, the tyres are not checked and a fuel contract does not refill the tank.
    case RoadOutcome::FalseStart:
        leaveRaceScreen(game, Window::Road);
        reportLongRaceFalseStart(game);
        break;
    case RoadOutcome::LostOnKey:
        leaveRaceScreen(game, Window::Road);
        game.random.roll(5); // the draw of the false start's article, which this end never publishes
        break;
    }
    LongDistanceSeries& series = game.career.standings.longDistance;
    // The race is counted off before the test, so the one that brings the count from 1 to 0 ends
    // the season, and the scoring and the table below are skipped for it.
    if (--series.racesLeft < 1) {
        return endLongSeason(game);
    }
    scoreOpponents(game.random, series);
    fillStandings(game, League::LongDistance);
}

LongDistanceDivision longDistanceDivisionOf(double number) {
    if (number < 1) {
        return LongDistanceDivision::Zero;
    }
    // 2 gives division 2, while 2.5 and 7 give division 4. So does a NaN, which fails every
    // comparison here. The cast is reached with 1, 2, 3 or 4 alone, so it cannot overflow.
    const bool numbered = number == std::floor(number) && number <= 4;
    return numbered ? static_cast<LongDistanceDivision>(static_cast<int>(number))
                    : LongDistanceDivision::Four;
}

} // namespace sprintys
