#include "racing/breakdowns.h"
#include "racing/league_race.h"
#include "racing/strip.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace sprintys {

namespace {

/// With less power than this a car is out of the race.
constexpr int leastRacingPower = 35;

void dropOilSlick(OilSlick& slick, const RaceCar& car) {
    slick.shown = true;
    slick.top = car.top + car.length() - 40;
    slick.left = car.left + 50;
    slick.growthLeft = 15;
}

/// The slick grows in 15 steps, the first in the tick that dropped it.
void spreadOilSlick(OilSlick& slick) {
    if (slick.growthLeft > 0) {
        --slick.growthLeft;
        slick.width += 15;
        slick.height += 15;
        slick.left = whole(slick.left) - 5;
    }
}

int powerWithout(PartKind part, int power) {
    switch (part) {
    case PartKind::Gearbox: return whole(power / 2.0);
    case PartKind::RearAxle:
    case PartKind::Turbocharger: return 20;
    default: return 30;
    }
}

/// A draw of an axle that cannot break, or of a turbo that is not there, still costs grip.
void breakDown(Game& game, PartKind part) {
    RaceSetup& strip = game.strip;
    if (breakPart(game, part, game.career.car.machining[Machining::LockingAxle].offered)) {
        strip.strain -= 1000;
        strip.player.speed = 0;
        strip.player.power = powerWithout(part, strip.player.power);
        dropOilSlick(strip.slick, strip.player);
    }
    game.career.performance.grip = whole(game.career.performance.grip) - 1;
}

void breakOpponent(RaceSetup& strip) {
    strip.opponent.power = 0;
    strip.opponent.speed = 0;
    strip.opponent.gearing = 0;
    dropOilSlick(strip.slick, strip.opponent);
    strip.opponentFailure += 2000;
}

/// Between the strip's edge and the opponent's lane, worn tyres wander up to half the speed either way.
void wanderOnWornTyres(Game& game) {
    RaceCar& player = game.strip.player;
    if (game.career.car.tyresWornOut() && player.top > 500 && player.left > 0 &&
        game.strip.opponent.left > player.left) {
        player.left = whole(player.left) + game.random.below(player.speed) - whole(player.speed * 0.5);
        player.power = whole(player.power * 0.9);
    }
}

/// An empty tank costs a fifth of the power every tick.
void burnFuel(Game& game) {
    FuelSupply& fuel = game.career.fuel;
    if (!fuel.isEmpty()) {
        fuel.used = stored(whole(fuel.used) + game.career.performance.consumption * 0.2);
    }
    if (fuel.isEmpty()) {
        game.strip.player.power = whole(game.strip.player.power * 0.8);
    }
}

/// The speed loses its fraction first, so a car that gains less than 1 a tick from standing stays put.
void accelerate(RaceCar& car, double rate, double bonus = 0) {
    if (car.speed <= whole(car.power * 1.5)) {
        car.speed = stored(whole(car.speed) + car.gearing * car.power * rate + bonus);
    }
}

void spinWheels(TyreMarks& marks, const RaceCar& car, double grip = 0) {
    if (car.top < car.gearing * car.power * 0.5 - grip * 20) {
        marks.length += car.speed;
    }
}

/// A shot lasts while more than one burn is left: 35 ticks with the nozzle closed, 16 fully open.
void burnNitrous(RaceSetup& strip, int nozzle) {
    NitrousBar& bar = strip.nitrous;
    const int burn = 6 * nozzle + 25;
    if (bar.shown && bar.width > burn) {
        strip.player.top = whole(strip.player.top) + bar.push + 3 * nozzle;
        bar.width -= burn;
        strip.strain += bar.push / 2;
    }
}

/// Off the line the launch grip helps the car on.
double gripBonus(const RaceCar& player, double grip) {
    return player.top < grip * 10 ? grip * 0.5 : 0;
}

/// What the ticks could still change to bring the race to an end.
auto progressOf(const Game& game) {
    return std::tuple(game.strip.player.top, game.strip.player.power, whole(game.career.fuel.used));
}

/// Whether the car's next tick would take it a whole twip on.
bool movesOn(RaceCar car, double rate, double bonus = 0) {
    accelerate(car, rate, bonus);
    return whole(car.speed) >= 1;
}

/// The fewest revs from these, a step an Up press, at which Space gives the car's own factor; only the
/// whole part of the factor counts, so without one the revs make no difference.
int revsForCarGearing(int wholeGearing, double carGearing, int revs, int step) {
    if (wholeGearing < 1 || step < 1) {
        return revs;
    }
    const auto gives = [&](int at) { return stored(wholeGearing * (0.05 * at)) >= carGearing; };
    const double needed = carGearing / (0.05 * wholeGearing);
    int at = revs + std::max(0, static_cast<int>(std::ceil((needed - revs) / step))) * step;
    while (at - step >= revs && gives(at - step)) {
        at -= step;
    }
    while (!gives(at)) {
        at += step;
    }
    return at;
}

/// Up presses, then Space, at the highest factor that the revs and the bounds allow, and again while that
/// raises the factor further (from half the car's own to all of it, at most twice).
bool relaunchMovesOn(const Game& game) {
    const RaceSetup& strip = game.strip;
    const double carGearing = game.career.performance.gearing;
    RaceCar car = strip.player;
    Launch launch{car.gearing, strip.grip};
    int revs = strip.revs;
    for (int relaunch = 0; relaunch < 2; ++relaunch) {
        revs = revsForCarGearing(whole(launch.gearing), carGearing, revs, strip.revStep);
        const Launch next = launchAt(launch, revs, carGearing);
        car.gearing = next.gearing;
        if (movesOn(car, 0.005, gripBonus(car, next.grip))) {
            return true;
        }
        if (next.gearing <= launch.gearing) {
            return false;
        }
        launch = next;
    }
    return false;
}

/// When the player's car did not move, lose power or burn a whole unit of fuel in a tick, the next tick is
/// the same again. The race can then end only by the opponent, by a nitrous shot or by a launch again.
bool neitherCanMove(const Game& game, bool playerStoodStill) {
    return playerStoodStill && !movesOn(game.strip.opponent, 0.007) && !canFireNitrous(game) &&
           !relaunchMovesOn(game);
}

StripEnd judge(Game& game, bool playerStoodStill) {
    const RaceCar& player = game.strip.player;
    const RaceCar& opponent = game.strip.opponent;
    if (player.top > stripFinish || opponent.top > stripFinish) {
        stopRaceTimers(game.timers);
        useUpSabotage(game.career.nextOpponent);
        return player.top > stripFinish ? StripOutcome::Won : StripOutcome::Lost;
    }
    const bool bothOut = opponent.power < leastRacingPower && player.power < leastRacingPower;
    if (bothOut || neitherCanMove(game, playerStoodStill)) {
        stopRaceTimers(game.timers);
        game.messages.tell("Kummatkin keskeyttivat. Kumpikaan ei pisteille, tasapeli.");
        return StripOutcome::Draw;
    }
    return std::nullopt;
}

} // namespace

