#pragma once

#include "common/game.h"

namespace sprintys {

// The main window's own buttons and its garage panel.

/// "Talli": the garage panel with fresh figures and the parked cars of the folder.
void openGarage(Game& game);
void closeGarage(Game& game);

/// A click in the list of parked cars.
void pickParkedCar(Game& game, std::string name);

/// "Lopeta peli", or closing the game's window: ends the program if the player is sure.
void askToQuit(Game& game);

/// "Lopeta peli" of the end panel: ends the program without a question.
void quitAtOnce(Game& game);

/// Closing the start window ends the program when nothing else is on the screen.
void closeStartWindow(Game& game);

} // namespace sprintys
