/*
 * Builds the machining panel as two columns of tick boxes and keeps them in step with the game. A
 * press runs the callback given to the box, which sends buyMachining through the gate; the box
 * changes nothing about itself. Caption, tick, enabled state and visibility are written by refresh
 * from the Game it is handed. The constructor fills boxes_ before it registers with the gate,
 * since refresh follows each pointer there without a null check.
 */
#include "ui/car/machining_panel.h"

#include "car/machining.h"
#include "ui/pictures.h"
#include "ui/qt_text.h"
#include "ui/shell/main_page.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalBlocker>

#include <functional>

namespace sprintys::ui {
namespace {

constexpr const char* look = R"(
QCheckBox {
    color: #ece8dc; spacing: 10px; padding: 7px 10px; border: 1px solid #0b0d0f; border-radius: 5px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #333a42, stop:1 #22272d);
}
QCheckBox:hover { border-color: #f4c430; }
QCheckBox:focus { border: 2px solid #f4c430; }
QCheckBox:checked { color: #f4c430; font-weight: bold; }
QCheckBox:disabled { color: #6a6f75; background: #1e2125; border-color: #23262a; }
QCheckBox:checked:disabled { color: #b88a12; }
QCheckBox::indicator { width: 18px; height: 18px; }
)";

/// A box that only the game ticks. The player's press (any mouse button, or Space while it has the focus)
/// asks the rule; the nitrous kit asks on a whole click instead, as a button does.
class MachiningBox final : public QCheckBox {
public:
    MachiningBox(const QString& name, bool onClick, std::function<void()> asked, QWidget* parent)
        : QCheckBox(parent), onClick_(onClick), asked_(std::move(asked)) {
        setObjectName(name);
        setCursor(handPointer());
        // The other boxes call asked_ from their own event handlers, so clicked stays unconnected
        // for them.
        if (onClick_) {
            connect(this, &QCheckBox::clicked, this, [this] { asked_(); });
        }
    }

protected:
    // QCheckBox calls this on a click to flip its tick. Left empty, it still lets clicked go out
    // while the tick stays as setChecked last put it.
    void nextCheckState() override {}

    void mousePressEvent(QMouseEvent* event) override {
        if (onClick_) {
            return QCheckBox::mousePressEvent(event);
        }
        event->accept();
        asked_();
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        if (onClick_) {
            return QCheckBox::mouseReleaseEvent(event);
        }
        // The base class never saw the press, so the release is kept from it too.
        event->accept();
    }

    void keyPressEvent(QKeyEvent* event) override {
        if (onClick_ || event->key() != Qt::Key_Space) {
            return QCheckBox::keyPressEvent(event);
        }
        event->accept();
        // A held Space keeps sending key presses; only the first asks, so that holding it down
        // does not request the work again and again.
        if (!event->isAutoRepeat()) {
            asked_();
        }
    }

    void keyReleaseEvent(QKeyEvent* event) override {
        if (onClick_ || event->key() != Qt::Key_Space) {
            return QCheckBox::keyReleaseEvent(event);
        }
        event->accept();
    }

private:
    bool onClick_;
    std::function<void()> asked_;
};

} // namespace

MachiningPanel::MachiningPanel(MainPage& page, Gate& gate) : Panel("työstö", "Työstö", &page), gate_(gate) {
    setStyleSheet(look);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(24, 18, 24, 18);
    layout->setHorizontalSpacing(16);
    layout->setVerticalSpacing(8);

    auto* icon = new QLabel(this);
    icon->setPixmap(picture("buttons/machining", {40, 40}, devicePixelRatioF()));
    layout->addWidget(icon, 0, 0, Qt::AlignLeft);
    layout->addWidget(label("Työstö", this, "heading"), 0, 1, Qt::AlignLeft | Qt::AlignVCenter);

    constexpr int perColumn = 8;
    for (const Machining work : allOf<Machining>()) {
        const MachiningOption& option = machiningOption(work);
        auto* box = new MachiningBox(
            toQt(option.box), work == Machining::Nitrous,
            [this, work] { gate_.act([work](Game& g) { buyMachining(g, work); }); }, this);
        box->setToolTip(toQt(option.tooltip));
        box->setMinimumWidth(340);
        QSizePolicy keepsItsPlace = box->sizePolicy();
        // A hidden box goes on holding its cell, so the grid does not shift when refresh hides or
        // shows one.
        keepsItsPlace.setRetainSizeWhenHidden(true);
        box->setSizePolicy(keepsItsPlace);
        boxes_[work] = box;
        const int index = static_cast<int>(indexOf(work));
        // Boxes run down eight to a column, each two grid columns wide: index 9 gives row 1 + 9 %
        // 8 = 2 and column 9 / 8 * 2 = 2. The fifteenth, index 14, lands in row 7, which leaves
        // row 8 of that column free for the close button.
        layout->addWidget(box, 1 + index % perColumn, index / perColumn * 2, 1, 2);
    }
    QPushButton* close = leavesWithEscape(button("Command11", "Sulje", this));
    close->setMinimumWidth(120);
    connect(close, &QPushButton::clicked, this, [this] { gate_.act(closeMachiningPanel); });
    layout->addWidget(close, perColumn, 2, 1, 2, Qt::AlignRight | Qt::AlignBottom);
    layout->setColumnStretch(1, 1);
    layout->setColumnStretch(3, 1);
    page.addPanel(Window::MachiningPanel, *this);
    gate.addView(*this);
}

void MachiningPanel::refresh(const Game& game) {
    // Work is skipped only when the panel is neither visible nor marked as shown in the game, so
    // it can be filled before it appears.
    if (!isVisible() && !game.screen.isShown(Window::MachiningPanel)) {
        return;
    }
    for (const Machining work : allOf<Machining>()) {
        QCheckBox* box = boxes_[work];
        const QSignalBlocker block(box);
        const QString caption = toQt(machiningCaption(game, work));
        if (box->text() != caption) {
            box->setText(caption);
        }
        box->setChecked(game.career.car.machining[work].done);
        box->setEnabled(canBuyMachining(game, work));
        box->setVisible(!game.machiningForm.notYetInvented[work]);
    }
}

} // namespace sprintys::ui
