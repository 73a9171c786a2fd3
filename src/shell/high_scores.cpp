/*
 * Keeps the record table in memory in step with Topten.dat. Placing an entry or emptying the table
 * changes the memory copy and logs the change in highScoreChanges; storing replays that log on the
 * file as it reads at that moment, then makes the merged table the memory copy and clears the log.
 * A successful load also clears the log, so placed entries have to be stored before the next load
 * or they are lost.
 */
#include "shell/high_scores.h"

#include "common/files.h"
#include "common/text.h"
#include "shell/file_lines.h"

#include <algorithm>

namespace sprintys {
namespace {

constexpr std::string_view fileName = "Topten.dat";
constexpr std::size_t largestFile = 100'000; // bytes

constexpr std::string_view damagedAndKept =
    "Tiedosto Topten.dat on vioittunut, joten kunniataulukkoa ei voitu lukea. Jos tyhjennät taulukon, uusi "
    "taulukko tallentuu sen tilalle.";
constexpr std::string_view damagedAndNotWritten =
    "Kunniataulukkoa ei tallennettu, koska tiedosto Topten.dat on vioittunut. Jos tyhjennät taulukon, uusi "
    "taulukko tallentuu sen tilalle.";

/// The file as it stands: no table for a damaged one.
struct StoredTable {
    bool exists = false;
    std::optional<HighScoreTable> table;
};

// A file that is there but cannot be read or parsed gives `exists` without a table, which the
// callers treat differently from a missing one.
StoredTable storedTable(const Game& game) {
    if (!fileExists(game.folder, fileName)) {
        return {};
    }
    const auto file = readFile(game.folder, fileName, largestFile);
    return {.exists = true, .table = file ? readHighScoreFile(*file) : std::nullopt};
}

bool isEmptyRow(const HighScore& row) {
    return row == HighScore{};
}

// An entry without a score ranks as 0. With ten rows and rank 2, rows 2 to 8 move to 3 to 9, the
// old row 9 is lost and the entry overwrites row 2.
bool place(HighScoreTable& table, const HighScore& entry) {
    const auto rank = highScoreRank(table, entry.score.value_or(0));
    if (!rank) {
        return false;
    }
    std::shift_right(table.begin() + static_cast<std::ptrdiff_t>(*rank), table.end(), 1);
    table[*rank] = entry;
    return true;
}

/// The file's table with the window's changes: less the rows that were emptied, which leaves those that the
/// window never showed at the top, then with the entries placed since.
HighScoreTable merged(const HighScoreTable& file, const HighScoreChanges& changes) {
    HighScoreTable table = file;
    if (changes.emptied) {
        // A copy to strike rows from: each emptied row cancels one equal row of the file, so of
        // two equal records with one emptied, one stays.
        std::vector<HighScore> emptied = changes.emptiedRows;
        std::vector<HighScore> kept;
        for (const HighScore& row : file) {
            if (const auto same = std::ranges::find(emptied, row); same != emptied.end()) {
                emptied.erase(same);
            } else if (!isEmptyRow(row)) {
                kept.push_back(row);
            }
        }
        table.fill({});
        std::ranges::copy(kept, table.begin());
    }
    for (const HighScore& entry : changes.placed) {
        place(table, entry);
    }
    return table;
}

} // namespace

std::string highScoreFile(const HighScoreTable& table) {
    LineWriter file;
    for (const HighScore& row : table) {
        file.text(row.name);
    }
    for (const HighScore& row : table) {
        // No score is an empty line, which keeps it apart from a score of 0.
        file.text(row.score ? numberText(*row.score) : "");
    }
    return file.bytes();
}

std::optional<HighScoreTable> readHighScoreFile(std::string_view bytes) {
    LineReader file(bytes);
    HighScoreTable table;
    for (HighScore& row : table) {
        row.name = inFileAlphabet(file.text(longestNameInFiles));
    }
    for (HighScore& row : table) {
        row.score = file.wholeTextOrEmpty();
    }
    return file.succeeded() ? std::optional(table) : std::nullopt;
}

void loadHighScores(Game& game) {
    const StoredTable stored = storedTable(game);
    if (stored.table) {
        game.highScores = *stored.table;
        game.highScoreChanges = {};
    } else if (stored.exists) {
        game.messages.tell(damagedAndKept);
    }
}

void storeHighScores(Game& game) {
    HighScoreChanges& changes = game.highScoreChanges;
    if (!changes.any()) {
        return;
    }
    const StoredTable stored = storedTable(game);
    // The log is kept on this and the later failures, so the next store tries again.
    if (stored.exists && !stored.table && !changes.emptied) {
        return game.messages.tell(damagedAndNotWritten);
    }
    // Without a readable table there is nothing to merge with, so the memory table is written
    // whole.
    const HighScoreTable table = stored.table ? merged(*stored.table, changes) : game.highScores;
    const std::string file = highScoreFile(table);
    // A file that reads back as nothing also counts as unequal here.
    if (readHighScoreFile(file) != table) {
        return game.messages.tell("Kunniataulukkoa ei tallennettu, koska tiedostosta ei voisi lukea sitä "
                                  "takaisin samana.");
    }
    if (!writeFile(game.folder, fileName, file)) {
        return game.messages.tell("Kunniataulukkoa ei voitu tallentaa. Kansio voi olla kirjoitussuojattu tai "
                                  "levy täynnä.");
    }
    game.highScores = table;
    changes = {};
}

// Relies on falling scores: in 50, 40, 40, empty, a 40 takes row 3 and a 45 takes row 1.
std::optional<std::size_t> highScoreRank(const HighScoreTable& table, int score) {
    for (std::size_t row = 0; row < table.size(); ++row) {
        if (!table[row].score || *table[row].score < score) {
            return row;
        }
    }
    return std::nullopt;
}

bool enterHighScore(Game& game, const HighScore& entry) {
    if (!place(game.highScores, entry)) {
        return false;
    }
    game.highScoreChanges.placed.push_back(entry);
    return true;
}

void showHighScores(Game& game) {
    game.screen.show(Window::HighScores);
    loadHighScores(game);
}

void clearHighScores(Game& game) {
    if (!game.messages.ask("Tyhjennä kunniataulu", "Menetät kaikki ennätykset, oletko täysin varma?")) {
        return;
    }
    HighScoreChanges& changes = game.highScoreChanges;
    for (const HighScore& row : game.highScores) {
        if (const auto placed = std::ranges::find(changes.placed, row); placed != changes.placed.end()) {
            changes.placed.erase(placed); // never reached the file
        } else if (!isEmptyRow(row)) {
            changes.emptiedRows.push_back(row);
        }
    }
    changes.placed.clear(); // those left fell out of the table
    // Set even if no row was logged, because storeHighScores needs it to replace a damaged file.
    changes.emptied = true;
    game.highScores.fill({});
}

void closeHighScores(Game& game) {
    game.screen.hide(Window::HighScores);
    storeHighScores(game);
}

} // namespace sprintys
