/*
 * Drives the start window and the main window with simulated mouse and keyboard input, from the
 * choice of name, level and decade to the attempt to quit. Controls are looked up by window name
 * and control name, and results are read from the labels a player would see. The main window
 * appears some time after the start button is pressed, so tests that go on to it wait for it.
 * Message boxes need their answer arranged before the action that raises them.
 */
#include "running_game.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

namespace sprintys {
namespace {

using testing::RunningGame;

TEST(Frame, ANewGameFromTheStartWindowReachesTheMainWindow) {
    RunningGame program;
    QWidget* start = program.find<QWidget>("Alku", "Nimi")->window();
    ASSERT_TRUE(start->isVisible());
    EXPECT_FALSE(program.windows.frame().isVisible());

    auto* name = program.find<QLineEdit>("Alku", "Nimi");
    // Selects the text already there, so that typing replaces it.
    name->selectAll();
    // The name holds characters that Qt can read as markup and as a shortcut mark; the garage must
    // later show them unchanged.
    QTest::keyClicks(name, "<b>&Tiimi");
    program.find<QScrollBar>("Alku", "Taso")->setValue(0);
    auto* decades = program.find<QListWidget>("Alku", "Vuosilista");
    // The item's rectangle is in viewport coordinates, which is why the click goes to the viewport
    // and not to the list itself.
    const QRect sixties = decades->visualItemRect(decades->item(1));
    QTest::mouseClick(decades->viewport(), Qt::LeftButton, {}, sixties.center());
    QTest::mouseClick(program.find<QPushButton>("Alku", "Command1"), Qt::LeftButton);

    ASSERT_TRUE(RunningGame::waitFor([&] { return program.windows.frame().isVisible(); }));
    EXPECT_FALSE(start->isVisible());
    EXPECT_EQ(program.find<QLabel>("Sprintys", "raha")->text(), "6000");
    EXPECT_EQ(program.find<QLabel>("Sprintys", "Vuosi")->text(), "1960");

    QTest::mouseClick(program.find<QPushButton>("Sprintys", "Command7"), Qt::LeftButton);
    auto* team = program.find<QLineEdit>("Sprintys", "Kuski");
    ASSERT_TRUE(team->isVisible());
    EXPECT_EQ(team->text(), "<b>&Tiimi");
    EXPECT_EQ(program.find<QLineEdit>("Sprintys", "HP")->text(), "35");
    EXPECT_EQ(program.find<QLabel>("Sprintys", "Taso")->text(), "Aloittelia");
    QTest::mouseClick(program.find<QPushButton>("Sprintys", "Command8"), Qt::LeftButton);
    EXPECT_FALSE(team->isVisible());
}

// Starts on row 4, and Down moves to row 5, the year 1985. Five presses of Up then lead to row 0,
// one above the 1960 row, which is refused with a message while the year stays at 1960.
TEST(Frame, TheArrowKeysPickTheStartDecade) {
    RunningGame program;
    program.answerEveryBox();
    auto* decades = program.find<QListWidget>("Alku", "Vuosilista");
    auto* year = program.find<QLabel>("Alku", "Vuosiluku");
    QTest::mouseClick(decades->viewport(), Qt::LeftButton, {},
                      decades->visualItemRect(decades->item(4)).center());
    QTest::keyClick(decades, Qt::Key_Down);
    EXPECT_EQ(year->text(), "1985");
    for (int row = 5; row > 0; --row) {
        QTest::keyClick(decades, Qt::Key_Up);
    }
    EXPECT_EQ(year->text(), "1960");
    // The message may come after the key press has returned, so the year is checked both before
    // and after it.
    EXPECT_TRUE(RunningGame::waitFor([&] { return !program.told.empty(); }));
    EXPECT_EQ(program.told, std::vector<std::string>{"Ei kannata valita. Liian vähän autoja toistaiseksi"});
    EXPECT_EQ(year->text(), "1960");
}

TEST(Frame, NoTickRunsWhileAMessageBoxIsOpen) {
    RunningGame program;
    QTest::mouseClick(program.find<QPushButton>("Alku", "Command1"), Qt::LeftButton);
    // Starting at -1 shows whether the callback ran at all: two untouched values would be equal
    // and pass the comparison, but not the check for at least 0.
    int ticksWhenOpened = -1;
    int ticksWhenAnswered = -1;
    RunningGame::answerNextBox("OK", [&](QMessageBox&) {
        ticksWhenOpened = program.game.startForm.loaderTicks;
        // Waiting here keeps the event loop turning inside the open box, so a loader timer still
        // running would get its chance to count.
        QTest::qWait(60); // sixty loader intervals
        ticksWhenAnswered = program.game.startForm.loaderTicks;
    });
    QTest::mouseClick(program.find<QPushButton>("Alku", "Command3"), Qt::LeftButton);
    EXPECT_GE(ticksWhenOpened, 0);
    EXPECT_EQ(ticksWhenAnswered, ticksWhenOpened);
    EXPECT_TRUE(RunningGame::waitFor([&] { return program.windows.frame().isVisible(); }));
}

TEST(Frame, LopetaPeliAnsweredNoChangesNothing) {
    RunningGame program;
    QTest::mouseClick(program.find<QPushButton>("Alku", "Command1"), Qt::LeftButton);
    ASSERT_TRUE(RunningGame::waitFor([&] { return program.windows.frame().isVisible(); }));
    RunningGame::answerNextBox("Ei", [](QMessageBox& box) {
        EXPECT_EQ(box.text(), "Menetät kaiken, oletko täysin varma?");
        EXPECT_EQ(box.windowTitle(), "Sulje Sprintys 1.5");
    });
    // Closing the frame raises the question, and "Ei" must cancel the close: the window stays and
    // the game has not quit.
    program.windows.frame().close();
    EXPECT_TRUE(program.windows.frame().isVisible());
    EXPECT_FALSE(program.game.screen.hasQuit());
}

} // namespace
} // namespace sprintys
