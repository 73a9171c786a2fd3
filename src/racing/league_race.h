#pragma once

#include "common/game.h"

namespace sprintys {

// What a race of either league has in common.

/// A week passes and the betting coupon is settled.
void startRaceWeek(Game& game, int bettingNoise);

/// The point and the prize.
void rewardWin(CareerState& career, Season& season, Markka prize);

/// What the result box of a won race tells.
struct RaceResult {
    int seconds = 0;
    int sixtieths = 0;
    int topSpeed = 0;
};

/// The timing is not exact: it makes two draws, for a lost race too.
RaceResult timeRace(Random& random, int ticks, int topSpeed);
void announceWin(Game& game, Markka prize, std::string_view timeCaption, const RaceResult& result);

struct PitMessages {
    std::string_view burstTyres;
    std::string_view emptyTank;
};

/// Worn-out tyres burst, and a fuel contract fills the tank.
void returnToPits(Game& game, const PitMessages& messages);

void leaveRaceScreen(Game& game, Window race);
void stopRaceTimers(Timers& timers);

} // namespace sprintys
