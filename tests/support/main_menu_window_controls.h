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

#define QUILLORY_CONTROL(Type, name) \
    inline Type* name(const MainMenuWindow& w) { return control<Type>(w, QStringLiteral(#name)); }
#define QUILLORY_CONTROLS(Type, name) \
    inline Type* name(const MainMenuWindow& w, int i) { return control<Type>(w, QStringLiteral(#name), i); }

QUILLORY_CONTROL(QWidget, clientArea)
QUILLORY_CONTROL(QLabel, backdropImage)
QUILLORY_CONTROL(QLabel, defaultColorReference)
QUILLORY_CONTROL(QFrame, titlePanel)
QUILLORY_CONTROL(QLabel, titleCaption)
QUILLORY_CONTROLS(QPushButton, menuButtons)
QUILLORY_CONTROL(QLabel, versionLabel)
QUILLORY_CONTROL(QFrame, reminderPanel)
QUILLORY_CONTROL(QLabel, reminderCaption)
QUILLORY_CONTROL(QLabel, reminderDateLabel)
QUILLORY_CONTROL(QLabel, reminderText)
QUILLORY_CONTROL(QLabel, reminderClock)
QUILLORY_CONTROL(QLabel, reminderClickArea)
QUILLORY_CONTROL(QPushButton, viewReminderButton)
QUILLORY_CONTROL(QPushButton, closeReminderButton)
QUILLORY_CONTROL(QTimer, reminderTimer)
QUILLORY_CONTROL(QFrame, backgroundSelectorPanel)
QUILLORY_CONTROLS(QLabel, thumbnails)
QUILLORY_CONTROL(QFrame, thumbnailFrame)
QUILLORY_CONTROLS(QPushButton, selectorButtons)
QUILLORY_CONTROL(QMenu, optionsMenu)
QUILLORY_CONTROL(QAction, backgroundSelectorAction)
QUILLORY_CONTROL(QMenu, displayMenu)
QUILLORY_CONTROL(QAction, fullScreenAction)
QUILLORY_CONTROL(QAction, smallerScreenAction)
QUILLORY_CONTROL(QAction, defaultSizeAction)
QUILLORY_CONTROL(QAction, familyNameAction)
QUILLORY_CONTROL(QAction, exitAction)
QUILLORY_CONTROL(QMenu, functionsMenu)
QUILLORY_CONTROL(QAction, plannerAction)
QUILLORY_CONTROL(QAction, calendarMakerAction)
QUILLORY_CONTROL(QAction, toDoAction)
QUILLORY_CONTROL(QMenu, helpMenu)
QUILLORY_CONTROL(QAction, overviewAction)
QUILLORY_CONTROL(QAction, backupHelpAction)
QUILLORY_CONTROL(QAction, aboutAction)
QUILLORY_CONTROL(QAction, webSiteAction)

#undef QUILLORY_CONTROLS
#undef QUILLORY_CONTROL

}  // namespace testing_support::main_menu_window
