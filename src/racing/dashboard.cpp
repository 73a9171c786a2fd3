/*
 * Drives the instruments of the strip from the revs and the fuel used. Unless the revs are held,
 * each `runTachometer` tick shows them, adds strain for too many, caps them and then lets them
 * fall by `revStep`. `runGauges` turns fuel and revs into needle rows, which the `NeedleEnd`
 * functions turn into places.
 */
#include "racing/dashboard.h"

#include <algorithm>
#include <cmath>

namespace sprintys {

namespace {

constexpr int constantRevs = 20;
constexpr int redZoneStart = 25;
constexpr int limiterRevs = 26;

struct TachometerMark {
    int barWidth;
    TwipPoint needleEnd;
};

// clang-format off
constexpr auto tachometerMarks = std::to_array<TachometerMark>({
    {0,    {30, 630}},  {50,   {30, 530}},  {100,  {30, 480}},  {150,  {30, 430}},  {200,  {30, 360}},
    {250,  {30, 330}},  {300,  {30, 240}},  {350,  {30, 180}},  {400,  {30, 120}},  {450,  {30, 90}},
    {500,  {90, 30}},   {600,  {120, 30}},  {650,  {180, 30}},  {700,  {240, 30}},  {850,  {320, 30}},
    {900,  {360, 30}},  {950,  {420, 30}},  {1000, {480, 30}},  {1050, {530, 90}},  {1100, {600, 120}},
    {1200, {600, 180}}, {1300, {600, 240}}, {1400, {600, 280}}, {1500, {600, 360}}, {1600, {600, 420}},
    {1700, {600, 480}}, {1800, {600, 530}}, {1900, {600, 600}}, {2000, {560, 670}},
});
// There must be one mark for each rev from 0 to 28, since `markAt` uses the revs as the index.
static_assert(tachometerMarks.size() == highestRevs + 1);

constexpr auto fuelNeedle = std::to_array<TwipPoint>(
    {{360, 360}, {480, 240}, {240, 120}, {240, 0}, {120, 120}, {0, 240}, {120, 360}});
constexpr auto oilNeedle = std::to_array<TwipPoint>({{570, 160}, {650, 80}, {735, 0}, {840, 40}, {880, 90}});
constexpr auto temperatureNeedle = std::to_array<TwipPoint>({{1170, 75}, {1215, 0}, {1265, 75}});
// clang-format on

const TachometerMark& markAt(int revs) {
    return tachometerMarks.at(static_cast<std::size_t>(std::clamp(revs, 0, highestRevs)));
}

/// What too many revs cost in strain. The analog tachometer is the harder on the engine.
struct OverRevving {
    int redZone;
    int limiter;
    int offTheScale;
};

/// A value off the scale leaves the instrument as it stood; the limited revs show only in the next tick.
void showAndLimitRevs(RaceSetup& strip, int& revsShown, const OverRevving& cost, bool hasLimiter) {
    // The red-zone cost comes on top of the others. On the analog tachometer with a limiter, 27
    // revs cost 1 + 2 and are cut to 25; without one, 30 revs cost 1 + 5 and are cut to 28.
    // Exactly 26 revs pass the limiter and are shown.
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

int tachometerBarWidth(int revs) {
    return markAt(revs).barWidth;
}

TwipPoint tachometerNeedleEnd(int revs) {
    return markAt(revs).needleEnd;
}

// A row past the last one shows the last place instead of throwing, here and for the other two
// gauges.
TwipPoint fuelNeedleEnd(std::size_t row) {
    return fuelNeedle.at(std::min(row, fuelNeedle.size() - 1));
}

TwipPoint oilNeedleEnd(std::size_t row) {
    return oilNeedle.at(std::min(row, oilNeedle.size() - 1));
}

TwipPoint temperatureNeedleEnd(std::size_t row) {
    return temperatureNeedle.at(std::min(row, temperatureNeedle.size() - 1));
}

void runTachometer(Game& game) {
    RaceSetup& strip = game.strip;
    Dashboard& dashboard = strip.dashboard;
    const DisplaySettings& display = game.display;
    if (display.ticked[Tachometer::ConstantRevs]) {
        // Held revs: no limiter, no strain, no fuel and no fall.
        strip.revs = constantRevs;
        if (display.shown == Tachometer::Digital) {
            dashboard.barRevs = constantRevs;
        }
        // Follows the tick box and not `display.shown`, so both instruments can be set in one
        // tick.
        if (display.ticked[Tachometer::Analog]) {
            dashboard.needleRevs = constantRevs;
        }
        return;
    }
    const bool hasLimiter = !game.career.car.has(Machining::RevLimiterRemoved);
    if (display.shown == Tachometer::Digital) {
        showAndLimitRevs(strip, dashboard.barRevs, {.redZone = 0, .limiter = 1, .offTheScale = 4},
                         hasLimiter);
    } else {
        showAndLimitRevs(strip, dashboard.needleRevs, {.redZone = 1, .limiter = 2, .offTheScale = 5},
                         hasLimiter);
    }
    if (FuelSupply& fuel = game.career.fuel; !fuel.isEmpty()) {
        fuel.used = whole(fuel.used); // revving on the line burns nothing, but the gauge drops its fraction
    }
    // The last step can take the revs below 0, where they stop falling, and the instrument then
    // keeps the last value it showed. With a step of 3, 1 goes to -2.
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
        // A `used` of 599.5 is rounded up to 600 and gives row 1, while 299 gives row 0. Six
        // thresholds give rows 0 to 6, one for each place in `fuelNeedle`; the oil and temperature
        // thresholds fit their needles the same way.
        dashboard.fuelRow = rowFor(std::ceil(used), {600, 900, 1200, 1500, 1800, 2100});
    }
    dashboard.oilRow = rowFor(game.strip.revs, {5, 12, 18, 25});
    dashboard.temperatureRow = rowFor(game.strip.revs, {4, 25});
}

bool showsRallyWheel(const Game& game) {
    const DisplaySettings& display = game.display;
    return game.career.car.accessories.rallyWheel && display.shown == Tachometer::Analog &&
           !display.ticked[Tachometer::ConstantRevs];
}

void throwOutDice(Game& game) {
    game.messages.tell(
        "Heitit karvanopat ja Wunderbaumit pihalle!! Eipä noitten takaa oikeen mitään nähnykkään...");
    game.career.car.accessories.dice = false;
}

} // namespace sprintys
