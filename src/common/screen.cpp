/*
 * Keeps one list of the shown windows, back to front, and works out from it which page is in front
 * and what is in sight. Showing and hiding edit that list, and each query reads it afresh. The two
 * free functions at the end switch the main window's views through the same calls.
 */
#include "common/screen.h"

#include <algorithm>
#include <array>

namespace sprintys {
namespace {

using enum Window;

constexpr std::array smallWindows{Start,   SavedGames, HighScores, Setup,   Editor,
                                  Classes, WorldMap,   Sponsors,   Betting, Magazine};
bool isSmallWindow(Window window) {
    return std::ranges::find(smallWindows, window) != smallWindows.end();
}

} // namespace

void Screen::show(Window window) {
    // Removing the window first keeps it in the list once only: with Main, Shop shown, showing
    // Main gives Shop, Main.
    hide(window);
    shown_.push_back(window);
}

void Screen::hide(Window window) {
    std::erase(shown_, window);
}

void Screen::toggle(Window window) {
    isShown(window) ? hide(window) : show(window);
}

bool Screen::isShown(Window window) const {
    return std::ranges::find(shown_, window) != shown_.end();
}

std::optional<Window> Screen::frontPage() const {
    // Tested in this fixed order, whatever was shown last: Strip wins even over a Shop opened
    // after it.
    for (const Window page : {Window::Strip, Window::Road, Window::Knockout}) {
        if (isShown(page)) {
            return page;
        }
    }
    const auto last = std::find_if(shown_.rbegin(), shown_.rend(), [](Window window) {
        return window == Window::Main || window == Window::Shop;
    });
    return last == shown_.rend() ? std::nullopt : std::optional(*last);
}

bool Screen::showsAnyWindow() const {
    return frontPage() ||
           std::ranges::any_of(smallWindows, [this](Window window) { return isShown(window); });
}

bool Screen::inSight(Window window) const {
    // The panels of the main window lie one over another, the one shown last on top: none hides another.
    return isShown(window) && !(isSmallWindow(window) && isRacing());
}

void hideViews(Screen& screen, std::initializer_list<MainView> spared) {
    for (const MainView view : {GaragePanel, PartsPanel, MachiningPanel, StandingsPanel, Shop, Setup,
                                Sponsors, Betting, SavedGames, Classes, Magazine}) {
        if (std::ranges::find(spared, view) == spared.end()) {
            screen.hide(view);
        }
    }
}

void showOnlyView(Screen& screen, Window view, std::initializer_list<MainView> spared) {
    // A view already up is still moved to the front by the call that follows.
    hideViews(screen, spared);
    screen.show(view);
}

} // namespace sprintys
