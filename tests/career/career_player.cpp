/*
 * Plays the career through the same rule calls that the windows' controls make, and judges success
 * by reading the game state back afterwards. A move usually opens its window, checks price and
 * offer, acts and closes the window again; the parts panel is the exception, staying open across
 * several fittings until apply or repair closes it. The build last asked for is remembered in
 * intended_, which apply writes, a change of car resets and repair buys back from. Races run as
 * loops over the game's timers with a tick cap, and the knock-out competitions are built from
 * strip races.
 */
#include "career/career_player.h"

#include "car/fitting.h"
#include "car/machining.h"
#include "car/part_lists.h"
#include "car/part_trade.h"
#include "car/performance.h"
#include "car/setup.h"
#include "economy/fuel.h"
#include "economy/loans.h"
#include "economy/sponsors.h"
#include "knockout/classes.h"
#include "knockout/knockout.h"
#include "knockout/world_tour.h"
#include "racing/long_distance.h"
#include "racing/quarter_mile.h"
#include "shell/completion.h"
#include "shell/new_game.h"
#include "shop/car_sale.h"
#include "shop/showroom.h"

#include <algorithm>
#include <tuple>

namespace sprintys::testing {
namespace {

/// Far more ticks than any race takes: a race that is still running then can never end.
constexpr int tickCap = 100'000;
/// Revs on the line that give the car its whole gearing at the launch.
constexpr int launchRevs = 20;
constexpr int upPressesPerTick = 2; // Up held, as the strip window repeats it

/// The order in which the fitting rules let a build go in: a header out before a turbo, a turbo in
/// before its cooler.
constexpr std::array fittingOrder{
    PartKind::Engine,     PartKind::CylinderHead,   PartKind::Camshaft,        PartKind::FuelSystem,
    PartKind::Gearbox,    PartKind::RearAxle,       PartKind::ExhaustPipes,    PartKind::Rims,
    PartKind::Tyres,      PartKind::IntakeManifold, PartKind::ExhaustManifold, PartKind::Turbocharger,
    PartKind::Intercooler};
// The first pass of apply takes the cooler out before the turbo, the reverse of the order in which
// they go in.
constexpr std::array emptyingOrder{PartKind::Intercooler, PartKind::Turbocharger};

// Work with a per-cylinder caption costs its price times the cylinders: 300 mk on an
// eight-cylinder engine makes 2,400. The count comes from the last performance count and is taken
// as 0 if there is none, so the performance has to be recounted after an engine change before this
// is asked.
Markka machiningPrice(const Game& game, Machining work) {
    const MachiningOption& option = machiningOption(work);
    const int cylinders = game.career.performance.cylinders.value_or(0);
    return option.perCylinderCaption.empty() ? option.price : option.price * cylinders;
}

// Null means that the build does not name the slot, while a pointer to an empty name means that
// the slot is to be emptied; callers must keep the two apart. The first entry wins if a kind is
// named twice, and the pointer is good only as long as the build is.
const std::string_view* wanted(const Build& build, PartKind kind) {
    const auto named = std::ranges::find(build.parts, kind, &std::pair<PartKind, std::string_view>::first);
    return named == build.parts.end() ? nullptr : &named->second;
}

} // namespace

// Rows count from 0, and the first of several equal names is taken.
std::optional<std::size_t> rowOf(const PartNames& list, std::string_view name) {
    const auto found = std::ranges::find(list, name);
    return found == list.end() ? std::nullopt : std::optional(static_cast<std::size_t>(found - list.begin()));
}

void CareerPlayer::startNewGame(std::string_view team, Level level, std::size_t decadeRow) {
    typeStartName(game_, {std::string(team)});
    moveLevelBar(game_, level);
    pickDecade(game_, decadeRow);
    startLoading(game_);
    // Loading is finished here, tick by tick, so that the career is ready when the call returns;
    // the cap ends the loop even if the loader never stops.
    for (int tick = 0; game_.timers.loader.isRunning() && tick < tickCap; ++tick) {
        loaderTick(game_);
    }
}

bool CareerPlayer::changeCar(Vehicle vehicle) {
    CareerState& career = game_.career;
    const CarModel& model = carModel(vehicle);
    Markka resale = 0;
    if (const auto driven = identifyCar(career.car.picture)) {
        resale = carModel(*driven).resale.value.value_or(0);
    }
    // The car in hand counts towards the price, so 30,000 mk and a resale of 15,000 reach a car of
    // 40,000. What the spares will fetch is not counted. A refusal here leaves everything as it
    // was, whereas one for a car not on offer comes after the spares have been sold.
    if (career.money + resale < model.price) {
        return false;
    }
    sellSpares();
    openShop(game_);
    if (!game_.shop.onOffer[vehicle]) {
        closeShop(game_);
        return false;
    }
    // The old car goes first, because its resale may be part of the money that buys the new one.
    if (hasCar(career)) {
        pointAtSale(game_);
        sellCar(game_);
    }
    pointAtVehicle(game_, vehicle);
    buyVehicle(game_, vehicle);
    closeShop(game_);
    // Without this, repair would go on buying the parts that were meant for the car just sold.
    intended_ = career.car.parts;
    return identifyCar(career.car.picture) == vehicle;
}

void CareerPlayer::openPartsPanelIfClosed() {
    if (!game_.screen.isShown(Window::PartsPanel)) {
        openPartsPanel(game_);
    }
}

bool CareerPlayer::fitPart(PartKind kind, std::string_view wantedName, bool renew) {
    const std::string name(wantedName); // the caller may name the fitted part itself
    PlayerCar& car = game_.career.car;
    if (car.parts[kind] == name && !renew) {
        return true;
    }
    openPartsPanelIfClosed();
    // The row is looked up after the panel has been opened, and all refusals come before anything
    // is bought or removed, so a false from here leaves the slot untouched.
    const auto row = rowOf(catalogueList(game_, kind), name);
    const Part* part = findPart(name, kind);
    if (!row || !part || !isOnSale(game_, kind) || game_.career.money < part->price) {
        return false;
    }
    // With automatic installing off, the steps below do the fitting themselves: the new part is
    // looked for among the spares once the old one is out of the slot.
    setAutoInstall(game_, false);
    pickFromCatalogue(game_, kind, *row);
    buyPickedPart(game_);
    if (car.has(kind)) {
        removePart(game_, kind);
    }
    if (const auto spare = rowOf(car.spares, name)) {
        selectSpare(game_, *spare);
        fitSelectedSpare(game_);
    }
    // Whatever still lies among the spares is turned into money, the replaced part included. The
    // slot itself then tells whether the fitting worked, since the calls above report nothing that
    // is checked here.
    sellSpares();
    return car.parts[kind] == name;
}

// The part is sold as soon as it is out, so it cannot be fitted again without buying it anew. An
// empty slot costs nothing and does not even open the panel.
void CareerPlayer::emptySlot(PartKind kind) {
    if (game_.career.car.has(kind)) {
        openPartsPanelIfClosed();
        removePart(game_, kind);
        sellSpares();
    }
}

void CareerPlayer::sellSpares() {
    PlayerCar& car = game_.career.car;
    if (car.spares.empty()) {
        return;
    }
    openPartsPanelIfClosed();
    // The first row is sold each time, as the rows below move up. The loop ends only because each
    // sale shortens the list.
    while (!car.spares.empty()) {
        selectSpare(game_, 0);
        sellSelectedSpare(game_);
    }
}

bool CareerPlayer::machine(Machining work) {
    CareerState& career = game_.career;
    // Work that is already done counts as success and is not paid for twice.
    if (career.car.has(work)) {
        return true;
    }
    openMachiningPanel(game_);
    // The offer is asked about only with the machining panel open, and the price needs the current
    // cylinder count.
    const bool affordable = canBuyMachining(game_, work) && career.money >= machiningPrice(game_, work);
    if (affordable) {
        buyMachining(game_, work);
    }
    closeMachiningPanel(game_);
    return career.car.has(work);
}

void CareerPlayer::tune(const Tuning& tuning) {
    openSetup(game_);
    moveIgnitionBar(game_, tuning.ignition);
    // A new career sets the clearances back without moving their bars: a bar that already stands where
    // it is wanted is moved off and back.
    for (const auto& [axle, position, clearance] :
         {std::tuple(Axle::Front, tuning.frontPosition, &game_.career.setup.front),
          std::tuple(Axle::Rear, tuning.rearPosition, &game_.career.setup.rear)}) {
        // Bar position and height add up to 31, so position 27 stands for height 4. If the bar is
        // at 27 but the height is something else, the bar goes to 26 and back to 27; from position
        // 1 it has to step to 2 instead.
        if (clearance->barPosition == position && clearance->height != 31 - position) {
            moveClearanceBar(game_, axle, position == 1 ? 2 : position - 1);
        }
        moveClearanceBar(game_, axle, position);
    }
    // The nitrous bars are touched only on a car that has the kit.
    if (game_.career.car.has(Machining::Nitrous)) {
        moveMixtureBar(game_, tuning.mixture);
        moveNozzleBar(game_, tuning.nozzle);
    }
    closeSetup(game_);
}

bool CareerPlayer::apply(const Build& build, Markka reserve) {
    CareerState& career = game_.career;
    bool whole = true;
    // Slots to be emptied are cleared ahead of all fitting, so that an old turbo or cooler is not
    // in the way of the parts that go in first.
    for (const PartKind kind : emptyingOrder) {
        if (const auto* name = wanted(build, kind); name && name->empty()) {
            emptySlot(kind);
        }
    }
    for (const PartKind kind : fittingOrder) {
        const auto* name = wanted(build, kind);
        if (!name) {
            continue;
        }
        if (name->empty()) {
            emptySlot(kind);
            continue;
        }
        const Part* part = findPart(*name, kind);
        // The reserve is checked against the full price, before the replaced part brings anything
        // in. With 10,000 mk and a reserve of 2,000, a part for 7,000 is bought; if 3,000 are left
        // then, one for 1,500 is passed over and the result becomes false, but the loop goes on to
        // the cheaper slots.
        const bool affordable = part && career.money - part->price >= reserve;
        whole &= (career.car.parts[kind] == *name) || (affordable && fitPart(kind, *name));
    }
    if (game_.screen.isShown(Window::PartsPanel)) {
        closePartsPanel(game_);
    }
    // A new engine may have another number of cylinders, and the machining prices below depend on
    // it.
    recountPerformance(career);
    for (const Machining work : build.machining) {
        const bool affordable = career.money - machiningPrice(game_, work) >= reserve;
        whole &= career.car.has(work) || (affordable && machine(work));
    }
    tune(build.tuning);
    recountPerformance(career);
    // The wish is recorded, not the outcome: a part that could not be paid for now is bought by a
    // later repair. Slots that the build does not name keep their earlier entry.
    for (const auto& [kind, name] : build.parts) {
        intended_[kind] = name;
    }
    return whole;
}

bool CareerPlayer::repair(Markka reserve) {
    CareerState& career = game_.career;
    constexpr int lastGoodRace = 2; // tyres with this much life left are renewed
    bool whole = true;
    // A slot is bought for only where the car differs from the intended build, and in the fitting
    // order, so that a lost turbo is back before its cooler.
    for (const PartKind kind : fittingOrder) {
        const std::string& name = intended_[kind];
        const Part* part = findPart(name, kind);
        if (!part || career.car.parts[kind] == name) {
            continue;
        }
        whole &= career.money - part->price >= reserve && fitPart(kind, name);
    }
    if (const Part* tyres = findPart(career.car.parts[PartKind::Tyres], PartKind::Tyres);
        tyres && career.car.tyreLife <= lastGoodRace) {
        // The worn tyres bear the same name as the new ones, so without the renew flag fitPart
        // would return at once and change nothing.
        whole &= career.money - tyres->price >= reserve && fitPart(PartKind::Tyres, tyres->name, true);
    }
    if (game_.screen.isShown(Window::PartsPanel)) {
        closePartsPanel(game_);
    }
    return whole;
}

void CareerPlayer::refuel() {
    if (game_.career.fuel.used > 0 && hasCar(game_.career)) {
        openSponsors(game_);
        fillTank(game_);
        closeSponsors(game_);
    }
}

bool CareerPlayer::buyNitrousShots() {
    openSponsors(game_);
    const int before = game_.career.fuel.nitrousShots;
    // The qualified name reaches the game's rule; the bare one would call this method again.
    // Success is read from the number of shots, which must have risen.
    sprintys::buyNitrousShots(game_);
    closeSponsors(game_);
    return game_.career.fuel.nitrousShots > before;
}

void CareerPlayer::inspectNitrous() {
    if (game_.career.setup.inspectionDue && game_.career.car.has(Machining::Nitrous)) {
        openSetup(game_);
        sprintys::inspectNitrous(game_);
        closeSetup(game_);
    }
}

void CareerPlayer::signBestSponsor() {
    CareerState& career = game_.career;
    if (!hasCar(career)) {
        return;
    }
    openSponsors(game_);
    SponsorForm& form = game_.sponsorForm;
    // Every logo of a group offers alike; the later groups offer a little more.
    std::optional<Sponsor> best;
    for (const Sponsor sponsor : allOf<Sponsor>()) {
        if (form.groupShown[sponsorBrand(sponsor).group]) {
            best = sponsor;
        }
    }
    if (best) {
        askForOffer(game_, *best);
        // The form shows one amount at a time. The offer has to be copied before pointing at the
        // cancel button, which puts the penalty in its place.
        const double offer = form.amount;
        const bool running = career.sponsor.fee >= 1;
        pointAtCancel(game_);
        const double penalty = running ? form.amount : 0;
        // A better fee is worth its penalty once it has paid it back within a season.
        if (running && offer - career.sponsor.fee > penalty / racesPerSeason + 10 && career.money > penalty) {
            // Worked through: with a fee of 100 and a penalty that comes to 15 for each race of a
            // season, the new offer must be above 125, and the penalty must be less than the money
            // in hand.
            cancelSponsor(game_);
        }
        // This covers both a car that had no sponsor and a contract just cancelled. The offer is
        // asked for again because the form was last used for the penalty.
        if (career.sponsor.fee < 1 && offer >= 1) {
            askForOffer(game_, *best);
            signSponsor(game_);
        }
    }
    closeSponsors(game_);
}

bool CareerPlayer::borrow() {
    openLoanPanel(game_);
    const bool free = canBorrow(game_);
    if (free) {
        sprintys::borrow(game_, loanOffers.front());
    }
    closeLoanPanel(game_);
    return free;
}

void CareerPlayer::driveStrip() {
    // A staging tick, the launch or a race tick can each end the race, so each result passes
    // through here to be settled.
    const auto handOn = [this](StripEnd end) {
        if (end) {
            finishStripRace(game_, *end);
        }
    };
    int ticks = 0;
    for (; isStripRunning(game_) && ticks < tickCap; ++ticks) {
        // Once the staging timer has stopped, only race ticks are left to run.
        if (!game_.timers.staging.isRunning()) {
            handOn(raceTick(game_));
            continue;
        }
        // Up is held for as many ticks before the green as the revs need to reach the launch revs,
        // and one more: idle revs on the line sink one step below 0 first.
        const int step = std::max(game_.strip.revStep, 1);
        // The division rounds up: with a step of 3, 20 revs take 7 ticks, and with the extra one
        // Up is held from 8 ticks before the green. The step is at least 1, which rules out a
        // division by zero.
        const int holdFrom = greenTick - (launchRevs + step - 1) / step - 1;
        if (game_.strip.stagingTicks >= holdFrom) {
            for (int press = 0; press < upPressesPerTick; ++press) {
                revEngine(game_);
            }
        }
        handOn(stagingTick(game_));
        // The test for equality makes the launch happen once. The timer is asked again because the
        // tick just run may have ended the staging.
        if (game_.timers.staging.isRunning() && game_.strip.stagingTicks == greenTick + reaction_) {
            handOn(launchCar(game_)); // Space on the green, or as long after it as the player takes
            fireNitrous(game_);       // and Ctrl right after it
        }
    }
    ++races_;
    // The tick count reaches the cap only when the loop ran out, not when the race ended earlier.
    unfinished_ += ticks >= tickCap ? 1 : 0;
}

void CareerPlayer::driveRoad() {
    int ticks = 0;
    for (; (game_.timers.roadLights.isRunning() || game_.timers.roadRace.isRunning()) && ticks < tickCap;
         ++ticks) {
        if (game_.timers.roadLights.isRunning()) {
            runRoadLights(game_);
            // The lights and the race have a timer each. Space is pressed on one tick only, the
            // green one, and no other key is used for the rest of the race.
            if (game_.road.lightTicks == greenLightTick) {
                pressRoadKey(game_, RoadKey::Space);
            }
        } else {
            runRoadRace(game_);
        }
    }
    ++races_;
    unfinished_ += ticks >= tickCap ? 1 : 0;
}

bool CareerPlayer::raceQuarterMile() {
    launchQuarterMile(game_);
    // A refused launch leaves the strip standing still, and such a race is not counted as driven.
    if (!isStripRunning(game_)) {
        return false;
    }
    driveStrip();
    return true;
}

bool CareerPlayer::raceLongDistance() {
    launchLongDistance(game_);
    if (!game_.timers.roadLights.isRunning()) {
        return false;
    }
    driveRoad();
    return true;
}

KnockoutResult CareerPlayer::driveKnockout() {
    constexpr int heatCap = 100; // drawn heats are raced again
    // This counts launches, draws included, and is not the heat number of the competition.
    for (int heat = 0; isCompetitionRunning(game_) && heat < heatCap; ++heat) {
        launchHeat(game_);
        // A heat that will not start would leave the competition running for good, so it is given
        // up.
        if (!isStripRunning(game_)) {
            abandonKnockout(game_);
            break;
        }
        driveStrip();
    }
    // Still running after 100 launches: the competition counts as unfinished and is closed, so
    // that the career can go on.
    if (isCompetitionRunning(game_)) {
        ++unfinished_;
        abandonKnockout(game_);
    }
    // The competition's own heat number is read after its end: 5 means that the fourth heat was
    // won, while a defeat in the third leaves it at 4 or below.
    return game_.knockout.heat > 4 ? KnockoutResult::Won : KnockoutResult::Lost;
}

KnockoutResult CareerPlayer::raceNationalCup() {
    if (!game_.career.competitions.nationalCupOpen) {
        return KnockoutResult::NotEntered;
    }
    enterNationalCup(game_);
    return isCompetitionRunning(game_) ? driveKnockout() : KnockoutResult::NotEntered;
}

KnockoutResult CareerPlayer::raceClass(CarClass carClass) {
    openClasses(game_);
    chooseClass(game_, carClass);
    if (game_.classForm.carAccepted) {
        enterChosenClass(game_);
    }
    // Only a refused entry closes the window here; after an accepted one the heats follow
    // directly.
    if (!isCompetitionRunning(game_)) {
        closeClasses(game_);
        return KnockoutResult::NotEntered;
    }
    return driveKnockout();
}

KnockoutResult CareerPlayer::raceWorldRound(WorldTourRound round) {
    openClasses(game_);
    openWorldMap(game_);
    // The map may not open, and a round can be picked only while it is shown.
    if (game_.screen.isShown(Window::WorldMap)) {
        pointAtRound(game_, round);
        enterRound(game_, round);
    }
    if (!isCompetitionRunning(game_)) {
        closeClasses(game_);
        return KnockoutResult::NotEntered;
    }
    return driveKnockout();
}

bool CareerPlayer::checkCompletion() {
    return checkGameCompletion(game_);
}

} // namespace sprintys::testing
