#pragma once

#include "common/car_picture.h"

namespace sprintys::ui {

/// Windows bitmaps through Qt's image readers.
class QtBitmapCodec final : public BitmapCodec {
public:
    std::optional<Bitmap> decode(std::string_view file) override;
    std::string encode(const CarPicture& picture) override;
};

} // namespace sprintys::ui
