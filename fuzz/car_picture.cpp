// A car picture (.bmp) as the picture panel's pick and the own-car editor read it.

#include "read_back.h"
#include "ui/qt_bitmap_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sprintys;
    ui::QtBitmapCodec codec;
    if (auto bitmap = codec.decode(fuzz::bytesOf(data, size))) {
        // Put onto the car and exported, it opens again as the same picture.
        const auto write = [&codec](const Bitmap& picture) { return codec.encode(CarPicture(picture)); };
        const auto read = [&codec](std::string_view file) { return codec.decode(file); };
        fuzz::expectReadBack(*bitmap, write, read);
    }
    return 0;
}
