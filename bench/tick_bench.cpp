// One tick of either race, without windows: the strip's staging and race ticks and the 1000 m road's race
// tick, each run from a race just launched until that race ends, then from the same launch again.
#include "racing/long_distance.h"
#include "racing/quarter_mile.h"
#include "racing/road.h"
#include "racing/strip.h"
#include "shell/new_game.h"
#include "shop/showroom.h"

#include <benchmark/benchmark.h>

namespace sprintys {
namespace {

class Quiet final : public Messages {
public:
    void tell(std::string_view) override {}
    bool ask(std::string_view, std::string_view) override { return false; }
};

class NoBitmaps final : public BitmapCodec {
public:
    std::optional<Bitmap> decode(std::string_view) override { return std::nullopt; }
    std::string encode(const CarPicture&) override { return {}; }
};

/// A new game with a stock car on the main window.
struct RaceGame {
    SeededRandom random{7};
    Quiet messages;
    NoBitmaps bitmaps;
    Game game{random, messages, bitmaps, "."};

    RaceGame() {
        startLoading(game);
        while (game.timers.loader.isRunning()) {
            loaderTick(game);
        }
        game.career.money = 1'000'000;
        openShop(game);
        buyVehicle(game, Vehicle::FiatUno);
        closeShop(game);
        game.career.fuel.used = 0;
        game.career.car.tyreLife = 10;
    }

    /// What a tick changes, to be put back for the next race.
    struct Saved {
        CareerState career;
        RaceSetup strip;
        LongRaceSetup road;
        Timers timers;
        Screen screen;
    };
    Saved save() const { return {game.career, game.strip, game.road, game.timers, game.screen}; }
    void restore(const Saved& saved) {
        game.career = saved.career;
        game.strip = saved.strip;
        game.road = saved.road;
        game.timers = saved.timers;
        game.screen = saved.screen;
    }
};

/// Ticks as often as the benchmark asks, putting the race back as it was launched whenever a tick ends it.
template <class Tick>
void tickUntilEnded(benchmark::State& state, RaceGame& race, const RaceGame::Saved& launched, Tick tick) {
    for (auto _ : state) {
        if (tick(race.game)) {
            state.PauseTiming();
            race.restore(launched);
            state.ResumeTiming();
        }
    }
}

void StripStagingTick(benchmark::State& state) {
    RaceGame race;
    launchQuarterMile(race.game);
    revEngine(race.game);
    const RaceGame::Saved launched = race.save();
    tickUntilEnded(state, race, launched,
                   [](Game& game) { return stagingTick(game) || game.strip.stagingTicks > 2 * greenTick; });
}
BENCHMARK(StripStagingTick);

void StripRaceTick(benchmark::State& state) {
    RaceGame race;
    launchQuarterMile(race.game);
    while (race.game.strip.stagingTicks < greenTick) {
        stagingTick(race.game);
    }
    launchCar(race.game);
    const RaceGame::Saved launched = race.save();
    tickUntilEnded(state, race, launched, raceTick);
}
BENCHMARK(StripRaceTick);

void RoadRaceTick(benchmark::State& state) {
    RaceGame race;
    launchLongDistance(race.game);
    while (race.game.road.lightTicks < greenLightTick) {
        lightTick(race.game);
    }
    roadKey(race.game, RoadKey::Space);
    const RaceGame::Saved launched = race.save();
    tickUntilEnded(state, race, launched, roadTick);
}
BENCHMARK(RoadRaceTick);

} // namespace
} // namespace sprintys

BENCHMARK_MAIN();
