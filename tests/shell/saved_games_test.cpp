/*
 * Checks the saved-game format and the window that previews, opens, saves and deletes such files.
 * A complete file written out by hand is the common reference: tests read it, compare it byte for
 * byte with what the writer makes, or replace one of its lines to build a damaged or unusual file.
 * The window tests put files into a folder of their own, choose one through the form, and then
 * look at the messages, the career and the folder. Several tests rely on line positions in the
 * reference, so adding or removing a line there shifts the numbers they use. The last test damages
 * the reference at random and requires that each result is either opened or refused without a
 * change.
 */
#include "car/part_lists.h"
#include "shell/car_numbers.h"
#include "shell/main_window.h"
#include "shell/saved_games.h"
#include "support/file_edits.h"
#include "support/finnish_numbers.h"
#include "support/game_in_folder.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace sprintys {
namespace {

using testing::crlf;
using testing::FinnishNumbers;
using testing::GameInFolder;

/// Written by hand from the line table, in Windows-1252: "\xe4" is ä and "\xb4" is ´.
const std::string handWritten = crlf({
    "150",
    "12500",
    "0",
    " 15 ",
    "R\xe4m\xe4 - Racing",
    "3",
    "2",
    "7",
    "4",
    "12",
    "3",
    " 14 ",
    "25.5",
    "820",
    // the four trophies of their own, each shown and won
    "True",
    "1",
    "False",
    "0",
    "False",
    "0",
    "True",
    "1",
    // the five classes and the world title shown, then won
    "True",
    "False",
    "False",
    "False",
    "False",
    "False",
    "1",
    "0",
    "0",
    "1",
    "0",
    "0",
    // cylinders, slots, tyre life
    "4",
    "1.3s-4",
    "8-venttiilinen",
    "200 nokka",
    "2x45mm Weberin tuplat",
    "5-v",
    "",
    "",
    "",
    "",
    "vakio sarja",
    "3\xb4 Walker putkisto",
    "13\xb4-Aluvanteet",
    "185 Slicksikumet",
    "8",
    // machining
    " 1 ",
    "False",
    " 0 ",
    "True",
    " 0 ",
    "True",
    " 1 ",
    "False",
    " 0 ",
    "True",
    " 0 ",
    "True",
    " 0 ",
    "False",
    " 1 ",
    " 0 ",
    "False",
    " 0 ",
    "True",
    " 1 ",
    " 1 ",
    " 0 ",
    " 0 ",
    "False",
    // drive, clearances, boost, wins, losses, score
    "False",
    "18",
    "22",
    "0",
    "31",
    "12",
    "412.6",
    "3",
    "5",
    "0",
    "7",
    "2",
    "1",
    "4",
    "6",
    "2",
    "V.Huono - Renault Sport",
    "T.Surkea - Mosse team",
    "P.Asko - VW racing",
    "M.Hidas - Saab Power",
    "S.L\xe4j\xe4 - Datsun Racing",
    "R.Mopo - Kadett Racing",
    "M.Saha - Lada Tuning",
    "P.Hukassa - Mazda Sports",
    "E.I.Kule- Fiat Tuning",
    // next rival, nitrous kit, world tour, level, nitrous shots, fuel, contract, cheater
    "61",
    "3.5",
    " 1 ",
    "False",
    "True",
    "True",
    "True",
    "True",
    "True",
    "1",
    "0",
    "0",
    "0",
    "0",
    "0",
    " 1 ",
    "3",
    " 1210.4 ",
    "False",
    "True",
    // the seven lists
    " 2 ",
    "Kampikammion valo",
    "225 Normaalikumet",
    " 3 ",
    "1.0s-4",
    "1.3s-4",
    "1.6s-4",
    " 1 ",
    "8-venttiilinen",
    " 0 ",
    " 2 ",
    "4-v",
    "5-v",
    " 0 ",
    " 1 ",
    "Pieni cooler",
});

TEST(SavedGameFile, HandWrittenFileReadsIntoTheRightFields) {
    // Neighbouring fields in the file mostly hold different values, so a reader that is off by one
    // line gives a wrong value in some check below.
    const auto saved = readSavedGame(handWritten);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->power, 150);
    EXPECT_EQ(saved->money, 12500);
    EXPECT_EQ(saved->car, 15);
    EXPECT_EQ(saved->teamName, "Rämä - Racing");
    EXPECT_EQ(saved->division, QuarterMileDivision::Three);
    EXPECT_EQ(saved->longDivision, LongDistanceDivision::Two);
    EXPECT_EQ(saved->racesLeft, 7);
    EXPECT_EQ(saved->longPoints, 3);
    EXPECT_EQ(saved->sticker, Sponsor::Koff);
    EXPECT_EQ(saved->fee, 25.5);
    EXPECT_EQ(saved->trophies[Trophy::Cup], (TrophyState{.won = true, .shown = true}));
    EXPECT_EQ(saved->trophies[Trophy::FrontDrive], (TrophyState{.won = true, .shown = false}));
    EXPECT_EQ(saved->trophies[Trophy::SmallCars], (TrophyState{.won = true, .shown = true}));
    const CarBlock& block = saved->carBlock;
    EXPECT_EQ(block.cylinders, 4);
    EXPECT_EQ(block.parts[PartKind::FuelSystem], "2x45mm Weberin tuplat");
    // Empty lines stand for empty slots and must still be counted, or the manifold and pipes after
    // them would land in the wrong slots.
    EXPECT_EQ(block.parts[PartKind::IntakeManifold], "");
    EXPECT_EQ(block.parts[PartKind::ExhaustManifold], "vakio sarja");
    EXPECT_EQ(block.parts[PartKind::ExhaustPipes], "3´ Walker putkisto");
    EXPECT_EQ(block.tyreLife, 8);
    // The number says whether the work is done and the word whether it is offered, so " 1 "
    // followed by "False" is work done and no longer offered.
    EXPECT_EQ(block.machining[Machining::Balancing], (MachiningState{.done = true, .offered = false}));
    EXPECT_EQ(block.machining[Machining::SkimmedHead], (MachiningState{.done = true, .offered = false}));
    EXPECT_TRUE(block.machining[Machining::RevLimiterRemoved].done);
    EXPECT_TRUE(block.machining[Machining::TwinPlateClutch].done);
    EXPECT_TRUE(block.machining[Machining::AirFilter].done);
    EXPECT_FALSE(block.machining[Machining::Wastegate].offered);
    EXPECT_FALSE(block.rearDrive);
    EXPECT_EQ(block.frontClearance, 18);
    EXPECT_EQ(block.rearClearance, 22);
    EXPECT_EQ(saved->score, 412.6);
    EXPECT_EQ(saved->opponentPoints[3], 7);
    EXPECT_EQ(saved->roster[4], "S.Läjä - Datsun Racing");
    EXPECT_EQ(saved->opponentGearing, 3.5);
    EXPECT_TRUE(saved->nitrous);
    EXPECT_EQ(saved->worldTour[WorldTourRound::Usa], (RoundState{.won = true, .shown = false}));
    EXPECT_EQ(saved->level, Level::Normal);
    EXPECT_EQ(saved->nitrousShots, 3);
    EXPECT_EQ(saved->fuelUsed, 1210.4);
    // The contract line holds "False" and reads as true: this flag is stored the other way round,
    // unlike the cheater flag on the next line.
    EXPECT_TRUE(saved->fuelContract);
    EXPECT_TRUE(saved->cheater);
    EXPECT_EQ(saved->lists.spares, (PartNames{"Kampikammion valo", "225 Normaalikumet"}));
    // Each list begins with its count, here " 3 ", followed by that many names. A count of " 0 "
    // has no name lines after it, and the next line is already the count of the next list.
    EXPECT_EQ(saved->lists.lists[PartKind::Engine].size(), 3U);
    EXPECT_TRUE(saved->lists.lists[PartKind::FuelSystem].empty());
    EXPECT_EQ(saved->lists.lists[PartKind::Intercooler], (PartNames{"Pieni cooler"}));
}

