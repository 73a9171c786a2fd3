#include "car/machining.h"
#include "car/part_lists.h"
#include "car/performance.h"
#include "car/setup.h"
#include "economy/betting.h"
#include "economy/classified_ads.h"
#include "economy/loans.h"
#include "economy/magazine.h"
#include "economy/sponsors.h"
#include "game_theme.h"
#include "knockout/classes.h"
#include "knockout/knockout.h"
#include "knockout/world_tour.h"
#include "racing/standings.h"
#include "running_game.h"
#include "shell/car_bitmaps.h"
#include "shell/completion.h"
#include "shell/high_scores.h"
#include "shell/main_window.h"
#include "shell/saved_games.h"
#include "shop/own_car.h"
#include "shop/showroom.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace sprintys {
namespace {

using testing::GameTheme;
using testing::RunningGame;

/// What a player can click or type into.
bool isControl(const QWidget& widget) {
    if (const auto* box = qobject_cast<const QLineEdit*>(&widget)) {
        return !box->isReadOnly();
    }
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(&widget)) {
        return !text->isReadOnly();
    }
    if (const auto* text = qobject_cast<const QTextEdit*>(&widget)) {
        return !text->isReadOnly();
    }
    return qobject_cast<const QAbstractButton*>(&widget) || qobject_cast<const QComboBox*>(&widget) ||
           qobject_cast<const QAbstractSlider*>(&widget) || qobject_cast<const QAbstractSpinBox*>(&widget) ||
           qobject_cast<const QAbstractItemView*>(&widget);
}

QString nameOf(const QWidget& widget) {
    return widget.window()->objectName() + "." + widget.objectName() + " (" +
           widget.metaObject()->className() + ")";
}

/// The panel of the main window that holds `widget`, or none.
const QWidget* mainWindowPanelOf(const QWidget* widget) {
    for (; widget && widget->parentWidget(); widget = widget->parentWidget()) {
        if (widget->parentWidget()->objectName() == "Sprintys") {
            const QStringList panels{"talli2", "tekniikka", "työstö", "taulukko", "Kiskuri", "loppu"};
            return panels.contains(widget->objectName()) ? widget : nullptr;
        }
    }
    return nullptr;
}

/// The panels of the main window lie over one another, the one opened last on top, as they do for a player.
bool liesUnderAnotherPanel(const QWidget& control, const QWidget* onTop) {
    const QWidget* panel = mainWindowPanelOf(&control);
    const QWidget* over = mainWindowPanelOf(onTop);
    return panel && over && panel != over;
}

/// Every shown, enabled control of every shown window that is not the widget on top at its own centre, nor
/// under a panel of the main window opened after its own, with what lies there instead.
std::vector<std::string> coveredControls() {
    std::vector<std::string> covered;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || qobject_cast<QMessageBox*>(window)) {
            continue;
        }
        for (QWidget* control : window->findChildren<QWidget*>()) {
            if (control->window() != window || !control->isVisible() || !control->isEnabled() ||
                !isControl(*control)) {
                continue;
            }
            const QPoint centre = control->mapTo(window, control->rect().center());
            QWidget* onTop = window->childAt(centre);
            if (onTop == control || (onTop && control->isAncestorOf(onTop)) ||
                liesUnderAnotherPanel(*control, onTop)) {
                continue;
            }
            covered.push_back(
                (nameOf(*control) + " under " + (onTop ? nameOf(*onTop) : QString("nothing"))).toStdString());
        }
    }
    return covered;
}

struct PlayerState {
    const char* name;
    std::function<void(Game&)> reach; // from the main window of a new game with a car, nothing else open
};

void openKiskuriThen(Game& game, void (*next)(Game&)) {
    openLoanPanel(game);
    next(game);
}

void completeTheGame(Game& game) {
    for (const Trophy trophy : allOf<Trophy>()) {
        awardTrophy(game.career.trophies, trophy);
    }
    checkGameCompletion(game);
}

