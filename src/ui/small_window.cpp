#include "ui/small_window.h"

#include "ui/frame.h"
#include "ui/pictures.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace sprintys::ui {

SmallWindow::SmallWindow(QWidget* frame, const QString& name, const QString& caption, Gate& gate,
                         Gate::Action close)
    : QDialog(frame), gate_(gate), close_(std::move(close)) {
    setObjectName(name);
    setWindowTitle(caption);
    setModal(false);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setCursor(arrowPointer());
}

void SmallWindow::reject() {
    gate_.act(close_);
}

void SmallWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    gate_.act(close_);
}

void SmallWindow::pressOnEnter(QPushButton* button) {
    enterButton_ = button;
    button->setDefault(true);
}

void SmallWindow::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !qobject_cast<QPushButton*>(focusWidget()) && !enterButton_) {
        return event->accept();
    }
    QDialog::keyPressEvent(event);
}

void SmallWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (placed_) {
        return;
    }
    placed_ = true;
    adjustSize();
    const QRect room = (parentWidget() && parentWidget()->isVisible() ? parentWidget()->screen() : screen())
                           ->availableGeometry();
    QRect placed = frameGeometry();
    placed.moveCenter(room.center());
    // Below the date and the money where it fits there, else as low as the screen allows.
    auto* frame = qobject_cast<Frame*>(parentWidget());
    if (const QRect sight = frame ? frame->inSight() : QRect(); sight.isValid() && placed.intersects(sight)) {
        // A window not shown yet knows nothing of its title bar: that of the frame tells.
        const int titleBar = frame->geometry().top() - frame->frameGeometry().top();
        const int below = sight.bottom() + 6 + titleBar;
        placed.moveTop(std::max(room.top(), std::min(below, room.bottom() - placed.height() - titleBar)));
    }
    move(placed.topLeft());
}

void SmallWindow::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    if (event->spontaneous()) {
        return; // minimised: it comes back as it was
    }
    // Once the hiding is over; a window that has opened again meanwhile keeps its native window.
    QTimer::singleShot(0, this, [this] {
        if (isHidden()) {
            destroy();
        }
    });
}

} // namespace sprintys::ui
