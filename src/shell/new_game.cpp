/*
 * Handles the start window and turns its form into a fresh career by means of a timed loader.
 * startLoading starts the timer, and loaderTick advances the bar and runs the stages whose
 * thresholds have been reached, from the first one on, until the last tick opens the main window.
 * Because stages run again on later ticks, their writes must give the same result when repeated,
 * and a later stage settles a value that an earlier one also set. resetCareer makes many of the
 * same writes in one go, through the same helpers.
 */
#include "shell/new_game.h"

#include "car/part_lists.h"
#include "common/opponent_tables.h"
#include "knockout/competition_table.h"
#include "knockout/knockout.h"
#include "shell/team_name.h"

#include <functional>

namespace sprintys {
namespace {

// Runs parallel to startDecades, so both need the same rows in the same order: row 3 is 1975.
constexpr std::array<int, 7> decadeYears{0, 1960, 1970, 1975, 1980, 1985, 1990}; // 0: refused

// Indexed by the playing level: the second level starts with 4000.
constexpr EnumArray<Level, Markka> startMoney{{6000, 4000, 3000, 3000}};

// The pieces of a fresh career, shared by the loader's stages and `resetCareer`.

void dropCar(Game& game) {
    setCarPicture(game, {});
}

// The rivals' quarter-mile points are not touched here; clearPointsAndSpares empties them.
void resetLeagues(DivisionStandings& standings) {
    standings.quarterMile.division = QuarterMileDivision::Five;
    standings.longDistance.division = LongDistanceDivision::Four;
    standings.quarterMile.racesLeft = racesPerSeason;
    standings.longDistance.racesLeft = racesPerSeason;
    standings.quarterMile.points = 0;
    standings.longDistance.points = 0;
}

constexpr std::array firstShelfTrophies{Trophy::National, Trophy::LongDistance, Trophy::TopFuel, Trophy::Cup,
                                        Trophy::World};
constexpr std::array classTrophies{Trophy::SmallCars, Trophy::Historic, Trophy::RearDrive, Trophy::FrontDrive,
                                   Trophy::NaturallyAspirated};

template <std::size_t Count>
void takeBack(TrophyShelf& shelf, const std::array<Trophy, Count>& trophies) {
    for (const Trophy trophy : trophies) {
        shelf[trophy] = {};
    }
}

/// The world map starts again, and with the shelf emptied every class and the tour may be won again.
void openKnockouts(CareerState& career) {
    career.competitions.worldTour = {};
    // Goes by the trophy shelf, so both groups of trophies must be taken back before this runs.
    openUnwonCompetitions(career);
}

void emptySlots(InstalledParts& parts, std::initializer_list<PartKind> kinds) {
    for (const PartKind kind : kinds) {
        parts[kind].clear();
    }
}

// At namespace scope the array behind an initializer_list lives as long as the program, so passing
// the list by value is enough.
constexpr auto firstSlots = {PartKind::Engine, PartKind::CylinderHead, PartKind::Camshaft,
                             PartKind::FuelSystem, PartKind::Gearbox};
constexpr auto lastSlots = {PartKind::RearAxle,        PartKind::Turbocharger,  PartKind::Intercooler,
                            PartKind::ExhaustManifold, PartKind::ExhaustPipes,  PartKind::Rims,
                            PartKind::Tyres,           PartKind::IntakeManifold};

void levelTheSetup(CarSetup& setup) {
    setup.front.height = 20;
    setup.rear.height = 20;
    setup.boost = 0;
}

void clearPointsAndSpares(Game& game) {
    game.career.standings.quarterMile.opponentPoints = {};
    game.career.car.machining[Machining::Nitrous].done = false;
    emptySpares(game);
}

inline constexpr int startTyreLife = 10;
inline constexpr int narrowTyreMarks = 60;

// Copies from `first` up to but not including `last`, so the loader's calls with 0 to 4 and 4 to
// opponentCount meet without a gap or an overlap.
void copyRoster(OpponentRoster& roster, std::size_t first, std::size_t last) {
    const OpponentRoster names = startRoster();
    std::copy(names.begin() + first, names.begin() + last, roster.begin() + first);
}

void firstOpponent(Game& game) {
    game.career.nextOpponent.car = {.picture = Vehicle::Mosse, .power = 45, .gearing = 3.5};
    game.career.car.tyreMarkWidth = narrowTyreMarks;
}

struct LoaderStage {
    int threshold;
    std::string_view caption; // empty: the caption stays
    std::function<void(Game&)> writes;
};

// Built once, on the first call. Thresholds must rise down the table, because loaderTick stops at
// the first one not yet reached. The stage at 17 sets tyreLife to 0 and the one at 25 sets it to
// startTyreLife; from tick 25 on both run in the same tick, and their order leaves it at 10.
const std::array<LoaderStage, 13>& loaderStages() {
    static const std::array<LoaderStage, 13> stages{{
        {2, "Ladataan alkumääritykset", [](Game&) {}}, // every window exists from the program's start
        {5, "",
         [](Game& game) {
             // Counting from 0, this stage runs on ticks 5 to 38, so these fields are set 34
             // times, the last time on the tick that opens the main window.
             CareerState& career = game.career;
             career.date.year = game.startForm.year;
             career.difficulty.named = game.startForm.levelShown;
             career.difficulty.career = career.difficulty.playing;
             career.money = startMoney[career.difficulty.playing];
             career.loan.debt = 0;
         }},
        {8, "",
         [](Game& game) {
             dropCar(game);
             renameTeam(game, game.startForm.teamName);
             resetLeagues(game.career.standings);
             // Cleared after the rename, so the flag ends false whatever the team name did to it.
             game.career.cheater = false;
             dropSponsor(game.career);
         }},
        {10, "",
         [](Game& game) {
             game.career.car.weight = 0;
             takeBack(game.career.trophies, firstShelfTrophies);
         }},
        {13, "",
         [](Game& game) {
             takeBack(game.career.trophies, classTrophies);
             openKnockouts(game.career);
         }},
        {15, "Ladataan osat",
         [](Game& game) {
             game.career.performance.cylinders.reset();
             emptySlots(game.career.car.parts, firstSlots);
         }},
        {17, "",
         [](Game& game) {
             emptySlots(game.career.car.parts, lastSlots);
             game.career.car.tyreLife = 0;
         }},
        {20, "Määritetään pisteet",
         [](Game& game) {
             levelTheSetup(game.career.setup);
             game.career.wins = 0;
             game.career.losses = 0;
             game.career.score = 0;
             game.career.completionScored = false;
         }},
        {23, "", clearPointsAndSpares},
        {25, "Divisioonat ja nimet",
         [](Game& game) {
             game.career.standings.quarterMile.division = QuarterMileDivision::Five;
             game.career.car.tyreLife = startTyreLife;
             copyRoster(game.career.standings.roster, 0, 4);
         }},
        {28, "",
         [](Game& game) {
             copyRoster(game.career.standings.roster, 4, opponentCount);
             firstOpponent(game);
         }},
        {30, "Päivitetään ikkunat", [](Game& game) { game.screen.loadAllWindows(); }},
        {35, "Avataan Sprintys", [](Game&) {}},
    }};
    return stages;
}

void openMainWindow(Game& game) {
    StartForm& form = game.startForm;
    game.screen.hide(Window::Start);
    game.screen.show(Window::Main);
    form.loading = false;
    // Back to 0 for the next load, since startLoading leaves the count alone.
    form.loaderTicks = 0;
    game.timers.loader.stop();
}

} // namespace

void moveLevelBar(Game& game, Level level) {
    setPlayingLevel(game, level);
}

void typeStartName(Game& game, const TypedName& name) {
    if (auto typed = typedTeamName(name, game.startForm.teamName)) {
        game.startForm.teamName = std::move(*typed);
    }
}

void pickDecade(Game& game, std::size_t row) {
    StartForm& form = game.startForm;
    if (row >= startDecades.size()) {
        return;
    }
    // The row is marked as picked even if it is refused below; the year then stays as it was, so
    // row 0 after row 2 still means 1970.
    form.decade = row;
    if (decadeYears[row] == 0) {
        return game.messages.tell("Ei kannata valita. Liian vähän autoja toistaiseksi");
    }
    form.year = decadeYears[row];
}

void showStartInfo(Game& game) {
    game.messages.tell(
        "Aikakymmenet: 1950-luku, kaikki autot vanhoja museoautoja ja takavetoisia, osia ei ollut paljoa, "
        "mutta "
        "kehitys on vasta aluillaan. 1960-luku Uusia automalleja alkaa ilmestyä markkinoille ja tehtaat "
        "kehittelevät koko ajan uusia osia. 1970-luku Uusia autoja alkaa ilmestymään koko ajan, Japanilaiset "
        "autot alkavat astua kuvaan ja uusia keksintöjä esim turbot ja coolerit keksitään. 1980-luku Autojen "
        "tuotantovauhti ja kehitys alkaa olemaan jo lähellä nykypäivää ja etuvetoiset autot alkavat olla "
        "yleisempiä kuin takavetoiset. 1990-luku Viimeinen vuosikymmen jossa autoja ja osia kehitetään. Osat "
        "ja "
        "autot ottavat tällä vuosikymmenellä viimeiset harppaukset.        Vaikeustaso: Vaikeustaso "
        "vaikuttaa "
        "vastuksen reaktioon, tasoon ja muihin ominaisuuksiin.");
}

void startLoading(Game& game) {
    if (isCompetitionRunning(game)) {
        endKnockout(game); // it belonged to the career that the new game replaces
    }
    StartForm& form = game.startForm;
    form.loading = true;
    form.loaderCaption = "Aloitetaan lataus..";
    form.barWidth = 0;
    game.timers.loader.start(1);
}

void loaderTick(Game& game) {
    StartForm& form = game.startForm;
    // After 38 ticks of 82 the bar is 3116 wide, inside the frame's 3495.
    form.barWidth += loaderBarStep;
    ++form.loaderTicks;
    for (const LoaderStage& stage : loaderStages()) {
        // At tick 12 the stages at 2, 5, 8 and 10 run, and the one at 13 ends the tick.
        if (stage.threshold > form.loaderTicks) {
            return;
        }
        if (!stage.caption.empty()) {
            form.loaderCaption = stage.caption;
        }
        stage.writes(game);
    }
    // Reached only when no stage returned above, which holds from tick 35; ticks 35 to 37 repeat
    // all the stages and 38 opens the window.
    if (form.loaderTicks >= loaderTickCount) {
        openMainWindow(game);
    }
}

// Does at once what the loader spreads over its stages, except that it does not itself set the
// year, money, debt, team name, difficulty, wins, losses, score or cheater flag.
void resetCareer(Game& game) {
    CareerState& career = game.career;
    dropCar(game);
    resetLeagues(career.standings);
    dropSponsor(career);
    career.car.weight = 0;
    takeBack(career.trophies, firstShelfTrophies);
    takeBack(career.trophies, classTrophies);
    openKnockouts(career);
    career.performance.cylinders.reset();
    emptySlots(career.car.parts, firstSlots);
    emptySlots(career.car.parts, lastSlots);
    levelTheSetup(career.setup);
    clearPointsAndSpares(game);
    career.car.tyreLife = startTyreLife;
    career.standings.roster = startRoster();
    firstOpponent(game);
}

} // namespace sprintys
