#include "car/setup.h"
#include "own_folder.h"
#include "racing/strip.h"
#include "running_game.h"
#include "shell/new_game.h"
#include "shop/showroom.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QEventLoop>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScrollBar>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <random>
#include <thread>

namespace sprintys {
namespace {

using testing::OwnFolder;
using testing::RunningGame;
using namespace std::chrono_literals;

// The bounds of one run: so many steps, or so long, whichever comes first. A step that does not return
// within the hang bound is a hang.
constexpr int stepsInARun = 2500;
constexpr auto longestRun = 40s;
constexpr auto hangBound = 20s;

const QString quitQuestion = QStringLiteral("Sulje Sprintys 1.5");

/// Ends the program when the player's steps stop coming, which only a hang can cause.
class Watchdog {
public:
    Watchdog() : thread_([this] { watch(); }) {}
    ~Watchdog() {
        {
            const std::scoped_lock lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    void stepped() { ++steps_; }

private:
    void watch() {
        std::unique_lock lock(mutex_);
        int seen = -1;
        while (!wake_.wait_for(lock, hangBound, [this] { return done_; })) {
            if (steps_ == seen) {
                std::fprintf(stderr, "random play: no step for %lld seconds, a hang\n",
                             static_cast<long long>(hangBound.count()));
                std::abort();
            }
            seen = steps_;
        }
    }
    std::atomic<int> steps_{0};
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::thread thread_;
};

/// A player who does anything at all to the windows on the screen, as a seeded chance has it: clicks,
/// pointer moves, keys (held or tapped), typing, closing windows, and pauses in which the timers tick.
/// Message boxes are answered at random, but the question of quitting always with "Ei", and nothing that
/// would end the program is done.
class RandomPlayer {
public:
    RandomPlayer(RunningGame& program, unsigned seed) : program_(program), chance_(seed) {
        QObject::connect(&program_.gate, &ui::Gate::acted, &alive_, [this] {
            countRaces();
            check();
        });
    }

    /// Plays to the end of its bounds, then answers the boxes still open.
    void play() {
        started_ = std::chrono::steady_clock::now();
        QTimer::singleShot(0, &alive_, [this] { step(); });
        loop_.exec();
    }

    int steps() const { return steps_; }
    int races() const { return races_; }
    std::vector<std::string> faults;

private:
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(chance_); }
    bool oneIn(int n) { return below(n) == 0; }
    template <class List>
    auto pick(const List& list) {
        return list[static_cast<std::size_t>(below(static_cast<int>(list.size())))];
    }

    bool pastBounds() const {
        return steps_ >= stepsInARun || std::chrono::steady_clock::now() - started_ > longestRun;
    }

    void step() {
        watchdog_.stepped();
        if (program_.game.screen.hasQuit()) {
            fault("the program was ended");
            return loop_.quit();
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (pastBounds() || !faults.empty()) {
            if (!modal) {
                return loop_.quit();
            }
            QTimer::singleShot(1, &alive_, [this] { step(); });
            return answer(*modal, true);
        }
        ++steps_;
        // The next step comes also while this one waits in a message box.
        QTimer::singleShot(oneIn(8) ? below(60) : below(3), &alive_, [this] { step(); });
        if (QWidget* popup = QApplication::activePopupWidget()) {
            act(*popup);
        } else if (modal) {
            answer(*modal, false);
        } else {
            const std::vector<QWidget*> windows = shownWindows();
            if (!windows.empty()) {
                act(*pick(windows));
            }
        }
        check();
    }

    static bool isWindow(const QWidget& widget) {
        const Qt::WindowType type = widget.windowType();
        return widget.isVisible() && (type == Qt::Window || type == Qt::Dialog);
    }

    static std::vector<QWidget*> shownWindows() {
        std::vector<QWidget*> shown;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (isWindow(*top)) {
                shown.push_back(top);
            }
        }
        return shown;
    }

    void check() {
        if (shownWindows().empty()) {
            fault("no window was shown at step " + std::to_string(steps_));
        }
    }

    /// The fault, with the game's windows and what the player last did.
    void fault(std::string what) {
        what += "; the game shows windows";
        for (const Window window : program_.game.screen.shown()) {
            what += ' ';
            what += std::to_string(static_cast<int>(window));
        }
        what += "; the last steps:";
        for (const std::string& done : recent_) {
            what += "\n  ";
            what += done;
        }
        faults.push_back(std::move(what));
    }

    void note(const QWidget& target, const QString& what) {
        recent_.push_back(QStringLiteral("%1 %2/%3 (%4)")
                              .arg(what, target.window()->objectName(), target.objectName(),
                                   QString::fromLatin1(target.metaObject()->className()))
                              .toStdString());
        if (recent_.size() > 12) {
            recent_.pop_front();
        }
    }

    /// A race is counted once: from its start, through the action that ends it, the results grow by one at
    /// most. What changes them outside a race (opening a saved game) starts the count afresh.
    void countRaces() {
        const Game& game = program_.game;
        const Timers& timers = game.timers;
        const bool racing = timers.staging.isRunning() || timers.stripRace.isRunning() ||
                            timers.roadLights.isRunning() || timers.roadRace.isRunning();
        const int results = game.career.wins + game.career.losses;
        if (!racing_) {
            resultsAtStart_ = results;
            if (racing) {
                ++races_;
            }
        } else if (results > resultsAtStart_ + 1) {
            fault("race " + std::to_string(races_) + " was counted " +
                  std::to_string(results - resultsAtStart_) + " times");
            resultsAtStart_ = results;
        }
        racing_ = racing;
    }

    /// Anything but ending the program: closing the last window shown, or the end panel's quit.
    bool wouldEndTheProgram(const QWidget& target, int key) const {
        const bool pressed =
            key == 0 || key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
        const auto* button = qobject_cast<const QAbstractButton*>(&target);
        const bool lastWindow =
            program_.game.screen.shown().size() == 1 && target.window() != &program_.windows.frame();
        if (lastWindow && (key == Qt::Key_Escape || (button && button->text() == "Sulje" && pressed))) {
            return true;
        }
        return button && button->objectName() == "Command20" && pressed;
    }

    void answer(QWidget& modal, bool toClose) {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        if (!box) {
            return act(modal);
        }
        const QList<QAbstractButton*> buttons = box->buttons();
        if (box->windowTitle() == quitQuestion) {
            for (QAbstractButton* button : buttons) {
                if (button->text() == "Ei") {
                    note(*button, "answer");
                    return QTest::mouseClick(button, Qt::LeftButton);
                }
            }
            faults.push_back("the question of quitting has no Ei");
            return box->reject();
        }
        if (!toClose && oneIn(4)) {
            // A key at the box: one that answers it, or one that it ignores.
            const Qt::Key key =
                pick(std::array{Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape, Qt::Key_Up, Qt::Key_A});
            QWidget* target = QApplication::focusWidget();
            note(*box, "a key at the box");
            return tap(target && target->window() == box ? *target : *box, key);
        }
        if (!buttons.isEmpty()) {
            QAbstractButton* answer = pick(buttons);
            note(*answer,
                 ("answer " + answer->text().toStdString() + " to \"" + box->text().toStdString() + "\"")
                     .c_str());
            QTest::mouseClick(answer, Qt::LeftButton);
        }
    }

    /// The controls of a window that a player could reach.
    static std::vector<QWidget*> controlsOf(QWidget& window) {
        std::vector<QWidget*> controls;
        for (QWidget* widget : window.findChildren<QWidget*>()) {
            if (widget->window() == &window && widget->isVisible() && widget->isEnabled() &&
                !qobject_cast<QScrollBar*>(widget->parentWidget()) && widget->width() > 0 &&
                widget->height() > 0) {
                controls.push_back(widget);
            }
        }
        return controls;
    }

    QPoint somewhereIn(const QWidget& widget) {
        return {below(std::max(1, widget.width())), below(std::max(1, widget.height()))};
    }

    void act(QWidget& window) {
        const std::vector<QWidget*> controls = controlsOf(window);
        QWidget* target = controls.empty() ? &window : pick(controls);
        // A race button now and then, so that a run holds several races.
        if (oneIn(12)) {
            if (auto* race = window.findChild<QAbstractButton*>(oneIn(2) ? "Command5" : "Command23");
                race && race->window() == &window && race->isVisible() && race->isEnabled()) {
                return click(*race);
            }
        }
        switch (below(10)) {
        case 0:
        case 1:
        case 2: return click(*target);
        case 3: return pointAt(*target);
        case 4: return type(*target);
        case 5:
        case 6:
        case 7: {
            QWidget* focused = window.focusWidget();
            return key(focused && focused->isVisible() ? *focused : *target);
        }
        case 8: return release();
        default:
            if (oneIn(6) && !wouldEndTheProgram(window, Qt::Key_Escape)) {
                note(window, "close");
                window.close(); // its title bar's close button
            }
            return;
        }
    }

    void click(QWidget& target) {
        if (wouldEndTheProgram(target, 0)) {
            return;
        }
        note(target, "click");
        if (auto* list = qobject_cast<QListWidget*>(&target); list && list->count() > 0) {
            const QRect item = list->visualItemRect(list->item(below(list->count())));
            if (item.isValid()) {
                return QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
            }
        }
        if (auto* area = qobject_cast<QAbstractScrollArea*>(&target)) {
            return QTest::mouseClick(area->viewport(), Qt::LeftButton, {}, somewhereIn(*area->viewport()));
        }
        const Qt::MouseButton button = oneIn(10) ? Qt::RightButton : Qt::LeftButton;
        QTest::mouseClick(&target, button, {}, somewhereIn(target));
    }

    void pointAt(QWidget& target) {
        const QPoint at = somewhereIn(target);
        QMouseEvent move(QEvent::MouseMove, at, target.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&target, &move);
    }

    void type(QWidget& target) {
        auto* line = qobject_cast<QLineEdit*>(&target);
        if (!line) {
            return key(target);
        }
        static const std::array texts{"Kaasujalka", "<b>&Tiimi", "ä ö å", "9999999999", "../../etc",
                                      "*.sav",      "",          "con",   "a\\b/c",     "Pelaaja"};
        if (oneIn(3)) {
            line->selectAll();
        }
        for (const QChar letter : QString::fromUtf8(pick(texts))) {
            // The key of a letter of the alphabet is its capital, as the window system gives it.
            const QChar capital = letter.toUpper();
            const int code = capital.unicode() < 0x80 ? int(capital.unicode()) : int(Qt::Key_unknown);
            for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent event(type, code, Qt::NoModifier, QString(letter));
                QApplication::sendEvent(line, &event);
            }
        }
    }

