/*
 * Turns a career into a .sav file of text lines and back, and runs the window that lists,
 * previews, saves, opens and deletes those files. Saving goes from the career through savedGameOf
 * to a SavedGame and through savedGameFile to bytes; opening goes the other way through
 * readSavedGame and restore. Writer and reader have to go through the same lines in the same
 * order. An opened file changes the career only once it has been read and accepted as a whole. The
 * picked name, the preview and the file list live in savedGamesForm, which the window's functions
 * share.
 */
#include "shell/saved_games.h"

#include "car/part_lists.h"
#include "car/performance.h"
#include "common/files.h"
#include "common/text.h"
#include "knockout/competition_table.h"
#include "knockout/knockout.h"
#include "racing/long_distance.h"
#include "racing/seasons.h"
#include "shell/car_numbers.h"
#include "shell/team_name.h"

#include <algorithm>
#include <limits>

namespace sprintys {
namespace {

using enum Trophy;

constexpr std::size_t largestFile = 1'000'000; // bytes; a real one is a few kilobytes
constexpr std::string_view extension = ".sav";
constexpr std::size_t longestName = 11;
constexpr std::int64_t intLimit = std::numeric_limits<int>::max();

/// The two championships, the 1000 m and the cup: each is shown and won on lines of its own.
constexpr std::array pairedTrophies{National, LongDistance, TopFuel, Cup};
/// The classes and the world title: first all six shown, then all six won.
constexpr std::array groupedTrophies{SmallCars, Historic, RearDrive, FrontDrive, NaturallyAspirated, World};

void writeTag(LineWriter& file, bool won) {
    file.text(won ? "1" : "0");
}

/// Wins, losses and points: counted up from nought.
int tally(LineReader& file) {
    return static_cast<int>(file.wholeText(0, mostCount));
}

bool readTag(LineReader& file) {
    return file.wholeText(0, 1) == 1;
}

/// A longer line names no division.
constexpr std::size_t longestDivisionName = [] {
    std::size_t longest = 0;
    for (const QuarterMileDivision division : allOf<QuarterMileDivision>()) {
        longest = std::max(longest, divisionName(division).size());
    }
    return longest;
}();

QuarterMileDivision readDivision(LineReader& file) {
    const std::string name = file.text(longestDivisionName);
    for (const QuarterMileDivision division : allOf<QuarterMileDivision>()) {
        if (divisionName(division) == name) {
            return division;
        }
    }
    file.refuse();
    return {};
}

/// A 1000 m division outside 0 to 4 is brought into the league, as its rivals would race it.
LongDistanceDivision readLongDivision(LineReader& file) {
    return longDistanceDivisionOf(file.decimalText());
}

std::string numberLine(double value) {
    return numberText(value);
}

CarPicture savedCarPicture(std::optional<int> number) {
    const auto vehicle = number ? savedCar(*number) : std::nullopt;
    return vehicle ? CarPicture(*vehicle) : CarPicture();
}

// Used before a file is read, opened or deleted: a name with another ending is turned away even if
// such a file exists.
bool isSavedGameName(std::string_view name) {
    return isPlainFileName(name) && hasExtension(name, extension);
}

// A bad name, an unreadable file and a failed parse end in the same message, so callers just
// return when they get nothing.
std::optional<SavedGame> loadSavedGame(Game& game, std::string_view name) {
    const auto file = isSavedGameName(name) ? readFile(game.folder, name, largestFile) : std::nullopt;
    auto saved = file ? readSavedGame(*file) : std::nullopt;
    if (!saved) {
        game.messages.tell("Tilannetta ei voitu lukea. Tiedosto puuttuu, on vioittunut tai liian suuri.");
    }
    return saved;
}

void restoreTrophies(TrophyShelf& shelf, const TrophyShelf& saved) {
    for (const Trophy trophy : pairedTrophies) {
        shelf[trophy] = saved[trophy];
    }
    for (const Trophy trophy : groupedTrophies) {
        // A won class or world title is taken as shown even if the file says otherwise; the paired
        // trophies keep both flags as saved.
        shelf[trophy] = {.won = saved[trophy].won, .shown = saved[trophy].shown || saved[trophy].won};
    }
}

/// In the order of the file's own reader, because a team name that is a code acts in the middle of it.
void restore(Game& game, const SavedGame& saved) {
    CareerState& career = game.career;
    replaceSpares(game, saved.lists.spares);
    career.car.lists = saved.lists.lists;
    career.money = saved.money;
    career.loan.debt = saved.debt;
    // Values set above this line are open to what a code does, while those set below overwrite its
    // effect. Money and debt come before it and the cheater flag after it, so moving an assignment
    // across this line changes the result for such names.
    renameTeam(game, saved.teamName);

    QuarterMileSeries& quarterMile = career.standings.quarterMile;
    LongDistanceSeries& longDistance = career.standings.longDistance;
    quarterMile.division = saved.division;
    longDistance.division = saved.longDivision;
    quarterMile.racesLeft = saved.racesLeft;
    longDistance.racesLeft = saved.longRacesLeft;
    quarterMile.points = saved.points;
    longDistance.points = saved.longPoints;
    career.sponsor.fee = saved.fee;
    career.car.weight = saved.weight;
    restoreTrophies(career.trophies, saved.trophies);
    restoreCarBlock(career, saved.carBlock);
    career.wins = saved.wins;
    career.losses = saved.losses;
    career.score = saved.score;
    quarterMile.opponentPoints = saved.opponentPoints;
    career.standings.roster = saved.roster;

    career.car.machining[Machining::Nitrous].done = saved.nitrous; // no purchase: nothing is charged
    career.competitions.worldTour = saved.worldTour;
    // The file holds a single level, so the named and the career level are set to the same one.
    setPlayingLevel(game, saved.level);
    career.difficulty.named = saved.level;
    career.difficulty.career = saved.level;
    career.fuel = {
        .used = saved.fuelUsed, .contract = saved.fuelContract, .nitrousShots = saved.nitrousShots};
    career.cheater = saved.cheater;

    setCarPicture(game, savedCarPicture(saved.car));
    career.sponsor.sticker = saved.sticker;
    // A new rival from the opened division, without the level's bonus.
    career.nextOpponent.car = drawLeagueOpponent(game, 0);
    game.screen.loadAllWindows();

    // Needs the trophies restored above, since it opens what has not been won.
    openUnwonCompetitions(career);
    // A career with its ten trophies was scored when it was completed.
    career.completionScored = allWon(career.trophies);
}

void clearPreview(SavedGamesForm& form) {
    form.preview = {};
    form.name.clear();
}

} // namespace

// Copies the career without changing it. The car number stays empty for a picture that
// savedCarNumber has no number for, and a level past Professional is stored as Professional, the
// highest that readSavedGame takes. Power and the rival's power and gearing are stored too, but
// restore uses none of them: power feeds the preview, and the rival is drawn anew.
SavedGame savedGameOf(const Game& game) {
    const CareerState& career = game.career;
    const QuarterMileSeries& quarterMile = career.standings.quarterMile;
    const LongDistanceSeries& longDistance = career.standings.longDistance;
    return {
        .power = career.performance.power,
        .money = career.money,
        .debt = career.loan.debt,
        .car = savedCarNumber(career.car.picture),
        .teamName = career.teamName,
        .division = quarterMile.division,
        .longDivision = longDistance.division,
        .racesLeft = quarterMile.racesLeft,
        .longRacesLeft = longDistance.racesLeft,
        .points = quarterMile.points,
        .longPoints = longDistance.points,
        .sticker = career.sponsor.sticker,
        .fee = career.sponsor.fee,
        .weight = career.car.weight,
        .trophies = career.trophies,
        .carBlock = carBlockOf(career),
        .wins = career.wins,
        .losses = career.losses,
        .score = career.score,
        .opponentPoints = quarterMile.opponentPoints,
        .roster = career.standings.roster,
        .opponentPower = career.nextOpponent.car.power,
        .opponentGearing = career.nextOpponent.car.gearing,
        .nitrous = career.car.has(Machining::Nitrous),
        .worldTour = career.competitions.worldTour,
        .level = std::min(career.difficulty.playing, Level::Professional),
        .nitrousShots = career.fuel.nitrousShots,
        .fuelUsed = career.fuel.used,
        .fuelContract = career.fuel.contract,
        .cheater = career.cheater,
        .lists = carListsOf(career.car),
    };
}

// The lines carry no field names, so their order is the format: each line written here must be
// matched by a read at the same place in readSavedGame, and of the same kind, since text, number
// and flag lines are read by different calls.
std::string savedGameFile(const SavedGame& saved) {
    LineWriter file;
    file.text(numberLine(saved.power));
    file.text(numberLine(static_cast<double>(saved.money)));
    file.text(numberLine(static_cast<double>(saved.debt)));
    file.numberOrEmpty(saved.car);
    file.text(saved.teamName);
    file.text(divisionName(saved.division));
    file.text(divisionName(saved.longDivision));
    for (const int value : {saved.racesLeft, saved.longRacesLeft, saved.points, saved.longPoints}) {
        file.text(numberLine(value));
    }
    // Stored from 1 up, so the first sponsor is 1; an empty line means no sticker. The reader
    // takes the 1 off again.
    file.numberOrEmpty(saved.sticker ? std::optional(static_cast<int>(indexOf(*saved.sticker)) + 1)
                                     : std::nullopt);
    file.text(numberLine(saved.fee));
    file.text(numberLine(saved.weight));
    // Eight lines that alternate between shown and won. The groups below instead give six shown
    // lines and then six won lines.
    for (const Trophy trophy : pairedTrophies) {
        file.flag(saved.trophies[trophy].shown);
        writeTag(file, saved.trophies[trophy].won);
    }
    for (const Trophy trophy : groupedTrophies) {
        file.flag(saved.trophies[trophy].shown);
    }
    for (const Trophy trophy : groupedTrophies) {
        writeTag(file, saved.trophies[trophy].won);
    }
    writeCarBlock(file, saved.carBlock);
    file.text(numberLine(saved.wins));
    file.text(numberLine(saved.losses));
    file.text(numberLine(saved.score));
    for (const int points : saved.opponentPoints) {
        file.text(numberLine(points));
    }
    for (const std::string& name : saved.roster) {
        file.text(name);
    }
    file.text(numberLine(saved.opponentPower));
    file.text(numberLine(saved.opponentGearing));
    file.number(saved.nitrous ? 1 : 0);
    for (const RoundState& round : saved.worldTour) {
        file.flag(round.shown);
    }
    for (const RoundState& round : saved.worldTour) {
        writeTag(file, round.won);
    }
    // The position in the enum is what is stored, so reordering Level would change the meaning of
    // files already saved.
    file.number(static_cast<double>(indexOf(saved.level)));
    file.text(numberLine(saved.nitrousShots));
    file.number(saved.fuelUsed);
    file.flag(!saved.fuelContract); // the contract button is disabled while a contract runs
    file.flag(saved.cheater);
    writeCarLists(file, saved.lists);
    return file.bytes();
}

// A bad line does not stop the reading: the reader's verdict is asked for once, at the end, and
// until then no field can be relied on.
std::optional<SavedGame> readSavedGame(std::string_view bytes) {
    constexpr int highestCarNumber = 82;
    constexpr double highestFuelGauge = 1e9; // twips
    LineReader file(bytes);
    SavedGame saved;
    saved.power = file.wholeText();
    saved.money = file.wholeText(-mostMoney, mostMoney);
    saved.debt = file.wholeText(-mostMoney, mostMoney);
    // An empty line is a career without a car, or with one that is no dealer's model.
    saved.car = file.wholeNumberOrEmpty(1, highestCarNumber);
    saved.teamName = file.text(longestNameInFiles);
    saved.division = readDivision(file);
    saved.longDivision = readLongDivision(file);
    saved.racesLeft = file.wholeText();
    saved.longRacesLeft = file.wholeText();
    saved.points = tally(file);
    saved.longPoints = tally(file);
    if (const auto sticker = file.wholeNumberOrEmpty(1, enumCount<Sponsor>)) {
        saved.sticker = static_cast<Sponsor>(*sticker - 1);
    }
    saved.fee = file.decimalText();
    saved.weight = file.wholeText();
    for (const Trophy trophy : pairedTrophies) {
        saved.trophies[trophy].shown = file.flag();
        saved.trophies[trophy].won = readTag(file);
    }
    for (const Trophy trophy : groupedTrophies) {
        saved.trophies[trophy].shown = file.flag();
    }
    for (const Trophy trophy : groupedTrophies) {
        saved.trophies[trophy].won = readTag(file);
    }
    saved.carBlock = readCarBlock(file);
    saved.wins = tally(file);
    saved.losses = tally(file);
    saved.score = file.decimalText();
    for (int& points : saved.opponentPoints) {
        points = tally(file);
    }
    for (std::string& name : saved.roster) {
        name = file.text(longestRosterName);
    }
    // Not restored: the table's power and the rival's points, which may together pass the most of a count.
    saved.opponentPower = static_cast<int>(file.wholeText(-intLimit, intLimit));
    saved.opponentGearing = file.decimalText();
    saved.nitrous = file.wholeNumber(0, 1) == 1;
    for (RoundState& round : saved.worldTour.values) {
        round.shown = file.flag();
    }
    for (RoundState& round : saved.worldTour.values) {
        round.won = readTag(file);
    }
    // The range ends at Professional, which keeps the cast within the levels that savedGameOf can
    // store.
    saved.level = static_cast<Level>(file.wholeNumber(0, static_cast<int>(Level::Professional)));
    saved.nitrousShots = file.wholeText();
    saved.fuelUsed = file.decimalNumber(0, highestFuelGauge);
    // Undoes the writer's negation: a set flag means that no contract runs.
    saved.fuelContract = !file.flag();
    saved.cheater = file.flag();
    saved.lists = readCarLists(file);
    // What it would write back must fit too: LF alone grows to CR LF, "5" to " 5 ".
    if (!file.succeeded() || savedGameFile(saved).size() > largestFile) {
        return std::nullopt;
    }
    return saved;
}

void showSavedGames(Game& game) {
    showOnlyView(game.screen, Window::SavedGames);
    game.savedGamesForm.canSave = true;
    refreshSavedGameList(game);
    // Refreshes the power figure that savedGameOf copies into the file, as saving does not recount
    // it.
    recountPerformance(game.career);
}

void showSavedGamesAtStart(Game& game) {
    // From the start window a game can be opened but not saved; closeSavedGames sets this back to
    // true.
    game.savedGamesForm.canSave = false;
    refreshSavedGameList(game);
    game.screen.show(Window::SavedGames);
}

void nameSavedGame(Game& game, std::string name) {
    game.savedGamesForm.name = std::move(name);
}

void refreshSavedGameList(Game& game) {
    game.savedGamesForm.files = listFiles(game.folder, extension);
}

void previewSavedGame(Game& game, std::string_view fileName) {
    SavedGamesForm& form = game.savedGamesForm;
    // Kept even if the read below fails, so that a damaged file can still be picked and deleted;
    // the former preview then stays as it was.
    form.name = fileName;
    if (form.name.empty()) {
        return game.messages.tell("Ei löydy tiedostoa");
    }
    const auto saved = loadSavedGame(game, form.name);
    if (!saved) {
        return;
    }
    form.preview = {.shown = true,
                    .teamName = saved->teamName,
                    .car = savedCarPicture(saved->car),
                    .power = saved->power,
                    .money = saved->money,
                    .division = saved->division,
                    .file = form.name};
}

void saveGame(Game& game) {
    SavedGamesForm& form = game.savedGamesForm;
    // The length is judged without the extension, so 11 characters plus .sav is the longest file
    // name. A dot is refused, so the name that a preview leaves in the form, such as peli.sav,
    // must be given again without its ending before saving.
    if (characterCount(form.name) > longestName || form.name.find('.') != std::string::npos) {
        return game.messages.tell("Nimessä ei saa olla pisteitä, eikä se saa olla yli 11 merkkiä");
    }
    const std::string fileName = form.name + std::string(extension);
    if (!isPlainFileName(fileName)) {
        return game.messages.tell("Nimessä ei saa olla kauttaviivoja eikä erikoismerkkejä");
    }
    // The snapshot, its bytes and both checks come before anything is written, so a refusal leaves
    // an existing file of that name as it was.
    const SavedGame saved = savedGameOf(game);
    const std::string file = savedGameFile(saved);
    // loadSavedGame reads with this same limit, so a larger file could be written but not opened.
    if (file.size() > largestFile) {
        return game.messages.tell(
            "Tilannetta ei tallennettu, koska se olisi liian suuri avattavaksi. Myy ensin "
            "varaosia.");
    }
    // A trial read catches values that the writer takes but the reader refuses, for instance money
    // beyond mostMoney or a team name longer than longestNameInFiles.
    if (!readSavedGame(file)) {
        return game.messages.tell("Tilannetta ei tallennettu, koska sitä ei voisi avata: jokin sen arvoista "
                                  "on suurempi tai pidempi kuin peli lukee tiedostosta.");
    }
    if (!writeFile(game.folder, fileName, file)) {
        return game.messages.tell("Tilannetta ei voitu tallentaa. Kansio voi olla kirjoitussuojattu tai levy "
                                  "täynnä.");
    }
    pickThroughLists(game);
    game.messages.tell("Tilanne talletettu");
    // The car exists but got no number, so opening this file will give an empty car picture,
    // though with the parts and the setup.
    if (hasCar(game.career) && !saved.car) {
        game.messages.tell("Autosi ei tallentunut tilanteeseen, koska se ei ole autokaupan malli. Sen osat, "
                           "työstöt ja säädöt tallentuivat.");
    }
    refreshSavedGameList(game);
}

void openSavedGame(Game& game) {
    SavedGamesForm& form = game.savedGamesForm;
    // A team name may well be empty: the player can empty the box, and a code wipes it.
    if (form.name.empty() || !form.preview.shown) {
        return game.messages.tell("Ei ole valittuna mitään!");
    }
    if (!isSavedGameName(form.name)) {
        return game.messages.tell("Avata voi vain tämän kansion .sav tiedostoja");
    }
    // Read afresh by the name in the form, not taken from the preview, since the file or the name
    // may have changed in the meantime.
    const auto saved = loadSavedGame(game, form.name);
    if (!saved) {
        return;
    }
    // Done only after the read has succeeded: a file that fails to open leaves the present career
    // and its competition as they were.
    if (isCompetitionRunning(game)) {
        endKnockout(game); // the competition belonged to the career that the file replaces
    }
    restore(game, *saved);
    game.messages.tell("Tilanne avattu");
    game.screen.hide(Window::Start);
    game.screen.show(Window::Main);
    game.screen.hide(Window::SavedGames);
}

// Each check ends the call with a message of its own. The picked name and the preview are cleared
// only after the file is gone, so a failed attempt can be repeated.
void deleteSavedGame(Game& game) {
    SavedGamesForm& form = game.savedGamesForm;
    if (form.name.empty()) {
        return game.messages.tell("Valitse ensin poistettava tiedosto");
    }
    if (!isSavedGameName(form.name)) {
        return game.messages.tell("Poistaa voi vain tämän kansion .sav tiedostoja");
    }
    if (!fileExists(game.folder, form.name)) {
        return game.messages.tell("Tiedostoa ei löytynyt, joten mitään ei poistettu");
    }
    if (!removeFile(game.folder, form.name)) {
        return game.messages.tell("Tiedostoa ei voitu poistaa");
    }
    clearPreview(form);
    refreshSavedGameList(game);
}

void startAnotherGame(Game& game) {
    game.screen.hide(Window::SavedGames);
    // Makes the start window come up with its form and not with the loader's progress panel.
    game.startForm.loading = false;
    game.screen.show(Window::Start);
}

void closeSavedGames(Game& game) {
    game.screen.hide(Window::SavedGames);
    // With the start window still open, closing the list leads on to the main window, with the
    // career as it stands in memory.
    if (game.screen.isShown(Window::Start)) {
        game.screen.hide(Window::Start);
        game.screen.show(Window::Main);
    }
    game.savedGamesForm.canSave = true;
    // Opened from the start window, which was closed since: the last window goes, and the program with it.
    if (!game.screen.showsAnyWindow()) {
        game.screen.quit();
    }
}

} // namespace sprintys
