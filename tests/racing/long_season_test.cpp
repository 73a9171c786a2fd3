/*
 * Ends long-distance seasons directly, without driving a race, and checks all that follows from
 * the final points. Each case builds a fresh career with a given division and score table, calls
 * endLongSeason once, and compares the result with the case and with a copy taken just before. The
 * place in the table decides the message, score, prize, sponsor and next division, and the new
 * season's roster and empty standings follow from that.
 */
#include "common/opponent_tables.h"
#include "racing/seasons.h"
#include "road_fixture.h"

#include <algorithm>

namespace sprintys::testing {
namespace {

using LongSeason = RoadTest;

// The rivals after a title. The other cases take the quarter-mile roster of the division with the
// same number as the new one.
const OpponentRoster champions{"M.Joki - FunnyCar",  "T.Salmi - Touring", "V.Lahti - FunnyCar",
                               "S.Meri - RC-Car",    "R.Koski - Touring", "J.Nafta - ConseptCar",
                               "T.Löyly - FunnyCar", "B.Ensa - Touring",  "A.Fuel - FunnyCar"};

// Only a player strictly ahead of every rival rises, and only one strictly behind every rival
// drops, so a tie at either end means staying. In Zero there is no way up, and the best player
// takes the title and stays. In Four there is no way down, and the last player stays with the
// heaviest cut in score.
TEST_F(LongSeason, ThePlaceDecidesTheDivisionTheMoneyAndTheScore) {
    using enum LongDistanceDivision;
    struct Case {
        std::string_view what;
        LongDistanceDivision division;
        int points;
        std::array<int, opponentCount> rivals;
        std::string_view message;
        // From the whole 10 left, a title or a rise gives 20, staying gives 9, a drop gives -2 and
        // last place in Four gives -20, so the score may go below zero.
        int score; // from 10.75, whose fraction goes first
        Markka prize;
        LongDistanceDivision next;
        // The sponsor leaves only on a drop to a lower division, not for last place in Four.
        bool sponsorKept;
        // The lines expected after the log's first entry. A title adds one of its own before the
        // line with the new division.
        std::vector<std::string> log;
        OpponentRoster roster;
    };
    for (const Case& c : {
             Case{"the title",
                  Zero,
                  5,
                  {4, 4, 4, 4, 4, 4, 4, 4, 4},
                  "Onneksi olkoon, Olet Suomen mestari 1000m ajo-taulukossa!! 5.000 mk!!",
                  20,
                  5000,
                  Zero,
                  true,
                  {"1000m luokan voitto", "1000m sarjassa 0"},
                  champions},
             Case{"up from the bottom",
                  Four,
                  5,
                  {0, 1, 2, 3, 4, 0, 0, 0, 0},
                  "Nousit Divisioonassasi!! Kannustusta 2000 mk",
                  20,
                  2000,
                  Three,
                  true,
                  {"1000m sarjassa 3"},
                  rosterOf(QuarterMileDivision::Three)},
             Case{"last at the bottom",
                  Four,
                  0,
                  {1, 1, 1, 1, 1, 1, 1, 1, 1},
                  "4 Divisioonan viimeinen,Olet Surkea!!",
                  -20,
                  0,
                  Four,
                  true,
                  {"1000m sarjassa 4"},
                  rosterOf(QuarterMileDivision::Four)},
             Case{"down from the middle",
                  Two,
                  1,
                  {2, 3, 2, 2, 2, 2, 2, 2, 9},
                  "Tipahdit alempaan Divisioonaan.Menetit sponsorisi..",
                  -2,
                  0,
                  Three,
                  false,
                  {"1000m sarjassa 3"},
                  rosterOf(QuarterMileDivision::Three)},
             Case{"down from the top",
                  Zero,
                  0,
                  {1, 1, 1, 1, 1, 1, 1, 1, 1},
                  "Tipahdit alempaan Divisioonaan.Menetit sponsorisi..",
                  -2,
                  0,
                  One,
                  false,
                  {"1000m sarjassa 1"},
                  rosterOf(QuarterMileDivision::One)},
             Case{"all level",
                  Two,
                  3,
                  {3, 3, 3, 3, 3, 3, 3, 3, 3},
                  "Pysyit Divisioonassasi. Kannusturahaa 500 mk",
                  9,
                  500,
                  Two,
                  true,
                  {"1000m sarjassa 2"},
                  rosterOf(QuarterMileDivision::Two)},
             Case{"level with the best",
                  One,
                  3,
                  {0, 0, 3, 0, 0, 0, 0, 0, 0},
                  "Pysyit Divisioonassasi. Kannusturahaa 500 mk",
                  9,
                  500,
                  One,
                  true,
                  {"1000m sarjassa 1"},
                  rosterOf(QuarterMileDivision::One)},
         }) {
        CareerState& career = game.career;
        // Starts from an empty career, so that no prize, trophy or log line from the case before
        // is carried over.
        career = {};
        career.score = 10.75;
        career.sponsor = {.fee = 150, .sticker = Sponsor::Esso};
        // The loan, the contract and the quarter-mile points get values other than their defaults,
        // or clearing them by mistake would go unnoticed below.
        career.loan.debt = 3000;
        career.fuel.contract = true;
        career.standings.quarterMile.opponentPoints = {7, 6, 5, 4, 3, 2, 1, 0, 9};
        career.standings.longDistance = {{.racesLeft = 0, .points = c.points, .opponentPoints = c.rivals},
                                         c.division};
        // Copied after the setup and before the call, so a difference can only come from the
        // season's end.
        const CareerState before = career;
        messages.told.clear();

        endLongSeason(game);

        EXPECT_EQ(messages.told, std::vector<std::string>{std::string(c.message)}) << c.what;
        EXPECT_EQ(career.score, c.score) << c.what;
        EXPECT_EQ(career.money, before.money + c.prize) << c.what;
        const LongDistanceSeries& series = career.standings.longDistance;
        EXPECT_EQ(series.division, c.next) << c.what;
        EXPECT_EQ(series.racesLeft, racesPerSeason) << c.what;
        EXPECT_EQ(series.points, 0) << c.what;
        EXPECT_EQ(series.opponentPoints, (std::array<int, opponentCount>{})) << c.what;
        // Compares the whole sponsor with the one before, so a changed fee or sticker counts as a
        // lost sponsor too.
        EXPECT_EQ(career.sponsor == before.sponsor, c.sponsorKept) << c.what;
        EXPECT_EQ(career.trophies[Trophy::LongDistance].won, c.what == "the title") << c.what;
        // The first entry is left out of the comparison, so the log has to hold at least one.
        EXPECT_EQ(std::vector(career.resultsLog.begin() + 1, career.resultsLog.end()), c.log) << c.what;
        EXPECT_EQ(career.standings.roster, c.roster) << c.what;

        // The quarter-mile league keeps its points, and the loan, the fuel contract and the cup wait.
        EXPECT_EQ(career.standings.quarterMile, before.standings.quarterMile) << c.what;
        EXPECT_EQ(career.loan, before.loan) << c.what;
        EXPECT_EQ(career.fuel, before.fuel) << c.what;
        EXPECT_EQ(career.competitions, before.competitions) << c.what;

        ASSERT_EQ(game.standingsForm.lines.size(), opponentCount + 1) << c.what;
        // The form must show the new season: no points yet, and apart from the player's team only
        // names that occur exactly once in the new roster. A form filled before the reset would
        // still show the old points.
        for (const StandingsLine& line : game.standingsForm.lines) {
            EXPECT_EQ(line.points, 0) << c.what;
            EXPECT_TRUE(line.name == career.teamName || std::ranges::count(c.roster, line.name) == 1)
                << line.name;
        }
    }
}

} // namespace
} // namespace sprintys::testing
