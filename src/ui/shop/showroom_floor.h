#pragma once

#include <QScrollArea>

#include <vector>

namespace sprintys::ui {

class VehicleBay;

/// The showroom: the shown bays in rows, as large as the room allows, so that all of them fit on the screen.
/// Only when even the smallest bays would not fit do the rows scroll.
class ShowroomFloor final : public QScrollArea {
    Q_OBJECT
public:
    explicit ShowroomFloor(QWidget* parent);

    /// A new bay at the end of the rows.
    VehicleBay* addBay(const QString& name);

    /// Places the shown bays anew; after bays were shown or hidden.
    void arrange();

    /// How many bays stand in a row now.
    int columns() const { return columns_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void step(VehicleBay* from, int key);
    std::vector<VehicleBay*> shownBays() const;

    QWidget* floor_;
    std::vector<VehicleBay*> bays_;
    int columns_ = 1;
};

} // namespace sprintys::ui
