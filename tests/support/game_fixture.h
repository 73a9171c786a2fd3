#pragma once

#include "common/game.h"
#include "support/recorded_messages.h"

#include <gtest/gtest.h>

namespace sprintys::testing {

/// Refuses every bitmap; the files tests bring their own codec.
class NoBitmaps final : public BitmapCodec {
public:
    std::optional<Bitmap> decode(std::string_view) override { return std::nullopt; }
    std::string encode(const CarPicture&) override { return {}; }
};

/// A freshly started program with a seeded chance and recorded messages.
class GameTest : public ::testing::Test {
protected:
    SeededRandom random{20261229};
    RecordedMessages messages;
    NoBitmaps bitmaps;
    Game game{random, messages, bitmaps, ::testing::TempDir()};
};

} // namespace sprintys::testing
