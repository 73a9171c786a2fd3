#include "common/text.h"
#include "own_folder.h"
#include "player_clicks.h"
#include "running_game.h"
#include "shell/completion.h"
#include "shell/high_scores.h"
#include "shell/main_window.h"
#include "shell/new_game.h"
#include "shell/team_name.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

namespace sprintys {
namespace {

using testing::click;
using testing::clickFile;
using testing::OwnFolder;
using testing::RunningGame;
using testing::underPointer;

/// One key press a letter, as a keyboard sends them: an emoji too is one key with its text.
void typeLetters(QWidget* box, const QString& letters) {
    for (const char32_t letter : letters.toUcs4()) {
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString::fromUcs4(&letter, 1),
                            Qt::NoModifier);
    }
}

/// Clicked into, all of it selected, and typed over.
void typeOver(QLineEdit* box, const QString& letters) {
    click(box);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    typeLetters(box, letters);
}

TEST(CompletionWindows, TheCodesCompleteTheGameIntoTheTableAndTheCareerGoesOn) {
    OwnFolder folder;
    folder.put("Topten.dat", highScoreFile({})); // every row emptied
    RunningGame program;
    program.game.folder = folder.path();
    program.answerEveryBox();
    QTest::mouseClick(program.find<QPushButton>("Alku", "Command1"), Qt::LeftButton);
    ASSERT_TRUE(RunningGame::waitFor([&] { return program.windows.frame().isVisible(); }));
    QTest::mouseClick(program.find<QPushButton>("Sprintys", "Command7"), Qt::LeftButton);
    auto* team = program.find<QLineEdit>("Sprintys", "Kuski");
    for (const char* code :
         {"Sprintysmaljakko", "Sprintysvoitokset", "Sprintyskuppimaljat", "Sprintyskultamalja"}) {
        team->selectAll();
        QTest::keyClicks(team, code);
    }

    // The main window's timer finds the ten trophies.
    auto* end = program.find<QWidget>("Sprintys", "loppu");
    ASSERT_TRUE(RunningGame::waitFor([&] { return end->isVisible(); }));
    EXPECT_FALSE(team->isVisible());
    EXPECT_EQ(program.find<QPlainTextEdit>("Sprintys", "Lopputext")->toPlainText().toStdString(),
              endText(Level::Normal));
    auto* table = program.find<QWidget>("topten", "Command1");
    ASSERT_TRUE(table->isVisible());
    // 35 hp at 0.2 points each; a cheater's name is marked.
    EXPECT_EQ(program.find<QLabel>("topten", "n1")->text(), "Sprintyskultamalja *");
    EXPECT_EQ(program.find<QLabel>("topten", "p1")->text(), "7");
    EXPECT_EQ(program.find<QLabel>("topten", "n2")->text(), "");

    QTest::mouseClick(program.find<QPushButton>("topten", "Command1"), Qt::LeftButton);
    EXPECT_FALSE(table->isVisible());
    QTest::mouseClick(program.find<QPushButton>("Sprintys", "Command21"), Qt::LeftButton);
    EXPECT_FALSE(end->isVisible());
    EXPECT_EQ(program.find<QLabel>("Sprintys", "raha")->text(), "3000");
    QTest::mouseClick(program.find<QPushButton>("Sprintys", "Command7"), Qt::LeftButton);
    EXPECT_EQ(program.find<QLabel>("Sprintys", "Taso")->text(), "Ammattilainen");
    EXPECT_TRUE(program.find<QWidget>("Sprintys", "Huijari")->isVisible());

    // "Top 10 Pisteet" reads the table back from the file that the completion wrote.
    QTest::mouseClick(program.find<QPushButton>("Sprintys", "Command17"), Qt::LeftButton);
    EXPECT_EQ(program.find<QLabel>("topten", "n1")->text(), "Sprintyskultamalja *");
}

TEST(CompletionWindows, EveryNameTypedIsOneThatEachFileKeepsThroughTwoCompletions) {
    struct Name {
        const char* typed;    // letter by letter, into the start window and then into the garage
        const char* held;     // what the game holds and both boxes show
        const char* marked;   // after the completion of a cheater's career
        const char* overMark; // the marked name with its last letter typed over by "W", then "X" typed,
                              // each taken only if it leaves at most 22 letters
    };
    for (const Name& name : {
             Name{"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOPQRSTUV", "ABCDEFGHIJKLMNOPQRSTUV *",
                  "ABCDEFGHIJKLMNOPQRSTUV *"},
             Name{"Kaasujalka Racing Tea", "Kaasujalka Racing Tea", "Kaasujalka Racing Tea *",
                  "Kaasujalka Racing Tea *"},
             Name{"Kaasujalka Racing Te *", "Kaasujalka Racing Te *", "Kaasujalka Racing Te *",
                  "Kaasujalka Racing Te W"},
             Name{"Kaasujalka Racing Team *", "Kaasujalka Racing Team", "Kaasujalka Racing Team *",
                  "Kaasujalka Racing Team *"},
             Name{"Łódź Racing ☃ Team 😀 Oy", "?ód? Racing ? Team ? O", "?ód? Racing ? Team ? O *",
                  "?ód? Racing ? Team ? O *"},
             Name{"Ämmänsilta Öljy Racing Ab", "Ämmänsilta Öljy Racing", "Ämmänsilta Öljy Racing *",
                  "Ämmänsilta Öljy Racing *"},
         }) {
        SCOPED_TRACE(name.typed);
        OwnFolder folder;
        folder.put("Topten.dat", highScoreFile({})); // every row emptied, so that each entry is placed
        RunningGame program;
        program.game.folder = folder.path();
        program.answerEveryBox();
        const auto names = [&](std::initializer_list<const char*> rows) {
            const auto table = readHighScoreFile(folder.contentOf("Topten.dat"));
            EXPECT_TRUE(table) << "the file reads back";
            for (std::size_t row = 0; const char* shown : rows) {
                const QByteArray label = "n" + QByteArray::number(row + 1);
                EXPECT_EQ(program.find<QLabel>("topten", label.constData())->text().toStdString(), shown);
                EXPECT_EQ(table.value_or(HighScoreTable{})[row++].name, shown);
            }
        };

        // At the beginners' level, so that the codes still work after one continuation.
        auto* startName = program.find<QLineEdit>("Alku", "Nimi");
        typeOver(startName, QString::fromUtf8(name.typed));
        EXPECT_EQ(startName->text().toStdString(), name.held);
        QTest::keyClick(underPointer(program.find<QScrollBar>("Alku", "Taso")), Qt::Key_Home);
        click(program.find<QPushButton>("Alku", "Command1"));
        ASSERT_TRUE(RunningGame::waitFor([&] { return program.windows.frame().isVisible(); }));
        program.windows.frame().setWindowState(Qt::WindowNoState);
        program.windows.frame().resize(1366, 768);
        EXPECT_EQ(program.game.career.teamName, name.held);
        program.gate.act([](Game& game) { setCarPicture(game, Vehicle::Mosse); }); // as bought
        click(program.find<QPushButton>("Sprintys", "Command7"));
        auto* team = program.find<QLineEdit>("Sprintys", "Kuski");
        EXPECT_EQ(team->text().toStdString(), name.held);

        click(program.find<QPushButton>("Sprintys", "Command27"));
        EXPECT_EQ(program.told.back(), "Auto ajettu talliin");
        clickFile(program.find<QListWidget>("Sprintys", "talli"), "Mosse.tal");
        click(program.find<QPushButton>("Sprintys", "Command18"));
        EXPECT_EQ(program.told.back(), "Auto ajettu tallista");

        // Each time the codes, then the name once more: after a longer name was shown, the box again
        // takes no more than a name can be typed.
        for (const bool first : {true, false}) {
            for (const char* code :
                 {"Sprintysmaljakko", "Sprintysvoitokset", "Sprintyskuppimaljat", "Sprintyskultamalja"}) {
                typeOver(team, code);
            }
            typeOver(team, QString::fromUtf8(name.typed));
            EXPECT_EQ(team->text().toStdString(), name.held);
            EXPECT_EQ(program.game.career.teamName, name.held);
            click(program.find<QPushButton>("Sprintys", "Command7")); // "Talli" finds the ten trophies
            ASSERT_TRUE(program.find<QWidget>("topten", "Command1")->isVisible());
            if (!first) {
                break;
            }
            names({name.marked});
            click(program.find<QPushButton>("topten", "Command1"));
            click(program.find<QPushButton>("Sprintys", "Command21"));
            click(program.find<QPushButton>("Sprintys", "Command7"));
            EXPECT_EQ(team->text().toStdString(), name.marked);
            // The marked name shown grows no longer, and what is typed or pasted leaves at most 22 letters.
            team->end(false);
            typeLetters(team, "Z");
            EXPECT_EQ(program.game.career.teamName, name.marked);
            team->cursorBackward(true);
            typeLetters(team, "WX");
            EXPECT_EQ(program.game.career.teamName, name.overMark);
            EXPECT_EQ(team->text().toStdString(), name.overMark);
            QGuiApplication::clipboard()->setText("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
            team->end(false);
            team->cursorBackward(true);
            QTest::keyClick(team, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(characterCount(program.game.career.teamName),
                      std::max<std::size_t>(22, characterCount(name.overMark)));
            for (int paste = 0; paste < 2; ++paste) {
                QTest::keyClick(team, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(team, Qt::Key_V, Qt::ControlModifier);
                EXPECT_EQ(program.game.career.teamName, "ABCDEFGHIJKLMNOPQRSTUV") << "paste " << paste + 1;
                EXPECT_EQ(team->text(), "ABCDEFGHIJKLMNOPQRSTUV") << "paste " << paste + 1;
            }
        }
        names({name.marked, name.marked});

        click(program.find<QPushButton>("topten", "Command2")); // "Tyhjennä", answered "Kyllä"
        click(program.find<QPushButton>("topten", "Command1"));
        EXPECT_EQ(folder.contentOf("Topten.dat"), highScoreFile({}));

        click(program.find<QPushButton>("Sprintys", "Command22"));
        typeOver(program.find<QLineEdit>("Asetukset", "savenimi"), "nimi");
        click(program.find<QPushButton>("Asetukset", "Command1"));
        EXPECT_EQ(program.told.back(), "Tilanne talletettu");
        clickFile(program.find<QListWidget>("Asetukset", "File1"), "nimi.sav");
        EXPECT_EQ(program.find<QLabel>("Asetukset", "nimesi")->text().toStdString(), name.marked);
        program.gate.act([](Game& game) { renameTeam(game, "Toinen"); }); // which the opening replaces
        click(program.find<QPushButton>("Asetukset", "Command2"));
        EXPECT_EQ(program.told.back(), "Tilanne avattu");
        EXPECT_EQ(program.game.career.teamName, name.marked);
    }
}

TEST(CompletionWindows, TheEndPanelKeepsTheTextOfTheLevelCompletedWhenAnotherCareerStartsBehindIt) {
    OwnFolder folder;
    RunningGame program;
    program.game.folder = folder.path();
    program.answerEveryBox();
    program.gate.act([](Game& game) {
        game.screen.show(Window::Main);
        for (const Trophy trophy : allOf<Trophy>()) {
            awardTrophy(game.career.trophies, trophy);
        }
        openGarage(game);
        moveLevelBar(game, Level::Beginner);
        startLoading(game);
    });
    ASSERT_TRUE(RunningGame::waitFor([&] { return !program.game.timers.loader.isRunning(); }));
    EXPECT_EQ(program.game.career.difficulty.named, Level::Beginner);
    auto* text = program.find<QPlainTextEdit>("Sprintys", "Lopputext");
    ASSERT_TRUE(text->isVisible());
    EXPECT_EQ(text->toPlainText().toStdString(), endText(Level::Normal));
}

TEST(CompletionWindows, TheMarkOfAFullLengthNameShowsWholeAndTypingMakesItNoLonger) {
    RunningGame program;
    program.gate.act([](Game& game) {
        game.screen.show(Window::Main);
        openGarage(game);
        renameTeam(game, "Kaasujalka Racing Team *"); // as the completion marks a name of 22 letters
    });
    auto* team = program.find<QLineEdit>("Sprintys", "Kuski");
    EXPECT_EQ(team->text(), "Kaasujalka Racing Team *");
    team->end(false);
    QTest::keyClicks(team, "x");
    EXPECT_EQ(program.game.career.teamName, "Kaasujalka Racing Team *");
    QTest::keyClick(team, Qt::Key_Backspace);
    EXPECT_EQ(program.game.career.teamName, "Kaasujalka Racing Team ");
}

TEST(CompletionWindows, InAMarkedNameTheCursorAndTheSelectionStayWhereThePlayerPutThem) {
    RunningGame program;
    program.gate.act([](Game& game) {
        game.screen.show(Window::Main);
        openGarage(game);
        renameTeam(game, "Kaasujalka Racing Team *");
    });
    auto* team = program.find<QLineEdit>("Sprintys", "Kuski");
    // The box has the keyboard, as when the player types into it: a box that loses it lets go of its
    // selection.
    team->window()->activateWindow();
    team->setFocus();
    ASSERT_TRUE(RunningGame::waitFor([team] { return team->hasFocus(); }));
    team->end(false);
    team->cursorBackward(false, 2);
    QTest::keyClick(team, Qt::Key_Backspace); // the box takes one letter less from now on
    QTest::qWait(300);                        // the main window's timer ticks, and the windows are shown anew
    QTest::keyClick(team, Qt::Key_Backspace); // 22 letters: one may be typed over another
    QTest::qWait(300);
    QTest::keyClick(team, Qt::Key_Left, Qt::ShiftModifier);
    QTest::qWait(300);
    typeLetters(team, "X");
    EXPECT_EQ(program.game.career.teamName, "Kaasujalka Racing TX *");
}

TEST(CompletionWindows, AnInputMethodsCommitPutsInTheLettersItReplacesAsWell) {
    struct Commit {
        const char* name;      // as the garage's box and the game hold it
        int selected;          // letters selected back from the end, the cursor at the end
        const char* committed; // by the input method
        int replaceFrom;       // from the cursor, or from the selection's start
        int replaced;          // letters taken out from there
        const char* held;
    };
    for (const Commit& commit : {
             // The marked name of 24 letters: the commit over its last two is no shortening of it.
             Commit{"VVVVVVVVVVVVVVVVVVVVVV *", 0, "ab", -2, 2, "VVVVVVVVVVVVVVVVVVVVVV *"},
             Commit{"VVVVVVVVVVVVVVVVVVVVVV *", 0, "", -2, 2, "VVVVVVVVVVVVVVVVVVVVVV"},
             Commit{"ABCDEFGHIJKLMNOPQRSTUV", 0, "xy", -2, 2, "ABCDEFGHIJKLMNOPQRSTxy"},
             Commit{"ABCDEFGHIJKLMNOPQRSTU", 0, "xyz", -1, 1, "ABCDEFGHIJKLMNOPQRSTxy"},
             Commit{"ABCDEFGHIJKLMNOPQRSTU", 3, "xyz", -1, 1, "ABCDEFGHIJKLMNOPQxyz"},
             Commit{"VVVVVVVVVVVVVVVVVVVVVV *", 2, "ab", -1, 1, "VVVVVVVVVVVVVVVVVVVVVa"},
         }) {
        SCOPED_TRACE(commit.name + std::string(" <- ") + commit.committed);
        RunningGame program;
        program.gate.act([&](Game& game) {
            game.screen.show(Window::Main);
            openGarage(game);
            renameTeam(game, commit.name);
        });
        auto* team = program.find<QLineEdit>("Sprintys", "Kuski");
        team->window()->activateWindow();
        team->setFocus();
        ASSERT_TRUE(RunningGame::waitFor([team] { return team->hasFocus(); }));
        team->end(false);
        team->cursorBackward(true, commit.selected);
        QInputMethodEvent composed;
        composed.setCommitString(commit.committed, commit.replaceFrom, commit.replaced);
        QApplication::sendEvent(team, &composed);
        EXPECT_EQ(program.game.career.teamName, commit.held);
        EXPECT_EQ(team->text().toStdString(), commit.held);
    }
}

TEST(CompletionWindows, LopetaPeliOfTheEndPanelEndsTheGameWithoutAQuestion) {
    RunningGame program;
    program.gate.act([](Game& game) {
        showOnlyView(game.screen, Window::Main);
        game.screen.show(Window::EndPanel);
    });
    program.answerEveryBox();
    QTest::mouseClick(program.find<QPushButton>("Sprintys", "Command20"), Qt::LeftButton);
    EXPECT_TRUE(program.game.screen.hasQuit());
    EXPECT_TRUE(program.told.empty());
}

} // namespace
} // namespace sprintys
