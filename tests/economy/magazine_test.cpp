/*
 * Checks how an issue of the magazine is made up, paid for and ordered from. Picture, topic,
 * speaker, postage and ads come from a single queue of random draws, so a test has to plan them in
 * exactly the order in which they are taken. The topic tests go through readWithTopic, which
 * forces one topic and falls back on the bad weather when its condition fails. The ad tests either
 * plan the postage and the ads or set the list directly, and then pick from it by position.
 */
#include "economy/classified_ads.h"
#include "economy/magazine.h"
#include "economy_fixture.h"

#include <algorithm>

namespace sprintys::testing {
namespace {

// The opening of topic 20's article, which serves as the sign that the topic asked for did not
// hold.
constexpr std::string_view badWeather = "Huono keli taas haitannut sprintyskisoja.";

class Magazine : public EconomyTest {
protected:
    /// Reads an issue whose first pass draws `topic`; when it does not hold, the second pass draws
    /// the bad-weather topic, which always does. The issue lists one ad.
    std::string readWithTopic(int topic) {
        // In order: the picture, the topic and its speaker, topic 20 and its speaker, the postage,
        // one ad and the stop. When the first topic holds there is no second pass, and the two
        // draws meant for it serve as postage and ad instead, with the first 0.0 after them as the
        // stop.
        for (const double draw :
             {0.0, choose(topic, 30), choose(1, 6), choose(20, 30), choose(5, 6), 0.0, 0.0, 0.0}) {
            random.add(draw);
        }
        readMagazine(game);
        // A topic that holds at once needs six of the eight draws. The two left over are thrown
        // away, or the next issue read in the same test would begin with them.
        while (random.left() > 0) {
            random.draw();
        }
        return game.magazine.article;
    }

    // Looks only for the opening of the fallback, so it cannot be asked about topic 20 itself,
    // which would read as not holding.
    bool holds(int topic) { return !readWithTopic(topic).starts_with(badWeather); }
};

TEST_F(Magazine, AnIssueCosts10EvenOnCreditAndShowsADrawnArticleAndPicture) {
    game.career.money = 5;
    game.screen.show(Window::Betting);
    // Picture 3 of 4, topic 20 of 30, speaker 5 of 6, postage 2 of 3, which is 80, then ad 1 of 28
    // and the stop. The choices count from 1 but magazine.ads holds rows counted from 0, so the
    // first ad is listed as 0.
    for (const double draw : {choose(3, 4), choose(20, 30), choose(5, 6), choose(2, 3), choose(1, 28), 0.0}) {
        random.add(draw);
    }
    readMagazine(game);
    EXPECT_EQ(game.career.money, -5);
    EXPECT_EQ(game.magazine.picture, 3);
    EXPECT_EQ(game.magazine.article,
              "Huono keli taas haitannut sprintyskisoja. Viikonvaihteessa taas vaivannut huono keli vähentää "
              "katsojia ja vaikeuttaa kilpailuja. Mahtavaa olisi jos aurinko paistaisi ja olisi lämmintä, "
              "kertovat asiantuntijat");
    EXPECT_TRUE(game.screen.isShown(Window::Magazine));
    EXPECT_TRUE(game.screen.isShown(Window::Betting));
    EXPECT_EQ(game.magazine.postage, 80);
    EXPECT_EQ(game.magazine.ads, std::vector<std::size_t>{0});
}

TEST_F(Magazine, EachTopicComesOutOnlyUnderItsCondition) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas in the table cannot capture; each writes its
        // figure in its own body.
        void (*setUp)(CareerState&);
        int topic;
        bool holds;
    };
    // Many rows test both sides of a condition: topic 4 holds with 10 races left but not with 8,
    // topic 7 at 2 bar but not at 1.8. The round years belong to the decade before them or to
    // none: 1969 gives topic 13 and 1974 topic 14, but 1970 gives neither, and topic 16 holds in
    // 1991 but not in 1990.
    for (const Case& c : std::initializer_list<Case>{
             {"10 races left", [](CareerState& s) { s.standings.quarterMile.racesLeft = 10; }, 4, true},
             {"8 races left", [](CareerState& s) { s.standings.quarterMile.racesLeft = 8; }, 4, false},
             {"8 races left", [](CareerState& s) { s.standings.quarterMile.racesLeft = 8; }, 3, false},
             {"5 races left", [](CareerState& s) { s.standings.quarterMile.racesLeft = 5; }, 2, false},
             {"2 races left", [](CareerState& s) { s.standings.quarterMile.racesLeft = 2; }, 1, false},
             {"1 race left", [](CareerState& s) { s.standings.quarterMile.racesLeft = 1; }, 1, true},
             {"10 wins, 9 losses",
              [](CareerState& s) {
                  s.wins = 10;
                  s.losses = 9;
              },
              5, true},
             {"9 wins, 10 losses",
              [](CareerState& s) {
                  s.wins = 9;
                  s.losses = 10;
              },
              5, false},
             {"nitrous kit", [](CareerState& s) { s.car.machining[Machining::Nitrous].done = true; }, 6,
              true},
             {"no nitrous kit", [](CareerState&) {}, 6, false},
             {"1.8 bar", [](CareerState& s) { s.setup.boost = 1.8; }, 7, false},
             {"2 bar", [](CareerState& s) { s.setup.boost = 2; }, 7, true},
             {"1974", [](CareerState& s) { s.date.year = 1974; }, 8, true},
             {"1974 in its decade", [](CareerState& s) { s.date.year = 1974; }, 14, true},
             {"1975", [](CareerState& s) { s.date.year = 1975; }, 8, false},
             {"1970", [](CareerState& s) { s.date.year = 1970; }, 13, false},
             {"1970", [](CareerState& s) { s.date.year = 1970; }, 14, false},
             {"1969", [](CareerState& s) { s.date.year = 1969; }, 13, true},
             {"1990", [](CareerState& s) { s.date.year = 1990; }, 16, false},
             {"1991", [](CareerState& s) { s.date.year = 1991; }, 16, true},
             {"cup open", [](CareerState& s) { s.competitions.nationalCupOpen = true; }, 18, true},
             {"cup closed", [](CareerState&) {}, 18, false},
             {"always", [](CareerState&) {}, 30, true},
         }) {
        // Without a new start, a value set by one row, such as the races left, would still be
        // there when a later row is judged.
        startAfresh();
        c.setUp(game.career);
        EXPECT_EQ(holds(c.topic), c.holds) << c.what << ", topic " << c.topic;
    }
}

