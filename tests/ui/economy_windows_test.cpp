/*
 * Drives the sponsor, betting, loan and magazine windows of a running program with synthetic mouse
 * and key events, then checks both the widgets and the career behind them. The fixture starts a
 * new game through the start window. The tests then set up game state through `program.gate.act`,
 * look widgets up by window and object name, and click them. A test that expects a message arms
 * the answer before the click that opens it. The loan test has a fixture of its own, which answers
 * every box and clicks only where a control is really uncovered.
 */
#include "car/performance.h"
#include "economy/classified_ads.h"
#include "running_game.h"
#include "shop/showroom.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

namespace sprintys {
namespace {

using testing::RunningGame;

/// A new game from the start window, on the main window with a car of the shop and money to spend.
struct OnTheMainWindow : ::testing::Test {
    // Runs before each test body, so the tests begin with the main window shown. A constructor
    // cannot use the ASSERT macros, so a failed wait is reported and the body still runs.
    OnTheMainWindow() {
        QTest::mouseClick(program.find<QPushButton>("Alku", "Command1"), Qt::LeftButton);
        EXPECT_TRUE(RunningGame::waitFor([this] { return program.windows.frame().isVisible(); }));
    }

    // Sets the car directly through the gate, without opening the shop. The performance is
    // recounted after the car is set, because it is worked out from the career.
    void giveCar() {
        program.gate.act([](Game& g) {
            setCarPicture(g, Vehicle::Mazda323);
            recountPerformance(g.career);
        });
    }

    // Tests use this to put the purse just below or above a price, such as 300 and then 1000
    // against a tank costing 308.
    void setMoney(Markka money) {
        program.gate.act([money](Game& g) { g.career.money = money; });
    }

    /// Clicks and answers the message box that the click opens, which must say `text`.
    void clickToBeTold(QWidget* pressed, const QString& text) {
        // The answer is armed before the click because the box opens during it, and the text is
        // compared as soon as the click returns. If no box opens, `told` stays empty and the
        // comparison fails.
        QString told;
        RunningGame::answerNextBox("OK", [&told](QMessageBox& box) { told = box.text(); });
        QTest::mouseClick(pressed, Qt::LeftButton);
        EXPECT_EQ(told, text);
    }

    // Reports a missing widget by window and name but still returns the null pointer, since ASSERT
    // cannot be used in a function that returns a value. A caller that dereferences the result
    // fails right after that report.
    template <class Widget = QWidget>
    Widget* find(const char* window, const char* name) {
        Widget* found = program.find<Widget>(window, name);
        EXPECT_NE(found, nullptr) << window << "." << name;
        return found;
    }

    Markka money() const { return program.game.career.money; }

    // GoogleTest builds a new fixture for each test, so no money, contract or open window carries
    // over from one test to the next.
    RunningGame program;
};

using Sponsors = OnTheMainWindow;

TEST_F(Sponsors, ASignedSponsorPutsItsStickerAndFeeOnTheGaragePanel) {
    clickToBeTold(find("Sprintys", "Command4"), "Osta ensin auto..");
    EXPECT_FALSE(program.game.screen.isShown(Window::Sponsors));

    giveCar();
    QTest::mouseClick(find("Sprintys", "Command4"), Qt::LeftButton);
    // Widgets are looked up by window name and object name, so the window itself is reached
    // through one of its children.
    QWidget* window = find("spon", "logo")->window();
    ASSERT_TRUE(window->isVisible());
    // No control box: "Sulje" is the only way out.
    EXPECT_FALSE(window->windowFlags() & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint));
    EXPECT_TRUE(find("spon", "Picture39")->isVisible());
    EXPECT_FALSE(find("spon", "Picture53")->isVisible()); // not offered in division 5
    EXPECT_FALSE(find("spon", "yksi")->isVisible());
    clickToBeTold(find("spon", "Command18"), "Valitse ensin Sponsori");

