/*
 * Tests the garage's files through its buttons and lists: parking a car and driving it out again,
 * and exporting a car picture and painting one back on. The fixture points the game at a folder of
 * its own, starts a new game and opens the garage, so each test begins with a Mosse and an empty
 * folder. Tests then follow a file from the folder through the list and the preview to the car,
 * comparing files, messages and pixels on the way. Two helpers supply a bitmap with zero alpha
 * bytes and check how it is drawn.
 */
#include "bitmap_files.h"
#include "common/vehicle_catalogue.h"
#include "own_folder.h"
#include "player_clicks.h"
#include "running_game.h"
#include "ui/car_picture_box.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace sprintys {
namespace {

using testing::clickFile;
using testing::OwnFolder;
using testing::RunningGame;

/// A new game with a Mosse in use, and the garage panel open.
class GarageFiles : public ::testing::Test {
protected:
    // The order matters: the folder and the answers to message boxes are set before the first
    // click, and the car is set once the new game is running. Opening the garage comes last, so
    // the panel opens with the Mosse already in use.
    void SetUp() override {
        program.game.folder = folder.path();
        program.answerEveryBox();
        QTest::mouseClick(program.find<QPushButton>("Alku", "Command1"), Qt::LeftButton);
        ASSERT_TRUE(RunningGame::waitFor([&] { return program.windows.frame().isVisible(); }));
        program.windows.frame().setWindowState(Qt::WindowNoState); // the smallest screen the game is made for
        program.windows.frame().resize(1366, 768);
        program.gate.act([](Game& game) { setCarPicture(game, Vehicle::Mosse); });
        click("Command7");
    }

    void click(const char* name) {
        QTest::mouseClick(program.find<QPushButton>("Sprintys", name), Qt::LeftButton);
    }
    // Returns a reference to the picture the box holds, not a copy; look it up again after an
    // action that may change the car.
    const CarPicture& carShown() { return program.find<ui::CarPictureBox>("Sprintys", "auto")->picture(); }

