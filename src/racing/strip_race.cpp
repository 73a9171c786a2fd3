#include "racing/breakdowns.h"
#include "racing/league_race.h"
#include "racing/strip.h"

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
    strip.opponentFailure += 2000;
    dropOilSlick(strip.slick, strip.opponent);
}

void wanderOnWornTyres(Game& game) {
    RaceCar& player = game.strip.player;
    if (game.career.car.tyresWornOut() && player.top > 500 && player.left > 0 &&
        game.strip.opponent.left > player.left) {
        player.left = whole(player.left) + game.random.below(player.speed) - whole(player.speed * 0.5);
        player.power = whole(player.power * 0.9);
    }
}

void burnFuel(Game& game) {
    FuelSupply& fuel = game.career.fuel;
    if (!fuel.isEmpty()) {
        fuel.used = stored(whole(fuel.used) + game.career.performance.consumption * 0.2);
    }
    if (fuel.isEmpty()) {
        game.strip.player.power = whole(game.strip.player.power * 0.8);
    }
}

/// The speed loses its fraction first, so a car that gains less than 1 a tick gains nothing.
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

void burnNitrous(RaceSetup& strip, int nozzle) {
    NitrousBar& bar = strip.nitrous;
    const int burn = 6 * nozzle + 25;
    if (bar.shown && bar.width > burn) {
        strip.player.top = whole(strip.player.top) + bar.push + 3 * nozzle;
        bar.width -= burn;
        strip.strain += bar.push / 2;
    }
}

void drivePlayer(Game& game) {
    RaceSetup& strip = game.strip;
    accelerate(strip.player, 0.005, strip.player.top < strip.grip * 10 ? strip.grip * 0.5 : 0);
    spinWheels(strip.playerMarks, strip.player, game.career.performance.grip);
    burnNitrous(strip, game.career.setup.nitrousNozzle);
    strip.player.top += whole(strip.player.speed);
}

/// Everything that could still bring a standing car to the finish, or its power down to a draw.
auto progressOf(const Game& game) {
    return std::tuple(game.strip.player.top, game.strip.player.power, whole(game.career.fuel.used));
}

StripEnd judge(Game& game, bool playerIsStuck) {
    const RaceCar& player = game.strip.player;
    const RaceCar& opponent = game.strip.opponent;
    if (player.top > stripFinish || opponent.top > stripFinish) {
        stopRaceTimers(game.timers);
        return player.top > stripFinish ? StripOutcome::Won : StripOutcome::Lost;
    }
    const bool bothOut = player.power < leastRacingPower && opponent.power < leastRacingPower;
    if (bothOut || (playerIsStuck && opponent.speed < 1)) {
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
    RaceSetup& strip = game.strip;
    const auto before = progressOf(game);
    const bool playerBreaks = game.random.below(1150000) - 3 * strip.strain <= 1;
    const PartKind part = game.random.pick(breakableParts);
    const bool opponentBreaks = game.random.below(4000) - strip.opponentFailure < 1;

    if (playerBreaks) {
        breakDown(game, part);
    }
    if (opponentBreaks && !strip.slick.shown) {
        breakOpponent(strip);
    }
    wanderOnWornTyres(game);
    burnFuel(game);
    if (part == PartKind::Engine) { // the same die wakes a sleeping opponent
        strip.opponentStarted = true;
    }
    spreadOilSlick(strip.slick);
    drivePlayer(game);
    if (strip.opponentStarted) {
        driveOpponent(strip);
    }
    ++strip.raceTicks;
    return judge(game, progressOf(game) == before);
}

} // namespace sprintys
