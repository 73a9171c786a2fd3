/*
 * Reads, lists, writes and removes files in a folder given by the caller, and loads car pictures
 * from the game's own. Names for reading, writing and removing must pass isPlainFileName before
 * they are joined to the folder. Both kinds of write go through writeThrough: the content goes
 * whole to a temporary file in the same folder, and the move function passed in then gives it its
 * name, replacing an existing file or refusing to. The process number in a temporary name lets
 * removeLeftoverFiles tell abandoned files from those in use.
 */
#include "common/files.h"

#include "common/text.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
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
    // The x makes fopen fail if the file already exists, so nothing there is opened or cut short.
    std::FILE* file = std::fopen(path.c_str(), "wbx");
    if (!file) {
        return false;
    }
    // The content must be on the disk before the move, or a crash could leave the final name on an
    // incomplete file.
    const bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size() &&
                         std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    // fclose stands first so that the file is closed even when the writing failed.
    return std::fclose(file) == 0 && written;
}

constexpr std::string_view temporaryPrefix = ".sprintys-";
constexpr std::string_view temporaryExtension = ".tmp";

/// Each running copy writes through a temporary file of its own, named by its process.
fs::path temporaryFile(const fs::path& folder, pid_t process) {
    return folder / concat(temporaryPrefix, process, temporaryExtension);
}

/// The process whose temporary file this is.
std::optional<pid_t> writerOf(std::string_view name) {
    if (!name.starts_with(temporaryPrefix) || !name.ends_with(temporaryExtension)) {
        return std::nullopt;
    }
    name.remove_prefix(temporaryPrefix.size());
    name.remove_suffix(temporaryExtension.size());
    pid_t process = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), process);
    // ".sprintys-4312.tmp" gives 4312, while ".sprintys-12a.tmp" stops at the a and gives nothing.
    // Zero and negative numbers are refused because kill takes them for groups of processes.
    if (error != std::errc() || end != name.data() + name.size() || process <= 0) {
        return std::nullopt;
    }
    return process;
}

bool isRunning(pid_t process) {
    // Signal 0 only tests for the process. An error other than ESRCH, such as EPERM for another
    // user's process, counts as running. Our own number does not, so a file left under it by an
    // earlier run can go.
    return process != getpid() && (kill(process, 0) == 0 || errno != ESRCH);
}

/// The error of the move, or 0.
int moveOver(const fs::path& from, const fs::path& to) {
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

/// The error of the move, or 0: EEXIST if `to` is there, whoever made it and when.
int moveBeside(const fs::path& from, const fs::path& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return errno;
    }
    // A file system that cannot rename without replacing: a second name, which is never made over a file.
    if (link(from.c_str(), to.c_str()) != 0) {
        return errno;
    }
    // The content has both names by now. A failure here is not reported, since the new name
    // already stands.
    unlink(from.c_str());
    return 0;
}

Written writeThrough(const fs::path& folder, std::string_view name, std::string_view content,
                     int (*move)(const fs::path&, const fs::path&)) {
    if (!isPlainFileName(name)) {
        return Written::Failed;
    }
    const fs::path temporary = temporaryFile(folder, getpid());
    std::error_code error;
    fs::remove(temporary, error); // left by an earlier run of the same number
    // After a failed write there is no move; EIO stands in for its error and ends as Failed.
    const int moved = writeToDisk(temporary, content) ? move(temporary, folder / name) : EIO;
    if (moved == 0) {
        return Written::Done;
    }
    fs::remove(temporary, error);
    switch (moved) {
    case EEXIST: return Written::NameTaken;
    case ENAMETOOLONG: return Written::NameTooLong;
    default: return Written::Failed;
    }
}

} // namespace

bool isPlainFileName(std::string_view name) {
    // Unsigned, because the bytes of a letter such as ä would be negative in a signed char and
    // pass for control characters.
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
    // A folder that cannot be opened gives an empty list, and an error midway keeps the names
    // found so far.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::string name = entry->path().filename();
        if (hasExtension(name, extension) && isRegularFile(entry->path())) {
            names.push_back(std::move(name));
        }
    }
    // The name itself breaks ties between names that differ only in case, so the order does not
    // depend on the directory's.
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
    // Checked before the buffer is made, so a huge file costs no memory. Exactly `maxBytes` still
    // passes.
    if (error || size > maxBytes) {
        return std::nullopt;
    }
    std::string content(size, '\0');
    std::ifstream file(folder / name, std::ios::binary);
    // A file that has shrunk since its size was taken fails here instead of coming back padded
    // with zeros.
    if (!file.read(content.data(), static_cast<std::streamsize>(size))) {
        return std::nullopt;
    }
    return content;
}

Written replaceFile(const fs::path& folder, std::string_view name, std::string_view content) {
    return writeThrough(folder, name, content, moveOver);
}

Written createFile(const fs::path& folder, std::string_view name, std::string_view content) {
    return writeThrough(folder, name, content, moveBeside);
}

void removeLeftoverFiles(const fs::path& folder) {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const auto writer = writerOf(entry->path().filename().native());
        if (writer && !isRunning(*writer) && isRegularFile(entry->path())) {
            // Kept apart from `error`, which would end the loop at the first file that cannot be
            // removed.
            std::error_code notRemoved;
            fs::remove(entry->path(), notRemoved);
        }
    }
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
