// Drives the game's own race screens on the display as a player does: the race buttons clicked where they
// stand on the main window, the keys sent to the scene that has the keyboard, every message box answered at
// once. The main window is shown for a while first, as a player who buys a car before the first race has it.
// Prints, one line each:
//   the wait from the click on "Varttimaili" to the first tick of the staging, in the first race and in the
//   later ones, and the wait from the click on "Pikämatka" until the road has been painted onto the screen,
//   with how late the first tick of its lights comes;
//   the processor time per second of a quarter mile at 11 ms, from its first tick to its end;
//   the ticks delivered in strip races at 11 ms and at 1 ms, as a share of those asked for;
//   the resident memory of a race of each kind whose un-maximised window is dragged larger through 120 sizes
//   in 6 s: on the main window before it, the most during the drag, and on the main window after it; and the
//   processor use of all the program's threads in the 5 s on the main window after it.
// With `quit strip` or `quit road` it drags that race only and, as soon as the main window is back, presses
// "Lopeta peli" and answers "Kyllä", printing when it did ("Kyllä at NS", in ns of the system's clock), so
// that the time to the program's end can be taken from outside.
#include "car/setup.h"
#include "common/game.h"
#include "racing/road.h"
#include "racing/strip.h"
#include "shell/new_game.h"
#include "shop/showroom.h"
#include "ui/dialog_messages.h"
#include "ui/frame.h"
#include "ui/gate.h"
#include "ui/qt_bitmap_codec.h"
#include "ui/theme.h"
#include "ui/windows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace sprintys {
namespace {

constexpr int laterRaces = 4;
constexpr int racesAtOneMillisecond = 3;
constexpr int beforeTheFirstRace = 3000; // ms on the main window
// A drag of the window's corner: a size every 50 ms, from an un-maximised window to nearly the whole screen.
constexpr int dragSizes = 120;
constexpr int dragStep = 50; // ms
constexpr QSize dragFrom{1100, 640};
constexpr QSize dragTo{1880, 1020};
constexpr int afterTheDrag = 5000; // ms on the main window whose processor use is measured

struct Phase {
    int ticks = 0;
    double milliseconds = 0; // from its start to its last tick

    double delivered(int interval) const {
        const double asked = milliseconds / interval;
        return asked > 0 ? 100.0 * ticks / asked : 0;
    }
    void add(const Phase& other) {
        ticks += other.ticks;
        milliseconds += other.milliseconds;
    }
};

/// One race, from the click on its button.
struct Measured {
    double firstTick = -1; // ms from the click
    double painted = -1;   // ms from the click until the race screen was first on the screen
    // From the first tick to the end: the processor time of all the program's threads, and the time passed.
    double processorSeconds = 0;
    double seconds = 0;
    Phase staging;
    Phase race;
};

/// The program's resident memory, in MiB.
double residentMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) {
            return std::stod(line.substr(6)) / 1024;
        }
    }
    return 0;
}

/// The memory of a race whose window was dragged through its sizes.
struct Dragged {
    int sizes = 0;             // shown while the race ran
    double before = 0;         // MiB on the main window, un-maximised, before the race
    double most = 0;           // MiB, the most after any size of the drag
    double after = 0;          // MiB on the main window after the race, back at the size it had before
    double processorAfter = 0; // % of one core in the 5 s on the main window after the race
};

double processorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

/// Runs the event loop until the condition holds, for at most `milliseconds` (and the time until the next
/// event after them: the main window's timer comes every 100 ms). It waits for each event, so that it costs
/// the processor nothing of its own.
bool waitFor(const std::function<bool()>& condition, int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > milliseconds) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

void spin(int milliseconds) {
    waitFor([] { return false; }, milliseconds);
}

void sendKey(QWidget* to, QEvent::Type type, int key) {
    QKeyEvent event(type, key, Qt::NoModifier);
    QApplication::sendEvent(to, &event);
}

class Bench final : public QObject {
public:
    Bench() {
        windows_.finish();
        messages_.attach(gate_);
        messageParent_ = &windows_.frame();
        gate_.refreshAll();
        qApp->installEventFilter(this);
        QObject::connect(&gate_, &ui::Gate::acted, [this] { countTick(); });
        gate_.act([](Game& g) {
            startLoading(g);
            while (g.timers.loader.isRunning()) {
                loaderTick(g);
            }
        });
        strip_ = windows_.frame().findChild<QWidget*>("katu");
        road_ = windows_.frame().findChild<QWidget*>("pitkä")->findChild<QWidget*>("tie");
    }

