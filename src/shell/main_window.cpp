/*
 * Opens and closes the garage panel, keeps the picked car's name in garageForm, and ends the
 * program either after a question, at once, or when the last window has gone.
 */
#include "shell/main_window.h"

#include "car/performance.h"
#include "shell/completion.h"
#include "shell/garage.h"

namespace sprintys {

void openGarage(Game& game) {
    showOnlyView(game.screen, Window::GaragePanel);
    if (checkGameCompletion(game)) {
        return; // the end panel stands in for the garage
    }
    CareerState& career = game.career;
    game.garageForm.carShown = hasCar(career);
    // Winning and showing are separate flags; one of these trophies won since the last visit
    // counts as shown from here on.
    for (const Trophy trophy : {Trophy::National, Trophy::TopFuel, Trophy::LongDistance, Trophy::Cup}) {
        if (career.trophies[trophy].won) {
            career.trophies[trophy].shown = true;
        }
    }
    recountPerformance(career);
    // Clamping works on the recounted figures, so it has to follow the recount.
    clampPerformance(career.performance);
    refreshGarageList(game);
}

void closeGarage(Game& game) {
    game.screen.hide(Window::GaragePanel);
}

void pickParkedCar(Game& game, std::string name) {
    game.garageForm.pickedCar = std::move(name);
}

void askToQuit(Game& game) {
    if (!game.messages.ask("Sulje Sprintys 1.5", "Menetät kaiken, oletko täysin varma?")) {
        return;
    }
    game.screen.hide(Window::Road);
    game.screen.hide(Window::Strip);
    game.screen.quit();
}

void quitAtOnce(Game& game) {
    game.screen.quit();
}

void closeStartWindow(Game& game) {
    game.screen.hide(Window::Start);
    if (!game.screen.showsAnyWindow()) {
        game.screen.quit();
    }
}

} // namespace sprintys
