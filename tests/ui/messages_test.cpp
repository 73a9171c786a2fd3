#include "economy/betting.h"
#include "game_theme.h"
#include "own_folder.h"
#include "running_game.h"
#include "shell/high_scores.h"
#include "shop/showroom.h"

#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QWindow>

namespace sprintys {
namespace {

using testing::OwnFolder;
using testing::RunningGame;

/// Return as the window system hands it to a window, which a box may shut out.
void key(QWindow* window, bool press, bool repeat = false) {
    QTest::simulateEvent(window, press, Qt::Key_Return, Qt::NoModifier, "\r", repeat);
}

/// Every message box answered with one Return through its window, as a player at the keyboard answers it; a
/// box that the press leaves open is clicked shut, so that the test goes on to say so.
struct Answerer {
    struct Box {
        QString text;
        QPointer<QWidget> owner;
        qint64 icon;
        bool answeredByReturn;
    };
    std::vector<Box> boxes;
    QTimer timer;

    Answerer() {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            QMessageBox* box = RunningGame::openBox();
            if (!box || !box->windowHandle()) {
                return;
            }
            const QPointer<QMessageBox> open = box;
            boxes.push_back({box->text(), box->parentWidget(), box->windowIcon().cacheKey(), false});
            key(box->windowHandle(), true);
            key(box->windowHandle(), false);
            boxes.back().answeredByReturn = !open || !open->isVisible();
            if (open && open->isVisible()) {
                open->buttons().front()->click();
            }
        });
        timer.start(10);
    }
};

/// A new game in the real windows with a stock Fiat Uno, and "Säädöt" opened over the main window.
struct SetupInFront : RunningGame {
    SetupInFront() {
        answerer.emplace();
        gate.act([](Game& g) {
            loadNewGame(g);
            openShop(g);
            buyVehicle(g, Vehicle::FiatUno);
            closeShop(g);
        });
        QTest::mouseClick(find<QPushButton>("Sprintys", "Command26"), Qt::LeftButton);
        setup = find<QWidget>("Säädöt", "Command30")->window();
        EXPECT_TRUE(waitFor([this] { return QApplication::activeWindow() == setup; }));
        answerer->boxes.clear();
    }

    std::optional<Answerer> answerer;
    QWidget* setup = nullptr;
};

TEST(MessageBoxes, BoxesInARowBelongToTheWindowInFrontWhichHasTheKeyboardAfterThem) {
    SetupInFront program;
    QTest::mouseClick(program.find<QPushButton>("Säädöt", "Command30"), Qt::LeftButton); // "Info 5 mk"
    const auto& boxes = program.answerer->boxes;
    ASSERT_EQ(boxes.size(), 2) << "the two tips of a car without a turbo or nitrous";
    for (const auto& box : boxes) {
        EXPECT_EQ(box.owner, program.setup) << box.text.toStdString();
        EXPECT_EQ(box.icon, program.setup->windowIcon().cacheKey()) << box.text.toStdString();
        EXPECT_TRUE(box.answeredByReturn) << box.text.toStdString();
    }
    ASSERT_TRUE(RunningGame::waitFor([&] { return QApplication::activeWindow() == program.setup; }))
        << "the keyboard is on " << (QApplication::activeWindow() ? "another window" : "no window");
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape);
    EXPECT_FALSE(program.setup->isVisible()) << "Esc closes the window that has the keyboard";
}

TEST(MessageBoxes, TheReturnThatOpensABoxAnswersItOnlyWhenPressedAgain) {
    // The box opens on the press of Return at a focused button. Let go before the box has the keyboard,
    // the key's release goes to the window that the box shuts out, and nobody hears of it. Held down, it
    // reaches the box only as the desktop's repeats.
    struct Case {
        const char* name;
        bool heldAtTheBox;
    };
    for (const Case& c : {Case{"let go at once", false}, Case{"held down", true}}) {
        SCOPED_TRACE(c.name);
        SetupInFront program;
        program.answerer.reset();
        auto* help = program.find<QPushButton>("Säädöt", "maavara1");
        help->setFocus();
        bool stayedForRepeats = false;
        bool answered = false;
        QTimer::singleShot(0, [&] {
            ASSERT_TRUE(RunningGame::waitFor([] { return RunningGame::openBox() != nullptr; }));
            QPointer<QMessageBox> box = RunningGame::openBox();
            ASSERT_TRUE(RunningGame::waitFor([&] { return box->windowHandle() != nullptr; }));
            QWindow* window = box->windowHandle();
            if (c.heldAtTheBox) {
                for (int repeat = 0; repeat < 3; ++repeat) {
                    key(window, false, true);
                    key(window, true, true);
                }
                stayedForRepeats = box && box->isVisible();
                key(window, false);
            } else {
                key(program.setup->windowHandle(), false);
            }
            key(window, true);
            key(window, false);
            answered = !box || !box->isVisible();
            if (!answered) {
                box->buttons().front()->click();
            }
        });
        key(program.setup->windowHandle(), true);
        EXPECT_EQ(stayedForRepeats, c.heldAtTheBox);
        EXPECT_TRUE(answered) << "the first fresh press of Return answers the box";
    }
}

