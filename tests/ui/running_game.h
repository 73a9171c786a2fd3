#pragma once

#include "common/game.h"
#include "shell/new_game.h"
#include "shop/showroom.h"
#include "ui/dialog_messages.h"
#include "ui/gate.h"
#include "ui/qt_bitmap_codec.h"
#include "ui/windows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace sprintys::testing {

/// The whole program as main() puts it together, with a seeded chance and files in a fresh folder.
struct RunningGame {
    SeededRandom random{7};
    ui::Frame* messageParent = nullptr;
    ui::DialogMessages messages{messageParent};
    ui::QtBitmapCodec bitmaps;
    QTemporaryDir folder; // of its own, as tests run side by side
    Game game{random, messages, bitmaps, folder.path().toStdString()};
    ui::Gate gate{game};
    ui::Windows windows{gate};

    RunningGame() {
        windows.finish(); // every window at hand from the start
        messages.attach(gate);
        messageParent = &windows.frame();
        gate.refreshAll();
    }

    /// A new game, its loader run to the end at once.
    static void loadNewGame(Game& g) {
        startLoading(g);
        while (g.timers.loader.isRunning()) {
            loaderTick(g);
        }
    }

    /// A new game with a stock Fiat Uno bought from the dealer.
    static void loadNewGameWithFiat(Game& g) {
        loadNewGame(g);
        openShop(g);
        buyVehicle(g, Vehicle::FiatUno);
        closeShop(g);
    }

    /// A control of a window, found by its name.
    template <class Widget = QWidget>
    Widget* find(const char* window, const char* name) {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            QWidget* root = top->objectName() == window ? top : top->findChild<QWidget*>(window);
            if (!root) {
                continue;
            }
            if (auto* found = root->findChild<Widget*>(name)) {
                return found;
            }
        }
        return nullptr;
    }

    /// Spins the event loop until the condition holds, for at most `milliseconds`.
    static bool waitFor(const std::function<bool()>& condition, int milliseconds = 5000) {
        QElapsedTimer clock;
        clock.start();
        while (!condition()) {
            if (clock.elapsed() > milliseconds) {
                return false;
            }
            QTest::qWait(5);
        }
        return true;
    }

    /// From now on every message box is answered with its first button, and its text kept.
    void answerEveryBox() {
        auto* answerer = new QTimer(&windows.frame());
        QObject::connect(answerer, &QTimer::timeout, [this] {
            if (QMessageBox* box = openBox(); box && !box->buttons().isEmpty()) {
                told.push_back(box->text().toStdString());
                box->buttons().front()->click();
            }
        });
        answerer->start(10);
    }
    std::vector<std::string> told;

    static QMessageBox* openBox() { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); }

    /// Answers the message box that the action opens, with the button of this caption.
    static void answerNextBox(const QString& caption, std::function<void(QMessageBox&)> whileOpen = {}) {
        QTimer::singleShot(0, [caption, whileOpen = std::move(whileOpen)] {
            ASSERT_TRUE(waitFor([] { return openBox() != nullptr; }));
            QMessageBox& box = *openBox();
            if (whileOpen) {
                whileOpen(box);
            }
            for (QAbstractButton* button : box.buttons()) {
                if (button->text() == caption) {
                    return button->click();
                }
            }
            ADD_FAILURE() << "no button " << caption.toStdString();
        });
    }
};

} // namespace sprintys::testing
