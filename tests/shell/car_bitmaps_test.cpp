/*
 * Checks the garage's picture panel: listing the folder's bitmaps, exporting the car's picture,
 * and previewing and importing a bitmap. Each test has a game in a folder of its own, where a
 * bitmap is a short text such as "BM10 20", giving width and height, so files can be written and
 * compared by hand. The name in the form links the steps: pickBitmap() fills it together with the
 * preview, and the export builds its file name from it.
 */
#include "common/files.h"
#include "common/vehicle_catalogue.h"
#include "shell/car_bitmaps.h"
#include "support/game_in_folder.h"

#include <gtest/gtest.h>

namespace sprintys {
namespace {

struct CarBitmaps : ::testing::Test {
    // The order of the members is needed: files takes random, and the two references below reach
    // into files, so each must be built after what it refers to.
    SeededRandom random{9};
    testing::GameInFolder files{random};
    Game& game = files.game;
    GarageForm& form = game.garageForm;
};

TEST_F(CarBitmaps, EditoiOpensThePanelWithTheFoldersBitmapsAndClosesIt) {
    files.put("maalattu.bmp", "BM10 20");
    togglePicturePanel(game);
    EXPECT_TRUE(game.screen.isShown(Window::PicturePanel));
    EXPECT_EQ(form.bitmaps, FileNames{"maalattu.bmp"});
    togglePicturePanel(game);
    EXPECT_FALSE(game.screen.isShown(Window::PicturePanel));
}

TEST_F(CarBitmaps, TheExportAddsTheExtensionToWhateverTheBoxHolds) {
    setCarPicture(game, Vehicle::Mosse);
    exportCarPicture(game);
    const Size size = carModel(Vehicle::Mosse).size;
    const std::string written = "BM" + std::to_string(size.width) + " " + std::to_string(size.height);
    EXPECT_EQ(files.contentOf("Kirjoita tähän nimi.bmp"), written) << "the vehicle's own size";

    // Picking puts the full file name, extension included, into the box. The export adds ".bmp"
    // all the same, which gives the doubled ending below.
    pickBitmap(game, "Kirjoita tähän nimi.bmp");
    exportCarPicture(game);
    EXPECT_TRUE(files.has("Kirjoita tähän nimi.bmp.bmp"));
    EXPECT_EQ(form.bitmaps, (FileNames{"Kirjoita tähän nimi.bmp", "Kirjoita tähän nimi.bmp.bmp"}));
    EXPECT_TRUE(files.messages.told.empty());
}

TEST_F(CarBitmaps, AnExportThatCannotBeMadeWritesNothing) {
    // Each step removes the obstacle before it, so that the next check is the one that answers: no
    // car, a slash in the name, a name too long, and last a picture that cannot be encoded.
    exportCarPicture(game);
    EXPECT_EQ(files.messages.last(), "Sinulla ei ole autoa, jonka kuvan voisi tallentaa.");
    setCarPicture(game, Vehicle::Mosse);
    form.bitmapName = "../ulos";
    exportCarPicture(game);
    EXPECT_EQ(files.messages.last(), "Nimessä ei saa olla kauttaviivoja eikä erikoismerkkejä");
    form.bitmapName = std::string(300, 'a'); // longer than a file system takes
    exportCarPicture(game);
    EXPECT_EQ(files.messages.last(),
              "Kuvaa ei voitu tallentaa, koska nimi on liian pitkä. Kirjoita lyhyempi nimi.");
    form.bitmapName = "kuva";
    files.bitmaps.failEncoding = true;
    exportCarPicture(game);
    EXPECT_EQ(files.messages.last(),
              "Kuvaa ei voitu tallentaa. Kansio voi olla kirjoitussuojattu tai levy täynnä.");
    // Looks at the folder once at the end, so a partial file left by any of the four attempts
    // would show up.
    EXPECT_TRUE(listFiles(game.folder, ".bmp").empty());
}

TEST_F(CarBitmaps, AnImportedPictureIsACarOfNoModel) {
    setCarPicture(game, Vehicle::Mosse);
    // A part set beforehand shows that the import swaps the picture and leaves the rest of the car
    // as it was.
    game.career.car.parts[PartKind::Engine] = "1.3s-4";
    files.put("maalattu.bmp", "BM120 80");
    pickBitmap(game, "maalattu.bmp");
    EXPECT_EQ(form.bitmapName, "maalattu.bmp");
    importCarPicture(game);
    const CarPicture& car = game.career.car.picture;
    EXPECT_TRUE(hasCar(game.career));
    // The car counts as owned, yet code that looks up its model gets none and has to cope with
    // that.
    EXPECT_EQ(identifyCar(car), std::nullopt);
    EXPECT_EQ(car.bitmap()->size, (Size{120, 80}));
    EXPECT_EQ(game.shop.buffer.picture, car) << "the shop holds the same car";
    EXPECT_EQ(game.career.car.parts[PartKind::Engine], "1.3s-4");
}

TEST_F(CarBitmaps, ADamagedBitmapOrAnImportBeforeAnyPickChangesNothing) {
    setCarPicture(game, Vehicle::Mosse);
    importCarPicture(game);
    EXPECT_EQ(files.messages.last(), "Valitse ensin .bmp tiedosto listasta.");
    EXPECT_EQ(game.career.car.picture, CarPicture(Vehicle::Mosse));

    files.put("hyva.bmp", "BM10 10");
    pickBitmap(game, "hyva.bmp");
    // The good preview is kept for comparison: a failed pick must leave it standing and not blank
    // it.
    const CarPicture preview = form.bitmapPreview;
    // The three names stand for a file with a wrong beginning, one with enormous measurements, and
    // one that is never written and so is missing.
    for (const std::string name : {"rikki.bmp", "valtava.bmp", "poissa.bmp"}) {
        files.put("rikki.bmp", "MB garbage");
        files.put("valtava.bmp", "BM100000 100000");
        files.messages.told.clear();
        pickBitmap(game, name);
        EXPECT_EQ(files.messages.last(),
                  "Kuvaa ei voitu avata. Tiedosto puuttuu, on vioittunut tai liian suuri.")
            << name;
        EXPECT_EQ(form.bitmapPreview, preview) << name;
    }
}

} // namespace
} // namespace sprintys
