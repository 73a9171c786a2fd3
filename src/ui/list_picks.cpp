#include "ui/list_picks.h"

#include <QEvent>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTimer>

namespace sprintys::ui {
namespace {

/// Tells a row that the player's keys make current from one that the list makes current by itself, as it
/// does when it gets the focus.
class KeyWatch final : public QObject {
public:
    explicit KeyWatch(QListWidget* list) : QObject(list) { list->installEventFilter(this); }

    bool duringKey = false;

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            duringKey = true;
            QTimer::singleShot(0, this, [this] { duringKey = false; });
        }
        return false;
    }
};

} // namespace

void whenPicked(QListWidget* list, std::function<void(int)> picked) {
    auto* keys = new KeyWatch(list);
    QObject::connect(list, &QListWidget::currentRowChanged, list, [keys, picked](int row) {
        if (keys->duringKey && row >= 0) {
            picked(row);
        }
    });
    // Every press on an item picks it, the current one included.
    QObject::connect(list, &QListWidget::itemPressed, list,
                     [list, picked = std::move(picked)](QListWidgetItem* item) { picked(list->row(item)); });
}

void showRows(QListWidget* list, const QStringList& names, int row) {
    const QSignalBlocker block(list);
    QStringList shown;
    for (int index = 0; index < list->count(); ++index) {
        shown << list->item(index)->text();
    }
    if (shown != names) {
        list->clear();
        list->addItems(names);
    }
    if (row >= 0 && row < list->count()) {
        list->setCurrentRow(row);
    } else {
        list->setCurrentRow(-1);
        list->clearSelection();
    }
}

QString plainCaption(QString text) {
    return text.replace('&', "&&");
}

} // namespace sprintys::ui
