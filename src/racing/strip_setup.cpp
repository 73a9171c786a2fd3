/*
 * Puts both cars on the start line with fresh marks, lights and counters. `prepareStrip` sets
 * everything for a division race and ends in `stageCars`, which starts the staging timer. Called
 * alone, `stageCars` keeps the revs, grip, strain, nitrous and opponent as they stand, so the
 * opponent must have been placed before.
 */
#include "racing/strip_setup.h"

#include "economy/sponsors.h"
#include "racing/engine_strain.h"
#include "racing/league_race.h"

namespace sprintys {

namespace {

int revStepOf(const PlayerCar& car, int power) {
    using enum Machining;
    const bool fullyWorked = car.has(SkimmedHead) && car.has(Ports) && car.has(Valves) && car.has(Flywheel);
    // From 1 to 4: a car of 650 with all four jobs done gets 4, while one of exactly 200 without
    // them gets 1.
    return 1 + (power > 200 ? 1 : 0) + (power > 600 ? 1 : 0) + (fullyWorked ? 1 : 0);
}

int markWidthFor(int power) {
    // A power on a bound belongs to the wider mark: 110 gives 75, 250 gives 90 and 400 gives 100.
    if (power < 110) {
        return 60;
    }
    if (power < 250) {
        return 75;
    }
    return power < 400 ? 90 : 100;
}

void fitMarksToCar(TyreMarks& marks, const RaceCar& car, int width) {
    marks.width = width;
    marks.length = 0;
    // The mark ends 25 short of the car's right side. The sum uses the car's place and width, so
    // the lane and picture must be set first.
    marks.rightMark = whole(car.left + car.width() - (width + 25));
}

/// An open differential spins one wheel only: draw 1 is the right one and draw 2 the left.
void chooseSpinningWheels(TyreMarks& marks, int draw, bool locked) {
    // Any other draw shows both marks, which is how the opponent's roll of 4 can mark two wheels
    // without a locked axle.
    marks.leftShown = locked || draw != 1;
    marks.rightShown = locked || draw != 2;
}

void lineUp(RaceCar& car, const CarPicture& picture, int power, double gearing) {
    car.picture = picture;
    car.power = power;
    car.gearing = gearing;
    // The lane and the sticker are not touched here; they are set separately.
    car.speed = 1;
    car.top = 0;
}

} // namespace

void stageCars(Game& game, int power, double gearing) {
    RaceSetup& strip = game.strip;
    const PlayerCar& car = game.career.car;
    lineUp(strip.player, car.picture, power, gearing);
    strip.revStep = revStepOf(car, power);
    strip.opponentStarted = false;
    strip.opponentFailure = 0;
    strip.stagingTicks = 0;
    strip.raceTicks = 0;
    strip.lights = {};
    strip.dashboard.shown = true;
    strip.slick = {};

    fitMarksToCar(strip.playerMarks, strip.player, car.tyreMarkWidth);
    strip.playerMarks.top = car.machining[Machining::LockingAxle].offered ? 120 : 500;
    chooseSpinningWheels(strip.playerMarks, game.random.roll(2), car.has(Machining::LockingAxle));
    chooseSpinningWheels(strip.opponentMarks, game.random.roll(4), false);

    game.screen.hide(Window::Sponsors);
    game.screen.show(Window::Strip);
    // Stopped first, so that no race tick from an earlier run goes on beside the staging.
    stopRaceTimers(game.timers);
    game.timers.staging.start(game.display.interval);
}

void placeOpponent(RaceSetup& strip, const Opponent& opponent) {
    lineUp(strip.opponent, opponent.picture, opponent.power, opponent.gearing);
    fitMarksToCar(strip.opponentMarks, strip.opponent, markWidthFor(opponent.power));
}

void placeOpponentSticker(Game& game) {
    game.strip.opponent.sticker.reset();
    if (game.random.roll(2) == 2) {
        game.strip.opponent.sticker = game.random.pick(opponentStickers);
    }
}

void placePlayerSticker(const CareerState& career, RaceCar& car) {
    car.sticker = career.sponsor.sticker;
}

TwipPoint stickerPlace(const RaceCar& car) {
    return {whole(car.width() * 0.27), whole(car.length() * 0.6)};
}

void prepareStrip(Game& game) {
    // Indexed by the mixture, 0 to 3; `at` throws for anything else.
    constexpr std::array pushByMixture{10, 25, 40, 60};
    const CareerState& career = game.career;
    RaceSetup& strip = game.strip;
    strip.player.left = RaceSetup::playerLane;
    strip.opponent.left = RaceSetup::opponentLane;
    strip.revs = 0;
    // A copy for this race: launches wear down the strip's grip, not the career's.
    strip.grip = career.performance.grip;
    strip.strain = computeEngineStrain(career);
    strip.nitrous = {.shown = false,
                     .width = NitrousBar::fullWidth,
                     .push = pushByMixture.at(static_cast<std::size_t>(career.setup.nitrousMixture))};
    placeOpponent(strip, career.nextOpponent.car);
    placeOpponentSticker(game);
    stageCars(game, career.performance.power, career.performance.gearing);
}

} // namespace sprintys
