#include "ui/qt_bitmap_codec.h"

#include "ui/car_picture_box.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>

namespace sprintys::ui {
namespace {

constexpr int largestSide = 4096; // pixels; a car body has no business being larger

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
        bitmap.pixels.insert(bitmap.pixels.end(), row, row + image.width());
    }
    return bitmap;
}

std::string QtBitmapCodec::encode(const CarPicture& picture) {
    const Size size = picture.size();
    QImage image(std::max(1, size.width), std::max(1, size.height), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        paintCarPicture(painter, image.rect(), picture);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes.toStdString();
}

} // namespace sprintys::ui
