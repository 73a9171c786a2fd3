/*
 * Keeps the world tour's map: which boxes it shows, what the pointer names and when a click enters
 * a round. The boxes shown are worked out when the map opens, and `enterRound` accepts only those.
 */
#include "knockout/world_tour.h"

#include "car/performance.h"
#include "knockout/competition_table.h"
#include "knockout/knockout.h"
#include "racing/readiness.h"

namespace sprintys {

namespace {

using enum WorldTourRound;

constexpr auto rounds = enumTable<TourRound>({
    {Usa, "U.S.A:n osakilpailu", {1500, 500}},
    {England, "Englannin osakilpailu", {700, 200}},
    {Germany, "Saksan osakilpailu", {1000, 350}},
    {France, "Ranskan osakilpailu", {500, 150}},
    {Russia, "Venäjän osakilpailu", {300, 150}},
    {Final, "Maailmanmestaruus cup", {5000, 800}},
});

bool isReadyForFinal(Game& game) {
    if (!hasEssentialParts(game)) {
        return false;
    }
    recountPerformance(game.career);
    return headFitsEngine(game);
}

} // namespace

const TourRound& tourRound(WorldTourRound round) {
    return rounds[round];
}

void openWorldMap(Game& game) {
    if (game.career.competitions.worldTourClosed || !checkRaceReadiness(game)) {
        return;
    }
    game.screen.show(Window::WorldMap);
    pointAtMap(game);
    WorldTour& tour = game.career.competitions.worldTour;
    // The final starts as shown and is taken back by each country whose box is still up, so it
    // appears only when none is left. A country's own box has to be settled first, or one already
    // won could still hold the final back.
    tour[Final].shown = true;
    for (const WorldTourRound country : {Usa, England, Germany, France, Russia}) {
        tour[country].shown &= !tour[country].won;
        tour[Final].shown &= !tour[country].shown;
    }
}

void pointAtRound(Game& game, WorldTourRound round) {
    WorldMapForm& form = game.worldMapForm;
    form.named = round;
    form.termsShown = round;
    if (round != Final) {
        form.flag = round;
    }
}

void pointAtMap(Game& game) {
    game.worldMapForm.named.reset();
    game.worldMapForm.flag.reset();
}

void closeWorldMap(Game& game) {
    game.screen.hide(Window::WorldMap);
}

void enterRound(Game& game, WorldTourRound round) {
    if (!game.screen.isShown(Window::WorldMap) || !game.career.competitions.worldTour[round].shown) {
        return; // only a box on the open map can be clicked
    }
    const EntryTerms& terms = rounds[round].terms;
    // Tested from left to right and stopped at the first refusal; the classes are closed and the
    // fee is handed on only when all the tests pass.
    if (isFreeToEnter(game) && meetsTerms(game, terms, "Ei ole varaa osallistua!!") &&
        (round != Final || isReadyForFinal(game))) {
        closeClasses(game);
        enterKnockout(game, kindOf(round), terms.fee);
    }
}

} // namespace sprintys
