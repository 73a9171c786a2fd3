#pragma once

#include "common/game.h"
#include "common/vehicle_catalogue.h"
#include "racing/long_distance.h"
#include "shop/showroom.h"
#include "support/no_bitmaps.h"
#include "support/recorded_messages.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>

namespace sprintys::testing {

/// A breakdown draw that breaks nothing, whatever the strain below 10000.
inline constexpr double noBreakdown = 0.5;

/// A game on the 1000 m road with every draw given by the test.
class RoadTest : public ::testing::Test {
protected:
    ScriptedRandom random{};
    RecordedMessages messages;
    NoBitmaps bitmaps;
    Game game{random, messages, bitmaps, {}};
    LongRaceSetup& road = game.road;

    RoadTest() {
        game.screen.show(Window::Main);
        game.career.car.weight = 1000;
        game.career.car.tyreLife = 15;
        game.career.fuel.used = 0;
    }

    /// As after the launch key: the race tick runs and the lights are out.
    void startRacing() {
        game.screen.hide(Window::Main);
        game.screen.show(Window::Road);
        game.timers.roadRace.start(4 * game.display.interval);
        road.lightTicks = greenLightTick;
        road.lightsShown = false;
    }

    /// As after the launch: the lights count from the start.
    void startLights() {
        game.screen.hide(Window::Main);
        game.screen.show(Window::Road);
        game.timers.roadLights.start(600 + 10 * game.display.interval);
    }

    void draws(std::initializer_list<double> values) {
        for (const double value : values) {
            random.add(value);
        }
    }

    /// A race tick that breaks nothing; the banner is kept from needing an advert.
    RoadEnd quietTick() {
        draws({noBreakdown, noBreakdown});
        road.bannerTop = 30000;
        return roadTick(game);
    }

    /// The nine rivals' scores after a race that does not end the season.
    void rivalsScoreNothing() {
        for (std::size_t rival = 0; rival < opponentCount; ++rival) {
            random.add(0);
        }
    }
};

/// A vehicle bought and driven out of the shop, with new tyres and a full tank.
inline void buyCar(Game& game, Vehicle vehicle) {
    game.career.money += carModel(vehicle).price;
    buyVehicle(game, vehicle);
    closeShop(game);
    game.career.car.tyreLife = 15;
    game.career.fuel.used = 0;
}

} // namespace sprintys::testing
