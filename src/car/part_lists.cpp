/*
 * Supplies the parts panel: the catalogue lists, what is on sale, and the current pick with its
 * price. Opening the panel builds the fixed lists from the career, while the per-car lists are
 * read from the car itself. The pick comes either from the catalogue or from the spares, and
 * selectedSpare is a row number that must be reset or checked whenever the spares change.
 */
#include "car/part_lists.h"

#include "car/magazine_items.h"

#include <algorithm>

namespace sprintys {
namespace {

bool isPerCar(PartKind kind) {
    return std::ranges::find(perCarKinds, kind) != perCarKinds.end();
}

bool isUnlocked(PartUnlock unlock, const CareerState& career) {
    switch (unlock) {
    case PartUnlock::TopDivisions: return isTopDivision(career.standings.quarterMile.division);
    case PartUnlock::NationalTitle: return career.trophies[Trophy::National].won;
    case PartUnlock::Continuation: return career.difficulty.continuations > 0;
    case PartUnlock::Always: break;
    }
    return true;
}

// Unlocks are judged here, as the panel opens; a part unlocked later appears at the next opening.
CarPartLists fixedListsFor(const CareerState& career) {
    CarPartLists lists;
    for (const Part& part : partCatalogue()) {
        if (!isPerCar(part.kind) && isUnlocked(part.traits.unlock, career)) {
            lists[part.kind].emplace_back(part.name);
        }
    }
    return lists;
}

/// A part that has not been invented yet vanishes from the car as well.
bool isInvented(CareerState& career, PartKind kind, int firstYear) {
    // In 1976 a turbocharger passes its limit of 1975, but an intercooler, with 1977, is cleared
    // from its slot without going to the spares.
    if (career.date.year < firstYear) {
        career.car.parts[kind].clear();
        return false;
    }
    return true;
}

// The bonus is drawn before the lookup, so each call takes one pick from the random source, even
// for a flat price. The hi-fi at 1000 fetches 1050, 1030 or 1000; the flat-priced dice fetch 5.
Markka drawResalePrice(Random& random, std::string_view name) {
    constexpr std::array<Markka, 3> bonuses{50, 30, 0};
    const Markka bonus = random.pick(bonuses);
    if (const Part* part = findPart(name)) {
        return part->resale + (part->traits.flatResale ? 0 : bonus);
    }
    if (const MagazineItem* item = findMagazineItem(name)) {
        return item->resale + (item->flatResale ? 0 : bonus);
    }
    return bonus;
}

} // namespace

void openPartsPanel(Game& game) {
    CareerState& career = game.career;
    // Spares alone are enough to open the panel, so they can be reached without a car.
    if (!hasCar(career) && career.car.spares.empty()) {
        return game.messages.tell("Sinulla ei ole autoa eikä varastossa osia...");
    }
    showOnlyView(game.screen, Window::PartsPanel);
    PartsForm& form = game.partsForm;
    form.fixedLists = fixedListsFor(career);
    form.listText = {};
    form.turbosOnSale = isInvented(career, PartKind::Turbocharger, 1975);
    form.intercoolersOnSale = isInvented(career, PartKind::Intercooler, 1977);
}

void closePartsPanel(Game& game) {
    game.screen.hide(Window::PartsPanel);
    if (game.random.oneIn(7)) {
        publishNews(game, "{team} vaihtaa tekniikkaa. Talleissa liikkuu huhuja siitä, että {team} olisi "
                          "vaihtamassa tekniikkaa tehokkaampaan. Muut tallit kuitenkin kertovat, että ei ole "
                          "syytä huoleen pelätä että {team} olisi ylivoimainen tällä kaudella.");
    }
}

// Refers to the live list, so the reference must not be kept across a change of car or a reopening
// of the panel.
const PartNames& catalogueList(const Game& game, PartKind kind) {
    return isPerCar(kind) ? game.career.car.lists[kind] : game.partsForm.fixedLists[kind];
}

bool isOnSale(const Game& game, PartKind kind) {
    switch (kind) {
    case PartKind::RearAxle: return game.career.car.rearDrive;
    case PartKind::Turbocharger: return game.partsForm.turbosOnSale;
    case PartKind::Intercooler: return game.partsForm.intercoolersOnSale;
    default: return true;
    }
}

void pickFromCatalogue(Game& game, PartKind kind, std::size_t row) {
    const PartNames& list = catalogueList(game, kind);
    if (row >= list.size()) {
        return;
    }
    PartsForm& form = game.partsForm;
    if (form.selectedSpare) {
        form.selectedSpare.reset();
        // A catalogue part found below replaces this price, but the draw has still moved the
        // random sequence on.
        form.pick.price = drawResalePrice(game.random, ""); // letting go of a spare prices it too
    }
    form.listText[kind] = list[row];
    form.pick.name = list[row];
    form.pick.fromSpares = false;
    if (const Part* part = findPart(list[row], kind)) {
        form.pick.price = part->price;
    }
}

void setAutoInstall(Game& game, bool ticked) {
    game.partsForm.autoInstall = ticked;
}

// Selecting the same row again draws its price again. A row past the end changes nothing.
void selectSpare(Game& game, std::size_t row) {
    const PartNames& spares = game.career.car.spares;
    if (row < spares.size()) {
        game.partsForm.selectedSpare = row;
        game.partsForm.pick = {spares[row], true, drawResalePrice(game.random, spares[row])};
    }
}

// The row is checked against the current list, so one left over from a longer list gives null. The
// pointer is good only until the spares change.
const std::string* selectedSpare(const Game& game) {
    const auto row = game.partsForm.selectedSpare;
    return row && *row < game.career.car.spares.size() ? &game.career.car.spares[*row] : nullptr;
}

void removeSelectedSpare(Game& game) {
    PartNames& spares = game.career.car.spares;
    if (const std::string* spare = selectedSpare(game)) {
        // The pointer's distance from the start of the vector is the row to erase.
        spares.erase(spares.begin() + (spare - spares.data()));
    }
    game.partsForm.selectedSpare.reset();
}

void moveOnToFirstSpare(Game& game) {
    // Cleared first, so that with no spares left the pick stays empty.
    game.partsForm.pick = {};
    selectSpare(game, 0);
}

void replaceSpares(Game& game, PartNames spares) {
    game.career.car.spares = std::move(spares);
    game.partsForm.selectedSpare.reset();
}

void emptySpares(Game& game) {
    game.career.car.spares.clear();
    PartsForm& form = game.partsForm;
    form.selectedSpare.reset();
    // A pick from the catalogue does not depend on the spares and is kept.
    if (form.pick.fromSpares) {
        form.pick = {};
    }
}

} // namespace sprintys
