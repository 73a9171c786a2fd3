/*
 * Runs the class window in two steps. chooseClass judges the car and records the verdict in
 * game.classForm; enterChosenClass goes on only with an accepted car, tests money, power and
 * readiness, and hands over to enterKnockout. Choosing costs nothing: the fee is passed on with
 * the entry.
 */
#include "knockout/classes.h"

#include "car/performance.h"
#include "knockout/competition_table.h"
#include "knockout/knockout.h"
#include "racing/readiness.h"

#include <algorithm>

namespace sprintys {

namespace {

bool admits(const ClassCompetition& carClass, const PlayerCar& car) {
    // An empty list means that the model does not matter, only the turbo.
    if (carClass.cars.empty()) {
        return !car.has(PartKind::Turbocharger);
    }
    return std::ranges::count(carClass.cars, identifyCar(car.picture)) > 0;
}

} // namespace

// Each condition given to passes is the obstacle, so equality gets through: 200 hp meets a limit
// of 200, 201 hp does not.
bool meetsTerms(Game& game, const EntryTerms& terms, std::string_view tooPoor) {
    return passes(game, game.career.money < terms.fee, tooPoor) &&
           passes(game, game.career.performance.power > terms.powerLimit,
                  "Autosi hevosvoimat ylittävät sallitun rajan");
}

void openClasses(Game& game) {
    showOnlyView(game.screen, Window::Classes);
    game.classForm.chosen.reset();
    game.classForm.carAccepted = false;
    // meetsTerms later relies on this count of the power.
    recountPerformance(game.career);
}

void closeClasses(Game& game) {
    game.screen.hide(Window::Classes);
    game.screen.hide(Window::WorldMap);
}

void chooseClass(Game& game, CarClass carClass) {
    if (game.career.competitions.classClosed[carClass]) {
        return; // won: its button stays disabled
    }
    const ClassCompetition& chosen = classCompetition(carClass);
    game.classForm = {.chosen = carClass, .termsShown = carClass};
    game.classForm.carAccepted = passes(game, !admits(chosen, game.career.car), chosen.refusal);
}

void enterChosenClass(Game& game) {
    const ClassForm& form = game.classForm;
    if (!form.carAccepted || !form.termsShown) {
        return; // "Osallistu" is disabled until a class has accepted the car
    }
    // The fee and the limit are those shown, which stay from the last class chosen.
    const EntryTerms& terms = classCompetition(*form.termsShown).terms;
    // The chain stops at the first test that fails, and form.chosen is tested here before it is
    // dereferenced below.
    if (isFreeToEnter(game) && !isTankEmpty(game) && meetsTerms(game, terms, "Ei ole varaa osallistus!!") &&
        passes(game, !form.chosen, "Valitse ensin luokka") && checkRaceReadiness(game)) {
        game.screen.hide(Window::Classes);
        enterKnockout(game, kindOf(*form.chosen), terms.fee);
    }
}

void showClassInfo(Game& game) {
    game.messages.tell("Osakilpailut eivät tuo sinulle pisteitä. Maailma cup:in aukaisemiseksi on sinun "
                       "voitettava kaikki muut osakilpailut. Pelin läpi pääsemiseksi on kaikki osakilpailut "
                       "voitettava.");
}

} // namespace sprintys
