#include "common/vehicle_catalogue.h"
#include "racing/road.h"
#include "running_game.h"
#include "shop/showroom.h"
#include "ui/racing/road_scene.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <array>
#include <optional>
#include <set>

namespace sprintys {
namespace {

using testing::RunningGame;

/// A new game through the start window, with a car from the dealer and a full tank.
class RoadWindow : public ::testing::Test {
protected:
    RunningGame program;

    RoadWindow() {
        QTest::mouseClick(program.find<QPushButton>("Alku", "Command1"), Qt::LeftButton);
        EXPECT_TRUE(RunningGame::waitFor([&] { return program.windows.frame().isVisible(); }));
        RunningGame::answerNextBox("OK"); // "Kaupat tehty..."
        program.gate.act([](Game& game) {
            game.career.money += carModel(Vehicle::Mosse).price;
            buyVehicle(game, Vehicle::Mosse);
            closeShop(game);
            game.career.fuel.used = 0;
        });
    }

    ui::RoadScene* scene() { return program.find<ui::RoadScene>("pitkä", "tie"); }
    QWidget* page() { return scene()->parentWidget(); }

    void launch() {
        QTest::mouseClick(program.find<QPushButton>("Sprintys", "Command23"), Qt::LeftButton);
        ASSERT_TRUE(page()->isVisible());
    }

    /// The lights at a millisecond each, as if the player had waited for them.
    void waitForGreen() {
        program.gate.act([](Game& game) { game.timers.roadLights.start(1); });
        ASSERT_TRUE(RunningGame::waitFor([&] { return program.game.road.lightTicks >= greenLightTick; }));
    }

    /// Where the frame sends the keys once it is the active window.
    QWidget* keyboard() { return program.windows.frame().focusWidget(); }

