/*
 * Converts text between UTF-8 and the one-byte Windows-1252 alphabet, and counts, cuts, folds and
 * fills in text. Decoding runs through codePoints and encoding through appendUtf8. One table of
 * the special bytes serves both directions, so a byte that is read and written again comes out by
 * the same mapping. No state is kept between calls.
 */
#include "common/text.h"

#include <algorithm>
#include <bit>

namespace sprintys {
namespace {

/// The characters of the bytes 0x80 to 0x9F; the other bytes are their own code points.
constexpr std::u32string_view windowsExtras = U"€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008dŽ\u008f\u0090‘’“”•–—˜™š›œ\u009džŸ";
constexpr char32_t firstExtra = 0x80;
constexpr char32_t afterExtras = 0xA0;
// The table is indexed by byte minus 0x80, so it needs all 32 entries, even for bytes with no
// printable character.
static_assert(windowsExtras.size() == afterExtras - firstExtra);

std::u32string codePoints(std::string_view utf8) {
    std::u32string points;
    for (const char letter : utf8) {
        const auto byte = static_cast<unsigned char>(letter);
        // The count of leading one bits tells 0 for ASCII, 1 for a continuation byte and 2 or more
        // for a lead byte. "ä" is C3 A4: the lead leaves 3, and 3 shifted by 6 with 0x24 added
        // gives 0xE4.
        const int markBits = std::countl_one(byte);
        if (markBits == 1 && !points.empty()) {
            points.back() = (points.back() << 6U) | (byte & 0x3FU);
        } else {
            points += static_cast<char32_t>(byte & (0x7FU >> markBits));
        }
    }
    return points;
}

// Writes at most three bytes, so `point` must be below 0x10000. The highest that fromWindows1252
// passes is "™", 0x2122.
void appendUtf8(std::string& text, char32_t point) {
    if (point < 0x80) {
        text += static_cast<char>(point);
        return;
    }
    if (point < 0x800) {
        text += static_cast<char>(0xC0U | (point >> 6U));
    } else {
        text += static_cast<char>(0xE0U | (point >> 12U));
        text += static_cast<char>(0x80U | ((point >> 6U) & 0x3FU));
    }
    text += static_cast<char>(0x80U | (point & 0x3FU));
}

char windowsByte(char32_t point) {
    const bool ownByte =
        point == U'\t' || (point >= U' ' && point < firstExtra) || (point >= afterExtras && point <= 0xFF);
    if (ownByte) { // most letters: looked up first, since a long file has a great many
        return static_cast<char>(point);
    }
    const std::size_t extra = windowsExtras.find(point);
    return extra != std::u32string_view::npos ? static_cast<char>(firstExtra + extra) : '?';
}

} // namespace

std::string fillIn(std::string_view text, std::string_view placeholder, std::string_view value) {
    std::string filled;
    // Only the text after each hit is searched again, so a placeholder inside `value` stays as it
    // is. The placeholder must not be empty, since it would be found at 0 without end.
    for (auto at = text.find(placeholder); at != std::string_view::npos; at = text.find(placeholder)) {
        filled.append(text.substr(0, at)).append(value);
        text.remove_prefix(at + placeholder.size());
    }
    return filled.append(text);
}

std::size_t characterCount(std::string_view utf8) {
    return codePoints(utf8).size();
}

std::string firstLetters(std::string_view utf8, std::size_t count) {
    std::size_t letters = 0;
    std::size_t end = 0;
    for (; end < utf8.size(); ++end) {
        // The loop stops at the first byte of the letter after the last wanted one, so
        // continuation bytes are never cut off: one letter of "äb" is two bytes.
        const bool startsALetter = std::countl_one(static_cast<unsigned char>(utf8[end])) != 1;
        if (startsALetter && letters == count) {
            break;
        }
        letters += startsALetter ? 1 : 0;
    }
    return std::string(utf8.substr(0, end));
}

std::u32string caseFolded(std::string_view utf8) {
    std::u32string points = codePoints(utf8);
    for (char32_t& point : points) {
        // In both ranges a capital lies 32 below its small letter: "Ä" 0xC4 becomes "ä" 0xE4.
        if ((point >= U'A' && point <= U'Z') || (point >= U'À' && point <= U'Þ')) {
            point += U'a' - U'A';
        }
    }
    return points;
}

std::string toWindows1252(std::string_view utf8) {
    std::string bytes;
    std::ranges::transform(codePoints(utf8), std::back_inserter(bytes), windowsByte);
    return bytes;
}

std::string fromWindows1252(std::string_view bytes) {
    std::string text;
    for (const char letter : bytes) {
        const char32_t byte = static_cast<unsigned char>(letter);
        appendUtf8(text, byte >= firstExtra && byte < afterExtras ? windowsExtras[byte - firstExtra] : byte);
    }
    return text;
}

std::string inFileAlphabet(std::string_view utf8) {
    return fromWindows1252(toWindows1252(utf8));
}

} // namespace sprintys
