#pragma once

#include "common/car_picture.h"

namespace sprintys::ui {

/// Windows bitmaps through Qt's image readers. A bitmap has no see-through pixels, so the car is written on
/// a ground of this colour, and the ground of a bitmap read back is see-through again.
inline constexpr std::uint32_t bitmapGround = 0xffff00ff; // magenta, which no car is painted in

class QtBitmapCodec final : public BitmapCodec {
public:
    std::optional<Bitmap> decode(std::string_view file) override;
    /// A vehicle at its catalogue size in pixels; an imported picture at its own.
    std::string encode(const CarPicture& picture) override;
};

} // namespace sprintys::ui
