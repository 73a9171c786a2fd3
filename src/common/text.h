#pragma once

#include "common/numbers.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace sprintys {

/// Joins texts and numbers with nothing between them.
template <class... Pieces>
std::string concat(const Pieces&... pieces) {
    std::string text;
    const auto append = [&text]<class Piece>(const Piece& piece) {
        if constexpr (std::is_arithmetic_v<Piece>) {
            text += numberText(static_cast<double>(piece));
        } else {
            text += piece;
        }
    };
    (append(pieces), ...);
    return text;
}

/// `text` with every `placeholder` replaced by `value`.
std::string fillIn(std::string_view text, std::string_view placeholder, std::string_view value);

std::size_t characterCount(std::string_view utf8);
/// The first `count` letters of the text, or all of it.
std::string firstLetters(std::string_view utf8, std::size_t count);

/// A key that orders texts alphabetically whatever their case.
std::u32string caseFolded(std::string_view utf8);

/// One line of a file. A control character, or one that Windows-1252 lacks, becomes "?".
std::string toWindows1252(std::string_view utf8);
std::string fromWindows1252(std::string_view bytes);
/// The text as a file keeps it and reads it back: every letter that the file turns into "?" is one already.
std::string inFileAlphabet(std::string_view utf8);

} // namespace sprintys
