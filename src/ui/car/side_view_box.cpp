/*
 * Composes the car's side view from a background, wheels and body, and paints it in a fixed-size
 * widget. The finished image is cached in scene_: setView and hideEvent drop it, and scene()
 * composes it again when next asked.
 */
#include "ui/car/side_view_box.h"

#include "ui/masked_drawing.h"
#include "ui/pictures.h"

#include <QPainter>

namespace sprintys::ui {
namespace {

// The scene is laid out in its own pixels, 154 x 104, which the box scales up.
constexpr QSize scenePixels{154, 104};
// Positions and sizes here are in scene pixels and are scaled only when drawn.
constexpr QPoint wheelsAt{20, 65};
constexpr QSize wheelsPixels{114, 27};
constexpr int bodyLeft = 13;
constexpr int bodyTopAtRest = 53; // less the ride height
constexpr QSize bodyPixels{128, 40};
constexpr int shownScale = 3;

QString wheelsPicture(RimMaterial rims) {
    switch (rims) {
    case RimMaterial::Alloy: return "setup/wheels_alloy";
    case RimMaterial::Carbon: return "setup/wheels_carbon";
    case RimMaterial::Steel: break;
    }
    return "setup/wheels_steel";
}

QString bodyPicture(Stance stance) {
    switch (stance) {
    case Stance::NoseDown: return "setup/body_nose_down";
    case Stance::NoseUp: return "setup/body_nose_up";
    case Stance::Level: break;
    }
    return "setup/body_level";
}

MaskedSprite spriteOf(const QString& name, QSize size, double scale) {
    return maskedSprite(picture(name, (QSizeF(size) * scale).toSize()).toImage());
}

QPoint scaled(QPoint at, double scale) {
    return {qRound(at.x() * scale), qRound(at.y() * scale)};
}

} // namespace

QImage composeSideView(const std::optional<SideView>& view, QSize pixels) {
    QImage scene(pixels, QImage::Format_RGB32);
    scene.fill(Qt::black);
    QPainter painter(&scene);
    painter.drawPixmap(0, 0, picture("setup/side_background", pixels));
    if (view) {
        // The width alone sets the scale, so pixels must keep the scene's proportions. A width of
        // 693 gives 4.5, and a ride height of 10 puts the body's top at (53 - 10) * 4.5, rounded
        // to 194.
        const double scale = double(pixels.width()) / scenePixels.width();
        drawMasked(painter, scaled(wheelsAt, scale),
                   spriteOf(wheelsPicture(view->wheels), wheelsPixels, scale));
        drawMasked(painter, scaled({bodyLeft, bodyTopAtRest - view->rideHeight}, scale),
                   spriteOf(bodyPicture(view->stance), bodyPixels, scale));
    }
    painter.end();
    return pixelsOnly(scene);
}

SideViewBox::SideViewBox(QWidget* parent) : QWidget(parent) {
    setObjectName("Tausta");
    setFixedSize(scenePixels * shownScale);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SideViewBox::setView(const std::optional<SideView>& view) {
    if (view != view_) {
        view_ = view;
        scene_ = {};
        update();
    }
}

QImage SideViewBox::scene() const {
    const QSize pixels = (QSizeF(size()) * devicePixelRatioF()).toSize();
    // An emptied cache has size zero and so never matches; a changed device pixel ratio also
    // forces a new composition.
    if (scene_.size() != pixels) {
        scene_ = composeSideView(view_, pixels);
    }
    return scene_;
}

void SideViewBox::hideEvent(QHideEvent* event) {
    scene_ = {}; // composed again when the window opens
    QWidget::hideEvent(event);
}

void SideViewBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QImage shown = scene();
    // Set on a copy, this makes each image pixel cover one device pixel.
    shown.setDevicePixelRatio(devicePixelRatioF());
    painter.drawImage(0, 0, shown);
}

} // namespace sprintys::ui