TEST(SavedGameFile, IsWrittenBackByteForByteInEveryLocale) {
    const auto saved = readSavedGame(handWritten);
    ASSERT_TRUE(saved);
    // Comparing bytes also covers the spacing, since some numbers are written with blanks around
    // them, as " 15 ", and others without, as "18".
    EXPECT_EQ(savedGameFile(*saved), handWritten);

    const FinnishNumbers finnish;
    // The checks above have already run by now, so skipping here leaves out just the repetition
    // under the Finnish number format, where a decimal comma could slip into the reading or the
    // writing.
    if (!finnish.available()) {
        GTEST_SKIP() << "no Finnish locale on this machine";
    }
    const auto again = readSavedGame(handWritten);
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, *saved);
    EXPECT_EQ(savedGameFile(*again), handWritten);
}

TEST(SavedGameFile, ReadsLineFeedsAloneAndDecimalCommas) {
    std::string unix = handWritten;
    // The carriage returns must go first. With them still there, the search for the fee between
    // two line feeds would find nothing, and the replacement at that position would throw.
    std::erase(unix, '\r');
    // The line feeds in the search text make it match a whole line. Both texts are six characters
    // long, so the rest of the file keeps its place.
    const std::size_t fee = unix.find("\n25.5\n");
    unix.replace(fee, 6, "\n25,5\n");
    EXPECT_EQ(readSavedGame(unix), readSavedGame(handWritten));
}

// Gives each test a game with a folder of its own. The order of the members matters: the folder's
// game is built on the random source, and the reference is bound to the game inside it, so each
// has to be declared after what it uses.
struct GameFixture : ::testing::Test {
    SeededRandom random{7};
    GameInFolder files{random};
    Game& game = files.game;

