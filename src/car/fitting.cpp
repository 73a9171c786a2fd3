/*
 * Moves parts and magazine accessories between the car and its list of spares. Fitting a spare
 * asks goesWithCar and then isSlotFree, and a refusal from either leaves the car, the spares and
 * the selection as they were. After that the spare leaves the list and installPart puts it into
 * its slot. installPart checks no rules itself, so a caller must ask goesWithCar first. Removal
 * goes the other way, through moveToSpares.
 */
#include "car/fitting.h"

#include "car/magazine_items.h"
#include "car/part_lists.h"
#include "car/part_slots.h"
#include "car/setup.h"
#include "common/text.h"

namespace sprintys {
namespace {

// Takes null as no header, so the result of findPart can be passed straight in.
bool isHeader(const Part* part) {
    return part && part->traits.manifold == ManifoldType::SheetMetal;
}

std::string_view clashOf(const Part& part, const PlayerCar& car) {
    if (part.kind == PartKind::Intercooler && !car.has(PartKind::Turbocharger)) {
        return "Mitä sinä coolerilla ilman turboa???";
    }
    if (isHeader(&part) && car.has(PartKind::Turbocharger)) {
        return "Et voi asentaa peltisarjaa turbon kanssa!!";
    }
    if (part.kind == PartKind::Turbocharger && isHeader(findPart(car.parts[PartKind::ExhaustManifold]))) {
        return "Et voi asentaa turboa peltisarjan kanssa!!";
    }
    return {};
}

// The four kinds in the switch return at once, so the injection test below is reached just by
// parts of other kinds.
std::vector<Machining> machiningOfferedBy(const Part& part) {
    switch (part.kind) {
    case PartKind::Engine: return {Machining::Balancing};
    case PartKind::CylinderHead: return {Machining::SkimmedHead, Machining::Ports, Machining::Valves};
    case PartKind::RearAxle: return {Machining::LockingAxle};
    case PartKind::Turbocharger: return {Machining::Wastegate};
    default: break;
    }
    if (part.traits.intake == IntakeType::Injection) {
        return {Machining::InjectionChip};
    }
    return {};
}

void moveToSpares(PlayerCar& car, PartKind kind) {
    if (car.has(kind)) {
        car.spares.push_back(std::exchange(car.parts[kind], {}));
    }
}

// An occupied slot refuses only if partSlot has a refusal text for it. Without one it counts as
// free, and installPart moves the old part to the spares.
bool isSlotFree(Game& game, PartKind kind) {
    const std::string_view refusal = partSlot(kind).occupied;
    if (game.career.car.has(kind) && !refusal.empty()) {
        game.messages.tell(refusal);
        return false;
    }
    return true;
}

// A joke has a null accessory: its text is told, and it stays among the spares.
void fitMagazineItem(Game& game, const MagazineItem& item) {
    if (!item.whenFitted.empty()) {
        game.messages.tell(item.whenFitted);
    }
    if (item.accessory) {
        removeSelectedSpare(game);
        game.career.car.accessories.*item.accessory = true;
    }
}

} // namespace

bool goesWithCar(Game& game, const Part& part) {
    const std::string_view clash = clashOf(part, game.career.car);
    if (!clash.empty()) {
        game.messages.tell(clash);
    }
    return clash.empty();
}

void installPart(Game& game, const Part& part) {
    PlayerCar& car = game.career.car;
    moveToSpares(car, part.kind);
    car.parts[part.kind] = part.name;

    for (const Machining work : machiningOfferedBy(part)) {
        // Both flags are overwritten, so a new cylinder head puts skimming, ports and valves back
        // on offer as not done, even if they were paid for on the old head.
        car.machining[work] = {.done = false, .offered = true};
    }
    if (part.kind == PartKind::Engine) {
        car.machining[Machining::ForgedPistons].done = false; // but not offered again
    }
    if (part.kind == PartKind::Tyres) {
        car.tyreMarkWidth = part.traits.markWidth;
    }
    if (part.kind == PartKind::Engine || part.kind == PartKind::CylinderHead ||
        part.kind == PartKind::Camshaft) {
        randomizeIgnition(game);
    }
}

void fitSelectedSpare(Game& game) {
    const std::string* name = selectedSpare(game);
    if (!name) {
        return game.messages.tell("Ei ole yhtään osaa valittuna");
    }
    if (!hasCar(game.career)) {
        return game.messages.tell("Eihän sinulla ole edes autoa!");
    }
    // The name points into the spares and is stale once removeSelectedSpare has run, so it must
    // not be read after that.
    if (const Part* part = findPart(*name)) {
        if (!goesWithCar(game, *part) || !isSlotFree(game, part->kind)) {
            return;
        }
        removeSelectedSpare(game);
        installPart(game, *part);
    } else if (const MagazineItem* item = findMagazineItem(*name)) {
        fitMagazineItem(game, *item);
    }
    moveOnToFirstSpare(game);
}

void removePart(Game& game, PartKind kind) {
    PlayerCar& car = game.career.car;
    if (!car.has(kind)) {
        return game.messages.tell("Ei ole mitään irroitettavaa");
    }
    if (kind == PartKind::RearAxle && !car.rearDrive) {
        return game.messages.tell("No eikai etuvetosten (perää) kukaan osta");
    }
    moveToSpares(car, kind);
    game.messages.tell(partSlot(kind).removed);
    game.partsForm.pick.name.clear();
}

void removeHiFi(Game& game) {
    PlayerCar& car = game.career.car;
    if (!car.accessories.hiFi) {
        return;
    }
    car.spares.emplace_back(hiFiName);
    car.accessories.hiFi = false;
    game.messages.tell("Auto hi-fi laitteisto irroitettu ja lisätty osiin");
    game.partsForm.pick.name.clear();
}

// With a tyreLife of 10 the text has "10%/10-20%".
std::string tyreWearText(const PlayerCar& car) {
    return concat("Renkaat ovat kuluneet: ", car.tyreLife, "%/10-20%. Irroitatko ne??");
}

} // namespace sprintys
