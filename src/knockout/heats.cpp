/*
 * Runs a knock-out competition from heat to heat. `launchHeat` sets up the strip with the car as
 * entered and a new opponent, and the finished race comes back through `finishStripRace` to
 * `finishHeat`. A win moves the bracket and the heat number on in `game.knockout`; a draw changes
 * neither, so the heat can be launched again. A loss, or the fourth win, closes the competition
 * through `endKnockout`.
 */
#include "knockout/competition_table.h"
#include "knockout/heat_opponents.h"
#include "knockout/knockout.h"
#include "racing/league_race.h"
#include "racing/quarter_mile.h"
#include "racing/readiness.h"
#include "racing/seasons.h"
#include "racing/strip_setup.h"

namespace sprintys {

namespace {

constexpr int finalHeat = 4;

/// Coins decide every pair of the stage just raced, the player's too, whose toss is then overruled.
void advanceBracket(Game& game) {
    KnockoutTable& table = game.knockout;
    // The names of each stage follow those of the stage before in one array. With 16 entrants,
    // heat 2 has 16 >> 2 = 4 pairs and starts at pair 16 - 8 = 8: names 16 to 23 are tossed into
    // slots 24 to 27.
    const std::size_t pairs = KnockoutTable::entrantCount >> table.heat;
    const std::size_t firstPair = KnockoutTable::entrantCount - 2 * pairs;
    for (std::size_t pair = firstPair; pair < firstPair + pairs; ++pair) {
        table.names.at(KnockoutTable::entrantCount + pair) = table.names.at(2 * pair + game.random.index(2));
    }
    // The player stands first in every stage, so this slot is also the first name of the next
    // stage's first pair. The heat number goes up last, because the sums above need the stage just
    // raced.
    table.names.at(KnockoutTable::entrantCount + firstPair) = game.career.teamName;
    ++table.heat;
}

// A class once closed stays closed. A won round of the world tour also loses its box on the map,
// and winning the world final shuts the tour, after which `openWorldMap` returns at once.
void closeWonCompetition(CompetitionProgress& progress, CompetitionKind kind) {
    for (const CarClass carClass : allOf<CarClass>()) {
        progress.classClosed[carClass] |= kindOf(carClass) == kind;
    }
    if (const auto round = roundOf(kind)) {
        progress.worldTour[*round] = {.won = true, .shown = false};
    }
    progress.worldTourClosed |= kind == CompetitionKind::WorldFinal;
}

void awardKnockout(Game& game) {
    CareerState& career = game.career;
    const Competition& won = competition(game.knockout.kind);
    // Emptied for every competition; only the national cup writes a new article below.
    game.magazine.article.clear();
    game.messages.tell(won.congratulation);
    addMoney(career.money, won.prize);
    if (won.trophy) {
        awardTrophy(career.trophies, *won.trophy);
    }
    closeWonCompetition(career.competitions, won.id);
    if (won.id == CompetitionKind::NationalCup) {
        game.magazine.article =
            aboutTeam(game, "Loistavaa menestystä cup kisoissa. {team} voitti viikonvaihteessa sprintyscupin "
                            "kilpailut ja keräsi koko potin itselleen. {team} tuntuu nyt niittävän mainetta "
                            "ja menestystä ympäri Suomea. Onkohan tästä kuljettajasta tulossa uusin "
                            "menestyvä lupaus. Fanit ovat ainakin ottaneet voiton iloisin mielin vastaan.");
    }
}

void winHeat(Game& game, bool byFalseStart) {
    constexpr auto stageMessages = std::to_array<std::string_view>(
        {"Ensimmäiset karsinnat voitettu", "Jatkopaikka varmistettu", "Semi finaalit voitettu!!!"});
    // Read before `advanceBracket` raises it. The final has to branch off first, since there are
    // messages for heats 1 to 3 only; a semi-final won by a false start has a message and 500 of
    // its own.
    const int heat = game.knockout.heat;
    advanceBracket(game);
    stopRaceTimers(game.timers);
    game.screen.hide(Window::Strip);
    if (heat == finalHeat) {
        awardKnockout(game);
        endKnockout(game);
    } else if (heat == finalHeat - 1 && byFalseStart) {
        game.messages.tell("Semi finaalit voitettu, Finaalipalkinto 500");
        addMoney(game.career.money, 500);
    } else {
        game.messages.tell(stageMessages.at(static_cast<std::size_t>(heat - 1)));
    }
}

void dropOut(Game& game, std::string_view message) {
    game.messages.tell(message);
    endKnockout(game);
}

} // namespace

void launchHeat(Game& game) {
    // The heat starts afresh from the car as it was entered; the rest of the strip is as the last race left
    // it.
    if (isCompetitionRunning(game) && !game.screen.isRacing() && hasEssentialParts(game) &&
        headFitsEngine(game, 1)) {
        stageCars(game, game.knockout.power, game.knockout.gearing);
        if (!game.career.sponsor.sticker) {
            game.strip.player.sticker.reset(); // the sponsor has gone since the entry, and its sticker too
        }
        // Drawn anew at each launch, so a heat repeated after a draw can bring another car from
        // the same table.
        placeOpponent(game.strip, drawHeatOpponent(game));
    }
}

// Only `Won` and `Lost` are entered in the career's wins and losses; a false start decides the
// heat without being counted.
void finishHeat(Game& game, HeatOutcome outcome) {
    switch (outcome) {
    case HeatOutcome::Won: addToCount(game.career.wins, 1); return winHeat(game, false);
    case HeatOutcome::WonByFalseStart: return winHeat(game, true);
    case HeatOutcome::Lost:
        addToCount(game.career.losses, 1);
        dropOut(game, "Tipahdit sarjasta, onnea ensikerralle");
        if (!game.magazine.article.empty()) {
            game.screen.show(Window::Magazine);
        }
        return drawNextOpponent(game);
    case HeatOutcome::LostByFalseStart:
        return dropOut(game, "Tipahdit Cup:ista, parempaa onnea ensi kerralla.");
    case HeatOutcome::LostBeforeLaunch:
        timeRace(game.random, game.strip.raceTicks, 0); // timed like any race, though no result is shown
        return dropOut(game, "Tipahdit taulukosta, parempaa onnea ensi kerralla.");
    case HeatOutcome::Draw: return game.screen.hide(Window::Strip); // the same heat again, from the table
    }
}

void finishStripRace(Game& game, StripOutcome outcome) {
    isCompetitionRunning(game) ? finishHeat(game, outcome) : finishDivisionRace(game, outcome);
}

// Works only between heats, so unlike `endKnockout` it stops no timers and leaves no strip.
void abandonKnockout(Game& game) {
    if (!isCompetitionRunning(game) || game.screen.isRacing()) {
        return;
    }
    game.screen.show(Window::Main);
    game.messages.tell("Keskeytit Cup:in, parempaa onnea ensikerralle.");
    game.screen.hide(Window::Knockout);
    game.career.competitions.nationalCupOpen = false;
}

void endKnockout(Game& game) {
    stopRaceTimers(game.timers);
    leaveRaceScreen(game, Window::Strip);
    game.screen.hide(Window::Knockout);
    game.career.competitions.nationalCupOpen = false;
}

// The prize here is plain text; `awardKnockout` pays what the competition's own entry says, so the
// two have to be changed together.
void showKnockoutInfo(Game& game) {
    game.messages.tell("Sprintys Cup:issa osallistuu kaikki divisioonavoittajat ympäri maata, Osallistujat "
                       "saattavat olla niin "
                       "huonoista kuin hyvistä sarjoista, joten taso vaihtelee. Cup:issa on pudotustaulukko, "
                       "josta 1 häviöllä "
                       "tipahtaa heti, 4 voitolla voittaa cup mestaruuden. Kaikki lähdöt ovat samana "
                       "päivänä, joten autoa ei "
                       "ehdi korjata lähtöjen välissä. Voittopalkinto on 10.000 ja cuppokaali.");
}

} // namespace sprintys
