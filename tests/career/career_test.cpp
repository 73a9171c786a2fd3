#include "career/career_strategy.h"
#include "shell/completion.h"
#include "support/game_in_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>

namespace sprintys::testing {
namespace {

constexpr int weeksPerYear = 48;
/// The player needs eight to fifteen years for all ten trophies; far beyond that it is lost.
constexpr int yearCap = 30;

/// A trophy, and when it was first seen on the shelf.
struct TrophyWon {
    Trophy trophy;
    GameDate date;
};

class CareerRun {
public:
    explicit CareerRun(std::uint32_t seed) : random_(seed), files_(random_), strategy_(files_.game) {
        // The questions that the player meets: the dealer takes a car short of parts, and the table of
        // high scores and the game itself are kept.
        files_.messages.answers = {{"Valittava autonostaja", true},
                                   {"Sabotoinnin ehdot", false},
                                   {"Tyhjennä kunniataulu", false},
                                   {"Sulje Sprintys 1.5", false}};
    }

    Game& game() { return files_.game; }
    CareerStrategy& strategy() { return strategy_; }
    const std::vector<TrophyWon>& trophies() const { return trophies_; }

    /// Plays until `done` or until the weeks run out. False if the player got stuck.
    bool playUntil(const std::function<bool()>& done, int weeks) {
        const int until = strategy_.weeksPlayed() + weeks;
        int idleTurns = 0;
        while (!done() && strategy_.weeksPlayed() < until) {
            idleTurns = strategy_.playTurn() ? 0 : idleTurns + 1;
            noteTrophies();
            if (idleTurns > 10) {
                return false;
            }
        }
        return done();
    }

    /// Everything the player did, for a failure's message.
    std::string story() const {
        std::ostringstream text;
        for (const CareerEvent& event : strategy_.events()) {
            text << event.date.year << "/" << event.date.month << "/" << event.date.week << " " << event.text
                 << "\n";
        }
        for (const TrophyWon& won : trophies_) {
            text << won.date.year << "/" << won.date.month << " trophy " << indexOf(won.trophy) << "\n";
        }
        return text.str();
    }

private:
    void noteTrophies() {
        const TrophyShelf& shelf = files_.game.career.trophies;
        for (const Trophy trophy : allOf<Trophy>()) {
            const bool noted = std::ranges::count(trophies_, trophy, &TrophyWon::trophy) > 0;
            if (shelf[trophy].won && !noted) {
                trophies_.push_back({trophy, files_.game.career.date});
            }
        }
    }

    SeededRandom random_;
    GameInFolder files_;
    CareerStrategy strategy_;
    std::vector<TrophyWon> trophies_;
};

TEST(Career, ASeededPlayerWinsAllTenTrophiesAndGoesOnAtTheNextLevel) {
    CareerRun run(2026);
    Game& game = run.game();
    CareerState& career = game.career;
    run.strategy().player().startNewGame("Testitalli", Level::Beginner, 6);
    ASSERT_TRUE(game.screen.isShown(Window::Main));
    ASSERT_FALSE(game.screen.isShown(Window::Start));
    ASSERT_EQ(career.date.year, 1990);
    ASSERT_EQ(career.money, 6000);

    const bool complete = run.playUntil([&] { return allWon(career.trophies); }, yearCap * weeksPerYear);
    ASSERT_TRUE(complete) << run.story();
    EXPECT_EQ(run.strategy().player().racesUnfinished(), 0);
    EXPECT_FALSE(career.cheater);
    EXPECT_TRUE(game.screen.isShown(Window::EndPanel));
    EXPECT_TRUE(
        std::ranges::any_of(game.highScores, [](const HighScore& row) { return row.name == "Testitalli"; }));

    const auto anyWon = [&] {
        return std::ranges::any_of(allOf<Trophy>(),
                                   [&](Trophy trophy) { return career.trophies[trophy].won; });
    };
    continueAtNextLevel(game);
    EXPECT_EQ(career.difficulty.named, Level::Normal);
    EXPECT_EQ(career.difficulty.continuations, 1);
    EXPECT_EQ(career.money, 4000);
    EXPECT_FALSE(hasCar(career));
    EXPECT_FALSE(anyWon());
    EXPECT_EQ(career.standings.quarterMile.division, QuarterMileDivision::Five);

    // The next level, with its stronger rivals, is played on until its first trophy.
    EXPECT_TRUE(run.playUntil(anyWon, 10 * weeksPerYear)) << run.story();
    EXPECT_EQ(career.difficulty.playing, Level::Normal);
    EXPECT_EQ(run.strategy().player().racesUnfinished(), 0);
}

} // namespace
} // namespace sprintys::testing
