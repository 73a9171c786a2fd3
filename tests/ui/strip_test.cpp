/*
 * Runs the strip page in the real windows and checks both its drawing and its keys. Key events go
 * straight to the road widget, the staging and race timers move the game on, and the tests wait on
 * tick counts in game.strip instead of on fixed times. Drawing is checked by comparing pictures:
 * with a program that has drawn no race before, with the same scene after one change, or with what
 * is on the screen.
 */
#include "racing/strip.h"
#include "running_game.h"
#include "shell/new_game.h"
#include "shop/showroom.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <array>
#include <optional>

namespace sprintys {
namespace {

using testing::RunningGame;

/// A new game in the real windows with a stock Fiat Uno, every message answered.
struct ProgramWithCar : RunningGame {
    // The answering is set up before the game is loaded, so a message raised by the loading has
    // its answer too.
    ProgramWithCar() {
        answerEveryBox();
        gate.act(loadNewGameWithFiat);
    }

    QWidget* road() { return find<QWidget>("tie", "katu"); }

    // sendEvent() delivers the event before it returns, so a test can check the game directly
    // after a press. It also bypasses the keyboard focus, which is why the focus has a check of
    // its own. autoRepeat marks the event as a repeat of a held key.
    void press(int key, bool autoRepeat = false) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, {}, autoRepeat);
        QApplication::sendEvent(road(), &event);
    }
    void release(int key) {
        QKeyEvent event(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(road(), &event);
    }
};

/// The strip as a program that has never shown a race draws this game, at this size.
QImage drawnAfresh(const Game& shown, QSize size) {
    // The state is copied into a second program whose widgets have drawn no earlier race, so
    // nothing kept from one can reach this picture. Career, display and strip go in within the
    // same action that shows the page.
    RunningGame fresh;
    fresh.gate.act([&shown](Game& g) {
        g.career = shown.career;
        g.display = shown.display;
        g.strip = shown.strip;
        g.screen.show(Window::Strip);
    });
    auto* scene = fresh.windows.frame().findChild<QWidget*>("katu");
    // Pictures of different sizes never compare equal, so the scene takes the size of the one it
    // is compared with.
    scene->resize(size);
    return scene->grab().toImage();
}

// The order of the races matters. The second has no stickers and no marks, so leftovers of the
// first would show, and the third brings back the first car with other stickers and marks of 400
// instead of 900, so a picture kept by car alone would be wrong.
TEST(StripPage, EachRaceShowsItsOwnCarsStickersMarksAndSurroundingsNotTheLastRaces) {
    ProgramWithCar program;
    struct Race {
        Vehicle opponent;
        std::optional<Sponsor> opponentSticker;
        std::optional<Sponsor> playerSticker;
        int surroundings;
        double marks; // twips
    };
    // Two cars of one size, told apart by their pictures alone.
    const std::array races{
        Race{Vehicle::ToyotaCelica, Sponsor::Koff, Sponsor::Neste, 2, 900},
        Race{Vehicle::HondaPrelude, std::nullopt, std::nullopt, 5, 0},
        Race{Vehicle::ToyotaCelica, Sponsor::Elf, Sponsor::Esso, 2, 400},
    };
    for (const Race& race : races) {
        program.gate.act([&race](Game& g) {
            g.career.nextOpponent.car.picture = race.opponent;
            g.career.sponsor.sticker = race.playerSticker;
            // The fuel count starts from zero for each race, so none carries over from the one
            // before.
            g.career.fuel.used = 0;
        });
        QTest::mouseClick(program.find<QPushButton>("Sprintys", "Command5"), Qt::LeftButton);
        ASSERT_TRUE(program.road()->isVisible());
        program.gate.act([&race](Game& g) { // the strip stands still as the race set it up
            g.timers.staging.stop();
            g.strip.opponent.sticker = race.opponentSticker;
            g.strip.surroundings = race.surroundings;
            g.strip.playerMarks.length = race.marks;
            // Half the player's length, for example 450 beside 900, so the two lanes do not look
            // alike.
            g.strip.opponentMarks.length = race.marks / 2;
        });
        // The staging timer has to be stopped by now: a tick between the two pictures would change
        // the strip and make them differ. The loop takes references into the array, so the
        // subtraction gives 0, 1 and 2 and the message counts the races from 1.
        EXPECT_EQ(program.road()->grab().toImage(), drawnAfresh(program.game, program.road()->size()))
            << "race " << &race - races.data() + 1;
        // The race is never run to its end, so the main page is brought back by hand for the next
        // click on its button.
        program.gate.act([](Game& g) {
            g.screen.hide(Window::Strip);
            g.screen.show(Window::Main);
        });
    }
}

TEST(StripPage, AQuarterMileWithUpHeldRunsToItsEndOnce) {
    ProgramWithCar program;
    Game& game = program.game;
    ASSERT_TRUE(hasCar(game.career));
    QTest::mouseClick(program.find<QPushButton>("Sprintys", "Command5"), Qt::LeftButton);
    ASSERT_TRUE(program.road()->isVisible());
    EXPECT_EQ(program.road()->window()->focusWidget(), program.road()) << "the road has the keyboard at once";

    // Held from before the strip came up: only the desktop's repeats tell of it, and they are enough.
    program.press(Qt::Key_Up, true);
    ASSERT_TRUE(RunningGame::waitFor([&] { return game.strip.stagingTicks >= 64; }));
    EXPECT_GE(game.strip.revs, 20) << "two presses a tick outrun the fall of one step";
    program.release(Qt::Key_Up);

    ASSERT_TRUE(RunningGame::waitFor([&] { return game.strip.stagingTicks >= 65; }));
    // Read before the start and compared after the return. A finish that was handled twice would
    // leave two races fewer instead of one.
    const int racesLeft = game.career.standings.quarterMile.racesLeft;
    program.press(Qt::Key_Space);
    ASSERT_TRUE(RunningGame::waitFor([&] { return game.screen.isShown(Window::Main); }, 20000));
    EXPECT_EQ(game.career.standings.quarterMile.racesLeft, racesLeft - 1);
    // Either result will do, since the sum counts the race whether it was won or lost. A second
    // finish would make it 2.
    EXPECT_EQ(game.career.wins + game.career.losses, 1);
    EXPECT_FALSE(game.timers.stripRace.isRunning());
    EXPECT_FALSE(game.timers.staging.isRunning());
    QWidget* mainPage = program.find<QWidget>("kehys", "Sprintys");
    EXPECT_EQ(mainPage->window()->focusWidget(), mainPage) << "a key held from the race presses no button";
}

TEST(StripPage, LettingGoOfUpLetsTheRevsFall) {
    ProgramWithCar program;
    Game& game = program.game;
    QTest::mouseClick(program.find<QPushButton>("Sprintys", "Command5"), Qt::LeftButton);
    // A single press without repeats has to carry the revs to 10, so the page must remember that
    // the key is down. After that the release alone has to bring them below 0.
    program.press(Qt::Key_Up);
    ASSERT_TRUE(RunningGame::waitFor([&] { return game.strip.revs >= 10; }));
    program.release(Qt::Key_Up);
    ASSERT_TRUE(RunningGame::waitFor([&] { return game.strip.revs < 0; }));
}

TEST(StripPage, CtrlHeldFromBeforeTheGreenFiresTheShotWithItsRepeats) {
    ProgramWithCar program;
    Game& game = program.game;
    // The kit and the shots are given before the page opens. With two shots in stock, a second one
    // fired in the same race would leave 0 instead of 1.
    game.career.car.machining[Machining::Nitrous].done = true;
    game.career.fuel.nitrousShots = 2;
    QTest::mouseClick(program.find<QPushButton>("Sprintys", "Command5"), Qt::LeftButton);
    program.press(Qt::Key_Control);
    ASSERT_TRUE(RunningGame::waitFor([&] { return game.strip.stagingTicks >= greenTick; }));
    EXPECT_FALSE(game.strip.nitrous.shown) << "no shot before the green";
    program.press(Qt::Key_Control, true);
    EXPECT_TRUE(game.strip.nitrous.shown);
    program.press(Qt::Key_Control, true);
    EXPECT_EQ(game.career.fuel.nitrousShots, 1) << "one shot a race";
}

TEST(StripPage, TheNitrousBarShowsNothingUntilAShotShowsIt) {
    ProgramWithCar program;
    Game& game = program.game;
    game.career.car.machining[Machining::Nitrous].done = true;
    game.career.fuel.nitrousShots = 2;
    QTest::mouseClick(program.find<QPushButton>("Sprintys", "Command5"), Qt::LeftButton);
    ASSERT_TRUE(RunningGame::waitFor([&] { return game.strip.stagingTicks >= 10; }));
    program.gate.act([](Game& g) { g.timers.staging.stop(); }); // the strip stands still
    const auto drawn = [&] { return program.road()->grab().toImage(); };

    const QImage withKit = drawn();
    program.gate.act([](Game& g) { g.career.car.machining[Machining::Nitrous].done = false; });
    EXPECT_EQ(drawn(), withKit) << "no empty gauge for the kit before the shot";
    program.gate.act([](Game& g) { g.strip.nitrous.shown = true; }); // as the shot shows it
    // The kit is already marked as not fitted here, so the shown flag alone changes the picture.
    // The difference also proves that a gauge would have been seen in the comparison above.
    EXPECT_NE(drawn(), withKit);
}

TEST(StripPage, WhatTheScreenShowsIsTheWholeSceneAtEveryStageOfARace) {
    ProgramWithCar program;
    Game& game = program.game;
    QWidget& frame = program.windows.frame();
    QTest::mouseClick(program.find<QPushButton>("Sprintys", "Command5"), Qt::LeftButton);
    QWidget* road = program.road();
    program.press(Qt::Key_Up);
    // The screen is repainted only where things moved; a picture of the whole scene must match it.
    const auto onScreen = [&] {
        // The whole frame is taken from the screen and the road is cut out at its place within the
        // frame. Both pictures are converted to one format, so that a difference means different
        // pixels.
        const QImage shown =
            frame.screen()->grabWindow(frame.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        return shown.copy(QRect(road->mapTo(&frame, QPoint(0, 0)), road->size()));
    };
    // The scene paints what moved at most once in a frame; the screen is compared once the last tick's frame
    // has been painted, before another tick can come.
    const auto* nextFrame = road->findChild<QTimer*>("nextFrame");
    const auto matches = [&] {
        // EXPECT and not ASSERT, because a failing ASSERT returns without a value and this lambda
        // returns a bool.
        EXPECT_TRUE(RunningGame::waitFor([&] { return !nextFrame->isActive(); }));
        // Delivers the pending repaint and no other kind of event, so no timer tick can move the
        // scene between the paint and the two pictures.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        // grab() paints the whole widget anew, whatever parts were marked as changed, so it serves
        // as the measure for the screen.
        const QImage whole = road->grab().toImage().convertToFormat(QImage::Format_RGB32);
        return onScreen() == whole;
    };
    ASSERT_TRUE(RunningGame::waitFor([&] { return game.strip.stagingTicks >= 30; }));
    EXPECT_TRUE(matches()) << "the staging, with the revs and the lights";
    ASSERT_TRUE(RunningGame::waitFor([&] { return game.strip.stagingTicks >= 66; }));
    program.release(Qt::Key_Up);
    program.press(Qt::Key_Space);
    // The second condition ends the wait if the race is over before its 40th tick.
    ASSERT_TRUE(RunningGame::waitFor([&] { return game.strip.raceTicks >= 40 || !isStripRunning(game); }));
    EXPECT_TRUE(matches()) << "the race, with both cars on the way";
}

} // namespace
} // namespace sprintys
