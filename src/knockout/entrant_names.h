#pragma once

#include "common/competitions.h"

#include <span>
#include <string_view>

namespace sprintys {

struct EntrantNameTable {
    std::span<const std::string_view> firstNames; // each ends in a blank
    std::span<const std::string_view> surnames;
};

EntrantNameTable entrantNames(CompetitionKind kind);

} // namespace sprintys
