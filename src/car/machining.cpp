/*
 * Prices, offers and sells machining work from one table of options indexed by Machining. Opening
 * the panel recounts the car's performance, then fixes the cylinder count behind the captions and
 * marks the options that the career's year is too early for. A press goes through canBuyMachining,
 * which needs the car's offered flag, an option already invented and a known price. The outcome is
 * kept in the car's done and offered flags, which installPart sets anew when a new part brings
 * work with it.
 */
#include "car/machining.h"

#include "car/performance.h"
#include "common/text.h"

namespace sprintys {
namespace {

// A flat price is also spelled out in its caption, so the two must be changed together. Options
// with a perCylinderCaption are priced per cylinder; their text ends in a space because the price
// is appended to it, and their plain caption serves while the cylinders are uncounted. A
// toggleOnCredit text does two jobs: it is the message for a buyer short of money, and its
// presence makes the option a toggle.
constexpr auto options = enumTable<MachiningOption>({
    {.id = Machining::Balancing,
     .box = "tasapaino",
     .caption = "Moottorin tasapainoitus",
     .price = 400,
     .effect = {.power = 10},
     .tooltip = "Alakerran kevennys ja tasapainotus, parantaa moottorin suorituskylyä.",
     .perCylinderCaption = "Moottorin tasapainotus "},
    {.id = Machining::Valves,
     .box = "venttiilit",
     .caption = "Muotoile venttiilit",
     .price = 150,
     .effect = {.power = 8, .thirst = 2},
     .tooltip = "Muotoilee venttiilit parhaiden mahdollisten virtausten saamiseksi, lisää hevosvoimia",
     .perCylinderCaption = "Muotoile venttiilit "},
    {.id = Machining::Ports,
     .box = "avarrettu",
     .caption = "Avarruta imu ja pako aukot",
     .price = 250,
     .effect = {.power = 5, .thirst = 7},
     .tooltip = "Työstössä avarretaan imu ja pako aukot parhaiden imu ja pakovirtausten saamiseksi. Lisää "
                "hevosvoimia.",
     .perCylinderCaption = "Avarruta imu ja pako aukot "},
    {.id = Machining::SkimmedHead,
     .box = "laskettu",
     .caption = "Laske kantta 500 mk",
     .price = 500,
     .effect = {.power = 4, .thirst = 1},
     .tooltip = "Nostaa moottorin tehoa, mutta saattaa olla syypäänä kiinni leikkaamiselle."},
    {.id = Machining::Flywheel,
     .box = "vauhtipyörä",
     .caption = "Kevennytä vauhtipyörä 300 mk",
     .price = 300,
     .effect = {.power = -8, .gearing = 0.3},
     .tooltip = "Mahdollistaa kierrosten nopean oton, mutta vähentää moottorin vääntöä"},
    {.id = Machining::Driveshaft,
     .box = "kartaani",
     .caption = "Kevennytä kartaani 500 mk",
     .price = 500,
     .effect = {.power = -8, .gearing = 0.3},
     .tooltip = "Pienentää pyörivien osien massaa."},
    {.id = Machining::InjectionChip,
     .box = "sips",
     .caption = "Asennuta super-Sips piiri 800 mk",
     .price = 800,
     .effect = {.power = 8, .thirst = 2},
     .tooltip = "Vain ruiskumalleihin asennettava teholastu sarja.",
     .firstYear = 1980},
    {.id = Machining::RevLimiterRemoved,
     .box = "rajoitin",
     .caption = "Poista kierrosten rajoitin 50 mk",
     .price = 50,
     .effect = {.power = 1},
     .tooltip =
         "Riskiviritys, joka mahdollistaa suurten kierrosten saamisen, mutta hajoittaa moottoria herkästi",
     .toggleOnCredit = "Hah, jo on huonosti raha-asiat jos 50 joutuu ottaan velaksi"},
    {.id = Machining::LockingAxle,
     .box = "lukko",
     .caption = "Teetä lukkoperä 300 mk",
     .price = 300,
     .effect = {.power = 1, .gearing = 0.3},
     .tooltip = "Takavetoisille tehty lukkoperä, parantaa pitoa."},
    {.id = Machining::LightBody,
     .box = "kori",
     .caption = "Kevennytä koria 1500 mk",
     .price = 1500,
     .effect = {.power = 2, .gearing = 1, .thirst = -1, .grip = -0.5},
     .tooltip = "Kaiken ylimääräisen riisuminen korista. Parantaa kiihtyvyyttä."},
    {.id = Machining::TwinPlateClutch,
     .box = "kytkin",
     .caption = "Lisää tuplalevykytkin 900 mk",
     .price = 900,
     .effect = {.gearing = 0.2, .grip = 1},
     .tooltip = "Nopeamman lähdön saamiseksi."},
    {.id = Machining::AirFilter,
     .box = "putsari",
     .caption = "Vapaavirta suodatin 700 mk",
     .price = 700,
     .effect = {.power = 2},
     .tooltip = "Yleensä ruisku ja turbo moottoreihin asennettava vapaavirta tehofilter. Lisää hevosvoimia",
     .toggleOnCredit = "Rahat loppu."},
    {.id = Machining::ForgedPistons,
     .box = "männät",
     .caption = "Asenna Takomännät",
     .price = 500,
     .effect = {.power = 2},
     .tooltip = "Parantaa moottorin kestävyyttä ja lisää hevosvoimia",
     .perCylinderCaption = "Asenna Takomännät "},
    {.id = Machining::Wastegate,
     .box = "ahto",
     .caption = "Hukkaportin säätö  900mk",
     .price = 900,
     .effect = {},
     .tooltip = "Mahdollistaa turbon ahtopaineiden säädön",
     .firstYear = 1978},
    {.id = Machining::Nitrous,
     .box = "ilokaasu",
     .caption = "Ilokaasujärjestelmä 10.000 mk",
     .price = 10000,
     .effect = {},
     .tooltip = "Tuo hetkellisesti paljon teho, mutta on erittäin riskialtis.",
     .firstYear = 1985},
});

// An unset count compares as less than 0 would, so unset and zero both come out as no count.
std::optional<int> countedCylinders(const CarPerformance& performance) {
    return performance.cylinders > 0 ? performance.cylinders : std::nullopt;
}

// Balancing at 400 costs 1600 for four cylinders and has no price without a count. A flat price
// ignores the count.
std::optional<Markka> priceOf(const MachiningOption& option, std::optional<int> cylinders) {
    if (option.perCylinderCaption.empty()) {
        return option.price;
    }
    return cylinders ? std::optional(option.price * *cylinders) : std::nullopt;
}

} // namespace

const MachiningOption& machiningOption(Machining work) {
    return options[work];
}

void openMachiningPanel(Game& game) {
    CareerState& career = game.career;
    if (!hasCar(career)) {
        return game.messages.tell("Sinulla ei ole autoa...");
    }
    hideViews(game.screen, {Window::MachiningPanel});
    // Decided anew at each opening from the money at hand: 10000 puts nitrous on offer, 9999 takes
    // it off. It stands before the check below so that a player turned away there has the offer
    // updated too.
    career.car.machining[Machining::Nitrous].offered = career.money >= options[Machining::Nitrous].price;
    // 50 is the lowest price in the table, that of RevLimiterRemoved. A cheaper option would need
    // this limit lowered.
    if (career.money < 50) {
        return game.messages.tell("Ei ole varaa..");
    }
    // Must come before the cylinders are read, so that the captions are priced from the car as it
    // is now.
    recountPerformance(career);
    game.screen.show(Window::MachiningPanel);
    game.machiningForm.pricedCylinders = countedCylinders(career.performance);
    for (const MachiningOption& option : options) {
        // The first year itself counts as invented: the injection chip is barred in 1979 and open
        // in 1980. Options without a firstYear have 0 and are not barred.
        game.machiningForm.notYetInvented[option.id] = career.date.year < option.firstYear;
    }
}

void closeMachiningPanel(Game& game) {
    game.screen.hide(Window::MachiningPanel);
}

// Uses the count stored when the panel opened, whereas canBuyMachining and buyMachining read the
// current performance.
std::string machiningCaption(const Game& game, Machining work) {
    const MachiningOption& option = options[work];
    const auto price = priceOf(option, game.machiningForm.pricedCylinders);
    return price && !option.perCylinderCaption.empty() ? concat(option.perCylinderCaption, *price)
                                                       : std::string(option.caption);
}

bool canBuyMachining(const Game& game, Machining work) {
    return game.career.car.machining[work].offered && !game.machiningForm.notYetInvented[work] &&
           priceOf(options[work], countedCylinders(game.career.performance));
}

void buyMachining(Game& game, Machining work) {
    CareerState& career = game.career;
    const MachiningOption& option = options[work];
    MachiningState& state = career.car.machining[work];
    if (!canBuyMachining(game, work)) {
        return;
    }
    // The dereference relies on canBuyMachining having found a price from the same count just
    // above.
    const Markka price = *priceOf(option, countedCylinders(career.performance));
    const bool toggles = !option.toggleOnCredit.empty();
    // Want of money brings a message and closes the panel, but the purchase goes on: the price is
    // still charged and the work still done.
    if (career.money < price) {
        game.messages.tell(toggles ? option.toggleOnCredit : "Jouduit ostamaan velaksi");
        game.screen.hide(Window::MachiningPanel);
    }
    addMoney(career.money, -price);
    // One-off work becomes done and goes off offer, so a second press is refused. A toggle stays
    // on offer and flips: the first press on the air filter fits it, the second takes it off, and
    // each costs 700.
    state = {.done = !toggles || !state.done, .offered = toggles};

    // LightBody is no toggle, so a repeated press cannot take the 200 off again while it is off
    // offer.
    if (work == Machining::LightBody) {
        addToCount(career.car.weight, -200);
    }
    if (work == Machining::Nitrous) {
        career.setup.inspectionDue = false;
    }
}

// Options outside carBoundMachining keep their flags.
void withdrawMachining(MachiningOptions& machining) {
    for (const Machining work : carBoundMachining) {
        machining[work] = {.done = false, .offered = false};
    }
}

} // namespace sprintys
