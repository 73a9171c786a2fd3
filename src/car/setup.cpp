/*
 * Carries out the player's adjustments in the setup window: bars, tachometer boxes, help texts and
 * paid services. Values land in the career's setup or in the display settings, and a value outside
 * its bar's range is ignored. Opening the window first brings the boost limit in line with the
 * fitted turbo, and the boost bar then relies on that limit. Performance is not touched here; it
 * follows at the next recount.
 */
#include "car/setup.h"

#include <algorithm>

namespace sprintys {
namespace {

// The boost bar's step is the row number, 0 to 9, and the pressure doubles as the search key of
// boostStepAt, so each pressure must appear once.
constexpr auto boostSteps = std::to_array<BoostStep>({
    {0.7, {}, 0, 0},
    {0.8, {.power = 1}, 25, 15},
    {1, {.power = 3, .thirst = 1}, 50, 50},
    {1.2, {.power = 6, .thirst = 3}, 100, 100},
    {1.3, {.power = 10, .thirst = 6}, 250, 200},
    {1.5, {.power = 13, .thirst = 10}, 500, 400},
    {1.8, {.power = 16, .thirst = 13}, 700, 0},
    {2, {.power = 20, .thirst = 16}, 800, 0},
    {2.5, {.power = 25, .thirst = 20}, 900, 0},
    {3, {.power = 30, .thirst = 25}, 1000, 0},
});

// The step is remembered even without the wastegate, but the pressure is then 0. With it, a step
// outside the table makes at() throw, so callers must limit the step first.
void setBoostStep(CareerState& career, int step) {
    career.setup.boostStep = step;
    career.setup.boost =
        career.car.has(Machining::Wastegate) ? boostSteps.at(static_cast<std::size_t>(step)).bar : 0;
}

// A turbo whose name is not found leaves the old limit in place. Lowering goes through
// setBoostStep so that the pressure follows: step 6 (1.8 bar) under a limit of 4 becomes 1.3 bar
// if the wastegate is there.
void limitBoostToTurbo(CareerState& career) {
    CarSetup& setup = career.setup;
    if (!career.car.has(PartKind::Turbocharger)) {
        setup.highestBoostStep = 1;
    } else if (const Part* turbo =
                   findPart(career.car.parts[PartKind::Turbocharger], PartKind::Turbocharger)) {
        setup.highestBoostStep = turbo->traits.highestBoostStep;
    }
    if (setup.boostStep > setup.highestBoostStep) {
        setBoostStep(career, setup.highestBoostStep);
    }
}

constexpr bool isWithin(int value, int lowest, int highest) {
    return value >= lowest && value <= highest;
}

SideView sideViewOf(const CareerState& career) {
    const int front = career.setup.front.height;
    const int rear = career.setup.rear.height;
    // Clearances of 21 and 21 give 42 * 0.13 = 5.46, so 5.
    SideView view{.rideHeight = whole((front + rear) * 0.13)};
    if (front != rear) {
        view.stance = front < rear ? Stance::NoseDown : Stance::NoseUp;
    }
    // The smallest carbon rims pass for steel ones.
    if (const Part* rims = findPart(career.car.parts[PartKind::Rims]);
        rims && rims->name != "12´-Hiilikuitu") {
        view.wheels = rims->traits.rims;
    }
    return view;
}

/// Every change of a box, by the player or from here, sets off that box's own rule.
void setTachometerBox(DisplaySettings& display, Tachometer box, bool ticked) { // NOLINT(misc-no-recursion)
    using enum Tachometer;
    struct Exclusion {
        Tachometer whileTicked;
        std::array<Tachometer, 2> unticks;
    };
    constexpr EnumArray<Tachometer, Exclusion> exclusions{{{
        {Analog, {Analog, ConstantRevs}},
        {Digital, {Digital, ConstantRevs}},
        {ConstantRevs, {Digital, Analog}},
    }}};

    // This ends the recursion: the nested calls only untick, and a box already unticked returns
    // here.
    if (display.ticked[box] == ticked) {
        return;
    }
    // Stored before the rule is tested, because the rule may depend on this very box.
    display.ticked[box] = ticked;
    if (display.ticked[exclusions[box].whileTicked]) {
        for (const Tachometer other : exclusions[box].unticks) {
            setTachometerBox(display, other, false);
        }
    }
    // Comes after the nested calls, which also write it, so the box that started the change is the
    // one shown, even when it was unticked.
    display.shown = box;
}

} // namespace

// The match is exact, which works because setBoostStep copies the pressure from the same table.
// The 0 of a car without a wastegate has no row and yields the empty step.
BoostStep boostStepAt(double bar) {
    const auto* step = std::ranges::find(boostSteps, bar, &BoostStep::bar);
    return step == boostSteps.end() ? BoostStep{} : *step;
}

void openSetup(Game& game) {
    if (!hasCar(game.career)) {
        return game.messages.tell("Sinulla ei ole autoa...");
    }
    showOnlyView(game.screen, Window::Setup);
    // The turbo may have changed since the last visit, and moveBoostBar checks only the stored
    // limit.
    limitBoostToTurbo(game.career);
    game.setupForm.nitrousSectionShown = game.career.car.has(Machining::Nitrous);
}

void closeSetup(Game& game) {
    game.screen.hide(Window::Setup);
    if (game.career.setup.boost == 1.5) {
        game.messages.tell("1.5 Ahtopaineet saattavat hajoittaa tekniikkasi herkästi");
    }
    game.screen.show(Window::Main);
}

void moveClearanceBar(Game& game, Axle axle, int position) {
    Clearance& clearance = axle == Axle::Front ? game.career.setup.front : game.career.setup.rear;
    if (clearance.barPosition != position && isWithin(position, 1, 30)) {
        // Position 1 gives 30 and position 30 gives 1. Both numbers are replaced together, and the
        // side view is then worked out from the new heights.
        clearance = {.height = 31 - position, .barPosition = position};
        game.setupForm.sideView = sideViewOf(game.career);
    }
}

void moveBoostBar(Game& game, int step) {
    if (step == game.career.setup.boostStep || !isWithin(step, 0, game.career.setup.highestBoostStep)) {
        return;
    }
    setBoostStep(game.career, step);
    if (!game.career.car.has(Machining::Wastegate)) {
        game.messages.tell("Sinulla ei ole hukkaportin säätöä asennettuna");
    }
}

void moveIgnitionBar(Game& game, int position) {
    // Wider than the effects reach: ignitionEffect treats 5 and 6 as 4, and -5 and -6 as -4.
    if (isWithin(position, -6, 6)) {
        game.career.setup.ignition = position;
    }
}

void moveMixtureBar(Game& game, int position) {
    // The four positions are the indices of mixtureText, where at() would throw for another.
    if (isWithin(position, 0, 3)) {
        game.career.setup.nitrousMixture = position;
    }
}

void moveNozzleBar(Game& game, int position) {
    if (isWithin(position, 0, 5)) {
        game.career.setup.nitrousNozzle = position;
    }
}

void moveSpeedBar(Game& game, int step) {
    // The range follows the length of the table, so a new speed needs no change here.
    if (!isWithin(step, 0, static_cast<int>(animationSpeeds.size()) - 1)) {
        return;
    }
    game.display.interval = animationSpeeds.at(static_cast<std::size_t>(step)).interval;
    game.display.speedStep = step;
}

void clickTachometerBox(Game& game, Tachometer box) {
    setTachometerBox(game.display, box, !game.display.ticked[box]);
}

std::string_view mixtureText(const CarSetup& setup) {
    constexpr auto shares = std::to_array<std::string_view>({"1/4", "2/4", "3/4", "4/4"});
    return shares.at(static_cast<std::size_t>(setup.nitrousMixture));
}

void inspectNitrous(Game& game) {
    constexpr Markka price = 100;
    if (!game.career.setup.inspectionDue) {
        return; // the button is disabled
    }
    // Exactly 100 is enough. Payment and the cleared flag go together, so a second click costs
    // nothing.
    if (game.career.money < price) {
        return game.messages.tell("Ei ole varaa tarkistuksiin");
    }
    addMoney(game.career.money, -price);
    game.career.setup.inspectionDue = false;
}

void buySetupTips(Game& game) {
    constexpr Markka price = 5;
    if (game.career.money < price) {
        return game.messages.tell("No kyllä nyt taitaa mennä huonosti, ku ei edes vitosta löydy!!");
    }
    addMoney(game.career.money, -price);
    game.messages.tell("Virranjakaja = Vasemmalle ennakkoon, Nostaa kierroksia, mutta vähentää vääntöä. "
                       "Oikealle myöhäseen. Ei kierrä niin paljoa, mutta vääntö kasvaa");
    game.messages.tell(
        "Äkäinen alusta = Hyvän pidon saamiseksi laske keula maihin, mutta jätä perälle varaa lähdössä "
        "tapahtuvalle väännölle, joka vääntää perän maihin. Pitkille matkoilla on hyvä käyttää alustaa joka "
        "on sopivan matala edestä ja takaa, se varmistaa tasaisen kyydin.");
    if (game.career.car.has(PartKind::Turbocharger)) {
        game.messages.tell(
            "Ahtopaineet = Säädä itse mihin haluat, mutta omalla riskillä! Liian suuret paineet saattavat "
            "hajoittaa autosi. Mutta liian pienillä bar:eilla turbosi saattaa olla melko tehoton. Cooler ja "
            "takomännät auttavat kuitenkin tekniikkaa kestämään.");
    }
    if (game.career.car.has(Machining::Nitrous)) {
        game.messages.tell(
            "Ilokaasusäädöissä kannattaa antaa seoksen olla pienellä. Suurella seoksella saatat pistää koko "
            "konehuoneen remonttiin. Suuttimella säädetään kuinka nopeaa ilokaasu kulutetaan.");
    }
}

void showSetupHelp(Game& game, SetupHelp topic) {
    switch (topic) {
    case SetupHelp::FrontClearance: return game.messages.tell("Keulan maavara");
    case SetupHelp::RearClearance: return game.messages.tell("Perän maavara");
    case SetupHelp::Gauges:
        return game.messages.tell(
            "Mittaristosta voi valita Viisarimittarin=Analogi, Pykälämittarin=Digitaali sekä "
            "Vakiokierrokset=Ilman mittaria ja kaasunkäyttöä. Vakiokierroksia kannattaa käyttää niillä "
            "koneilla, joilla ei mittaristot toimi. Voit myös valita Vakiokierrokset ja jonku mittarin samaa "
            "aikaa taustalle. Huom! Vakiokierrokset sakottavat jonkuverran auton tehoja lähdössä, koska "
            "kaasu "
            "ei ole pohjassa");
    case SetupHelp::AnimationSpeed:
        return game.messages.tell(
            "Tämä hidastaa animaation kuvanopeutta. Säätö ei toimi kuitenkaan Windows xp:ssä.");
    }
}

void randomizeIgnition(Game& game) {
    game.career.setup.ignition = game.random.below(10) - 5;
}

void resetCarSetup(Game& game) {
    constexpr Clearance standard;
    // The heights come first: a bar already at its standard position is not moved and leaves the
    // standard height standing, while a bar that moves overwrites it.
    game.career.setup.front.height = standard.height;
    game.career.setup.rear.height = standard.height;
    // A bar that has to move makes its clearance 21.
    moveClearanceBar(game, Axle::Front, standard.barPosition);
    moveClearanceBar(game, Axle::Rear, standard.barPosition);
    randomizeIgnition(game);
}

} // namespace sprintys
