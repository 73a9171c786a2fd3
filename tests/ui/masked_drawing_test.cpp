/*
 * Turns a drawing with graded alpha into a masked sprite, paints it over a plain scene and reads
 * the scene back pixel by pixel. Each pixel must be wholly the drawing's or wholly the
 * background's.
 */
#include "ui/masked_drawing.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace sprintys {
namespace {

TEST(MaskedDrawing, TheShapeCoversAndTheRestLetsTheBackgroundThrough) {
    QImage drawing(4, 1, QImage::Format_ARGB32);
    drawing.setPixel(0, 0, qRgba(0, 0, 0, 0));         // around the shape
    drawing.setPixel(1, 0, qRgba(10, 200, 30, 255));   // on it
    drawing.setPixel(2, 0, qRgba(250, 250, 250, 200)); // mostly opaque: on it
    drawing.setPixel(3, 0, qRgba(250, 250, 250, 60));  // mostly clear: around it
    const ui::MaskedSprite sprite = ui::maskedSprite(drawing);

    QImage scene(6, 1, QImage::Format_RGB32);
    scene.fill(qRgb(90, 120, 160));
    {
        QPainter painter(&scene);
        // Drawn one pixel in, so drawing pixel x lands on scene pixel x + 1.
        ui::drawMasked(painter, {1, 0}, sprite);
    }
    EXPECT_EQ(scene.pixel(0, 0), qRgb(90, 120, 160)) << "outside the sprite";
    EXPECT_EQ(scene.pixel(1, 0), qRgb(90, 120, 160));
    EXPECT_EQ(scene.pixel(2, 0), qRgb(10, 200, 30)) << "not mixed with the blue below";
    // Alpha 200 still gives the full colour; blending would have left a red of about 215.
    EXPECT_EQ(scene.pixel(3, 0), qRgb(250, 250, 250));
    EXPECT_EQ(scene.pixel(4, 0), qRgb(90, 120, 160));
}

} // namespace
} // namespace sprintys