    // Puts the form into the state that follows a preview without reading the file. Opening then
    // has to judge the file by itself, even one that the preview would have refused. The team name
    // is a marker that shows later whether the preview was cleared or left alone.
    void pick(const std::string& name) {
        game.savedGamesForm.name = name;
        game.savedGamesForm.preview.shown = true;
        game.savedGamesForm.preview.teamName = "previewed";
    }
};

using SavedGames = GameFixture;

TEST_F(SavedGames, OpenRestoresTheCareerAndDrawsANewRival) {
    files.put("peli.sav", handWritten);
    // These values differ from those in the file, so a field that opening failed to set would keep
    // its old value and be noticed.
    game.career.money = 99;
    game.career.teamName = "Ennen";
    game.career.completionScored = true;
    previewSavedGame(game, "peli.sav");
    const SavePreview& preview = game.savedGamesForm.preview;
    EXPECT_EQ(preview.teamName, "Rämä - Racing");
    EXPECT_EQ(preview.car, CarPicture(Vehicle::Mosse));
    EXPECT_EQ(preview.money, 12500);
    EXPECT_EQ(preview.power, 150);

    openSavedGame(game);
    const CareerState& career = game.career;
    EXPECT_EQ(files.messages.last(), "Tilanne avattu");
    EXPECT_EQ(career.money, 12500);
    EXPECT_EQ(career.teamName, "Rämä - Racing");
    EXPECT_EQ(career.car.picture, CarPicture(Vehicle::Mosse));
    // The shop's buffer has to receive the same picture as the career, not keep the one from
    // before.
    EXPECT_EQ(game.shop.buffer.picture, CarPicture(Vehicle::Mosse));
    EXPECT_EQ(career.sponsor.sticker, Sponsor::Koff);
    // The file holds this trophy as won but not shown, so the true here comes from the opening and
    // not from the reading.
    EXPECT_TRUE(career.trophies[Trophy::FrontDrive].shown) << "a won class trophy is shown";
    EXPECT_EQ(career.difficulty.named, Level::Normal);
    EXPECT_EQ(career.setup.front.height, 18);
    EXPECT_TRUE(career.car.has(Machining::Nitrous));
    EXPECT_EQ(career.car.spares.size(), 2U);
    EXPECT_FALSE(career.completionScored) << "a career of six trophies is still to be scored";
    // Opponent k comes from the division's table with its points, without the level's term.
    EXPECT_NE(career.nextOpponent.car.power, 61);
    EXPECT_TRUE(game.screen.isShown(Window::Main));
    EXPECT_FALSE(game.screen.isShown(Window::SavedGames));
}

TEST_F(SavedGames, OpeningEndsACompetitionOfTheCareerBefore) {
    files.put("peli.sav", handWritten);
    game.screen.show(Window::Knockout); // a cup left running behind the saved-games window
    pick("peli.sav");
    openSavedGame(game);
    EXPECT_FALSE(isCompetitionRunning(game));
    EXPECT_TRUE(game.screen.isShown(Window::Main));
}

TEST_F(SavedGames, OpeningOpensEachCompetitionWhoseTrophyTheFileDoesNotHold) {
    files.put("peli.sav", handWritten);
    // Everything starts closed, so an open competition below must have been opened by the loading.
    // The file holds the small cars and front drive trophies as won, and these two stay closed;
    // the other three classes and the world tour are not won and open again.
    game.career.competitions.classClosed = {{true, true, true, true, true}};
    game.career.competitions.worldTourClosed = true;
    pick("peli.sav");
    openSavedGame(game);
    const auto& closed = game.career.competitions.classClosed;
    EXPECT_TRUE(closed[CarClass::SmallCars]);
    EXPECT_TRUE(closed[CarClass::FrontDrive]);
    EXPECT_FALSE(closed[CarClass::Historic]);
    EXPECT_FALSE(closed[CarClass::RearDrive]);
    EXPECT_FALSE(closed[CarClass::NaturallyAspirated]);
    EXPECT_FALSE(game.career.competitions.worldTourClosed);
}

