#pragma once

#include "common/random.h"

#include <deque>
#include <stdexcept>

namespace sprintys::testing {

/// Hands out the given draws in order, and fails the test when a rule draws more than it was given.
class ScriptedRandom final : public Random {
public:
    ScriptedRandom(std::initializer_list<double> draws) : draws_(draws) {}

    void add(double value) { draws_.push_back(value); }
    std::size_t left() const { return draws_.size(); }

    double draw() override {
        if (draws_.empty()) {
            throw std::logic_error("the rule drew more often than the test expected");
        }
        const double value = draws_.front();
        draws_.pop_front();
        return value;
    }

private:
    std::deque<double> draws_;
};

} // namespace sprintys::testing
