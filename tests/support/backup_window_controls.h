/*
 * Declares one lookup function per backup-window control that its tests and the backup benchmark
 * drive. Each call finds the control among the window's descendants by its object name and type,
 * and throws std::logic_error when there is none.
 */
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

// Each line expands to an inline function named after the control, such as runButton(window). An
// objectName or type change in BackupWindow must be matched here, or every test that calls the
// function throws.
QUILLORY_CONTROL(BackupWindow, platform::DriveList, driveList)
QUILLORY_CONTROL(BackupWindow, platform::FolderList, folderList)
QUILLORY_CONTROL(BackupWindow, QPushButton, runButton)
QUILLORY_CONTROL(BackupWindow, QLabel, statusPanel)
QUILLORY_CONTROL(BackupWindow, QLabel, instructionsLabel)
QUILLORY_CONTROL(BackupWindow, QLabel, pathLabel)
QUILLORY_CONTROL(BackupWindow, QProgressBar, progressBar)
QUILLORY_CONTROL(BackupWindow, QMenu, optionsMenu)
QUILLORY_CONTROL(BackupWindow, QAction, backupAction)
QUILLORY_CONTROL(BackupWindow, QAction, restoreAction)

}  // namespace testing_support::backup_window
