#include "shell/high_scores.h"

#include "common/files.h"
#include "common/text.h"
#include "shell/file_lines.h"

namespace sprintys {
namespace {

constexpr std::string_view fileName = "Topten.dat";
constexpr std::size_t largestFile = 100'000; // bytes

} // namespace

std::string highScoreFile(const HighScoreTable& table) {
    LineWriter file;
    for (const HighScore& row : table) {
        file.text(row.name);
    }
    for (const HighScore& row : table) {
        file.text(row.score ? numberText(*row.score) : "");
    }
    return file.bytes();
}

std::optional<HighScoreTable> readHighScoreFile(std::string_view bytes) {
    LineReader file(bytes);
    HighScoreTable table;
    for (HighScore& row : table) {
        row.name = file.text(longestTeamName);
    }
    for (HighScore& row : table) {
        row.score = file.wholeTextOrEmpty();
    }
    return file.succeeded() ? std::optional(table) : std::nullopt;
}

void loadHighScores(Game& game) {
    const auto file = readFile(game.folder, fileName, largestFile);
    if (const auto table = file ? readHighScoreFile(*file) : std::nullopt) {
        game.highScores = *table;
    }
}

void storeHighScores(Game& game) {
    if (!writeFile(game.folder, fileName, highScoreFile(game.highScores))) {
        game.messages.tell("Kunniataulukkoa ei voitu tallentaa. Kansio voi olla kirjoitussuojattu tai levy "
                           "täynnä.");
    }
}

std::optional<std::size_t> highScoreRank(const HighScoreTable& table, int score) {
    for (std::size_t row = 0; row < table.size(); ++row) {
        if (!table[row].score || *table[row].score < score) {
            return row;
        }
    }
    return std::nullopt;
}

void showHighScores(Game& game) {
    game.screen.show(Window::HighScores);
    loadHighScores(game);
}

void clearHighScores(Game& game) {
    if (game.messages.ask("Tyhjennä kunniataulu", "Menetät kaikki ennätykset, oletko täysin varma?")) {
        game.highScores.fill({});
    }
}

void closeHighScores(Game& game) {
    game.screen.hide(Window::HighScores);
    storeHighScores(game);
}

} // namespace sprintys
