#include "game_theme.h"
#include "knockout/knockout.h"
#include "own_folder.h"
#include "player_clicks.h"
#include "racing/standings.h"
#include "running_game.h"
#include "shell/high_scores.h"
#include "shell/main_window.h"
#include "shell/saved_games.h"
#include "shell/team_name.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <map>

namespace sprintys {
namespace {

using testing::click;
using testing::clickFile;
using testing::GameTheme;
using testing::OwnFolder;
using testing::RunningGame;
using testing::underPointer;

/// As earlier versions left a cheater's name, marked again at every completion: as long as the files keep.
const std::string marked = [] {
    std::string name = "Kaasujalka Racing Team";
    while (name.size() < longestNameInFiles) {
        name += " *";
    }
    return name;
}();
/// The same length in the widest letter, without a space to wrap at.
const std::string widest(longestNameInFiles, 'W');

/// A saved game of a new career with a Fiat Uno and this name, as the game writes it.
std::string savedGameNamed(const std::string& name) {
    RunningGame maker;
    maker.answerEveryBox();
    maker.gate.act(RunningGame::loadNewGameWithFiat);
    SavedGame saved = savedGameOf(maker.game);
    saved.teamName = name;
    return savedGameFile(saved);
}

/// The table that the game starts with, this name in its first row.
std::string tableWith(const std::string& name) {
    HighScoreTable table = firstHighScores();
    table[0] = {name, 812};
    return highScoreFile(table);
}

/// What a player can click or type into.
bool isControl(const QWidget& widget) {
    if (const auto* box = qobject_cast<const QLineEdit*>(&widget)) {
        return !box->isReadOnly();
    }
    return qobject_cast<const QAbstractButton*>(&widget) || qobject_cast<const QAbstractItemView*>(&widget);
}

std::string textOf(const QRect& place) {
    return QStringLiteral("%1 x %2 at %3, %4")
        .arg(place.width())
        .arg(place.height())
        .arg(place.x())
        .arg(place.y())
        .toStdString();
}

/// How large each shown window is, and where each of its shown controls lies in it.
struct Places {
    std::map<std::string, std::string> places;
    std::vector<std::string> larger; // than the screen
    std::vector<std::string> covered;
};

Places shownPlaces(QSize screen) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    Places shown;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || qobject_cast<QMessageBox*>(window)) {
            continue;
        }
        shown.places[window->objectName().toStdString()] = textOf(window->rect());
        if (window->width() > screen.width() || window->height() > screen.height()) {
            shown.larger.push_back(window->objectName().toStdString());
        }
        for (QWidget* control : window->findChildren<QWidget*>()) {
            if (control->window() != window || !control->isVisible() || !isControl(*control)) {
                continue;
            }
            const std::string name = (window->objectName() + "." + control->objectName()).toStdString();
            shown.places[name] = textOf(QRect(control->mapTo(window, QPoint()), control->size()));
            QWidget* onTop = window->childAt(control->mapTo(window, control->rect().center()));
            if (onTop != control && !(onTop && control->isAncestorOf(onTop))) {
                shown.covered.push_back(name);
            }
        }
    }
    return shown;
}

struct NameShown {
    const char* where;
    void (*reach)(Game&); // from the main window of a career with a car, nothing else open
};

const auto namesShown = std::to_array<NameShown>({
    {"Talli", openGarage},
    {"Tilanne, a saved game previewed",
     [](Game& g) {
         showSavedGames(g);
         previewSavedGame(g, "vanha.sav");
     }},
    {"Talli, Top 10 Pisteet",
     [](Game& g) {
         openGarage(g);
         showHighScores(g);
     }},
    {"Taulukko", openStandings},
    {"Cup kisat",
     [](Game& g) {
         g.career.competitions.nationalCupOpen = true;
         enterNationalCup(g);
     }},
    {"Lue lehti, the news of the team",
     [](Game& g) { publishNews(g, "Taas on huhuja liikkeellä että {team} olisi vararikossa."); }},
});

/// Each window that shows the team's name, with this name in the career, the saved game and the table.
std::vector<Places> placesWithName(const std::string& name, QSize screen) {
    OwnFolder folder;
    folder.put("vanha.sav", savedGameNamed(name));
    folder.put("Topten.dat", tableWith(name));
    RunningGame program;
    program.game.folder = folder.path();
    program.answerEveryBox();
    std::vector<Places> shown;
    for (const NameShown& state : namesShown) {
        program.gate.act([&name](Game& g) {
            RunningGame::loadNewGameWithFiat(g);
            for (const Window window : allOf<Window>()) {
                if (window != Window::Main) {
                    g.screen.hide(window);
                }
            }
            renameTeam(g, name);
        });
        program.gate.act(state.reach);
        QWidget& frame = program.windows.frame();
        frame.setWindowState(Qt::WindowNoState);
        frame.resize(screen);
        QTest::qWait(20); // the layouts settle
        shown.push_back(shownPlaces(screen));
    }
    return shown;
}

