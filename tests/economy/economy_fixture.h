#pragma once

#include "common/game.h"
#include "support/no_bitmaps.h"
#include "support/recorded_messages.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>

namespace sprintys::testing {

/// A game with scripted chance, on the main window, with a car and no money worries.
class EconomyTest : public ::testing::Test {
protected:
    EconomyTest() { startAfresh(); }

    void startAfresh() {
        game.career = {};
        game.sponsorForm = {};
        game.loanForm = {};
        game.magazine = {};
        game.screen = {};
        game.screen.hide(Window::Start);
        game.screen.show(Window::Main);
        game.career.car.picture = Vehicle::FiatUno;
        game.career.money = 10000;
        game.career.standings.quarterMile.division = QuarterMileDivision::Five;
        messages.told.clear();
    }

    /// Draws that land on choice `number` (1 to `of`) of a roll.
    static double choose(int number, int of) { return (number - 0.5) / of; }

    ScriptedRandom random{};
    RecordedMessages messages;
    NoBitmaps bitmaps;
    Game game{random, messages, bitmaps, {}};
};

} // namespace sprintys::testing
