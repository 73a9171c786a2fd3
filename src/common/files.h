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

/// All or nothing: a write that fails or is cut off leaves the old file whole.
[[nodiscard]] bool writeFile(const std::filesystem::path& folder, std::string_view name,
                             std::string_view content);

[[nodiscard]] bool removeFile(const std::filesystem::path& folder, std::string_view name);

/// Loads a `CarBodyBitmap` as a new picture, or tells the player why not.
std::optional<CarPicture> loadCarBodyBitmap(Game& game, std::string_view name);

} // namespace sprintys
