/*
 * Shows the league tables and sells two services concerning the next opponent. Opening the panel
 * and switching the league both end in `fillStandings`, which copies the points into the list, so
 * later changes show only after another fill. The two purchases check the money first and charge
 * only once nothing can stop the sale.
 */
#include "racing/standings.h"

#include "common/text.h"

#include <algorithm>

namespace sprintys {

/// The points count as numbers, so 2 comes before 10; equal points go by the name, whatever its case.
void fillStandings(Game& game, League league) {
    const DivisionStandings& standings = game.career.standings;
    // The two series are different types with `Season` as their base; the cast gives the
    // conditional a common type and lets it yield a reference without a copy.
    const Season& season = league == League::QuarterMile ? static_cast<const Season&>(standings.quarterMile)
                                                         : standings.longDistance;
    std::vector<StandingsLine>& lines = game.standingsForm.lines;
    // The player goes in first, marked by `true`. The stable sort then keeps that line ahead of a
    // rival with equal points and the same name.
    lines = {{season.points, game.career.teamName, true}};
    for (std::size_t rival = 0; rival < opponentCount; ++rival) {
        lines.push_back({season.opponentPoints[rival], standings.roster[rival]});
    }
    std::ranges::stable_sort(
        lines, {}, [](const StandingsLine& line) { return std::pair(line.points, caseFolded(line.name)); });
}

std::string standingsText(const StandingsLine& line) {
    return concat(line.points, " - ", line.name);
}

void openStandings(Game& game) {
    showOnlyView(game.screen, Window::StandingsPanel);
    showLeague(game, League::QuarterMile);
}

void showLeague(Game& game, League league) {
    game.standingsForm.heading = league;
    fillStandings(game, league);
}

void closeStandings(Game& game) {
    game.screen.hide(Window::StandingsPanel);
}

void buyOpponentFigures(Game& game) {
    constexpr Markka price = 100;
    // Exactly 100 is enough and leaves nothing.
    if (game.career.money < price) {
        return game.messages.tell("Ei ole varaa..");
    }
    addMoney(game.career.money, -price);
    const Opponent& rival = game.career.nextOpponent.car;
    game.messages.tell(concat("Auton hevosvoimat :", rival.power, " - välityssuhde :", rival.gearing));
}

void orderSabotage(Game& game) {
    constexpr Markka price = 500;
    if (!game.career.nextOpponent.sabotageOffered) {
        return;
    }
    if (game.career.money < price) {
        return game.messages.tell("Ei sinulla ole varaa");
    }
    // A refusal costs nothing and leaves the offer open.
    if (game.messages.ask("Sabotoinnin ehdot", "Seuraavan vastustajan sabotointi maksaa 500. "
                                               "Kiinnijäämisestä ja epäonnistumisesta on omat riskinsä.")) {
        addMoney(game.career.money, -price);
        game.career.nextOpponent.sabotageOrdered = true;
        game.career.nextOpponent.sabotageOffered = false;
    }
}

} // namespace sprintys
