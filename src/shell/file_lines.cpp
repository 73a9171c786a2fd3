/*
 * Writes values as lines of text and reads them back in the same order. The writer appends to one
 * string. The reader splits its input at once and then steps through the lines; the first bad line
 * sets a flag that stays set, after which reads give 0, an empty text, false or none. A caller can
 * therefore read a whole file without checks and ask succeeded() once at the end. The reader keeps
 * views, so the bytes it was given must outlive it.
 */
#include "shell/file_lines.h"

#include "common/text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sprintys {
namespace {

constexpr std::string_view lineEnd = "\r\n";
constexpr std::int64_t intLimit = std::numeric_limits<int>::max();

} // namespace

void LineWriter::line(std::string_view bytes) {
    bytes_.append(bytes).append(lineEnd);
}

void LineWriter::text(std::string_view utf8) {
    line(toWindows1252(utf8));
}

void LineWriter::number(double value) {
    line(concat(value < 0 ? "" : " ", numberText(value), " "));
}

void LineWriter::numberOrEmpty(std::optional<int> value) {
    if (value) {
        number(*value);
    } else {
        line("");
    }
}

void LineWriter::flag(bool value) {
    line(value ? "True" : "False");
}

LineReader::LineReader(std::string_view bytes) {
    while (!bytes.empty()) {
        // Without a further LF the line runs to the end of the bytes. "a\r\nb" gives "a" and "b";
        // an ending after the last line adds no empty line.
        const std::size_t end = std::min(bytes.find('\n'), bytes.size());
        std::string_view line = bytes.substr(0, end);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        lines_.push_back(line);
        bytes.remove_prefix(std::min(end + 1, bytes.size()));
    }
}

std::optional<std::string_view> LineReader::next() {
    if (failed_ || at_ >= lines_.size()) {
        // Running out of lines is a failure as well, so a file cut short is refused.
        refuse();
        return std::nullopt;
    }
    return lines_[at_++];
}

std::optional<double> LineReader::nextNumber(double lowest, double highest, bool whole) {
    const auto line = next();
    const auto value = line ? parseNumber(*line) : std::nullopt;
    if (!value || *value < lowest || *value > highest || (whole && *value != std::floor(*value))) {
        refuse();
        return std::nullopt;
    }
    return value;
}

std::string LineReader::text(std::size_t longest) {
    const auto line = next();
    if (line && line->size() > longest) { // a byte a letter
        refuse();
        return {};
    }
    return fromWindows1252(line.value_or(""));
}

std::int64_t LineReader::wholeText(std::int64_t lowest, std::int64_t highest) {
    const auto value = nextNumber(static_cast<double>(lowest), static_cast<double>(highest), true);
    // A refused value becomes 0, even where 0 is below `lowest`.
    return static_cast<std::int64_t>(value.value_or(0));
}

int LineReader::wholeText() {
    return static_cast<int>(wholeText(-mostCount, mostCount));
}

double LineReader::decimalText(double lowest, double highest) {
    return nextNumber(lowest, highest, false).value_or(0);
}

std::optional<int> LineReader::wholeTextOrEmpty() {
    // Looks at the line without taking it: an empty one is stepped over as none, another is left
    // for wholeText to read and check.
    if (!failed_ && at_ < lines_.size() && lines_[at_].empty()) {
        ++at_;
        return std::nullopt;
    }
    return static_cast<int>(wholeText(-intLimit, intLimit));
}

int LineReader::wholeNumber(int lowest, int highest) {
    return static_cast<int>(nextNumber(lowest, highest, true).value_or(0));
}

double LineReader::decimalNumber(double lowest, double highest) {
    return nextNumber(lowest, highest, false).value_or(0);
}

std::optional<int> LineReader::wholeNumberOrEmpty(int lowest, int highest) {
    if (!failed_ && at_ < lines_.size() && lines_[at_].empty()) {
        ++at_;
        return std::nullopt;
    }
    return wholeNumber(lowest, highest);
}

bool LineReader::flag() {
    const auto line = next();
    if (line != "True" && line != "False") {
        refuse();
    }
    return line == "True";
}

std::size_t LineReader::count() {
    const auto left = static_cast<int>(std::min<std::size_t>(lines_.size() - std::min(at_ + 1, lines_.size()),
                                                             static_cast<std::size_t>(intLimit)));
    return static_cast<std::size_t>(wholeNumber(0, left));
}

bool LineReader::succeeded() const {
    // Unread lines with something in them fail the file, so a caller has to read up to its last
    // value first.
    return !failed_ && std::all_of(lines_.begin() + static_cast<std::ptrdiff_t>(at_), lines_.end(),
                                   [](std::string_view line) { return line.empty(); });
}

} // namespace sprintys
