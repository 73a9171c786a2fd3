#include "own_folder.h"
#include "running_game.h"
#include "shell/completion.h"
#include "shell/high_scores.h"
#include "shell/main_window.h"
#include "shell/new_game.h"
#include "shell/team_name.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace sprintys {
namespace {

using testing::OwnFolder;
using testing::RunningGame;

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
