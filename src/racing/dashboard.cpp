#include "racing/dashboard.h"

#include <algorithm>
#include <cmath>

namespace sprintys {

namespace {

constexpr int constantRevs = 20;
constexpr int redZoneStart = 25;
constexpr int limiterRevs = 26;

/// What too many revs cost in strain. The analog tachometer is the harder on the engine.
struct OverRevving {
    int redZone;
    int limiter;
    int offTheScale;
};

void showAndLimitRevs(RaceSetup& strip, int& revsShown, const OverRevving& cost, bool hasLimiter) {
    if (strip.revs >= redZoneStart) {
        strip.strain += cost.redZone;
    }
    if (hasLimiter && strip.revs > limiterRevs) {
        strip.strain += cost.limiter;
        strip.revs = limiterRevs - 1;
    } else if (strip.revs > highestRevs) {
        strip.strain += cost.offTheScale;
        strip.revs = highestRevs;
    } else if (strip.revs >= 0) {
        revsShown = strip.revs;
    }
}

/// How many of the rising `thresholds` the value has reached.
std::size_t rowFor(double value, std::initializer_list<int> thresholds) {
    return static_cast<std::size_t>(
        std::ranges::count_if(thresholds, [value](int from) { return value >= from; }));
}

} // namespace

void runTachometer(Game& game) {
    RaceSetup& strip = game.strip;
    Dashboard& dashboard = strip.dashboard;
    if (game.display.ticked[Tachometer::ConstantRevs]) {
        strip.revs = dashboard.barRevs = dashboard.needleRevs = constantRevs;
        return;
    }
    const bool hasLimiter = !game.career.car.has(Machining::RevLimiterRemoved);
    if (game.display.shown == Tachometer::Digital) {
        showAndLimitRevs(strip, dashboard.barRevs, {.redZone = 0, .limiter = 1, .offTheScale = 4},
                         hasLimiter);
    } else {
        showAndLimitRevs(strip, dashboard.needleRevs, {.redZone = 1, .limiter = 2, .offTheScale = 5},
                         hasLimiter);
    }
    if (FuelSupply& fuel = game.career.fuel; !fuel.isEmpty()) {
        fuel.used = whole(fuel.used); // revving burns nothing, but the gauge drops its fraction
    }
    if (strip.revs >= 0) {
        strip.revs -= strip.revStep;
    }
}

void runGauges(Game& game) {
    if (!game.career.car.accessories.gauges) {
        return;
    }
    Dashboard& dashboard = game.strip.dashboard;
    const double used = game.career.fuel.used;
    if (used < 300 || used > 599) { // the needle sticks in between
        dashboard.fuelRow = rowFor(std::ceil(used), {600, 900, 1200, 1500, 1800, 2100});
    }
    dashboard.oilRow = rowFor(game.strip.revs, {5, 12, 18, 25});
    dashboard.temperatureRow = rowFor(game.strip.revs, {4, 25});
}

void throwOutDice(Game& game) {
    game.messages.tell(
        "Heitit karvanopat ja Wunderbaumit pihalle!! Eipä noitten takaa oikeen mitään nähnykkään...");
    game.career.car.accessories.dice = false;
}

} // namespace sprintys
