#include "shell/completion.h"

#include "common/text.h"
#include "shell/high_scores.h"
#include "shell/new_game.h"
#include "shell/team_name.h"

#include <algorithm>

namespace sprintys {
namespace {

constexpr std::string_view cheaterMark = " *";

struct MoneyBonus {
    Markka above;
    int points;
};

constexpr auto moneyBonuses = std::to_array<MoneyBonus>({
    {5000, 1},
    {10000, 3},
    {100000, 7},
    {500000, 8},
    {1000000, 10},
    {2000000, 20},
});

void scoreCareer(CareerState& career) {
    constexpr double pointsPerHorsepower = 0.2;
    constexpr int pointsPerWin = 10;
    career.score = stored(whole(career.score) + pointsPerHorsepower * career.performance.power);
    for (const MoneyBonus& bonus : moneyBonuses) {
        if (career.money > bonus.above) {
            career.score = whole(career.score) + bonus.points;
        }
    }
    // Counted as a decimal: ten points a win are more than an int holds at the most wins a file keeps.
    career.score = whole(career.score) + pointsPerWin * static_cast<double>(career.wins - career.losses);
}

void enterCareer(Game& game) {
    if (!enterHighScore(game, {game.career.teamName, whole(game.career.score)})) {
        return game.messages.tell("Harmi, et päässyt kunnialistalle..");
    }
    // At once: the player may well quit from the end panel without closing the table.
    storeHighScores(game);
}

/// The last level has no step: it goes on as it is.
struct LevelStep {
    Level from;
    Markka money;
    Level next;
};

constexpr auto levelSteps = std::to_array<LevelStep>({
    {Level::Beginner, 4000, Level::Normal},
    {Level::Normal, 3000, Level::Professional},
    {Level::Professional, 2000, Level::Impossible},
});

} // namespace

std::string_view endText(Level named) {
    switch (named) {
    case Level::Beginner:
        return "Onneksi olkoon. Olet läpäissyt sprintyspelin helpoimman tason. Mutta on otettava huomioon, "
               "että "
               "helpoin taso on alottelijoille ja tämän jälkeen olet varmasti jo kokeneempi pelaaja. Jos "
               "vielä "
               "jatkat peliä niin taso nousee yhden asteen, joten kannattaa kokeilla. Kannattaa kävästä "
               "autokaupan kautta, sieltä saattaa nimittäin löytyä uusia autoja...";
    case Level::Normal:
        return "Onneksi olkoon erittäin paljon!! Olet läpäissyt sprintyspelin normaalitasolla, joka on jo "
               "arvostettava suoritus. Kaikki pokaalit komeilevat hyllyssä, mutta jotenkin jäi sellainen "
               "tunne, "
               "että pelissä ei ollut tarpeeksi haastetta. Joten jos jatkat vielä pelaamista, niin taso "
               "nousee "
               "yhdellä asteella. Ammattilaisen vaikeustaso on haastava, mutta sen läpäisy paljon "
               "arvostetumpi "
               "ja palkitumpi.";
    case Level::Professional:
    case Level::Impossible: break;
    }
    return "Todella mahtavaa!!! Olet ammatilais tason sprintyksen mestari, olet suorittanut kaikki "
           "divisioonat ja "
           "kilpailut. Tämä on ihailtava suoritus, johon moni ei varmasti olisi pystynyt. Sprintyspelin "
           "huijauksia: kirjoita nimesi tilalle: Sprintyskassa, Sprintysvaunu, Sprintysvara, "
           "Sprintystukijoita, "
           "Sprintysmaalit, Sprintyspolku, Sprintysviilaus, ja muita vastaavia sanoja. Huijaukset eivät "
           "toimi "
           "vaikeimmalla tasolla.";
}

bool checkGameCompletion(Game& game) {
    CareerState& career = game.career;
    if (!allWon(career.trophies)) {
        return false;
    }
    game.timers.completion.stop();
    game.screen.hide(Window::GaragePanel);
    game.screen.show(Window::EndPanel);
    game.endForm.completedAt = career.difficulty.named;
    game.screen.show(Window::HighScores);
    career.competitions.classClosed = {};
    for (const Vehicle vehicle : {Vehicle::Lawnmower, Vehicle::Tractor}) {
        game.shop.onOffer[vehicle] = true;
    }
    loadHighScores(game);
    // Every "Talli" runs the completion again while the shelf is full; the career is scored only once.
    if (career.completionScored) {
        return true;
    }
    career.completionScored = true;
    scoreCareer(career);
    // Once: a continued career carries its mark on. The mark goes after the first letters that the
    // player may type, so that a longer name shown and edited grows no longer than the files keep it.
    if (career.cheater && !career.teamName.ends_with(cheaterMark)) {
        renameTeam(game, firstLetters(career.teamName, longestTypedTeamName) + std::string(cheaterMark));
    }
    enterCareer(game);
    return true;
}

void continueAtNextLevel(Game& game) {
    CareerState& career = game.career;
    Difficulty& difficulty = career.difficulty;
    game.messages.tell("Peli alkoi muuten alusta, mutta menestyksesi ja keräämäsi pisteet jäävät muistiin");
    game.screen.hide(Window::EndPanel);
    ++difficulty.continuations;
    game.timers.completion.start(completionInterval);
    const auto* step = std::ranges::find(levelSteps, difficulty.named, &LevelStep::from);
    if (step != levelSteps.end()) {
        career.money = step->money;
        difficulty.named = step->next;
        if (step->next == Level::Impossible) {
            game.startForm.levelShown = Level::Impossible; // the bar stays at the top, where it plays
        } else {
            setPlayingLevel(game, step->next);
        }
        difficulty.career = step->next;
    }
    resetCareer(game);
    career.completionScored = false; // the new career is scored when it too is complete
}

} // namespace sprintys