TEST(MessageBoxes, AnsweringBoxesOverTheSavedGamesAtTheStartNeverEndsTheProgram) {
    // While only the start window and the saved games are up, the game's frame is hidden.
    OwnFolder folder;
    folder.put("rikki.sav", "rikki\r\n");
    RunningGame program;
    program.game.folder = folder.path();
    bool ended = false;
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, [&] { ended = true; });
    Answerer answerer;
    QWidget* saves = nullptr;
    // The program's own event loop, which a last window closed would end.
    QTimer::singleShot(0, [&] {
        QTest::mouseClick(program.find<QPushButton>("Alku", "Command2"), Qt::LeftButton); // "Avaa tilanne"
        auto* files = program.find<QListWidget>("Asetukset", "File1");
        saves = files->window();
        ASSERT_EQ(files->count(), 1);
        const QPoint damaged = files->visualItemRect(files->item(0)).center();
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, damaged);
        QTest::mouseClick(program.find<QPushButton>("Asetukset", "Command2"), Qt::LeftButton);
        QTest::qWait(50);
        QCoreApplication::exit();
    });
    QApplication::exec();
    EXPECT_FALSE(ended);
    ASSERT_EQ(answerer.boxes.size(), 2);
    EXPECT_EQ(answerer.boxes[0].text,
              "Tilannetta ei voitu lukea. Tiedosto puuttuu, on vioittunut tai liian suuri.");
    EXPECT_EQ(answerer.boxes[1].text, "Ei ole valittuna mitään!");
    for (const auto& box : answerer.boxes) {
        EXPECT_EQ(box.owner, saves) << box.text.toStdString();
        EXPECT_TRUE(box.answeredByReturn) << box.text.toStdString();
    }
    EXPECT_TRUE(saves->isVisible());
}

TEST(MessageBoxes, OneKeyPressAnswersEachOfTwoBoxesInARow) {
    RunningGame program;
    // The first box closes on the press, and the second opens before the key is let go; the window system
    // then hands the release to a window that is gone, so no box hears of it.
    int presses = 0;
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&presses] {
        if (QMessageBox* box = RunningGame::openBox()) {
            if (++presses > 5) {
                return box->buttons().front()->click(); // the key was not heard
            }
            QTest::keyPress(box, Qt::Key_Return);
        }
    });
    answerer.start(20);
    program.gate.act([](Game& g) {
        g.messages.tell("Hävisit");
        g.messages.tell("Tipahdit taulukosta, parempaa onnea ensi kerralla.");
    });
    EXPECT_EQ(presses, 2);
}

TEST(MessageBoxes, LookTheSameOverEveryWindow) {
    // The high scores are printed dark on peach and the coupon green on paper; a box over them keeps the
    // game's own light print on steel.
    const testing::GameTheme theme;
    struct Case {
        const char* window;
        void (*open)(Game&);
    };
    for (const Case& c :
         {Case{"Sprintys", nullptr}, Case{"topten", showHighScores}, Case{"veikkaus", openBetting}}) {
        SCOPED_TRACE(c.window);
        RunningGame program;
        program.gate.act([&c](Game& g) {
            RunningGame::loadNewGame(g);
            if (c.open) {
                c.open(g);
            }
        });
        std::optional<QColor> print;
        std::optional<QColor> paper;
        QWidget* owner = nullptr;
        QTimer answerer;
        QObject::connect(&answerer, &QTimer::timeout, [&] {
            QMessageBox* box = RunningGame::openBox();
            if (!box || print) {
                return;
            }
            owner = box->parentWidget();
            for (QLabel* text : box->findChildren<QLabel*>()) {
                if (text->text() == box->text()) {
                    text->ensurePolished();
                    print = text->palette().color(QPalette::WindowText);
                }
            }
            box->ensurePolished();
            paper = box->grab().toImage().pixelColor(2, 2);
            box->buttons().front()->click();
        });
        answerer.start(10);
        program.gate.act([](Game& g) { g.messages.tell("Ei ole varaa tankata"); });
        ASSERT_TRUE(print && paper);
        ASSERT_NE(owner, nullptr);
        EXPECT_TRUE(owner->objectName() == c.window || owner->findChild<QWidget*>(c.window))
            << "over its window";
        EXPECT_EQ(print->name().toStdString(), ui::colours::chalk.name().toStdString());
        EXPECT_EQ(paper->name().toStdString(), ui::colours::steel.name().toStdString());
    }
}

} // namespace
} // namespace sprintys
