#pragma once

#include "common/game.h"

namespace sprintys {

struct LoanOffer {
    Markka cash;
    Markka repayment;
    std::string_view tooltip;
};

inline constexpr auto loanOffers = std::to_array<LoanOffer>({
    {3000, 4000, "Huonoin korki, mutta helpompi maksaa takaisin"},
    {5000, 6000, "Keskiluokan korko ja takaisinmaksu"},
    {8000, 9000, "Edullisin korko, mutta vaikein maksaa takasin, jos tuhlaa kaiken"},
});

std::string loanTerms(const LoanOffer& offer);
std::string banknoteText(const Loan& loan);

void openLoanPanel(Game& game);
void closeLoanPanel(Game& game);

/// One loan at a time, as far as the open panel knows.
bool canBorrow(const Game& game);
void borrow(Game& game, const LoanOffer& offer);

/// At the end of a quarter-mile season, whether or not the money is there.
void collectDebt(Game& game);

} // namespace sprintys
