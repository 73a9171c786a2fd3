/*
 * Takes the shop's car editor from the first design to the bought car and checks prices, messages,
 * files and parts on the way. `Editor` opens the shop and then the editor in a scratch folder,
 * which its destructor removes. The tests change `game.shop.design` by presses or directly, offer
 * it, point at it and buy it. Buying takes the money, and closing the shop brings the car into the
 * career.
 */
#include "car/test_car.h"
#include "common/text.h"
#include "shop/own_car.h"
#include "shop/showroom.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace sprintys {
namespace {

using testing::TestGame;

constexpr std::size_t engineGroup = 0;

/// The editor opened from the shop, in a folder of its own.
struct Editor : TestGame {
    std::filesystem::path folder = scratchFolder();

    // Needs a running test, as there is no current test info outside one. The process number keeps
    // two runs of the same test at once in separate folders.
    static std::filesystem::path scratchFolder() {
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        return std::filesystem::temp_directory_path() / concat("sprintys-", test, "-", getpid());
    }

    Editor() {
        // `create_directory` leaves an existing folder as it is, so files from an earlier run
        // would turn up in a list that a test expects to be empty.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directory(folder);
        // Set before `openEditor`, which reads the file list from this folder.
        game.folder = folder;
        openShop(game);
        openEditor(game);
    }
    ~Editor() { std::filesystem::remove_all(folder); }
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;

    void write(const std::string& name, std::string_view content) const {
        std::ofstream(folder / name, std::ios::binary) << content;
    }