    void key(QWidget& target) {
        static const std::array keys{
            Qt::Key_Up,     Qt::Key_Up,   Qt::Key_Space,     Qt::Key_Space,   Qt::Key_Control, Qt::Key_Left,
            Qt::Key_Right,  Qt::Key_Down, Qt::Key_Tab,       Qt::Key_Backtab, Qt::Key_Return,  Qt::Key_Escape,
            Qt::Key_PageUp, Qt::Key_Home, Qt::Key_Backspace, Qt::Key_A,       Qt::Key_5};
        const Qt::Key pressed = pick(keys);
        if (wouldEndTheProgram(target, pressed)) {
            return;
        }
        note(target, "key " + QKeySequence(pressed).toString());
        if (oneIn(3) && !held_) {
            // Held down, with the desktop's repeats, until a later step lets go.
            held_ = pressed;
            heldBy_ = &target;
            QTest::sendKeyEvent(QTest::Press, &target, pressed, textOf(pressed), Qt::NoModifier);
            QKeyEvent repeat(QEvent::KeyPress, pressed, Qt::NoModifier, textOf(pressed), true);
            QApplication::sendEvent(&target, &repeat);
            return;
        }
        tap(target, pressed);
    }

    static QString textOf(Qt::Key key) {
        switch (key) {
        case Qt::Key_Space: return QStringLiteral(" ");
        case Qt::Key_Return: return QStringLiteral("\r");
        case Qt::Key_A: return QStringLiteral("a");
        case Qt::Key_5: return QStringLiteral("5");
        default: return {};
        }
    }

