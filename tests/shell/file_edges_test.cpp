#include "common/text.h"
#include "common/vehicle_catalogue.h"
#include "economy/classified_ads.h"
#include "knockout/knockout.h"
#include "racing/long_distance.h"
#include "racing/strip_fixture.h"
#include "shell/car_numbers.h"
#include "shell/completion.h"
#include "shell/garage.h"
#include "shell/saved_games.h"
#include "shell/team_name.h"
#include "support/game_in_folder.h"

#include <gtest/gtest.h>

#include <functional>

namespace sprintys::testing {
namespace {

constexpr std::size_t largestFile = 1'000'000; // bytes, of a saved game and of a parked car
constexpr std::size_t adCount = 28;

/// Every name that the game can give a part: the catalogue's, the stock parts', the magazine's.
PartNames everyPartName() {
    PartNames names;
    for (const Part& part : partCatalogue()) {
        names.emplace_back(part.name);
    }
    for (const CarModel& model : vehicleCatalogue()) {
        const StockParts& stock = model.stock;
        for (const std::string_view name :
             {stock.engine, stock.fuelSystem, stock.gearbox, stock.head, stock.intakeManifold, stock.pipes,
              stock.rearAxle, stock.rims, stock.turbo}) {
            names.emplace_back(name);
        }
    }
    for (std::size_t row = 0; row < adCount; ++row) {
        names.emplace_back(classifiedAd(row).part);
    }
    return names;
}

/// A career at the main window with a stock car, a full tank and new tyres.
class FilesAtTheEdges : public ::testing::Test {
protected:
    FilesAtTheEdges() {
        game.screen.hide(Window::Start);
        giveStockCar(game, Vehicle::FiatUno);
        startSeason(game, QuarterMileDivision::Five, mosse);
        game.career.standings.roster = rosterOf(QuarterMileDivision::Five);
        files.messages.told.clear();
    }

    /// Saved and opened into an empty career: all that the file keeps comes back as it was written.
    void saveAndOpen(const std::string& when) {
        const SavedGame written = savedGameOf(game);
        files.messages.told.clear();
        game.savedGamesForm.name = "reuna";
        saveGame(game);
        ASSERT_EQ(files.messages.told.at(0), "Tilanne talletettu") << when;
        game.career = {};
        previewSavedGame(game, "reuna.sav");
        openSavedGame(game);
        ASSERT_EQ(files.messages.last(), "Tilanne avattu") << when;
        SavedGame read = savedGameOf(game);
        read.power = written.power; // neither the power nor the next rival is restored
        read.opponentPower = written.opponentPower;
        read.opponentGearing = written.opponentGearing;
        EXPECT_EQ(savedGameFile(read), savedGameFile(written)) << when;
        game.career.performance = {};
        recountPerformance(game.career);
    }

    /// Parked and taken out again: the car comes back as it went in.
    void parkAndTakeOut(const std::string& when) {
        const CareerState before = game.career;
        parkCar(game);
        ASSERT_EQ(files.messages.last(), "Auto ajettu talliin") << when;
        ASSERT_EQ(game.garageForm.parkedCars.size(), 1U) << when;
        game.garageForm.pickedCar = game.garageForm.parkedCars.front();
        takeOutCar(game);
        ASSERT_EQ(files.messages.last(), "Auto ajettu tallista") << when;
        const auto parked = [](const CareerState& career) {
            return garageFile({.power = 0,
                               .car = garagePlaceOf(career.car.picture, OwnCarSlot{})->number,
                               .weight = career.car.weight,
                               .carBlock = carBlockOf(career),
                               .lists = carListsOf(career.car)});
        };
        EXPECT_EQ(parked(game.career), parked(before)) << when;
    }

    /// What a race needs that an edge may have taken: the tyres that burst, and a tank that ran dry.
    void makeReady() {
        CareerState& career = game.career;
        stopRaceTimers(game.timers);
        game.screen.show(Window::Main);
        for (const PartKind kind : allOf<PartKind>()) {
            if (career.car.parts[kind].empty()) {
                career.car.parts[kind] = fitted[kind]; // broken in the last race, or burst
            }
        }
        if (career.fuel.isEmpty()) {
            career.fuel.used = 0;
        }
    }

    /// One race of each kind, each end counted, and every result saved and opened again.
    int raceOnceOfEachKind(const std::string& what) {
        int raced = 0;
        const auto counted = [&](const std::string& race, bool launched,
                                 const std::function<void()>& finish) {
            if (launched) {
                ++raced;
                finish();
            }
            saveAndOpen(what + ", after " + race);
        };
        makeReady();
        driveRace(game, Driving{});
        saveAndOpen(what + ", after a quarter mile driven");
        for (const StripOutcome end :
             {StripOutcome::Won, StripOutcome::Lost, StripOutcome::LostByFalseStart}) {
            makeReady();
            launchQuarterMile(game);
            counted("a quarter mile that ends " + std::to_string(indexOf(end)),
                    game.timers.staging.isRunning(), [&] { finishDivisionRace(game, end); });
        }
        for (const RoadOutcome end : {RoadOutcome::Won, RoadOutcome::Lost}) {
            makeReady();
            launchLongDistance(game);
            counted("a 1000 m race that ends " + std::to_string(indexOf(end)),
                    game.screen.isShown(Window::Road), [&] { finishLongRace(game, end); });
        }
        for (const HeatOutcome end : {HeatOutcome::Won, HeatOutcome::Lost}) {
            makeReady();
            game.career.competitions.nationalCupOpen = true;
            enterNationalCup(game);
            game.knockout.heat = 4; // the final, and its prize
            launchHeat(game);
            counted("a cup final that ends " + std::to_string(indexOf(end)), isCompetitionRunning(game), [&] {
                finishHeat(game, end);
                endKnockout(game);
            });
        }
        makeReady();
        return raced;
    }

