#pragma once

#include "ui/gate.h"

#include <QFrame>

class QLineEdit;
class QListWidget;

namespace sprintys::ui {

class CarPictureBox;

/// `editoi`, inside the garage panel: the car's picture out to a bitmap file, and a bitmap file onto the car.
class PicturePanel final : public QFrame, public View {
    Q_OBJECT
public:
    PicturePanel(QWidget* garage, Gate& gate);

    void refresh(const Game& game) override;

    /// No wider than it must be: it takes the room of the shelf that it covers, and the garage keeps its
    /// size.
    QSize sizeHint() const override { return minimumSizeHint(); }

private:
    Gate& gate_;
    QLineEdit* name_;
    CarPictureBox* preview_;
    QListWidget* files_;
};

} // namespace sprintys::ui