TEST_F(Magazine, ArticlesNameTheTeamTheDivisionAndTheirPassesSpeaker) {
    // The braces must come out exactly as typed, so a name put into an article must not itself be
    // searched for something to replace.
    game.career.teamName = "{people} & Co";
    game.career.wins = 3;
    EXPECT_EQ(readWithTopic(5),
              "{people} & Co voittoputki jatkuu.{people} & Co tuntuu olevan hyvässä iskussa "
              "tälläkaudella ja on pitänyt kilpailupisteensä tasaisesti hyvissä asemissa.");
    game.career.standings.quarterMile.division = QuarterMileDivision::Funny;
    EXPECT_TRUE(readWithTopic(17).starts_with("Funny sarjassa seurataan"));
    // readWithTopic gives the first pass speaker 1 of 6, and it is this speaker that opens the
    // article.
    EXPECT_TRUE(readWithTopic(27).starts_with("fanit puhuvat, että"));
}

TEST_F(Magazine, NewsReplacesTheArticleAndLeavesTheRestAlone) {
    game.magazine.picture = 2;
    game.magazine.ads = {3, 4};
    game.screen.show(Window::AdsPanel);
    game.screen.show(Window::Sponsors);
    publishNews(game, "Uutinen");
    EXPECT_EQ(game.magazine.article, "Uutinen");
    EXPECT_EQ(game.magazine.picture, 2);
    EXPECT_EQ(game.magazine.ads, (std::vector<std::size_t>{3, 4}));
    EXPECT_TRUE(game.screen.isShown(Window::Sponsors));
    EXPECT_TRUE(game.screen.isShown(Window::AdsPanel));

    // Closing the magazine takes the ads panel with it, while publishing news left that panel
    // open.
    closeMagazine(game);
    EXPECT_FALSE(game.screen.isShown(Window::Magazine));
    EXPECT_FALSE(game.screen.isShown(Window::AdsPanel));
}

