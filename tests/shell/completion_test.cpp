/*
 * Checks what happens when a career has won its trophies: the scoring, the cheater's mark, the
 * high score table with its file Topten.dat, and the continuation at the next level. Most of it
 * goes through checkGameCompletion(), which scores a career once, enters it in the table, saves
 * the table and shows the end windows; later calls only open the classes and read the table again.
 * The table lives both in the game and in the file, so many tests compare the two. Others damage
 * the file or let a second game write to it, to show when it may be overwritten.
 */
#include "shell/completion.h"
#include "shell/high_scores.h"
#include "shell/saved_games.h"
#include "shell/team_name.h"
#include "support/finnish_numbers.h"
#include "support/game_in_folder.h"

#include <gtest/gtest.h>

#include <random>

namespace sprintys {
namespace {

using testing::crlf;

const std::string topTen = crlf({"Mestari - M\xe4ki Racing",
                                 "Huijari *",
                                 "",
                                 "Ei nime\xe4",
                                 "Ei nime\xe4",
                                 "Ei nime\xe4",
                                 "Ei nime\xe4",
                                 "Ei nime\xe4",
                                 "Ei nime\xe4",
                                 "Ei nime\xe4",
                                 "812",
                                 "400",
                                 "",
                                 "70",
                                 "60",
                                 "50",
                                 "40",
                                 "30",
                                 "20",
                                 "10"});

/// A name of 22 letters as earlier versions left it, marked again at every completion: as long as the files
/// keep.
const std::string markedOverAndOver = [] {
    std::string name = "Kaasujalka Racing Team";
    // Grows by two characters at a time from 22, so it meets the limit exactly only while
    // longestNameInFiles is even.
    while (name.size() < longestNameInFiles) {
        name += " *";
    }
    return name;
}();

struct Completion : ::testing::Test {
    SeededRandom random{5};
    testing::GameInFolder files{random};
    Game& game = files.game;
    CareerState& career = game.career;

    void winEverything() {
        for (const Trophy trophy : allOf<Trophy>()) {
            career.trophies[trophy] = {.won = true, .shown = true};
        }
    }

