#pragma once

#include <QWidget>

class QFrame;

namespace sprintys::ui {

/// `Picture6`: the tank gauge. Its green bar `Bensa` hangs from the top and is as long as the fuel used, so
/// an empty tank fills the glass.
class FuelGauge final : public QWidget {
    Q_OBJECT
public:
    explicit FuelGauge(QWidget* parent);

    /// In twips of the bar, 0 (full) to the tank's size (empty).
    void setFuelUsed(double used);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeBar();

    QFrame* bar_;
    double used_ = 0;
};

} // namespace sprintys::ui
