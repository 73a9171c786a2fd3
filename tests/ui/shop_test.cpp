/*
 * Visits the car dealer as a player does, by pointing, clicking and walking with the keys, and
 * checks the shop's labels, the money and the car that ends up in the main window. StartedGame
 * first brings a new game to an active frame of fixed size, since focus and layout depend on both.
 * The tests then set the money or the offer directly in the game and go on through the windows.
 */
#include "running_game.h"
#include "shop/showroom.h"
#include "ui/car_picture_box.h"
#include "ui/qt_text.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace sprintys {
namespace {

using testing::RunningGame;

/// A game just started from the start window, in the decade that it offers first, in what a 1366 x 768
/// screen leaves of itself after a task bar and a title bar.
struct StartedGame : RunningGame {
    StartedGame() {
        QTest::mouseClick(find<QPushButton>("Alku", "Command1"), Qt::LeftButton);
        // EXPECT, as ASSERT returns from the function and cannot be used in a constructor. A
        // failure here is recorded, but the test goes on.
        EXPECT_TRUE(waitFor([this] { return windows.frame().isVisible(); }));
        // A maximised window would not keep the size set next.
        windows.frame().showNormal();
        windows.frame().resize(1366, 700);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&windows.frame())); // or the keyboard goes nowhere
    }

    QLabel* shopLabel(const char* name) { return find<QLabel>("Kauppa", name); }

    // Moves twice so that the last move changes the position even if the pointer already stood at
    // the centre. In a control of 60 x 40 it goes to (30, 20) and then to (29, 19).
    void point(const char* name) {
        QWidget* control = find<QWidget>("Kauppa", name);
        QTest::mouseMove(control, control->rect().center() + QPoint(1, 1));
        QTest::mouseMove(control, control->rect().center());
    }

    /// Clicks a control of the shop that answers with a message box, and returns its text.
    QString clickAndAnswer(const char* name) {
        // The answer must be arranged before the click, because the box holds the click until it
        // is closed. By the time the click returns, the text has been written here through the
        // reference. Use it only for controls that do open a box.
        QString answered;
        answerNextBox("OK", [&answered](QMessageBox& box) { answered = box.text(); });
        QTest::mouseClick(find<QWidget>("Kauppa", name), Qt::LeftButton);
        return answered;
    }
};

TEST(Shop, ACarBoughtInTheShowroomStandsInTheGarageAfterSulje) {
    StartedGame program;
    // Too little for the Mustang at 45000 but enough for the Uno at 3000. The 500 left at the end
    // also shows that the refused purchase cost nothing.
    program.game.career.money = 3500;
    QTest::mouseClick(program.find<QPushButton>("Sprintys", "Command1"), Qt::LeftButton);
    QWidget* shop = program.find<QWidget>("kehys", "Kauppa");
    ASSERT_TRUE(shop->isVisible());
    EXPECT_FALSE(program.find<QWidget>("kehys", "Sprintys")->isVisible());
    EXPECT_EQ(program.windows.frame().windowTitle(), "Autokauppa");
    EXPECT_TRUE(program.find<QWidget>("Kauppa", "Picture1")->isVisible());   // a car of the 1980s
    EXPECT_FALSE(program.find<QWidget>("Kauppa", "Picture36")->isVisible()); // a Top Fuel car
    EXPECT_EQ(program.shopLabel("money")->text(), "3500");

    program.point("Picture25");
    EXPECT_EQ(program.shopLabel("text1")->text(), "Ford Mustang 5.8 v-8 automat");
    EXPECT_EQ(program.shopLabel("maksaa")->text(), "45000");
    EXPECT_EQ(program.clickAndAnswer("Picture25"), "Ei ole varaa..");

    program.point("Picture1");
    EXPECT_EQ(program.shopLabel("text1")->text(), "Fiat Uno 1.3i");
    EXPECT_EQ(program.shopLabel("maksaa")->text(), "3000");
    EXPECT_EQ(program.clickAndAnswer("Picture1"), "Kaupat tehty...");
    EXPECT_EQ(program.shopLabel("money")->text(), "500");
    // The shop's own picture changes with the purchase; the one in the main window is looked at
    // only after the shop is closed.
    EXPECT_EQ(program.find<ui::CarPictureBox>("Kauppa", "Auto")->picture(), CarPicture(Vehicle::FiatUno));

    program.point("Oma");
    EXPECT_EQ(program.shopLabel("text1")->text(), "Oma editoitu auto");
    EXPECT_EQ(program.clickAndAnswer("Oma"), "Et ole valinnut editoitua autoa");

    program.point("Command6");
    EXPECT_EQ(program.shopLabel("text1")->text(), "Sulje autokauppa");
    program.point("Command36");
    EXPECT_EQ(program.shopLabel("text1")->text(), "Voi liittää oman auton autokauppaan");
    QTest::mouseClick(program.find<QPushButton>("Kauppa", "Command6"), Qt::LeftButton);
    EXPECT_FALSE(shop->isVisible());
    EXPECT_EQ(program.find<QLabel>("Sprintys", "raha")->text(), "500");

    QTest::mouseClick(program.find<QPushButton>("Sprintys", "Command7"), Qt::LeftButton);
    auto* car = program.find<ui::CarPictureBox>("Sprintys", "auto");
    ASSERT_TRUE(car->isVisible());
    EXPECT_EQ(car->picture(), CarPicture(Vehicle::FiatUno));
    EXPECT_EQ(program.find<QLineEdit>("Sprintys", "Paino")->text(), "1200");
}

