/*
 * Plays saving, previewing, opening and deleting games through the real windows, with mouse clicks
 * and typed names, and checks labels, lists and message texts. Each test points its RunningGame at
 * an OwnFolder before it clicks anything, so the save files belong to the test and can outlast one
 * program. A career comes either from the start window's button or from a save file, and the tests
 * follow what each way leaves visible and enabled.
 */
#include "own_folder.h"
#include "player_clicks.h"
#include "running_game.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace sprintys {
namespace {

using testing::clickFile;
using testing::OwnFolder;
using testing::RunningGame;

// Waits in the event loop, up to five seconds, because the frame need not be there when the click
// returns. A failed ASSERT leaves only this helper, not the test that called it.
void startNewGame(RunningGame& program) {
    QTest::mouseClick(program.find<QPushButton>("Alku", "Command1"), Qt::LeftButton);
    ASSERT_TRUE(RunningGame::waitFor([&] { return program.windows.frame().isVisible(); }));
}

TEST(SavedGamesWindow, AGameSavedInOneRunOpensFromTheStartWindowOfTheNext) {
    // Outside the inner block, so the files survive the first program. That program must be
    // destroyed before the second is built: find() searches the top-level widgets of the whole
    // application and could otherwise return a control of the wrong run.
    OwnFolder folder;
    {
        RunningGame program;
        program.game.folder = folder.path();
        program.answerEveryBox();
        auto* name = program.find<QLineEdit>("Alku", "Nimi");
        // Typing then replaces the name that is there instead of adding to it.
        name->selectAll();
        QTest::keyClicks(name, "Tallentaja");
        startNewGame(program);

        QTest::mouseClick(program.find<QPushButton>("Sprintys", "Command22"), Qt::LeftButton);
        auto* save = program.find<QPushButton>("Asetukset", "Command1");
        ASSERT_TRUE(save->isVisible());
        EXPECT_TRUE(save->isEnabled());
        QTest::keyClicks(program.find<QLineEdit>("Asetukset", "savenimi"), "ura");
        QTest::mouseClick(save, Qt::LeftButton);
        // Compares the whole list, so it also shows that starting the game opened no message box.
        EXPECT_EQ(program.told, std::vector<std::string>{"Tilanne talletettu"});
        EXPECT_TRUE(folder.has("ura.sav"));
        auto* files = program.find<QListWidget>("Asetukset", "File1");
        // The list has to take up the new file while the window is still open.
        ASSERT_EQ(files->count(), 1);
        EXPECT_EQ(files->item(0)->text(), "ura.sav");
    }
    RunningGame program;
    program.game.folder = folder.path();
    program.answerEveryBox();
    QTest::mouseClick(program.find<QPushButton>("Alku", "Command2"), Qt::LeftButton);
    auto* save = program.find<QPushButton>("Asetukset", "Command1");
    ASSERT_TRUE(save->isVisible());
    EXPECT_FALSE(save->isEnabled()); // no career to save yet
    EXPECT_TRUE(program.find<QWidget>("Alku", "Nimi")->isVisible());

    // The click only previews: the labels are filled from the file, while the frame appears after
    // the separate click on Command2.
    clickFile(program.find<QListWidget>("Asetukset", "File1"), "ura.sav");
    EXPECT_EQ(program.find<QLabel>("Asetukset", "nimesi")->text(), "Tallentaja");
    EXPECT_EQ(program.find<QLabel>("Asetukset", "rahasi")->text(), "4000");
    // The name was typed as "ura"; picking the file puts its full name, extension included, into
    // the field.
    EXPECT_EQ(program.find<QLineEdit>("Asetukset", "savenimi")->text(), "ura.sav");

    QTest::mouseClick(program.find<QPushButton>("Asetukset", "Command2"), Qt::LeftButton);
    EXPECT_EQ(program.told, std::vector<std::string>{"Tilanne avattu"});
    ASSERT_TRUE(RunningGame::waitFor([&] { return program.windows.frame().isVisible(); }));
    EXPECT_FALSE(save->isVisible());
    EXPECT_FALSE(program.find<QWidget>("Alku", "Nimi")->isVisible());
    QTest::mouseClick(program.find<QPushButton>("Sprintys", "Command7"), Qt::LeftButton);
    EXPECT_EQ(program.find<QLineEdit>("Sprintys", "Kuski")->text(), "Tallentaja");
}

TEST(SavedGamesWindow, SuljeFromTheStartWindowGoesToTheMainWindowWithoutTheLoader) {
    OwnFolder folder;
    RunningGame program;
    program.game.folder = folder.path();
    // No box is answered in this test, so none may open on the way to the main window.
    QTest::mouseClick(program.find<QPushButton>("Alku", "Command2"), Qt::LeftButton);
    QTest::mouseClick(program.find<QPushButton>("Asetukset", "Command3"), Qt::LeftButton);
    ASSERT_TRUE(RunningGame::waitFor([&] { return program.windows.frame().isVisible(); }));
    EXPECT_FALSE(program.find<QWidget>("Alku", "Nimi")->isVisible());
    EXPECT_EQ(program.game.startForm.loaderTicks, 0);

    QTest::mouseClick(program.find<QPushButton>("Sprintys", "Command22"), Qt::LeftButton);
    // The same button is disabled when this window is opened with no career; here it works
    // although the loader never ran.
    EXPECT_TRUE(program.find<QPushButton>("Asetukset", "Command1")->isEnabled());
    // "Aloita uusi tilanne" brings the start window back over the main window.
    QTest::mouseClick(program.find<QPushButton>("Asetukset", "Command4"), Qt::LeftButton);
    EXPECT_TRUE(program.find<QWidget>("Alku", "Nimi")->isVisible());
    EXPECT_FALSE(program.find<QWidget>("Alku", "Lataa")->isVisible());
    EXPECT_TRUE(program.windows.frame().isVisible());
}

// The lit file and the preview name the same file, or neither is shown: a save lights nothing new.
TEST(SavedGamesWindow, TheLitFileIsTheOneThePreviewShows) {
    OwnFolder folder;
    RunningGame program;
    program.game.folder = folder.path();
    program.answerEveryBox();
    startNewGame(program);
    QTest::mouseClick(program.find<QPushButton>("Sprintys", "Command22"), Qt::LeftButton);
    auto* name = program.find<QLineEdit>("Asetukset", "savenimi");
    auto* save = program.find<QPushButton>("Asetukset", "Command1");
    auto* files = program.find<QListWidget>("Asetukset", "File1");
    auto* team = program.find<QLabel>("Asetukset", "nimesi");
    // Gives an empty text when nothing is selected, so front() is never called on an empty list.
    const auto lit = [files] {
        const QList<QListWidgetItem*> selected = files->selectedItems();
        return selected.isEmpty() ? QString() : selected.front()->text();
    };
    for (const char* saved : {"b", "d"}) {
        name->selectAll();
        QTest::keyClicks(name, saved);
        QTest::mouseClick(save, Qt::LeftButton);
    }
    EXPECT_EQ(lit(), "");
    EXPECT_EQ(team->text(), "");

    clickFile(files, "d.sav");
    EXPECT_EQ(lit(), "d.sav");
    EXPECT_EQ(team->text(), "Pelaaja");
    // The lit row has to move with its file. In b, d the file d.sav is row 1, counted from 0;
    // saving a makes it row 2, c makes it row 3, and e leaves it there.
    for (const char* saved : {"a", "c", "e"}) { // before, between and after it in the list
        // The click on d.sav put that name into the field, so without this the new letter would be
        // added to it.
        name->selectAll();
        QTest::keyClicks(name, saved);
        QTest::mouseClick(save, Qt::LeftButton);
        // Two files were there before, and each save must add exactly one.
        EXPECT_EQ(files->count(), saved[0] == 'a' ? 3 : saved[0] == 'c' ? 4 : 5);
        EXPECT_EQ(lit(), "d.sav") << saved;
    }
    // The last name typed was e, so this click brings field, selection and preview back to d.sav
    // before the deletion.
    clickFile(files, "d.sav");
    QTest::mouseClick(program.find<QPushButton>("Asetukset", "Command5"), Qt::LeftButton); // "Poista tilanne"
    EXPECT_FALSE(folder.has("d.sav"));
    // No neighbour may be lit in place of the deleted file.
    EXPECT_EQ(lit(), "");
    EXPECT_EQ(team->text(), "");
}

} // namespace
} // namespace sprintys