    // Declared before the program and therefore destroyed after it, so the folder outlives the
    // game that uses it.
    OwnFolder folder;
    RunningGame program;
};

// Parking writes a file named after the car and leaves the garage place empty. Driving out
// reverses both: the file is gone, the list is empty and the same car is back.
TEST_F(GarageFiles, AParkedCarComesBackOutOfTheGarage) {
    click("Command27");
    EXPECT_EQ(program.told, std::vector<std::string>{"Auto ajettu talliin"});
    EXPECT_TRUE(folder.has("Mosse.tal"));
    EXPECT_TRUE(carShown().empty());

    clickFile(program.find<QListWidget>("Sprintys", "talli"), "Mosse.tal");
    EXPECT_EQ(program.find<QLabel>("Sprintys", "valittu")->text(), "Mosse.tal");
    click("Command18");
    EXPECT_EQ(program.told.back(), "Auto ajettu tallista");
    EXPECT_FALSE(folder.has("Mosse.tal"));
    EXPECT_EQ(carShown(), CarPicture(Vehicle::Mosse));
    EXPECT_TRUE(program.find<QWidget>("Sprintys", "auto")->isVisible());
    EXPECT_EQ(program.find<QListWidget>("Sprintys", "talli")->count(), 0);
}

TEST_F(GarageFiles, AnExportedPictureGoesBackOntoTheCarWithoutItsGround) {
    auto* panel = program.find<QWidget>("Sprintys", "editoi");
    click("Command31");
    ASSERT_TRUE(panel->isVisible());
    auto* name = program.find<QLineEdit>("Sprintys", "valittu2");
    EXPECT_EQ(name->text(), "Kirjoita tähän nimi");
    name->selectAll();
    QTest::keyClicks(name, "kuva");
    click("Command32");
    EXPECT_TRUE(folder.has("kuva.bmp"));
    // The player types a bare name; the game adds the extension and shows the full file name in
    // the box.
    EXPECT_EQ(name->text(), "kuva.bmp");

    clickFile(panel->findChild<QListWidget*>("File1"), "kuva.bmp");
    const CarPicture& preview = program.find<ui::CarPictureBox>("Sprintys", "autokuva")->picture();
    ASSERT_NE(preview.bitmap(), nullptr);
    EXPECT_EQ(preview.bitmap()->size, carModel(Vehicle::Mosse).size);

    // A copy is needed because preview refers to what the box currently holds. Comparing the
    // reference with itself after the failed load would prove nothing.
    const CarPicture picked = preview;
    const std::string whole = folder.contentOf("kuva.bmp");
    // Half of a valid bitmap keeps a proper header but lacks part of its pixels, so it has to be
    // refused when picked.
    folder.put("puolikas.bmp", whole.substr(0, whole.size() / 2));
    click("Command31"); // closed and opened again, the panel lists it
    click("Command31");
    clickFile(panel->findChild<QListWidget*>("File1"), "puolikas.bmp");
    EXPECT_EQ(program.told, std::vector<std::string>{
                                "Kuvaa ei voitu avata. Tiedosto puuttuu, on vioittunut tai liian suuri."});
    EXPECT_EQ(preview, picked) << "the preview keeps the picture picked before";
    // Dropping the expected message lets the later check for no messages speak of the painting
    // alone.
    program.told.clear();

    click("Command33");
    const Bitmap* car = carShown().bitmap();
    ASSERT_NE(car, nullptr);
    EXPECT_TRUE(program.told.empty());
    // Pixels lie row by row: in a picture 20 wide, the point (3, 2) is at index 2 * 20 + 3 = 43.
    const auto alpha = [car](int x, int y) {
        return qAlpha(car->pixels[static_cast<std::size_t>(y * car->size.width + x)]);
    };
    // The corner belongs to the ground and must be fully transparent, the middle to the car and
    // fully opaque.
    EXPECT_EQ(alpha(0, 0), 0);
    EXPECT_EQ(alpha(car->size.width / 2, car->size.height / 2), 255);
    EXPECT_EQ(program.game.shop.buffer.picture, carShown()); // the shop sees the painted car

    click("Command35");
    EXPECT_FALSE(panel->isVisible());
}

/// A red car of 20 x 40 pixels on the magenta ground, as many editors leave a 32-bit picture: each fourth
/// byte 0 under a header that names them alpha.
std::string redCarWithZeroAlphaBytes() {
    // The ground fills 40 rows of 20 pixels. Red then covers rows 4 to 35 and columns 4 to 15,
    // which leaves a magenta border four pixels wide on each side.
    std::vector<std::vector<QRgb>> rows(40, std::vector<QRgb>(20, qRgba(255, 0, 255, 0)));
    for (std::size_t y = 4; y < 36; ++y) {
        std::fill(rows[y].begin() + 4, rows[y].end() - 4, qRgba(255, 0, 0, 0));
    }
    return testing::alphaMaskedBitmap(rows);
}

/// The box shows that car opaque red, and the race screens draw it so, on a see-through ground.
void expectRedCarOnClearGround(ui::CarPictureBox& box) {
    EXPECT_EQ(box.grab().toImage().pixel(box.rect().center()), qRgb(255, 0, 0));
    // Drawing at the picture's own size keeps pixels one to one: (10, 20) falls in the red, while
    // (1, 1) and (18, 38) fall in the border. A failed assertion here ends this helper only, and
    // the calling test goes on.
    ASSERT_EQ(box.picture().size(), (Size{20, 40}));
    const QImage drawn = ui::drawCarPicture(box.picture(), QSize(20, 40));
    EXPECT_EQ(drawn.pixel(10, 20), qRgb(255, 0, 0));
    EXPECT_EQ(qAlpha(drawn.pixel(1, 1)), 0);
    EXPECT_EQ(qAlpha(drawn.pixel(18, 38)), 0);
}

// Takes one file through three places that show it: the preview, the car in the garage and the
// editor of own cars. Reading the zero bytes as alpha would make the whole car invisible in them.
TEST_F(GarageFiles, APictureWithZeroAlphaBytesGoesOnOpaqueButItsMagentaGround) {
    folder.put("punainen.bmp", redCarWithZeroAlphaBytes());
    click("Command31");
    clickFile(program.find<QWidget>("Sprintys", "editoi")->findChild<QListWidget*>("File1"), "punainen.bmp");
    EXPECT_TRUE(program.told.empty());
    {
        // The braces end each trace with its block, so a failure names just the place being
        // checked.
        SCOPED_TRACE("the preview");
        expectRedCarOnClearGround(*program.find<ui::CarPictureBox>("Sprintys", "autokuva"));
    }
    click("Command33");
    {
        SCOPED_TRACE("the car in the garage");
        expectRedCarOnClearGround(*program.find<ui::CarPictureBox>("Sprintys", "auto"));
    }

    click("Command1"); // "Automyynti", then its "Editoidut autot"
    QTest::mouseClick(program.find<QPushButton>("Kauppa", "Command36"), Qt::LeftButton);
    clickFile(program.find<QListWidget>("Edit", "File1"), "punainen.bmp");
    EXPECT_TRUE(program.told.empty());
    SCOPED_TRACE("the body in the own-car editor");
    expectRedCarOnClearGround(*program.find<ui::CarPictureBox>("Edit", "omaauto"));
}

// A list lights the file that the panel shows as picked, also after a new file has joined the list.
TEST_F(GarageFiles, TheListsLightThePickedFileAsTheyGrow) {
    // Gives the text of the first selected row, or an empty string when nothing is selected.
    const auto lit = [](QListWidget* list) {
        const QList<QListWidgetItem*> selected = list->selectedItems();
        return selected.isEmpty() ? QString() : selected.front()->text();
    };
    auto* parked = program.find<QListWidget>("Sprintys", "talli");
    click("Command27");
    clickFile(parked, "Mosse.tal");
    // Parking emptied the place, so another car is needed before a second file can be parked.
    program.gate.act([](Game& game) { setCarPicture(game, Vehicle::Mazda323); });
    click("Command27");
    ASSERT_EQ(parked->count(), 2);
    EXPECT_EQ(lit(parked), "Mosse.tal");
    EXPECT_EQ(program.find<QLabel>("Sprintys", "valittu")->text(), "Mosse.tal");

    program.gate.act([](Game& game) { setCarPicture(game, Vehicle::Mosse); });
    click("Command31");
    auto* pictures = program.find<QWidget>("Sprintys", "editoi")->findChild<QListWidget*>("File1");
    auto* name = program.find<QLineEdit>("Sprintys", "valittu2");
    name->selectAll();
    QTest::keyClicks(name, "b");
    click("Command32");
    EXPECT_EQ(lit(pictures), ""); // no preview yet
    clickFile(pictures, "b.bmp");
    EXPECT_EQ(lit(pictures), "b.bmp");
    name->selectAll();
    // This name sorts before "b.bmp". In a list ordered by name the new file takes the first row,
    // and a selection remembered by row number would jump to it.
    QTest::keyClicks(name, "a");
    click("Command32");
    ASSERT_EQ(pictures->count(), 2);
    EXPECT_EQ(lit(pictures), "b.bmp"); // the file of the preview, not the one just written
}

} // namespace
} // namespace sprintys
