#include "bitmap_files.h"
#include "common/vehicle_catalogue.h"
#include "ui/qt_bitmap_codec.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

namespace sprintys {
namespace {

using testing::alphaMaskedBitmap;
using testing::bitmapFile;
using testing::bytes;
using testing::Coding;
using testing::Masks;
using testing::pixelRows;
using testing::plain;
using testing::runLength;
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

/// A 2 x 2 picture of 8-bit run lengths in red and blue.
std::string runLengthBitmap(const std::string& pixels) {
    return bitmapFile(2, 2, 8, runLength(8), pixels);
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

// Qt's reader ends a run at the end of its row, and reads what a run of literal pixels still holds after it
// as codes. A picture is taken when the reader paints each of its pixels, however its runs are coded.
TEST(QtBitmapCodec, TakesARunLengthPictureOnlyIfItsReaderPaintsEveryPixel) {
    // Seven rows of two pixels: the bottom one coded as given, then six rows of red, each run to its end.
    const auto picture = [](int bits, const std::string& bottomRow) {
        std::string coded = bottomRow;
        for (int row = 1; row < 7; ++row) {
            coded += bytes({2, 0, 0, row < 6 ? 0 : 1});
        }
        return bitmapFile(2, 7, bits, runLength(bits), coded);
    };
    const struct {
        const char* what;
        std::string file;
        bool taken;
    } cases[] = {
        // Four literal pixels, whose last two, read as codes, end the picture after its bottom row.
        {"8-bit literals past the row", picture(8, bytes({0, 4, 1, 0, 0, 1, 0, 0})), false},
        // Five literal pixels in three bytes and a pad, read as one byte, a pad and the end of the picture.
        {"4-bit literals past the row", picture(4, bytes({0, 5, 0x10, 0, 0, 1, 0, 0})), false},
        // The reader drops what is past the row: the blue run, the blue single pixel.
        {"8-bit run past the row, then another", picture(8, bytes({3, 0, 2, 1, 0, 0})), true},
        {"4-bit literals past the row, their rest a run", picture(4, bytes({0, 6, 0, 0, 1, 0x11, 0, 0})),
         true},
    };
    QtBitmapCodec codec;
    for (const auto& [what, file, taken] : cases) {
        SCOPED_TRACE(what);
        const auto read = codec.decode(file);
        EXPECT_EQ(read.has_value(), taken);
        if (read && taken) {
            EXPECT_EQ(read->size, (Size{2, 7}));
            EXPECT_TRUE(
                std::ranges::all_of(read->pixels, [](std::uint32_t p) { return p == qRgb(255, 0, 0); }));
        }
    }
}

// Editors also write a picture with its top row first, which its height says by being below zero.
TEST(QtBitmapCodec, TakesAPictureStoredTopRowFirst) {
    const struct {
        const char* what;
        std::string file;
    } cases[] = {
        {"8-bit", bitmapFile(2, -2, 8, plain, bytes({0, 1, 0, 0, 1, 0, 0, 0}))},
        {"24-bit",
         bitmapFile(2, -2, 24, plain, bytes({0, 0, 255, 255, 0, 0, 0, 0, 255, 0, 0, 0, 0, 255, 0, 0}))},
    };
    QtBitmapCodec codec;
    for (const auto& [what, file] : cases) {
        SCOPED_TRACE(what);
        ASSERT_FALSE(imageOf(file).isNull());
        const auto read = codec.decode(file);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->size, (Size{2, 2}));
        EXPECT_EQ(pixel(*read, 0, 0), qRgb(255, 0, 0)) << "the first row of the file is the top one";
        EXPECT_EQ(pixel(*read, 1, 0), qRgb(0, 0, 255));
        EXPECT_EQ(pixel(*read, 0, 1), qRgb(0, 0, 255));
        EXPECT_EQ(pixel(*read, 1, 1), qRgb(255, 0, 0));
    }
}

// Editors write their pictures with headers of every size, and 16 and 32-bit ones with the places of the
// colours, and often of an alpha, given in masks. Each goes onto the car in the colours that Qt reads, opaque
// but for the ground, whatever its alpha.
TEST(QtBitmapCodec, TakesAPictureOfEveryHeaderAndDepthAsQtReadsIt) {
    const QRgb red = qRgb(255, 0, 0);
    const QRgb blue = qRgb(0, 0, 255);
    // With the ground, and with pixels of alpha 0.
    const std::vector<std::vector<QRgb>> colours = {{red, bitmapGround, qRgba(0, 255, 0, 0)},
                                                    {blue, qRgb(255, 255, 255), qRgba(255, 255, 0, 0)}};
    const int width = static_cast<int>(colours[0].size());
    const int height = static_cast<int>(colours.size());
    // Where the colours are when no masks are given, and where these pictures' masks put them.
    const auto usual = [](int bits, bool alpha) {
        return bits == 16 ? Masks{0x7c00, 0x3e0, 0x1f, alpha ? 0x8000U : 0}
                          : Masks{0xff0000, 0xff00, 0xff, alpha ? 0xff000000U : 0};
    };
    const auto ownMasks = [](int bits, bool alpha) {
        if (bits == 16) {
            return alpha ? Masks{0xf00, 0xf0, 0xf, 0xf000} : Masks{0xf800, 0x7e0, 0x1f, 0};
        }
        return Masks{0xff, 0xff00, 0xff0000, alpha ? 0xff000000U : 0};
    };
    // Plain, and at 16 and 32 bits by masks of its own; each with an alpha too where the header has room.
    const auto codings = [&](int header, int bits) {
        std::vector<Coding> all{{header, 0, usual(bits, false)}};
        if (header != 40) {
            all.push_back({header, 0, usual(bits, true)});
        }
        if (bits == 16 || bits == 32) {
            all.push_back({header, 3, ownMasks(bits, false)});
            all.push_back({header, header == 40 ? 6 : 3, ownMasks(bits, true)});
        }
        return all;
    };
    QtBitmapCodec codec;
    for (const int header : {40, 108, 124}) {
        for (const int bits : {1, 4, 8, 16, 24, 32}) {
            for (const Coding& coding : codings(header, bits)) {
                for (const bool topDown : {false, true}) {
                    const std::string file = bitmapFile(width, topDown ? -height : height, bits, coding,
                                                        pixelRows(colours, bits, coding.masks, topDown));
                    SCOPED_TRACE(::testing::Message()
                                 << header << "-byte header, " << bits << " bits, compression "
                                 << coding.compression << (coding.masks[3] != 0 ? ", alpha" : "")
                                 << (topDown ? ", top row first" : ""));
                    const QImage qt = imageOf(file).convertToFormat(QImage::Format_ARGB32);
                    const auto read = codec.decode(file);
                    if (qt.isNull()) {
                        // Qt's reader may know no alpha mask after a 40-byte header; what it cannot read does
                        // not go onto the car.
                        EXPECT_EQ(coding.compression, 6);
                        EXPECT_FALSE(read);
                        continue;
                    }
                    ASSERT_EQ(qt.size(), QSize(width, height));
                    ASSERT_TRUE(read);
                    ASSERT_EQ(read->size, (Size{width, height}));
                    for (int y = 0; y < height; ++y) {
                        for (int x = 0; x < width; ++x) {
                            const QRgb shown = qt.pixel(x, y);
                            EXPECT_EQ(pixel(*read, x, y), (shown & RGB_MASK) == (bitmapGround & RGB_MASK)
                                                              ? 0
                                                              : shown | 0xff000000)
                                << x << ", " << y;
                        }
                    }
                }
            }
        }
    }
}

// Many editors write a 32-bit picture whose header names its fourth bytes alpha, and leave those bytes 0. A
// Windows bitmap has no see-through pixels: whatever they hold, only the pure magenta ground is see-through.
TEST(QtBitmapCodec, TakesEveryPixelOpaqueButThePureMagentaGround) {
    const struct {
        const char* what;
        QRgb written;
        QRgb taken;
    } cases[] = {
        {"the car, its fourth byte 0", qRgba(255, 0, 0, 0), qRgb(255, 0, 0)},
        {"the car, its fourth byte half", qRgba(0, 0, 255, 128), qRgb(0, 0, 255)},
        {"the ground, its fourth byte 0", qRgba(255, 0, 255, 0), 0},
        {"the ground, its fourth byte 255", qRgba(255, 0, 255, 255), 0},
        {"paint next to the ground's red", qRgba(254, 0, 255, 0), qRgb(254, 0, 255)},
        {"paint next to its green", qRgba(255, 1, 255, 0), qRgb(255, 1, 255)},
        {"paint next to its blue", qRgba(255, 0, 254, 255), qRgb(255, 0, 254)},
    };
    std::vector<QRgb> row;
    for (const auto& one : cases) {
        row.push_back(one.written);
    }
    QtBitmapCodec codec;
    const auto read = codec.decode(alphaMaskedBitmap({row, row}));
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size, (Size{static_cast<int>(row.size()), 2}));
    for (int x = 0; x < read->size.width; ++x) {
        SCOPED_TRACE(cases[x].what);
        EXPECT_EQ(pixel(*read, x, 0), cases[x].taken);
        EXPECT_EQ(pixel(*read, x, 1), cases[x].taken);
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
