/*
 * Runs the dealer's window, from the list of models on offer to the car that the player drives
 * away. Opening the shop works out the offers anew, pointing at something changes the labels, and
 * buying takes the money and fills the `ShopBuffer`. The career's car stays as it was until
 * `closeShop` moves the buffer into it, so code that needs the new car has to run after the shop
 * is closed.
 */
#include "shop/showroom.h"

namespace sprintys {
namespace {

/// Unlocked vehicles stay on offer for the rest of the run; the decades follow the year.
bool isOffered(const CarModel& model, const CareerState& career, bool wasOffered) {
    if (model.id == Vehicle::MantaFunnyCar) {
        return false; // only a code shows it, until the next visit
    }
    const int year = career.date.year;
    const bool continued = career.difficulty.continuations > 0;
    switch (model.availability) {
    case Availability::Always: return true;
    // The decades compare with "at least", so in 1975 the models of 1960 and 1970 are both on
    // offer.
    case Availability::From1960: return year >= 1960;
    case Availability::From1970: return year >= 1970;
    case Availability::From1980: return year >= 1980;
    case Availability::From1990: return year >= 1990;
    case Availability::NationalTitle:
        // A continued career gets this one model without the title; the other models of the group
        // still need it.
        return wasOffered || career.trophies[Trophy::National].won ||
               (continued && model.id == Vehicle::Peugeot406Rc);
    case Availability::TopFuelDivision:
        return wasOffered || career.standings.quarterMile.division == QuarterMileDivision::TopFuel;
    case Availability::Continuation: return wasOffered || continued;
    // Nothing here unlocks a special model: its flag is handed back as it was, so it has to be set
    // elsewhere.
    case Availability::Special: break;
    }
    return wasOffered;
}

// The camshaft, the exhaust manifold and the tyres have the same stock names on every model; the
// other parts come from the model's own stock.
InstalledParts partsOf(const StockParts& stock) {
    InstalledParts parts;
    parts[PartKind::Engine] = stock.engine;
    parts[PartKind::CylinderHead] = stock.head;
    parts[PartKind::Camshaft] = "vakio nokka";
    parts[PartKind::FuelSystem] = stock.fuelSystem;
    parts[PartKind::Gearbox] = stock.gearbox;
    parts[PartKind::RearAxle] = stock.rearAxle;
    parts[PartKind::Turbocharger] = stock.turbo;
    parts[PartKind::ExhaustManifold] = "vakio sarja";
    parts[PartKind::ExhaustPipes] = stock.pipes;
    parts[PartKind::Rims] = stock.rims;
    parts[PartKind::Tyres] = "vakio kumet";
    parts[PartKind::IntakeManifold] = stock.intakeManifold;
    return parts;
}

CarPartLists listsOf(const CarModel& model) {
    CarPartLists lists;
    // The model's lists have no kind of their own and are matched by position, so they must stay
    // in the order of `perCarKinds`.
    for (std::size_t index = 0; index < perCarKinds.size(); ++index) {
        lists[perCarKinds[index]].assign(model.lists[index].begin(), model.lists[index].end());
    }
    return lists;
}

bool offers(MachiningAvailability set, Machining work) {
    switch (work) {
    case Machining::Driveshaft:
    case Machining::LockingAxle: return set != MachiningAvailability::FrontDriveSet;
    case Machining::Wastegate: return set == MachiningAvailability::RearDriveWastegateSet;
    case Machining::InjectionChip: return false;
    // Work not named above is on offer with every set, and so is any new kind until it gets a
    // case.
    default: return true;
    }
}

void handOver(const ShopBuffer& buffer, PlayerCar& car) {
    car.picture = buffer.picture;
    car.weight = buffer.weight;
    car.parts = buffer.parts;
    car.lists = buffer.lists;
    // A buffer without a machining set compares unequal to the front-drive set, so such a car
    // counts as rear-wheel drive.
    car.rearDrive = buffer.machining != MachiningAvailability::FrontDriveSet;
    for (const Machining work : carBoundMachining) {
        // Work done on the previous car is not carried over. Without a set the test stops before
        // `*buffer.machining` is read, and nothing is offered.
        car.machining[work] = {.done = false, .offered = buffer.machining && offers(*buffer.machining, work)};
    }
    // These two lose the work done, while their `offered` flags are not touched here.
    car.machining[Machining::AirFilter].done = false;
    car.machining[Machining::ForgedPistons].done = false;
}

} // namespace

void openShop(Game& game) {
    showOnlyView(game.screen, Window::Shop);
    game.screen.hide(Window::Main);
    for (const CarModel& model : vehicleCatalogue()) {
        // The old flag goes in as well, since that is how an unlocked model stays on the list.
        game.shop.onOffer[model.id] = isOffered(model, game.career, game.shop.onOffer[model.id]);
    }
}

void closeShop(Game& game) {
    ShopBuffer& buffer = game.shop.buffer;
    // A purchase is handed over even when it is the very model that the player drives.
    if (buffer.justBought || buffer.picture != game.career.car.picture) {
        handOver(buffer, game.career.car);
        // Left set, this would hand the car over again at the next closing and wipe the machining
        // done since.
        buffer.justBought = false;
    }
    game.screen.hide(Window::Shop);
    game.screen.show(Window::Main);
}

void pointAtVehicle(Game& game, Vehicle vehicle) {
    game.shop.nameShown = carModel(vehicle).name;
    game.shop.priceShown = carModel(vehicle).price;
}

void pointAtCloseButton(Game& game) {
    game.shop.nameShown = "Sulje autokauppa";
}

void pointAtEditorButton(Game& game) {
    game.shop.nameShown = "Voi liittää oman auton autokauppaan";
}

void buyVehicle(Game& game, Vehicle vehicle) {
    const CarModel& model = carModel(vehicle);
    // Money equal to the price is enough. Both refusals come before anything changes, so money and
    // buffer stay as they were.
    if (game.career.money < model.price) {
        return game.messages.tell("Ei ole varaa..");
    }
    if (!game.career.car.spares.empty()) {
        return game.messages.tell("Myy ensin pois käytetyt osat varastostasi");
    }
    completePurchase(
        game, model.price, model.stock,
        {.picture = vehicle, .weight = model.weight, .machining = model.machining, .lists = listsOf(model)});
    if (vehicle == Vehicle::Motorcycle) {
        game.messages.tell("Tällä vehkeellä sitte sponsorit ja mustatraidat on missä sattuu...");
    }
}

// Does not look at the balance, so the caller has to check it first. The caller fills in picture,
// weight, machining and lists; parts and `justBought` are overwritten here.
void completePurchase(Game& game, Markka price, const StockParts& stock, ShopBuffer car) {
    addMoney(game.career.money, -price);
    car.parts = partsOf(stock);
    car.justBought = true;
    game.shop.buffer = std::move(car);
    game.messages.tell("Kaupat tehty...");
}

} // namespace sprintys
