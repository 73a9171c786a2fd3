#pragma once

#include "common/numbers.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sprintys {

// The line forms of the game's text files: Windows-1252, each line ended by CR LF.
//  text             the value as it stands
//  number           " 5 ", "-5 ", " 2.5 ": a blank or a minus sign, the digits, a blank
//  number or empty  the same, or an empty line for none
//  flag             "True" or "False"

class LineWriter {
public:
    void text(std::string_view utf8);
    void number(double value);
    void numberOrEmpty(std::optional<int> value);
    void flag(bool value);

    const std::string& bytes() const { return bytes_; }

private:
    void line(std::string_view bytes);

    std::string bytes_;
};

/// Reads the lines in order. The first line of the wrong form, or with a value out of its range, fails the
/// reader for good; what is read after that is meaningless, and the caller refuses the file.
class LineReader {
public:
    static constexpr double largestDecimal = 1e15; // beyond it a decimal no longer keeps its fraction

    /// Also takes lines ended by LF alone, and a last line without an ending.
    explicit LineReader(std::string_view bytes);

    /// No longer than `longest` letters: a longer line is none that the game writes.
    std::string text(std::size_t longest);
    /// A number held as text: whole, from `lowest` to `highest`.
    std::int64_t wholeText(std::int64_t lowest, std::int64_t highest);
    /// A count, up to `mostCount` either way.
    int wholeText();
    /// A number held as text, with a decimal point or comma.
    double decimalText(double lowest = -largestDecimal, double highest = largestDecimal);
    std::optional<int> wholeTextOrEmpty();

    int wholeNumber(int lowest, int highest);
    double decimalNumber(double lowest, double highest);
    std::optional<int> wholeNumberOrEmpty(int lowest, int highest);
    bool flag();
    /// The count of a list: no more than there are lines left.
    std::size_t count();

    /// For a value of the right form that the game still cannot hold.
    void refuse() { failed_ = true; }

    /// Every line read, with nothing but empty lines after them, and no line of the wrong form.
    bool succeeded() const;

private:
    std::optional<std::string_view> next();
    std::optional<double> nextNumber(double lowest, double highest, bool whole);

    std::vector<std::string_view> lines_;
    std::size_t at_ = 0;
    bool failed_ = false;
};

} // namespace sprintys
