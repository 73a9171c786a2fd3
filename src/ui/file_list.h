#pragma once

#include "common/forms.h"

#include <QListWidget>

#include <functional>

namespace sprintys::ui {

/// A list of the folder's files of one kind, such as a window's `File1`.
QListWidget* fileList(const QString& name, QWidget* parent);

/// Calls back with the file picked by a press, also on the file picked before, or by the arrow keys.
void onFilePicked(QListWidget& list, const std::function<void(const QString&)>& picked);

/// Shows the files. The pick stays where the player left it while the files stay the same.
void showFiles(QListWidget& list, const FileNames& files);

/// Lights the file that the window shows as picked, or none for an empty name or one not in the list.
void lightFile(QListWidget& list, const std::string& file);

} // namespace sprintys::ui
