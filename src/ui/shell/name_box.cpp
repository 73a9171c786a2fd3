#include "ui/shell/name_box.h"

#include "ui/qt_text.h"

#include <QDropEvent>

namespace sprintys::ui {
namespace {

std::size_t lettersBefore(const QString& text, int at) {
    return static_cast<std::size_t>(QStringView(text).left(at).toUcs4().size());
}

/// The events in which the player may change the text.
bool mayEdit(QEvent::Type type) {
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::ContextMenu: return true;
    default: return false;
    }
}

} // namespace

NameBox::NameBox(const QString& name, QWidget* parent) : QLineEdit(parent) {
    setObjectName(name);
}

TypedName NameBox::edited(const QString& text) const {
    const int to = cursorPosition();
    return {.text = fromQt(text),
            .putFrom = lettersBefore(text, std::min(editFrom_, to)),
            .putTo = lettersBefore(text, to)};
}

bool NameBox::event(QEvent* event) {
    if (event->type() == QEvent::Drop) { // what is dropped goes in where it is let go
        editFrom_ = cursorPositionAt(static_cast<QDropEvent*>(event)->position().toPoint());
    } else if (mayEdit(event->type())) {
        editFrom_ = hasSelectedText() ? selectionStart() : cursorPosition();
    }
    return QLineEdit::event(event);
}

} // namespace sprintys::ui
