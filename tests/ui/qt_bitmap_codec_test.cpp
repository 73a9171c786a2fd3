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

std::string bytes(std::initializer_list<int> values) {
    std::string part;
    for (const int value : values) {
        part += static_cast<char>(value);
    }
    return part;
}

/// A 2 x 2 picture of 8-bit run lengths in two colours, red and blue, coded as `pixels`.
std::string runLengthBitmap(const std::string& pixels) {
    constexpr int headers = 14 + 40 + 2 * 4;
    const int size = headers + static_cast<int>(pixels.size());
    return "BM" + bytes({size, 0, 0, 0, 0, 0, 0, 0, headers, 0, 0, 0}) +
           bytes({40, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 1, 0, 8, 0, 1, 0, 0, 0}) +
           bytes({static_cast<int>(pixels.size()), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0}) +
           bytes({0, 0, 255, 0, 255, 0, 0, 0}) + pixels;
}

TEST(QtBitmapCodec, RefusesAPictureWithPixelsMissingWhateverRowsItStillHolds) {
    QtBitmapCodec codec;
    const std::string whole = codec.encode(Vehicle::Mosse);
    ASSERT_TRUE(codec.decode(whole));
    for (std::size_t length = 60; length < whole.size(); length += whole.size() / 13) {
        EXPECT_FALSE(codec.decode(whole.substr(0, length))) << length << " of " << whole.size() << " bytes";
    }
    EXPECT_FALSE(codec.decode(whole.substr(0, whole.size() - 1)));
    std::string misplaced = whole;
    misplaced.replace(10, 4, bytes({0, 0, 0, 0})); // the pixels said to start at the top, among the headers
    EXPECT_FALSE(codec.decode(misplaced.substr(0, misplaced.size() - 54)));

    // Run lengths: a row of two red pixels, the end of the row, two blue ones, the end of the picture.
    const auto read = codec.decode(runLengthBitmap(bytes({2, 0, 0, 0, 2, 1, 0, 1})));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->size, (Size{2, 2}));
    EXPECT_EQ(pixel(*read, 1, 0), qRgb(0, 0, 255)) << "the last row of the file is the top one";
    EXPECT_EQ(pixel(*read, 0, 1), qRgb(255, 0, 0));
    EXPECT_TRUE(codec.decode(runLengthBitmap(bytes({2, 0, 0, 0, 2, 1, 0, 0})))) << "every pixel, no end mark";
    for (const auto& [what, pixels] :
         {std::pair("cut short", bytes({2, 0, 0, 0})), std::pair("ended early", bytes({2, 0, 0, 1})),
          std::pair("a row ended early", bytes({2, 0, 0, 0, 1, 1, 0, 1})),
          std::pair("a jump over pixels", bytes({2, 0, 0, 2, 0, 1, 1, 1, 0, 1}))}) {
        EXPECT_FALSE(codec.decode(runLengthBitmap(pixels))) << what;
    }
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
