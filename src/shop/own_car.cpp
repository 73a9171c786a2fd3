/*
 * Lets the player design a car, put it on sale and buy it. The editor's functions change the
 * design in the shop state, and offerOwnCar copies its picture and its price of that moment into
 * `ownCar`. Price and part lists are not stored in the design but worked out from its star ratings
 * whenever they are needed, through tiersReached. A design must have been offered before buyOwnCar
 * will sell it.
 */
#include "shop/own_car.h"

#include "common/files.h"
#include "shop/showroom.h"

namespace sprintys {
namespace {

constexpr int mostStars = 5;

/// One star rating of a part group: its price, and what it adds to the lists of the ratings below.
struct Tier {
    // The price stands for the whole rating and is not added to those of the lower ones. Names
    // left empty are dropped by listsOf.
    Markka price{};
    std::array<std::string_view, 7> parts;
};

using OwnCarPartTiers = std::array<std::array<Tier, mostStars>, perCarKinds.size()>;

// clang-format off
constexpr OwnCarPartTiers tiers{{
    {{
        {500, {"1.0s-4", "1.2s-4", "1.3s-4", "1.5s-4", "1.6s-4", "1.7s-4"}},
        {3000, {"1.8s-4", "2.0s-4", "2.2s-4", "2.2s-6", "2.3s-6", "2.5s-6"}},
        {5000, {"2.8s-6", "3.0s-6", "3.5s-6", "3.8s-6", "2.5v-6"}},
        {10000, {"3.0v-6", "3.5v-6", "4.0v-6", "4.2v-6", "4.6v-8", "5.0v-8"}},
        {25000, {"5.5v-8", "5.8v-8", "6.0v-8", "7.0v-10", "8.0v-10", "10.0v-12", "10.5v-12"}},
    }},
    {{
        {500, {"vakio kansi"}},
        {2000, {"8-venttiilinen", "12-venttiilinen"}},
        {3000, {"16-v twincam", "20-v twincam"}},
        {5000, {"24-v twincam", "32-v twincam"}},
        {10000, {"40-v twincam", "48-v twincam"}},
    }},
    {{
        {500, {"vakio kaasari", "45mm 1-k Weber", "50mm 1-k Dellorto"}},
        {2000, {"30mm/30mm 2-k Solex", "35mm/35mm 2-k Solex", "38mm/38mm 2-k Weber"}},
        {5000, {"35mm/45mm 2-k Vajert", "40mm/40mm 2-k Dellorto", "2x35mm Solexin tuplat"}},
        {7000, {"2x45mm Weberin tuplat", "2x50mm Dellorton tuplat", "vakio ruisku"}},
        {10000, {"1-piste ruisku", "2-piste ruisku", "4-piste ruisku"}},
    }},
    {{
        {500, {"vakio laatikko", "automaatti", "3-v", "4-v"}},
        {2000, {"4-v Getrac", "5-v"}},
        {5000, {"5-v Getrac", "5-v Sports"}},
        {10000, {"6-v"}},
        {20000, {"6-v Rally"}},
    }},
    {{
        {500, {"Japanilainen pikkuturbo"}},
        {3000, {"Saksalainen turbo", "Katepillarin turbo"}},
        {5000, {"GM:n remmiahto"}},
        {10000, {"Garret 1", "Twinturbo"}},
        {20000, {"Garretin twinturbo"}},
    }},
    {{
        {500, {"Pieni cooler", "Normaali cooler"}},
        {3000, {"Sports cooler"}},
        {5000, {"Iso cooler"}},
        {10000, {"Rally cooler"}},
        {20000, {"Tupla kisa Cooler"}},
    }},
}};
// clang-format on

std::span<const Tier> tiersReached(const OwnCarDesign& design, std::size_t group) {
    // The rows of `tiers` follow the order of `perCarKinds`, so one index serves both. Ratings
    // must lie between 1 and mostStars: more would run past the row, and repriceOwnCar takes the
    // last tier reached, so there has to be one.
    return std::span(tiers[group]).first(static_cast<std::size_t>(design.stars[group]));
}

CarPartLists listsOf(const OwnCarDesign& design) {
    CarPartLists lists;
    for (std::size_t group = 0; group < perCarKinds.size(); ++group) {
        PartNames& list = lists[perCarKinds[group]];
        // Lists build up from the lowest rating: two stars for the engine give the six names of
        // the first tier and then the six of the second, "1.0s-4" to "2.5s-6".
        for (const Tier& tier : tiersReached(design, group)) {
            list.insert(list.end(), tier.parts.begin(), tier.parts.end());
        }
        std::erase(list, "");
    }
    return lists;
}

StockParts stockOf(const OwnCarDesign& design) {
    // The ratings decide what can be bought for the car later, not what it comes with; of the
    // design, only the drive matters here.
    return {.engine = "1.2s-4",
            .fuelSystem = "35mm 1-k Solex",
            .gearbox = "vakio laatikko",
            .head = "vakio kansi",
            .intakeManifold = "vakio imusarja",
            .pipes = "vakio putkisto",
            .rearAxle = design.rearDrive ? "vakio perä" : "",
            .rims = "13´-Peltivanteet",
            .turbo = ""};
}

} // namespace

void openEditor(Game& game) {
    game.shop.design.files = listFiles(game.folder, ".bmp");
    game.screen.show(Window::Editor);
}

void closeEditor(Game& game) {
    game.screen.hide(Window::Editor);
}

void showEditorInfo(Game& game) {
    game.messages.tell(
        "Tällä editorilla voit editoida itse auton ja määrätä siihen sopivat osat. Auton hinta "
        "saattaa olla vähän korkea, mutta korjaan sen kyllä jatkossa. Lisäksi tämä editointi "
        "mahdollistaa auton ajamisen talliin, mutta tallennuksessa se ei vielä toimi.");
}

void chooseBody(Game& game, const std::string& fileName) {
    // Picture and file name change together, and only when the bitmap loads; otherwise the earlier
    // body stays.
    if (const auto body = loadCarBodyBitmap(game, fileName)) {
        game.shop.design.body = *body;
        game.shop.design.bodyFile = fileName;
    }
}

void raiseRating(Game& game, std::size_t group) {
    int& stars = game.shop.design.stars.at(group);
    // Goes round from 1 to 5: 4 becomes 5, and 5 % 5 + 1 is 1 again, so a rating raised here never
    // becomes 0.
    stars = stars % mostStars + 1;
}

void raiseWeight(Game& game) {
    int& weight = game.shop.design.weight;
    // Steps of 100 up to 3000, then back to 800: 2900 becomes 3000, and the next step gives 800.
    weight = weight < 3000 ? weight + 100 : 800;
}

void toggleOwnCarDrive(Game& game) {
    game.shop.design.rearDrive = !game.shop.design.rearDrive;
}

Markka repriceOwnCar(const OwnCarDesign& design) {
    // A lighter body costs more: 800 gives 4400, and 3000 gives 0. Each group then adds the price
    // of its highest tier alone. At weight 1000 the body is 4000, and three stars for the engine
    // add 5000, not 500 + 3000 + 5000.
    Markka price = 6000 - 2 * design.weight;
    for (std::size_t group = 0; group < perCarKinds.size(); ++group) {
        price += tiersReached(design, group).back().price;
    }
    return price;
}

void offerOwnCar(Game& game) {
    // This price is kept as a copy for the resale, which goes by it even if the design is changed
    // afterwards.
    game.shop.ownCar = {game.shop.design.body, repriceOwnCar(game.shop.design)};
    game.screen.hide(Window::Editor);
    game.messages.tell("Auto lisätty myyntilistalle");
}

void pointAtOwnCar(Game& game) {
    game.shop.nameShown = "Oma editoitu auto";
    game.shop.priceShown = repriceOwnCar(game.shop.design);
}

// The picture comes from the offered car, while price, weight, drive and lists are taken from the
// design as it stands now. Both refusals come before completePurchase, so they leave the money
// untouched; having exactly the price is enough.
void buyOwnCar(Game& game) {
    const OwnCarDesign& design = game.shop.design;
    const Markka price = repriceOwnCar(design);
    if (game.shop.ownCar.picture.empty()) {
        return game.messages.tell("Et ole valinnut editoitua autoa");
    }
    if (game.career.money < price) {
        return game.messages.tell("Ei ole varaa..");
    }
    using enum MachiningAvailability;
    completePurchase(game, price, stockOf(design),
                     {.picture = game.shop.ownCar.picture,
                      .weight = design.weight,
                      .machining = design.rearDrive ? RearDriveSet : FrontDriveSet,
                      .lists = listsOf(design)});
}

} // namespace sprintys
