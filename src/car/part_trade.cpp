/*
 * Moves parts and money between the shop and the player, acting on the one pick that the parts
 * panel keeps in the game. Buying runs through a chain of refusals before any money changes hands;
 * selling needs a selected spare. Both read what they need from the pick before moving on to the
 * first spare, which empties it.
 */
#include "car/part_trade.h"

#include "car/fitting.h"
#include "car/magazine_items.h"
#include "car/part_lists.h"

namespace sprintys {
namespace {

bool mayBuyPick(Game& game, const Part* part) {
    const PartsForm& form = game.partsForm;
    const auto refuse = [&game](std::string_view reason) {
        game.messages.tell(reason);
        return false;
    };
    if (game.career.money < form.pick.price) {
        return refuse("Ei sinulla ole varaa!!");
    }
    if (!hasCar(game.career)) {
        return refuse("Eihän sinulla ole edes autoa!");
    }
    // Fit matters only for a part about to be installed, not for one bound for the spares. A name
    // without a part skips the test.
    if (form.autoInstall && part && !goesWithCar(game, *part)) {
        return false;
    }
    if (form.pick.name.empty()) {
        return refuse("Ei ole järkeä maksaa tyhjästä");
    }
    if (form.pick.fromSpares) {
        return refuse("Etkai sinä nyt itseltäsi osia osta?!?!");
    }
    return true;
}

} // namespace

void buyPickedPart(Game& game) {
    const PartPick& pick = game.partsForm.pick;
    const Part* part = findPart(pick.name);
    if (!mayBuyPick(game, part)) {
        return;
    }
    addMoney(game.career.money, -pick.price);

    PlayerCar& car = game.career.car;
    if (part && part->kind == PartKind::Tyres) {
        // New tyres renew the fitted set even from the shelf.
        car.tyreLife = part->traits.tyreLife;
        car.tyreMarkWidth = part->traits.markWidth;
    }
    // Something bought that is no part goes to the spares even with auto-install ticked.
    if (part && game.partsForm.autoInstall) {
        installPart(game, *part);
        moveOnToFirstSpare(game);
    } else {
        car.spares.push_back(pick.name);
        game.messages.tell("Osa ostettu");
    }
}

void sellSelectedSpare(Game& game) {
    if (!selectedSpare(game)) {
        return game.messages.tell("Ei ole yhtään osaa valittuna");
    }
    PartPick& pick = game.partsForm.pick;
    removeSelectedSpare(game);
    // Taking the price out leaves 0 in the pick, so the same offer cannot be paid twice.
    addMoney(game.career.money, std::exchange(pick.price, 0));

    if (const MagazineItem* item = findMagazineItem(pick.name)) {
        if (!item->whenSold.empty()) {
            game.messages.tell(item->whenSold);
        }
        if (item->accessory == &CarAccessories::gauges) {
            game.career.car.accessories.gauges = false; // a fitted set goes along
        }
    }
    moveOnToFirstSpare(game);
}

} // namespace sprintys
