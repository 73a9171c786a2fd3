/*
 * Decides by chance whether a race makes the news and picks the article. Each function draws one
 * random number and hands the chosen text to `publishNews`, with the `{team}` marks still in it.
 * The draw is made even when nothing can be printed, which keeps the sequence of random numbers
 * independent of how the race went.
 */
#include "racing/race_news.h"

namespace sprintys {

namespace {

constexpr auto falseStartArticles = std::to_array<std::string_view>({
    "{team} otti taas varaslähdön. {team} on tälläkaudella ollut hieman vaisu lähdöissä, kun taas tuli "
    "varaslähtö kisasta. Kriitikot sanovatkin että hermot ovat pettämässä, mutta fanit luottavat että {team} "
    "nousee taas huipulle.",
    "Varaslähdötkö ongelma? {team} otti taas varaslähdön. Fanit ovat pettyneitä jatkuviin varaslähtöihin, "
    "joiden takia {team} menettää monta arvokasta pistettä sarjavoiton taistelussa.",
    "Surkeaa esitystä! Kriitikot kertovat että {team} ei reaktiossa ole edes keskiarvokuljettajien joukossa, "
    "vaan ottaa aivan liikaa varaslähtöjä. Fanit ovat kumminkin toivovat että {team} saa uuden voittoputken "
    "päälle ja voittaa mestaruuden.",
    "Kenelle tahansa voi tapahtua, sanoo sprintyskisoja seurannut katsoja. {team} otti taas varaslähdön, "
    "mutta niitähän sattuu kaikille. Eihän aina voi tulla täydellistä suoritusta kertoo kisoja katsonut "
    "toiveekkaana.",
});

constexpr auto breakdownArticles = std::to_array<std::string_view>({
    "{team} hajotti taas tekniikan. Katsomo oli taas pettynyt keskeytykseen. Jotkut puhuvat että {team} "
    "käyttää säälivirityksia, jotka hajottavat koneen lisäämättä tehoja.",
    "Uusi keskeytys konerikkoon. {team} otti jälleen keskeytyksen konerikkoon ja jäi pisteittä. Kausi on "
    "mennyt toistaiseksi hyvin, mutta jatko alkaa meneen jo arveluksi, sanovat kriitikot.",
    "{team} menettää pisteitään konerikkoihin. Jälleen kerran kisa keskeytyi nolosti konerikkoon. {team} "
    "kuitenkin varmasti pääsee jaloilleen konerikoista, vaikka kausi ei ole mennyt ihan putkeen, Kertoo eräs "
    "fani.",
});

// Kept apart from the breakdown articles because it needs the opposite result. It answers to the
// index just past the end of that table.
constexpr std::string_view hollowVictoryArticle =
    "{team} säälipistein voittoon, kertoo eräs katsoja sprintyskisoissa. {team} ajoi hienosti kisan, mutta "
    "voitto ei tunnu samalle, kun vastustajan kisa päättyi konerikkoon. Muuten hyvä, mutta jännitystä "
    "puuttui.";

constexpr std::string_view longRaceFalseStartArticle =
    "Aivan käsittämätöntä sanoo pitkänmatkan kisan katsojat. Katsojat odottivat että {team} olisi menestynyt "
    "kilpailussa, tai että varaslähtöä ei mitenkään voisi tulla. Lähdöthän eivät muutenkaan ole tärkeitä "
    "pitkissä matkoissa.";

} // namespace

void reportFalseStart(Game& game) {
    // The index runs from 0 to 5 but there are four articles, so 4 and 5 print nothing and two
    // false starts in six go unreported. A fifth article would make news more frequent, and one
    // beyond the sixth would never be drawn.
    if (const std::size_t article = game.random.index(6); article < falseStartArticles.size()) {
        publishNews(game, falseStartArticles[article]);
    }
}

void reportBreakdown(Game& game) {
    const RaceSetup& strip = game.strip;
    // With three breakdown articles the draw is 0 to 3, and 3 stands for the hollow victory. It
    // has to stay above the early return, or races without the slick would use up one number
    // fewer.
    const std::size_t article = game.random.index(breakdownArticles.size() + 1);
    if (!strip.slick.shown) {
        return;
    }
    // The drawn article must also suit the result: 0 to 2 need the opponent's `top` to be the
    // greater, 3 needs the player's. A draw of 3 in the opposite case prints nothing, and neither
    // does any draw when the two are equal.
    if (article < breakdownArticles.size() && strip.opponent.top > strip.player.top) {
        publishNews(game, breakdownArticles[article]);
    } else if (article == breakdownArticles.size() && strip.player.top > strip.opponent.top) {
        publishNews(game, hollowVictoryArticle);
    }
}

void reportLongRaceFalseStart(Game& game) {
    // `finishLongRace` makes a matching roll of 5 for a loss on a key, which has no article. If
    // the odds change here, that roll has to change with them.
    if (game.random.oneIn(5)) {
        publishNews(game, longRaceFalseStartArticle);
    }
}

} // namespace sprintys