const std::vector<PlayerState>& playerStates() {
    static const std::vector<PlayerState> states{
        {"the main window", [](Game&) {}},
        {"Tilanne", showSavedGames},
        {"Automyynti", openShop},
        {"Automyynti, Editoidut autot", [](Game& g) { openShop(g), openEditor(g); }},
        {"Tekniikka", openPartsPanel},
        {"Työstö", openMachiningPanel},
        {"Säädöt", openSetup},
        {"Sopimukset", openSponsors},
        {"Talli", openGarage},
        {"Talli, Editoi", [](Game& g) { openGarage(g), togglePicturePanel(g); }},
        {"Talli, Top 10 Pisteet", [](Game& g) { openGarage(g), showHighScores(g); }},
        {"Taulukko", openStandings},
        {"Veikkaus", openBetting},
        {"Lue lehti", readMagazine},
        {"Lue lehti, Myyntipalsta", [](Game& g) { readMagazine(g), toggleAds(g); }},
        {"Osakilpailu", openClasses},
        {"Osakilpailu, Maailma cup", [](Game& g) { openClasses(g), openWorldMap(g); }},
        {"Cup kisat",
         [](Game& g) {
             g.career.competitions.nationalCupOpen = true;
             enterNationalCup(g);
         }},
        {"the loan shark", openLoanPanel},
        {"the loan shark, then Tekniikka", [](Game& g) { openKiskuriThen(g, openPartsPanel); }},
        {"the loan shark, then Työstö", [](Game& g) { openKiskuriThen(g, openMachiningPanel); }},
        {"the loan shark, then Talli", [](Game& g) { openKiskuriThen(g, openGarage); }},
        {"the loan shark, then Taulukko", [](Game& g) { openKiskuriThen(g, openStandings); }},
        {"the loan shark, then Lue lehti", [](Game& g) { openKiskuriThen(g, readMagazine); }},
        {"Tilanne, then the loan shark", [](Game& g) { showSavedGames(g), openLoanPanel(g); }},
        {"Osakilpailu, Maailma cup, then the loan shark",
         [](Game& g) { openClasses(g), openWorldMap(g), openLoanPanel(g); }},
        {"the end of the game", completeTheGame},
        {"the end of the game, then the loan shark", [](Game& g) { completeTheGame(g), openLoanPanel(g); }},
        {"the end of the game, the loan shark, then Talli",
         [](Game& g) { completeTheGame(g), openKiskuriThen(g, openGarage); }},
    };
    return states;
}

/// Back to the main window of a new game with a car and money, every other window closed.
void onTheMainWindow(Game& game) {
    RunningGame::loadNewGame(game);
    for (const Window window : allOf<Window>()) {
        if (window != Window::Main) {
            game.screen.hide(window);
        }
    }
    setCarPicture(game, Vehicle::Mazda323);
    recountPerformance(game.career);
    game.career.money = 50000;
}

class CoveredControls : public ::testing::TestWithParam<QSize> {};

// A control that another widget lies over takes no click there: the one on top does. Every window of the
// game, in the states that a player meets, at the screen sizes the game is made for.
TEST_P(CoveredControls, EveryControlAPlayerMeetsIsOnTopAtItsCentre) {
    const GameTheme theme;
    RunningGame program;
    program.answerEveryBox();
    QWidget& frame = program.windows.frame();
    ASSERT_TRUE(RunningGame::waitFor([&] { return program.find("Alku", "Command1")->isVisible(); }));
    for (const std::string& covered : coveredControls()) {
        ADD_FAILURE() << "the start window: " << covered;
    }
    for (const PlayerState& state : playerStates()) {
        program.gate.act(onTheMainWindow);
        program.gate.act(state.reach);
        frame.setWindowState(Qt::WindowNoState);
        frame.resize(GetParam());
        QTest::qWait(20); // the layouts settle
        EXPECT_TRUE(frame.isVisible()) << state.name;
        for (const std::string& covered : coveredControls()) {
            ADD_FAILURE() << state.name << ": " << covered;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ScreenSizes, CoveredControls, ::testing::Values(QSize(1366, 768), QSize(1920, 1080)),
                         [](const auto& size) {
                             return std::to_string(size.param.width()) + "x" +
                                    std::to_string(size.param.height());
                         });

} // namespace
} // namespace sprintys
