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

// The includes above supply the platform and print types named here: Grid, MonthView, DriveList,
// FolderList, FileList and PrintOptionsPanel. Menus and actions are listed in the same way as
// frames, boxes and buttons.
QUILLORY_CONTROL(ToDoWindow, QFrame, thumbnailFrame)
QUILLORY_CONTROL(ToDoWindow, QFrame, mainPanel)
QUILLORY_CONTROL(ToDoWindow, QLineEdit, itemBox)
QUILLORY_CONTROL(ToDoWindow, QComboBox, namesList)
QUILLORY_CONTROL(ToDoWindow, QLabel, dateLabel)
QUILLORY_CONTROL(ToDoWindow, platform::Grid, toDoGrid)
QUILLORY_CONTROL(ToDoWindow, QPushButton, spellingButton)
QUILLORY_CONTROL(ToDoWindow, platform::MonthView, datePicker)
QUILLORY_CONTROL(ToDoWindow, QLineEdit, boxColorReference)
QUILLORY_CONTROL(ToDoWindow, QFrame, exportPanel)
QUILLORY_CONTROL(ToDoWindow, platform::DriveList, driveList)
QUILLORY_CONTROL(ToDoWindow, platform::FolderList, folderList)
QUILLORY_CONTROL(ToDoWindow, platform::FileList, fileList)
QUILLORY_CONTROL(ToDoWindow, QLabel, exportFolderLabel)
QUILLORY_CONTROL(ToDoWindow, QLabel, exportNoticeLabel)
QUILLORY_CONTROL(ToDoWindow, QLabel, exportNameLabel)
QUILLORY_CONTROL(ToDoWindow, QLabel, replaceNoteLabel)
QUILLORY_CONTROL(ToDoWindow, QLineEdit, exportNameBox)
QUILLORY_CONTROL(ToDoWindow, QPushButton, exportButton)
QUILLORY_CONTROL(ToDoWindow, QPushButton, closeExportButton)
QUILLORY_CONTROL(ToDoWindow, QFrame, gridSelectorPanel)
QUILLORY_CONTROL(ToDoWindow, print::PrintOptionsPanel, printOptions)
QUILLORY_CONTROL(ToDoWindow, QPushButton, enlargeButton)
QUILLORY_CONTROL(ToDoWindow, QToolBar, leftToolbar)
QUILLORY_CONTROL(ToDoWindow, QToolBar, rightToolbar)
QUILLORY_CONTROL(ToDoWindow, QMenu, optionsMenu)
QUILLORY_CONTROL(ToDoWindow, QAction, gridBackgroundAction)
QUILLORY_CONTROL(ToDoWindow, QAction, textColorAction)
QUILLORY_CONTROL(ToDoWindow, QAction, panelColorAction)
QUILLORY_CONTROL(ToDoWindow, QAction, deleteRowAction)
QUILLORY_CONTROL(ToDoWindow, QAction, clearGridAction)
QUILLORY_CONTROL(ToDoWindow, QAction, insertRowAction)
QUILLORY_CONTROL(ToDoWindow, QAction, worksheetAction)
QUILLORY_CONTROL(ToDoWindow, QAction, optionsCopyAction)
QUILLORY_CONTROL(ToDoWindow, QAction, printOptionsAction)
QUILLORY_CONTROL(ToDoWindow, QAction, saveAction)
QUILLORY_CONTROL(ToDoWindow, QAction, spellingAction)
QUILLORY_CONTROL(ToDoWindow, QAction, exitAction)
QUILLORY_CONTROL(ToDoWindow, QMenu, editMenu)
QUILLORY_CONTROL(ToDoWindow, QAction, copyAction)
QUILLORY_CONTROL(ToDoWindow, QMenu, utilitiesMenu)
QUILLORY_CONTROL(ToDoWindow, QAction, backupAction)
QUILLORY_CONTROL(ToDoWindow, QAction, restoreAction)
QUILLORY_CONTROL(ToDoWindow, QAction, exportAction)
QUILLORY_CONTROL(ToDoWindow, QAction, helpAction)
QUILLORY_CONTROLS(ToDoWindow, QLabel, thumbnails)
QUILLORY_CONTROLS(ToDoWindow, QPushButton, selectorButtons)
QUILLORY_CONTROLS(ToDoWindow, QFrame, sectionPanels)
QUILLORY_CONTROLS(ToDoWindow, QPushButton, barButtons)
QUILLORY_CONTROLS(ToDoWindow, QAction, sideButtons)

}  // namespace testing_support::todo_window
