#pragma once
// The backup window's controls that its tests and the backup benchmark drive, found by name.

#include "backup/backup_window.h"
#include "platform/widgets/drive_folder_lists.h"
#include "support/controls.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>

namespace testing_support::backup_window {

inline platform::DriveList* driveList(const BackupWindow& w) { return control<platform::DriveList>(w, "driveList"); }
inline platform::FolderList* folderList(const BackupWindow& w)
{
    return control<platform::FolderList>(w, "folderList");
}
inline QPushButton* runButton(const BackupWindow& w) { return control<QPushButton>(w, "runButton"); }
inline QLabel* statusPanel(const BackupWindow& w) { return control<QLabel>(w, "statusPanel"); }
inline QLabel* instructionsLabel(const BackupWindow& w) { return control<QLabel>(w, "instructionsLabel"); }
inline QLabel* pathLabel(const BackupWindow& w) { return control<QLabel>(w, "pathLabel"); }
inline QProgressBar* progressBar(const BackupWindow& w) { return control<QProgressBar>(w, "progressBar"); }
inline QMenu* optionsMenu(const BackupWindow& w) { return control<QMenu>(w, "optionsMenu"); }
inline QAction* backupAction(const BackupWindow& w) { return control<QAction>(w, "backupAction"); }
inline QAction* restoreAction(const BackupWindow& w) { return control<QAction>(w, "restoreAction"); }

}  // namespace testing_support::backup_window
