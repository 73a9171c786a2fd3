#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sprintys {

using Markka = std::int64_t;

/// A decimal as the game keeps it: to 15 significant digits, so that ten steps of 0.1 make exactly 1.
double stored(double value);

/// The whole part of the stored value, towards minus infinity. Saturates at two billion either way.
int whole(double value);

/// The shortest text of the stored value, with a decimal point in every locale.
std::string numberText(double value);

/// Reads a finite number with a decimal point or comma. Blanks around it are ignored.
std::optional<double> parseNumber(std::string_view text);

} // namespace sprintys
