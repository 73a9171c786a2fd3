/*
 * Enters the team for a knock-out: pays the fee, fills the table of sixteen names and fixes the
 * strip settings that the heats share. enterKnockout refuses nobody, so its callers must test
 * first, as enterNationalCup does here and enterChosenClass does for the classes.
 */
#include "car/performance.h"
#include "economy/sponsors.h"
#include "knockout/knockout.h"
#include "racing/engine_strain.h"
#include "racing/readiness.h"
#include "racing/strip_setup.h"

namespace sprintys {

namespace {

/// Fifteen rivals; a name may come up twice, even the team's own.
void drawKnockoutField(Game& game, const EntrantNameTable& names) {
    // Slot 0 is the team's own and is left alone.
    for (std::size_t slot = 1; slot < KnockoutTable::entrantCount; ++slot) {
        std::string& entrant = game.knockout.names[slot];
        entrant = game.random.pick(names.firstNames);
        entrant += game.random.pick(names.surnames);
    }
}

} // namespace

bool isFreeToEnter(Game& game) {
    return passes(game, isCompetitionRunning(game) || game.screen.isRacing(), "Kilpailu on jo käynnissä");
}

void enterKnockout(Game& game, CompetitionKind kind, Markka fee) {
    CareerState& career = game.career;
    const bool isNationalCup = kind == CompetitionKind::NationalCup;
    addMoney(career.money, -fee);
    game.screen.show(Window::Knockout);
    // Replaces the whole state of the previous knock-out, so it has to come before the rivals are
    // drawn and before power and gearing are stored.
    game.knockout = {.kind = kind, .names = {career.teamName}};
    if (isNationalCup) {
        payCupSupport(game);
    } else {
        advanceWeek(career.date); // once for all four heats
    }
    drawKnockoutField(game, entrantNames(kind));
    game.screen.hide(Window::Main);

    // The heats keep the surroundings, the strain and both stickers that the entry gives them.
    game.strip.surroundings = 2 + game.random.roll(2);
    game.strip.strain = computeEngineStrain(
        career, {.nitrousInspection = false, .difficulty = kind != CompetitionKind::WorldFinal});
    if (isNationalCup) {
        // Done before power and gearing are copied below, so the cup's heats get the clamped
        // figures.
        clampPerformance(career.performance);
        placePlayerSticker(career, game.strip.player);
    } else {
        game.strip.player.sticker.reset();
    }
    game.knockout.power = career.performance.power;
    game.knockout.gearing = career.performance.gearing;
    placeOpponentSticker(game);
}

void enterNationalCup(Game& game) {
    if (!game.career.competitions.nationalCupOpen) {
        return;
    }
    // Tests run from left to right and end at the first failure, before any window is hidden.
    if (isFreeToEnter(game) && hasEssentialParts(game) && !isTankEmpty(game) && checkRaceReadiness(game)) {
        hideViews(game.screen, {Window::SavedGames, Window::Magazine, Window::Classes});
        enterKnockout(game, CompetitionKind::NationalCup);
    }
}

} // namespace sprintys
