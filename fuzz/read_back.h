#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace sprintys::fuzz {

inline std::string_view bytesOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// What the game writes of a file that it has read, it reads again, and writes again byte for byte.
template <class Value, class Write, class Read>
void expectReadBack(const Value& read, Write write, Read readAgain) {
    const std::string written = write(read);
    const auto again = readAgain(written);
    if (!again) {
        std::fputs("the game refuses what it has written itself\n", stderr);
        std::abort();
    }
    if (write(*again) != written) {
        std::fputs("what the game has written reads back as something else\n", stderr);
        std::abort();
    }
}

} // namespace sprintys::fuzz
