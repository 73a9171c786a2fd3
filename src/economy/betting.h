#pragma once

#include "common/game.h"

namespace sprintys {

/// Deals a new coupon unless one has been dealt since the last league race.
void openBetting(Game& game);

/// "Peru kuponki": the coupon stays as it is.
void closeBetting(Game& game);

void lowerStake(Game& game);
void raiseStake(Game& game);

/// The stake times the sum of the picked odds. The running sum loses its fraction before each row.
Markka potentialWin(const BettingCoupon& coupon);

void handInCoupon(Game& game);

/// At the launch of a league race: races a handed-in coupon, and clears the way for the next.
void settleBets(Game& game, int noiseRange);

} // namespace sprintys