    QTest::mouseClick(find("spon", "Picture39"), Qt::LeftButton);
    EXPECT_EQ(find<QLineEdit>("spon", "logo")->text(), "Esso");
    // Read before signing, because hovering over the cancel button later overwrites this same
    // field. The garage panel is compared with this saved value at the end.
    const QString fee = find<QLineEdit>("spon", "maksu")->text();
    EXPECT_FALSE(find<QLabel>("spon", "logokuva")->pixmap().isNull());
    clickToBeTold(find("spon", "Command18"), "Sinulla on uusi tarra sponsori konepellissä. Maksu joka kisan "
                                             "yhteydessä riippumatta voitosta.");
    auto* cancel = find<QPushButton>("spon", "Command17");
    EXPECT_FALSE(find("spon", "Command18")->isEnabled());
    EXPECT_TRUE(cancel->isEnabled());
    const QPointF over = cancel->rect().center();
    // A move with no button held is a plain hover. It is sent straight to the button and handled
    // before `sendEvent` returns, so the fields can be checked at once without a wait.
    QMouseEvent move(QEvent::MouseMove, over, cancel->mapToGlobal(over), Qt::NoButton, {}, {});
    QApplication::sendEvent(cancel, &move);
    EXPECT_EQ(find<QLineEdit>("spon", "maksu")->text(), "100");
    EXPECT_EQ(find<QLineEdit>("spon", "logo")->text(), "Peru sponsorisi");