    /// A quarter mile at the speed of this step of the setup's speed bar, Up held from the start and Space a
    /// tick after green.
    bool quarterMile(int speedStep, Measured& measured) {
        prepare(speedStep);
        begin(measured, strip_);
        const bool ended =
            clickAndWait("Command5", [this] { sendKey(strip_, QEvent::KeyPress, Qt::Key_Up); });
        sendKey(strip_, QEvent::KeyRelease, Qt::Key_Up);
        return finish(ended);
    }

    /// A 1000 m race until the first tick of its lights, where Space makes it a false start.
    bool roadStart(Measured& measured) {
        prepare(1);
        begin(measured, road_);
        return finish(clickAndWait("Command23", [] {}));
    }

    /// A race on the main window's un-maximised page, whose window is dragged larger through its sizes while
    /// it runs: Up held on the strip, Space once the lights are green, nothing else.
    bool drag(const char* button, Window race, int speedStep, Dragged& dragged) {
        prepare(speedStep);
        QWidget& frame = windows_.frame();
        frame.showNormal();
        frame.resize(dragFrom);
        spin(3000); // the page settled, and what its race can show drawn ahead at its size
        dragged.before = residentMiB();
        const auto running = [this, race] { return game_.screen.isShown(race); };
        if (!click(button)) {
            return false;
        }
        sendKey(strip_, QEvent::KeyPress, Qt::Key_Up);
        bool launched = false;
        const auto launchAtGreen = [&] {
            const bool green = race == Window::Strip ? game_.strip.stagingTicks >= greenTick
                                                     : game_.road.lightTicks >= greenLightTick;
            if (launched || !green || !running()) {
                return;
            }
            launched = true;
            QWidget* scene = race == Window::Strip ? strip_ : road_;
            sendKey(scene, QEvent::KeyPress, Qt::Key_Space);
            sendKey(scene, QEvent::KeyRelease, Qt::Key_Space);
            sendKey(strip_, QEvent::KeyRelease, Qt::Key_Up);
        };
        for (int step = 0; step < dragSizes && running(); ++step) {
            const double along = static_cast<double>(step) / (dragSizes - 1);
            frame.resize(dragFrom + (dragTo - dragFrom) * along);
            spin(dragStep);
            launchAtGreen();
            dragged.most = std::max(dragged.most, residentMiB());
            dragged.sizes += running() ? 1 : 0;
        }
        const bool ended = waitFor(
            [&] {
                launchAtGreen();
                return game_.screen.isShown(Window::Main);
            },
            60'000);
        sendKey(strip_, QEvent::KeyRelease, Qt::Key_Up);
        return finish(ended);
    }

    /// The main window after a drag: its processor use at the size that the drag left, then its memory back
    /// at the size that it had before, and maximised again.
    void afterDrag(Dragged& dragged) {
        const double processorBefore = processorSeconds();
        QElapsedTimer idle;
        idle.start();
        spin(afterTheDrag);
        dragged.processorAfter =
            100 * (processorSeconds() - processorBefore) / (static_cast<double>(idle.nsecsElapsed()) / 1e9);
        QWidget& frame = windows_.frame();
        frame.resize(dragFrom);
        spin(3000);
        dragged.after = residentMiB();
        frame.showMaximized();
        spin(1000);
    }

    int interval() const { return game_.display.interval; }

    /// "Lopeta peli" pressed where it stands and the question answered "Kyllä", as a player quits: whether
    /// the game asked to end the program.
    bool quit() {
        quitting_ = true;
        QObject::connect(&windows_.frame(), &ui::Frame::quitRequested, [this] { quitRequested_ = true; });
        return click("Command14", false) && waitFor([this] { return quitRequested_; }, 10'000);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Show:
            if (auto* box = qobject_cast<QMessageBox*>(watched)) {
                stopTiming(); // the race is over
                QTimer::singleShot(0, box, [this, box] { answer(*box); });
            }
            break;
        case QEvent::Paint:
            if (measured_ && watched == scene_) {
                scenePainted_ = true;
            }
            break;
        case QEvent::UpdateRequest:
            // The whole repaint of the frame, from the paint to the screen.
            if (measured_ && measured_->painted < 0 && watched == &windows_.frame()) {
                scenePainted_ = false;
                watched->event(event);
                if (scenePainted_) {
                    measured_->painted = now();
                }
                return true;
            }
            break;
        default: break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    double now() const { return static_cast<double>(clock_.nsecsElapsed()) / 1e6; }

    /// Every message box with its first button, but the question on quitting with "Kyllä".
    void answer(QMessageBox& box) const {
        const QList<QAbstractButton*> buttons = box.buttons();
        const auto yes = std::ranges::find(buttons, QStringLiteral("Kyllä"), &QAbstractButton::text);
        if (quitting_ && yes != buttons.end()) {
            timespec clicked{};
            clock_gettime(CLOCK_REALTIME, &clicked);
            std::printf("Kyllä at %lld%09ld\n", static_cast<long long>(clicked.tv_sec), clicked.tv_nsec);
            std::fflush(stdout);
            return (*yes)->click();
        }
        buttons.front()->click();
    }

    /// The processor time from the race's first tick to its end.
    void stopTiming() {
        if (measured_ && timing_) {
            timing_ = false;
            measured_->processorSeconds += processorSeconds();
            measured_->seconds = (now() - measured_->firstTick) / 1000;
        }
    }

    void prepare(int speedStep) {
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
        spin(500); // the main window shown again
    }

    void begin(Measured& measured, QWidget* scene) {
        measured_ = &measured;
        scene_ = scene;
        launched_ = false;
        // Those of the last race, until the click sets them back.
        lastStaging_ = game_.strip.stagingTicks;
        lastRace_ = game_.strip.raceTicks;
        lastLights_ = game_.road.lightTicks;
    }

    bool finish(bool ended) {
        measured_ = nullptr;
        scene_ = nullptr;
        if (!ended) {
            std::fprintf(stderr, "the race did not come back to the main window\n");
        }
        return ended;
    }

    /// Clicks the main window's button of this name where it stands, as the pointer would, does `then` and
    /// waits for the race to end.
    bool clickAndWait(const char* name, const std::function<void()>& then) {
        if (!click(name)) {
            return false;
        }
        then();
        return waitFor([this] { return game_.screen.isShown(Window::Main); }, 60'000);
    }

    /// Clicks the main window's button of this name where it stands, as the pointer would: whether a race
    /// started, for a button that starts one.
    bool click(const char* name, bool startsARace = true) {
        QWidget& frame = windows_.frame();
        const auto* button = frame.findChild<QAbstractButton*>(name);
        const QPoint centre = button->mapTo(&frame, button->rect().center());
        QWidget* onTop = frame.childAt(centre);
        if (!onTop) {
            std::fprintf(stderr, "nothing under the pointer at %s\n", name);
            return false;
        }
        const QPointF local = onTop->mapFrom(&frame, QPointF(centre));
        const QPointF global = frame.mapToGlobal(QPointF(centre));
        clock_.start();
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent click(type, local, global, Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                              Qt::NoModifier);
            QApplication::sendEvent(onTop, &click);
        }
        if (startsARace && !game_.screen.isShown(Window::Strip) && !game_.screen.isShown(Window::Road)) {
            std::fprintf(stderr, "the race did not start\n");
            return false;
        }
        return true;
    }

    void countTick() {
        if (!measured_) {
            return;
        }
        // A new race sets the counts back to 0; a tick counts up.
        const bool lightsTicked = game_.road.lightTicks > lastLights_;
        lastLights_ = game_.road.lightTicks;
        if (lightsTicked) {
            if (lastLights_ == 1 && measured_->firstTick < 0) {
                measured_->firstTick = now();
                QTimer::singleShot(0, [this] { // a false start, the race seen to its first tick
                    sendKey(road_, QEvent::KeyPress, Qt::Key_Space);
                    sendKey(road_, QEvent::KeyRelease, Qt::Key_Space);
                });
            }
        }
        const RaceSetup& strip = game_.strip;
        const bool ticked = strip.stagingTicks > lastStaging_ || strip.raceTicks > lastRace_;
        lastStaging_ = strip.stagingTicks;
        lastRace_ = strip.raceTicks;
        if (!ticked) {
            return;
        }
        const double at = now();
        if (measured_->firstTick < 0) {
            measured_->firstTick = at;
            measured_->processorSeconds = -processorSeconds();
            timing_ = true;
        }
        if (!isStripRunning(game_)) {
            stopTiming(); // should the race end without a message
            return;
        }
        Phase& phase = launched_ ? measured_->race : measured_->staging;
        // Timed from the first tick of the staging, after the page has come up, and from the launch.
        if (launched_ || strip.stagingTicks > 1) {
            ++phase.ticks;
            phase.milliseconds += at - phaseStart_;
        }
        phaseStart_ = at;
        if (!launched_ && strip.stagingTicks == greenTick + 1) {
            // The launch a tick after green, as a quick player has it.
            launched_ = true;
            QTimer::singleShot(0, [this] {
                sendKey(strip_, QEvent::KeyPress, Qt::Key_Space);
                sendKey(strip_, QEvent::KeyRelease, Qt::Key_Space);
                phaseStart_ = now();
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
    QWidget* strip_ = nullptr;
    QWidget* road_ = nullptr;

    Measured* measured_ = nullptr;
    QWidget* scene_ = nullptr;
    bool scenePainted_ = false;
    QElapsedTimer clock_;
    double phaseStart_ = 0;
    bool timing_ = false;
    bool launched_ = false;
    bool quitting_ = false;
    bool quitRequested_ = false;
    int lastStaging_ = 0;
    int lastRace_ = 0;
    int lastLights_ = 0;
};

/// A race of either kind whose window is dragged: the quarter mile at 40 ms, so that it lasts the drag.
struct DraggedRace {
    const char* name; // as the command line names it
    const char* what;
    const char* button;
    Window race;
    int speedStep;
};

const std::vector<DraggedRace> draggedRaces{{"strip", "the strip", "Command5", Window::Strip, 2},
                                            {"road", "the road", "Command23", Window::Road, 1}};

/// "WHAT: first race 312.4 ms, later races 20.1 to 35.0 ms"
void printWaits(const char* what, const std::vector<double>& waits) {
    const auto [fewest, most] = std::ranges::minmax(std::vector(waits.begin() + 1, waits.end()));
    std::printf("%s: first race %.1f ms, later races %.1f to %.1f ms\n", what, waits.front(), fewest, most);
}

} // namespace
} // namespace sprintys

int main(int argc, char** argv) {
    using namespace sprintys;
    QApplication application(argc, argv);
    ui::applyTheme(application);
    Bench bench;
    spin(beforeTheFirstRace);

    if (argc == 3 && std::string_view(argv[1]) == "quit") {
        const auto race = std::ranges::find(draggedRaces, std::string_view(argv[2]), &DraggedRace::name);
        Dragged dragged;
        return race != draggedRaces.end() && bench.drag(race->button, race->race, race->speedStep, dragged) &&
                       bench.quit()
                   ? 0
                   : 1;
    }

    std::vector<double> stripWaits;
    Measured atEleven;
    for (int race = 0; race <= laterRaces; ++race) {
        Measured one;
        if (!bench.quarterMile(1, one)) { // the speed bar's 11 ms
            return 1;
        }
        stripWaits.push_back(one.firstTick);
        atEleven.staging.add(one.staging);
        atEleven.race.add(one.race);
        atEleven.processorSeconds += one.processorSeconds;
        atEleven.seconds += one.seconds;
    }
    const int eleven = bench.interval();

    std::vector<double> roadWaits;
    std::vector<double> lightsLate;
    for (int race = 0; race <= laterRaces; ++race) {
        Measured one;
        if (!bench.roadStart(one)) {
            return 1;
        }
        roadWaits.push_back(one.painted);
        lightsLate.push_back(one.firstTick - (600 + 10 * eleven));
    }

    Measured atOne;
    for (int race = 0; race < racesAtOneMillisecond; ++race) {
        Measured one;
        if (!bench.quarterMile(0, one)) {
            return 1;
        }
        atOne.staging.add(one.staging);
        atOne.race.add(one.race);
    }
    const int one = bench.interval();

    std::vector<std::pair<const char*, Dragged>> dragged;
    for (const DraggedRace& race : draggedRaces) {
        Dragged& measured = dragged.emplace_back(race.what, Dragged{}).second;
        if (!bench.drag(race.button, race.race, race.speedStep, measured)) {
            return 1;
        }
        bench.afterDrag(measured);
    }

    printWaits("the strip, from the click to its first tick", stripWaits);
    printWaits("the road, from the click until it is on the screen", roadWaits);
    printWaits("the road's first light tick, later than its interval by", lightsLate);
    std::printf("processor use in a quarter mile at %d ms: %.2f %% of one core\n", eleven,
                100 * atEleven.processorSeconds / atEleven.seconds);
    for (const auto& [interval, measured] : {std::pair(eleven, atEleven), std::pair(one, atOne)}) {
        std::printf("race ticks at %2d ms: staging %5.1f %% (%d ticks), race %5.1f %% (%d ticks)\n", interval,
                    measured.staging.delivered(interval), measured.staging.ticks,
                    measured.race.delivered(interval), measured.race.ticks);
    }
    for (const auto& [what, memory] : dragged) {
        std::printf(
            "memory in a drag of %s through %d sizes: %.1f MiB before the race, at most %.1f MiB in it, "
            "%.1f MiB after it at its first size\n",
            what, memory.sizes, memory.before, memory.most, memory.after);
    }
    for (const auto& [what, memory] : dragged) {
        std::printf(
            "processor use after a drag of %s: %.1f %% of one core in the %d s on the main window after "
            "it\n",
            what, memory.processorAfter, afterTheDrag / 1000);
    }
    return 0;
}