    InstalledParts fitted;
    SeededRandom random{16};
    GameInFolder files{random};
    Game& game = files.game;
};

TEST_F(FilesAtTheEdges, WhateverTheGameWritesItReadsBackTheSameAlsoAfterRacingOnce) {
    struct Edge {
        std::string what;
        std::function<void(Game&)> set;
        bool races = true;
    };
    const auto career = [](const std::function<void(CareerState&)>& set) {
        return [set](Game& g) { set(g.career); };
    };
    const auto allRivals = [](int points) {
        return [points](Game& g) { g.career.standings.quarterMile.opponentPoints.fill(points); };
    };
    const auto completeAsACheater = [](Game& g) {
        for (const Trophy trophy : allOf<Trophy>()) {
            g.career.trophies[trophy] = {.won = true, .shown = true};
        }
        checkGameCompletion(g);
    };
    const std::string longestTypedName(longestTypedTeamName, 'W');
    const std::string longestRosterName(sprintys::longestRosterName, 'R');
    const std::string longestPartName(sprintys::longestPartName, 'P');
    const double largestDecimal = LineReader::largestDecimal;

    std::vector<Edge> edges{
        {"the start of a new career", [](Game&) {}},
        {"the most money", career([](CareerState& c) { c.money = mostMoney; })},
        {"the least money", career([](CareerState& c) { c.money = -mostMoney; })},
        {"the most debt", career([](CareerState& c) { c.loan.debt = mostMoney; })},
        {"the least debt", career([](CareerState& c) { c.loan.debt = -mostMoney; })},
        {"an emptied team name", [](Game& g) { renameTeam(g, ""); }},
        {"the longest typed team name", [&](Game& g) { renameTeam(g, longestTypedName); }},
        {"the longest team name in Finnish letters",
         [](Game& g) { renameTeam(g, "Äijä Öljyä Räkä Äsh äö"); }},
        {"a cheater's longest name, completed twice",
         [&](Game& g) {
             renameTeam(g, longestTypedName);
             g.career.cheater = true;
             completeAsACheater(g);
             continueAtNextLevel(g);
             completeAsACheater(g);
             ASSERT_EQ(g.career.teamName, longestTypedName + " *");
             continueAtNextLevel(g);
             giveStockCar(g, Vehicle::FiatUno);
         }},
        {"a name as long as the files keep, as earlier versions marked it, completed",
         [&](Game& g) {
             std::string marked = "Kaasujalka Racing Team";
             while (marked.size() < longestNameInFiles) {
                 marked += " *";
             }
             renameTeam(g, marked);
             g.career.cheater = true;
             completeAsACheater(g);
             ASSERT_EQ(g.career.teamName, marked);
             continueAtNextLevel(g);
             giveStockCar(g, Vehicle::FiatUno);
         }},
        {"the top division on its last race", career([](CareerState& c) {
             c.standings.quarterMile.division = QuarterMileDivision::TopFuel;
             c.standings.quarterMile.racesLeft = 1;
             c.standings.longDistance.division = LongDistanceDivision::Zero;
             c.standings.longDistance.racesLeft = 1;
         })},
        {"an unranked career",
         career([](CareerState& c) { c.standings.quarterMile.division = QuarterMileDivision::Unranked; })},
        {"the most races left", career([](CareerState& c) {
             c.standings.quarterMile.racesLeft = mostCount;
             c.standings.longDistance.racesLeft = mostCount;
         })},
        {"the fewest races left", career([](CareerState& c) {
             c.standings.quarterMile.racesLeft = -mostCount;
             c.standings.longDistance.racesLeft = -mostCount;
         })},
        {"the most points", career([](CareerState& c) {
             c.standings.quarterMile.points = mostCount;
             c.standings.longDistance.points = mostCount;
         })},
        {"the most points of every rival", allRivals(mostCount)},
        {"the most points of every rival on the last race",
         [&](Game& g) {
             allRivals(mostCount)(g);
             g.career.standings.quarterMile.racesLeft = 1;
         }},
        {"the most wins", career([](CareerState& c) { c.wins = mostCount; })},
        {"the most losses", career([](CareerState& c) { c.losses = mostCount; })},
        {"the most wins and losses, completed",
         [&](Game& g) {
             g.career.wins = mostCount;
             g.career.losses = 0;
             completeAsACheater(g);
             g.career.wins = 0;
             g.career.losses = mostCount;
             g.career.completionScored = false;
             completeAsACheater(g);
             continueAtNextLevel(g);
             giveStockCar(g, Vehicle::FiatUno);
         }},
        {"the highest score", career([&](CareerState& c) { c.score = largestDecimal; })},
        {"the lowest score", career([&](CareerState& c) { c.score = -largestDecimal; })},
        {"the last sponsor at the highest fee",
         career([&](CareerState& c) { c.sponsor = {.fee = largestDecimal, .sticker = Sponsor::Mestari}; })},
        {"the lowest fee",
         career([&](CareerState& c) { c.sponsor = {.fee = -largestDecimal, .sticker = std::nullopt}; })},
        {"the most tyre life", career([](CareerState& c) { c.car.tyreLife = mostCount; })},
        {"the least tyre life", career([](CareerState& c) { c.car.tyreLife = -mostCount; })},
        {"the heaviest car", career([](CareerState& c) { c.car.weight = mostCount; })},
        {"the lightest car", career([](CareerState& c) { c.car.weight = -mostCount; })},
        {"the most nitrous shots", career([](CareerState& c) {
             c.fuel.nitrousShots = mostCount;
             c.car.machining[Machining::Nitrous].done = true;
         })},
        {"an empty tank on contract", career([](CareerState& c) {
             c.fuel.used = 1e9;
             c.fuel.contract = true;
         })},
        {"every machining done and none offered", career([](CareerState& c) {
             for (MachiningState& state : c.car.machining.values) {
                 state = {.done = true, .offered = false};
             }
         })},
        {"the lowest setup", career([](CareerState& c) {
             c.setup.front.height = 1;
             c.setup.rear.height = 1;
             c.setup.boost = 0;
         })},
        {"the highest setup", career([](CareerState& c) {
             c.setup.front.height = 30;
             c.setup.rear.height = 30;
             c.setup.boost = 3;
             c.car.rearDrive = false;
         })},
        {"every trophy and world round won", career([](CareerState& c) {
             for (const Trophy trophy : allOf<Trophy>()) {
                 c.trophies[trophy] = {.won = true, .shown = trophy != Trophy::National};
             }
             for (RoundState& round : c.competitions.worldTour.values) {
                 round = {.won = true, .shown = true};
             }
             c.completionScored = true;
         })},
        {"the beginners' level", [](Game& g) { setPlayingLevel(g, Level::Beginner); }},
        {"the impossible level",
         [](Game& g) {
             setPlayingLevel(g, Level::Professional);
             g.career.difficulty = {
                 .playing = Level::Professional, .career = Level::Impossible, .named = Level::Impossible};
         }},
        {"an unknown cylinder count", career([](CareerState& c) { c.performance.cylinders.reset(); })},
        {"the longest rival names",
         career([&](CareerState& c) { c.standings.roster.fill(longestRosterName); })},
        {"the longest part names everywhere", career([&](CareerState& c) {
             for (std::string& part : c.car.parts.values) {
                 part = longestPartName;
             }
             c.car.spares.assign(3, longestPartName);
             for (const PartKind kind : perCarKinds) {
                 c.car.lists[kind].assign(2, longestPartName);
             }
         }),
         false},
        {"a spare of every part name", career([](CareerState& c) { c.car.spares = everyPartName(); })},
    };
    for (const QuarterMileDivision division : allOf<QuarterMileDivision>()) {
        edges.push_back({"the roster of division " + std::string(divisionName(division)),
                         career([division](CareerState& c) { c.standings.roster = rosterOf(division); })});
    }
    for (const LongDistanceDivision division : allOf<LongDistanceDivision>()) {
        edges.push_back({"the 1000 m division " + divisionName(division), career([division](CareerState& c) {
                             c.standings.longDistance.division = division;
                             c.standings.roster = rosterOf(division);
                         })});
    }
    // As many spares as a saved game can hold: the last that fits within the file's size.
    edges.push_back({"the longest spare list",
                     [&](Game& g) {
                         PartNames& spares = g.career.car.spares;
                         const std::size_t line = longestPartName.size() + 2;
                         const std::size_t rest = savedGameFile(savedGameOf(g)).size();
                         spares.assign((largestFile - rest) / line, longestPartName);
                     },
                     false}); // no race touches the spares

    for (const Edge& edge : edges) {
        SCOPED_TRACE(edge.what);
        game.career = {};
        makeReady();
        giveStockCar(game, Vehicle::FiatUno);
        startSeason(game, QuarterMileDivision::Five, mosse);
        game.career.car.parts[PartKind::Tyres] = "vakio kumet";
        edge.set(game);
        fitted = game.career.car.parts;
        saveAndOpen(edge.what);
        parkAndTakeOut(edge.what);
        if (edge.races) {
            EXPECT_GE(raceOnceOfEachKind(edge.what), 4)
                << "at least the two leagues each way: " << ::testing::PrintToString(files.messages.told);
        }
        saveAndOpen(edge.what + ", at the end");
        parkAndTakeOut(edge.what + ", at the end");
        std::filesystem::remove(game.folder / "reuna.sav");
    }
}

} // namespace
} // namespace sprintys::testing
