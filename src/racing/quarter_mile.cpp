/*
 * Enters the player in a quarter-mile league race and later books its outcome. `launchQuarterMile`
 * runs the entry tests, charges the race and fills `game.strip`; the race itself is driven
 * elsewhere and comes back as a `StripOutcome` to `finishDivisionRace`. Every outcome but a draw
 * then goes through `countRaceOffSeason`, which scores the opponents, closes the season if it was
 * the last race and draws the next opponent. Prize and venue come from one table, looked up by the
 * division the career is in at that moment.
 */
#include "racing/quarter_mile.h"

#include "economy/sponsors.h"
#include "racing/league_race.h"
#include "racing/race_news.h"
#include "racing/readiness.h"
#include "racing/seasons.h"
#include "racing/standings.h"
#include "racing/strip_setup.h"

#include <algorithm>

namespace sprintys {

namespace {

struct DivisionRace {
    QuarterMileDivision id;
    Markka prize;
    int venue; // how far up the six surroundings the division races
};

constexpr auto divisionRaces = [] {
    using enum QuarterMileDivision;
    return enumTable<DivisionRace>({
        {Five, 100, 0},
        {Four, 200, 1},
        {Three, 300, 1},
        {Two, 600, 2},
        {One, 1000, 3},
        {Funny, 1300, 3},
        {TopFuel, 1500, 4},
        {Unranked, 1000, 0},
    });
}();

const DivisionRace& raceOf(const CareerState& career) {
    return divisionRaces[career.standings.quarterMile.division];
}

/// The opponent keeps 30 % of its power and breaks down more easily; one time in four the player is caught.
void sabotageOpponent(Game& game) {
    CareerState& career = game.career;
    // Being caught does not call the sabotage off: after the fine and the loss of points the code
    // goes on to weaken the opponent all the same.
    if (game.random.oneIn(4)) {
        game.messages.tell("Jäit sabotoinnista kiinni. Menetit edelliset pisteesi, ja tämän kisan jälkeen "
                           "moottorisi.Lisäksi sait 2000 mk sakot!!");
        addMoney(career.money, -2000);
        career.car.parts[PartKind::Engine].clear(); // the race is still driven with the engine's power
        career.standings.quarterMile.points = 0;
        // No staging tick runs under the message: the lights start counting once it is closed.
        game.timers.staging.start(game.display.interval);
    }
    RaceSetup& strip = game.strip;
    // Scales the prepared power in place, so the strip must be filled first and this must run once
    // per race: 200 becomes 60, and a second run would make it 18.
    strip.opponent.power = whole(strip.opponent.power * 0.3);
    strip.player.gearing = stored(strip.player.gearing - 0.2);
    strip.opponentFailure = 50;
    career.nextOpponent.sabotageOffered = true;
}

/// Two draws, made also when no result is shown.
RaceResult timeStripRace(Game& game, bool countNitrous = true) {
    constexpr std::array factorBySpeed{1.0, 0.8, 0.6, 0.4, 0.3}; // below 101, 101 to below 201, and so on
    const RaceSetup& strip = game.strip;
    // Subtracting 1 keeps a round hundred in the lower band: 100 gives band 0 and 101 gives band
    // 1. A speed of 250 is in band 2 and shows as 0.6 * 250 = 150. The clamp keeps the index
    // inside the five factors for a standing car and for any speed above 500.
    const int band = std::clamp((whole(strip.player.speed) - 1) / 100, 0, 4);
    const int topSpeed = whole(factorBySpeed.at(static_cast<std::size_t>(band)) * strip.player.speed);
    const bool shot = countNitrous && strip.nitrous.shown;
    return timeRace(game.random, strip.raceTicks, topSpeed + (shot ? 15 : 0));
}

void riskHiFiTheft(Game& game) {
    bool& hiFi = game.career.car.accessories.hiFi;
    // The draw stands first so that it is made for a car without hi-fi too. Swapping the two
    // operands would change the random numbers that follow.
    if (game.random.oneIn(15) && hiFi) {
        game.messages.tell(
            "Auto hi-fi laitteistosi oli varastettu yön aikana, eikä sinulla ollut varkaus vakuutusta!!");
        hiFi = false;
    }
}

void crossFinishLine(Game& game, bool won) {
    CareerState& career = game.career;
    const DivisionRace& race = raceOf(career);
    if (won) {
        addToCount(career.wins, 1);
        rewardWin(career, career.standings.quarterMile, race.prize);
    } else {
        addToCount(career.losses, 1);
        game.messages.tell("Hävisit");
    }
    // In these two divisions the strip closes before the result is told. In the others it stays up
    // under the messages until `finishDivisionRace` closes it; for these two that later call just
    // repeats the switch.
    if (race.id == QuarterMileDivision::Funny || race.id == QuarterMileDivision::TopFuel) {
        leaveRaceScreen(game, Window::Strip);
    }
    const RaceResult result = timeStripRace(game);
    if (won) {
        announceWin(game, race.prize, " - Varttimailin aika:", result);
    }
    returnToPits(game, {"Kumesi räjähtivät kilpailussa, kannattaisi olla ensikerralla varovaisempi.",
                        "Muista seuraavaan kisaan tankata autosi kunnolla, ettei tarvitse rullata maaliin."});
    riskHiFiTheft(game);
}

void countRaceOffSeason(Game& game, StripOutcome outcome) {
    QuarterMileSeries& series = game.career.standings.quarterMile;
    --series.racesLeft;
    scoreOpponents(game.random, series);
    fillStandings(game, League::QuarterMile);
    if (series.racesLeft < 1) {
        // A win or a loss was driven to the end; the false starts and a loss before the launch
        // ended on the line. A draw never gets here. When a false start ends the last race, its
        // article is not tried.
        const bool finished = outcome == StripOutcome::Won || outcome == StripOutcome::Lost;
        endDivisionSeason(game, finished ? LastRace::DrivenToTheFinish : LastRace::EndedOnTheLine);
    } else if (outcome == StripOutcome::LostByFalseStart) {
        reportFalseStart(game);
    }
    // Comes last, so that the opponent is drawn after the scoring and any end of season have been
    // dealt with.
    drawNextOpponent(game);
}

} // namespace

void launchQuarterMile(Game& game) {
    CareerState& career = game.career;
    // A competition's table takes every strip race for a heat, so no league race runs beside it.
    if (isCompetitionRunning(game)) {
        return;
    }
    if (isTankEmpty(game) || !passes(game, !hasCar(career), "Sinulla ei ole autoa...")) {
        return;
    }
    // This test stands before the readiness check and `startRaceWeek`, so returning to a race
    // already on the line costs no second week, fee or tyre wear.
    if (game.timers.staging.isRunning()) {
        return game.screen.show(Window::Strip); // a race on the line is only brought back to view
    }
    if (game.timers.stripRace.isRunning() || game.screen.isShown(Window::Road) || !checkRaceReadiness(game)) {
        return;
    }
    startRaceWeek(game, 7);
    // The cap is needed for the highest venue: a roll of 3 on top of 4 makes 7, which is cut to
    // the last surroundings, 6.
    game.strip.surroundings = std::min(game.random.roll(3) + raceOf(career).venue, 6);
    if (career.difficulty.career != Level::Impossible) { // "Mahdoton" plays as "Ammattilainen"
        setPlayingLevel(game, career.difficulty.career);
    }
    game.screen.hide(Window::Main);
    // The wear is charged on entry, so a draw or a false start costs as much tyre life as a full
    // race.
    addToCount(career.car.tyreLife, -1);
    prepareStrip(game);
    paySponsorFee(career);
    placePlayerSticker(career, game.strip.player);
    if (career.nextOpponent.sabotageOrdered) {
        sabotageOpponent(game);
    } else {
        // `sabotageOpponent` sets this to 50, so a race without sabotage puts it back to 0.
        game.strip.opponentFailure = 0;
    }
}

void finishDivisionRace(Game& game, StripOutcome outcome) {
    switch (outcome) {
    // Returns before `countRaceOffSeason`: the race stays in the season's count and the opponent
    // is not redrawn, though the week, the fee and the tyre wear are already spent.
    case StripOutcome::Draw: return leaveRaceScreen(game, Window::Strip); // nothing counts
    case StripOutcome::Won:
    case StripOutcome::Lost:
        crossFinishLine(game, outcome == StripOutcome::Won);
        leaveRaceScreen(game, Window::Strip);
        reportBreakdown(game);
        break;
    case StripOutcome::WonByFalseStart:
        // The point and the prize are given, but `career.wins` is not raised and no result box is
        // shown. The case then goes on into the clearing up it shares with a loss before the
        // launch.
        rewardWin(game.career, game.career.standings.quarterMile, raceOf(game.career).prize);
        [[fallthrough]];
    case StripOutcome::LostBeforeLaunch:
        useUpSabotage(game.career.nextOpponent);
        timeStripRace(game, false);
        game.strip.dashboard.shown = false;
        leaveRaceScreen(game, Window::Strip);
        break;
    case StripOutcome::LostByFalseStart: leaveRaceScreen(game, Window::Strip); break;
    }
    countRaceOffSeason(game, outcome);
}

} // namespace sprintys
