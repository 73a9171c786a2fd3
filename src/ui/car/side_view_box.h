#pragma once

#include "common/forms.h"

#include <QImage>
#include <QWidget>

#include <optional>

namespace sprintys::ui {

/// `Tausta`: the car seen from the side in the setup window, front to the left. Until a clearance has been
/// changed it shows the workshop wall alone.
class SideViewBox final : public QWidget {
    Q_OBJECT
public:
    explicit SideViewBox(QWidget* parent);

    void setView(const std::optional<SideView>& view);

    /// The scene in device pixels, as painted; for a look from outside.
    QImage scene() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    std::optional<SideView> view_;
    mutable QImage scene_;
};

/// The scene of `view` in an image of `pixels`, composed the blitter's way: the wheels, then the body.
QImage composeSideView(const std::optional<SideView>& view, QSize pixels);

} // namespace sprintys::ui
