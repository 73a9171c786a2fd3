/*
 * Does the game's arithmetic and number texts: sums that stop at a limit, and decimals rounded
 * through a 15-digit text by `stored`, which whole, numberText and parseNumber share.
 */
#include "common/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace sprintys {

std::int64_t addWithin(std::int64_t value, std::int64_t amount, std::int64_t lowest, std::int64_t highest) {
    // Compared without forming the sum, which could overflow.
    if (amount > 0 && value > highest - amount) {
        return highest;
    }
    if (amount < 0 && value < lowest - amount) {
        return lowest;
    }
    // Still needed when `value` began outside the range.
    return std::clamp(value + amount, lowest, highest);
}

void addToCount(int& count, int amount) {
    count = static_cast<int>(addWithin(count, amount, -mostCount, mostCount));
}

double stored(double value) {
    if (value == std::floor(value)) {
        return value;
    }
    constexpr int digitsAfterFirst = 14;
    std::array<char, 32> text{};
    // A sum of 0.9999999999999999 is written as 1.00000000000000e+00 and read back as 1.
    const auto written =
        std::to_chars(text.begin(), text.end(), value, std::chars_format::scientific, digitsAfterFirst);
    std::from_chars(text.data(), written.ptr, value);
    return value;
}

int whole(double value) {
    constexpr double limit = 2e9;
    value = std::clamp(value, -limit, limit);
    // Rounding can only matter just below a whole number, and the race ticks cannot afford it elsewhere.
    const double below = std::floor(value);
    // 2.9999999999999996 is close enough to be rounded first and gives 3; 2.99995 is rounded too
    // but stays 2. A value such as -0.5 gives -1.
    return static_cast<int>(value - below < 0.9999 ? below : std::floor(stored(value)));
}

std::string numberText(double value) {
    if (value == 0) {
        return "0"; // never "-0"
    }
    std::array<char, 400> text{}; // holds any double without an exponent
    const auto written = std::to_chars(text.begin(), text.end(), stored(value), std::chars_format::fixed);
    return {text.data(), written.ptr};
}

std::optional<double> parseNumber(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    std::string digits(text.substr(first, text.find_last_not_of(' ') - first + 1));
    std::ranges::replace(digits, ',', '.');

    double value = 0;
    const char* end = digits.data() + digits.size();
    const auto read = std::from_chars(digits.data(), end, value);
    // "1,5" gives 1.5, but "1.234,5" stops at its second point and is refused. from_chars also
    // accepts "inf" and "nan", hence the test for a finite value.
    if (read.ec != std::errc{} || read.ptr != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return stored(value);
}

} // namespace sprintys
