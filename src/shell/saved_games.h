#pragma once

#include "shell/car_block.h"

namespace sprintys {

/// A `SavedGameFile` as its lines hold it: 118 fixed lines, then the seven counted lists. The date, the
/// results log, the continuations, the 1000 m rivals' points, the accessories and the betting coupon are
/// not kept.
struct SavedGame {
    int power = 0; // shown by the preview only
    Markka money = 0;
    Markka debt = 0;
    std::optional<int> car; // its `SaveCarIndex` number
    std::string teamName;
    QuarterMileDivision division = QuarterMileDivision::Five;
    LongDistanceDivision longDivision = LongDistanceDivision::Four;
    int racesLeft = 0;
    int longRacesLeft = 0;
    int points = 0;
    int longPoints = 0;
    std::optional<Sponsor> sticker;
    double fee = 0;
    int weight = 0;
    TrophyShelf trophies;
    CarBlock carBlock;
    int wins = 0;
    int losses = 0;
    double score = 0;
    std::array<int, opponentCount> opponentPoints{};
    OpponentRoster roster;
    int opponentPower = 0; // not restored: the open draws a new rival
    double opponentGearing = 0;
    bool nitrous = false;
    WorldTour worldTour;
    Level level = Level::Normal; // the playing level, 0 to 2
    int nitrousShots = 0;
    double fuelUsed = 0;
    bool fuelContract = false;
    bool cheater = false;
    CarLists lists;
    bool operator==(const SavedGame&) const = default;
};

SavedGame savedGameOf(const Game& game);
std::string savedGameFile(const SavedGame& saved);
/// Nothing for a file that is cut short, has a line of the wrong form, or a value that the game cannot hold.
std::optional<SavedGame> readSavedGame(std::string_view bytes);

// The saved-game window.

/// "Tilanne" of the main window: the window with its save button, over no other view.
void showSavedGames(Game& game);
/// "Avaa tilanne" of the start window: there is no career to save yet.
void showSavedGamesAtStart(Game& game);
/// Typing in the name box.
void nameSavedGame(Game& game, std::string name);

void refreshSavedGameList(Game& game);
/// A pick in the list: the name box takes the file's name, and the preview shows what it holds.
void previewSavedGame(Game& game, std::string_view fileName);
void saveGame(Game& game);
void openSavedGame(Game& game);
void deleteSavedGame(Game& game);
/// Back to the start window, where a new game can be started; the career is not touched.
void startAnotherGame(Game& game);
void closeSavedGames(Game& game);

} // namespace sprintys
