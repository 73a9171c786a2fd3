#include "common/files.h"

#include "common/text.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <unistd.h>

namespace sprintys {

namespace fs = std::filesystem;

namespace {

bool isRegularFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool writeToDisk(const fs::path& path, std::string_view content) {
    std::FILE* file = std::fopen(path.c_str(), "wbx");
    if (!file) {
        return false;
    }
    const bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size() &&
                         std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    return std::fclose(file) == 0 && written;
}

} // namespace

bool isPlainFileName(std::string_view name) {
    const auto isForbidden = [](unsigned char letter) {
        return letter < ' ' || letter == '/' || letter == '\\';
    };
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, isForbidden);
}

bool hasExtension(std::string_view name, std::string_view extension) {
    return caseFolded(name).ends_with(caseFolded(extension));
}

FileNames listFiles(const fs::path& folder, std::string_view extension) {
    FileNames names;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::string name = entry->path().filename();
        if (hasExtension(name, extension) && isRegularFile(entry->path())) {
            names.push_back(std::move(name));
        }
    }
    std::ranges::sort(names, {}, [](const std::string& name) { return std::pair(caseFolded(name), name); });
    return names;
}

bool fileExists(const fs::path& folder, std::string_view name) {
    return isPlainFileName(name) && isRegularFile(folder / name);
}

std::optional<std::string> readFile(const fs::path& folder, std::string_view name, std::size_t maxBytes) {
    if (!fileExists(folder, name)) {
        return std::nullopt;
    }
    std::error_code error;
    const std::uintmax_t size = fs::file_size(folder / name, error);
    if (error || size > maxBytes) {
        return std::nullopt;
    }
    std::string content(size, '\0');
    std::ifstream file(folder / name, std::ios::binary);
    if (!file.read(content.data(), static_cast<std::streamsize>(size))) {
        return std::nullopt;
    }
    return content;
}

bool writeFile(const fs::path& folder, std::string_view name, std::string_view content) {
    if (!isPlainFileName(name)) {
        return false;
    }
    const fs::path temporary = folder / concat(".sprintys-", getpid(), ".tmp");
    std::error_code error;
    fs::remove(temporary, error); // left by a run that was cut off
    if (writeToDisk(temporary, content)) {
        fs::rename(temporary, folder / name, error);
        if (!error) {
            return true;
        }
    }
    fs::remove(temporary, error);
    return false;
}

bool removeFile(const fs::path& folder, std::string_view name) {
    std::error_code error;
    return fileExists(folder, name) && fs::remove(folder / name, error);
}

std::optional<CarPicture> loadCarBodyBitmap(Game& game, std::string_view name) {
    constexpr std::size_t largestFile = 32'000'000;
    const auto file = readFile(game.folder, name, largestFile);
    auto bitmap = file ? game.bitmaps.decode(*file) : std::nullopt;
    if (!bitmap) {
        game.messages.tell("Kuvaa ei voitu avata. Tiedosto puuttuu, on vioittunut tai liian suuri.");
        return std::nullopt;
    }
    return CarPicture(std::move(*bitmap));
}

} // namespace sprintys
