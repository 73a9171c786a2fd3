#pragma once

#include "common/part_catalogue.h"

namespace sprintys {

/// How the parts panel speaks of one kind of part.
struct PartSlot {
    PartKind id;
    std::string_view label; // the object names of the slot and of its catalogue list
    std::string_view list;
    std::string_view placeholder;
    std::string_view tooltip;
    std::string_view removed;
    std::string_view occupied; // empty if a new part simply displaces the old one
};

const PartSlot& partSlot(PartKind kind);

} // namespace sprintys
