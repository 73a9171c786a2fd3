/*
 * Plays through the parts, machining, setup and editor windows with clicks and keys, and checks
 * the controls, the messages and the game state behind them. Workshop supplies the same start for
 * each test: a stock car, 47000 left in hand and no messages collected. Most steps build on the
 * one before, so money, spares and selection carry through a test and the order of its clicks
 * matters.
 */
#include "running_game.h"
#include "shell/new_game.h"
#include "shop/own_car.h"
#include "shop/showroom.h"
#include "ui/car/side_view_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

namespace sprintys {
namespace {

using testing::RunningGame;

/// A new game in the real windows with a stock Fiat Uno and money to spend, every message answered.
struct Workshop : RunningGame {
    // The money is set after the loading, so that the new game cannot overwrite it, and before the
    // purchase, which takes 3000 of the 50000.
    Workshop() {
        answerEveryBox();
        gate.act([](Game& g) {
            loadNewGame(g);
            g.career.money = 50000;
            openShop(g);
            buyVehicle(g, Vehicle::FiatUno);
            closeShop(g);
        });
        // Messages from the setting up are dropped, so lastTold() and told.empty() speak of the
        // test's own steps.
        told.clear();
    }

    void click(const char* window, const char* name) {
        QTest::mouseClick(find<QWidget>(window, name), Qt::LeftButton);
    }