    void send(QEvent::Type type, int key, bool repeated = false) {
        QKeyEvent event(type, key, Qt::NoModifier, {}, repeated);
        QApplication::sendEvent(keyboard(), &event);
    }
};

/// The road as a program that has never shown a race draws this game, at this size.
QImage drawnAfresh(const Game& shown, QSize size) {
    RunningGame fresh;
    fresh.gate.act([&shown](Game& g) {
        g.career = shown.career;
        g.display = shown.display;
        g.road = shown.road;
        g.screen.show(Window::Road);
    });
    auto* scene = fresh.windows.frame().findChild<QWidget*>("pitkä")->findChild<ui::RoadScene*>("tie");
    scene->resize(size);
    return scene->grab().toImage();
}

TEST_F(RoadWindow, EachRaceShowsItsOwnRivalAndStickerNotTheLastRaces) {
    struct Race {
        Vehicle rival;
        std::optional<Sponsor> sticker;
        double speed; // the player's, which blurs the road
    };
    // Two cars of one size, told apart by their pictures alone.
    const std::array races{
        Race{Vehicle::ToyotaCelica, Sponsor::Neste, 0},
        Race{Vehicle::HondaPrelude, std::nullopt, 900},
        Race{Vehicle::ToyotaCelica, Sponsor::Koff, 0},
    };
    for (const Race& race : races) {
        program.gate.act([&race](Game& game) {
            game.career.sponsor.sticker = race.sticker;
            game.career.fuel.used = 0;
        });
        launch();
        program.gate.act([&race](Game& game) { // the road stands still, the rival in sight
            game.timers.roadLights.stop();
            game.road.rival.picture = race.rival;
            game.road.rival.top = 2000;
            game.road.player.speed = race.speed;
        });
        const QImage kept = scene()->grab().toImage();
        const QSize size = scene()->size();
        const auto index = &race - races.data();
        program.gate.act([](Game& game) {
            game.screen.hide(Window::Road);
            game.screen.show(Window::Main);
        });
        EXPECT_EQ(kept, drawnAfresh(program.game, size)) << "race " << index + 1;
    }
}

TEST_F(RoadWindow, PikamatkaPutsTheRoadInFrontWithTheKeyboardAndSpaceBeforeGreenJumpsTheStart) {
    launch();
    EXPECT_EQ(program.windows.frame().windowTitle(), "Pitkän matkan kilpailu");
    EXPECT_FALSE(program.find<QPushButton>("Sprintys", "Command23")->isVisible());
    EXPECT_EQ(keyboard(), scene()); // no click needed
    EXPECT_TRUE(scene()->sight().lightsShown);
    EXPECT_EQ(program.find<QTimer>("pitkä", "Timer2")->interval(), 710);
    EXPECT_FALSE(program.find<QTimer>("pitkä", "Timer1")->isActive());

    RunningGame::answerNextBox("OK", [](QMessageBox& box) { EXPECT_EQ(box.text(), "Varaslähtö!!"); });
    QTest::keyClick(keyboard(), Qt::Key_Space);

    EXPECT_FALSE(page()->isVisible());
    EXPECT_TRUE(program.find<QPushButton>("Sprintys", "Command23")->isVisible());
    EXPECT_EQ(program.windows.frame().windowTitle(), "Sprintys peli Versio 1.56");
    EXPECT_FALSE(program.find<QTimer>("pitkä", "Timer2")->isActive());
    EXPECT_EQ(program.game.career.standings.longDistance.racesLeft, 9);
    EXPECT_EQ(program.game.career.losses, 0);
}

TEST_F(RoadWindow, AKeyHeldDownIsOnePressWhateverTheDesktopRepeats) {
    launch();
    waitForGreen();
    send(QEvent::KeyPress, Qt::Key_Space);
    ASSERT_TRUE(program.game.timers.roadRace.isRunning());
    const Timer launched = program.game.timers.roadRace;

    // Space again in the race would put the next tick off; held, it does not.
    send(QEvent::KeyPress, Qt::Key_Space, true);
    send(QEvent::KeyPress, Qt::Key_Space); // a repeat the desktop did not mark
    EXPECT_EQ(program.game.timers.roadRace, launched);
    send(QEvent::KeyRelease, Qt::Key_Space);
    send(QEvent::KeyPress, Qt::Key_Space);
    EXPECT_NE(program.game.timers.roadRace, launched);
    send(QEvent::KeyRelease, Qt::Key_Space);

    program.gate.act([](Game& game) { game.timers.roadRace.stop(); }); // the road stands still
    const int step = program.game.road.steeringStep;
    const int sideways = program.game.road.sideways;
    send(QEvent::KeyPress, Qt::Key_Right);
    send(QEvent::KeyPress, Qt::Key_Right, true);
    EXPECT_EQ(program.game.road.sideways, sideways + step); // below the step before, so one step
    send(QEvent::KeyRelease, Qt::Key_Right);
    send(QEvent::KeyPress, Qt::Key_Left);
    EXPECT_EQ(program.game.road.sideways, sideways);
}

TEST_F(RoadWindow, AHeldArrowKeepsSteeringAtTheRoadsOwnPaceUntilItIsLetGoOrTheKeyboardLost) {
    launch();
    // Far to the left and standing still, so that every press of Right is one more step.
    program.gate.act([](Game& game) {
        game.timers.roadLights.stop();
        game.road.sideways = -10000;
    });
    const int step = program.game.road.steeringStep;
    ASSERT_GT(step, 0);
    const auto presses = [&] { return (program.game.road.sideways + 10000) / step; };
    QElapsedTimer held;
    held.start();
    send(QEvent::KeyPress, Qt::Key_Right);
    EXPECT_EQ(presses(), 1);
    for (int repeated = 0; repeated < 20; ++repeated) {
        send(QEvent::KeyPress, Qt::Key_Right, true);
    }
    EXPECT_EQ(presses(), 1) << "the desktop's repeats add nothing";
    ASSERT_TRUE(RunningGame::waitFor([&] { return presses() >= 6; }));
    send(QEvent::KeyRelease, Qt::Key_Right);
    EXPECT_LE(presses(), 2 + held.elapsed() / 30) << "about 30 a second, the road's own pace";
    const int letGo = presses();
    QTest::qWait(200);
    EXPECT_EQ(presses(), letGo);

    // Held from before the road had the keyboard, a key is told only by the desktop's repeats.
    send(QEvent::KeyPress, Qt::Key_Right, true);
    ASSERT_TRUE(RunningGame::waitFor([&] { return presses() > letGo; }));
    QFocusEvent away(QEvent::FocusOut);
    QApplication::sendEvent(scene(), &away);
    const int lost = presses();
    QTest::qWait(200);
    EXPECT_EQ(presses(), lost) << "losing the keyboard lets go";
}

TEST_F(RoadWindow, AnArrowTappedIsOnePressAndOneHeldRepeatsOnlyAfterAboutHalfASecond) {
    launch();
    // Far to the left and standing still, so that every press of Right is one more step; Left does nothing.
    program.gate.act([](Game& game) { game.timers.roadLights.stop(); });
    const auto farLeft = [this] { program.gate.act([](Game& game) { game.road.sideways = -10000; }); };
    const int step = program.game.road.steeringStep;
    ASSERT_GT(step, 0);
    const auto presses = [&] { return (program.game.road.sideways + 10000) / step; };
    QTest::qWait(300); // the road's first paint, out of the way of the timing

    // A tap, and a key let go before the pause is over, are one press.
    for (const int heldFor : {40, 100, 250}) {
        farLeft();
        send(QEvent::KeyPress, Qt::Key_Right);
        QTest::qWait(heldFor);
        send(QEvent::KeyRelease, Qt::Key_Right);
        QTest::qWait(600);
        EXPECT_EQ(presses(), 1) << "held " << heldFor << " ms";
    }

    // Held 1.2 s, with the desktop's repeats coming as they do: nothing more for half a second, then about
    // 30 presses a second.
    farLeft();
    QElapsedTimer held;
    held.start();
    send(QEvent::KeyPress, Qt::Key_Right);
    EXPECT_EQ(presses(), 1);
    qint64 firstRepeat = -1;
    while (held.elapsed() < 1200) {
        send(QEvent::KeyRelease, Qt::Key_Right, true);
        send(QEvent::KeyPress, Qt::Key_Right, true);
        QTest::qWait(5);
        if (firstRepeat < 0 && presses() > 1) {
            firstRepeat = held.elapsed();
        }
    }
    send(QEvent::KeyRelease, Qt::Key_Right);
    const qint64 letGo = held.elapsed();
    const int total = presses();
    EXPECT_GE(firstRepeat, 450) << "the first repeat waits about half a second";
    ASSERT_GT(firstRepeat, 0);
    EXPECT_LE(firstRepeat, 800);
    const double perSecond = (total - 2) * 1000.0 / static_cast<double>(letGo - firstRepeat);
    EXPECT_GT(perSecond, 15) << total << " presses";
    EXPECT_LT(perSecond, 45) << total << " presses";
    QTest::qWait(200);
    EXPECT_EQ(presses(), total);

    // Right pressed while Left is held and repeating: one press at once, then its own pause.
    farLeft();
    send(QEvent::KeyPress, Qt::Key_Left);
    QTest::qWait(700);
    held.restart();
    send(QEvent::KeyPress, Qt::Key_Right);
    EXPECT_EQ(presses(), 1);
    QTest::qWait(250);
    send(QEvent::KeyRelease, Qt::Key_Left);
    ASSERT_TRUE(RunningGame::waitFor([&] { return presses() > 1; }));
    EXPECT_GE(held.elapsed(), 450) << "Left's repeats do not carry Right";
    send(QEvent::KeyRelease, Qt::Key_Right);
}

TEST_F(RoadWindow, TheRoadMovesUntilTheFinishAndTheMainWindowComesBack) {
    program.game.display.interval = 1; // the fastest ticks
    launch();
    program.gate.act([](Game& game) { game.road.rival.top = 1e10; }); // as after a very long wait
    const QImage before = scene()->grab().toImage();
    waitForGreen();
    // The result comes from a tick, deep in the event loop: answered from there.
    QTimer answer;
    answer.callOnTimeout([] {
        if (QMessageBox* box = RunningGame::openBox()) {
            box->buttons().front()->click();
        }
    });
    answer.start(10);
    send(QEvent::KeyPress, Qt::Key_Space);
    EXPECT_FALSE(scene()->sight().rival.place);

    std::set<int> frames;
    std::set<int> metres;
    bool painted = false;
    ASSERT_TRUE(RunningGame::waitFor(
        [&] {
            if (page()->isVisible()) {
                frames.insert(scene()->sight().frame);
                metres.insert(scene()->sight().metresLeft);
                painted = painted || scene()->grab().toImage() != before;
            }
            return !page()->isVisible() && !RunningGame::openBox();
        },
        30000));
    EXPECT_GE(frames.size(), 3U);
    EXPECT_GE(metres.size(), 10U);
    EXPECT_TRUE(painted);
    EXPECT_EQ(program.game.career.wins + program.game.career.losses, 1);
    EXPECT_EQ(program.game.career.standings.longDistance.racesLeft, 9);
    EXPECT_TRUE(program.find<QPushButton>("Sprintys", "Command23")->isVisible());
}

} // namespace
} // namespace sprintys
