/*
 * Sells an issue of the magazine: it charges for it, picks an article that suits the state of the
 * career, publishes it and has new small ads drawn. Articles sit in a table beside a condition,
 * and topics are drawn at random until one whose condition holds comes up. Some of the words in
 * braces are filled in here, while {team} is passed on as it stands to publishNews. The article
 * and the ads panel share the magazine window, so reading and closing both put the panel away.
 */
#include "economy/magazine.h"

#include "common/text.h"
#include "economy/classified_ads.h"

#include <climits>

namespace sprintys {
namespace {

// The condition of articles that fit at any time. drawArticle relies on the table having some of
// these, since they guarantee that its search can end.
bool always(const CareerState& /*career*/) {
    return true;
}

// "Between" leaves out both ends.

template <int Above, int Below>
bool racesLeftBetween(const CareerState& career) {
    // racesLeftBetween<2, 5> holds for 3 and 4 races left. With exactly 2, 5 or 8 left, none of
    // the four season articles in the table fits, and other topics fill the issue.
    const int racesLeft = career.standings.quarterMile.racesLeft;
    return racesLeft > Above && racesLeft < Below;
}

template <int After, int Before>
bool yearBetween(const CareerState& career) {
    // The table's decades meet at 1970, 1980 and 1990, and those years themselves belong to
    // neither side: yearBetween<1970, 1980> runs from 1971 to 1979.
    return career.date.year > After && career.date.year < Before;
}

template <int Year>
bool inYear(const CareerState& career) {
    // Used for articles that announce a novelty for the following year, so each one fits during a
    // single year only.
    return career.date.year == Year;
}

/// The counts as numbers: 9 wins are fewer than 10 losses.
bool isOnWinningStreak(const CareerState& career) {
    // Equal counts are no streak, so a career without any races does not get this article.
    return career.wins > career.losses;
}

bool hasNitrous(const CareerState& career) {
    return career.car.has(Machining::Nitrous);
}

/// 2 bar and up: 1.8 bar still counts as 1.
bool hasHighBoost(const CareerState& career) {
    return whole(career.setup.boost) > 1.2;
}

bool isInNationalCup(const CareerState& career) {
    return career.competitions.nationalCupOpen;
}

// A condition is a plain function pointer without data of its own. Limits such as years are
// therefore template arguments, which make a separate function for each use in the table.
struct Topic {
    bool (*isTimely)(const CareerState&);
    std::string_view article;
};

// The order of the entries does not matter, and several conditions can hold at once. A timely
// topic gets no precedence over one that always fits. INT_MIN and INT_MAX leave a range open at
// that end. An article may use {team}, {people} and {division} as often as it likes, or not at
// all.
constexpr auto topics = std::to_array<Topic>({
    {racesLeftBetween<INT_MIN, 2>,
     "Taas alkaa sprintyskausi olevan lopuillaan ja viimeisistä pisteistä taistellaan rankasti. Saa nähdä "
     "kuka lopuksi vie voiton, sillä taistelu on ollut todella tiukkaa tällä kaudella."},
    {racesLeftBetween<2, 5>,
     "Taas alkaa sprintyskausi olemaan loppua kohti. Pisteet alkavat jakamaan jo kilpailijat nousijoihin ja "
     "tipahtajiin, mutta saa nähdä miten tässä vielä käy."},
    {racesLeftBetween<5, 8>,
     "Sprintyksen kausi on tuntunut alkavan ihan normaaliin tapaan. Pisteet jakautuvat tasaisesti "
     "kilpailijoille eikä suurempia muutoksia viimekauteen tunnu olevan."},
    {racesLeftBetween<8, INT_MAX>,
     "Uusi kausi tekee taas tuloaan ja autot alkavat olla jo huippukunnossa. Saa nähdä miten pisteet "
     "lähtevät jakautumaan kun kautta päästään etenemään pidemmälle."},
    {isOnWinningStreak, "{team} voittoputki jatkuu.{team} tuntuu olevan hyvässä iskussa tälläkaudella ja on "
                        "pitänyt kilpailupisteensä tasaisesti hyvissä asemissa."},
    {hasNitrous,
     "Koneinsinöörit ovat varoittaneet ilokaasujärjestelmien vaarallisuudesta. Järjestelmän tarkistus onkin "
     "erittäin tärkeä asia kaasua käyttäen, sillä yksikin kipinän jääminen väliin räjäyttää sylinterin."},
    {hasHighBoost, "Koneinsinöörit ovat tutkineet ahtopaineiden suorituskykyä korkeilla paineilla. Tuloksena "
                   "oli että turboja käytettäessä yli 1.2 bar:illa turbojen kestävyys heikkeni erittäin "
                   "suuresti. Suositeltavaa onkin juuri sopivat paineet."},
    {inYear<1974>,
     "Insinöörit lupailevat turboahdinta seuraavaksi vuodeksi. Turboahdolla saadaan moottorille aikaan "
     "valtavat tehot. Turbopakosarjalle ja turboyhdistelmälle luvataan tehoja lähes 100 hv."},
    {inYear<1976>,
     "Insinöörit lupailevat cooler jäähdytintä turbolle seuraavaksi vuodeksi. Cooler jäähdyttää ahtoilman "
     "eli antaa turbolle kestävyyttä ja suorituskykyä. Lisätehoja lupaillaan lähes 20 hv."},
    {inYear<1977>,
     "Seuraavalle vuodelle lupailaan hukkaporin säätöä ensivuodelle. Hukkaportin säätö mahdollistaa turbon "
     "ahtopaineiden säädön. Ahtopaineiden säädöllä voidaan saada aikaan jopa 30 hv."},
    {inYear<1979>, "Seuraavalle vuodelle lupaillaan sips teholastusarjaa ruisku järjestelmille. Supersips "
                   "antaa ruiskulle maksimaalisen suorituskyvyn ja tuo lisää noin kymmenisen hevosvoimaa."},
    {inYear<1984>, "Ensi vuodelle luvataan ilokaasujärjestelmää sanovat insinöörit. Ilokaasujärjestelmä "
                   "mahdollistaa tekniikalle maksimaalisen suorituskyvyn ja toimii manuaalisesti vivustolla "
                   "joka aukaisee kaasuhanan. Hevosvoimien lisääntyminen on suhteellinen auton tehoille."},
    {yearBetween<INT_MIN, 1970>,
     "Autojen tekniikka on kehittynyt huimasti. Autojen tuotanto kasvaa yhä enemmän uuden tekniikan "
     "mahdollistamana. Ensivuosikymmeneksi luvataankin paljon uusia korimalleja."},
    {yearBetween<1970, 1980>,
     "Takavetoisille alkaa tulemaan vastusta etuvetoisilta autoilta. Japanilaistehtaat alkavat tuottamaan "
     "massatuotannolla etuvetoisia autoja. Etuvetoiset autot ovat pienikustanteisia rakentaa tehtailla."},
    {yearBetween<1980, 1990>,
     "Etuvetoisia autoja tuotetaan yhä enemmän. Monet autotehtaat ovat siirtyneet etuvetoisten autojen "
     "tuotantoon kustannussyistä. Uudet automallit ovat pieniruokaisia ja etuvetoisia."},
    {yearBetween<1990, INT_MAX>, "Uusia automalleja ei ole luvassa vähään aikaan. Autotehtaat ovat tuntuneet "
                                 "lopettavan tuotannon kokonaan kummastelee kuluttajat."},
    {always, "{division} sarjassa seurataan suorastaan jännitystaistelua. Pistejakautuma on ollut todella "
             "tasaista ja mestaruudesta saa taistella toden teolla."},
    {isInNationalCup, "{team} voitti viimekauden ja on nyt osallistumassa sprintyscup kilpailuihin. {people} "
                      "arvioivat kisoista menestystä, jos ei konerikko keskeytä kisoja."},
    {always, "Tällä kaudella on liikkunut huhuja, että {team} olisi vaihtamassa automerkkia, mutta "
             "ensikauden valinnoista ei ole mitään varmaa tietoa. {people} uskovat kovasti että {team} "
             "vaihtaa kalustonsa tehokkaampaan ja uudempaan malliin, mutta aika näyttää."},
    {always,
     "Huono keli taas haitannut sprintyskisoja. Viikonvaihteessa taas vaivannut huono keli vähentää katsojia "
     "ja vaikeuttaa kilpailuja. Mahtavaa olisi jos aurinko paistaisi ja olisi lämmintä, kertovat {people}"},
    {always, "Sprintyskisojen järjestämisistä taas moitteita. {people} kertovat että viime kisat olivat "
             "muuten hyvät, mutta järjestelyt olivat menneet päin mäntyä. Informaatio ei pelannut ja "
             "muutenkin jäi epäselvä tunnelma tilanteesta. Toivottavasti ei tapahdu enään ensikisoissa."},
    {always, "Todellinen jännitysnäytelmä!! Viime sprintyscup:in kisat olivat hienoa katseltavaa kertovat "
             "{people}. Kaikki järjestelyt menivät nappiin ja ajot sujuivat loistavasti. Mitään kommelluksia "
             "ei sattunut, joten mahtava tunnelma siitä jäi."},
    {always,
     "Takavetoiset taas kovaa huutoa. Viime sprintyskisoissa jäi taas etuvetoisille katkera maku suuhun. "
     "{people}kin kertovat takavetoisten lisäävän tunnelmaa kunnon burn-out:tilla ennen lähtöjä."},
    {always,
     "Jenkit kaunista katseltavaa. Onhan se mukavampi nähdä kunnon V8 koneita mitä jotain Japanilaisia 4 "
     "pyttysiä nuhapumppuja, kertoo {people} kisapaikalta. Eihän tänne muuten tulisi ollenkaan."},
    {always, "American car show ensi viikonloppuna. Nyt se on taas täällä, American car show jossa nyt "
             "mukana niin uusimmat huippuaitot, kuin hienoimmat klassikot. Tule sinäkin ihastelemaan."},
    {always, "Rengassopimuksista kiistaa. Tälläkaudella on ollut kiistaa sopimuksista eri rengasvalmistajien "
             "kesken. {people} kuitenkin sanovat, että samapa tuo kunhan vaan sprintysajot jatkuvat."},
    {always,
     "{people} puhuvat, että Sprintyspelin kotisivuilla ei kävisi tarpeeksi ihmisiä. {people} kuitenkin "
     "luottavat siihen että porukka kumminkin vielä innostuu pelaamaan vanhaa kunnon sprintyspeliä."},
    {always,
     "On liikkunut huhuja siitä että kaksi suurinta autovalmistajaa yhdistyisivät. {people} odottavat "
     "innoissaan uutta mallia, jonka huhujen mukaan pitäisi tulla markkinoille lähivuosina."},
    {always, "Sponsori kiistoja taas tällä kaudella. Moni on rikkonut sponsorisopimuksensa tälläkaudella ja "
             "sponsoroivat yhtiöt ovat raivoissaan. {people} puhuvatkin siitä että rikotusta sopimuksesta "
             "tuleva sakko kasvaisi ensikaudelle."},
    {always,
     "Onnettomuuksia entistä vähemmän. Tällä kaudella ei ole sattunut onnettomuuksia ollenkaan ja "
     "järjestäjät ovat tyytyväisiä autojen turvallisuuteen. {people} kuitenkin ovat sitä mieltä, että "
     "muutama kunnon peltikolari nostaa tunnelmaa kattoon ja sitähän monet tulevatkin katsomaan."},
});

// The words stand in their basic form and in lower case, because they are put into the sentence
// unchanged. One article even adds an ending straight to the placeholder: "{people}kin" becomes
// "fanitkin".
constexpr auto speakers = std::to_array<std::string_view>(
    {"fanit", "yleisö", "kriitikot", "ihmiset", "asiantuntijat", "toiset kilpailijat"});

std::string drawArticle(Game& game) {
    // Rejected topics are simply drawn again. Filtering the table first is not needed, as the
    // entries under `always` are accepted in any career.
    while (true) {
        const Topic& topic = game.random.pick(topics);
        // The speaker is drawn on every turn, before the topic is checked, so a rejected topic
        // uses up a draw here as well.
        const std::string_view speaker = game.random.pick(speakers);
        if (topic.isTimely(game.career)) {
            const std::string_view division = divisionName(game.career.standings.quarterMile.division);
            // Each call replaces every occurrence, so an article that names {people} twice quotes
            // the same group both times. {team} is left in the text.
            return fillIn(fillIn(topic.article, "{people}", speaker), "{division}", division);
        }
    }
}

} // namespace

void readMagazine(Game& game) {
    // The price of 10 is taken without asking whether the money is there, unlike the orders in the
    // small ads.
    addMoney(game.career.money, -10);
    game.magazine.picture = game.random.roll(4);
    publishNews(game, drawArticle(game));
    // The panel lies over the article, so it is hidden to let the new issue open on its text.
    game.screen.hide(Window::AdsPanel);
    // The new ads replace those of the previous issue, but an ad picked earlier can still be
    // ordered at its old total.
    drawAds(game);
}

void typeIntoArticle(Game& game, std::string_view text) {
    // The given text replaces the whole article and is not added to it, so callers must pass the
    // complete contents. Placeholders are not filled in here.
    game.magazine.article = text;
}

void closeMagazine(Game& game) {
    // The panel is a window of its own, so hiding the magazine alone would not reset it. Hidden
    // here, it stays away until toggleAds is called again.
    game.screen.hide(Window::AdsPanel);
    game.screen.hide(Window::Magazine);
}

} // namespace sprintys