TEST_F(SavedGames, WhatTheGameWritesItOpensAgain) {
    const FinnishNumbers finnish; // where there is one; the numbers must not follow it
    CareerState& career = game.career;
    // From here on the career gets values at the edges of the format: no division, no cylinder
    // count, a negative sum, a fee with a fraction and an engine name chosen freely. Each must
    // come back as it was.
    career.standings.quarterMile.division = QuarterMileDivision::Unranked;
    career.performance.cylinders.reset();
    career.money = -3250;
    career.sponsor.fee = 17.25;
    career.car.parts[PartKind::Engine] = "Tuntematon kone";
    career.car.picture = Vehicle::Peugeot406Rc;
    career.difficulty.playing = Level::Professional;
    game.savedGamesForm.name = "kaikki";
    saveGame(game);
    EXPECT_EQ(files.messages.last(), "Tilanne talletettu");
    const SavedGame before = savedGameOf(game);

    // A copy is needed because the career is a reference into the game and is wiped on the next
    // line. The wipe ensures that what is compared later came from the file.
    const CareerState saved = career;
    career = {};
    pick("kaikki.sav");
    openSavedGame(game);
    EXPECT_EQ(files.messages.last(), "Tilanne avattu");
    SavedGame after = savedGameOf(game);
    // Opening draws a new rival, so the rival's power and gearing cannot be expected to match.
    // They and the car's power are copied over, which leaves the comparison to all the other
    // fields.
    after.opponentPower = before.opponentPower;
    after.opponentGearing = before.opponentGearing;
    after.power = before.power;
    EXPECT_EQ(after, before);
    EXPECT_EQ(career.car.picture, CarPicture(Vehicle::Peugeot406Rc)) << "saved as number 82";
    EXPECT_EQ(savedCarNumber(Vehicle::Peugeot406Rc), 82);
    EXPECT_EQ(career.standings.quarterMile.division, saved.standings.quarterMile.division);
}

TEST_F(SavedGames, TheNameIsOneFileNameOfAtMostElevenLettersWithoutADot) {
    struct Case {
        std::string name;
        std::string message;
    };
    const std::string refused = "Nimessä ei saa olla pisteitä, eikä se saa olla yli 11 merkkiä";
    const std::string folderPart = "Nimessä ei saa olla kauttaviivoja eikä erikoismerkkejä";
    // The first two names have eleven and twelve characters, one on each side of the limit. The
    // name made of ä takes two bytes a letter in UTF-8 and is still accepted, so letters are
    // counted and not bytes. An empty name is allowed and gives a file called just ".sav".
    for (const Case& c :
         {Case{"yksitoista1", "Tilanne talletettu"}, Case{"kaksitoista1", refused},
          Case{"äääääääääää", "Tilanne talletettu"}, Case{".alku", refused}, Case{"kes.ki", refused},
          Case{"loppu.", refused}, Case{"", "Tilanne talletettu"}, Case{"a/b", folderPart},
          Case{"a\\b", folderPart}, Case{"rivi\nvaihto", folderPart}}) {
        // Clearing the messages makes the first one belong to this name; otherwise the check would
        // read the answer to an earlier case.
        files.messages.told.clear();
        game.savedGamesForm.name = c.name;
        saveGame(game);
        EXPECT_EQ(files.messages.told.at(0), c.message) << c.name;
        // The message and the folder must agree: a file exists exactly when the save was reported
        // as done.
        EXPECT_EQ(files.has(c.name + ".sav"), c.message == "Tilanne talletettu") << c.name;
    }
    // The form's list holds the three accepted names after the saves. The empty name was saved
    // last and still comes first, so the list is not in the order of saving.
    EXPECT_EQ(game.savedGamesForm.files, (FileNames{".sav", "yksitoista1.sav", "äääääääääää.sav"}));
}

TEST_F(SavedGames, ACarThatTheFileCannotHoldIsToldOf) {
    // A picture made from a bitmap has no car number to store. The game is saved all the same,
    // with no car in the file, and the second message tells the player so.
    game.career.car.picture = CarPicture(Bitmap{{30, 20}, {}});
    game.savedGamesForm.name = "oma";
    saveGame(game);
    ASSERT_EQ(files.messages.told.size(), 2U);
    EXPECT_EQ(files.messages.told[0], "Tilanne talletettu");
    EXPECT_EQ(files.messages.told[1], "Autosi ei tallentunut tilanteeseen, koska se ei ole autokaupan malli. "
                                      "Sen osat, työstöt ja säädöt tallentuivat.");
    EXPECT_EQ(readSavedGame(*files.contentOf("oma.sav"))->car, std::nullopt);
}

TEST_F(SavedGames, TheWriterPicksEveryListItemInTurn) {
    // Two spares picked, and the first catalogue pick lets go of the spare: three prices drawn.
    testing::ScriptedRandom scripted{0.9, 0.0, 0.5};
    // The fixture's game draws from a seeded source, so this test needs another game built on the
    // scripted one to count the draws exactly.
    GameInFolder other{scripted};
    other.game.career.car.spares = {"vakio nokka", "180 nokka"};
    other.game.career.car.lists[PartKind::Gearbox] = {"4-v", "5-v"};
    other.game.savedGamesForm.name = "lista";
    saveGame(other.game);
    EXPECT_EQ(scripted.left(), 0U) << "each spare picked draws its price";
    // The form is left on the last item picked. Since no spare was picked any more by then, the
    // second gearbox drew no price, which is why three draws are enough for four items.
    EXPECT_EQ(other.game.partsForm.pick.name, "5-v");
    EXPECT_FALSE(other.game.partsForm.selectedSpare);
}

