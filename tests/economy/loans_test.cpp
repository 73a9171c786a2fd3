/*
 * Checks borrowing, the collection of the debt and the way the loan panel stacks with the other
 * windows. The first tests act on the game of their fixture, and where the outcome depends on
 * chance they queue the draw first. The parameterised test builds a game of its own for each row
 * of a table, runs the row's steps in order and compares what is then in sight with the row.
 * Panels of the main window are compared in their order from back to front, small windows without
 * regard to order.
 */
#include "car/part_lists.h"
#include "economy/loans.h"
#include "economy/magazine.h"
#include "economy_fixture.h"
#include "knockout/classes.h"
#include "knockout/world_tour.h"
#include "shell/car_bitmaps.h"
#include "shell/completion.h"
#include "shell/main_window.h"
#include "shell/saved_games.h"
#include "shop/showroom.h"
#include "support/game_in_folder.h"

#include <algorithm>
#include <array>

namespace sprintys::testing {
namespace {

class Loans : public EconomyTest {};

TEST_F(Loans, OneLoanAtATimeIsTakenBackInFullAtTheSeasonsEnd) {
    EXPECT_EQ(banknoteText(game.career.loan), "Haluatko lainata rahaa??");
    game.screen.show(Window::SavedGames);
    game.screen.show(Window::Sponsors);
    openLoanPanel(game);
    EXPECT_TRUE(game.screen.isShown(Window::LoanPanel));
    EXPECT_TRUE(game.screen.isShown(Window::SavedGames));
    EXPECT_FALSE(game.screen.isShown(Window::Sponsors));
    EXPECT_TRUE(canBorrow(game));

    // The offer adds 5000 in cash to the balance, so -3000 becomes 2000, while the debt is
    // recorded as 6000. Being in the red does not bar the player from borrowing.
    game.career.money = -3000;
    borrow(game, loanOffers[1]);
    EXPECT_EQ(game.career.money, 2000);
    EXPECT_EQ(game.career.loan.debt, 6000);
    EXPECT_EQ(game.loanForm.debtShown, 6000);
    EXPECT_EQ(banknoteText(game.career.loan), "Velkaa:6000");
    EXPECT_FALSE(canBorrow(game));
    // With a debt open, a further offer leaves it at 6000: it is neither replaced by 9000 nor
    // raised to 15000.
    borrow(game, loanOffers[2]);
    EXPECT_EQ(game.career.loan.debt, 6000);

    collectDebt(game);
    // The second call finds no debt, so it neither tells nor takes anything: one message remains
    // and the balance is 2000 - 6000 = -4000, not lower.
    collectDebt(game);
    EXPECT_EQ(messages.told, std::vector<std::string>{"Koronkiskuri tuli noutaan velkansa takaisin."});
    EXPECT_EQ(game.career.money, -4000);
    EXPECT_EQ(game.career.loan.debt, 0);
    EXPECT_FALSE(canBorrow(game)); // the open panel catches up only when opened again
    EXPECT_EQ(game.loanForm.debtShown, 6000);
    openLoanPanel(game);
    EXPECT_TRUE(canBorrow(game));
}

TEST_F(Loans, TheOffersReadAsTheirTerms) {
    EXPECT_EQ(loanTerms(loanOffers[0]), "Käteistä : 3000 Maksuaika 1 kausi Takaisinmaksu : 4000");
    EXPECT_EQ(loanTerms(loanOffers[2]), "Käteistä : 8000 Maksuaika 1 kausi Takaisinmaksu : 9000");
}

TEST_F(Loans, LeavingThePanelStartsARumourOneTimeInFour) {
    game.career.teamName = "Pajan Pojat";
    openLoanPanel(game);
    // The draw has to be queued before the panel is closed, since closing is what takes it. A
    // choice of 2 among 4 starts no rumour; the 1 planned further down does.
    random.add(choose(2, 4));
    closeLoanPanel(game);
    EXPECT_FALSE(game.screen.isShown(Window::LoanPanel));
    EXPECT_FALSE(game.screen.isShown(Window::Magazine));

    openLoanPanel(game);
    random.add(choose(1, 4));
    closeLoanPanel(game);
    EXPECT_TRUE(game.screen.isShown(Window::Magazine));
    EXPECT_EQ(
        game.magazine.article,
        "Taas on huhuja liikkeellä että Pajan Pojat olisi vararikossa. Pajan Pojat on nähty vierailevan "
        "koronkiskureiden luona todennäköisesti rahapulassa. Toivottavasti koko kausi ei mene pilalle "
        "taloudellisista syistä.");
}

// One row of the table: the steps to run on a new game, in order, and what must be in sight once
// the last has run. The steps are plain function pointers that take only the game, so an action
// that needs more has to be wrapped in a function, as completeTheGame is.
struct Calling {
    const char* name;
    std::vector<void (*)(Game&)> steps;
    std::vector<Window> panels;       // of the main window in sight, back to front
    // A row that leaves this out expects no small window at all; it does not skip the check.
    std::vector<Window> windows = {}; // the small windows in sight
};

/// "Poistu", and the rumour read and put away should one come.
void leaveTheLoans(Game& game) {
    closeLoanPanel(game);
    // Whether the magazine comes depends on a draw that the rows do not plan. Putting it away
    // makes both outcomes end alike, so no row has to allow for it.
    if (game.screen.isShown(Window::Magazine)) {
        closeMagazine(game);
    }
}

// Reaches the end of the game without a race: once every trophy is marked as won, the check brings
// up the end panel and the high scores, which the rows starting with this step then expect.
void completeTheGame(Game& game) {
    for (const Trophy trophy : allOf<Trophy>()) {
        game.career.trophies[trophy] = {.won = true, .shown = true};
    }
    checkGameCompletion(game);
}

// Many rows extend another by one step, so the difference between them shows what that step does.
// For example, completeTheGame and openLoanPanel leave EndPanel behind LoanPanel; a following
// openGarage turns this into LoanPanel behind EndPanel, with GaragePanel not in sight;
// continueAtNextLevel then takes EndPanel away and LoanPanel remains.
const Calling callings[] = {
    {"the banknote", {openLoanPanel}, {Window::LoanPanel}},
    {"Talli after it lies over it", {openLoanPanel, openGarage}, {Window::LoanPanel, Window::GaragePanel}},
    {"Talli after it, closed", {openLoanPanel, openGarage, closeGarage}, {Window::LoanPanel}},
    {"the banknote again over Talli, which it closes",
     {openLoanPanel, openGarage, openLoanPanel},
     {Window::LoanPanel}},
    {"over Talli with Editoi, which it closes",
     {openGarage, togglePicturePanel, openLoanPanel},
     {Window::LoanPanel}},
    {"Talli with Editoi stays closed after Poistu",
     {openGarage, togglePicturePanel, openLoanPanel, leaveTheLoans},
     {}},
    {"over the end panel, under the high scores",
     {completeTheGame, openLoanPanel},
     {Window::EndPanel, Window::LoanPanel},
     {Window::HighScores}},
    {"the end panel and the high scores still there after Poistu",
     {completeTheGame, openLoanPanel, leaveTheLoans},
     {Window::EndPanel},
     {Window::HighScores}},
    {"over the end panel and Tekniikka, which it closes",
     {completeTheGame, openPartsPanel, openLoanPanel},
     {Window::EndPanel, Window::LoanPanel},
     {Window::HighScores}},
    {"the end panel without Tekniikka still there after Poistu",
     {completeTheGame, openPartsPanel, openLoanPanel, leaveTheLoans},
     {Window::EndPanel},
     {Window::HighScores}},
    {"Tekniikka in front of it and of the end panel",
     {completeTheGame, openLoanPanel, openPartsPanel},
     {Window::EndPanel, Window::LoanPanel, Window::PartsPanel},
     {Window::HighScores}},
    {"Tekniikka in front of it, closed",
     {completeTheGame, openLoanPanel, openPartsPanel, closePartsPanel},
     {Window::EndPanel, Window::LoanPanel},
     {Window::HighScores}},
    {"Talli after it brings the end panel in front",
     {completeTheGame, openLoanPanel, openGarage},
     {Window::LoanPanel, Window::EndPanel},
     {Window::HighScores}},
    {"still there when the career goes on",
     {completeTheGame, openLoanPanel, openGarage, continueAtNextLevel},
     {Window::LoanPanel},
     {Window::HighScores}},
    {"under the saved games shown before it",
     {showSavedGames, openLoanPanel},
     {Window::LoanPanel},
     {Window::SavedGames}},
    {"the saved games still there after Poistu",
     {showSavedGames, openLoanPanel, leaveTheLoans},
     {},
     {Window::SavedGames}},
    {"under the saved games opened after it",
     {openLoanPanel, showSavedGames},
     {Window::LoanPanel},
     {Window::SavedGames}},
    {"under the classes and the world map shown before it",
     {openClasses, openWorldMap, openLoanPanel},
     {Window::LoanPanel},
     {Window::Classes, Window::WorldMap}},
    {"the classes and the world map still there after Poistu",
     {openClasses, openWorldMap, openLoanPanel, leaveTheLoans},
     {},
     {Window::Classes, Window::WorldMap}},
    {"under the magazine opened after it",
     {openLoanPanel, readMagazine},
     {Window::LoanPanel},
     {Window::Magazine}},
};

// Derives from the plain parameterised fixture and not from EconomyTest, so each row constructs
// its own random source and game in the test body.
class CallingTheLoanShark : public ::testing::TestWithParam<Calling> {};

// The banknote brings the panel in front of the main window's panels at once, and hides only the views that
// it closes; a panel of the main window opened after it comes in front of it in turn. The small windows that
// it does not close stay where they are.
TEST_P(CallingTheLoanShark, LaysItsPanelOverThePanelsShownAndUnderThoseOpenedAfterIt) {
    using enum Window;
    // These draws are not planned, so a row must not depend on how one falls; leaveTheLoans evens
    // out the one taken at "Poistu".
    SeededRandom random{3};
    GameInFolder files{random};
    Game& game = files.game;
    game.screen.hide(Start);
    game.screen.show(Main);
    game.career.money = 50000;
    openShop(game);
    buyVehicle(game, Vehicle::FiatUno); // one that may race, as the world tour asks
    closeShop(game);
    for (void (*step)(Game&) : GetParam().steps) {
        step(game);
    }
    // Only windows named in these two lists are compared. Main is in neither, and another window
    // missing from both would go unnoticed if a step showed it. The order inside the lists has no
    // effect, because they are only searched.
    constexpr std::array mainWindowPanels{GaragePanel,    PartsPanel, MachiningPanel,
                                          StandingsPanel, LoanPanel,  EndPanel};
    constexpr std::array smallWindows{Start,   SavedGames, HighScores, Setup,   Editor,
                                      Classes, WorldMap,   Sponsors,   Betting, Magazine};
    std::vector<Window> panels;
    std::vector<Window> windows;
    // The windows have to come from back to front here, since panels keeps the order in which they
    // are met and is compared with the row as it stands. A window counts only when it is in sight
    // as well as shown.
    for (const Window window : game.screen.shown()) {
        if (game.screen.inSight(window) &&
            std::ranges::find(mainWindowPanels, window) != mainWindowPanels.end()) {
            panels.push_back(window);
        }
        if (game.screen.inSight(window) && std::ranges::find(smallWindows, window) != smallWindows.end()) {
            windows.push_back(window);
        }
    }
    EXPECT_EQ(panels, GetParam().panels);
    // Both sides are sorted, so a row may list its small windows in any order, unlike its panels.
    std::ranges::sort(windows);
    std::vector<Window> expected = GetParam().windows;
    std::ranges::sort(expected);
    EXPECT_EQ(windows, expected);
}

// GoogleTest allows no spaces or punctuation in these names and needs them to be unique, so "Talli
// after it, closed" becomes "Talliafteritclosed". Two rows whose names differ only in spacing or
// punctuation would clash.
INSTANTIATE_TEST_SUITE_P(Loans, CallingTheLoanShark, ::testing::ValuesIn(callings), [](const auto& calling) {
    std::string name;
    for (const char letter : std::string_view(calling.param.name)) {
        // A plain char may be negative for a letter outside ASCII, and std::isalnum is undefined
        // for such values, hence the cast.
        if (std::isalnum(static_cast<unsigned char>(letter))) {
            name += letter;
        }
    }
    return name;
});

} // namespace
} // namespace sprintys::testing
