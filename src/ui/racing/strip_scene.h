#pragma once

#include "common/game.h"
#include "ui/racing/race_art.h"

#include <QElapsedTimer>
#include <QRegion>
#include <QTimer>
#include <QWidget>

#include <array>
#include <optional>

namespace sprintys::ui {

/// `katu`: the whole strip painted as one scene in twips, scaled to the page: the surroundings and the road,
/// then the marks, the slick, the cars, the dashboard and the nitrous bar. Every picture is drawn once at the
/// size it is shown and kept (`RaceArt`); a frame only copies them onto the screen, each at whole pixels.
class StripScene final : public QWidget {
    Q_OBJECT
public:
    explicit StripScene(QWidget* page);

    void show(const Game& game);

    /// While the strip is out of sight: what its next race can show, on a page of this size, is drawn ahead.
    void drawAhead(const Game& game, QSize page, qreal ratio);

    /// The pictures kept for the strip.
    const RaceArt& pictures() const { return art_; }

signals:
    void diceClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    /// The hand over the fuzzy dice, which can be thrown out.
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    /// What the pictures drawn ahead were drawn for; they are named again only when it changes.
    struct Ahead {
        QSize page;
        qreal ratio = 0;
        CarPicture player;
        std::optional<Sponsor> sticker;
        CarPicture opponent;
        std::array<int, 3> markWidths{}; // twips: the player's tyres', and the last race's marks
        bool operator==(const Ahead&) const = default;
    };

    /// The parts of the scene that move, each with what it shows; one is painted again only when it changes.
    struct Sight {
        struct Car {
            QRectF box; // twips
            CarPicture picture;
            std::optional<Sponsor> sticker;
            bool operator==(const Car&) const = default;
        };
        struct Board {
            Dashboard dashboard;
            StartLights lights{};
            Tachometer shown{};
            CarAccessories accessories;
            bool wheel = false;
            bool operator==(const Board&) const = default;
        };
        std::array<Car, 2> cars; // the opponent's, then the player's
        std::array<std::optional<QRectF>, 4> marks;
        std::optional<QRectF> slick;
        std::optional<Board> board;
        std::optional<int> nitrous; // twips of the bar still burning
        bool operator==(const Sight&) const = default;
    };

    static Sight sightOf(const Game& game);
    /// Where the parts that differ between the two lie, in widget pixels.
    QRegion changed(const Sight& before, const Sight& after) const;
    bool isOnDice(QPointF point) const;
    /// From road twips to widget pixels.
    QTransform roadToWidget() const;
    void updateMoving();

    const Game* game_ = nullptr;
    RaceArt art_;
    Ahead ahead_;
    QElapsedTimer sincePainted_;
    QTimer* nextFrame_; // "nextFrame": when ticks come faster than frames
    Sight sight_;
    QRegion dirty_; // to be painted by the next frame
    int shownSurroundings_ = 0;
};

} // namespace sprintys::ui
