#include "ui/file_list.h"

#include "ui/pictures.h"
#include "ui/qt_text.h"

#include <QGuiApplication>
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
    QObject::connect(&list, &QListWidget::itemClicked, &list,
                     [picked](const QListWidgetItem* item) { picked(item->text()); });
    // A press moves the current item too; its click follows on the release.
    QObject::connect(&list, &QListWidget::currentItemChanged, &list, [picked](const QListWidgetItem* item) {
        if (item && QGuiApplication::mouseButtons() == Qt::NoButton) {
            picked(item->text());
        }
    });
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
    if (names != shown) {
        const QSignalBlocker block(&list);
        list.clear();
        list.addItems(names);
    }
}

} // namespace sprintys::ui
