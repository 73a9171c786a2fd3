#include "economy/loans.h"
#include "economy_fixture.h"

namespace sprintys::testing {
namespace {

class Loans : public EconomyTest {};

TEST_F(Loans, OneLoanAtATimeIsTakenBackInFullAtTheSeasonsEnd) {
    EXPECT_EQ(banknoteText(game.career.loan), "Haluatko lainata rahaa??");
    game.screen.show(Window::SavedGames);
    game.screen.show(Window::Sponsors);
    openLoanPanel(game);
    EXPECT_TRUE(game.screen.isShown(Window::LoanPanel));
    EXPECT_TRUE(game.screen.isShown(Window::SavedGames));
    EXPECT_FALSE(game.screen.isShown(Window::Sponsors));
    EXPECT_TRUE(canBorrow(game));

    game.career.money = -3000;
    borrow(game, loanOffers[1]);
    EXPECT_EQ(game.career.money, 2000);
    EXPECT_EQ(game.career.loan.debt, 6000);
    EXPECT_EQ(game.loanForm.debtShown, 6000);
    EXPECT_EQ(banknoteText(game.career.loan), "Velkaa:6000");
    EXPECT_FALSE(canBorrow(game));
    borrow(game, loanOffers[2]);
    EXPECT_EQ(game.career.loan.debt, 6000);

    collectDebt(game);
    collectDebt(game);
    EXPECT_EQ(messages.told, std::vector<std::string>{"Koronkiskuri tuli noutaan velkansa takaisin."});
    EXPECT_EQ(game.career.money, -4000);
    EXPECT_EQ(game.career.loan.debt, 0);
    EXPECT_FALSE(canBorrow(game)); // the open panel catches up only when opened again
    EXPECT_EQ(game.loanForm.debtShown, 6000);
    openLoanPanel(game);
    EXPECT_TRUE(canBorrow(game));
}

TEST_F(Loans, TheOffersReadAsTheirTerms) {
    EXPECT_EQ(loanTerms(loanOffers[0]), "Käteistä : 3000 Maksuaika 1 kausi Takaisinmaksu : 4000");
    EXPECT_EQ(loanTerms(loanOffers[2]), "Käteistä : 8000 Maksuaika 1 kausi Takaisinmaksu : 9000");
}

TEST_F(Loans, LeavingThePanelStartsARumourOneTimeInFour) {
    game.career.teamName = "Pajan Pojat";
    openLoanPanel(game);
    random.add(choose(2, 4));
    closeLoanPanel(game);
    EXPECT_FALSE(game.screen.isShown(Window::LoanPanel));
    EXPECT_FALSE(game.screen.isShown(Window::Magazine));

    openLoanPanel(game);
    random.add(choose(1, 4));
    closeLoanPanel(game);
    EXPECT_TRUE(game.screen.isShown(Window::Magazine));
    EXPECT_EQ(
        game.magazine.article,
        "Taas on huhuja liikkeellä että Pajan Pojat olisi vararikossa. Pajan Pojat on nähty vierailevan "
        "koronkiskureiden luona todennäköisesti rahapulassa. Toivottavasti koko kausi ei mene pilalle "
        "taloudellisista syistä.");
}

} // namespace
} // namespace sprintys::testing
