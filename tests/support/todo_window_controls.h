#pragma once
// The to-do window's controls that its tests drive, found by name.

#include "platform/widgets/drive_folder_lists.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/month_view.h"
#include "print/print_options_panel.h"
#include "support/controls.h"
#include "todo/todo_window.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>

namespace testing_support::todo_window {

#define QUILLORY_CONTROL(Type, name) \
    inline Type* name(const ToDoWindow& w) { return control<Type>(w, QStringLiteral(#name)); }
#define QUILLORY_CONTROLS(Type, name) \
    inline Type* name(const ToDoWindow& w, int i) { return control<Type>(w, QStringLiteral(#name), i); }

QUILLORY_CONTROL(QFrame, thumbnailFrame)
QUILLORY_CONTROL(QFrame, mainPanel)
QUILLORY_CONTROL(QLineEdit, itemBox)
QUILLORY_CONTROL(QComboBox, namesList)
QUILLORY_CONTROL(QLabel, dateLabel)
QUILLORY_CONTROL(platform::Grid, toDoGrid)
QUILLORY_CONTROL(QPushButton, spellingButton)
QUILLORY_CONTROL(platform::MonthView, datePicker)
QUILLORY_CONTROL(QLineEdit, boxColorReference)
QUILLORY_CONTROL(QFrame, exportPanel)
QUILLORY_CONTROL(platform::DriveList, driveList)
QUILLORY_CONTROL(platform::FolderList, folderList)
QUILLORY_CONTROL(platform::FileList, fileList)
QUILLORY_CONTROL(QLabel, exportFolderLabel)
QUILLORY_CONTROL(QLabel, exportNoticeLabel)
QUILLORY_CONTROL(QLabel, exportNameLabel)
QUILLORY_CONTROL(QLabel, replaceNoteLabel)
QUILLORY_CONTROL(QLineEdit, exportNameBox)
QUILLORY_CONTROL(QPushButton, exportButton)
QUILLORY_CONTROL(QPushButton, closeExportButton)
QUILLORY_CONTROL(QFrame, gridSelectorPanel)
QUILLORY_CONTROL(print::PrintOptionsPanel, printOptions)
QUILLORY_CONTROL(QPushButton, enlargeButton)
QUILLORY_CONTROL(QToolBar, leftToolbar)
QUILLORY_CONTROL(QToolBar, rightToolbar)
QUILLORY_CONTROL(QMenu, optionsMenu)
QUILLORY_CONTROL(QAction, gridBackgroundAction)
QUILLORY_CONTROL(QAction, textColorAction)
QUILLORY_CONTROL(QAction, panelColorAction)
QUILLORY_CONTROL(QAction, deleteRowAction)
QUILLORY_CONTROL(QAction, clearGridAction)
QUILLORY_CONTROL(QAction, insertRowAction)
QUILLORY_CONTROL(QAction, worksheetAction)
QUILLORY_CONTROL(QAction, optionsCopyAction)
QUILLORY_CONTROL(QAction, printOptionsAction)
QUILLORY_CONTROL(QAction, saveAction)
QUILLORY_CONTROL(QAction, spellingAction)
QUILLORY_CONTROL(QAction, exitAction)
QUILLORY_CONTROL(QMenu, editMenu)
QUILLORY_CONTROL(QAction, copyAction)
QUILLORY_CONTROL(QMenu, utilitiesMenu)
QUILLORY_CONTROL(QAction, backupAction)
QUILLORY_CONTROL(QAction, restoreAction)
QUILLORY_CONTROL(QAction, exportAction)
QUILLORY_CONTROL(QAction, helpAction)
QUILLORY_CONTROLS(QLabel, thumbnails)
QUILLORY_CONTROLS(QPushButton, selectorButtons)
QUILLORY_CONTROLS(QFrame, sectionPanels)
QUILLORY_CONTROLS(QPushButton, barButtons)
QUILLORY_CONTROLS(QAction, sideButtons)

#undef QUILLORY_CONTROLS
#undef QUILLORY_CONTROL

}  // namespace testing_support::todo_window
