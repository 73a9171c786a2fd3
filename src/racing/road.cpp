/*
 * Drives the 1000 m race in `game.road`, one timer tick or key press at a time. `lightTick` counts
 * up to green and then lets the rival go; Space stops that timer and starts the one behind
 * `roadTick`, which moves both cars, burns fuel and measures the distance. A car's `top` is its
 * place along the road, and the greater one is ahead. Both `roadTick` and `roadKey` return an
 * outcome when the race ends and an empty value otherwise, and the caller does the booking.
 */
#include "racing/road.h"

#include "racing/breakdowns.h"
#include "racing/league_race.h"
#include "racing/road_contacts.h"

#include <algorithm>

namespace sprintys {

namespace {

// What one tick does from a given speed upwards: how many road frames pass, and how long the next
// tick waits as a share of the display interval. The rows must run from fastest to slowest, as the
// first that fits is taken.
struct Pace {
    int fromSpeed;
    int frames;
    double intervalFactor;
};

constexpr auto paces = std::to_array<Pace>({
    {1001, 5, 0.1},
    {901, 4, 0.3},
    {801, 4, 0.6},
    {701, 3, 1},
    {601, 3, 1.3},
    {501, 2, 1.6},
    {401, 2, 2},
    {301, 1, 2.3},
    {241, 1, 2.6},
    {171, 1, 3},
    {130, 1, 3.3},
    {0, 1, 3.6},
});

// The limit is tested before the step is added, so the speed may end one step above it: with power
// 100 and gearing 5, a car at 200 still goes to 205 and then stays there.
void accelerate(RaceCar& car) {
    if (car.speed <= 2.0 * car.power) {
        car.speed += whole(car.gearing);
    }
}

void riskBreakdown(Game& game) {
    // The more strain, the smaller the range and the likelier the breakdown: a strain of 1000
    // leaves one chance in 10000 per tick. The part is drawn on every tick, broken or not, so the
    // number of draws stays the same.
    const bool breaks = game.random.below(11000 - game.road.strain) == 1;
    const PartKind part = breakableParts.at(game.random.index(breakableParts.size() - 1));
    if (breaks && breakPart(game, part, game.career.car.rearDrive)) {
        // Without gearing the car gains no more speed but keeps what it has. A power of 20 is also
        // where `burnFuel` stops taking any away.
        game.road.player.gearing = 0;
        game.road.player.power = 20;
    }
}

void scrollRoad(Game& game) {
    LongRaceSetup& road = game.road;
    // The search leaves out the last row, so a speed that fits no other row lands there and the
    // result can always be dereferenced. A speed of 750 takes the row from 701: 3 frames at the
    // plain display interval.
    const Pace& pace = *std::find_if(paces.begin(), paces.end() - 1,
                                     [&](const Pace& row) { return road.player.speed >= row.fromSpeed; });
    // The factor 0.1 could bring a short display interval down to 0, so the wait is kept at 1 or
    // more.
    game.timers.roadRace.pace(std::max(1, whole(game.display.interval * pace.intervalFactor)));
    road.frame += pace.frames;
    if (road.frame > LongRaceSetup::frameCount) {
        road.frame = 1;
    }
    road.shownFrame = road.frame;

    road.bannerTop = stored(road.bannerTop - 0.7 * road.player.speed);
    if (road.bannerTop < -100) {
        road.bannerTop = 30000;
        road.advert = game.random.index(adverts.size());
    }
}

/// The greater the difference in speed, the more of these shares move the rival against the player.
void moveRival(LongRaceSetup& road) {
    // For a player at 300 and a rival at 200, the shares 0.05 and 0.1 apply one way and 0.05 the
    // other. Together they move the rival by 0.2 * -100, so it falls back 20. At equal speeds
    // nothing moves.
    const double player = road.player.speed;
    const double rival = road.rival.speed;
    for (const auto& [one, other] : {std::pair(player, rival), std::pair(rival, player)}) {
        for (const auto& [ratio, share] : {std::pair(0.5, 0.05), std::pair(1.0, 0.1), std::pair(2.0, 0.2)}) {
            if (one > ratio * other) {
                road.rival.top = stored(road.rival.top + share * (rival - player));
            }
        }
    }
}

void drift(LongRaceSetup& road) {
    double& left = road.player.left;
    left += road.sideways;
    // At the edge the drift turns round and the car is set 5 back. At -4 with a drift of -8 it
    // reaches -12, then stands at -7 with a drift of 8.
    if (left < -10 || left > rightmostPlace) {
        road.sideways = -road.sideways;
        left += left < 0 ? 5 : -5;
    }
}

void burnFuel(Game& game) {
    FuelSupply& fuel = game.career.fuel;
    if (!fuel.isEmpty()) {
        fuel.used = whole(fuel.used) + whole(game.career.performance.consumption * 0.2);
    }
    // Emptiness is asked again after burning, so the tick that drains the tank already costs
    // power. A tenth goes each tick, 100 to 90 to 81, until the power is 20 or less.
    if (int& power = game.road.player.power; fuel.isEmpty() && power > 20) {
        power = whole(power * 0.9);
    }
}

void wanderOnWornTyres(Game& game) {
    RaceCar& player = game.road.player;
    // Worn tyres throw the car about while the rival is further right, and each such tick costs 1
    // power. With gearing 10 the shift is between -5 and 4.
    if (game.career.car.tyresWornOut() && player.power > 10 && player.left > 0 &&
        game.road.rival.left > player.left) {
        player.left = whole(player.left) + game.random.below(player.gearing) - whole(player.gearing * 0.5);
        --player.power;
    }
}

void steer(LongRaceSetup& road, RoadKey key) {
    const int direction = key == RoadKey::Left ? -1 : 1;
    // The drift limits repeated presses: with a step of 30, one press to the right from rest gives
    // 30 and a second does nothing. Pressing left then brings it to 0 and next to -30.
    if (direction * road.sideways < road.steeringStep) {
        road.sideways += direction * road.steeringStep;
        road.player.left += direction * 3;
    }
}

} // namespace

void lightTick(Game& game) {
    LongRaceSetup& road = game.road;
    if (!game.timers.roadLights.isRunning()) {
        return;
    }
    // The count stops one past green: from there on every tick is the same.
    road.lightTicks = std::min(road.lightTicks + 1, greenLightTick + 1);
    // Ticks 1 to 3 light the red lamps 0 to 2, and the fourth turns all of them green.
    if (road.lightTicks < greenLightTick) {
        road.lights.at(static_cast<std::size_t>(road.lightTicks - 1)) = Light::Red;
    } else if (road.lightTicks == greenLightTick) {
        road.lights.fill(Light::Green);
        game.timers.roadLights.pace(game.display.interval);
    } else {
        // At the shortest interval the rival pulls away for as long as the player waits. From rest
        // with gearing 5, three ticks bring it 5 + 10 + 15 = 30 forward.
        game.timers.roadLights.pace(1);
        accelerate(road.rival);
        road.rival.top += road.rival.speed;
    }
}

RoadEnd roadTick(Game& game) {
    LongRaceSetup& road = game.road;
    if (!game.timers.roadRace.isRunning()) {
        return std::nullopt;
    }
    riskBreakdown(game);
    scrollRoad(game);
    // The distance falls by power, not by speed: 500 takes off 2 + 2 = 4 a tick. Lost power
    // therefore makes the race longer.
    road.metresLeft -= 2 + whole(road.player.power * 0.004);
    ++road.raceTicks;
    if (road.metresLeft < 1) {
        stopRaceTimers(game.timers);
        // Decided before the cars move in this tick, so the places from the last one count. Level
        // cars are a win for the player.
        return road.rival.top <= road.player.top ? RoadOutcome::Won : RoadOutcome::Lost;
    }
    accelerate(road.player);
    accelerate(road.rival);
    moveRival(road);
    drift(road);
    burnFuel(game);
    wanderOnWornTyres(game);
    // Contacts are worked out until the rival is more than 8000 ahead; one that trails is never
    // too far. Below a power of 10 the player's car is left out of them.
    if (road.rival.top <= whole(road.player.top) + 8000 && road.player.power >= 10) {
        raceSideBySide(game);
    }
    return std::nullopt;
}

RoadEnd roadKey(Game& game, RoadKey key) {
    LongRaceSetup& road = game.road;
    if (!game.screen.isShown(Window::Road)) {
        return std::nullopt;
    }
    if (key == RoadKey::Left || key == RoadKey::Right) {
        steer(road, key);
    }
    if (key == RoadKey::Space) {
        // Stopping the light timer also ends the rival's free run: after the launch it is
        // `roadTick` that moves it. Space on the very tick of green is already a fair start.
        stopRaceTimers(game.timers);
        if (road.lightTicks < greenLightTick) {
            game.messages.tell("Varaslähtö!!");
            return RoadOutcome::FalseStart;
        }
        // Again during the race, this only puts the next tick off.
        game.timers.roadRace.start(4 * game.display.interval);
        road.lightsShown = false;
    }
    if (road.metresLeft < 1 && road.rival.top >= road.player.top) {
        stopRaceTimers(game.timers);
        game.messages.tell("Hävisit.");
        return RoadOutcome::LostOnKey;
    }
    return std::nullopt;
}

} // namespace sprintys
