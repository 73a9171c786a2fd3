/*
 * Checks what a change of the team name does to the running game, whether it comes through
 * renameTeam or through the two name boxes. Some names are codes that alter the career, the shop,
 * a form or the screen and mark the player as a cheater; the box tests look at how a name is cut
 * to length and turned into letters the files can hold. The tests share a fixture whose career is
 * a reference into its game, so state is prepared and results are read in the same object.
 * Messages to the player pile up in the fixture until a test clears them.
 */
#include "shell/new_game.h"
#include "shell/team_name.h"
#include "support/game_in_folder.h"

#include <gtest/gtest.h>

namespace sprintys {
namespace {

struct TeamName : ::testing::Test {
    // Members are initialised from top to bottom, and each one here is built from or refers to the
    // one before it, so their order must stay as it is.
    SeededRandom random{1};
    testing::GameInFolder files{random};
    Game& game = files.game;
    CareerState& career = game.career;
};

TEST_F(TeamName, EachCodeGrantsItsEffectAndMarksACheater) {
    // granted is a plain function pointer, so the lambdas in the table cannot capture anything and
    // judge the game they are passed.
    struct Case {
        std::string code;
        bool (*granted)(const Game&);
        std::string message;
    };
    const auto cases = std::to_array<Case>({
        {"Sprintyskassa", [](const Game& g) { return g.career.money == 100000; },
         "Sprintysajojen toiminta kassa nostettu..."},
        {"Sprintysvaunu",
         [](const Game& g) {
             return g.shop.onOffer[Vehicle::Peugeot406Rc] && g.shop.onOffer[Vehicle::TopFuel4] &&
                    g.screen.isShown(Window::Shop);
         },
         "Sprintysautot lisätty listaan.."},
        {"Sprintysmaalit", [](const Game& g) { return g.career.standings.quarterMile.points == 100; },
         "Sadan pisteen johto lisätty"},
        {"Sprintyskoneistoja",
         [](const Game& g) {
             // Size and last entry are checked together, so a list that is long enough but ends
             // with the wrong part still fails. Camshaft and tyres are read from the form's fixed
             // lists, not from the car's.
             const auto& lists = g.career.car.lists;
             return lists[PartKind::Engine].size() == 19 && lists[PartKind::Engine].back() == "10.5v-12" &&
                    lists[PartKind::FuelSystem].size() == 16 &&
                    g.partsForm.fixedLists[PartKind::Camshaft].back() == "400 super nokka" &&
                    g.partsForm.fixedLists[PartKind::Tyres].size() == 18 &&
                    g.screen.isShown(Window::PartsPanel);
         },
         "Kaikki osat lisätty listoihin, mutta jos suljet tekniikka ikkunan, osa viritysosista saattaa "
         "kadota "
         "kunnes kirjoitat koodin uudestaan"},
        {"Sprintysviilaus",
         [](const Game& g) {
             // This code pays as well as machines: the total must be exactly 16250, so the case
             // depends on the fresh career set before it.
             return g.career.money == 4000 + 12250 && g.career.car.has(Machining::Nitrous) &&
                    g.career.car.machining[Machining::Wastegate].offered;
         },
         "Kaikki työstöt lisätty, jopa mahdottomatkin."},
        {"Sprintysmaljakko",
         [](const Game& g) {
             // Both sides are checked, because a code that simply won every trophy would also
             // satisfy the first half.
             return g.career.trophies[Trophy::TopFuel].won && !g.career.trophies[Trophy::Cup].won;
         },
         "Kaikki muut pokaalit, paitsi Cup, MM ja Osakilpailupokaalit lisätty palkintohyllyyn."},
        {"Sprintystukijoita",
         [](const Game& g) {
             return g.sponsorForm.groupShown[SponsorGroup::Champions] && g.screen.isShown(Window::Sponsors);
         },
         "Mestareiden sponsori lisätty"},
        {"Sprintyskisa", [](const Game& g) { return g.career.competitions.nationalCupOpen; },
         "Osallistuminen Cup kisoihin lisätty"},
        {"Sprintysmoottis", [](const Game& g) { return g.shop.onOffer[Vehicle::Motorcycle]; },
         "Moottoripyörä lisätty kauppaan"},
        {"Sprintysniittaa", [](const Game& g) { return g.shop.onOffer[Vehicle::Lawnmower]; }, ""},
        {"Sprintyskultamalja", [](const Game& g) { return g.career.trophies[Trophy::World].shown; }, ""},
        {"Sprintysjyskeet", [](const Game& g) { return g.career.car.accessories.hiFi; },
         "Soitin kiinni ja bassot asennettu takaluukkuun."},
        {"Sprintyslisaosaset",
         [](const Game& g) {
             const CarAccessories& fitted = g.career.car.accessories;
             return fitted.dice && fitted.gauges && fitted.rallyWheel;
         },
         "Lisävarusteet asennettu autoon."},
    });
    for (const Case& c : cases) {
        // Resetting through the reference also clears the cheater mark and the team name, so
        // neither can be left over from the previous code.
        career = {};
        game.shop = {};
        game.screen = {};
        // Two codes expect an empty message, and an earlier case's text would otherwise still be
        // the last one.
        files.messages.told.clear();
        renameTeam(game, c.code);
        EXPECT_TRUE(c.granted(game)) << c.code;
        EXPECT_TRUE(career.cheater) << c.code;
        EXPECT_EQ(files.messages.last(), c.message) << c.code;
    }
}

TEST_F(TeamName, AtTheTopLevelTheFirstWordWipesTheName) {
    career.difficulty.playing = Level::Professional;
    // These stand for a name growing as it is typed. Only the step that reaches the whole first
    // word may react, which is why exactly one message is expected after three changes.
    for (const char* typed : {"S", "Sprint", "Sprintys"}) {
        renameTeam(game, typed);
    }
    EXPECT_EQ(career.teamName, "");
    EXPECT_EQ(files.messages.told, (std::vector<std::string>{"Vaikeimmalla tasolla eivät huijaukset toimi"}));
    EXPECT_FALSE(career.cheater);

    // The level is still the hardest, but the name jumps from empty to the full code without ever
    // being the bare first word, so the code works.
    renameTeam(game, "Sprintyskassa"); // pasted whole
    EXPECT_EQ(career.money, 100000);
}

TEST_F(TeamName, TheSameNameAgainOrAnyOtherNameDoesNothing) {
    renameTeam(game, "Sprintyskassa");
    // A value the code would overwrite with 100000, so a second grant cannot go unnoticed.
    career.money = 5;
    files.messages.told.clear();
    renameTeam(game, "Sprintyskassa");
    renameTeam(game, "Sprintyskassa *");
    // At this level the bare first word is an ordinary name, so no refusal may be told.
    career.difficulty.playing = Level::Normal;
    renameTeam(game, "Sprintys");
    EXPECT_EQ(career.money, 5);
    EXPECT_TRUE(files.messages.told.empty());
}

TEST_F(TeamName, BothBoxesTakeANameInTheFilesLettersAndNoLongerThanItMayBeTyped) {
    const auto times = [](std::size_t count, std::string_view letter) {
        std::string text;
        for (std::size_t at = 0; at < count; ++at) {
            text += letter;
        }
        return text;
    };
    // 24 letters: a name of the full 22 plus the two of the cheater's mark, so it is already over
    // the limit for typing.
    const std::string marked = "Kaasujalka Racing Team *";
    // What was put in: the letters from where the cursor or the selection began, up to the cursor.
    const auto put = [](std::string text, std::size_t from = 0, std::size_t to = std::string::npos) {
        return TypedName{.text = std::move(text), .putFrom = from, .putTo = to};
    };
    struct Case {
        std::string what;
        std::string shown;
        TypedName typed;
        std::string held;
    };
    // The limit counts letters, not bytes, so 22 two-byte letters fit. When a text is too long,
    // letters are dropped from the end of what was put in and the rest stays: "Squa" over "Team"
    // makes 24, loses two and leaves "Sq *". If no put letter would fit, the old name is kept
    // whole, as with "x" over the mark. A pure deletion passes even at 23 letters. Where the old
    // name begins with the pasted one's first 22 letters, only the put range shows that everything
    // was replaced.
    const std::vector<Case> cases{
        {"22 letters", "Pelaaja", put(times(22, "W")), times(22, "W")},
        {"a 23rd letter", times(22, "W"), put(times(23, "W"), 22, 23), times(22, "W")},
        {"22 letters of two bytes", "Pelaaja", put(times(22, "ä")), times(22, "ä")},
        {"23 letters of two bytes pasted, cut", "Pelaaja", put(times(23, "ä")), times(22, "ä")},
        {"22 emoji, of four bytes and two UTF-16 units", "Pelaaja", put(times(22, "😀")), times(22, "?")},
        {"23 emoji pasted, cut", "Pelaaja", put(times(23, "😀")), times(22, "?")},
        {"letters that the files lack", "Pelaaja", put("Łódź ☃ Racing\n"), "?ód? ? Racing?"},
        {"a letter after a cheater's name shown", marked, put(marked + "x", 24, 25), marked},
        {"its mark typed over", marked, put("Kaasujalka Racing Team x", 23, 24), marked},
        {"a letter typed over its last two", marked, put("Kaasujalka Racing Teamx", 22, 23), marked},
        {"its star deleted", marked, put("Kaasujalka Racing Team ", 23, 23), "Kaasujalka Racing Team "},
        {"its mark deleted", marked, put("Kaasujalka Racing Team", 22, 22), "Kaasujalka Racing Team"},
        {"all of it typed over", marked, put("x", 0, 1), "x"},
        // A paste as a box of the marked name's length lets it through; the game cuts it to 22 letters.
        {"all of it pasted over", marked, put("ABCDEFGHIJKLMNOPQRSTUVWX", 0, 24), "ABCDEFGHIJKLMNOPQRSTUV"},
        {"all of it pasted over by a name it begins with", "ABCDEFGHIJKLMNOPQRSTUV *",
         put("ABCDEFGHIJKLMNOPQRSTUVWX", 0, 24), "ABCDEFGHIJKLMNOPQRSTUV"},
        {"a word of it pasted over", marked, put("Kaasujalka Racing Squa *", 18, 22),
         "Kaasujalka Racing Sq *"},
        {"letters of two bytes pasted over its end", marked, put("Kaasujalka Racing Tääää", 19, 23),
         "Kaasujalka Racing Täää"},
        {"grown with nothing put in", "Kaasujalka Racing Team", put(marked, 24, 24),
         "Kaasujalka Racing Team"},
    };
    for (const Case& c : cases) {
        career.teamName = c.shown;
        typeTeamName(game, c.typed);
        EXPECT_EQ(career.teamName, c.held) << "the garage: " << c.what;
        // The start window keeps its own copy of the name, so the same case is run again there and
        // must end the same way.
        game.startForm.teamName = c.shown;
        typeStartName(game, c.typed);
        EXPECT_EQ(game.startForm.teamName, c.held) << "the start window: " << c.what;
    }
}

TEST_F(TeamName, ANameWrittenByARuleIsHeldInTheFilesLetters) {
    // A tab and the euro sign survive, while the carriage return and the line feed each become
    // their own question mark.
    renameTeam(game, "Łódź\tRacing\r\n€");
    EXPECT_EQ(career.teamName, "?ód?\tRacing??€");
}

} // namespace
} // namespace sprintys
