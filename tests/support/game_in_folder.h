/*
 * Lets a game work on real files in a temporary folder of its own. `GameInFolder` creates the
 * folder and gives it to the game together with recorded messages and a codec that knows a picture
 * by its size alone. Tests put files in, let the game run and read back what it wrote, and can
 * lock the folder so that writing fails. The destructor unlocks the folder before removing it.
 */
#pragma once

#include "common/game.h"
#include "support/recorded_messages.h"

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <linux/fs.h>
#include <string>
#include <string_view>
#include <sys/ioctl.h>
#include <unistd.h>

namespace sprintys::testing {

/// A file of the given lines, each ended as the game ends them: CR LF.
inline std::string crlf(std::initializer_list<std::string_view> lines) {
    std::string file;
    for (const std::string_view line : lines) {
        file.append(line).append("\r\n");
    }
    return file;
}

/// Bitmap files as "BM", the width and the height; anything else is damaged.
class FakeBitmapCodec final : public BitmapCodec {
public:
    bool failEncoding = false;

    std::optional<Bitmap> decode(std::string_view file) override {
        constexpr int largest = 4000;
        int width = 0;
        int height = 0;
        // The letters are checked first, as `substr(2)` throws on a shorter file. "BM2 3" gives 2
        // x 3 zeroed pixels, and the limit of 4000 a side keeps the product within 16000000, which
        // fits an int.
        if (!file.starts_with("BM") ||
            std::sscanf(std::string(file.substr(2)).c_str(), "%d %d", &width, &height) != 2 || width < 1 ||
            height < 1 || width > largest || height > largest) {
            return std::nullopt;
        }
        return Bitmap{{width, height}, std::vector<std::uint32_t>(static_cast<std::size_t>(width * height))};
    }

    std::string encode(const CarPicture& picture) override {
        // Writes what `decode` reads, "BM2 3" for a picture of 2 x 3, so the size survives and the
        // pixels do not. An empty string means that the encoding failed.
        const Size size = picture.size();
        return failEncoding ? "" : "BM" + std::to_string(size.width) + " " + std::to_string(size.height);
    }
};

/// A game whose files live in a folder of its own, removed after the test.
class GameInFolder {
public:
    explicit GameInFolder(Random& random) : folder_(makeFolder()), game{random, messages, bitmaps, folder_} {}
    ~GameInFolder() {
        makeWritable();
        std::error_code error;
        std::filesystem::remove_all(folder_, error);
    }
    GameInFolder(const GameInFolder&) = delete;
    GameInFolder& operator=(const GameInFolder&) = delete;

    /// A new file each time: overwriting one in place makes the file system flush it to disk.
    void put(const std::string& name, std::string_view content) const {
        std::error_code error;
        std::filesystem::remove(folder_ / name, error);
        std::ofstream(folder_ / name, std::ios::binary) << content;
    }

    std::optional<std::string> contentOf(const std::string& name) const {
        std::ifstream file(folder_ / name, std::ios::binary);
        // A missing file gives no value, an empty one an empty string.
        if (!file) {
            return std::nullopt;
        }
        return std::string(std::istreambuf_iterator<char>(file), {});
    }

    bool has(const std::string& name) const { return std::filesystem::exists(folder_ / name); }

    /// False if even that cannot keep this user from writing there.
    bool makeReadOnly() {
        // The mode comes before the flag, as an immutable folder takes no new mode. Mode bits do
        // not stop a privileged user; the flag does, where it can be set. The probe shows whether
        // either worked.
        std::filesystem::permissions(folder_,
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        setImmutable(true);
        const std::filesystem::path probe = folder_ / "probe";
        if (std::FILE* file = std::fopen(probe.c_str(), "w")) {
            std::fclose(file);
            std::filesystem::remove(probe);
            return false;
        }
        return true;
    }

private:
    static std::filesystem::path makeFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "sprintys-test-XXXXXX").string();
        return mkdtemp(pattern.data());
    }

    void setImmutable(bool immutable) const {
        const int handle = open(folder_.c_str(), O_RDONLY | O_DIRECTORY);
        int flags = 0;
        // Read first, so that the folder's other flags stay as they were. Where flags cannot be
        // read or set, this passes silently.
        if (handle >= 0 && ioctl(handle, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            ioctl(handle, FS_IOC_SETFLAGS, &flags);
        }
        if (handle >= 0) {
            close(handle);
        }
    }

    void makeWritable() const {
        // The flag goes first, or the mode could not be changed back.
        setImmutable(false);
        std::error_code error;
        std::filesystem::permissions(folder_, std::filesystem::perms::owner_all, error);
    }

    // Declared before the game, which is built from it.
    std::filesystem::path folder_;

public:
    RecordedMessages messages;
    FakeBitmapCodec bitmaps;
    Game game;
};

} // namespace sprintys::testing
