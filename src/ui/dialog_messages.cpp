#include "ui/dialog_messages.h"

#include "ui/gate.h"
#include "ui/qt_text.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

namespace sprintys::ui {

DialogMessages::DialogMessages(QWidget*& parent) : parent_(parent) {
    qApp->installEventFilter(this);
}

bool DialogMessages::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // A key reaches the box's window first, then its widgets.
        const auto* widget = qobject_cast<QWidget*>(watched);
        const bool toTheBox = open_ && (widget ? widget == open_ || open_->isAncestorOf(widget)
                                               : watched == static_cast<QObject*>(open_->windowHandle()));
        if (type == QEvent::KeyRelease && !key->isAutoRepeat()) {
            held_.remove(key->key());
            heldAtOpen_.remove(key->key());
        }
        if (type == QEvent::KeyPress) {
            if (toTheBox && (key->isAutoRepeat() || heldAtOpen_.contains(key->key()))) {
                return true;
            }
            // A key that answers a box is no key held from a race. The box may close on its press and the
            // next one open before the release, which then goes to a window that is gone.
            if (!key->isAutoRepeat() && !toTheBox) {
                held_.insert(key->key());
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

int DialogMessages::run(QMessageBox& box) {
    if (gate_) {
        gate_->refreshAll();
    }
    // Over the window in front, or in the middle of the screen while the game's window is not up yet.
    QWidget* over = QApplication::activeWindow();
    if (!over || !over->isVisible()) {
        over = parent_ && parent_->isVisible() ? parent_ : nullptr;
    }
    box.setParent(over, box.windowFlags());
    box.setTextFormat(Qt::PlainText);
    box.setObjectName("viesti");
    // A floor under the box's width that still lets a long text wrap; a short one keeps its title readable.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(340, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(),
                      0, 1, grid->columnCount());
    }
    heldAtOpen_ = held_;
    open_ = &box;
    // Some window managers leave a new box without the keyboard; it must take it, or Enter answers nothing.
    QTimer::singleShot(0, &box, [&box] {
        box.raise();
        box.activateWindow();
    });
    const int answer = box.exec();
    open_ = nullptr;
    heldAtOpen_.clear();
    return answer;
}

void DialogMessages::tell(std::string_view text) {
    QMessageBox box(QMessageBox::NoIcon, "Sprintys", toQt(text), QMessageBox::NoButton);
    box.addButton("OK", QMessageBox::AcceptRole);
    run(box);
}

bool DialogMessages::ask(std::string_view title, std::string_view text) {
    QMessageBox box(QMessageBox::Question, toQt(title), toQt(text), QMessageBox::NoButton);
    QPushButton* yes = box.addButton("Kyllä", QMessageBox::YesRole);
    QPushButton* no = box.addButton("Ei", QMessageBox::NoRole);
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    run(box);
    return box.clickedButton() == yes;
}

} // namespace sprintys::ui
