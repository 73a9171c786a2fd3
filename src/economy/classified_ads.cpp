/*
 * Fills the small-ads page of a magazine issue and sells what is advertised there. An issue holds
 * row numbers into one fixed table of ads, drawn at random together with a postage. Clicking a
 * line turns it into a table row and fixes the total, and ordering pays that total and hands the
 * part over. Because the pick is remembered as a table row and not as a line, it still means the
 * same ad after a new issue has been drawn.
 */
#include "economy/classified_ads.h"

#include "car/part_lists.h"

namespace sprintys {
namespace {

// clang-format off
constexpr auto ads = std::to_array<ClassifiedAd>({
    {"2.0l Tenkiikka, vähän käytetty. Hinta 1300",     "2.0s-4",                  1300},
    {"Solexin tuplat. Tarpeettomat. Hinta 1100",       "2x35mm Solexin tuplat",   1100},
    {"230 nokka, tarpeettomana. Hinta 600",            "230 sports nokka",        600},
    {"5-v Getrac laatikko. On kunnossa. Hinta 900",    "5-v Getrac",              900},
    {"Superlyhyt perä. Hyvässä kunnossa. Hinta 450",   "superlyhyt",              450, PartKind::RearAxle},
    {"Nissanin pikkuturbo. Vähän käytetty. Hinta 700", "Japanilainen pikkuturbo", 700, PartKind::Turbocharger},
    {"Cooleri, pieni. Tarpeettomana. Hinta 400",       "Pieni cooler",            400, PartKind::Intercooler},
    {"Imusarja tuplille. Tarpeettomana. Hinta 250",    "imusarja tuplille",       250},
    {"Turbon imusarja. Tarpeettomana. Hinta 400",      "turbon imusarja",         400},
    {"Sports peltisatsi. Todella tehokas. Hinta 1800", "Sports Peltisarja",       1800},
    {"15' aluvanteet 5 puolat, ei kierot. Hinta 1100", "15´-Aluvanteet",          1100},
    {"16' aluvanteet, suorat ja hienot. Hinta 1300",   "16´-Aluvanteet",          1300},
    {"1.6l tekniikka, ei revitelty. Hinta 600",        "1.6s-4",                  600},
    {"Pakoputken paukkulaakerit, uudet. Hinta 200",    "Paukkulaakerit",          200},
    {"Kampikammion kattovalo, siisti. Hinta 100",      "Kampikammion valo",       100},
    {"Kevennetty vauhtipyörä ja kartaani. Hinta 700",  "Kartaani ja vauhtipyörä", 700},
    {"16-v twincam, Juuri työstetty. Hinta 1300",      "16-v twincam",            1300},
    {"Tuplalevy kytkin. Luistaa vähän. Hinta 800",     "Tuplalevy kytkin",        800},
    {"Takomännät. Täysin uudet. Hinta 3000",           "Takomännät",              3000},
    {"Wunderbaumeja ja karvanoppia. Hinta 100",        "Nopat ja kuuset",         100},
    {"Käyttämättömät 225 Renkaat. Hinta 600",          "225 Normaalikumet",       600},
    {"Kaksikurkkunen dellorton kaasutin. Hinta 850",   "40mm/40mm 2-k Dellorto",  850},
    {"14' peltivanteet renkailla. Hyvät. Hinta 500",   "Vanteet ja kumet",        500},
    {"Annetaan kissanpentuja. Hinta 0",                "Kissanpentuja",           0},
    {"Tekomännät. Täysin uudet. Hinta 1000",           "Tekomännät",              1000},
    {"CD soitin, vahvistin ja basso. Hinta 1000",      "Auto hi-fi laitteet",     1000},
    {"Ralli ratti ja penkki. Siistit! Hinta 700",      "Ralli ratti & penkki",    700},
    {"Sports mittaristo. 3 mittaria. Hinta 300",       "Sports mittaristo",       300},
});
// clang-format on

/// Work counts as done at once; anything else goes to the spares.
void deliver(std::string_view part, PlayerCar& car) {
    constexpr int usedTyreLife = 15;
    // Parts are told apart by their exact names, so a name changed in the table must change here
    // too. Otherwise the work would land among the spares as if it were a loose part.
    if (part == "Kartaani ja vauhtipyörä") {
        car.machining[Machining::Flywheel].done = true;
        // The driveshaft is marked only on a rear-drive car. Using |= keeps a shaft that is
        // already done from being unmarked on a front-drive one.
        car.machining[Machining::Driveshaft].done |= car.rearDrive;
    } else if (part == "Tuplalevy kytkin") {
        car.machining[Machining::TwinPlateClutch].done = true;
    } else if (part == "Takomännät") {
        car.machining[Machining::ForgedPistons].done = true;
    } else if (part == "Vanteet ja kumet") {
        // One ad delivers two spares here, the rims and the tyres, each under its own name.
        car.spares.insert(car.spares.end(), {"14´-Peltivanteet", "185 Normaalikumet"});
        car.tyreLife = usedTyreLife;
    } else {
        if (part == "225 Normaalikumet") {
            // The wear is set on the car itself, since the spares receive only the name. The part
            // is then added below like any other.
            car.tyreLife = usedTyreLife;
        }
        car.spares.emplace_back(part);
    }
}

} // namespace

const ClassifiedAd& classifiedAd(std::size_t row) {
    // `row` is a place in the whole table, as kept in MagazinePages::ads, not a line of the issue.
    // One outside the table throws std::out_of_range.
    return ads.at(row);
}

void drawAds(Game& game) {
    constexpr std::array<Markka, 3> postages{50, 80, 100};
    MagazinePages& magazine = game.magazine;
    magazine.postage = game.random.pick(postages);
    magazine.ads.clear();
    // The selected line counts within the old list and would point at a different ad in the new
    // one, so it is dropped.
    magazine.selectedLine.reset();
    // At least one row is drawn, and drawing goes on until oneIn(6) comes true. A row whose kind
    // of part is not yet on sale uses up its turn without adding a line, so an issue can end up
    // empty. Nothing stops the same ad from appearing twice.
    do {
        const std::size_t row = game.random.index(ads.size());
        if (const auto kind = ads[row].needsOnSale; !kind || isOnSale(game, *kind)) {
            magazine.ads.push_back(row);
        }
    } while (!game.random.oneIn(6));
}

void toggleAds(Game& game) {
    game.screen.toggle(Window::AdsPanel);
}

Markka pickedAdPrice(const MagazinePages& magazine) {
    // The ad's own price without postage, which only the total includes.
    return magazine.pickedAd ? ads[*magazine.pickedAd].price : 0;
}

void pickAd(Game& game, std::size_t line) {
    MagazinePages& magazine = game.magazine;
    // A line past the end of the issue leaves the earlier pick and total as they were.
    if (line < magazine.ads.size()) {
        const ClassifiedAd& ad = ads[magazine.ads[line]];
        magazine.selectedLine = line;
        magazine.pickedAd = magazine.ads[line];
        magazine.partShown = ad.part;
        // The total is fixed at the moment of picking: an ad of 1300 with a postage of 80 makes
        // 1380. That is what orderPickedAd charges, even if a later issue has another postage.
        magazine.total = magazine.postage + ad.price;
    }
}

void orderPickedAd(Game& game) {
    MagazinePages& magazine = game.magazine;
    if (!magazine.pickedAd) {
        return game.messages.tell("Ei ole yhtään osaa valittuna");
    }
    if (game.career.money < magazine.total) {
        return game.messages.tell("Ei sinulla ole varaa tilata tuota osaa...");
    }
    addMoney(game.career.money, -magazine.total);
    // The part must be delivered before the pick is cleared, because the pick is what leads to its
    // name. Clearing it afterwards means a second press orders nothing until another ad is picked.
    deliver(ads[*magazine.pickedAd].part, game.career.car);
    magazine.pickedAd.reset();
    magazine.selectedLine.reset();
    magazine.partShown = {};
    game.messages.tell("Tilasit juuri osat...");
}

} // namespace sprintys