    // Opening the garage from the main window also closes the sponsor window, and the garage panel
    // then shows the signed sticker and fee.
    QTest::mouseClick(find("Sprintys", "Command7"), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(find<QLabel>("Sprintys", "tarra")->pixmap().isNull());
    EXPECT_EQ(find<QLineEdit>("Sprintys", "Sponsori")->text(), fee);
}

TEST_F(Sponsors, TheGaugeShowsTheFuelUsedUntilTheTankIsFilled) {
    giveCar();
    // The field counts fuel used, not fuel left, so setting it to the tank size means an empty
    // tank.
    program.gate.act([](Game& g) { g.career.fuel.used = FuelSupply::tankSize; });
    QTest::mouseClick(find("Sprintys", "Command4"), Qt::LeftButton);
    QWidget* gauge = find("spon", "Picture6");
    QWidget* bar = find("spon", "Bensa");
    // The bar grows with the fuel used. The check asks for more than nine tenths of the gauge
    // rather than an exact height; after filling, the bar must be exactly 0 high.
    EXPECT_GT(bar->height(), gauge->height() * 9 / 10); // an empty tank fills the glass
    auto* fillUp = find<QPushButton>("spon", "Tankkaa");
    EXPECT_EQ(fillUp->text(), "Tankki täyteet 308");

    // 300 is less than the 308 on the button, so the purchase is refused and the bar stays up.
    // With 1000 it goes through and leaves 1000 - 308 = 692.
    setMoney(300);
    clickToBeTold(fillUp, "Ei ole varaa tankata");
    EXPECT_GT(bar->height(), gauge->height() * 9 / 10);

    setMoney(1000);
    QTest::mouseClick(fillUp, Qt::LeftButton);
    EXPECT_EQ(bar->height(), 0);
    EXPECT_EQ(money(), 692);
    EXPECT_EQ(fillUp->text(), "Tankki täyteet 0");

    auto* contract = find<QPushButton>("spon", "Bensasopimus");
    // The price is the last word of the button's text, read before the click so that it is the
    // price on offer when the contract is bought.
    const Markka price = contract->text().split(' ').last().toLongLong();
    QTest::mouseClick(contract, Qt::LeftButton);
    EXPECT_FALSE(contract->isEnabled());
    EXPECT_EQ(money(), 692 - price);

    clickToBeTold(find("spon", "Command2"), "Ei sinulla ole varaa kaasuihin");
    EXPECT_EQ(find<QLabel>("spon", "NOS")->text(), "0");
}

using Coupon = OnTheMainWindow;

// Follows one coupon from too few picks, through taking a pick back, to a paid stake. The picks
// left at the end are Picture1, Picture3 and Picture10, which is why the expected win uses k1, k3
// and k10.
TEST_F(Coupon, ACouponOfThreePicksIsHandedInAndPaidFor) {
    QTest::mouseClick(find("Sprintys", "Command29"), Qt::LeftButton);
    QWidget* window = find("veikkaus", "veto")->window();
    ASSERT_TRUE(window->isVisible());
    // Odds are compared in whole hundredths to keep the sum in integers. Rounding matters: 2.3 *
    // 100 is slightly under 230 as a double and would be cut to 229.
    const auto odds = [this](const char* name) {
        return qRound(find<QLabel>("veikkaus", name)->text().toDouble() * 100);
    };
    QTest::mouseClick(find("veikkaus", "Picture1"), Qt::LeftButton);
    QTest::mouseClick(find("veikkaus", "Picture4"), Qt::LeftButton);
    clickToBeTold(find("veikkaus", "Command1"), "Täytyy olla vähintään 3 veikkausta kupongissa");
    EXPECT_EQ(find<QPushButton>("veikkaus", "veto2")->text(), "2");
    // Clicking a filled row of the coupon takes that pick back and empties the row, so two more
    // picks are needed to reach three.
    QTest::mouseClick(find("veikkaus", "veto2"), Qt::LeftButton);
    EXPECT_EQ(find<QPushButton>("veikkaus", "veto2")->text(), "");
    QTest::mouseClick(find("veikkaus", "Picture3"), Qt::LeftButton);
    QTest::mouseClick(find("veikkaus", "Picture10"), Qt::LeftButton);
    QTest::mouseClick(find("veikkaus", "Command3"), Qt::LeftButton);
    EXPECT_EQ(find<QLineEdit>("veikkaus", "veto")->text(), "150");

    // The running sum keeps only its whole part before each further row.
    const int sum = (odds("k1") / 100 * 100 + odds("k3")) / 100 * 100 + odds("k10");
    // With odds of 1.85, 2.40 and 3.15: 185 is cut to 100, plus 240 makes 340, cut to 300, plus
    // 315 makes 615. A stake of 150 then gives 615 * 150 / 100 = 922, the half dropped by integer
    // division.
    EXPECT_EQ(find<QLineEdit>("veikkaus", "voitto")->text(), QString::number(sum * 150 / 100));

    // 100 does not cover the stake of 150. With 1000 the coupon is accepted, leaving 850, and the
    // betting button is disabled afterwards.
    setMoney(100);
    clickToBeTold(find("veikkaus", "Command1"), "Sinulla ei ole varaa noin suureen panokseen");
    setMoney(1000);
    QTest::mouseClick(find("veikkaus", "Command1"), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(money(), 850);
    EXPECT_FALSE(find("Sprintys", "Command29")->isEnabled());
}

/// On the main window with a car that may race, every message answered.
struct Loans : OnTheMainWindow {
    // The boxes are set to be answered first, so that a message during the purchase cannot hold up
    // the setup. The car is bought through the shop here instead of being set with `giveCar`.
    Loans() {
        program.answerEveryBox();
        program.gate.act([](Game& g) {
            openShop(g);
            buyVehicle(g, Vehicle::FiatUno);
            closeShop(g);
        });
    }

    /// A click where a player sees `control`: at its centre, on what lies on top there in its window.
    /// False, and nothing clicked, when that is not the control.
    static bool clickAtCentre(QWidget* control) {
        // `childAt` returns the deepest visible child at the point, or null. A control with
        // children of its own is therefore hit through one of them, which the ancestor check
        // accepts. The click goes to that child, with the point mapped into its coordinates. Only
        // widgets of the same window are considered, not another window lying over it.
        QWidget* window = control->window();
        const QPoint centre = control->mapTo(window, control->rect().center());
        QWidget* onTop = window->childAt(centre);
        if (onTop != control && !(onTop && control->isAncestorOf(onTop))) {
            return false;
        }
        QTest::mouseClick(onTop, Qt::LeftButton, {}, onTop->mapFrom(window, centre));
        return true;
    }

    /// What a click at its centre would reach.
    static bool onTop(QWidget* control) {
        // Stricter than `clickAtCentre`: the hit must be the control itself, not a child of it,
        // and a hidden control gives false.
        QWidget* window = control->window();
        return control->isVisible() &&
               window->childAt(control->mapTo(window, control->rect().center())) == control;
    }

    // Visible here means not hidden, along with its parents and window. A control covered by
    // another panel still counts, so `onTop` is needed to tell the two apart.
    bool shown(const char* window, const char* name) { return find(window, name)->isVisible(); }
};

// One long session in which each step starts from the panels the previous one left open, so the
// order of the clicks is part of the test.
TEST_F(Loans, TheBanknoteLaysTheLoansOverThePanelsShownAndAPanelOpenedAfterThemLiesOverThem) {
    QWidget* banknote = find("Sprintys", "Picture37");
    QWidget* leave = find("Sprintys", "Command37");
    EXPECT_EQ(banknote->toolTip(), "Haluatko lainata rahaa??");
    // The saved games stay where they are, before, while and after the loans are shown.
    ASSERT_TRUE(clickAtCentre(find("Sprintys", "Command22")));
    QWidget* savedGames = find("Asetukset", "Command1")->window();
    ASSERT_TRUE(savedGames->isVisible());
    ASSERT_TRUE(clickAtCentre(banknote));
    EXPECT_TRUE(onTop(leave));
    EXPECT_TRUE(savedGames->isVisible());
    ASSERT_TRUE(clickAtCentre(leave));
    EXPECT_TRUE(savedGames->isVisible());
    ASSERT_TRUE(clickAtCentre(banknote));
    EXPECT_TRUE(onTop(leave));
    EXPECT_TRUE(savedGames->isVisible());
    EXPECT_EQ(find<QLabel>("Sprintys", "Label14")->toolTip(), "Keskiluokan korko ja takaisinmaksu");

    // The garage opened after them lies over them, and with its "Sulje" they are uncovered.
    ASSERT_TRUE(clickAtCentre(find("Sprintys", "Command7")));
    EXPECT_TRUE(onTop(find("Sprintys", "Command8")));
    EXPECT_TRUE(leave->isVisible());
    EXPECT_FALSE(onTop(leave));
    ASSERT_TRUE(clickAtCentre(find("Sprintys", "Command8")));
    EXPECT_FALSE(shown("Sprintys", "talli2"));
    EXPECT_TRUE(onTop(leave));

    // Taken just before the loan, since buying the car has already changed the purse. The loan
    // pays out 5000 but the debt shown is 6000, and taking it disables all three loan buttons.
    const Markka before = money();
    ASSERT_TRUE(clickAtCentre(find("Sprintys", "laina2")));
    EXPECT_EQ(money(), before + 5000);
    EXPECT_EQ(find<QLabel>("Sprintys", "Laina")->text(), "6000");
    for (const char* name : {"laina1", "laina2", "laina3"}) {
        EXPECT_FALSE(find("Sprintys", name)->isEnabled()) << name;
    }
    EXPECT_EQ(banknote->toolTip(), "Velkaa:6000");
    ASSERT_TRUE(clickAtCentre(leave));
    EXPECT_FALSE(leave->isVisible());

    // The game completed: the loans lie over the end panel, which stays shown, and so do the high scores.
    program.gate.act([](Game& g) {
        // Only the trophies are awarded here. The running program has to notice the completion
        // itself, hence the wait for the end panel's button.
        for (const Trophy trophy : allOf<Trophy>()) {
            awardTrophy(g.career.trophies, trophy);
        }
    });
    QWidget* goOn = find("Sprintys", "Command21");
    ASSERT_TRUE(RunningGame::waitFor([&] { return goOn->isVisible(); }));
    EXPECT_TRUE(shown("topten", "Command1"));
    ASSERT_TRUE(clickAtCentre(banknote));
    EXPECT_TRUE(onTop(leave));
    EXPECT_TRUE(goOn->isVisible());
    EXPECT_TRUE(shown("topten", "Command1"));

    // A race hides the main window and the high scores; they come back with it, the loans still on top.
    ASSERT_TRUE(clickAtCentre(find("Sprintys", "Command5")));
    QWidget* strip = find("tie", "katu");
    ASSERT_TRUE(strip->isVisible());
    EXPECT_FALSE(shown("topten", "Command1"));
    QTest::keyClick(strip, Qt::Key_Space); // before green: a false start, and the race is lost
    ASSERT_TRUE(RunningGame::waitFor([&] { return banknote->isVisible(); }));
    EXPECT_TRUE(onTop(leave));
    EXPECT_TRUE(goOn->isVisible());
    EXPECT_TRUE(RunningGame::waitFor([&] { return shown("topten", "Command1"); }));

    ASSERT_TRUE(clickAtCentre(find("topten", "Command1"))); // its "Sulje"
    EXPECT_TRUE(onTop(leave));
    ASSERT_TRUE(clickAtCentre(leave));
    EXPECT_TRUE(onTop(goOn));

    // "Talli" completes the game again: the end panel comes over them, and they are uncovered when the career
    // goes on.
    ASSERT_TRUE(clickAtCentre(banknote));
    ASSERT_TRUE(clickAtCentre(find("Sprintys", "Command7")));
    EXPECT_TRUE(onTop(goOn));
    EXPECT_TRUE(leave->isVisible());
    ASSERT_TRUE(clickAtCentre(goOn));
    EXPECT_FALSE(goOn->isVisible());
    EXPECT_TRUE(onTop(leave));
}

using Magazine = OnTheMainWindow;

TEST_F(Magazine, AnIssueIsReadAndAPartOrderedFromItsAds) {
    const Markka before = money();
    QTest::mouseClick(find("Sprintys", "Command19"), Qt::LeftButton);
    auto* article = find<QPlainTextEdit>("Lehti", "Text1");
    ASSERT_TRUE(article->window()->isVisible());
    EXPECT_FALSE(article->toPlainText().isEmpty());
    EXPECT_EQ(money(), before - 10);
    EXPECT_FALSE(find<QLabel>("Lehti", "kuva")->pixmap().isNull());

    // Typed keys go in at the cursor, so it is moved to the end first. The characters `<`, `>` and
    // `&` must reach the stored article unchanged, neither escaped nor read as markup.
    article->moveCursor(QTextCursor::End);
    QTest::keyClicks(article, " <b>&");
    EXPECT_TRUE(program.game.magazine.article.ends_with(" <b>&"));

    clickToBeTold(find("Lehti", "Command3"), "Ei ole yhtään osaa valittuna");
    QWidget* ads = find("Lehti", "Myyntipalsta");
    EXPECT_FALSE(ads->isVisible());
    QTest::mouseClick(find("Lehti", "Command2"), Qt::LeftButton);
    ASSERT_TRUE(ads->isVisible());

    auto* list = find<QListWidget>("Lehti", "Myynti");
    ASSERT_GT(list->count(), 0);
    const ClassifiedAd& ad = classifiedAd(program.game.magazine.ads.front());
    EXPECT_EQ(list->item(0)->text().toStdString(), ad.line);
    // An item view takes mouse clicks on its viewport, and `visualItemRect` is given in viewport
    // coordinates, so the two match.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(find<QLabel>("Lehti", "Osa")->text().toStdString(), ad.part);
    EXPECT_EQ(find<QLabel>("Lehti", "Hinta")->text(), QString::number(ad.price));
    const Markka total = program.game.magazine.postage + ad.price;
    EXPECT_EQ(find<QLabel>("Lehti", "Yhteensä")->text(), QString::number(total));

    // Tests both sides of the limit: one mark short of postage plus price is refused, while
    // exactly that sum is accepted and leaves 0. Ordering also resets the price shown.
    setMoney(total - 1);
    clickToBeTold(find("Lehti", "Command3"), "Ei sinulla ole varaa tilata tuota osaa...");
    setMoney(total);
    clickToBeTold(find("Lehti", "Command3"), "Tilasit juuri osat...");
    EXPECT_EQ(money(), 0);
    EXPECT_EQ(find<QLabel>("Lehti", "Hinta")->text(), "0");

    QTest::mouseClick(find("Lehti", "Command1"), Qt::LeftButton);
    EXPECT_FALSE(article->window()->isVisible());
}

} // namespace
} // namespace sprintys
