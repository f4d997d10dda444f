/*
 * Declares the main menu window's controls that its tests reach by name, one per line. Each line
 * gives the window class, the control's type and its name, through QUILLORY_CONTROL for a single
 * control and QUILLORY_CONTROLS for a list. The Qt includes cover the control types named below.
 */
#pragma once
// The main menu window's controls that its tests drive, found by name.

#include "app/main_menu_window.h"
#include "support/controls.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

namespace testing_support::main_menu_window {

// The lists are menuButtons, thumbnails and selectorButtons. Not every entry is a widget: the menu
// entries are QActions and reminderTimer is a QTimer.
QUILLORY_CONTROL(MainMenuWindow, QWidget, clientArea)
QUILLORY_CONTROL(MainMenuWindow, QLabel, backdropImage)
QUILLORY_CONTROL(MainMenuWindow, QLabel, defaultColorReference)
QUILLORY_CONTROL(MainMenuWindow, QFrame, titlePanel)
QUILLORY_CONTROL(MainMenuWindow, QLabel, titleCaption)
QUILLORY_CONTROLS(MainMenuWindow, QPushButton, menuButtons)
QUILLORY_CONTROL(MainMenuWindow, QLabel, versionLabel)
QUILLORY_CONTROL(MainMenuWindow, QFrame, reminderPanel)
QUILLORY_CONTROL(MainMenuWindow, QLabel, reminderCaption)
QUILLORY_CONTROL(MainMenuWindow, QLabel, reminderDateLabel)
QUILLORY_CONTROL(MainMenuWindow, QLabel, reminderText)
QUILLORY_CONTROL(MainMenuWindow, QLabel, reminderClock)
QUILLORY_CONTROL(MainMenuWindow, QLabel, reminderClickArea)
QUILLORY_CONTROL(MainMenuWindow, QPushButton, viewReminderButton)
QUILLORY_CONTROL(MainMenuWindow, QPushButton, closeReminderButton)
QUILLORY_CONTROL(MainMenuWindow, QTimer, reminderTimer)
QUILLORY_CONTROL(MainMenuWindow, QFrame, backgroundSelectorPanel)
QUILLORY_CONTROLS(MainMenuWindow, QLabel, thumbnails)
QUILLORY_CONTROL(MainMenuWindow, QFrame, thumbnailFrame)
QUILLORY_CONTROLS(MainMenuWindow, QPushButton, selectorButtons)
QUILLORY_CONTROL(MainMenuWindow, QMenu, optionsMenu)
QUILLORY_CONTROL(MainMenuWindow, QAction, backgroundSelectorAction)
QUILLORY_CONTROL(MainMenuWindow, QMenu, displayMenu)
QUILLORY_CONTROL(MainMenuWindow, QAction, fullScreenAction)
QUILLORY_CONTROL(MainMenuWindow, QAction, smallerScreenAction)
QUILLORY_CONTROL(MainMenuWindow, QAction, defaultSizeAction)
QUILLORY_CONTROL(MainMenuWindow, QAction, familyNameAction)
QUILLORY_CONTROL(MainMenuWindow, QAction, exitAction)
QUILLORY_CONTROL(MainMenuWindow, QMenu, functionsMenu)
QUILLORY_CONTROL(MainMenuWindow, QAction, plannerAction)
QUILLORY_CONTROL(MainMenuWindow, QAction, calendarMakerAction)
QUILLORY_CONTROL(MainMenuWindow, QAction, toDoAction)
QUILLORY_CONTROL(MainMenuWindow, QMenu, helpMenu)
QUILLORY_CONTROL(MainMenuWindow, QAction, overviewAction)
QUILLORY_CONTROL(MainMenuWindow, QAction, backupHelpAction)
QUILLORY_CONTROL(MainMenuWindow, QAction, aboutAction)
QUILLORY_CONTROL(MainMenuWindow, QAction, webSiteAction)

}  // namespace testing_support::main_menu_window
