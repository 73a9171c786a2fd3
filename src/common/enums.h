#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace sprintys {

/// How many values an enum has. Specialised beside each enum that indexes a table.
template <class Enum>
inline constexpr std::size_t enumCount = 0;

template <class Enum>
constexpr std::size_t indexOf(Enum value) {
    return static_cast<std::size_t>(value);
}

template <class Enum>
constexpr std::array<Enum, enumCount<Enum>> allOf() {
    std::array<Enum, enumCount<Enum>> values{};
    for (std::size_t index = 0; index < values.size(); ++index) {
        values[index] = static_cast<Enum>(index);
    }
    return values;
}

/// One value for each value of an enum.
template <class Enum, class Value>
struct EnumArray {
    std::array<Value, enumCount<Enum>> values{};

    constexpr Value& operator[](Enum key) { return values[indexOf(key)]; }
    constexpr const Value& operator[](Enum key) const { return values[indexOf(key)]; }
    constexpr auto begin() const { return values.begin(); }
    constexpr auto end() const { return values.end(); }
    bool operator==(const EnumArray&) const = default;
};

/// A table whose rows name their key in a member `id`. A missing or misplaced row does not compile.
template <class Row, std::size_t Size>
consteval auto enumTable(const Row (&rows)[Size]) { // NOLINT(*-avoid-c-arrays): deduces the length
    using Enum = decltype(Row::id);
    static_assert(Size == enumCount<Enum>, "the table needs one row for each value of its enum");
    for (std::size_t index = 0; index < Size; ++index) {
        if (indexOf(rows[index].id) != index) {
            throw "the rows must stand in the order of the enum";
        }
    }
    return EnumArray<Enum, Row>{std::to_array(rows)};
}

} // namespace sprintys
