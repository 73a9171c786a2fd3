#include "ui/dialog_messages.h"

#include "ui/frame.h"
#include "ui/gate.h"
#include "ui/qt_text.h"
#include "ui/theme.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

namespace sprintys::ui {

DialogMessages::DialogMessages(Frame*& frame) : frame_(frame) {
    qApp->installEventFilter(this);
}

void DialogMessages::attach(Gate& gate) {
    gate_ = &gate;
    connect(&gate, &Gate::acted, this, [this] {
        owner_ = nullptr;
        front_ = frame_ ? frame_->frontWindow() : nullptr;
    });
}

bool DialogMessages::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !open_) {
        return QObject::eventFilter(watched, event);
    }
    // A key reaches the box's window first, then its widgets. A key held down, from a race or from the box
    // before, is told only by the desktop's repeats; a press that is no repeat went down anew. Its release
    // may never be heard: the window that had the keyboard as the box opened is shut out from the keys.
    const auto* widget = qobject_cast<QWidget*>(watched);
    const bool toTheBox = widget ? widget == open_ || open_->isAncestorOf(widget)
                                 : watched == static_cast<QObject*>(open_->windowHandle());
    return toTheBox && static_cast<QKeyEvent*>(event)->isAutoRepeat();
}

QWidget* DialogMessages::owner() {
    QWidget* front = frame_ ? frame_->frontWindow() : nullptr;
    if (front != front_) {
        // The game has shown or hidden a window since: the box goes over the one in front now.
        owner_ = front_ = front;
    } else if (!owner_ || !owner_->isVisible()) {
        // The player may have brought another of the game's windows forward.
        QWidget* active = QApplication::activeWindow();
        const bool ofTheGame = active && active->isVisible() && !qobject_cast<QMessageBox*>(active) &&
                               frame_ && (active == frame_ || active->parentWidget() == frame_);
        owner_ = ofTheGame ? active : front;
    }
    return owner_;
}

int DialogMessages::run(QMessageBox& box) {
    if (gate_) {
        gate_->refreshAll();
    }
    // In the middle of the screen only while no window of the game is up.
    QWidget* over = owner();
    box.setParent(over, box.windowFlags());
    box.setAttribute(Qt::WA_QuitOnClose, false); // the game says when the program ends
    box.setStyleSheet(gameStyleSheet()); // the window it lies over may colour its texts for its own paper
    box.setTextFormat(Qt::PlainText);
    box.setObjectName("viesti");
    // A floor under the box's width that still lets a long text wrap; a short one keeps its title readable.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(340, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(),
                      0, 1, grid->columnCount());
    }
    open_ = &box;
    // Some window managers leave a new box without the keyboard; it must take it, or Enter answers nothing.
    QTimer::singleShot(0, &box, [&box] {
        box.raise();
        box.activateWindow();
    });
    const int answer = box.exec();
    open_ = nullptr;
    // The keyboard goes back to where it was, whatever the window manager or the desktop makes of it.
    if (owner_ && owner_->isVisible()) {
        owner_->activateWindow();
    }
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
