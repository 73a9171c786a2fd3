/*
 * Holds the steps the quarter-mile and 1000 m leagues share: the week before a race, the reward
 * for a win, the timing and the state of the car afterwards. Results go straight into the `Game`
 * or `CareerState` passed in, and nothing is kept here between calls.
 */
#include "racing/league_race.h"

#include "common/text.h"
#include "economy/betting.h"

namespace sprintys {

void startRaceWeek(Game& game, int bettingNoise) {
    advanceWeek(game.career.date);
    settleBets(game, bettingNoise);
}

void rewardWin(CareerState& career, Season& season, Markka prize) {
    addToCount(season.points, 1);
    addMoney(career.money, prize);
}

RaceResult timeRace(Random& random, int ticks, int topSpeed) {
    // The whole seconds come from the ticks alone, so 20 ticks make 13 s. The sixtieths are pure
    // chance, and the top speed shifts by -2 to 1.
    const int sixtieths = random.below(60);
    const int jitter = random.below(4) - 2;
    return {whole(ticks * 0.65), sixtieths, topSpeed + jitter};
}

void announceWin(Game& game, Markka prize, std::string_view timeCaption, const RaceResult& result) {
    game.messages.tell(concat("Voittaja ", game.career.teamName, ". Voittopalkinto:", prize, timeCaption,
                              result.seconds, ":", result.sixtieths, "s - Huippunopeus:", result.topSpeed));
}

void returnToPits(Game& game, const PitMessages& messages) {
    CareerState& career = game.career;
    if (career.car.tyresWornOut()) {
        game.messages.tell(messages.burstTyres);
        career.car.parts[PartKind::Tyres].clear();
    }
    if (career.fuel.isEmpty()) {
        game.messages.tell(messages.emptyTank);
    }
    // The refill comes after the test for an empty tank, or the driver with a contract would never
    // be told that the fuel ran out.
    if (career.fuel.contract) {
        career.fuel.used = 0;
    }
}

void leaveRaceScreen(Game& game, Window race) {
    game.screen.hide(race);
    game.screen.show(Window::Main);
}

void stopRaceTimers(Timers& timers) {
    timers.staging.stop();
    timers.stripRace.stop();
    timers.roadLights.stop();
    timers.roadRace.stop();
}

} // namespace sprintys
