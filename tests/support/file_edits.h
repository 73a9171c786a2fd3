#pragma once

#include <string>
#include <string_view>

namespace sprintys::testing {

/// A file of CR LF lines with line `number` (from 1) put in place of what it held.
inline std::string withLine(std::string_view file, std::size_t number, std::string_view replacement) {
    std::string edited;
    std::size_t at = 0;
    for (std::size_t line = 1; at < file.size(); ++line) {
        const std::size_t end = file.find("\r\n", at);
        edited.append(line == number ? replacement : file.substr(at, end - at)).append("\r\n");
        at = end + 2;
    }
    return edited;
}

} // namespace sprintys::testing
