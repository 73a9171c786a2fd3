/*
 * Plays knock-out competitions through their windows: choosing a class, entering it, following the
 * table of heats and picking a round on the world map. CareerWithFiat sets up a career with a
 * fixed team name and amount of money, so names in the table and fees paid can be checked exactly.
 * Most heats are not driven; their outcome is handed straight to the game, and the table is read
 * afterwards. One test does go to the strip and loses there by a false start. State that would
 * take long to earn, such as an open cup or won countries, is written directly into the career.
 */
#include "knockout/knockout.h"
#include "running_game.h"
#include "shell/new_game.h"
#include "shop/showroom.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

namespace sprintys {
namespace {

using testing::RunningGame;

/// A new game in the real windows with a stock Fiat Uno and money for every fee, every message answered.
struct CareerWithFiat : RunningGame {
    // Answers to messages are arranged first, so that no box can block the steps that follow. The
    // amount is round on purpose for the checks: a fee of 500 leaves 19500.
    CareerWithFiat() {
        answerEveryBox();
        gate.act([](Game& g) {
            loadNewGameWithFiat(g);
            g.career.teamName = "Kaasujalka Racing Team";
            g.career.money = 20000;
        });
    }

    // Checks that a player could really press the button before clicking it. The assertions leave
    // only this helper when they fail, so the test is marked as failed but carries on with its
    // next step.
    void click(const char* window, const char* name) {
        QPushButton* pressed = find<QPushButton>(window, name);
        ASSERT_NE(pressed, nullptr) << window << "." << name;
        ASSERT_TRUE(pressed->isVisible() && pressed->isEnabled()) << window << "." << name;
        QTest::mouseClick(pressed, Qt::LeftButton);
    }
    std::string text(const char* window, const char* name) {
        return find<QLabel>(window, name)->text().toStdString();
    }
    // Finds the window by way of a control in it, so it works only for windows that have a control
    // named "Command1".
    bool isShown(const char* window) { return find<QWidget>(window, "Command1")->window()->isVisible(); }

