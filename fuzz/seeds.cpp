// Writes the files that the fuzzing targets start from, each by the game itself: careers begun, raced out of
// the dealer's showroom, won and saved ("Tallenna tilanne"), their cars parked ("Aja talliin"), the high
// scores that a completion and "Tyhjennä" leave, and car pictures exported with "Tee .bpm tiedosto".
//
//   sprintys_fuzz_seeds FOLDER     makes FOLDER/saved_game, parked_car, high_scores and car_picture

#include "common/files.h"
#include "shell/car_bitmaps.h"
#include "shell/completion.h"
#include "shell/garage.h"
#include "shell/high_scores.h"
#include "shell/new_game.h"
#include "shell/saved_games.h"
#include "shell/team_name.h"
#include "shop/showroom.h"
#include "ui/qt_bitmap_codec.h"

#include <QGuiApplication>

#include <cstdio>
#include <filesystem>

namespace sprintys {
namespace {

namespace fs = std::filesystem;

/// Answers every question with yes, as a player who wants to see everything happen.
class Agreeable final : public Messages {
public:
    void tell(std::string_view) override {}
    bool ask(std::string_view, std::string_view) override { return true; }
};

/// A new game with a car of the dealer's.
class Career {
public:
    Career(std::uint32_t seed, const fs::path& folder, Vehicle vehicle)
        : random_(seed), game{random_, messages_, bitmaps_, folder} {
        typeStartName(game, {"Siemen " + std::to_string(seed)});
        startLoading(game);
        for (int tick = 0; tick <= loaderTickCount; ++tick) {
            loaderTick(game);
        }
        game.career.money = 500000;
        openShop(game);
        buyVehicle(game, vehicle);
        closeShop(game);
    }

    void saveAs(const std::string& name) {
        game.folder = game.folder.parent_path() / "saved_game";
        nameSavedGame(game, name);
        showSavedGames(game);
        saveGame(game);
    }

    void park() {
        game.folder = game.folder.parent_path() / "parked_car";
        parkCar(game);
    }

private:
    SeededRandom random_;
    Agreeable messages_;
    ui::QtBitmapCodec bitmaps_;

public:
    Game game;
};

void writeHighScores(const fs::path& folder, const std::string& name, const HighScoreTable& table) {
    if (!writeFile(folder, name, highScoreFile(table))) {
        std::fprintf(stderr, "could not write %s\n", name.c_str());
    }
}

void writeSeeds(const fs::path& folder) {
    for (const char* kind : {"saved_game", "parked_car", "high_scores", "car_picture"}) {
        fs::create_directories(folder / kind);
    }
    const fs::path scratch = folder / "saved_game";

    Career beginner(1, scratch, Vehicle::Mosse);
    beginner.saveAs("aloittaja");
    beginner.park();
    beginner.saveAs("autoton"); // without a car

    Career champion(2, scratch, Vehicle::DodgeChallenger);
    CareerState& career = champion.game.career;
    for (const Trophy trophy : allOf<Trophy>()) {
        career.trophies[trophy] = {.won = true, .shown = true};
    }
    career.car.spares = {"Takomännät", "vakio nokka", "13´-Peltivanteet"};
    for (const Machining work : allOf<Machining>()) {
        career.car.machining[work] = {.done = true, .offered = false};
    }
    career.sponsor = {.fee = 125.5, .sticker = Sponsor::Neste};
    career.fuel = {.used = 10.25, .contract = true, .nitrousShots = 3};
    career.wins = 143;
    career.losses = 12;
    career.loan.debt = 20000;
    career.cheater = true;
    // As earlier versions left a cheater's name, marked again at every completion: as long as the files keep.
    std::string marked = career.teamName;
    while (marked.size() < longestNameInFiles) {
        marked += " *";
    }
    renameTeam(champion.game, marked);
    champion.saveAs("mestari");
    champion.park();
    champion.game.folder = folder / "high_scores";
    checkGameCompletion(champion.game); // writes Topten.dat with its entry

    writeHighScores(folder / "high_scores", "alku", firstHighScores());
    clearHighScores(champion.game);
    writeHighScores(folder / "high_scores", "tyhja", champion.game.highScores);

    for (const auto& [vehicle, name] :
         {std::pair(Vehicle::Mosse, "mosse"), std::pair(Vehicle::MorrisMini, "mini"),
          std::pair(Vehicle::Scania, "rekka")}) {
        Career owner(3, scratch, vehicle);
        owner.game.folder = folder / "car_picture";
        nameBitmap(owner.game, name);
        exportCarPicture(owner.game);
    }
}

} // namespace
} // namespace sprintys

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: sprintys_fuzz_seeds FOLDER\n", stderr);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv); // the vehicles are drawn with Qt
    sprintys::writeSeeds(argv[1]);
    return 0;
}
