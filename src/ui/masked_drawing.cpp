/*
 * Turns a drawing with soft edges into two opaque images and lays them down with bitwise
 * operations. Nothing is blended, so each pixel ends up as either sprite or background.
 */
#include "ui/masked_drawing.h"

#include <QPainter>

namespace sprintys::ui {

MaskedSprite maskedSprite(const QImage& drawing) {
    // Not premultiplied, so an edge pixel keeps its full colour; premultiplied, pure red at alpha
    // 128 would read as 128 and darken the edge.
    const QImage source = drawing.convertToFormat(QImage::Format_ARGB32);
    MaskedSprite sprite{QImage(source.size(), QImage::Format_RGB32),
                        QImage(source.size(), QImage::Format_RGB32)};
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* mask = reinterpret_cast<QRgb*>(sprite.mask.scanLine(y));
        auto* picture = reinterpret_cast<QRgb*>(sprite.picture.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            // Alpha 127 is background, 128 is shape.
            const bool shape = qAlpha(in[x]) >= 128;
            mask[x] = shape ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
            picture[x] = shape ? (in[x] | 0xff000000U) : qRgb(0, 0, 0);
        }
    }
    return sprite;
}

void drawMasked(QPainter& painter, QPoint at, const MaskedSprite& sprite) {
    // Gives the caller its own composition mode back.
    painter.save();
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    painter.drawImage(at, sprite.mask);
    painter.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
    painter.drawImage(at, sprite.picture);
    painter.restore();
}

} // namespace sprintys::ui
