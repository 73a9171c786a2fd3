#include "shell/garage.h"
#include "shell/main_window.h"
#include "support/file_edits.h"
#include "support/finnish_numbers.h"
#include "support/game_in_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace sprintys {
namespace {

using testing::crlf;
using testing::GameInFolder;

/// Written by hand from the line table, in Windows-1252.
const std::string mosse = crlf({
    "120",
    " 15 ",
    "780",
    "4",
    "1.3s-4",
    "8-venttiilinen",
    "200 nokka",
    "vakio kaasari",
    "5-v",
    "vakio per\xe4",
    "",
    "",
    "",
    "vakio sarja",
    "vakio putkisto",
    "13\xb4-Peltivanteet",
    "185 Slicksikumet",
    "6",
    " 1 ",
    "False",
    " 0 ",
    "True",
    " 0 ",
    "True",
    " 0 ",
    "True",
    " 1 ",
    "False",
    " 0 ",
    "True",
    " 0 ",
    "False",
    " 1 ",
    " 1 ",
    "False",
    " 0 ",
    "True",
    " 0 ",
    " 1 ",
    " 1 ",
    " 0 ",
    "False",
    "True",
    "15",
    "25",
    "0.8",
    " 1 ",
    "Takom\xe4nn\xe4t",
    " 2 ",
    "1.0s-4",
    "1.3s-4",
    " 0 ",
    " 0 ",
    " 1 ",
    "5-v",
    " 0 ",
    " 0 ",
});

TEST(GarageFile, HandWrittenFileReadsIntoTheRightFieldsAndIsWrittenBackByteForByte) {
    const auto parked = readGarageFile(mosse);
    ASSERT_TRUE(parked);
    EXPECT_EQ(parked->power, 120);
    EXPECT_EQ(parked->car, 15);
    EXPECT_EQ(parked->weight, 780);
    EXPECT_EQ(parked->carBlock.cylinders, 4);
    EXPECT_EQ(parked->carBlock.parts[PartKind::RearAxle], "vakio perä");
    EXPECT_EQ(parked->carBlock.parts[PartKind::Rims], "13´-Peltivanteet");
    EXPECT_EQ(parked->carBlock.tyreLife, 6);
    EXPECT_TRUE(parked->carBlock.machining[Machining::Flywheel].done);
    EXPECT_TRUE(parked->carBlock.machining[Machining::LockingAxle].done);
    EXPECT_TRUE(parked->carBlock.rearDrive);
    EXPECT_EQ(parked->carBlock.rearClearance, 25);
    EXPECT_EQ(parked->carBlock.boost, 0.8);
    EXPECT_EQ(parked->lists.spares, (PartNames{"Takomännät"}));
    EXPECT_EQ(parked->lists.lists[PartKind::Gearbox], (PartNames{"5-v"}));
    EXPECT_EQ(garageFile(*parked), mosse);

    const testing::FinnishNumbers finnish;
    if (!finnish.available()) {
        GTEST_SKIP() << "no Finnish locale on this machine";
    }
    EXPECT_EQ(readGarageFile(mosse), parked);
    EXPECT_EQ(garageFile(*readGarageFile(mosse)), mosse);
}

std::string withLine(std::size_t number, std::string_view replacement) {
    return testing::withLine(mosse, number, replacement);
}

TEST(GarageFile, NoTextOfTheFileIsLongerThanTheGameMakesIt) {
    struct Case {
        std::string what;
        std::size_t line;
        std::size_t letters;
        bool read;
    };
    for (const Case& c : {
             Case{"the longest part name in a slot", 5, longestPartName, true},
             Case{"a longer part name in a slot", 5, longestPartName + 1, false},
             Case{"a slot of a megabyte less the rest", 17, 990'000, false},
             Case{"the longest spare part", 48, longestPartName, true},
             Case{"a longer spare part", 48, longestPartName + 1, false},
             Case{"a longer part on the engine list", 50, longestPartName + 1, false},
         }) {
        EXPECT_EQ(readGarageFile(withLine(c.line, std::string(c.letters, '\xe4'))).has_value(), c.read)
            << c.what;
    }
}

struct Garage : ::testing::Test {
    SeededRandom random{3};
    GameInFolder files{random};
    Game& game = files.game;
    CareerState& career = game.career;

    void giveCar(Vehicle vehicle) {
        setCarPicture(game, vehicle);
        career.car.weight = 900;
        career.car.parts[PartKind::Engine] = "1.3s-4";
        career.car.parts[PartKind::Intercooler] = "Pieni cooler";
        career.car.tyreLife = 7;
        career.car.spares = {"180 nokka"};
        career.car.lists[PartKind::Engine] = {"1.0s-4", "1.3s-4"};
        for (const Machining work : allOf<Machining>()) {
            career.car.machining[work] = {.done = true, .offered = false};
        }
        career.car.rearDrive = false;
        career.setup.front.height = 12;
        career.setup.boost = 1.2;
    }
};

TEST_F(Garage, TalliListsTheCarsParkedInTheFolder) {
    files.put("Mosse.tal", mosse);
    files.put("Mosse.sav", "");
    openGarage(game);
    EXPECT_EQ(game.garageForm.parkedCars, FileNames{"Mosse.tal"});
}

TEST_F(Garage, AParkedCarComesBackAsItWasParked) {
    giveCar(Vehicle::Mosse);
    const PlayerCar before = career.car;
    parkCar(game);
    EXPECT_EQ(files.messages.last(), "Auto ajettu talliin");
    ASSERT_TRUE(files.has("Mosse.tal"));
    EXPECT_EQ(readGarageFile(*files.contentOf("Mosse.tal"))->car, 15);
    EXPECT_EQ(game.garageForm.parkedCars, (FileNames{"Mosse.tal"}));

    EXPECT_FALSE(hasCar(career));
    EXPECT_TRUE(game.shop.buffer.picture.empty());
    EXPECT_EQ(career.car.weight, 0);
    EXPECT_EQ(career.car.parts, InstalledParts{});
    EXPECT_TRUE(career.car.rearDrive);
    EXPECT_EQ(career.setup.front.height, 20);
    EXPECT_EQ(career.car.machining[Machining::TwinPlateClutch],
              (MachiningState{.done = false, .offered = false}));
    EXPECT_TRUE(career.car.has(Machining::AirFilter));
    EXPECT_TRUE(career.car.has(Machining::ForgedPistons));
    EXPECT_TRUE(career.car.has(Machining::Nitrous));
    EXPECT_EQ(career.car.spares, before.spares) << "the spares stay with the player too";

    pickParkedCar(game, "Mosse.tal");
    takeOutCar(game);
    EXPECT_EQ(files.messages.last(), "Auto ajettu tallista");
    EXPECT_FALSE(files.has("Mosse.tal"));
    EXPECT_EQ(career.car.picture, CarPicture(Vehicle::Mosse));
    EXPECT_EQ(game.shop.buffer.picture, CarPicture(Vehicle::Mosse));
    EXPECT_EQ(career.car.parts, before.parts);
    EXPECT_EQ(career.car.weight, before.weight);
    EXPECT_EQ(career.car.tyreLife, before.tyreLife);
    EXPECT_EQ(career.car.lists, before.lists);
    EXPECT_EQ(career.car.spares, before.spares);
    EXPECT_FALSE(career.car.rearDrive);
    EXPECT_EQ(career.setup.front.height, 12);
    EXPECT_EQ(career.setup.front.barPosition, 10) << "the setup's bars are not moved";
    EXPECT_EQ(career.setup.boost, 1.2);
    EXPECT_EQ(career.car.machining[Machining::Balancing], (MachiningState{.done = true, .offered = false}));
    EXPECT_TRUE(career.car.machining[Machining::RevLimiterRemoved].offered) << "offered again";
    EXPECT_FALSE(career.car.machining[Machining::TwinPlateClutch].offered) << "fitted already";
    EXPECT_TRUE(game.garageForm.pickedCar.empty());
}

TEST_F(Garage, TheDodgeIsParkedAsTheFunnyCarAndEitherNumberBringsItBack) {
    giveCar(Vehicle::DodgeChallenger);
    parkCar(game);
    ASSERT_TRUE(files.has("FunnyCar5.tal"));
    std::string file = *files.contentOf("FunnyCar5.tal");
    EXPECT_EQ(readGarageFile(file)->car, 68);
    file.replace(file.find("\r\n 68 \r\n"), 8, "\r\n 54 \r\n");
    files.put("Dodge.tal", file);
    pickParkedCar(game, "Dodge.tal");
    takeOutCar(game);
    EXPECT_EQ(career.car.picture, CarPicture(Vehicle::DodgeChallenger));
}

TEST_F(Garage, SparesBoughtWhileTheCarWasParkedStay) {
    files.put("Mosse.tal", mosse);
    career.car.spares = {"Takomännät", "vakio nokka", "Takomännät"};
    pickParkedCar(game, "Mosse.tal");
    takeOutCar(game);
    EXPECT_EQ(career.car.spares, (PartNames{"Takomännät", "vakio nokka", "Takomännät"}));

    setCarPicture(game, {});
    files.put("Mosse.tal", mosse);
    career.car.spares = {"vakio nokka"}; // the parked one was sold meanwhile: it comes back with the car
    takeOutCar(game);
    EXPECT_EQ(files.messages.last(), "Et ole valinnut yhtään autoa tallistasi");
    pickParkedCar(game, "Mosse.tal");
    takeOutCar(game);
    EXPECT_EQ(career.car.spares, (PartNames{"Takomännät", "vakio nokka"}));
}

TEST_F(Garage, RefusalsLeaveTheCarAndTheFilesAsTheyWere) {
    struct Case {
        std::string what;
        void (*prepare)(Garage&);
        void (*act)(Game&);
        std::string message;
    };
    const auto cases = std::to_array<Case>({
        {"park without a car", [](Garage&) {}, parkCar, "Ei ole mitään mitä ajaa!"},
        {"park an imported picture",
         [](Garage& test) {
             setCarPicture(test.game, CarPicture(Bitmap{{40, 20}, {}}));
         },
         parkCar,
         "Autoa, jonka kuva on avattu .bmp tiedostosta, ei voi ajaa talliin, koska se ei tulisi sieltä enää "
         "ulos."},
        {"park where the model is parked already",
         [](Garage& test) {
             test.giveCar(Vehicle::Volvo240);
             test.files.put("Volvo.tal", mosse);
         },
         parkCar, "Tallissa on jo auto nimellä Volvo.tal. Ota se ensin ulos tallista."},
        {"take out with a car in use",
         [](Garage& test) {
             test.giveCar(Vehicle::Mosse);
             test.files.put("Mosse.tal", mosse);
             pickParkedCar(test.game, "Mosse.tal");
         },
         takeOutCar, "Aja ensin käytössä oleva autosi talliin.."},
        {"take out the own design while the shop has none",
         [](Garage& test) {
             std::string file = mosse;
             file.replace(file.find(" 15 "), 4, " 76 ");
             test.files.put("Editoitu.tal", file);
             pickParkedCar(test.game, "Editoitu.tal");
         },
         takeOutCar,
         "Oma autosi ei ole nyt autokaupan listalla, joten sitä ei saa ulos tallista. Lisää se ensin "
         "myyntilistalle editorissa."},
        {"take out a car without a number",
         [](Garage& test) {
             std::string file = mosse;
             file.replace(file.find(" 15 "), 4, "");
             test.files.put(".tal", file);
             pickParkedCar(test.game, ".tal");
         },
         takeOutCar, "Tämän auton kuvaa ei löydy, joten sitä ei saa ulos tallista."},
        {"take out a damaged file",
         [](Garage& test) {
             test.files.put("Mosse.tal", mosse.substr(0, 200));
             pickParkedCar(test.game, "Mosse.tal");
         },
         takeOutCar, "Autoa ei voitu ottaa tallista: tiedosto puuttuu tai on vioittunut."},
        {"take out a file of another kind",
         [](Garage& test) {
             test.files.put("Mosse.sav", mosse);
             pickParkedCar(test.game, "Mosse.sav");
         },
         takeOutCar, "Autoa ei voitu ottaa tallista: tiedosto puuttuu tai on vioittunut."},
    });
    for (const Case& c : cases) {
        Garage& test = *this;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(game.folder)) {
            std::filesystem::remove(entry.path(), error);
        }
        career = {};
        game.shop = {};
        c.prepare(test);
        const CareerState before = career;
        const std::string parked = c.what.starts_with("park") ? "" : game.garageForm.pickedCar;
        const auto file = parked.empty() ? std::nullopt : files.contentOf(parked);
        c.act(game);
        EXPECT_EQ(files.messages.last(), c.message) << c.what;
        EXPECT_EQ(career, before) << c.what;
        if (!parked.empty()) {
            EXPECT_EQ(files.contentOf(parked), file) << c.what;
        }
    }
}

TEST_F(Garage, TheOwnDesignComesBackWithThePictureThatTheShopHolds) {
    std::string file = mosse;
    file.replace(file.find(" 15 "), 4, " 76 ");
    files.put("Editoitu.tal", file);
    game.shop.ownCar.picture = CarPicture(Bitmap{{44, 60}, {}});
    pickParkedCar(game, "Editoitu.tal");
    takeOutCar(game);
    EXPECT_EQ(career.car.picture, game.shop.ownCar.picture);
}

TEST_F(Garage, NoCarIsParkedOrTakenOutWhoseFileWouldNotFitBack) {
    giveCar(Vehicle::Mosse);
    career.car.spares.assign(40'000, "2x50mm Dellorton tuplat");
    const CareerState before = career;
    parkCar(game);
    EXPECT_EQ(files.messages.last(),
              "Autoa ei ajettu talliin, koska tiedosto olisi liian suuri avattavaksi. Myy ensin varaosia.");
    EXPECT_EQ(career, before);
    EXPECT_FALSE(files.has("Mosse.tal"));

    // Ended by LF alone, within the limit; written back with CR LF, beyond it.
    ParkedCar parked = *readGarageFile(mosse);
    parked.lists.spares.assign(40'000, "2x50mm Dellorton tuplat");
    std::string unix = garageFile(parked);
    std::erase(unix, '\r');
    ASSERT_LT(unix.size(), 1'000'000U);
    EXPECT_FALSE(readGarageFile(unix));
}

TEST_F(Garage, AFailedWriteKeepsTheCar) {
    giveCar(Vehicle::Mosse);
    if (!files.makeReadOnly()) {
        GTEST_SKIP() << "this user can write into a read-only folder";
    }
    const CareerState before = career;
    parkCar(game);
    EXPECT_EQ(files.messages.last(), "Autoa ei voitu ajaa talliin: tiedostoa ei voitu kirjoittaa.");
    EXPECT_EQ(career, before);
}

TEST_F(Garage, OfTwoCopiesOfTheGameParkingTheSameModelAtOnceOneParksAndTheOtherKeepsItsCar) {
    constexpr int rounds = 20;
    for (int round = 0; round < rounds; ++round) {
        std::filesystem::remove(game.folder / "Mosse.tal");
        std::array<int, 2> go{};
        std::array<int, 2> told{};
        ASSERT_EQ(pipe(go.data()), 0);
        ASSERT_EQ(pipe(told.data()), 0);
        std::array<pid_t, 2> copies{};
        for (int copy = 0; copy < 2; ++copy) {
            copies.at(copy) = fork();
            ASSERT_GE(copies.at(copy), 0);
            if (copies.at(copy) == 0) {
                giveCar(Vehicle::Mosse);
                career.car.weight = 900 + copy;
                char start = 0;
                const bool started = read(go[0], &start, 1) == 1;
                parkCar(game);
                // P: parked; K: kept the car with the garage's word; anything else is a fault.
                const bool parked = files.messages.last() == "Auto ajettu talliin" && !hasCar(career);
                const bool kept = files.messages.last() ==
                                      "Tallissa on jo auto nimellä Mosse.tal. Ota se ensin ulos tallista." &&
                                  hasCar(career) && career.car.weight == 900 + copy;
                const std::array<char, 2> outcome{parked ? 'P'
                                                  : kept ? 'K'
                                                         : '?',
                                                  static_cast<char>('0' + copy)};
                const bool reported = started && write(told[1], outcome.data(), outcome.size()) == 2;
                _exit(reported ? 0 : 1);
            }
        }
        ASSERT_EQ(write(go[1], "gg", 2), 2);
        std::string outcomes(4, ' ');
        ASSERT_EQ(read(told[0], outcomes.data(), 2), 2);
        ASSERT_EQ(read(told[0], outcomes.data() + 2, 2), 2);
        for (const pid_t copy : copies) {
            int status = 0;
            waitpid(copy, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        for (const int end : {go[0], go[1], told[0], told[1]}) {
            close(end);
        }
        std::string verdicts = {outcomes[0], outcomes[2]};
        std::ranges::sort(verdicts);
        ASSERT_EQ(verdicts, "KP") << "round " << round << ": " << outcomes;
        const char winner = outcomes[0] == 'P' ? outcomes[1] : outcomes[3];
        const auto file = files.contentOf("Mosse.tal");
        ASSERT_TRUE(file && readGarageFile(*file)) << round;
        EXPECT_EQ(readGarageFile(*file)->weight, 900 + (winner - '0'))
            << "the car of the copy that parked it";
    }
    // This copy's list had not seen the other's car; refused, it shows it.
    giveCar(Vehicle::Mosse);
    parkCar(game);
    EXPECT_EQ(game.garageForm.parkedCars, FileNames{"Mosse.tal"});
}

TEST_F(Garage, EveryDamagedFileIsEitherTakenOutOrRefusedWithNothingChanged) {
    std::mt19937 engine(77);
    const auto below = [&engine](std::size_t limit) {
        return std::uniform_int_distribution<std::size_t>(0, limit - 1)(engine);
    };
    int read = 0;
    for (int trial = 0; trial < 2000; ++trial) {
        std::string file = mosse;
        switch (below(3)) {
        case 0: file[below(file.size())] = static_cast<char>(below(256)); break;
        case 1: file.resize(below(file.size())); break;
        default: {
            const std::size_t at = file.find("\r\n", below(file.size()));
            file.insert(at == std::string::npos ? file.size() : at + 2, below(2) ? "nan\r\n" : "\r\n");
        }
        }
        files.put("m.tal", file);
        career = {};
        const CareerState before = career;
        pickParkedCar(game, "m.tal");
        takeOutCar(game);
        if (files.messages.last() == "Auto ajettu tallista") {
            ++read;
            ASSERT_TRUE(readGarageFile(file)) << trial;
            ASSERT_FALSE(files.has("m.tal")) << trial;
        } else {
            ASSERT_EQ(career, before) << trial;
            ASSERT_EQ(files.contentOf("m.tal"), file) << trial;
        }
    }
    EXPECT_GT(read, 100);
    EXPECT_LT(read, 1900);
}

} // namespace
} // namespace sprintys
