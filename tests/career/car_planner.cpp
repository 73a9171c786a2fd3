#include "career/car_planner.h"

#include "car/machining.h"
#include "car/part_lists.h"
#include "racing/readiness.h"
#include "support/no_bitmaps.h"
#include "support/recorded_messages.h"

#include <algorithm>
#include <unordered_map>

namespace sprintys::testing {
namespace {

using enum PartKind;

/// The machining whose effect the planner weighs. Removing the rev limiter only strains the engine, the
/// nitrous kit is bought for itself, and the wastegate is worth its price only for its boost.
constexpr std::array weighedWork{
    Machining::Balancing, Machining::Valves,          Machining::Ports,         Machining::SkimmedHead,
    Machining::Flywheel,  Machining::Driveshaft,      Machining::InjectionChip, Machining::LockingAxle,
    Machining::LightBody, Machining::TwinPlateClutch, Machining::AirFilter,     Machining::ForgedPistons};

constexpr std::array plannedKinds{Engine,          CylinderHead, Camshaft,     FuelSystem,
                                  Gearbox,         RearAxle,     Turbocharger, Intercooler,
                                  ExhaustManifold, ExhaustPipes, Rims,         IntakeManifold};

/// A change in a slot that the readiness rules may refuse unless a partner slot changes with it.
std::vector<PartKind> partnersOf(PartKind kind) {
    switch (kind) {
    case Engine: return {CylinderHead};
    case FuelSystem: return {IntakeManifold};
    case Turbocharger: return {ExhaustManifold, Intercooler, IntakeManifold};
    case ExhaustManifold: return {Turbocharger};
    case IntakeManifold: return {FuelSystem};
    default: return {};
    }
}

/// The slot whose new part undoes the machining, as fitting does; none for machining of the body.
std::optional<PartKind> slotOf(Machining work) {
    switch (work) {
    case Machining::Balancing:
    case Machining::ForgedPistons: return Engine;
    case Machining::SkimmedHead:
    case Machining::Ports:
    case Machining::Valves: return CylinderHead;
    case Machining::LockingAxle: return RearAxle;
    case Machining::InjectionChip: return FuelSystem;
    default: return std::nullopt;
    }
}

/// `findPart` by a table: the planner looks parts up by the hundred thousand.
const Part* lookUp(std::string_view name, PartKind kind) {
    static const std::unordered_map<std::string_view, const Part*> byName = [] {
        std::unordered_map<std::string_view, const Part*> parts;
        for (const Part& part : partCatalogue()) {
            parts.emplace(part.name, &part);
        }
        return parts;
    }();
    const auto found = byName.find(name);
    return found != byName.end() && found->second->kind == kind ? found->second : nullptr;
}

bool isInjection(std::string_view fuelSystem) {
    const Part* part = lookUp(fuelSystem, FuelSystem);
    return part && part->traits.intake == IntakeType::Injection;
}

/// What fitting a new part in the work's slot offers again.
bool offeredByNewPart(Machining work, const InstalledParts& parts) {
    const auto slot = slotOf(work);
    if (!slot || work == Machining::ForgedPistons || parts[*slot].empty()) {
        return false;
    }
    return work != Machining::InjectionChip || isInjection(parts[*slot]);
}

Markka priceOf(std::string_view name, PartKind kind) {
    const Part* part = lookUp(name, kind);
    return part ? part->price : 0;
}

Markka resaleOf(std::string_view name, PartKind kind) {
    const Part* part = lookUp(name, kind);
    return part ? part->resale : 0;
}

/// The car as it is: what a plan is priced against.
struct Base {
    InstalledParts parts;
    MachiningOptions machining;
    int weight = 0;
};

/// The parts wanted and the machining wanted; everything else follows from the base.
struct Plan {
    InstalledParts parts;
    EnumArray<Machining, bool> done;
};

bool isChanged(const Base& base, const Plan& plan, Machining work) {
    const auto slot = slotOf(work);
    return slot && plan.parts[*slot] != base.parts[*slot];
}

/// The machining as the car would have it after the plan: kept where its part stays, offered again where
/// a new part offers it.
MachiningOptions machiningOf(const Base& base, const Plan& plan) {
    MachiningOptions machining = base.machining;
    for (const Machining work : allOf<Machining>()) {
        if (isChanged(base, plan, work)) {
            machining[work] = {.done = false,
                               .offered = base.machining[work].offered || offeredByNewPart(work, plan.parts)};
        }
    }
    for (const Machining work : weighedWork) {
        if (plan.done[work]) {
            machining[work] = {.done = true, .offered = false};
        }
    }
    return machining;
}

bool isPaidFor(const Base& base, const Plan& plan, Machining work) {
    return base.machining[work].done && !isChanged(base, plan, work);
}

Markka priceOfWork(const InstalledParts& parts, Machining work) {
    const MachiningOption& option = machiningOption(work);
    if (option.perCylinderCaption.empty()) {
        return option.price;
    }
    const Part* engine = lookUp(parts[Engine], Engine);
    return option.price * (engine ? engine->traits.cylinders : 0);
}

/// What the plan costs from the car as it is, net of what the replaced parts fetch.
Markka costOf(const Base& base, const Plan& plan) {
    Markka cost = 0;
    for (const PartKind kind : plannedKinds) {
        if (plan.parts[kind] != base.parts[kind]) {
            cost += priceOf(plan.parts[kind], kind) - resaleOf(base.parts[kind], kind);
        }
    }
    for (const Machining work : weighedWork) {
        if (plan.done[work] && !isPaidFor(base, plan, work)) {
            cost += priceOfWork(plan.parts, work);
        }
    }
    return cost;
}

struct Result {
    bool ready = false;
    bool turbo = false;
    int power = 0;
    double gearing = 0;
};

class Judge {
public:
    Judge(const Game& game, const Tuning& tuning) : game_(game) {
        scratch_.career = game.career;
        scratch_.partsForm = game.partsForm;
        CarSetup& setup = scratch_.career.setup;
        setup.ignition = tuning.ignition;
        setup.front.height = 31 - tuning.frontPosition;
        setup.rear.height = 31 - tuning.rearPosition;
        setup.boost = 0;
    }