TEST(Shop, TheKeyboardWalksTheRowsAndBuys) {
    StartedGame program;
    // Has to cover whichever car the Right key lands on, as the test does not fix which one that
    // is.
    program.game.career.money = 100000;
    QTest::mouseClick(program.find<QPushButton>("Sprintys", "Command1"), Qt::LeftButton);
    // The page has the keyboard once the frame is back in front.
    ASSERT_TRUE(RunningGame::waitFor([] { return QApplication::focusWidget() != nullptr; }));
    // The vehicle of the bay that has the keyboard.
    const auto walkedTo = [] {
        // Without a focused widget the name is empty and should match no bay, so the result is
        // nullopt instead of a null pointer being followed.
        const QString box =
            QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        const auto& catalogue = vehicleCatalogue();
        // The catalogue's box is also the object name of the vehicle's control, which leads from
        // the focused widget back to the vehicle.
        const auto model =
            std::ranges::find_if(catalogue, [&](const CarModel& m) { return ui::toQt(m.box) == box; });
        return model == catalogue.end() ? std::optional<Vehicle>() : model->id;
    };
    QTest::keyClick(program.find<QWidget>("kehys", "Kauppa"), Qt::Key_Tab);
    const std::optional<Vehicle> first = walkedTo();
    ASSERT_TRUE(first);
    // Keyboard focus must fill the labels just as pointing with the mouse does.
    EXPECT_EQ(program.shopLabel("text1")->text(), ui::toQt(carModel(*first).name));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    const std::optional<Vehicle> next = walkedTo();
    // Stops the test if Right left the bays or stayed on the same car; the lines below dereference
    // next unchecked.
    ASSERT_TRUE(next && *next != *first);
    EXPECT_EQ(program.shopLabel("maksaa")->text(), QString::number(carModel(*next).price));

    RunningGame::answerNextBox("OK");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(program.game.shop.buffer.picture, CarPicture(*next));
    EXPECT_EQ(program.game.career.money, 100000 - carModel(*next).price);
}

TEST(Shop, AllEightyVehiclesFitA1366By768ScreenWithoutScrolling) {
    StartedGame program;
    program.gate.act([](Game& game) {
        // Opening the shop does not offer everything, as Picture36 shows in the first test, so the
        // rest is put on offer afterwards.
        openShop(game);
        for (const Vehicle vehicle : allOf<Vehicle>()) {
            game.shop.onOffer[vehicle] = true;
        }
        pointAtVehicle(game, Vehicle::ChevroletCoupe); // the longest name
    });
    // Lets pending layout and paint events run, so that the geometry measured below is the final
    // one.
    QTest::qWait(50);
    auto* floor = program.find<QWidget>("kehys", "Kauppa")->findChild<QScrollArea*>();
    ASSERT_NE(floor, nullptr);
    EXPECT_FALSE(floor->verticalScrollBar()->isVisible());
    std::vector<QRect> places;
    for (const CarModel& model : vehicleCatalogue()) {
        QWidget* bay = program.find<QWidget>("Kauppa", model.box.data());
        ASSERT_TRUE(bay->isVisible()) << model.box;
        // In viewport coordinates, so bays with different parents can be compared, and lying
        // inside the viewport means being seen without scrolling.
        const QRect place(bay->mapTo(floor->viewport(), QPoint()), bay->size());
        EXPECT_TRUE(floor->viewport()->rect().contains(place)) << model.box;
        EXPECT_GE(place.width(), 60) << model.box;
        // Compares with the earlier bays only, which covers each pair once: 80 bays make 3160
        // pairs. Bays that merely touch pass, as a bay 60 wide at x = 0 ends at 59 and the next
        // may begin at 60.
        for (const QRect& other : places) {
            EXPECT_FALSE(other.intersects(place)) << model.box;
        }
        places.push_back(place);
    }
    QLabel* name = program.shopLabel("text1");
    // The height that the longest name needs when wrapped to the label's width must not exceed the
    // label, or the text would be cut off.
    EXPECT_LE(name->heightForWidth(name->width()), name->height());
}

} // namespace
} // namespace sprintys
