/*
 * Creates a file list, reports picks from it, and fills and lights it from the game's state. The
 * two functions that write to the list do so with its signals blocked and only when something
 * differs, so a refresh is not taken for a pick.
 */
#include "ui/file_list.h"

#include "ui/list_picks.h"
#include "ui/pictures.h"
#include "ui/qt_text.h"

#include <QSignalBlocker>

namespace sprintys::ui {

QListWidget* fileList(const QString& name, QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->viewport()->setCursor(handPointer());
    return list;
}

void onFilePicked(QListWidget& list, const std::function<void(const QString&)>& picked) {
    // The callback is copied into the handler, so the caller's own function object need not
    // outlive this call.
    whenPicked(&list, [&list, picked](int row) { picked(list.item(row)->text()); });
}

void showFiles(QListWidget& list, const FileNames& files) {
    QStringList names;
    for (const std::string& file : files) {
        names << toQt(file);
    }
    QStringList shown;
    for (int row = 0; row < list.count(); ++row) {
        shown << list.item(row)->text();
    }
    // Names are compared in order. Refilling clears the list and with it the pick, so an unchanged
    // list is left alone.
    if (names != shown) {
        const QSignalBlocker block(&list);
        list.clear();
        list.addItems(names);
    }
}

void lightFile(QListWidget& list, const std::string& file) {
    const QList<QListWidgetItem*> named = list.findItems(toQt(file), Qt::MatchExactly);
    // Row -1 stands for no file. If a name occurs more than once, the first one is lit.
    const int row = file.empty() || named.isEmpty() ? -1 : list.row(named.front());
    // The current row and the selected row are separate in Qt: a row can be current without being
    // lit, so both must agree before the work is skipped.
    if (list.currentRow() == row &&
        (row < 0 ? list.selectedItems().isEmpty() : list.item(row)->isSelected())) {
        return;
    }
    const QSignalBlocker block(&list);
    list.setCurrentRow(row);
    if (row < 0) {
        list.clearSelection();
    }
}

} // namespace sprintys::ui
