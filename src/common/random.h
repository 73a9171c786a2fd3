#pragma once

#include "common/numbers.h"

#include <cstdint>
#include <iterator>
#include <random>

namespace sprintys {

/// The game's one source of chance. Make one draw to a statement: their order is part of the rules.
class Random {
public:
    virtual ~Random() = default;

    /// A uniform value in [0, 1).
    virtual double draw() = 0;

    /// The whole part of `limit` times a draw: 0 to limit - 1.
    int below(double limit) { return whole(limit * draw()); }

    /// 1 to `sides`.
    int roll(int sides) { return below(sides) + 1; }

    bool oneIn(int sides) { return roll(sides) == 1; }

    std::size_t index(std::size_t size) { return static_cast<std::size_t>(below(static_cast<double>(size))); }

    template <class Items>
    const auto& pick(const Items& items) {
        return items[index(std::size(items))];
    }
};

class SeededRandom final : public Random {
public:
    explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}

    double draw() override { return static_cast<double>(engine_()) / 0x1p32; }

private:
    std::mt19937 engine_;
};

} // namespace sprintys
