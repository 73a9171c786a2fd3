#pragma once

#include "common/competitions.h"

#include <QWidget>

#include <array>

class QLabel;
class QPainter;

namespace sprintys::ui {

/// The table of sixteen as a bracket: the entrants down the left, each stage's winners one column further,
/// the champion under the prize. The team's way through it is drawn in yellow.
class BracketView final : public QWidget {
    Q_OBJECT
public:
    explicit BracketView(QWidget* parent);

    void showTable(const KnockoutTable& table, const QString& prize);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    static constexpr int columns = 5;

    void arrange();
    void fitNames();
    QRectF slotRect(std::size_t slot) const;
    void paintPrizeGlow(QPainter& painter) const;
    void paintBranches(QPainter& painter, std::size_t teamSlot) const;

    std::array<QLabel*, 2 * KnockoutTable::entrantCount - 1> slots_{};
    QLabel* prize_;
    QString prizePicture_;
    int heat_ = 1;
    // Laid out by `arrange`, in pixels.
    double columnWidth_ = 0;
    double gap_ = 0;
    double row_ = 0;
    double boxHeight_ = 0;
    QPointF origin_;
};

} // namespace sprintys::ui