    Result judge(const Base& base, const Plan& plan) {
        PlayerCar& car = scratch_.career.car;
        car.parts = plan.parts;
        car.machining = machiningOf(base, plan);
        const bool lightened = plan.done[Machining::LightBody] && !base.machining[Machining::LightBody].done;
        car.weight = base.weight - (lightened ? 200 : 0);
        const bool clash = (car.has(Intercooler) && !car.has(Turbocharger)) ||
                           (car.has(Turbocharger) && isHeader(car.parts[ExhaustManifold]));
        const bool ready = !clash && checkRaceReadiness(scratch_);
        messages_.told.clear();
        const CarPerformance& performance = scratch_.career.performance;
        return {ready, car.has(Turbocharger), performance.power, performance.gearing};
    }

    const PartNames& options(PartKind kind) const { return catalogueList(scratch_, kind); }
    bool onSale(PartKind kind) const { return isOnSale(scratch_, kind); }
    const Game& game() const { return game_; }

private:
    static bool isHeader(const std::string& name) {
        const Part* part = lookUp(name, ExhaustManifold);
        return part && part->traits.manifold == ManifoldType::SheetMetal;
    }

    const Game& game_;
    SeededRandom random_{1};
    RecordedMessages messages_;
    NoBitmaps bitmaps_;
    Game scratch_{random_, messages_, bitmaps_, "."};
};

/// How a climb weighs a car: strictly within the limits, or loosely, a little power over the limit
/// costing twice what it brings, so that a climb may step over the limit for gearing and trim later.
enum class Strictness : std::uint8_t { Loose, Strict };

double valueOf(const Result& result, const CarLimits& limits, Strictness strictness) {
    if (!result.ready) {
        return -1e12;
    }
    const int over = std::max(result.power - limits.power, 0);
    const int turboOver = result.turbo && !limits.turbo ? 1000 : 0;
    if (strictness == Strictness::Loose) {
        return result.gearing * (result.power - 2 * over - turboOver);
    }
    if (over + turboOver > 0) {
        return -1e6 * (over + turboOver) + result.gearing;
    }
    return result.gearing * result.power;
}

struct Candidate {
    Plan plan;
    Result result;
    Markka cost = 0;
    double value = 0;
};

class Greedy {
public:
    Greedy(Judge& judge, Base base, const CarLimits& limits, Markka budget)
        : judge_(judge), base_(std::move(base)), limits_(limits), budget_(budget) {}

    Candidate judged(const Plan& plan) {
        const Result result = judge_.judge(base_, plan);
        return {plan, result, costOf(base_, plan), valueOf(result, limits_, strictness_)};
    }

