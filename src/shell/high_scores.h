#pragma once

#include "common/game.h"

namespace sprintys {

/// "Topten.dat": the ten names, then the ten scores, each on its own line as the table shows it.
std::string highScoreFile(const HighScoreTable& table);
/// Nothing for a file that is cut short, holds a longer name or a score that is no whole number. A name is
/// read in the letters that the file is written in, a control character as "?", so that it writes back.
std::optional<HighScoreTable> readHighScoreFile(std::string_view bytes);

/// A missing file leaves the table as it stands, and so does a damaged one, with a word to the player.
void loadHighScores(Game& game);
/// Only a table that has changed since it was read. What is written is the file as it stands now, with the
/// same changes made to it, so that the records that another copy of the game has written meanwhile stay.
/// A damaged file is written over only once the player has emptied the table. Tells the player if the file
/// could not be written.
void storeHighScores(Game& game);

/// The row that an entry takes: the first that it beats. It goes below an equal score, and above an
/// emptied row. None when it beats no row.
std::optional<std::size_t> highScoreRank(const HighScoreTable& table, int score);
/// The entry of a completed career, in its row; the rows below move down. False when it beats no row.
bool enterHighScore(Game& game, const HighScore& entry);

/// "Top 10 Pisteet".
void showHighScores(Game& game);
/// "Tyhjennä": the file is only written when the window is closed.
void clearHighScores(Game& game);
/// "Sulje".
void closeHighScores(Game& game);

} // namespace sprintys
