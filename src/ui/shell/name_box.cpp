#include "ui/shell/name_box.h"

#include "ui/qt_text.h"

#include <QDropEvent>
#include <QInputMethodEvent>

#include <algorithm>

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

/// Where an input method's commit goes in: it may take the place of letters before the cursor (or after it),
/// which it puts in anew, as a paste over a selection does. `from` is where the selection or the cursor
/// stood; a selection goes first.
int replacedFrom(const QInputMethodEvent& event, int from, qsizetype length) {
    if (event.commitString().isEmpty() && event.replacementLength() == 0) {
        return from; // only the letters still being composed, which are not in the text
    }
    return static_cast<int>(std::clamp<qsizetype>(from + event.replacementStart(), 0, length));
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
    if (event->type() == QEvent::InputMethod) {
        editFrom_ = replacedFrom(*static_cast<QInputMethodEvent*>(event), editFrom_, text().size());
    }
    return QLineEdit::event(event);
}

} // namespace sprintys::ui
