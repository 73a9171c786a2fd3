#pragma once

#include "common/game.h"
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

    /// While the road is out of sight: what its next race can show, on a page of this size, is drawn ahead.
    void drawAhead(const Game& game, QSize page, qreal ratio);

protected:
    RaceArt::Piece still(QSize size, qreal ratio) const override;
    void paintMoving(QPainter& painter) override;
    QRectF movingTwips() const override;

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    /// What the pictures drawn ahead were drawn for; they are named again only when it changes.
    struct Ahead {
        QSize page;
        qreal ratio = 0;
        CarPicture player;
        std::optional<Sponsor> sticker;
        LongDistanceDivision division{};
        bool operator==(const Ahead&) const = default;
    };

    RaceArt::Piece roadTile(int blur, QSize size, qreal ratio) const;
    RaceArt::Piece carLook(const CarPicture& picture, std::optional<Sponsor> sticker, QSize size,
                           qreal ratio) const;
    void paintCar(QPainter& painter, const RoadSight::Car& car);
    void paintBanner(QPainter& painter, double top);
    void paintDistance(QPainter& painter);
    void pressKey(int key);
    void repeatArrow(std::size_t arrow);
    void letGo();

    Gate& gate_;
    HeldKeys held_;
    std::array<QTimer*, 2> arrowRepeats_{}; // "leftRepeat", "rightRepeat"
    RoadSight sight_;
    Ahead ahead_;
};

} // namespace sprintys::ui