    /// The pointer moving over a control, as the window system tells it.
    void pointAt(QWidget* widget) {
        // The event goes straight to the widget and is handled before sendEvent returns. The real
        // pointer plays no part, and the labels can be read on the next line.
        const QPoint middle = widget->rect().center();
        QMouseEvent move(QEvent::MouseMove, middle, widget->mapToGlobal(middle), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }
};

// First tries a class the car may not enter, then one it may. The refusal gives a message and
// keeps the entry button disabled; the accepted class enables it and shows its fee, which is taken
// on entering.
TEST(KnockoutWindows, AClassIsChosenAndEnteredFromItsWindow) {
    CareerWithFiat program;
    program.click("Sprintys", "command");
    ASSERT_TRUE(program.isShown("Osa"));
    auto* enter = program.find<QPushButton>("Osa", "Osallistu");
    EXPECT_FALSE(enter->isEnabled());
    EXPECT_EQ(program.text("Osa", "maksaa"), "0");

    program.click("Osa", "Command5"); // the Uno drives its front wheels
    EXPECT_EQ(program.told.back(), "Autosi on etuvetoinen, Funny Car tai Top Fuel. Luokka on tarkoitettu "
                                   "takavetoisille normaalikorisille autoille.");
    EXPECT_FALSE(enter->isEnabled());
    // The power limit of the refused class is shown all the same; choosing the next class replaces
    // it with 200.
    EXPECT_EQ(program.text("Osa", "hpraja"), "300");

    program.click("Osa", "Command1");
    EXPECT_TRUE(enter->isEnabled());
    EXPECT_TRUE(
        program.find<QPlainTextEdit>("Osa", "Text1")->toPlainText().startsWith("Pikkuautojen luokassa"));
    EXPECT_EQ(program.text("Osa", "maksaa"), "500");
    EXPECT_EQ(program.text("Osa", "hpraja"), "200");

    program.click("Osa", "Osallistu");
    EXPECT_FALSE(program.isShown("Osa"));
    ASSERT_TRUE(program.find<QWidget>("kehys", "cup")->isVisible());
    EXPECT_EQ(program.windows.frame().windowTitle(), "Pikkuautojen sijoitustaulukko");
    EXPECT_EQ(program.text("cup", "kilpailu"), "Pikkuautojen sijoitustaulukko");
    EXPECT_EQ(program.text("cup", "Label1"), "Kaasujalka Racing Team");
    // The sixteenth place is filled from the start, while the seventeenth belongs to the next
    // round and stays empty until a heat is won.
    EXPECT_FALSE(program.text("cup", "Label16").empty());
    EXPECT_TRUE(program.text("cup", "Label17").empty());
    EXPECT_EQ(program.text("cup", "ajo"), "1");
    EXPECT_FALSE(program.find<QLabel>("cup", "palkinto")->pixmap().isNull());
    EXPECT_EQ(program.game.career.money, 19500);
}

TEST(KnockoutWindows, TheTableFollowsTheTeamToTheTrophy) {
    CareerWithFiat program;
    program.click("Sprintys", "command");
    program.click("Osa", "Command1");
    program.click("Osa", "Osallistu");

    // The heats are raced on the strip; here the table hears of three wins and then the won final.
    const std::array<const char*, 3> teamSlots{"Label17", "Label25", "Label29"};
    for (std::size_t won = 0; won < teamSlots.size(); ++won) {
        program.gate.act([](Game& g) { finishStripRace(g, StripOutcome::Won); });
        EXPECT_EQ(program.text("cup", teamSlots[won]), "Kaasujalka Racing Team");
        // The heat number starts at 1 and grows with each win: after the first, won is 0 and the
        // label reads 2; after the third it reads 4, the final.
        EXPECT_EQ(program.text("cup", "ajo"), std::to_string(won + 2));
    }
    // The rivals' heats are settled along with the team's own, so the neighbouring places fill up
    // too. The winner's place waits for the final.
    EXPECT_FALSE(program.text("cup", "Label18").empty());
    EXPECT_FALSE(program.text("cup", "Label30").empty()) << "the other semi-final is settled";
    EXPECT_TRUE(program.text("cup", "Label31").empty());

    // The fourth win is the final. It pays the prize, closes the table and brings the main window
    // back.
    program.gate.act([](Game& g) { finishStripRace(g, StripOutcome::Won); });
    EXPECT_EQ(program.told.back(), "Onneksi olkoon, voitit pikkuautojen luokan, Voittosumma : 5000");
    EXPECT_FALSE(program.find<QWidget>("kehys", "cup")->isVisible());
    EXPECT_TRUE(program.find<QWidget>("kehys", "Sprintys")->isVisible());
    program.click("Sprintys", "command");
    EXPECT_FALSE(program.find<QPushButton>("Osa", "Command1")->isEnabled()) << "a won class is closed";
    EXPECT_TRUE(program.find<QPushButton>("Osa", "Command2")->isEnabled());
}

TEST(KnockoutWindows, AFalseStartOnTheStripEndsTheNationalCup) {
    CareerWithFiat program;
    // Opens the cup directly in the career instead of playing up to it.
    program.gate.act([](Game& g) { g.career.competitions.nationalCupOpen = true; });
    program.click("Sprintys", "Cuppi");
    ASSERT_TRUE(program.find<QWidget>("kehys", "cup")->isVisible());
    EXPECT_EQ(program.text("cup", "kilpailu"), "SprintysCup sijoitustaulukko");

    program.click("cup", "commandbox");
    QWidget* road = program.find<QWidget>("tie", "katu");
    ASSERT_TRUE(road->isVisible());
    // Sent to the road itself, so the key arrives whichever widget has the focus.
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    QApplication::sendEvent(road, &space); // long before the green light
    // The way back from the strip takes time, so the test waits for the main window before reading
    // the last message.
    ASSERT_TRUE(
        RunningGame::waitFor([&] { return program.find<QWidget>("kehys", "Sprintys")->isVisible(); }));
    EXPECT_EQ(program.told.back(), "Tipahdit Cup:ista, parempaa onnea ensi kerralla.");
    EXPECT_FALSE(program.find<QWidget>("kehys", "cup")->isVisible());
    EXPECT_FALSE(program.find<QPushButton>("Sprintys", "Cuppi")->isVisible());
}

// Moves over one country, off it again and then onto another, which is clicked. The heading and
// the flag follow the pointer, and the click enters the round and closes both the map and the
// class window.
TEST(KnockoutWindows, TheMapTellsOfTheRoundUnderThePointerAndEntersIt) {
    CareerWithFiat program;
    program.click("Sprintys", "command");
    program.click("Osa", "Command7");
    ASSERT_TRUE(program.isShown("Maailma"));
    for (const char* country : {"USA", "Englanti", "Saksa", "Ranska", "Venäjä"}) {
        EXPECT_TRUE(program.find<QPushButton>("Maailma", country)->isVisible()) << country;
    }
    EXPECT_FALSE(program.find<QPushButton>("Maailma", "Maailmacup")->isVisible());
    EXPECT_EQ(program.text("Maailma", "Nimi"), "Valitse osallistumis maa");
    auto* flag = program.find<QLabel>("Maailma", "Lippu");
    EXPECT_FALSE(flag->isVisible());

    program.pointAt(program.find<QPushButton>("Maailma", "Saksa"));
    EXPECT_EQ(program.text("Maailma", "Nimi"), "Saksan osakilpailu");
    EXPECT_EQ(program.text("Maailma", "HPRaja"), "350");
    EXPECT_EQ(program.text("Maailma", "Maksaa"), "1000");
    EXPECT_TRUE(flag->isVisible());

    program.pointAt(program.find<QWidget>("Maailma", "Saksa")->parentWidget()); // the sea around the boxes
    EXPECT_EQ(program.text("Maailma", "Nimi"), "Valitse osallistumis maa");
    EXPECT_FALSE(flag->isVisible());
    // Leaving a country resets the heading and hides the flag, but the power limit last shown
    // stays.
    EXPECT_EQ(program.text("Maailma", "HPRaja"), "350");

    auto* france = program.find<QPushButton>("Maailma", "Ranska");
    program.pointAt(france);
    QTest::mouseClick(france, Qt::LeftButton);
    EXPECT_FALSE(program.isShown("Maailma"));
    EXPECT_FALSE(program.isShown("Osa"));
    ASSERT_TRUE(program.find<QWidget>("kehys", "cup")->isVisible());
    EXPECT_EQ(program.text("cup", "kilpailu"), "Ranskan osakilpailun sijoitustaulukko");
    // France costs 500, unlike Germany, whose fee of 1000 was shown above: 20000 - 500 = 19500.
    EXPECT_EQ(program.game.career.money, 19500);
}

TEST(KnockoutWindows, TheFinalComesUpOnceEveryCountryIsWon) {
    CareerWithFiat program;
    program.gate.act([](Game& g) {
        // Gives each country's round as won and hidden, and the final as not won but shown, so the
        // map has a single round left to offer.
        for (const WorldTourRound round : allOf<WorldTourRound>()) {
            g.career.competitions.worldTour[round] = {.won = round != WorldTourRound::Final,
                                                      .shown = round == WorldTourRound::Final};
        }
    });
    program.click("Sprintys", "command");
    program.click("Osa", "Command7");
    for (const char* country : {"USA", "Englanti", "Saksa", "Ranska", "Venäjä"}) {
        EXPECT_FALSE(program.find<QPushButton>("Maailma", country)->isVisible()) << country;
    }
    auto* final = program.find<QPushButton>("Maailma", "Maailmacup");
    ASSERT_TRUE(final->isVisible());
    // The text and the fee of the final appear only when the pointer is over its button, so it is
    // pointed at before they are read.
    program.pointAt(final);
    EXPECT_EQ(program.text("Maailma", "Nimi"), "Maailmanmestaruus cup");
    EXPECT_EQ(program.text("Maailma", "Maksaa"), "5000");
    EXPECT_FALSE(program.find<QLabel>("Maailma", "Lippu")->isVisible()) << "the final has no flag";
}

} // namespace
} // namespace sprintys
