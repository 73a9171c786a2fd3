#pragma once

#include "career/car_planner.h"

#include <string>

namespace sprintys::testing {

/// A knock-out competition to win, and what the car may be for it.
struct Goal {
    CompetitionKind kind;
    CarLimits limits{};
};

/// A car and the competitions that it is kept for. The leagues are raced in between.
struct Stage {
    Vehicle car;
    std::vector<Goal> goals;
    /// The next car is bought once these league titles are won too.
    std::vector<Trophy> titles{};
};

/// What happened, for the report of a failed run.
struct CareerEvent {
    GameDate date;
    std::string text;
};

/// Plays the career a move at a time: keeps the car going, buys the next car when the money allows,
/// enters the next competition when the car is ready for it, and races the leagues in between.
class CareerStrategy {
public:
    explicit CareerStrategy(Game& game) : game_(game), player_(game) {}

    CareerPlayer& player() { return player_; }

    /// One move: a race, or a competition with all its heats. False when the player is stuck: no race
    /// can be entered and nothing can be mended.
    bool playTurn();

    const std::vector<CareerEvent>& events() const { return events_; }
    int weeksPlayed() const { return weeks_; }

private:
    const Stage* currentStage() const;
    const Stage* nextStage() const;
    const Goal* nextGoal(const Stage& stage) const;
    bool isWon(CompetitionKind kind) const;
    bool isOpen(CompetitionKind kind) const;
    Markka reserve() const;
    /// Whether the car has what it needs to race, as the heats test it.
    bool isReady();
    CarLimits limitsNow(const Stage& stage) const;

    bool moveToNextCar();
    void keepCarGoing();
    void upgrade(const CarLimits& limits);
    bool attempt(const Goal& goal);
    bool raceLeague();
    void note(std::string text);

    Game& game_;
    CareerPlayer player_;
    std::vector<CareerEvent> events_;
    int weeks_ = 0;
    bool roadNext_ = false;
    // When the car was last planned, so that it is planned again only when something has changed.
    std::optional<Vehicle> plannedCar_;
    CarLimits plannedLimits_{};
    int plannedWeek_ = 0;
    Markka moneyAfterPlan_ = 0;
    bool plannedShortOfMoney_ = false;
    int plannedPower_ = 0;
};

} // namespace sprintys::testing
