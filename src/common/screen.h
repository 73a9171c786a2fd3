#pragma once

#include "common/enums.h"

#include <optional>
#include <span>
#include <vector>

namespace sprintys {

/// Everything that is shown and hidden as a whole.
enum class Window : std::uint8_t {
    // Full-screen pages
    Main,
    Shop,
    Strip,
    Road,
    Knockout,
    // Small windows
    Start,
    SavedGames,
    HighScores,
    Setup,
    Editor,
    Classes,
    WorldMap,
    Sponsors,
    Betting,
    Magazine,
    // Panels of the main window
    GaragePanel,
    PartsPanel,
    MachiningPanel,
    StandingsPanel,
    LoanPanel,
    EndPanel,
    // Panels inside the garage panel and the magazine
    PicturePanel,
    AdsPanel,
};
template <>
inline constexpr std::size_t enumCount<Window> = 23;

/// One of the eleven windows and panels that the main window's buttons open one at a time.
using MainView = Window;

/// Which windows are shown, and in what order.
class Screen {
public:
    /// Also brings the window to the front.
    void show(Window window);
    void hide(Window window);
    void toggle(Window window);
    bool isShown(Window window) const;

    /// Back to front.
    std::span<const Window> shown() const { return shown_; }

    /// The page that fills the screen. A race or a competition stays in front until it is over.
    std::optional<Window> frontPage() const;

    /// A page or a small window is up. The panels lie on the pages, so one left shown shows nothing alone.
    bool showsAnyWindow() const;
    bool isRacing() const { return isShown(Window::Strip) || isShown(Window::Road); }

    /// Shown, and not waiting out of sight: the small windows wait while a race is in front. The panels of
    /// the main window lie over one another in the order shown, the last on top.
    bool inSight(Window window) const;

    /// Has every window built now, so that none keeps the player waiting later.
    void loadAllWindows() { allLoaded_ = true; }
    bool allLoaded() const { return allLoaded_; }

    void quit() { hasQuit_ = true; }
    bool hasQuit() const { return hasQuit_; }

    bool operator==(const Screen&) const = default;

private:
    std::vector<Window> shown_{Window::Start};
    bool allLoaded_ = false;
    bool hasQuit_ = false;
};

/// Hides every `MainView` but the spared ones.
void hideViews(Screen& screen, std::initializer_list<MainView> spared = {});

void showOnlyView(Screen& screen, Window view, std::initializer_list<MainView> spared = {});

/// A timer as the rules see it. The window that owns it follows.
class Timer {
public:
    Timer() = default;
    explicit Timer(int milliseconds) : interval_(milliseconds) {}

    /// Starts the timer, or starts it again: the first tick comes one interval from now.
    void start(int milliseconds) {
        interval_ = milliseconds;
        ++starts_;
    }

    /// Sets the next interval from inside a tick, without losing the beat when it stays the same.
    void pace(int milliseconds) {
        if (milliseconds != interval_) {
            start(milliseconds);
        }
    }

    void stop() { interval_ = 0; }
    bool isRunning() const { return interval_ > 0; }
    int interval() const { return interval_; }

    bool operator==(const Timer&) const = default;

private:
    int interval_ = 0;
    unsigned starts_ = 0;
};

inline constexpr int completionInterval = 100;

struct Timers {
    Timer loader;
    Timer completion{completionInterval};
    Timer staging;
    Timer stripRace;
    Timer roadLights;
    Timer roadRace;
};

} // namespace sprintys
