#pragma once

#include "common/game.h"

#include <optional>
#include <string>
#include <string_view>

namespace sprintys {

// The game's folder. Every `name` is one file name in it: a path or a pattern finds and writes nothing.

bool isPlainFileName(std::string_view name);

/// Whatever its case, as the files may have come from Windows.
bool hasExtension(std::string_view name, std::string_view extension);

/// In alphabetical order.
FileNames listFiles(const std::filesystem::path& folder, std::string_view extension);

bool fileExists(const std::filesystem::path& folder, std::string_view name);

/// Nothing if the file is missing, unreadable or longer than `maxBytes`.
std::optional<std::string> readFile(const std::filesystem::path& folder, std::string_view name,
                                    std::size_t maxBytes);

enum class Written { Done, NameTaken, NameTooLong, Failed };

/// All or nothing: a write that fails or is cut off leaves the old file whole.
[[nodiscard]] Written replaceFile(const std::filesystem::path& folder, std::string_view name,
                                  std::string_view content);
[[nodiscard]] inline bool writeFile(const std::filesystem::path& folder, std::string_view name,
                                    std::string_view content) {
    return replaceFile(folder, name, content) == Written::Done;
}

/// All or nothing, and only where the name is free: a file of that name, even one that another copy of the
/// game makes at the same moment, is never replaced.
[[nodiscard]] Written createFile(const std::filesystem::path& folder, std::string_view name,
                                 std::string_view content);

/// The temporary files of writes that were cut off in runs that have ended. Those of a copy of the game that
/// still runs are its own.
void removeLeftoverFiles(const std::filesystem::path& folder);

[[nodiscard]] bool removeFile(const std::filesystem::path& folder, std::string_view name);

/// Loads a `CarBodyBitmap` as a new picture, or tells the player why not.
std::optional<CarPicture> loadCarBodyBitmap(Game& game, std::string_view name);

} // namespace sprintys
