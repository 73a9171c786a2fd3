#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sprintys {

using Markka = std::int64_t;

/// The most that a count of the game reaches either way: wins, losses, points, tyre life, weight and the
/// like stop there, so that a file keeps them and the sums made of them stay within an `int`.
inline constexpr int mostCount = 999'999'999;

/// `value` + `amount`, held from `lowest` to `highest`.
std::int64_t addWithin(std::int64_t value, std::int64_t amount, std::int64_t lowest, std::int64_t highest);

/// Adds `amount` (or takes it away, when it is negative) and stops at `mostCount` either way.
void addToCount(int& count, int amount);

/// A decimal as the game keeps it: to 15 significant digits, so that ten steps of 0.1 make exactly 1.
double stored(double value);

/// The whole part of the stored value, towards minus infinity. Saturates at two billion either way.
int whole(double value);

/// The shortest text of the stored value, with a decimal point in every locale.
std::string numberText(double value);

/// Reads a finite number with a decimal point or comma. Blanks around it are ignored.
std::optional<double> parseNumber(std::string_view text);

} // namespace sprintys
