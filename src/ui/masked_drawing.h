#pragma once

#include <QImage>

class QPainter;

namespace sprintys::ui {

/// A sprite in the blitter's two halves: the mask is black on the shape and white around it, the picture
/// holds the shape's colours on black.
struct MaskedSprite {
    QImage mask;
    QImage picture;
};

/// Splits a drawing with transparency: what is at least half opaque belongs to the shape.
MaskedSprite maskedSprite(const QImage& drawing);

/// Masked drawing onto an opaque image: the mask ANDed in blacks out the shape's place, and the picture ORed
/// over it fills the place; around the shape both leave the background as it was.
void drawMasked(QPainter& painter, QPoint at, const MaskedSprite& sprite);

} // namespace sprintys::ui
