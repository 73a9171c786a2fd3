#pragma once

#include "common/car_picture.h"

namespace sprintys::testing {

/// Refuses every bitmap, for the games whose tests touch no picture file.
class NoBitmaps final : public BitmapCodec {
public:
    std::optional<Bitmap> decode(std::string_view) override { return std::nullopt; }
    std::string encode(const CarPicture&) override { return {}; }
};

} // namespace sprintys::testing
