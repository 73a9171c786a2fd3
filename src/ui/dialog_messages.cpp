#include "ui/dialog_messages.h"

#include "ui/gate.h"
#include "ui/qt_text.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

namespace sprintys::ui {

DialogMessages::DialogMessages(QWidget*& parent) : parent_(parent) {
    qApp->installEventFilter(this);
}

bool DialogMessages::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool toTheBox =
            open_ && (watched == open_ || open_->isAncestorOf(qobject_cast<QWidget*>(watched)));
        if (type == QEvent::KeyRelease && !key->isAutoRepeat()) {
            held_.remove(key->key());
            heldAtOpen_.remove(key->key());
        }
        if (type == QEvent::KeyPress) {
            if (toTheBox && (key->isAutoRepeat() || heldAtOpen_.contains(key->key()))) {
                return true;
            }
            if (!key->isAutoRepeat()) {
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
    heldAtOpen_ = held_;
    open_ = &box;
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
