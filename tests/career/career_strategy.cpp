/*
 * Decides what the player does next in a career and hands each move to CareerPlayer. Four stages,
 * each a car with its goals and titles, set the direction: the first unwon goal gives the limits
 * for the planner, and a stage whose work is done makes way for the next car. A turn buys, mends
 * and upgrades first, then tries the national cup, then the goal, and falls back on a league race
 * if neither was entered. The plan last made is remembered with its car, limits, week and money,
 * so that planning is repeated only when one of these gives cause.
 */
#include "career/career_strategy.h"

#include "car/part_lists.h"
#include "common/text.h"
#include "knockout/classes.h"
#include "knockout/competition_table.h"
#include "knockout/world_tour.h"
#include "racing/readiness.h"

#include <algorithm>

namespace sprintys::testing {
namespace {

using enum CompetitionKind;

// Serves as the mark of an uncapped goal too: playTurn compares a goal's power with this one and
// then skips the test of the car's power.
constexpr CarLimits noLimits{};

// A cheap small car for the small-car rounds; a historic car for the historic class and the mid-table; a
// supercar for the rest, tuned down for the capped rounds; and a dragster for the TopFuel title, which no
// other car wins often enough.
const std::array<Stage, 4> stages{{
    {Vehicle::RenaultTipparellu,
     {{Russia, {.power = 150}},
      {France, {.power = 150}},
      {FrontDrive, {.power = 200}},
      {SmallCars, {.power = 200}},
      {England, {.power = 200}}}},
    {Vehicle::VolvoAmazon, {{Historic, {.power = 300}}, {Germany, {.power = 350}}}},
    {Vehicle::LamborghiniDiablo,
     {{RearDrive, {.power = 300}},
      {Usa, {.power = 500}},
      {NaturallyAspirated, {.power = 600, .turbo = false}},
      {WorldFinal, {.power = 800}}},
     {Trophy::National, Trophy::LongDistance}},
    {Vehicle::TopFuel2, {}, {Trophy::TopFuel}},
}};

/// A capped competition is entered once the car comes this close to the cap.
constexpr double readyShare = 0.9;
constexpr int yearsBetweenPlans = 2;
/// The nitrous kit is bought once it leaves this much besides the reserve.
constexpr Markka nitrousSpare = 5000;
constexpr Markka nitrousKitPrice = 10000;
constexpr Markka nitrousShotsPrice = 1000;
/// Money kept back, over the car's price, for its first parts.
constexpr Markka firstPartsShare = 5; // a fifth of the price

// The cast works only while the kinds from SmallCars to RearDrive stand together and in the same
// order as CarClass, with SmallCars falling on value 0.
std::optional<CarClass> classOf(CompetitionKind kind) {
    if (kind < SmallCars || kind > RearDrive) {
        return std::nullopt;
    }
    return static_cast<CarClass>(indexOf(kind) - indexOf(SmallCars));
}

Markka feeOf(CompetitionKind kind) {
    if (const auto carClass = classOf(kind)) {
        return classCompetition(*carClass).terms.fee;
    }
    if (const auto round = roundOf(kind)) {
        return tourRound(*round).terms.fee;
    }
    // What is neither a class nor a round, such as the national cup, costs nothing.
    return 0;
}

/// Half of what a run of breakdowns could take, so that the car can always be mended.
Markka reserveFor(const InstalledParts& parts) {
    Markka breakable = 0;
    for (const PartKind kind :
         {PartKind::Engine, PartKind::CylinderHead, PartKind::Camshaft, PartKind::Gearbox, PartKind::RearAxle,
          PartKind::Turbocharger, PartKind::Tyres}) {
        if (const Part* part = findPart(parts[kind], kind)) {
            breakable += part->price;
        }
    }
    // Parts worth 12,000 mk together ask for 6,000 in reserve; below 2,000 the floor of 1,000
    // holds.
    return std::max<Markka>(1000, breakable / 2);
}

// Slots that the build leaves out count as empty here, even if the car has something in them.
Markka reserveFor(const Build& build) {
    InstalledParts parts;
    for (const auto& [kind, name] : build.parts) {
        parts[kind] = name;
    }
    return reserveFor(parts);
}

// A year has 12 months of 4 weeks, so 48 weeks. Only differences between two results matter: from
// the last week of a year to the first of the next is 1.
int weeksOf(const GameDate& date) {
    return (date.year * 12 + date.month - 1) * 4 + date.week - 1;
}

bool isTopFuelCar(Vehicle vehicle) {
    return vehicle == Vehicle::TopFuel1 || vehicle == Vehicle::TopFuel2 || vehicle == Vehicle::TopFuel3 ||
           vehicle == Vehicle::TopFuel4;
}

} // namespace

bool CareerStrategy::isWon(CompetitionKind kind) const {
    const CareerState& career = game_.career;
    if (const auto trophy = competition(kind).trophy) {
        return career.trophies[*trophy].won;
    }
    // A kind without a trophy must be a round of the world tour, or there would be no round to
    // look up.
    return career.competitions.worldTour[*roundOf(kind)].won;
}

bool CareerStrategy::isOpen(CompetitionKind kind) const {
    const CompetitionProgress& progress = game_.career.competitions;
    if (kind == NationalCup) {
        return progress.nationalCupOpen;
    }
    if (const auto carClass = classOf(kind)) {
        return !progress.classClosed[*carClass];
    }
    // The final opens only when all the other rounds are won, and its own entry is left out of
    // that test. Unlike them, it is not shut here by being won; the callers look for unwon goals
    // first.
    if (kind == WorldFinal) {
        return !progress.worldTourClosed &&
               std::ranges::all_of(allOf<WorldTourRound>(), [&](WorldTourRound round) {
                   return round == WorldTourRound::Final || progress.worldTour[round].won;
               });
    }
    return !progress.worldTourClosed && !progress.worldTour[*roundOf(kind)].won;
}

const Stage* CareerStrategy::currentStage() const {
    // Without a car there is no vehicle to match, so the result is null, just as for a car that
    // belongs to no stage.
    const auto driven = identifyCar(game_.career.car.picture);
    const auto stage = std::ranges::find(stages, driven, &Stage::car);
    return stage == stages.end() ? nullptr : &*stage;
}

const Stage* CareerStrategy::nextStage() const {
    const Stage* now = currentStage();
    // A stage without goals passes the first test at once, so the dragster's stage hangs on its
    // title alone.
    const auto isDone = [this](const Stage& stage) {
        return std::ranges::all_of(stage.goals, [this](const Goal& goal) { return isWon(goal.kind); }) &&
               std::ranges::all_of(stage.titles,
                                   [this](Trophy title) { return game_.career.trophies[title].won; });
    };
    if (now && !isDone(*now)) {
        return nullptr;
    }
    // A later car whose work is done already is skipped.
    for (const Stage* stage = now ? now + 1 : stages.data(); stage != stages.data() + stages.size();
         ++stage) {
        if (!isDone(*stage)) {
            return stage;
        }
    }
    return nullptr;
}

const Goal* CareerStrategy::nextGoal(const Stage& stage) const {
    // Goals are taken strictly in the order of the list, so a later one waits until the earlier
    // ones are won.
    const auto unwon =
        std::ranges::find_if(stage.goals, [this](const Goal& goal) { return !isWon(goal.kind); });
    return unwon == stage.goals.end() ? nullptr : &*unwon;
}

Markka CareerStrategy::reserve() const {
    return reserveFor(game_.career.car.parts);
}

CarLimits CareerStrategy::limitsNow(const Stage& stage) const {
    const Goal* goal = nextGoal(stage);
    // When all goals are won but a title is still open, the car is built without a cap.
    return goal ? goal->limits : noLimits;
}

void CareerStrategy::note(std::string text) {
    events_.push_back({game_.career.date, std::move(text)});
}

bool CareerStrategy::moveToNextCar() {
    const Stage* next = nextStage();
    if (!next) {
        return false;
    }
    const CareerState& career = game_.career;
    const CarModel& model = carModel(next->car);
    Markka resale = 0;
    if (const auto driven = identifyCar(career.car.picture)) {
        resale = carModel(*driven).resale.value.value_or(0);
    }
    // A car for 50,000 mk asks for 62,000 from somebody who already drives: the price, a fifth of
    // it for parts and 2,000 on top. The old car's resale counts towards that.
    const Markka needed = model.price + model.price / firstPartsShare + (hasCar(career) ? 2000 : 0);
    // Someone without a car is not held back by the margin, since nothing can be raced until one
    // is bought; changeCar still checks the bare price.
    if (career.money + resale < needed && hasCar(career)) {
        return false;
    }
    if (!player_.changeCar(next->car)) {
        return false;
    }
    note(concat("bought ", model.name, " with ", career.money, " mk left"));
    // Forgetting the planned car makes the next upgrade plan afresh for the new one.
    plannedCar_.reset();
    return true;
}

void CareerStrategy::keepCarGoing() {
    CareerState& career = game_.career;
    // Mending may use the last mark, as this is what the reserve is kept for.
    player_.repair(0);
    const Stage* stage = currentStage();
    // The first stage's car never gets the kit. For later ones, a reserve of 4,000 mk means that
    // 19,000 must be in hand: 10,000 for the kit, the reserve and 5,000 to spare.
    const bool pastTheStart = stage && stage != stages.data();
    if (pastTheStart && !career.car.has(Machining::Nitrous) && career.date.year >= 1985 &&
        career.money >= nitrousKitPrice + reserve() + nitrousSpare) {
        if (player_.machine(Machining::Nitrous)) {
            note("bought the nitrous kit");
        }
    }
    if (career.car.has(Machining::Nitrous) && career.fuel.nitrousShots < 2 &&
        career.money >= nitrousShotsPrice + reserve()) {
        player_.buyNitrousShots();
    }
    player_.refuel();
    // Here only a missing contract is filled; a running one is compared with new offers after an
    // upgrade changes the power.
    if (career.sponsor.fee < 1) {
        player_.signBestSponsor();
    }
}

void CareerStrategy::upgrade(const CarLimits& limits) {
    CareerState& career = game_.career;
    const auto driven = identifyCar(career.car.picture);
    // The gain in money that makes a new plan worthwhile: a twentieth of the car's price, so 3,000
    // mk for a car of 60,000, but at least 1,000.
    const Markka step = std::max<Markka>(1000, driven ? carModel(*driven).price / 20 : 0);
    const bool limitsChanged = limits.power != plannedLimits_.power || limits.turbo != plannedLimits_.turbo;
    const bool richer = plannedShortOfMoney_ && career.money >= moneyAfterPlan_ + step;
    const bool stale = weeks_ >= plannedWeek_ + yearsBetweenPlans * 48; // catalogues grow with titles
    const bool broken = !isReady();
    // All the reasons must be absent for the old plan to stand. A newly bought car fails the first
    // test, as its purchase cleared plannedCar_.
    if (plannedCar_ == driven && !limitsChanged && !richer && !stale && !broken) {
        return;
    }
    // A car that cannot be mended otherwise may spend everything; any other keeps the reserve of the car
    // that it plans.
    Markka budget = std::max<Markka>(career.money - (broken ? 0 : reserve()), 0);
    // The planner reads the catalogues as the panel last showed them, so the panel is opened right
    // before planning.
    openPartsPanel(game_);
    PlannedCar planned = planCar(game_, limits, budget);
    // Better parts need a larger reserve. With 30,000 mk and a reserve of 4,000, the first plan
    // may spend 26,000; if it costs 25,000 but its car needs 9,000 kept back, only 5,000 would
    // remain, so the planning is repeated with 21,000.
    if (const Markka kept = career.money - planned.cost; !broken && kept < reserveFor(planned.build)) {
        budget = std::max<Markka>(career.money - reserveFor(planned.build), 0);
        planned = planCar(game_, limits, budget);
    }
    closePartsPanel(game_);
    // The budget has already set the reserve aside, so apply is told to hold nothing back a second
    // time.
    player_.apply(planned.build, 0);
    plannedCar_ = driven;
    plannedLimits_ = limits;
    plannedWeek_ = weeks_;
    // Of a budget of 20,000 mk, a plan for 15,000 leaves 5,000, less than half, so more money
    // might buy more and is watched for. A plan for 8,000 leaves 12,000: money was not what
    // stopped it, and getting richer alone brings no new plan.
    plannedShortOfMoney_ = budget - planned.cost < std::max(step, budget / 2);
    moneyAfterPlan_ = career.money;
    // Apart from the log entry, changed power is the occasion to ask the sponsors again, even with
    // a contract running.
    if (career.performance.power != plannedPower_) {
        note(concat("built ", career.performance.power, " hp, gearing ", career.performance.gearing, ", ",
                    career.money, " mk left"));
        plannedPower_ = career.performance.power;
        player_.signBestSponsor();
    }
}

bool CareerStrategy::isReady() {
    return hasEssentialParts(game_) && headFitsEngine(game_);
}

bool CareerStrategy::attempt(const Goal& goal) {
    KnockoutResult result = KnockoutResult::NotEntered;
    if (goal.kind == NationalCup) {
        result = player_.raceNationalCup();
    } else if (const auto carClass = classOf(goal.kind)) {
        result = player_.raceClass(*carClass);
    } else {
        result = player_.raceWorldRound(*roundOf(goal.kind));
    }
    if (result != KnockoutResult::NotEntered) {
        note(concat(competition(goal.kind).caption, result == KnockoutResult::Won ? ": won" : ": lost",
                    " with ", game_.knockout.power, " hp"));
    }
    // True means that the competition was entered, whether won or lost, so the turn is used up.
    return result != KnockoutResult::NotEntered;
}

bool CareerStrategy::raceLeague() {
    const CareerState& career = game_.career;
    const TrophyShelf& shelf = career.trophies;
    const bool quarterMileToWin = !shelf[Trophy::National].won || !shelf[Trophy::TopFuel].won;
    const bool roadToWin = !shelf[Trophy::LongDistance].won;
    const auto driven = identifyCar(career.car.picture);
    bool road = roadNext_;
    // If just one league still has something to win, it is raced every time. If both or neither
    // do, the two take turns through roadNext_.
    if (quarterMileToWin != roadToWin) {
        road = roadToWin;
    }
    if (driven && isTopFuelCar(*driven)) {
        road = false; // banned from the 1000 m league
    }
    roadNext_ = !road;
    if (road) {
        return player_.raceLongDistance();
    }
    // The nitrous is inspected, if that is due, before the strip race.
    player_.inspectNitrous();
    return player_.raceQuarterMile();
}

bool CareerStrategy::playTurn() {
    CareerState& career = game_.career;
    // Taken before any move, so that all the weeks that pass in this turn are counted at its end.
    const int weekBefore = weeksOf(career.date);
    moveToNextCar();
    if (!hasCar(career)) {
        return false;
    }
    keepCarGoing();
    const Stage* stage = currentStage();
    upgrade(stage ? limitsNow(*stage) : noLimits);
    // A car that still cannot race after the upgrade is worth a loan. The second upgrade then
    // plans again because the car is not ready, and may spend the whole sum.
    if (!isReady() && player_.borrow()) {
        note(concat("borrowed, ", career.money, " mk in hand"));
        upgrade(stage ? limitsNow(*stage) : noLimits);
    }
    // The upgrade has changed money and perhaps parts, so the repairs, the nitrous and the fuel
    // are looked at once more before the race.
    keepCarGoing();

    bool moved = false;
    if (career.competitions.nationalCupOpen && !isWon(NationalCup)) {
        moved = attempt({NationalCup}); // free, and no week passes
    }
    const Goal* goal = stage ? nextGoal(*stage) : nullptr;
    if (!moved && goal && isOpen(goal->kind)) {
        // With a cap of 300 hp the car enters from 270 hp; an uncapped goal does not look at the
        // power at all.
        const bool carReady = career.performance.power >= readyShare * goal->limits.power ||
                              goal->limits.power == noLimits.power;
        // The fee must leave the reserve whole, or a breakdown in the heats could not be paid for.
        if (carReady && career.money >= feeOf(goal->kind) + reserve()) {
            moved = attempt(*goal);
        }
    }
    if (!moved) {
        moved = raceLeague();
    }
    // The total feeds the test in upgrade that renews a plan after two years, 96 weeks.
    weeks_ += weeksOf(career.date) - weekBefore;
    player_.checkCompletion();
    return moved;
}

} // namespace sprintys::testing
