/*
 * Gives a test a fresh temporary folder that lives as long as the object, with helpers to write,
 * find and read back files in it by name.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdlib.h>
#include <string>

namespace sprintys::testing {

/// A folder of the test's own for the game's files, removed afterwards.
class OwnFolder {
public:
    OwnFolder() {
        // mkdtemp overwrites the six X's in place, so it needs a writable string of its own.
        std::string pattern = (std::filesystem::temp_directory_path() / "sprintys-window-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~OwnFolder() {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    // A copy would remove the same folder a second time, while the other object may still use it.
    OwnFolder(const OwnFolder&) = delete;
    OwnFolder& operator=(const OwnFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    bool has(const std::string& name) const { return std::filesystem::exists(path_ / name); }

    void put(const std::string& name, const std::string& content) const {
        std::ofstream(path_ / name, std::ios::binary) << content;
    }

    // A file that cannot be opened reads as an empty string.
    std::string contentOf(const std::string& name) const {
        std::ifstream file(path_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

private:
    std::filesystem::path path_;
};

} // namespace sprintys::testing