    const OwnCarDesign& design() const { return game.shop.design; }
};

TEST(OwnCarEditor, TheFirstDesignCostsSevenThousandFromTheStart) {
    Editor editor;
    EXPECT_EQ(repriceOwnCar(editor.design()), 7000);
    pointAtOwnCar(editor.game);
    EXPECT_EQ(editor.game.shop.nameShown, "Oma editoitu auto");
    EXPECT_EQ(editor.game.shop.priceShown, 7000);

    editor.game.shop.design.body = CarPicture(Bitmap{{2, 2}, {0, 0, 0, 0}});
    offerOwnCar(editor.game);
    EXPECT_EQ(editor.game.shop.ownCar.priceWhenOffered, 7000);
    EXPECT_EQ(editor.messages.told, std::vector<std::string>{"Auto lisätty myyntilistalle"});
    EXPECT_FALSE(editor.game.screen.isShown(Window::Editor));
}

TEST(OwnCarEditor, TheStarsGoRoundAndThePriceFollowsEachPress) {
    Editor editor;
    std::vector<Markka> prices;
    for (int press = 0; press < 5; ++press) {
        // The engine starts at one star. Four presses cost 9500, 11500, 16500 and 31500, and the
        // fifth goes back to one star and 7000, so nothing of the dearer ratings sticks to the
        // price.
        raiseRating(editor.game, engineGroup);
        prices.push_back(repriceOwnCar(editor.design()));
    }
    EXPECT_EQ(prices, (std::vector<Markka>{9500, 11500, 16500, 31500, 7000}));
    EXPECT_EQ(editor.design().stars[engineGroup], 1);
}

TEST(OwnCarEditor, TheWeightGoesRoundFromThreeThousandToEightHundred) {
    Editor editor;
    // Steps of 100 from 1000, so twenty presses reach 3000. Each step takes 200 off the price:
    // 7000 - 20 * 200 = 3000, and 7000 + 2 * 200 = 7400 at the weight of 800 that follows the top
    // one.
    for (int press = 0; press < 20; ++press) {
        raiseWeight(editor.game);
    }
    EXPECT_EQ(editor.design().weight, 3000);
    EXPECT_EQ(repriceOwnCar(editor.design()), 3000);
    raiseWeight(editor.game);
    EXPECT_EQ(editor.design().weight, 800);
    EXPECT_EQ(repriceOwnCar(editor.design()), 7400);

    for (std::size_t group = 0; group < perCarKinds.size(); ++group) {
        // Four presses take the engine to its top, just before the stars go round. That adds 31500
        // - 7000 = 24500 to the 7400 of the lightest car, and the other groups bring the remaining
        // 77500.
        for (int press = 0; press < 4; ++press) {
            raiseRating(editor.game, group);
        }
    }
    EXPECT_EQ(repriceOwnCar(editor.design()), 109400);
}

TEST(OwnCarEditor, TheFileListIsReadAtEveryOpening) {
    Editor editor;
    EXPECT_TRUE(editor.design().files.empty());
    editor.write("Musta.bmp", "BM");
    editor.write("muistio.txt", "");
    closeEditor(editor.game);
    openEditor(editor.game);
    EXPECT_EQ(editor.design().files, FileNames{"Musta.bmp"});

    editor.write("Juuri viety.bmp", "BM"); // as the garage exports a picture
    closeEditor(editor.game);
    openEditor(editor.game);
    // Written last but listed first: the names come sorted, not in the order of writing.
    EXPECT_EQ(editor.design().files, (FileNames{"Juuri viety.bmp", "Musta.bmp"}));
    EXPECT_TRUE(editor.game.screen.isShown(Window::Editor));
}

TEST(OwnCarEditor, ABodyThatIsNoBitmapChangesNothing) {
    Editor editor;
    editor.write("Musta.bmp", "BM");
    editor.write("Rikki.bmp", "no bitmap");
    chooseBody(editor.game, "Musta.bmp");
    const CarPicture body = editor.design().body;
    ASSERT_FALSE(body.empty());

    chooseBody(editor.game, "Rikki.bmp");
    chooseBody(editor.game, "../Musta.bmp");
    // One message for each of the two refused choices, and none for the first, which went through.
    EXPECT_EQ(editor.messages.told.size(), 2U);
    EXPECT_EQ(editor.design().body, body);
    EXPECT_EQ(editor.design().bodyFile, "Musta.bmp");

    chooseBody(editor.game, "Musta.bmp"); // each load is a car of its own
    EXPECT_NE(editor.design().body, body);
}

TEST(OwnCarEditor, ThePurchaseRefusesWithoutABodyOrTheMoney) {
    struct Case {
        bool offered;
        Markka money;
        std::string_view told;
    };
    // Each case lacks one thing: the first has the money but no body, the second a body but 6999
    // for a price of 7000.
    for (const Case c :
         {Case{false, 100000, "Et ole valinnut editoitua autoa"}, Case{true, 6999, "Ei ole varaa.."}}) {
        Editor editor;
        editor.game.career.money = c.money;
        if (c.offered) {
            editor.game.shop.design.body = CarPicture(Bitmap{{2, 2}, {0, 0, 0, 0}});
        }
        offerOwnCar(editor.game);
        // Clears whatever the offer has told, so that the list below holds the answer to the
        // purchase and nothing else.
        editor.messages.told.clear();
        const CareerState career = editor.game.career;
        pointAtOwnCar(editor.game);
        buyOwnCar(editor.game);
        EXPECT_EQ(editor.messages.told, std::vector<std::string>{std::string(c.told)});
        EXPECT_EQ(editor.game.career, career);
        EXPECT_TRUE(editor.game.shop.buffer.picture.empty());
    }
}

TEST(OwnCarEditor, TheCarIsBuiltFromTheDesignAsItStandsAtThePurchase) {
    Editor editor;
    editor.game.career.money = 20000;
    editor.game.career.car.spares = {"Garret 1"}; // no obstacle for an own car
    editor.game.shop.design.body = CarPicture(Bitmap{{2, 2}, {0, 0, 0, 0}});
    offerOwnCar(editor.game);
    // Changed after the offer at 7000: two presses on the engine make 11500, the weight of 1100
    // takes off 200 and the drive costs nothing, which leaves 11300.
    raiseRating(editor.game, engineGroup);
    raiseRating(editor.game, engineGroup);
    toggleOwnCarDrive(editor.game);
    raiseWeight(editor.game);
    pointAtOwnCar(editor.game);
    EXPECT_EQ(editor.game.shop.priceShown, 11300);
    buyOwnCar(editor.game);

    EXPECT_EQ(editor.messages.last(), "Kaupat tehty...");
    EXPECT_EQ(editor.game.career.money, 20000 - 11300);
    // The money is gone already; the car's parts, lists and machining are looked at only after
    // this hand-over.
    closeShop(editor.game);
    const PlayerCar& car = editor.game.career.car;
    EXPECT_EQ(car.picture, editor.game.shop.ownCar.picture);
    EXPECT_EQ(car.weight, 1100);
    EXPECT_TRUE(car.rearDrive);
    EXPECT_EQ(car.parts[PartKind::RearAxle], "vakio perä");
    EXPECT_EQ(car.parts[PartKind::FuelSystem], "35mm 1-k Solex");
    EXPECT_EQ(car.parts[PartKind::Rims], "13´-Peltivanteet");
    EXPECT_FALSE(car.has(PartKind::Turbocharger));
    EXPECT_FALSE(car.has(PartKind::Intercooler));
    EXPECT_EQ(car.lists[PartKind::Engine].size(), 17U);
    EXPECT_EQ(car.lists[PartKind::Engine].back(), "2.5v-6");
    EXPECT_EQ(car.lists[PartKind::CylinderHead], PartNames{"vakio kansi"});
    EXPECT_EQ(car.lists[PartKind::FuelSystem],
              (PartNames{"vakio kaasari", "45mm 1-k Weber", "50mm 1-k Dellorto"}));
    EXPECT_EQ(car.lists[PartKind::Intercooler], (PartNames{"Pieni cooler", "Normaali cooler"}));
    EXPECT_TRUE(car.machining[Machining::LockingAxle].offered);
    EXPECT_FALSE(car.machining[Machining::Wastegate].offered);
}

TEST(OwnCarEditor, InfoAndTheWayBack) {
    Editor editor;
    showEditorInfo(editor.game);
    EXPECT_TRUE(editor.messages.last().starts_with("Tällä editorilla voit editoida itse auton"));
    closeShop(editor.game);
    EXPECT_TRUE(editor.game.screen.isShown(Window::Editor)); // the editor outlives the shop
    closeEditor(editor.game);
    EXPECT_FALSE(editor.game.screen.isShown(Window::Editor));
}

} // namespace
} // namespace sprintys