    // Returns an empty string when nothing was told, because back() on an empty container is
    // undefined.
    std::string lastTold() const { return told.empty() ? std::string() : told.back(); }
};

// Reads the text of a label, a line edit or a button. The last cast is not checked, so the widget
// must be one of these three.
QString text(QWidget* widget) {
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        return label->text();
    }
    if (auto* box = qobject_cast<QLineEdit*>(widget)) {
        return box->text();
    }
    return qobject_cast<QAbstractButton*>(widget)->text();
}

// The click goes to the viewport, because that is where a list takes its mouse events and
// visualItemRect() gives viewport coordinates. The row must exist.
void clickRow(QListWidget* list, int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

TEST(PartsPanel, BuyFitRemoveAndSellThroughTheControls) {
    Workshop program;
    Game& game = program.game;
    program.click("Sprintys", "Command2");
    auto* spares = program.find<QListWidget>("Sprintys", "osat");
    ASSERT_TRUE(spares->isVisible());
    auto* tyres = program.find<QComboBox>("Sprintys", "Combo12");
    EXPECT_EQ(tyres->currentIndex(), -1);
    EXPECT_EQ(tyres->placeholderText(), "Renkaat");
    EXPECT_FALSE(program.find<QComboBox>("Sprintys", "Combo6")->isEnabled()) << "a front-wheel-drive car";

    // Nothing is chosen yet, index -1, so one step down lands on the first tyres.
    QTest::keyClick(tyres, Qt::Key_Down);
    EXPECT_EQ(text(program.find("Sprintys", "text2")), "Elokuva Renkaat");
    EXPECT_EQ(text(program.find("Sprintys", "hinta")), "10");
    program.click("Sprintys", "Command10");
    EXPECT_EQ(program.lastTold(), "Osa ostettu");
    EXPECT_EQ(game.career.money, 50000 - 3000 - 10);
    ASSERT_EQ(spares->count(), 1);

    clickRow(spares, 0);
    EXPECT_EQ(text(program.find("Sprintys", "hinta")), "0") << "sold at its flat price";
    // The bought tyres cannot be fitted while the old ones are on the car, so this try is refused
    // and the removal below has to come first.
    program.click("Sprintys", "Command28");
    EXPECT_EQ(program.lastTold(), "Irroita ensin vanha kumesi");

    auto* fitted = program.find<QPushButton>("Sprintys", "kumet");
    EXPECT_EQ(fitted->toolTip(), "Renkaat ovat kuluneet: 8%/10-20%. Irroitatko ne??");
    QTest::mouseClick(fitted, Qt::LeftButton);
    EXPECT_EQ(program.lastTold(), "Kumet pyöräytetty vanteilta ja lisätty osiin");
    EXPECT_EQ(fitted->text(), "");
    // The bought tyres and the ones just taken off.
    EXPECT_EQ(spares->count(), 2);
    EXPECT_EQ(spares->currentRow(), 0) << "a removal leaves the selection";

    program.click("Sprintys", "Command28");
    // The selection stayed on row 0, the bought tyres, so these go into the car and the old set is
    // the one spare left.
    EXPECT_EQ(fitted->text(), "Elokuva Renkaat");
    ASSERT_EQ(spares->count(), 1);
    EXPECT_EQ(text(program.find("Sprintys", "text2")), "vakio kumet") << "the first spare is the pick";
    // The pick is now a part the player already owns, so Buy is refused.
    program.click("Sprintys", "Command10");
    EXPECT_EQ(program.lastTold(), "Etkai sinä nyt itseltäsi osia osta?!?!");

    const Markka before = game.career.money;
    // The price is read from the box because three values are possible. The sale must then pay
    // exactly the amount that was shown.
    const Markka price = text(program.find("Sprintys", "hinta")).toLongLong();
    EXPECT_TRUE(price == 5 || price == 35 || price == 55) << price;
    program.click("Sprintys", "Command25");
    EXPECT_EQ(game.career.money, before + price);
    EXPECT_EQ(spares->count(), 0);
    // The list is empty by now, so a second sale has nothing to sell and ends in a message.
    program.click("Sprintys", "Command25");
    EXPECT_EQ(program.lastTold(), "Ei ole yhtään osaa valittuna");

    program.click("Sprintys", "Command9");
    EXPECT_FALSE(spares->isVisible());
}

TEST(PartsPanel, AutoInstallPutsTheBoughtPartStraightIntoTheCar) {
    Workshop program;
    program.click("Sprintys", "Command2");
    QTest::mouseClick(program.find<QCheckBox>("Sprintys", "automaatti"), Qt::LeftButton);
    ASSERT_TRUE(program.game.partsForm.autoInstall);
    auto* turbos = program.find<QComboBox>("Sprintys", "Combo7");
    QTest::keyClick(turbos, Qt::Key_Down);
    program.click("Sprintys", "Command10");
    // The step down from no choice picked the first turbo, so its name must stand on the button of
    // the fitted part.
    EXPECT_EQ(program.find<QPushButton>("Sprintys", "Turbo")->text(), turbos->itemText(0));
    // With this option on, neither the purchase nor the fitting tells the player anything, and the
    // part never passes through the spares.
    EXPECT_TRUE(program.told.empty()) << program.lastTold();
    EXPECT_EQ(program.find<QListWidget>("Sprintys", "osat")->count(), 0);
}

TEST(MachiningPanel, APressOrSpaceBuysAndTheBoxNeverTicksItself) {
    Workshop program;
    Game& game = program.game;
    program.click("Sprintys", "Command3");
    auto* body = program.find<QCheckBox>("Sprintys", "kori");
    ASSERT_TRUE(body->isVisible());
    EXPECT_EQ(program.find<QCheckBox>("Sprintys", "tasapaino")->text(), "Moottorin tasapainotus 1600");
    EXPECT_EQ(body->toolTip(), "Kaiken ylimääräisen riisuminen korista. Parantaa kiihtyvyyttä.");
    EXPECT_FALSE(program.find<QCheckBox>("Sprintys", "lukko")->isEnabled()) << "not offered on front drive";
    EXPECT_TRUE(program.find<QCheckBox>("Sprintys", "ilokaasu")->isHidden()) << "not invented in 1980";

    body->setFocus();
    QTest::keyClick(body, Qt::Key_Space);
    // 45500 is left: the car cost 3000 and the stripped body 1500.
    EXPECT_EQ(game.career.money, 50000 - 3000 - 1500);
    EXPECT_EQ(game.career.car.weight, 1000);
    EXPECT_TRUE(body->isChecked());
    EXPECT_FALSE(body->isEnabled());

    auto* limiter = program.find<QCheckBox>("Sprintys", "rajoitin");
    QTest::mouseClick(limiter, Qt::LeftButton);
    EXPECT_TRUE(limiter->isChecked()) << "the release does not toggle it back";
    // The limiter can be taken off again, unlike the body, whose box is disabled once bought. The
    // removal neither costs nor refunds anything, so the 100 is paid once over both clicks.
    QTest::mouseClick(limiter, Qt::LeftButton);
    EXPECT_FALSE(limiter->isChecked());
    EXPECT_EQ(game.career.money, 50000 - 3000 - 1500 - 100);

    // Too little on purpose: the clutch costs 900, so the balance goes from 100 to -800 and the
    // purchase counts as credit.
    game.career.money = 100;
    QTest::mouseClick(program.find<QCheckBox>("Sprintys", "kytkin"), Qt::LeftButton);
    EXPECT_EQ(program.lastTold(), "Jouduit ostamaan velaksi");
    EXPECT_EQ(game.career.money, -800);
    EXPECT_FALSE(body->isVisible()) << "a purchase on credit closes the panel";
}

TEST(SetupWindow, ClearanceDrawsTheSideViewAndTheBoostNeedsItsWastegate) {
    Workshop program;
    program.click("Sprintys", "Command26");
    auto* window = program.find<QWidget>("Säädöt", "Tausta")->window();
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Autosi säädöt");
    EXPECT_FALSE(program.find<QWidget>("Säädöt", "Seos")->isVisible()) << "no nitrous kit";

    auto* sideView = program.find<ui::SideViewBox>("Säädöt", "Tausta");
    const QImage wall = sideView->scene();
    // The expected picture is composed without a car at the same size, so equality means that the
    // box shows the bare wall.
    EXPECT_EQ(wall, ui::composeSideView(std::nullopt, wall.size())) << "opening draws no car";
    auto* front = program.find<QScrollBar>("Säädöt", "säätö1");
    QTest::keyClick(front, Qt::Key_Down);
    EXPECT_EQ(text(program.find("Säädöt", "maavara1")), "20") << "the bar stood at 10 under a 20";
    // The first step left the number at 20. This one moves it, and the lower front gives the
    // nose-down stance checked below.
    QTest::keyClick(front, Qt::Key_Down);
    EXPECT_EQ(text(program.find("Säädöt", "maavara1")), "19");
    EXPECT_NE(sideView->scene(), wall);
    // The side view is optional and has a value by now, because the clearance has been moved.
    EXPECT_EQ(program.game.setupForm.sideView->stance, Stance::NoseDown);

    auto* boost = program.find<QScrollBar>("Säädöt", "bsäätö");
    QTest::keyClick(boost, Qt::Key_Right);
    // Without the wastegate the bar's move is answered with a message and the pressure stays at 0.
    EXPECT_EQ(program.lastTold(), "Sinulla ei ole hukkaportin säätöä asennettuna");
    EXPECT_EQ(text(program.find("Säädöt", "bar")), "0");

    QTest::mouseClick(program.find<QCheckBox>("Säädöt", "Check1"), Qt::LeftButton);
    // The click leaves none of the three gauges ticked, and in that state the display is the
    // digital one.
    for (const char* gauge : {"Check1", "Check2", "Check3"}) {
        EXPECT_FALSE(program.find<QCheckBox>("Säädöt", gauge)->isChecked()) << gauge;
    }
    EXPECT_EQ(program.game.display.shown, Tachometer::Digital);

    auto* ignition = program.find<QScrollBar>("Säädöt", "jakaja");
    ignition->setFocus();
    // Cleared so that the message from the boost bar is not taken for one caused by Enter.
    program.told.clear();
    QTest::keyClick(ignition, Qt::Key_Return);
    EXPECT_TRUE(program.told.empty()) << "Enter off the buttons pressed " << program.lastTold();
    auto* frontHelp = program.find<QPushButton>("Säädöt", "maavara1");
    frontHelp->setFocus();
    QTest::keyClick(frontHelp, Qt::Key_Return);
    EXPECT_EQ(program.lastTold(), "Keulan maavara") << "a focused button still takes Enter";

    program.click("Säädöt", "teksti");
    EXPECT_EQ(program.lastTold(),
              "Tämä hidastaa animaation kuvanopeutta. Säätö ei toimi kuitenkaan Windows xp:ssä.");
    program.click("Säädöt", "Command1");
    EXPECT_FALSE(window->isVisible());
}

TEST(EditorWindow, ADesignIsPricedAndOfferedToTheShop) {
    Workshop program;
    Game& game = program.game;
    const QString file = "omakori_ikkuna.bmp";
    const QString path = QString::fromStdString((game.folder / file.toStdString()).string());
    QImage body(30, 50, QImage::Format_RGB32);
    body.fill(Qt::darkRed);
    // The picture has to be in the game's folder before the editor opens, since the test looks for
    // it in the list straight afterwards.
    ASSERT_TRUE(body.save(path, "BMP"));

    program.gate.act(openEditor); // as the shop's "Editoidut autot" does
    auto* files = program.find<QListWidget>("Edit", "File1");
    ASSERT_TRUE(files->isVisible());
    EXPECT_EQ(files->window()->windowTitle(), "Oman auton editointi");
    const QList<QListWidgetItem*> found = files->findItems(file, Qt::MatchExactly);
    // Exactly one match, because front() below needs an entry and the click must fall on this
    // file.
    ASSERT_EQ(found.size(), 1);
    EXPECT_TRUE(game.shop.design.body.empty()) << "the list's focus picks nothing";
    clickRow(files, files->row(found.front()));
    EXPECT_EQ(text(program.find("Edit", "Valittu3")), file);
    EXPECT_FALSE(game.shop.design.body.empty());
    EXPECT_EQ(text(program.find("Edit", "Hinta")), "7000");

    program.click("Edit", "Command2");
    EXPECT_EQ(text(program.find("Edit", "Moottori")), "**");
    // The engine adds 2500 to the 7000 of the bare design. The weight step that follows takes 200
    // off, which makes 9300.
    EXPECT_EQ(text(program.find("Edit", "Hinta")), "9500");
    program.click("Edit", "Command9");
    EXPECT_EQ(text(program.find("Edit", "Paino")), "1100");
    EXPECT_EQ(text(program.find("Edit", "Hinta")), "9300");
    program.click("Edit", "Command8");
    // The change of drive costs nothing: the car is offered below at the same 9300.
    EXPECT_EQ(text(program.find("Edit", "Veto")), "Taka");

    program.click("Edit", "Command10");
    EXPECT_EQ(program.lastTold(), "Auto lisätty myyntilistalle");
    EXPECT_FALSE(files->isVisible());
    // The shop's car must carry the picture chosen in the editor and the last price shown there.
    EXPECT_EQ(game.shop.ownCar.picture, game.shop.design.body);
    EXPECT_EQ(game.shop.ownCar.priceWhenOffered, 9300);
    QFile::remove(path);
}

} // namespace
} // namespace sprintys
