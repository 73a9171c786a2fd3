#pragma once

#include <QString>

#include <functional>

class QListWidget;

namespace sprintys::ui {

/// Runs `picked` with the row whenever the player picks an item of the list: every press on an item, the
/// current one included (which may draw a new price or load a file anew), and every row that the keys make
/// current. Rows that the list or a refresh makes current by itself are no picks.
void whenPicked(QListWidget* list, std::function<void(int)> picked);

/// Shows the names in the list, rebuilding it only when they changed, and selects the row (none for -1)
/// without running a pick.
void showRows(QListWidget* list, const QStringList& names, int row);

/// A button's caption shows an ampersand as typed.
QString plainCaption(QString text);

} // namespace sprintys::ui
