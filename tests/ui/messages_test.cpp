#include "running_game.h"

namespace sprintys {
namespace {

using testing::RunningGame;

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

} // namespace
} // namespace sprintys
