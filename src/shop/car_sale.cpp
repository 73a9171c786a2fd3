/*
 * Prices the car in the shop's buffer and sells it to the dealer. resaleOf finds the terms by the
 * car's picture; pointAtSale only shows them, while sellCar goes on to look for missing parts,
 * haggles if there are some, pays and then clears what belonged to the car. Price, parts and
 * accessories must be read before that clearing, because the offer depends on them.
 */
#include "shop/car_sale.h"

#include "car/setup.h"
#include "common/text.h"

#include <algorithm>

namespace sprintys {
namespace {

/// Nothing for a car that the dealer does not know: an imported body, or an own design since replaced.
std::optional<Resale> resaleOf(const ShopState& shop) {
    if (const auto vehicle = identifyCar(shop.buffer.picture)) {
        return carModel(*vehicle).resale;
    }
    // Callers rule out an empty picture first, so a shop without an own car does not match here.
    // Multiplying before dividing leaves the rounding to the end: 7000 gives 56000 / 10 = 5600.
    if (shop.buffer.picture == shop.ownCar.picture) {
        return Resale{"Editoitu auto", shop.ownCar.priceWhenOffered * 8 / 10};
    }
    return std::nullopt;
}

bool lacksParts(const Game& game) {
    using enum PartKind;
    const InstalledParts& parts =
        game.shop.buffer.justBought ? game.shop.buffer.parts : game.career.car.parts;
    // Rear axle, turbocharger and intercooler are not in this list, so a car without them still
    // gets the full value.
    constexpr std::array expected{Engine,          CylinderHead, Camshaft, FuelSystem, Gearbox,
                                  ExhaustManifold, ExhaustPipes, Rims,     Tyres,      IntakeManifold};
    return std::ranges::any_of(expected, [&parts](PartKind kind) { return parts[kind].empty(); });
}

/// What the buyer pays for a car with parts missing, or nothing if the player says no.
std::optional<Markka> haggle(Game& game, Markka value) {
    // The cut is rounded down: 10000 becomes 7000, and 9999 loses 2999 and also becomes 7000.
    const Markka offer = value - value * 3 / 10;
    if (!game.messages.ask("Valittava autonostaja",
                           concat("Autosta puuttuu osia valittaa ostaja, mutta ostan korin hintaan:", offer,
                                  ", suostutko?"))) {
        return std::nullopt;
    }
    game.shop.priceShown = offer;
    if (!game.career.car.accessories.hiFi) {
        return offer;
    }
    game.messages.tell("Jaa, tuo on oikeen hi-fi auto. Jos kerran stereot tulee kaupan päälle, niin maksan "
                       "1500 lisää auton hintaan.");
    return offer + 1500;
}

void spreadRumour(Game& game) {
    constexpr auto rumours = std::to_array<std::string_view>({
        "{team} vaihtamassa valmistajaa. Huhut lähtivät liikkeelle kun {team} nähtiin paikallisessa "
        "autoliikkeessä myyvän autoansa. Seuraavaa merkkivalintaa odotellaankin jo innoissaan.",
        "Huhumylly lähti liikkeelle. Paikallisessa autokaupassa otettiin vastaan auto jolla ajaa {team}. "
        "Seuraavasta autovalinnastakin on liikkunut huhuja, mutta mitään varmaa ei ole tiedossa.",
    });
    // A draw past the last rumour publishes nothing, so only 0 and 1 make news; a longer list
    // would raise the chance.
    if (const std::size_t drawn = game.random.index(5); drawn < rumours.size()) {
        publishNews(game, rumours[drawn]);
    }
}

} // namespace

void pointAtSale(Game& game) {
    ShopState& shop = game.shop;
    if (shop.buffer.picture.empty()) {
        shop.nameShown = "Ei ole autoa...";
    } else if (const auto resale = resaleOf(shop)) {
        shop.nameShown = resale->name;
        shop.priceShown = resale->value.value_or(shop.priceShown);
    }
}

void sellCar(Game& game) {
    ShopBuffer& buffer = game.shop.buffer;
    if (buffer.picture.empty()) {
        return game.messages.tell("Sinulla ei ole autoa..");
    }
    const auto resale = resaleOf(game.shop);
    if (!resale) {
        return game.messages.tell("Autokauppias ei tunne tätä mallia eikä osta sitä.");
    }
    // Where the terms hold no value, their name serves as the dealer's refusal.
    if (!resale->value) {
        return game.messages.tell(resale->name);
    }
    const auto price = lacksParts(game) ? haggle(game, *resale->value) : resale->value;
    if (!price) {
        return;
    }

    addMoney(game.career.money, *price);
    // The part lists are copied into the new buffer before the old one is overwritten; all else
    // falls back to its defaults. With the picture gone, a second sale stops at the first check.
    buffer = {.lists = buffer.lists};
    dropSponsor(game.career);
    game.career.car.accessories = {};
    resetCarSetup(game);
    game.messages.tell("Myit juuri autosi...");
    spreadRumour(game);
}

} // namespace sprintys