void driveOpponent(RaceSetup& strip) {
    accelerate(strip.opponent, 0.007);
    spinWheels(strip.opponentMarks, strip.opponent);
    strip.opponent.top += whole(strip.opponent.speed);
}

StripEnd raceTick(Game& game) {
    if (!game.timers.stripRace.isRunning()) {
        return std::nullopt;
    }
    RaceSetup& strip = game.strip;
    RaceCar& player = strip.player;
    const auto before = progressOf(game);

    // A breakdown comes with 3 x strain + 2 in 1,150,000 a tick; none while the strain is below 0.
    const bool playerBreaks = game.random.below(1150000) - 3 * strip.strain <= 1;
    const PartKind part = game.random.pick(breakableParts);
    const bool opponentBreaks = game.random.below(4000) - strip.opponentFailure < 1;
    if (playerBreaks) {
        breakDown(game, part);
    }
    if (opponentBreaks && !strip.slick.shown) { // after any breakdown the opponent is safe
        breakOpponent(strip);
    }
    wanderOnWornTyres(game);
    burnFuel(game);
    if (part == PartKind::Engine) { // the same die wakes an opponent that has not started
        strip.opponentStarted = true;
    }

    accelerate(player, 0.005, gripBonus(player, strip.grip));
    if (strip.opponentStarted) {
        accelerate(strip.opponent, 0.007);
    }
    spreadOilSlick(strip.slick);
    spinWheels(strip.playerMarks, player, game.career.performance.grip);
    if (strip.opponentStarted) {
        spinWheels(strip.opponentMarks, strip.opponent);
    }
    burnNitrous(strip, game.career.setup.nitrousNozzle);
    player.top += whole(player.speed);
    if (strip.opponentStarted) {
        strip.opponent.top += whole(strip.opponent.speed);
    }
    ++strip.raceTicks;
    return judge(game, progressOf(game) == before);
}

} // namespace sprintys
