// Drives strip races in the game's own windows on the display and counts the ticks that arrive, as a share of
// those that the animation interval asks for: the staging (with Up held) and the race after the launch, at
// 11 ms and at 1 ms. Every message box is answered at once.
#include "car/setup.h"
#include "common/game.h"
#include "racing/quarter_mile.h"
#include "racing/strip.h"
#include "shell/new_game.h"
#include "shop/showroom.h"
#include "ui/dialog_messages.h"
#include "ui/gate.h"
#include "ui/qt_bitmap_codec.h"
#include "ui/theme.h"
#include "ui/windows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>
#include <filesystem>

namespace sprintys {
namespace {

constexpr int racesAtEachSpeed = 3;

struct Phase {
    int ticks = 0;
    double milliseconds = 0; // from its start to its last tick

    double delivered(int interval) const {
        const double asked = milliseconds / interval;
        return asked > 0 ? 100.0 * ticks / asked : 0;
    }
};

struct Measured {
    Phase staging;
    Phase race;
};

/// Spins the event loop until the condition holds, for at most `milliseconds`.
bool waitFor(const std::function<bool()>& condition, int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > milliseconds) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    return true;
}

void sendKey(QWidget* to, QEvent::Type type, int key) {
    QKeyEvent event(type, key, Qt::NoModifier);
    QApplication::sendEvent(to, &event);
}

class Bench {
public:
    Bench() {
        windows_.finish();
        messages_.attach(gate_);
        messageParent_ = &windows_.frame();
        gate_.refreshAll();
        auto* answerer = new QTimer(&windows_.frame());
        QObject::connect(answerer, &QTimer::timeout, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                box->buttons().front()->click();
            }
        });
        answerer->start(5);
        QObject::connect(&gate_, &ui::Gate::acted, [this] { countTick(); });
        gate_.act([](Game& g) {
            startLoading(g);
            while (g.timers.loader.isRunning()) {
                loaderTick(g);
            }
        });
    }

    /// One race at the speed of this step of the setup's speed bar.
    bool race(int speedStep, Measured& measured) {
        gate_.act([speedStep](Game& g) {
            // A fresh car each time, so that no breakdown of the last race stops this one.
            g.career.money = 1'000'000;
            openShop(g);
            buyVehicle(g, Vehicle::FiatUno);
            closeShop(g);
            g.career.fuel.used = 0;
            g.career.car.tyreLife = 10;
            moveSpeedBar(g, speedStep);
        });
        measured_ = &measured;
        launched_ = false;
        lastStaging_ = 0;
        lastRace_ = 0;
        clock_.start();
        phaseStart_ = 0;
        gate_.act(launchQuarterMile);
        if (!game_.timers.staging.isRunning()) {
            std::fprintf(stderr, "the race did not start\n");
            return false;
        }
        auto* road = windows_.frame().findChild<QWidget*>("katu");
        sendKey(road, QEvent::KeyPress, Qt::Key_Up);
        const bool ended = waitFor([this] { return game_.screen.isShown(Window::Main); }, 60'000);
        sendKey(road, QEvent::KeyRelease, Qt::Key_Up);
        measured_ = nullptr;
        return ended;
    }

    int interval() const { return game_.display.interval; }

private:
    void countTick() {
        if (!measured_) {
            return;
        }
        const RaceSetup& strip = game_.strip;
        const bool ticked = strip.stagingTicks != lastStaging_ || strip.raceTicks != lastRace_;
        lastStaging_ = strip.stagingTicks;
        lastRace_ = strip.raceTicks;
        if (!ticked || !isStripRunning(game_)) {
            return;
        }
        const double now = static_cast<double>(clock_.nsecsElapsed()) / 1e6;
        Phase& phase = launched_ ? measured_->race : measured_->staging;
        // Timed from the first tick of the staging, after the page has come up, and from the launch.
        if (launched_ || strip.stagingTicks > 1) {
            ++phase.ticks;
            phase.milliseconds += now - phaseStart_;
        }
        phaseStart_ = now;
        if (!launched_ && strip.stagingTicks == greenTick + 1) {
            // The launch a tick after green, as a quick player has it.
            launched_ = true;
            QTimer::singleShot(0, [this] {
                auto* road = windows_.frame().findChild<QWidget*>("katu");
                sendKey(road, QEvent::KeyPress, Qt::Key_Space);
                sendKey(road, QEvent::KeyRelease, Qt::Key_Space);
                phaseStart_ = static_cast<double>(clock_.nsecsElapsed()) / 1e6;
            });
        }
    }

    SeededRandom random_{7};
    ui::Frame* messageParent_ = nullptr;
    ui::DialogMessages messages_{messageParent_};
    ui::QtBitmapCodec bitmaps_;
    Game game_{random_, messages_, bitmaps_, std::filesystem::temp_directory_path()};
    ui::Gate gate_{game_};
    ui::Windows windows_{gate_};

    Measured* measured_ = nullptr;
    QElapsedTimer clock_;
    double phaseStart_ = 0;
    bool launched_ = false;
    int lastStaging_ = 0;
    int lastRace_ = 0;
};

} // namespace
} // namespace sprintys

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    sprintys::ui::applyTheme(application);
    sprintys::Bench bench;
    for (const int step : {1, 0}) { // the speed bar's 11 ms, then its 1 ms
        sprintys::Measured measured;
        for (int race = 0; race < sprintys::racesAtEachSpeed; ++race) {
            sprintys::Measured one;
            if (!bench.race(step, one)) {
                return 1;
            }
            measured.staging.ticks += one.staging.ticks;
            measured.staging.milliseconds += one.staging.milliseconds;
            measured.race.ticks += one.race.ticks;
            measured.race.milliseconds += one.race.milliseconds;
        }
        const int interval = bench.interval();
        std::printf("race ticks at %2d ms: staging %5.1f %% (%d ticks), race %5.1f %% (%d ticks)\n", interval,
                    measured.staging.delivered(interval), measured.staging.ticks,
                    measured.race.delivered(interval), measured.race.ticks);
    }
    return 0;
}
