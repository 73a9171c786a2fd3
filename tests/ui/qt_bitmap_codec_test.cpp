#include "common/vehicle_catalogue.h"
#include "ui/qt_bitmap_codec.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

namespace sprintys {
namespace {

using ui::bitmapGround;
using ui::QtBitmapCodec;

QImage imageOf(const std::string& file) {
    return QImage::fromData(QByteArray(file.data(), static_cast<qsizetype>(file.size())), "BMP");
}

std::uint32_t pixel(const Bitmap& bitmap, int x, int y) {
    return bitmap.pixels[static_cast<std::size_t>(y * bitmap.size.width + x)];
}

TEST(QtBitmapCodec, EveryVehicleIsWrittenAtItsSizeOnAGroundThatReadsBackSeeThrough) {
    QtBitmapCodec codec;
    for (const Vehicle vehicle : allOf<Vehicle>()) {
        SCOPED_TRACE(static_cast<int>(vehicle));
        const Size size = carModel(vehicle).size;
        const std::string file = codec.encode(vehicle);
        const QImage written = imageOf(file);
        ASSERT_EQ(written.size(), QSize(size.width, size.height));
        EXPECT_EQ(written.pixel(0, 0), bitmapGround);

        const auto read = codec.decode(file);
        ASSERT_TRUE(read);
        ASSERT_EQ(read->size, size);
        EXPECT_EQ(qAlpha(pixel(*read, 0, 0)), 0);
        EXPECT_EQ(qAlpha(pixel(*read, size.width / 2, size.height / 2)), 255);
        const auto opaque =
            std::ranges::count_if(read->pixels, [](std::uint32_t p) { return qAlpha(p) == 255; });
        const auto clear =
            std::ranges::count_if(read->pixels, [](std::uint32_t p) { return qAlpha(p) == 0; });
        EXPECT_EQ(opaque + clear, static_cast<long>(read->pixels.size())); // nothing half see-through
    }
}

TEST(QtBitmapCodec, AnImportedPictureIsWrittenAtItsOwnSizeAndKeepsItsGroundColouredPaint) {
    // Wider than a car is shown, and painted partly in the ground's own colour.
    Bitmap painted{{120, 30}, std::vector<std::uint32_t>(120 * 30, qRgb(200, 30, 30))};
    painted.pixels[0] = 0;            // see-through
    painted.pixels[1] = bitmapGround; // paint that would vanish
    QtBitmapCodec codec;
    const auto read = codec.decode(codec.encode(CarPicture(painted)));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->size, painted.size);
    EXPECT_EQ(qAlpha(pixel(*read, 0, 0)), 0);
    EXPECT_EQ(qAlpha(pixel(*read, 1, 0)), 255);
    EXPECT_EQ(pixel(*read, 5, 5), qRgb(200, 30, 30));
}

TEST(QtBitmapCodec, RefusesWhatIsNoBitmapOrTooLargeAndWritesNoCarAsNothing) {
    QtBitmapCodec codec;
    EXPECT_FALSE(codec.decode(""));
    EXPECT_FALSE(codec.decode("BM this is no picture"));
    QImage huge(5000, 10, QImage::Format_RGB32);
    huge.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    huge.save(&buffer, "BMP");
    EXPECT_FALSE(codec.decode(bytes.toStdString()));
    EXPECT_EQ(codec.encode({}), "");
}

} // namespace
} // namespace sprintys