    static void tap(QWidget& target, Qt::Key key) {
        QTest::sendKeyEvent(QTest::Click, &target, key, textOf(key), Qt::NoModifier);
    }

    /// The desktop sends the release where the keyboard is now: to a control that went out of sight with its
    /// page, it sends nothing.
    void release() {
        if (!held_) {
            return;
        }
        const Qt::Key key = *held_;
        held_.reset();
        QWidget* target = heldBy_ && heldBy_->isVisible() ? heldBy_.data() : QApplication::focusWidget();
        if (target && target->isVisible()) {
            QTest::sendKeyEvent(QTest::Release, target, key, textOf(key), Qt::NoModifier);
        }
    }

    RunningGame& program_;
    QObject alive_; // what the steps to come hang on: they go with the player
    std::mt19937 chance_;
    QEventLoop loop_;
    Watchdog watchdog_;
    std::chrono::steady_clock::time_point started_;
    int steps_ = 0;
    int races_ = 0;
    bool racing_ = false;
    int resultsAtStart_ = 0;
    std::deque<std::string> recent_;
    std::optional<Qt::Key> held_;
    QPointer<QWidget> heldBy_;
};

struct Start {
    const char* name;
    unsigned seed;
    bool withCar;
    int speedStep = 1; // of the setup's speed bar: 1 is 11 ms a tick, 0 is 1 ms
};

void PrintTo(const Start& start, std::ostream* out) {
    *out << start.name;
}

class RandomPlay : public ::testing::TestWithParam<Start> {};

TEST_P(RandomPlay, EndsWithNoFaultAndAWindowAlwaysShown) {
    OwnFolder folder; // what the clicks save stays with this run
    RunningGame program;
    program.game.folder = folder.path();
    if (GetParam().withCar) {
        // A career under way, so that the races come sooner.
        QTimer answerer;
        QObject::connect(&answerer, &QTimer::timeout, [] {
            if (QMessageBox* box = RunningGame::openBox()) {
                box->accept();
            }
        });
        answerer.start(10);
        program.gate.act([](Game& g) {
            RunningGame::loadNewGame(g);
            g.career.money = 100'000; // for fuel, parts and fees, whatever the clicks buy
            openShop(g);
            buyVehicle(g, Vehicle::FiatUno);
            closeShop(g);
            moveSpeedBar(g, GetParam().speedStep);
        });
    }
    RandomPlayer player(program, GetParam().seed);
    player.play();
    for (const std::string& fault : player.faults) {
        ADD_FAILURE() << fault;
    }
    EXPECT_GT(player.steps(), 0);
    RecordProperty("steps", player.steps());
    RecordProperty("races", player.races());
    std::printf("random play: %d steps, %d races\n", player.steps(), player.races());
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay,
                         ::testing::Values(Start{"FromTheStartWindow", 11, false},
                                           Start{"WithACar", 23, true},
                                           Start{"WithACarAtOneMillisecond", 58, true, 0}),
                         [](const auto& start) { return std::string(start.param.name); });

} // namespace
} // namespace sprintys
