#pragma once

#include "common/game.h"

#include <QElapsedTimer>
#include <QPixmap>
#include <QRegion>
#include <QTimer>
#include <QWidget>

namespace sprintys::ui {

/// `katu`: the whole strip painted as one scene in twips, scaled to the page: the surroundings and the road
/// (painted once per size and kept), then the marks, the slick, the cars, the dashboard and the nitrous bar.
class StripScene final : public QWidget {
    Q_OBJECT
public:
    explicit StripScene(QWidget* page);

    void show(const Game& game);

signals:
    void diceClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    /// The hand over the fuzzy dice, which can be thrown out.
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool isOnDice(QPointF point) const;
    /// From road twips to widget pixels.
    QTransform roadToWidget() const;
    void paintStill(QPainter& painter) const;
    /// The cars, the marks, the slick, the dashboard and the nitrous bar: the parts that move.
    QRegion movingRegion(const Game& game) const;
    void updateMoving();
    void paintDashboard(QPainter& painter) const;

    const Game* game_ = nullptr;
    QPixmap still_;
    QElapsedTimer sincePainted_;
    QTimer* nextFrame_; // "nextFrame": when ticks come faster than frames
    QRegion lastMoving_;
    QRegion dirty_; // to be painted by the next frame
    int stillSurroundings_ = 0;
};

} // namespace sprintys::ui
