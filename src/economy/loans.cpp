/*
 * Lends money against a fixed repayment and collects the debt in one sum. The debt is kept in the
 * career, while the loan panel holds a copy that is refreshed on opening and after borrowing.
 * Whether a new loan is allowed is judged by that copy.
 */
#include "economy/loans.h"

#include "common/text.h"

namespace sprintys {

std::string loanTerms(const LoanOffer& offer) {
    return concat("Käteistä : ", offer.cash, " Maksuaika 1 kausi Takaisinmaksu : ", offer.repayment);
}

std::string banknoteText(const Loan& loan) {
    return loan.debt > 0 ? concat("Velkaa:", loan.debt) : "Haluatko lainata rahaa??";
}

void openLoanPanel(Game& game) {
    showOnlyView(game.screen, Window::LoanPanel, {Window::SavedGames, Window::Classes});
    game.loanForm.debtShown = game.career.loan.debt;
}

void closeLoanPanel(Game& game) {
    game.screen.hide(Window::LoanPanel);
    // The rumour may appear whether or not anything was borrowed.
    if (game.random.oneIn(4)) {
        publishNews(game, "Taas on huhuja liikkeellä että {team} olisi vararikossa. {team} on nähty "
                          "vierailevan koronkiskureiden luona todennäköisesti rahapulassa. Toivottavasti "
                          "koko kausi ei mene pilalle taloudellisista syistä.");
    }
}

bool canBorrow(const Game& game) {
    return game.loanForm.debtShown < 1;
}

void borrow(Game& game, const LoanOffer& offer) {
    if (canBorrow(game)) {
        addMoney(game.career.money, offer.cash);
        // The debt grows by the repayment, not the cash: 3000 in hand means 4000 owed. Refreshing
        // the copy then blocks a second loan.
        addMoney(game.career.loan.debt, offer.repayment);
        game.loanForm.debtShown = game.career.loan.debt;
    }
}

void collectDebt(Game& game) {
    if (game.career.loan.debt > 0) {
        game.messages.tell("Koronkiskuri tuli noutaan velkansa takaisin.");
        // std::exchange clears the debt and returns its old amount, so the same sum leaves both
        // accounts in one step.
        addMoney(game.career.money, -std::exchange(game.career.loan.debt, 0));
    }
}

} // namespace sprintys
