#pragma once

#include "common/game.h"

namespace sprintys {

/// "Veikkaus" can be pressed until a handed-in coupon has been settled.
inline bool canOpenBetting(const BettingCoupon& coupon) {
    return !coupon.handedIn;
}

/// Deals a new coupon unless one has been dealt since the last league race.
void openBetting(Game& game);

/// "Peru kuponki": the coupon stays as it is.
void closeBetting(Game& game);

/// Odds of whole hundredths as the coupon writes them: "1.95", "1.5", "1".
std::string oddsText(int hundredths);

/// A click on a car of `row` (0 to 4) picks it to win its row; a click on the row's pick clears it.
void pickCouponCar(Game& game, std::size_t row, Side side);
void clearCouponPick(Game& game, std::size_t row);

void lowerStake(Game& game);
void raiseStake(Game& game);

/// The stake times the sum of the picked odds. The running sum loses its fraction before each row.
Markka potentialWin(const BettingCoupon& coupon);

void handInCoupon(Game& game);

/// "Info?".
void showBettingRules(Game& game);

/// At the launch of a league race: races a handed-in coupon, and clears the way for the next.
void settleBets(Game& game, int noiseRange);

} // namespace sprintys
