/*
 * Opens the game's windows and panels, alone or stacked, presses Esc at the widget holding the
 * keyboard focus, and checks what closes and what stays. Each row of the case table pairs an
 * opening function with the window that must go and, where one lies beneath, the window that must
 * remain. The parameterised test plays each row in a fresh game with a car, so no row depends on
 * another. The end panel has a test of its own, because there Esc must close nothing.
 */
#include "car/machining.h"
#include "car/part_lists.h"
#include "car/performance.h"
#include "car/setup.h"
#include "economy/betting.h"
#include "economy/loans.h"
#include "economy/magazine.h"
#include "economy/sponsors.h"
#include "knockout/classes.h"
#include "racing/standings.h"
#include "running_game.h"
#include "shell/car_bitmaps.h"
#include "shell/completion.h"
#include "shell/high_scores.h"
#include "shell/main_window.h"
#include "shell/saved_games.h"
#include "shop/own_car.h"
#include "shop/showroom.h"

#include <QApplication>

namespace sprintys {
namespace {

using testing::RunningGame;

// One row of the table below. The opener is a plain function pointer, so it cannot capture
// anything: whatever it needs must come from the game it is given.
struct EscapeCase {
    const char* name;
    void (*open)(Game&);
    Window closed;                    // what Esc closes, as its own close or leave button would
    std::optional<Window> stays = {}; // what stays open under it
};

void openGarageFiles(Game& game) {
    openGarage(game);
    togglePicturePanel(game);
}

void openShopEditor(Game& game) {
    openShop(game);
    openEditor(game);
}

void openLoansThenParts(Game& game) {
    openLoanPanel(game);
    openPartsPanel(game);
}

void openLoansThenGarage(Game& game) {
    openLoanPanel(game);
    openGarage(game);
}

// Holding every trophy lets the completion check end the game and bring up the Top 10. That window
// is left open here, so Esc has to close it before the loan panel, although the loans were opened
// later.
void completeThenOpenLoans(Game& game) {
    for (const Trophy trophy : allOf<Trophy>()) {
        awardTrophy(game.career.trophies, trophy);
    }
    checkGameCompletion(game);
    openLoanPanel(game);
}

// Same ending, but with the Top 10 closed first: the loan panel is then in front and the end panel
// is what Esc uncovers.
void completeCloseTopTenThenOpenLoans(Game& game) {
    for (const Trophy trophy : allOf<Trophy>()) {
        awardTrophy(game.career.trophies, trophy);
    }
    checkGameCompletion(game);
    closeHighScores(game);
    openLoanPanel(game);
}

// The saved games are opened first and still have to be the first to close; the order of opening
// alone does not tell what is in front.
void openSavedGamesThenLoans(Game& game) {
    showSavedGames(game);
    openLoanPanel(game);
}

void openGarageHighScores(Game& game) {
    openGarage(game);
    showHighScores(game);
}

// The name of a row also becomes its test name, stripped to letters and digits, so two rows must
// still differ after that. Rows without a fourth value check only the closing.
const EscapeCase escapeCases[] = {
    {"the dealer", openShop, Window::Shop, Window::Main},
    {"the loan shark", openLoanPanel, Window::LoanPanel},
    {"Tekniikka over the loan shark", openLoansThenParts, Window::PartsPanel, Window::LoanPanel},
    {"Talli over the loan shark", openLoansThenGarage, Window::GaragePanel, Window::LoanPanel},
    {"the loan shark over the end of the game", completeCloseTopTenThenOpenLoans, Window::LoanPanel,
     Window::EndPanel},
    {"Top 10 left open over the loan shark", completeThenOpenLoans, Window::HighScores, Window::LoanPanel},
    {"Tilanne left open over the loan shark", openSavedGamesThenLoans, Window::SavedGames, Window::LoanPanel},
    {"Tekniikka", openPartsPanel, Window::PartsPanel},
    {"Työstö", openMachiningPanel, Window::MachiningPanel},
    {"Talli", openGarage, Window::GaragePanel},
    {"Editoi in Talli", openGarageFiles, Window::PicturePanel, Window::GaragePanel},
    {"Taulukko", openStandings, Window::StandingsPanel},
    {"Tilanne", showSavedGames, Window::SavedGames},
    {"Säädöt", openSetup, Window::Setup},
    {"Sopimukset", openSponsors, Window::Sponsors},
    {"Veikkaus", openBetting, Window::Betting},
    {"Lue lehti", readMagazine, Window::Magazine},
    {"Osakilpailu", openClasses, Window::Classes},
    {"Editoidut autot", openShopEditor, Window::Editor, Window::Shop},
    {"Top 10 Pisteet", openGarageHighScores, Window::HighScores, Window::GaragePanel},
};

class Escape : public ::testing::TestWithParam<EscapeCase> {};

// Esc, pressed wherever the keyboard happens to be, closes or leaves what is in front.
TEST_P(Escape, PressesTheCloseOrLeaveButtonOfWhatIsInFront) {
    const EscapeCase& escape = GetParam();
    RunningGame program;
    program.answerEveryBox();
    program.gate.act([](Game& g) {
        RunningGame::loadNewGame(g);
        setCarPicture(g, Vehicle::Mazda323);
        recountPerformance(g.career);
    });
    program.gate.act(escape.open);
    // Without this guard an opener that failed to open its window would pass the check after the
    // key press.
    ASSERT_TRUE(program.game.screen.isShown(escape.closed));
    // Runs the event loop for a moment, so that pending show and focus events are handled before
    // the focus is read.
    QTest::qWait(10);

    // There may be no active window, for example when the platform grants no activation; the main
    // frame then stands in. In the same way a window without a focused child gets the key itself.
    QWidget* window = QApplication::activeWindow() ? QApplication::activeWindow() : &program.windows.frame();
    QWidget* focused = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(focused, Qt::Key_Escape);
    EXPECT_FALSE(program.game.screen.isShown(escape.closed)) << focused->objectName().toStdString();
    if (escape.stays) {
        EXPECT_TRUE(program.game.screen.isShown(*escape.stays));
    }
    // Whatever was closed, the player must still have the main window or the dealer to go on from.
    EXPECT_TRUE(program.game.screen.isShown(Window::Main) || program.game.screen.isShown(Window::Shop));
}

// The end of the game, brought over the loan shark again by "Talli", has no leave button: Esc leaves the
// loans under it as they are.
TEST(EscapeOnTheEndPanel, LeavesThePanelsUnderItAsTheyAre) {
    RunningGame program;
    program.answerEveryBox();
    program.gate.act([](Game& g) {
        RunningGame::loadNewGame(g);
        setCarPicture(g, Vehicle::Mazda323);
        completeCloseTopTenThenOpenLoans(g);
        openGarage(g); // which completes the game again
        // Completing the game again brings the Top 10 back as well. It has to go first, or Esc
        // would meet that window and not the end panel.
        closeHighScores(g);
    });
    ASSERT_TRUE(program.find<QWidget>("Sprintys", "loppu")->isVisible());
    ASSERT_TRUE(program.find<QWidget>("Sprintys", "Kiskuri")->isVisible());
    QTest::qWait(10);
    QWidget& frame = program.windows.frame();
    QTest::keyClick(frame.focusWidget() ? frame.focusWidget() : &frame, Qt::Key_Escape);
    EXPECT_TRUE(program.game.screen.isShown(Window::EndPanel));
    EXPECT_TRUE(program.game.screen.isShown(Window::LoanPanel));
}

// GoogleTest accepts only letters, digits and underscores in these names, so "Top 10 Pisteet"
// becomes "Top10Pisteet". The cast matters for names such as "Säädöt": a negative char passed to
// isalnum is undefined behaviour.
INSTANTIATE_TEST_SUITE_P(Windows, Escape, ::testing::ValuesIn(escapeCases), [](const auto& escape) {
    std::string name;
    for (const char letter : std::string_view(escape.param.name)) {
        if (std::isalnum(static_cast<unsigned char>(letter))) {
            name += letter;
        }
    }
    return name;
});

} // namespace
} // namespace sprintys
