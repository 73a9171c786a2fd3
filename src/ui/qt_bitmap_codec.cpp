#include "ui/qt_bitmap_codec.h"

#include "ui/car_picture_box.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <cstdlib>
#include <cstring>

namespace sprintys::ui {
namespace {

constexpr int largestSide = 4096; // pixels; a car body has no business being larger
constexpr QRgb seeThrough = 0;
constexpr int halfCovered = 128;

/// The little-endian number of `bytes` bytes at `at`, or none past the end.
std::optional<std::int64_t> field(std::string_view file, std::size_t at, std::size_t bytes) {
    if (at + bytes > file.size()) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    for (std::size_t byte = bytes; byte-- > 0;) {
        value = value << 8U | static_cast<unsigned char>(file[at + byte]);
    }
    return bytes == 4 ? static_cast<std::int32_t>(value) : static_cast<std::int64_t>(value);
}

/// Whether the file holds every pixel that its header promises, after its headers and colours. What a
/// run-length coded one paints only its reading tells (`readOver`).
bool holdsEveryPixel(std::string_view file) {
    constexpr std::int64_t fileHeaderSize = 14;
    constexpr std::int64_t oldHeaderSize = 12;
    constexpr std::int64_t infoHeaderSize = 40;
    constexpr std::int64_t plain = 0;
    constexpr std::int64_t runLength8 = 1;
    constexpr std::int64_t runLength4 = 2;
    constexpr std::int64_t colourMasks = 3;
    constexpr std::int64_t colourAndAlphaMasks = 6;
    constexpr std::int64_t mostColours = 256;
    const auto pixelsAt = field(file, 10, 4);
    const auto headerSize = field(file, 14, 4);
    if (!pixelsAt || !headerSize || *pixelsAt < 0 || *headerSize < 0) {
        return false;
    }
    const bool oldHeader = *headerSize == oldHeaderSize;
    const auto width = oldHeader ? field(file, 18, 2) : field(file, 18, 4);
    const auto height = oldHeader ? field(file, 20, 2) : field(file, 22, 4);
    const auto bitsPerPixel = oldHeader ? field(file, 24, 2) : field(file, 28, 2);
    const auto compression = oldHeader ? std::optional<std::int64_t>(plain) : field(file, 30, 4);
    const auto coloursUsed = oldHeader ? std::optional<std::int64_t>(0) : field(file, 46, 4);
    if (!width || !height || !bitsPerPixel || !compression || !coloursUsed || *width < 0 ||
        *width > largestSide || std::abs(*height) > largestSide || *coloursUsed < 0 ||
        *coloursUsed > mostColours) {
        return false;
    }
    // The pixels come after the headers, the colour masks and the colour table, never among them.
    const std::int64_t masks = *headerSize != infoHeaderSize         ? 0
                               : *compression == colourMasks         ? 3 * 4
                               : *compression == colourAndAlphaMasks ? 4 * 4
                                                                     : 0;
    const std::int64_t colours = *coloursUsed > 0     ? *coloursUsed
                                 : *bitsPerPixel <= 8 ? 1 << *bitsPerPixel
                                                      : 0;
    if (*pixelsAt < fileHeaderSize + *headerSize + masks + colours * (oldHeader ? 3 : 4)) {
        return false;
    }
    if (*compression == runLength8 || *compression == runLength4) {
        return true;
    }
    const std::int64_t rowBytes = (*width * *bitsPerPixel + 31) / 32 * 4;
    return *pixelsAt + rowBytes * std::abs(*height) <= static_cast<std::int64_t>(file.size());
}

/// The picture as Qt's reader reads it, into memory of its own and in the format that it chooses for it; null
/// if the reader refuses the file or it is larger than a car picture can be. What a pixel that the file
/// leaves unpainted holds here is chance: only the size and the format count.
QImage readByQt(QByteArray& file) {
    QBuffer buffer(&file);
    QImageReader reader(&buffer, "BMP");
    const QSize stored = reader.size(); // of a height below 0 when the top row comes first
    const std::int64_t height = std::abs(static_cast<std::int64_t>(stored.height()));
    if (stored.width() <= 0 || stored.width() > largestSide || height == 0 || height > largestSide) {
        return {};
    }
    return reader.read();
}

/// The picture read again into memory of our own, of the size and format of `read` and filled with `fill`
/// first, so that a pixel the file leaves unpainted keeps it; null if Qt's reader refuses the file or reads
/// it into memory of its own after all.
QImage readOver(QByteArray& file, const QImage& read, char fill) {
    QBuffer buffer(&file);
    QImageReader reader(&buffer, "BMP");
    QImage image(read.size(), read.format());
    if (image.isNull()) {
        return {};
    }
    std::memset(image.bits(), fill, static_cast<std::size_t>(image.sizeInBytes()));
    const uchar* own = image.constBits();
    if (!reader.read(&image) || image.constBits() != own) {
        return {};
    }
    return image;
}

/// Whether two readings of a file hold the same pixels: the same colour indices, or the same colours.
bool samePixels(const QImage& one, const QImage& other) {
    if (one.size() != other.size() || one.format() != other.format() ||
        one.colorTable() != other.colorTable()) {
        return false;
    }
    const bool indexed = one.depth() <= 8;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            if (indexed ? one.pixelIndex(x, y) != other.pixelIndex(x, y)
                        : one.pixel(x, y) != other.pixel(x, y)) {
                return false;
            }
        }
    }
    return true;
}