TEST_F(Magazine, AnIssuesAdsAreDrawnUntilTheStopAndOnlyOfferedOnesAreListed) {
    game.career.car.rearDrive = false;
    game.partsForm.turbosOnSale = false;
    game.magazine.pickedAd = 23;
    game.magazine.total = 50;
    // drawAds begins at the postage, with no picture or topic before it. The draws then go in
    // pairs, an ad and a number out of 6, where 1 means stop. An ad that is not offered still uses
    // up its pair, and nothing keeps an ad from being listed twice: choose(7, 28) is row 6, and
    // drawn two times it gives {6, 6}.
    for (const double draw : {choose(3, 3),                   // postage 100
                              choose(5, 28), choose(2, 6),    // the rear axle: not for a front-driven car
                              choose(6, 28), choose(2, 6),    // the turbo: not on sale
                              choose(7, 28), choose(2, 6),    // the intercooler
                              choose(7, 28), choose(1, 6)}) { // the same again, and stop
        random.add(draw);
    }
    drawAds(game);
    EXPECT_EQ(game.magazine.postage, 100);
    EXPECT_EQ(game.magazine.ads, (std::vector<std::size_t>{6, 6}));
    EXPECT_EQ(game.magazine.total, 50); // a new issue leaves the pick's total as it was
    // The argument is a position in the issue's list, not a row of the table. Position 1 holds row
    // 6, which costs 400, and with the postage of 100 the total is 500.
    pickAd(game, 1);
    EXPECT_EQ(game.magazine.partShown, "Pieni cooler");
    EXPECT_EQ(pickedAdPrice(game.magazine), 400);
    EXPECT_EQ(game.magazine.total, 500);
}

TEST_F(Magazine, AnOrderDeliversThePartOrTheWork) {
    struct Case {
        std::size_t ad; // row of the table, from 0
        bool rearDrive;
        std::vector<std::string> spares;
        int tyreLife;
        std::vector<Machining> done;
    };
    // Row 15 depends on the drive: a front-driven car gets the flywheel alone, a rear-driven one
    // the driveshaft as well. Row 22 adds two spares with one order. The rows that deliver tyres
    // also set the tyre life to 15, while the rims of row 10 leave it at 0.
    for (const Case& c : std::initializer_list<Case>{
             {15, false, {}, 0, {Machining::Flywheel}},
             {15, true, {}, 0, {Machining::Flywheel, Machining::Driveshaft}},
             {17, true, {}, 0, {Machining::TwinPlateClutch}},
             {18, true, {}, 0, {Machining::ForgedPistons}},
             {24, true, {"Tekomännät"}, 0, {}},
             {20, true, {"225 Normaalikumet"}, 15, {}},
             {22, true, {"14´-Peltivanteet", "185 Normaalikumet"}, 15, {}},
             {23, true, {"Kissanpentuja"}, 0, {}},
             {10, true, {"15´-Aluvanteet"}, 0, {}},
         }) {
        startAfresh();
        game.career.car.rearDrive = c.rearDrive;
        game.magazine.ads = {c.ad};
        pickAd(game, 0);
        const Markka total = game.magazine.postage + classifiedAd(c.ad).price;
        EXPECT_EQ(game.magazine.total, total);
        // Exactly the total, so the order has to be accepted when the money just covers it, and
        // leaves 0.
        game.career.money = total;
        orderPickedAd(game);
        SCOPED_TRACE(classifiedAd(c.ad).part);
        EXPECT_EQ(game.career.money, 0);
        EXPECT_EQ(game.career.car.spares, c.spares);
        EXPECT_EQ(game.career.car.tyreLife, c.tyreLife);
        // Goes through all the machining and not just the row's own, so work done by an order
        // beyond what the row lists is caught too.
        for (const Machining work : allOf<Machining>()) {
            EXPECT_EQ(game.career.car.has(work), std::ranges::count(c.done, work) == 1);
            EXPECT_TRUE(game.career.car.machining[work].offered);
        }
        EXPECT_EQ(messages.told, std::vector<std::string>{"Tilasit juuri osat..."});
        // The order clears the pick, so its price reads as 0, yet the total keeps the last figure.
        EXPECT_EQ(game.magazine.partShown, "");
        EXPECT_EQ(pickedAdPrice(game.magazine), 0);
        EXPECT_EQ(game.magazine.total, total);
    }
}

} // namespace
} // namespace sprintys::testing