class LongNames : public ::testing::TestWithParam<QSize> {};

// A name as long as the files keep is shown cut or wrapped: every control stays where it stands with a short
// name, on top at its centre, and every window within the screen.
TEST_P(LongNames, MoveNoControlOfAnyWindowThatShowsTheName) {
    const GameTheme theme;
    const QSize screen = GetParam();
    const std::vector<Places> usual = placesWithName("Kaasujalka Racing Team", screen);
    for (const std::string& name : {marked, widest}) {
        const std::vector<Places> long_ = placesWithName(name, screen);
        for (std::size_t state = 0; state < namesShown.size(); ++state) {
            SCOPED_TRACE(std::string(namesShown[state].where) + ", " + name);
            EXPECT_EQ(long_[state].covered, std::vector<std::string>{});
            EXPECT_EQ(long_[state].larger, std::vector<std::string>{});
            EXPECT_EQ(long_[state].places, usual[state].places);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ScreenSizes, LongNames, ::testing::Values(QSize(1366, 768), QSize(1920, 1080)),
                         [](const auto& size) {
                             return std::to_string(size.param.width()) + "x" +
                                    std::to_string(size.param.height());
                         });

// A name too long for its place in a knock-out table is cut there, and the rivals' names keep the letters
// that they have beside a short one.
TEST(LongNamesInTheCup, ANameTooLongForItsPlaceIsCutAndTheRivalsKeepTheirLetters) {
    const GameTheme theme;
    const auto rivalsLetters = [](const std::string& name) {
        RunningGame program;
        program.answerEveryBox();
        program.gate.act([&name](Game& g) {
            RunningGame::loadNewGameWithFiat(g);
            renameTeam(g, name);
            g.career.competitions.nationalCupOpen = true;
            enterNationalCup(g);
        });
        QWidget& frame = program.windows.frame();
        frame.setWindowState(Qt::WindowNoState);
        frame.resize(1366, 768);
        QTest::qWait(20); // the layouts settle
        return program.find<QLabel>("cup", "Label2")->font().pixelSize();
    };
    const int beside = rivalsLetters("Kaasujalka Racing Team");
    EXPECT_GT(beside, 8);
    for (const std::string& name : {marked, widest}) {
        EXPECT_EQ(rivalsLetters(name), beside) << name;
    }
}

// A saved game and a table that an earlier version left with a long name: the saved game is previewed and
// opened from the start window, the garage shows its name, and the table is shown and closed as a player
// does, the table's file left as it was read.
TEST(LongNamesFromFiles, ASavedGameOpensAndTheTableIsShownWithTheirNamesAndEveryControlAtHand) {
    const GameTheme theme;
    OwnFolder folder;
    folder.put("vanha.sav", savedGameNamed(marked));
    const std::string table = tableWith(marked);
    folder.put("Topten.dat", table);
    RunningGame program;
    program.game.folder = folder.path();
    program.answerEveryBox();

    click(program.find<QPushButton>("Alku", "Command2")); // "Avaa tilanne"
    clickFile(program.find<QListWidget>("Asetukset", "File1"), "vanha.sav");
    const QString preview = program.find<QLabel>("Asetukset", "nimesi")->text();
    EXPECT_TRUE(preview.startsWith("Kaasujalka Racing Team * *") && preview.endsWith("…"))
        << preview.toStdString();
    EXPECT_EQ(program.told, std::vector<std::string>{});
    click(program.find<QPushButton>("Asetukset", "Command2"));
    EXPECT_EQ(program.told, std::vector<std::string>{"Tilanne avattu"});
    ASSERT_TRUE(RunningGame::waitFor([&] { return program.windows.frame().isVisible(); }));

    click(program.find<QPushButton>("Sprintys", "Command7")); // "Talli"
    EXPECT_EQ(program.find<QLineEdit>("Sprintys", "Kuski")->text().toStdString(), marked);
    click(program.find<QPushButton>("Sprintys", "Command17")); // "Top 10 Pisteet"
    EXPECT_EQ(program.game.highScores[0].name, marked);
    const QString row = program.find<QLabel>("topten", "n1")->text();
    EXPECT_TRUE(row.startsWith("Kaasujalka Racing Team * ") && row.endsWith("…")) << row.toStdString();
    EXPECT_EQ(shownPlaces(program.windows.frame().size()).covered, std::vector<std::string>{});
    click(program.find<QPushButton>("topten", "Command1")); // "Sulje"
    EXPECT_FALSE(program.find<QWidget>("topten", "Command1")->isVisible());
    EXPECT_EQ(program.told, std::vector<std::string>{"Tilanne avattu"});
    EXPECT_EQ(folder.contentOf("Topten.dat"), table);
}

} // namespace
} // namespace sprintys