TEST_F(SavedGames, AFailedWriteLeavesTheOldFileWhole) {
    // The old file has to be there before the folder is locked, because afterwards the test could
    // not put it there either.
    files.put("vanha.sav", handWritten);
    if (!files.makeReadOnly()) {
        GTEST_SKIP() << "this user can write into a read-only folder";
    }
    game.savedGamesForm.name = "vanha";
    saveGame(game);
    EXPECT_EQ(files.messages.last(), "Tilannetta ei voitu tallentaa. Kansio voi olla kirjoitussuojattu tai "
                                     "levy täynnä.");
    EXPECT_EQ(files.contentOf("vanha.sav"), handWritten);
}

// Returns a copy of the reference with one line replaced, leaving the reference itself as it is.
// Lines are counted from 1, so 5 is the team name and 119 is the number of spare parts.
std::string withLine(std::size_t number, std::string_view replacement) {
    return testing::withLine(handWritten, number, replacement);
}

TEST_F(SavedGames, ABadFileIsRefusedAndChangesNothing) {
    const std::string damaged = "Tilannetta ei voitu lukea. Tiedosto puuttuu, on vioittunut tai liian suuri.";
    struct Case {
        std::string what;
        std::optional<std::string> file;
    };
    const std::string huge(2'000'000, ' ');
    // Apart from the missing, shortened and oversized files, each case spoils a single line, so
    // the refusal can be traced to that line. Two billion still fits a 32-bit integer, so that
    // count has to be refused for being impossible and not for overflowing. The file cut inside a
    // list announces one cooler and then ends before naming it.
    for (const Case& c : {
             Case{"missing", std::nullopt},
             Case{"cut short", handWritten.substr(0, handWritten.size() / 2)},
             Case{"cut inside a list", handWritten.substr(0, handWritten.rfind("Pieni cooler"))},
             Case{"far too large", handWritten + huge},
             Case{"a flag of the wrong form", withLine(15, "Kyllä")},
             Case{"a count of two billion", withLine(119, " 2000000000 ")},
             Case{"a number that is nan", withLine(116, " nan ")},
             Case{"a level of 7", withLine(114, " 7 ")},
             Case{"a division that is none", withLine(6, "6")},
             Case{"a car number that is no car", withLine(4, " 99 ")},
             Case{"a money with a fraction", withLine(2, "12.5")},
             Case{"a tick of 2", withLine(50, " 2 ")},
             Case{"a clearance of 0", withLine(75, "0")},
         }) {
        // Removes the file of the round before, so that no case can read a leftover. Removing a
        // file that does not exist is not an error, which the first round depends on.
        std::filesystem::remove(game.folder / "bad.sav");
        if (c.file) {
            files.put("bad.sav", *c.file);
        }
        // Both copies are taken before the file is opened. A reader that filled in the career step
        // by step and then gave up halfway would differ from them.
        const CareerState before = game.career;
        const Screen screen = game.screen;
        pick("bad.sav");
        openSavedGame(game);
        EXPECT_EQ(files.messages.last(), damaged) << c.what;
        EXPECT_EQ(game.career, before) << c.what;
        EXPECT_EQ(game.screen, screen) << c.what;
        // For the missing file both sides are empty, which also shows that trying to open it does
        // not create it.
        EXPECT_EQ(files.contentOf("bad.sav"), c.file) << c.what;
    }
}