    /// Climbs from the plan, a move at a time, until no move within the budget adds value: loosely
    /// first, then strictly, which brings the power back within the limit.
    Candidate climb(const Plan& plan) {
        strictness_ = Strictness::Loose;
        Candidate now = judged(plan);
        while (const auto next = bestMove(now)) {
            now = *next;
        }
        strictness_ = Strictness::Strict;
        now = judged(now.plan);
        while (const auto next = bestMove(now)) {
            now = *next;
        }
        return now;
    }

    const Base& base() const { return base_; }

private:
    std::optional<Candidate> bestMove(const Candidate& now) {
        best_.reset();
        bestRatio_ = 0;
        for (const PartKind kind : plannedKinds) {
            if (!judge_.onSale(kind)) {
                continue;
            }
            for (const std::string& name : optionsOf(kind)) {
                if (name != now.plan.parts[kind]) {
                    tryPart(now, kind, name);
                }
            }
        }
        const int year = judge_.game().career.date.year;
        const MachiningOptions machining = machiningOf(base_, now.plan);
        for (const Machining work : weighedWork) {
            if (!now.plan.done[work] && machining[work].offered && year >= machiningOption(work).firstYear) {
                Plan next = now.plan;
                next.done[work] = true;
                consider(now, next);
            }
        }
        return best_;
    }

    std::vector<std::string> optionsOf(PartKind kind) const {
        std::vector<std::string> names(judge_.options(kind).begin(), judge_.options(kind).end());
        if (kind == Turbocharger || kind == Intercooler) {
            names.emplace_back(); // taken off
        }
        return names;
    }

    static Plan withPart(const Plan& plan, PartKind kind, const std::string& name) {
        Plan next = plan;
        next.parts[kind] = name;
        if (kind == Turbocharger && name.empty()) {
            next.parts[Intercooler].clear(); // a cooler goes with its turbo
        }
        return next;
    }

    void tryPart(const Candidate& now, PartKind kind, const std::string& name) {
        const Plan single = withPart(now.plan, kind, name);
        if (consider(now, single)) {
            return;
        }
        for (const PartKind partner : partnersOf(kind)) {
            if (!judge_.onSale(partner)) {
                continue;
            }
            for (const std::string& other : optionsOf(partner)) {
                if (other != single.parts[partner]) {
                    consider(now, withPart(single, partner, other));
                }
            }
        }
    }

    /// False if the plan is not ready to race.
    bool consider(const Candidate& now, const Plan& next) {
        if (costOf(base_, next) > budget_) {
            return true; // ready or not, it is out of reach
        }
        Candidate candidate = judged(next);
        if (!candidate.result.ready) {
            return false;
        }
        const double gain = candidate.value - now.value;
        const Markka extra = candidate.cost - now.cost;
        // A move that gains and also saves money is taken before any other.
        const double ratio = extra <= 0 ? 1e18 + gain : gain / static_cast<double>(extra);
        if (gain > 0 && ratio > bestRatio_) {
            bestRatio_ = ratio;
            best_ = std::move(candidate);
        }
        return true;
    }

    Judge& judge_;
    Base base_;
    CarLimits limits_;
    Markka budget_;
    Strictness strictness_ = Strictness::Strict;
    std::optional<Candidate> best_;
    double bestRatio_ = 0;
};

} // namespace

PlannedCar planCar(const Game& game, const CarLimits& limits, Markka budget, const Tuning& tuning) {
    Judge judge(game, tuning);
    const PlayerCar& car = game.career.car;
    Greedy greedy(judge, {car.parts, car.machining, car.weight}, limits, budget);

    Plan asItIs{.parts = car.parts, .done = {}};
    for (const Machining work : weighedWork) {
        asItIs.done[work] = car.machining[work].done;
    }
    const Candidate best = greedy.climb(asItIs);

    PlannedCar planned{.build = {.parts = {}, .machining = {}, .tuning = tuning},
                       .power = best.result.power,
                       .gearing = best.result.gearing,
                       .cost = best.cost};
    for (const PartKind kind : plannedKinds) {
        const Part* part = lookUp(best.plan.parts[kind], kind);
        planned.build.parts.emplace_back(kind, part ? part->name : std::string_view());
    }
    for (const Machining work : weighedWork) {
        if (best.plan.done[work]) {
            planned.build.machining.push_back(work);
        }
    }
    return planned;
}

} // namespace sprintys::testing