    // An emptied row has no score and is given as -1, so that a real score of 0 can be told from
    // it.
    std::vector<int> scores() const {
        std::vector<int> shown;
        for (const HighScore& row : game.highScores) {
            shown.push_back(row.score.value_or(-1));
        }
        return shown;
    }
};

TEST(HighScoreFile, HandWrittenFileReadsIntoTheTableAndIsWrittenBackByteForByte) {
    const auto table = readHighScoreFile(topTen);
    ASSERT_TRUE(table);
    EXPECT_EQ((*table)[0], (HighScore{"Mestari - Mäki Racing", 812}));
    EXPECT_EQ((*table)[2], (HighScore{"", std::nullopt}));
    EXPECT_EQ((*table)[9], (HighScore{"Ei nimeä", 10}));
    EXPECT_EQ(highScoreFile(*table), topTen);

    // A locale may group digits or change the decimal sign, and the file must not follow it. The
    // checks above need no locale and have already run when the test is skipped here.
    const testing::FinnishNumbers finnish;
    if (!finnish.available()) {
        GTEST_SKIP() << "no Finnish locale on this machine";
    }
    EXPECT_EQ(highScoreFile(*readHighScoreFile(topTen)), topTen);
}

TEST_F(Completion, NineTrophiesAreNoCompletion) {
    winEverything();
    career.trophies[Trophy::Historic] = {};
    EXPECT_FALSE(checkGameCompletion(game));
    EXPECT_TRUE(game.timers.completion.isRunning());
}

TEST_F(Completion, TheWorkedExampleTakesTheFirstRowAndIsWrittenAtOnce) {
    winEverything();
    career.score = 50;
    career.performance.power = 200;
    career.money = 12000;
    career.wins = 30;
    career.losses = 10;
    // Closed beforehand so that their opening can be seen below.
    career.competitions.classClosed = {{true, true, true, true, true}};
    game.screen.show(Window::GaragePanel);
    EXPECT_TRUE(checkGameCompletion(game));
    EXPECT_EQ(career.score, 294);
    EXPECT_EQ(game.highScores[0], (HighScore{"Sinä - Racing team", 294}));
    // The new entry pushes the rows down by one: the former first, 100, is now second, the former
    // ninth, 20, is last, and the former tenth, 10, has dropped out.
    EXPECT_EQ(game.highScores[1], (HighScore{"Ei nimeä", 100}));
    EXPECT_EQ(game.highScores[9], (HighScore{"Ei nimeä", 20}));
    EXPECT_EQ(readHighScoreFile(*files.contentOf("Topten.dat")), game.highScores)
        << "before the table is closed";
    EXPECT_FALSE(game.timers.completion.isRunning());
    EXPECT_FALSE(game.screen.isShown(Window::GaragePanel));
    EXPECT_TRUE(game.screen.isShown(Window::EndPanel));
    EXPECT_TRUE(game.screen.isShown(Window::HighScores));
    EXPECT_EQ(career.competitions.classClosed, (EnumArray<CarClass, bool>{}));
    EXPECT_TRUE(game.shop.onOffer[Vehicle::Tractor]);
}

TEST_F(Completion, ACompletedCareerIsScoredOnce) {
    winEverything();
    career.cheater = true;
    checkGameCompletion(game);
    // Taken after the first completion. Comparing the whole career afterwards catches a second
    // round of bonuses as well as a second mark on the name.
    const CareerState scored = career;
    const HighScoreTable table = game.highScores;
    game.screen.hide(Window::EndPanel);
    game.screen.hide(Window::HighScores);
    EXPECT_TRUE(checkGameCompletion(game)); // "Talli" again
    EXPECT_EQ(career, scored);
    EXPECT_EQ(career.teamName, "Sinä - Racing team *");
    EXPECT_EQ(game.highScores, table);
    EXPECT_TRUE(game.screen.isShown(Window::EndPanel));
    EXPECT_TRUE(game.screen.isShown(Window::HighScores));
}

TEST_F(Completion, TheCheatersMarkGoesAfterTheLettersThatThePlayerMayType) {
    struct Case {
        std::string held;
        std::string marked;
    };
    // The name is cut to 22 letters before " *" is added. "Kaasujalka Racing Tea x" has 23, so the
    // x goes but the space before it stays, which leaves two spaces before the mark. The cut
    // counts letters and not bytes, or the name with Ä and Ö would lose more. A name that already
    // ends in the mark is left alone, even when it is longer than a player may type.
    for (const Case& c : {
             Case{"Kaasujalka Racing Team", "Kaasujalka Racing Team *"},
             Case{"Kaasujalka Racing Tea x", "Kaasujalka Racing Tea  *"}, // a mark typed over
             Case{"Kaasujalka Racing Team x", "Kaasujalka Racing Team *"},
             Case{"Ämmänsilta Öljy Racing x", "Ämmänsilta Öljy Racing *"}, // 24 letters, 28 bytes
             Case{"Kaasujalka *", "Kaasujalka *"},
             Case{markedOverAndOver, markedOverAndOver}, // opened from an earlier version's file
             Case{std::string(longestNameInFiles, 'W'), std::string(longestTypedTeamName, 'W') + " *"},
         }) {
        // The cases share one game and one folder. With career, table and file all cleared, the
        // entry lands in the first row whatever its score.
        career = {};
        game.highScores = {};
        std::filesystem::remove(game.folder / "Topten.dat");
        renameTeam(game, c.held);
        career.cheater = true;
        winEverything();
        checkGameCompletion(game);
        EXPECT_EQ(career.teamName, c.marked);
        EXPECT_EQ(game.highScores[0].name, c.marked);
        // The marked name must also survive the file, whose limit on length is a different one
        // from that of the typing box.
        const auto written = readHighScoreFile(files.contentOf("Topten.dat").value_or(""));
        ASSERT_TRUE(written) << c.held;
        EXPECT_EQ(*written, game.highScores);
    }
}

TEST_F(Completion, TheTableIsWrittenOnlyInAFormThatReadsBackTheSame) {
    files.put("Topten.dat", topTen);
    showHighScores(game);
    // Enters the row directly, past the rules that bound a team's name, to reach the check made at
    // saving. The older file has to survive the refusal.
    enterHighScore(game, {std::string(longestNameInFiles + 1, 'W'), 5000}); // a name that no rule holds
    closeHighScores(game);
    EXPECT_EQ(files.contentOf("Topten.dat"), topTen);
    EXPECT_EQ(files.messages.last(),
              "Kunniataulukkoa ei tallennettu, koska tiedostosta ei voisi lukea sitä takaisin samana.");
}

// A table edited by hand, or written by an earlier version before names were bounded, takes the entry of a
// completion as a plain table does, and what is read of it is written back as read.
TEST_F(Completion, EveryTableThatTheGameReadsTakesTheEntryAndWritesBackAsRead) {
    // Swaps the name in the second row and leaves the other lines alone, so a case differs from
    // the plain table in that one name.
    const auto withName = [](std::string name) {
        std::string file = topTen;
        file.replace(file.find("Huijari *"), std::string_view("Huijari *").size(), name);
        return file;
    };
    struct Case {
        const char* what;
        std::string file;
        std::string nameRead;
    };
    // Control characters are read as question marks, one for one. A carriage return ends a line
    // only together with a line feed; here a unit separator follows it, so it belongs to the name
    // and the file still has its twenty lines.
    const std::vector<Case> cases{
        {"a plain table", topTen, "Huijari *"},
        {"a control character in a name", withName("Hui\x01jari *"), "Hui?jari *"},
        {"a carriage return and a unit separator", withName("Huijari\r\x1f"), "Huijari??"},
        {"a marked name of 24 letters marked again", withName("ABCDEFGHIJKLMNOPQRSTUVWX *"),
         "ABCDEFGHIJKLMNOPQRSTUVWX *"},
        {"a name marked at every completion", withName(markedOverAndOver), markedOverAndOver},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        career = {};
        files.put("Topten.dat", c.file);
        files.messages.told.clear();
        winEverything();
        career.score = 1000;
        checkGameCompletion(game);
        EXPECT_EQ(files.messages.told, std::vector<std::string>{});
        // The entry of 1000 beats 812 and moves the old rows down by one, so the name under test
        // goes from the second row to the third.
        EXPECT_EQ(game.highScores[0], (HighScore{"Sinä - Racing team", 1000}));
        EXPECT_EQ(game.highScores[1].name, "Mestari - Mäki Racing");
        EXPECT_EQ(game.highScores[2].name, c.nameRead);
        // The file need not equal c.file with a row added: the replaced characters are written as
        // the question marks that were read.
        EXPECT_EQ(files.contentOf("Topten.dat"), highScoreFile(game.highScores));

        showHighScores(game); // and the next entry goes in as well
        // 900 falls between 1000 and 812 and takes the second row, which moves the name under test
        // down once more, to the fourth.
        enterHighScore(game, {"Toinen", 900});
        closeHighScores(game);
        EXPECT_EQ(files.messages.told, std::vector<std::string>{});
        const auto written = readHighScoreFile(files.contentOf("Topten.dat").value_or(""));
        ASSERT_TRUE(written);
        EXPECT_EQ((*written)[1], (HighScore{"Toinen", 900}));
        EXPECT_EQ((*written)[3].name, c.nameRead);
    }
}

TEST_F(Completion, EveryTalliAfterTheCompletionOpensTheClassesAndReadsTheTableAgain) {
    winEverything();
    checkGameCompletion(game);
    const double score = career.score;
    // Both the career and the file are changed after the first completion, so the second call has
    // something to open and something new to read.
    career.competitions.classClosed[CarClass::Historic] = true; // won again since
    files.put("Topten.dat", topTen);                            // and the table written by another run
    game.screen.hide(Window::HighScores);
    EXPECT_TRUE(checkGameCompletion(game));
    EXPECT_EQ(career.competitions.classClosed, (EnumArray<CarClass, bool>{}));
    EXPECT_EQ(game.highScores, readHighScoreFile(topTen));
    EXPECT_TRUE(game.screen.isShown(Window::HighScores));
    EXPECT_EQ(career.score, score);
}

TEST_F(Completion, ASavedGameWithTenTrophiesOpensScoredAndTheTimerCompletesItWithoutScoring) {
    winEverything();
    career.score = 294;
    career.cheater = true;
    career.teamName = "Mestari *";
    // Saved before any completion check has run on this career. Opening it must by itself make the
    // career count as scored, because its trophies are all won.
    files.put("valmis.sav", savedGameFile(savedGameOf(game)));
    files.put("Topten.dat", topTen);

    career = {}; // a fresh run, in which the shop hides the two vehicles
    ASSERT_FALSE(game.shop.onOffer[Vehicle::Lawnmower]);
    previewSavedGame(game, "valmis.sav");
    openSavedGame(game);
    ASSERT_TRUE(allWon(career.trophies));
    EXPECT_TRUE(checkGameCompletion(game)); // the main window's timer
    EXPECT_TRUE(game.screen.isShown(Window::EndPanel));
    EXPECT_TRUE(game.screen.isShown(Window::HighScores));
    EXPECT_EQ(career.competitions.classClosed, (EnumArray<CarClass, bool>{}));
    EXPECT_TRUE(game.shop.onOffer[Vehicle::Lawnmower]);
    EXPECT_TRUE(game.shop.onOffer[Vehicle::Tractor]);
    EXPECT_EQ(career.score, 294) << "scored when it was completed";
    EXPECT_EQ(career.teamName, "Mestari *");
    // A score of 294 would have taken the emptied third row, so an unchanged table proves that no
    // entry was made.
    EXPECT_EQ(game.highScores, readHighScoreFile(topTen));
    EXPECT_NE(files.messages.last(), "Harmi, et päässyt kunnialistalle..");
}

TEST_F(Completion, TheEntryRanksBelowItsEqualsAndAboveEmptiedRows) {
    struct Case {
        std::string what;
        int score;
        std::optional<std::size_t> rank;
    };
    files.put("Topten.dat", topTen);
    loadHighScores(game);
    // An entry goes below its equals: 812 ranks second behind the older 812. An emptied row gives
    // way to any score, so 0 takes the third place although 70 and lower scores stand further
    // down.
    for (const Case& c : {Case{"above all", 900, 0}, Case{"equal to the first", 812, 1},
                          Case{"beats the second", 401, 1}, Case{"above an emptied row", 0, 2}}) {
        EXPECT_EQ(highScoreRank(game.highScores, c.score), c.rank) << c.what;
    }
    HighScoreTable full = firstHighScores();
    // In a full table the last score is 10. An equal one would rank below it and so gets no place,
    // while 11 takes the last row, index 9.
    EXPECT_EQ(highScoreRank(full, 10), std::nullopt);
    EXPECT_EQ(highScoreRank(full, 11), 9U);
}

TEST_F(Completion, AScoreBelowTheTableIsToldAndKeepsItsBonuses) {
    winEverything();
    career.losses = 30;
    career.money = 5001;
    checkGameCompletion(game);
    EXPECT_EQ(files.messages.last(), "Harmi, et päässyt kunnialistalle..");
    // An otherwise untouched career scores 0, as the test of the emptied table shows, so this sum
    // comes from the money and the 30 losses alone. A negative score is kept and not raised to
    // zero.
    EXPECT_EQ(career.score, 1 - 300);
    EXPECT_EQ(game.highScores, firstHighScores());
}

TEST_F(Completion, AnEmptiedTableFillsAgain) {
    // Emptying the table asks the player first; this answers yes.
    files.messages.answer = true;
    clearHighScores(game);
    closeHighScores(game);
    std::string twentyEmptyLines;
    for (int line = 0; line < 20; ++line) {
        twentyEmptyLines += "\r\n";
    }
    EXPECT_EQ(files.contentOf("Topten.dat"), twentyEmptyLines);
    winEverything();
    checkGameCompletion(game);
    // A score of 0 is a real entry and takes the first row. The other nine stay without a score.
    EXPECT_EQ(scores(), (std::vector<int>{0, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
}

const std::string damagedTable =
    "Tiedosto Topten.dat on vioittunut, joten kunniataulukkoa ei voitu lukea. Jos tyhjennät taulukon, uusi "
    "taulukko tallentuu sen tilalle.";

TEST_F(Completion, AMissingTableFileShowsTheCurrentTableWithoutAWordAndADamagedOneWithAWord) {
    game.highScores[0] = {"Nykyinen", 500};
    const HighScoreTable shown = game.highScores;
    struct Case {
        std::optional<std::string> file;
        std::string message;
    };
    // A missing file is normal and brings no message. The damaged ones are a file cut short, one
    // with two lines, one with a line too many, and one whose first name is a character longer
    // than allowed. In each case the table shown before stays.
    for (const Case& c :
         {Case{std::nullopt, ""}, Case{topTen.substr(0, 50), damagedTable},
          Case{crlf({"a", "b"}), damagedTable}, Case{topTen + "x\r\n", damagedTable},
          Case{std::string(longestNameInFiles + 1, 'W') + topTen.substr(topTen.find('\r')), damagedTable}}) {
        std::filesystem::remove(game.folder / "Topten.dat");
        if (c.file) {
            files.put("Topten.dat", *c.file);
        }
        files.messages.told.clear();
        showHighScores(game);
        EXPECT_EQ(game.highScores, shown);
        EXPECT_EQ(files.messages.last(), c.message);
    }

    // Changes one byte at a random place, 2000 times. The outcome is not fixed in advance: the
    // file either still reads, and its table is shown without a message, or it does not, and the
    // old table stays with one. A mixture of the two fails. The seed makes a failing trial
    // repeatable, though distributions may differ between standard libraries.
    std::mt19937 engine(11);
    for (int trial = 0; trial < 2000; ++trial) {
        std::string file = topTen;
        file[std::uniform_int_distribution<std::size_t>(0, file.size() - 1)(engine)] =
            static_cast<char>(std::uniform_int_distribution<int>(0, 255)(engine));
        files.put("Topten.dat", file);
        // An earlier trial may have read a table, so the known one is put back before the next.
        game.highScores = shown;
        files.messages.told.clear();
        showHighScores(game);
        const auto read = readHighScoreFile(file);
        ASSERT_EQ(game.highScores, read.value_or(shown)) << trial;
        ASSERT_EQ(files.messages.last(), read ? "" : damagedTable) << trial;
    }
}

TEST_F(Completion, ADamagedTableFileIsWrittenOverOnlyOnceThePlayerEmptiesTheTable) {
    const std::string damaged = topTen.substr(0, topTen.size() - 6); // the last score cut short
    files.put("Topten.dat", damaged);
    showHighScores(game);
    closeHighScores(game);
    EXPECT_EQ(files.contentOf("Topten.dat"), damaged) << "looked at";

    // A completion goes into the table on the screen but not into the file, since saving would
    // destroy what might still be rescued by hand. The message tells the player about the way out
    // that the last part of the test takes.
    winEverything();
    career.score = 5000;
    checkGameCompletion(game);
    EXPECT_EQ(game.highScores[0], (HighScore{"Sinä - Racing team", 5000})) << "shown";
    EXPECT_EQ(files.messages.last(),
              "Kunniataulukkoa ei tallennettu, koska tiedosto Topten.dat on vioittunut. "
              "Jos tyhjennät taulukon, uusi taulukko tallentuu sen tilalle.");
    closeHighScores(game);
    EXPECT_EQ(files.contentOf("Topten.dat"), damaged) << "a completion";

    files.messages.answer = true;
    // Shown again, which finds the file still damaged. Emptying the table is what gives leave to
    // write over it, and closing then writes.
    showHighScores(game);
    clearHighScores(game);
    closeHighScores(game);
    EXPECT_EQ(readHighScoreFile(files.contentOf("Topten.dat").value_or("")), HighScoreTable{});
}

TEST_F(Completion, TwoCopiesOfTheGameInOneFolderKeepEachOthersRecords) {
    // The other copy runs in the same folder and completes its career while this one's table is open.
    testing::RecordedMessages otherMessages;
    // Shares the folder, and so Topten.dat, but has its own career, table and messages. Its
    // messages therefore do not mix with those of the first game.
    Game other{random, otherMessages, files.bitmaps, game.folder};
    const auto completeTheOther = [&other](int score) {
        for (const Trophy trophy : allOf<Trophy>()) {
            other.career.trophies[trophy] = {.won = true, .shown = true};
        }
        // The same career is completed three times, and without this it would be scored only the
        // first time.
        other.career.completionScored = false;
        other.career.teamName = "Toinen";
        other.career.score = score;
        checkGameCompletion(other);
        closeHighScores(other);
    };
    const auto written = [this] { return readHighScoreFile(files.contentOf("Topten.dat").value_or("")); };
    files.put("Topten.dat", topTen);

    showHighScores(game);
    completeTheOther(1000);
    closeHighScores(game);
    ASSERT_TRUE(written());
    EXPECT_EQ((*written())[0], (HighScore{"Toinen", 1000})) << "a table only looked at is not written";

    // The table now shown holds the other game's 1000 but not its 900, which is written only
    // afterwards. Emptying removes the rows that were on the screen, 1000 included, and the 900
    // that the player never saw remains.
    showHighScores(game);
    completeTheOther(900);
    files.messages.answer = true;
    clearHighScores(game);
    closeHighScores(game);
    EXPECT_EQ(written(), (HighScoreTable{HighScore{"Toinen", 900}})) << "what was emptied is the table shown";
    EXPECT_EQ(game.highScores, *written());

    // This table shows 900 alone while the file gains 800. The 850 must be merged into the file as
    // it stands now: writing the table from the screen would lose the 800.
    showHighScores(game);
    completeTheOther(800);
    winEverything();
    career.score = 850;
    checkGameCompletion(game);
    closeHighScores(game);
    EXPECT_EQ(written(), (HighScoreTable{HighScore{"Toinen", 900}, HighScore{"Sinä - Racing team", 850},
                                         HighScore{"Toinen", 800}}));
}

TEST_F(Completion, TheContinuationRaisesTheLevelUntilItCanRiseNoMore) {
    struct Case {
        Level from;
        Markka money;
        Level next;
        Level playing;
    };
    // The level of the career and its name rise to Impossible, but the level played stops at
    // Professional, so the two fields differ from there on. The first three continuations start
    // with 4000, 3000 and 2000; from Impossible the player keeps the money in hand.
    for (const Case& c : {Case{Level::Beginner, 4000, Level::Normal, Level::Normal},
                          Case{Level::Normal, 3000, Level::Professional, Level::Professional},
                          Case{Level::Professional, 2000, Level::Impossible, Level::Professional},
                          Case{Level::Impossible, 777, Level::Impossible, Level::Professional}}) {
        career = {};
        winEverything();
        // std::min relies on the levels being declared from the easiest to the hardest.
        career.difficulty = {
            .playing = std::min(c.from, Level::Professional), .career = c.from, .named = c.from};
        career.money = 777;
        career.loan.debt = 1500;
        career.wins = 12;
        career.score = 80;
        career.cheater = true;
        career.car.picture = Vehicle::Mosse;
        career.competitions.worldTourClosed = true;
        checkGameCompletion(game);
        // Read after the completion and before the continuation, as is the score below, so the
        // checks compare with what the player had at that moment.
        const Markka money = c.from == Level::Impossible ? career.money : c.money;
        const double score = career.score;
        continueAtNextLevel(game);
        EXPECT_EQ(files.messages.last(),
                  "Peli alkoi muuten alusta, mutta menestyksesi ja keräämäsi pisteet jäävät muistiin");
        EXPECT_EQ(career.money, money) << levelName(c.from);
        EXPECT_EQ(career.difficulty.named, c.next) << levelName(c.from);
        EXPECT_EQ(career.difficulty.career, c.next) << levelName(c.from);
        EXPECT_EQ(career.difficulty.playing, c.playing) << levelName(c.from);
        EXPECT_EQ(career.difficulty.continuations, 1);
        EXPECT_EQ(career.loan.debt, 1500) << "the debt is kept";
        EXPECT_EQ(career.wins, 12);
        EXPECT_EQ(career.score, score);
        EXPECT_TRUE(career.cheater);
        EXPECT_FALSE(hasCar(career));
        EXPECT_FALSE(career.trophies[Trophy::World].won);
        EXPECT_FALSE(career.competitions.worldTourClosed);
        // Cleared so that the next completion is scored as well. The timer has to run again for
        // the same reason, since a completion stops it.
        EXPECT_FALSE(career.completionScored);
        EXPECT_TRUE(game.timers.completion.isRunning());
        EXPECT_FALSE(game.screen.isShown(Window::EndPanel));
    }
    // The form still shows the level from the last case, where it could rise no further.
    EXPECT_EQ(game.startForm.levelShown, Level::Impossible);
}

TEST(EndText, TheHardestLevelSharesTheProfessionalsText) {
    EXPECT_EQ(endText(Level::Impossible), endText(Level::Professional));
    EXPECT_TRUE(
        endText(Level::Beginner).starts_with("Onneksi olkoon. Olet läpäissyt sprintyspelin helpoimman"));
}

} // namespace
} // namespace sprintys