TEST_F(SavedGames, NoTextOfTheFileIsLongerThanTheGameMakesIt) {
    struct Case {
        std::string what;
        std::size_t line;
        std::size_t letters;
        bool read;
    };
    // Each limit is tried from the line it applies to: 36 is the engine slot, 120 the first spare,
    // 123 the first engine on the list, and 90 and 98 the first and last rivals. The name of
    // 990,000 letters keeps the whole file below a million bytes, so the length of the name, and
    // not the size of the file, must be what refuses it.
    for (const Case& c : {
             Case{"a team name as long as the files keep", 5, longestNameInFiles, true},
             Case{"a team name one letter longer", 5, longestNameInFiles + 1, false},
             Case{"a team name of 2000 letters", 5, 2000, false},
             Case{"a team name of a megabyte less the rest", 5, 990'000, false},
             Case{"the longest part name in a slot", 36, longestPartName, true},
             Case{"a longer part name in a slot", 36, longestPartName + 1, false},
             Case{"a longer spare part", 120, longestPartName + 1, false},
             Case{"a longer part on the engine list", 123, longestPartName + 1, false},
             Case{"the longest rival's name", 90, longestRosterName, true},
             Case{"a longer rival's name", 98, longestRosterName + 1, false},
         }) {
        // The letter is one byte in the file and two in UTF-8. A text of exactly the permitted
        // length is read, so the limit must count letters and not the bytes held in memory.
        const std::string file = withLine(c.line, std::string(c.letters, '\xe4')); // ä, a byte in the file
        EXPECT_EQ(readSavedGame(file).has_value(), c.read) << c.what;
        files.put("pitka.sav", file);
        files.messages.told.clear();
        previewSavedGame(game, "pitka.sav");
        // A preview of a good file tells nothing, so an empty list of messages means that it was
        // accepted.
        EXPECT_EQ(files.messages.told.empty(), c.read) << c.what << ": the preview refuses it as damaged";
    }
}

TEST_F(SavedGames, OnlyWhatFitsBackIntoItsFileIsReadOrSaved) {
    // A file ended by LF alone that is read and written back with CR LF: near the limit, too long for it.
    SavedGame saved = *readSavedGame(handWritten);
    // The name has 23 characters. With a line feed it takes 24 bytes, and 40,000 of them make
    // 960,000; with a carriage return as well they make 1,000,000 before the rest of the file is
    // added. The two forms therefore fall on either side of the limit.
    saved.lists.spares.assign(40'000, "2x50mm Dellorton tuplat");
    std::string unix = savedGameFile(saved);
    std::erase(unix, '\r');
    // These two checks guard the premise. If the format changed and both sizes fell on the same
    // side of a million, the test would stop here and not pass for the wrong reason.
    ASSERT_LT(unix.size(), 1'000'000U);
    ASSERT_GT(savedGameFile(saved).size(), 1'000'000U);
    files.put("iso.sav", unix);
    pick("iso.sav");
    openSavedGame(game);
    EXPECT_EQ(files.messages.last(),
              "Tilannetta ei voitu lukea. Tiedosto puuttuu, on vioittunut tai liian suuri.");

    // A career whose file could not be opened: nothing is written, nothing told done, and the cause told.
    struct Refused {
        std::string what;
        std::function<void(CareerState&)> set;
        std::string told;
    };
    for (const Refused& c : {
             Refused{
                 "so many spares that the file would be too large",
                 [](CareerState& career) { career.car.spares.assign(40'000, "2x50mm Dellorton tuplat"); },
                 "Tilannetta ei tallennettu, koska se olisi liian suuri avattavaksi. Myy ensin varaosia."},
             Refused{
                 "a team name longer than the file keeps, which no rule gives",
                 [](CareerState& career) { career.teamName.assign(longestNameInFiles + 1, 'W'); },
                 "Tilannetta ei tallennettu, koska sitä ei voisi avata: jokin sen arvoista on suurempi tai "
                 "pidempi kuin peli lukee tiedostosta."},
         }) {
        files.put("vanha.sav", handWritten);
        // Resetting the career keeps the spares of the first case out of the second, where they
        // would cause a different refusal.
        game.career = {};
        c.set(game.career);
        game.savedGamesForm.name = "vanha";
        files.messages.told.clear();
        saveGame(game);
        // The whole list is compared, so the reason must be the one message told, with no report
        // of success beside it.
        EXPECT_EQ(files.messages.told, std::vector<std::string>{c.told}) << c.what;
        EXPECT_EQ(files.contentOf("vanha.sav"), handWritten) << c.what;
    }
}

// Earlier versions marked a cheater's name again at every completion, so their files hold longer names than
// the game makes: such a game is previewed and opened with its name, which is saved again as it was read.
TEST_F(SavedGames, ANameMarkedAtEveryCompletionOpensAndIsSavedAgainAsRead) {
    // The name begins with 22 characters and grows by two at a time, so it meets the limit exactly
    // if the limit is even. The check after the loop stops the test if it overshoots.
    std::string marked = "Kaasujalka Racing Team";
    while (marked.size() < longestNameInFiles) {
        marked += " *";
    }
    ASSERT_EQ(marked.size(), longestNameInFiles);
    files.put("vanha.sav", withLine(5, marked));
    previewSavedGame(game, "vanha.sav");
    EXPECT_EQ(game.savedGamesForm.preview.teamName, marked);
    openSavedGame(game);
    EXPECT_EQ(files.messages.last(), "Tilanne avattu");
    EXPECT_EQ(game.career.teamName, marked);

    game.savedGamesForm.name = "uusi";
    saveGame(game);
    EXPECT_EQ(files.messages.last(), "Tilanne talletettu");
    const std::string written = files.contentOf("uusi.sav").value_or("");
    EXPECT_EQ(testing::withLine(written, 5, marked), written);
}

TEST_F(SavedGames, OpenAndDeleteTouchOnlySavedGamesOfTheFolder) {
    files.put("auto.tal", "x");
    const CareerState before = game.career;
    // One name has another ending, one climbs out of the folder, one is an absolute path and one
    // holds a backslash. Opening and deleting must both refuse each of them, and each with its own
    // message.
    for (const std::string name : {"auto.tal", "../peli.sav", "/tmp/peli.sav", "a\\b.sav"}) {
        pick(name);
        openSavedGame(game);
        EXPECT_EQ(files.messages.last(), "Avata voi vain tämän kansion .sav tiedostoja") << name;
        deleteSavedGame(game);
        EXPECT_EQ(files.messages.last(), "Poistaa voi vain tämän kansion .sav tiedostoja") << name;
    }
    EXPECT_EQ(game.career, before);
    EXPECT_TRUE(files.has("auto.tal"));

    files.put("muu.sav", handWritten);
    pick("*.sav");
    deleteSavedGame(game);
    EXPECT_TRUE(files.has("muu.sav")) << "a name is never a pattern";
    // Deleting a file that is not there leaves the preview as it was; the marker set when picking
    // is still in place.
    pick("poissa.sav");
    deleteSavedGame(game);
    EXPECT_EQ(files.messages.last(), "Tiedostoa ei löytynyt, joten mitään ei poistettu");
    EXPECT_EQ(game.savedGamesForm.preview.teamName, "previewed");

    // The ending is accepted in capitals too. After a deletion that succeeds, both the preview and
    // the name are emptied, so the form no longer points at a file that is gone.
    files.put("PELI.SAV", handWritten);
    pick("PELI.SAV");
    deleteSavedGame(game);
    EXPECT_FALSE(files.has("PELI.SAV"));
    EXPECT_EQ(game.savedGamesForm.preview.teamName, "");
    EXPECT_EQ(game.savedGamesForm.name, "");
}

TEST_F(SavedGames, OnlyTheMainWindowsTilanneCanSave) {
    files.put("vanha.sav", savedGameFile(savedGameOf(game)));
    showSavedGamesAtStart(game);
    EXPECT_FALSE(game.savedGamesForm.canSave);
    EXPECT_TRUE(game.screen.isShown(Window::Start));
    EXPECT_EQ(game.savedGamesForm.files, FileNames{"vanha.sav"});
    // The start window is still shown at this point, so closing the saved games leads on to the
    // main window and hides the start window.
    closeSavedGames(game);
    EXPECT_TRUE(game.screen.isShown(Window::Main));
    EXPECT_FALSE(game.screen.isShown(Window::Start));

    game.screen.show(Window::GaragePanel);
    showSavedGames(game);
    EXPECT_TRUE(game.savedGamesForm.canSave);
    EXPECT_TRUE(game.screen.isShown(Window::SavedGames));
    EXPECT_FALSE(game.screen.isShown(Window::GaragePanel));
}

TEST_F(SavedGames, ClosingTheLastWindowEndsTheProgram) {
    game.screen.show(Window::PicturePanel); // left shown from the garage of a game before; on no page now
    showSavedGamesAtStart(game);
    // The start window is closed first, while the saved games keep the program alive. The picture
    // panel does not count as a window, so closing the saved games after that ends the program
    // even though the panel is still marked as shown.
    closeStartWindow(game);
    EXPECT_FALSE(game.screen.hasQuit()) << "the saved games are still shown";
    closeSavedGames(game);
    EXPECT_TRUE(game.screen.hasQuit()) << "no window is left";
}

TEST_F(SavedGames, OpeningNeedsAPreview) {
    files.put("peli.sav", handWritten);
    // The name alone is set and no preview is marked as shown, so opening refuses although the
    // file exists and is good.
    game.savedGamesForm.name = "peli.sav";
    openSavedGame(game);
    EXPECT_EQ(files.messages.last(), "Ei ole valittuna mitään!");
    previewSavedGame(game, "");
    EXPECT_EQ(files.messages.last(), "Ei löydy tiedostoa");
}

TEST_F(SavedGames, AThousandMetreDivisionOutsideTheLeagueIsBroughtIntoIt) {
    for (const auto& [line, division] :
         {std::pair{"7", LongDistanceDivision::Four}, std::pair{"2.5", LongDistanceDivision::Four},
          std::pair{"-1", LongDistanceDivision::Zero}, std::pair{"3", LongDistanceDivision::Three}}) {
        files.put("liiga.sav", withLine(7, line));
        pick("liiga.sav");
        openSavedGame(game);
        EXPECT_EQ(files.messages.last(), "Tilanne avattu") << line;
        EXPECT_EQ(game.career.standings.longDistance.division, division) << line;
    }
}

TEST_F(SavedGames, ATeamNameThatIsACodeActsBetweenTheMoneyAndTheRest) {
    // The reference file holds 12500. If the code in the name acted before the saved money was
    // restored, that sum would overwrite the 100000.
    files.put("huijari.sav", withLine(5, "Sprintyskassa"));
    pick("huijari.sav");
    openSavedGame(game);
    EXPECT_EQ(game.career.money, 100000) << "the code comes after the saved money";
    EXPECT_TRUE(game.career.cheater);
}

TEST_F(SavedGames, TheRevLimiterAndTheClutchAreOfferedAgain) {
    files.put("peli.sav", withLine(69, " 0 "));
    // Both offers are withdrawn first, so finding them made again can only be the effect of
    // opening the file.
    game.career.car.machining[Machining::RevLimiterRemoved].offered = false;
    game.career.car.machining[Machining::TwinPlateClutch].offered = false;
    pick("peli.sav");
    openSavedGame(game);
    EXPECT_TRUE(game.career.car.machining[Machining::RevLimiterRemoved].offered);
    EXPECT_TRUE(game.career.car.machining[Machining::TwinPlateClutch].offered);
}

TEST_F(SavedGames, ALineBreakOrALetterOutsideTheFilesAlphabetIsWrittenAsAQuestionMark) {
    // Written as it is, the line break would split the name over two lines and push every later
    // field down by one. The snowman does not exist in Windows-1252; it takes three bytes in UTF-8
    // but becomes a single question mark, and the ä is kept.
    game.career.teamName = "Kaksi\nriviä ☃";
    game.savedGamesForm.name = "merkit";
    saveGame(game);
    const auto saved = readSavedGame(*files.contentOf("merkit.sav"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->teamName, "Kaksi?riviä ?");
}

/// Changes a good file in one of the ways that files get damaged.
std::string mutated(std::string file, std::mt19937& engine) {
    // Gives an index from 0 to one below the limit. Zero needs its own answer, since subtracting
    // one from an unsigned zero would wrap round to the largest value and the index would run far
    // out of range.
    const auto below = [&engine](std::size_t limit) {
        return limit == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, limit - 1)(engine);
    };
    std::vector<std::string> lines;
    // Cuts at the line feeds and leaves the carriage returns on the lines, so that joining with a
    // line feed restores the line ends. If no line feed is left, the end of the file is used and
    // the loop stops after that piece.
    for (std::size_t at = 0; at < file.size();) {
        const std::size_t end = std::min(file.find('\n', at), file.size());
        lines.push_back(file.substr(at, end - at));
        at = end + 1;
    }
    // These values are wrong for many fields but right for some: "True" fits a flag and an empty
    // line fits a part slot. They carry no carriage return, so a file changed with them has mixed
    // line ends.
    const auto oddValues = std::to_array<std::string>({"", " ", "nan", " 2000000000 ", "-1", " 7 ", "True",
                                                       "x", "1e400", "0x10", "-0", " 3,5 ", "\xff\xfe"});
    // The first two kinds of damage work on bytes and return at once; the others work on whole
    // lines and go on to the joining below. A file can also come out unchanged, when a byte is
    // replaced by itself or a line is swapped with itself.
    switch (below(6)) {
    case 0: file[below(file.size())] = static_cast<char>(below(256)); return file;
    case 1: return file.substr(0, below(file.size()));
    case 2: lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(below(lines.size()))); break;
    case 3:
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(below(lines.size())),
                     oddValues[below(oddValues.size())]);
        break;
    case 4: lines[below(lines.size())] = oddValues[below(oddValues.size())]; break;
    default: std::swap(lines[below(lines.size())], lines[below(lines.size())]); break;
    }
    std::string joined;
    for (const std::string& line : lines) {
        joined.append(line).append("\n");
    }
    return joined;
}

TEST_F(SavedGames, EveryDamagedFileIsEitherReadOrRefusedWithNothingChanged) {
    // The fixed seed repeats the same damage on each run with the same standard library, so a
    // failure can be found again by its trial number.
    std::mt19937 engine(2024);
    int read = 0;
    for (int trial = 0; trial < 2000; ++trial) {
        const std::string file = mutated(handWritten, engine);
        files.put("m.sav", file);
        const CareerState before = game.career;
        pick("m.sav");
        files.messages.told.clear();
        openSavedGame(game);
        // The reader is asked separately for its verdict, and the window must have come to the
        // same one: opened if the file reads, refused with a single message and an unchanged
        // career if it does not.
        const auto saved = readSavedGame(file);
        if (saved) {
            ++read;
            ASSERT_EQ(files.messages.told.back(), "Tilanne avattu") << trial;
            // A control character read from the file is written back as "?"; from then on nothing changes.
            const auto again = readSavedGame(savedGameFile(*saved));
            ASSERT_TRUE(again) << trial;
            ASSERT_EQ(savedGameFile(*again), savedGameFile(*saved)) << trial;
        } else {
            ASSERT_EQ(files.messages.told.size(), 1U) << trial;
            ASSERT_EQ(game.career, before) << trial;
        }
        // Whatever the verdict, opening must leave the file on disk as it was.
        ASSERT_EQ(files.contentOf("m.sav"), file) << trial;
        game.career = {};
    }
    // Of the 2000 files more than 100 must be read and more than 100 refused. Outside these bounds
    // one of the two branches above would hardly be tested, and the test could pass without
    // showing much.
    EXPECT_GT(read, 100);
    EXPECT_LT(read, 1900);
}

} // namespace
} // namespace sprintys
