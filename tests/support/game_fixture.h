#pragma once

#include "common/game.h"
#include "support/no_bitmaps.h"
#include "support/recorded_messages.h"

#include <gtest/gtest.h>

namespace sprintys::testing {

/// A freshly started program with a seeded chance and recorded messages.
class GameTest : public ::testing::Test {
protected:
    SeededRandom random{20261229};
    RecordedMessages messages;
    NoBitmaps bitmaps;
    Game game{random, messages, bitmaps, ::testing::TempDir()};
};

} // namespace sprintys::testing
