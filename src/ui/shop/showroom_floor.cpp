/*
 * Lays the shown bays out as a grid of equal cells on one widget inside a scroll area. `fit`
 * searches for the column count that allows the largest cars; `arrange` turns it into cell sizes
 * and positions, or falls back to the smallest scale and a scrolling grid. The column count it
 * stores is what `step` uses to move the focus up and down, so the grid must be arranged again
 * whenever bays are shown or hidden.
 */
#include "ui/shop/showroom_floor.h"

#include "ui/shop/vehicle_bay.h"

#include <QScrollBar>

#include <cmath>

namespace sprintys::ui {
namespace {

constexpr int gap = 8;            // between bays, logical pixels
constexpr double largest = 3.0;   // logical pixels per picture pixel, for a showroom with few cars
constexpr double smallest = 1.05; // below this the cars lose their details, and the rows scroll

constexpr double widest = 1.25; // a bay's room beyond its car's, at most

struct Arrangement {
    int columns = 1;
    double scale = smallest;
};

/// The most columns-by-rows grid of `count` bays that fits the room with the largest bays.
Arrangement fit(int count, QSize room) {
    const QSizeF bay = VehicleBay::roomInPicturePixels();
    // In a room too small even for the gaps no scale rises above 0, so this start value comes back
    // and `arrange` goes over to scrolling.
    Arrangement best{1, 0};
    for (int columns = 1; columns <= count; ++columns) {
        // Rounded up: 10 bays in 4 columns need 3 rows.
        const int rows = (count + columns - 1) / columns;
        const double across = (room.width() - (columns + 1) * gap) / (columns * bay.width());
        const double down = (room.height() - (rows + 1) * gap) / (rows * bay.height());
        // The tighter direction decides. For 10 bays in 1000 by 700, 4 columns give min(4.29,
        // 2.85), 5 give min(3.40, 4.33) and 6 give min(2.81, 4.33), so 5 columns win.
        const double scale = std::min(across, down);
        if (scale > best.scale) {
            best = {columns, scale};
        }
    }
    // Capped only after the search; capped inside it, several grids would tie and the one with the
    // fewest columns would win.
    best.scale = std::min(best.scale, largest);
    return best;
}

} // namespace

ShowroomFloor::ShowroomFloor(QWidget* parent) : QScrollArea(parent), floor_(new QWidget) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus); // the keyboard goes from car to car
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidget(floor_);
    // The showroom's own floor shows through.
    viewport()->setAutoFillBackground(false);
    // Has to follow `setWidget`, which switches the filling on.
    floor_->setAutoFillBackground(false);
}

VehicleBay* ShowroomFloor::addBay(const QString& name) {
    auto* bay = new VehicleBay(name, floor_);
    connect(bay, &VehicleBay::stepped, this, [this, bay](int key) { step(bay, key); });
    connect(bay, &VehicleBay::reached, this, [this, bay] { ensureWidgetVisible(bay, 0, gap); });
    bays_.push_back(bay);
    return bay;
}

std::vector<VehicleBay*> ShowroomFloor::shownBays() const {
    std::vector<VehicleBay*> shown;
    for (VehicleBay* bay : bays_) {
        if (!bay->isHidden()) {
            shown.push_back(bay);
        }
    }
    return shown;
}

void ShowroomFloor::arrange() {
    const std::vector<VehicleBay*> shown = shownBays();
    // At least 1, so that an empty showroom does not divide by zero.
    const int count = std::max<int>(1, static_cast<int>(shown.size()));
    // Taken from the frame, not from the viewport, whose width depends on whether the scroll bar
    // shows.
    const QSize room = contentsRect().size();
    const QSizeF unit = VehicleBay::roomInPicturePixels();
    Arrangement arrangement = fit(count, room);
    int width = room.width();
    if (arrangement.scale < smallest) {
        width -= verticalScrollBar()->sizeHint().width();
        arrangement.scale = smallest;
        // Each column takes a bay and a gap, plus one gap at the edge: with 984 left, 976 / 66.8
        // gives 14 columns.
        arrangement.columns = std::max(1, static_cast<int>((width - gap) / (unit.width() * smallest + gap)));
    }
    const int columns = std::min(arrangement.columns, count);
    const int rows = (count + columns - 1) / columns;
    // The bays share out the room that the cars leave, within reason; rounded down, so that the rows never
    // outgrow the room.
    const QSizeF fitted = unit * arrangement.scale;
    const double across = (width - (columns + 1) * gap) / static_cast<double>(columns);
    const double down = (room.height() - (rows + 1) * gap) / static_cast<double>(rows);
    // In the example of 5 columns at scale 3, 190.4 across lies between 168 and 210 and becomes
    // 190; 338 down is cut to 292. When the rows scroll, the lower bound keeps the bays at full
    // height and the floor outgrows the room.
    const QSize bay(static_cast<int>(std::clamp(across, fitted.width(), fitted.width() * widest)),
                    static_cast<int>(std::clamp(down, fitted.height(), fitted.height() * widest)));
    const int used = columns * bay.width() + (columns - 1) * gap;
    const int height = std::max(room.height(), rows * bay.height() + (rows + 1) * gap);
    const int left = (width - used) / 2;
    const int top = std::max(gap, (height - rows * bay.height() - (rows - 1) * gap) / 2);
    for (std::size_t index = 0; index < shown.size(); ++index) {
        const int column = static_cast<int>(index) % columns;
        const int row = static_cast<int>(index) / columns;
        VehicleBay* place = shown[index];
        place->setScale(arrangement.scale);
        place->setGeometry(left + column * (bay.width() + gap), top + row * (bay.height() + gap), bay.width(),
                           bay.height());
    }
    columns_ = columns;
    floor_->resize(width, height);
}

void ShowroomFloor::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    arrange();
}

void ShowroomFloor::step(VehicleBay* from, int key) {
    const std::vector<VehicleBay*> shown = shownBays();
    const auto at = std::ranges::find(shown, from);
    if (at == shown.end()) {
        return;
    }
    const int index = static_cast<int>(at - shown.begin());
    const int count = static_cast<int>(shown.size());
    int to = index;
    switch (key) {
    // Left and right run on across row ends: with 5 columns, left from index 5 goes to 4. Down
    // from 7 would be 12, beyond 10 bays, so the focus stays.
    case Qt::Key_Left: to = index - 1; break;
    case Qt::Key_Right: to = index + 1; break;
    case Qt::Key_Up: to = index - columns_; break;
    case Qt::Key_Down: to = index + columns_; break;
    default: break;
    }
    if (to >= 0 && to < count && to != index) {
        // The reason matters: a bay lights up and emits `reached` only for a Tab or Backtab focus.
        shown[static_cast<std::size_t>(to)]->setFocus(Qt::TabFocusReason);
    }
}

} // namespace sprintys::ui