bool isGround(QRgb pixel) {
    return (pixel & RGB_MASK) == (bitmapGround & RGB_MASK);
}

/// A pixel read from a file: the ground see-through, everything else opaque. A Windows bitmap has no alpha,
/// whatever mask its header names for the fourth bytes, which many editors leave 0.
QRgb onCar(QRgb pixel) {
    return isGround(pixel) ? seeThrough : pixel | ~RGB_MASK;
}

/// The car's own pixels, and the ground wherever less than half of a pixel is car. A car pixel that happens
/// to be the ground's colour is moved off it by one step of red.
QImage onGround(const QImage& car) {
    QImage bitmap(car.size(), QImage::Format_RGB32);
    for (int y = 0; y < car.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(car.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(bitmap.scanLine(y));
        for (int x = 0; x < car.width(); ++x) {
            const QRgb pixel = qUnpremultiply(from[x]);
            if (qAlpha(pixel) < halfCovered) {
                to[x] = bitmapGround;
            } else {
                to[x] = isGround(pixel) ? qRgb(qRed(pixel) - 1, qGreen(pixel), qBlue(pixel))
                                        : qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
            }
        }
    }
    return bitmap;
}

QImage drawnCar(const CarPicture& picture) {
    if (const Bitmap* bitmap = picture.bitmap()) {
        // Its own pixels at its own size, not the smaller size that the windows show it at.
        const QImage own(reinterpret_cast<const uchar*>(bitmap->pixels.data()), bitmap->size.width,
                         bitmap->size.height, QImage::Format_ARGB32);
        return own.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    const Size size = picture.size();
    QImage image(size.width, size.height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintCarPicture(painter, image.rect(), picture);
    return image;
}

} // namespace

std::optional<Bitmap> QtBitmapCodec::decode(std::string_view file) {
    if (!holdsEveryPixel(file)) {
        return std::nullopt;
    }
    // Read over memory filled in two ways, a pixel that the file leaves unpainted differs between the two.
    QByteArray bytes(file.data(), static_cast<qsizetype>(file.size()));
    const QImage shape = readByQt(bytes);
    if (shape.isNull()) {
        return std::nullopt;
    }
    const QImage read = readOver(bytes, shape, 0);
    if (read.isNull() || !samePixels(read, readOver(bytes, shape, '\xff'))) {
        return std::nullopt;
    }
    const QImage image = read.convertToFormat(QImage::Format_ARGB32);
    Bitmap bitmap{{image.width(), image.height()}, {}};
    bitmap.pixels.reserve(static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height()));
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            bitmap.pixels.push_back(onCar(row[x]));
        }
    }
    return bitmap;
}

std::string QtBitmapCodec::encode(const CarPicture& picture) {
    const Size size = picture.size();
    if (picture.empty() || size.width <= 0 || size.height <= 0) {
        return {};
    }
    const QImage bitmap = onGround(drawnCar(picture));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!bitmap.save(&buffer, "BMP")) {
        return {};
    }
    return bytes.toStdString();
}

} // namespace sprintys::ui
