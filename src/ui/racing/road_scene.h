#pragma once

#include "common/race_setup.h"
#include "ui/racing/held_keys.h"
#include "ui/racing/race_scene.h"

#include <QPointF>
#include <QTimer>

#include <array>

namespace sprintys::ui {

class Gate;

/// What of the 1000 m road is in sight. The scene repaints when it changes, and only then.
struct RoadSight {
    struct Car {
        std::optional<QPointF> place; // left and top in twips; none while out of sight
        CarPicture picture;
        std::optional<Sponsor> sticker;
        bool operator==(const Car&) const = default;
    };

    int frame = 1;
    int blur = 0;                      // 0 at a standstill to 4 at full speed
    std::optional<double> bannerTop;   // none while out of sight
    std::optional<std::size_t> advert; // none: a blank banner
    bool lightsShown = true;
    StartLights lights{};
    int metresLeft = 1000;
    Car player;
    Car rival;

    bool operator==(const RoadSight&) const = default;
};

RoadSight sightOf(const LongRaceSetup& road);

/// `tie`: the road from above with the cars, the banner with the start lights, and the metres left. It has
/// the keyboard, and each key that goes down is one press of the race. A held arrow keeps steering as a
/// desktop repeats a key: the scene repeats it itself, each arrow from its own going down, after a pause and
/// then about 30 presses a second, whatever the desktop's key repeat does; a tap is one press, and any other
/// key held down stays one press.
class RoadScene final : public RaceScene {
    Q_OBJECT
public:
    RoadScene(Gate& gate, QWidget* parent);

    void show(const LongRaceSetup& road);
    const RoadSight& sight() const { return sight_; }

protected:
    void paintStill(QPainter& painter) override;
    void paintMoving(QPainter& painter) override;
    QRectF movingTwips() const override;
    void forgetPictures() override;

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    /// A car as drawn at its size on the screen, kept until the car or the size changes.
    struct CarLook {
        CarPicture picture;
        std::optional<Sponsor> sticker;
        QSize pixels;
        QPixmap drawn;
    };

    const QPixmap& roadTile(int blur);
    const QPixmap& carLook(CarLook& look, const RoadSight::Car& car, const QRectF& place);
    void paintCar(QPainter& painter, CarLook& look, const RoadSight::Car& car);
    void paintBanner(QPainter& painter, double top);
    void paintDistance(QPainter& painter);
    void pressKey(int key);
    void repeatArrow(std::size_t arrow);
    void letGo();

    Gate& gate_;
    HeldKeys held_;
    std::array<QTimer*, 2> arrowRepeats_{}; // "leftRepeat", "rightRepeat"
    RoadSight sight_;
    std::array<QPixmap, 5> tiles_; // by blur
    CarLook playerLook_;
    CarLook rivalLook_;
};

} // namespace sprintys::ui
