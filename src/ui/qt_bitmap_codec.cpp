#include "ui/qt_bitmap_codec.h"

#include "ui/car_picture_box.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>

namespace sprintys::ui {
namespace {

constexpr int largestSide = 4096; // pixels; a car body has no business being larger
constexpr QRgb seeThrough = 0;
constexpr int halfCovered = 128;

bool isGround(QRgb pixel) {
    return (pixel & RGB_MASK) == (bitmapGround & RGB_MASK);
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
    QByteArray bytes(file.data(), static_cast<qsizetype>(file.size()));
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "BMP");
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > largestSide || size.height() > largestSide) {
        return std::nullopt;
    }
    const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
    if (image.isNull()) {
        return std::nullopt;
    }
    Bitmap bitmap{{image.width(), image.height()}, {}};
    bitmap.pixels.reserve(static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height()));
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            bitmap.pixels.push_back(isGround(row[x]) ? seeThrough : row[x]);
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
