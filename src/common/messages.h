#pragma once

#include <string_view>

namespace sprintys {

/// Modal message boxes: both calls return only when the player has answered.
class Messages {
public:
    virtual ~Messages() = default;

    virtual void tell(std::string_view text) = 0;

    /// True for "Kyllä".
    virtual bool ask(std::string_view title, std::string_view text) = 0;
};

} // namespace sprintys
