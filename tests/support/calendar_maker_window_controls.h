/*
 * Declares the calendar maker window's lookups for its tests: one function per single control, and
 * a pair per control array. Each finds its target by object name among the window's QObject
 * descendants. That is why menus and actions are reached the same way as buttons and boxes. A
 * missing name or a wrong type throws std::logic_error carrying the name.
 */
#pragma once
// The calendar maker window's controls that its tests drive, found by name.

#include "calendar/calendar_maker_window.h"
#include "platform/widgets/month_view.h"
#include "print/print_preview.h"
#include "support/controls.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>

namespace testing_support::calendar_maker_window {

// The QUILLORY_CONTROL lines give name(window). The QUILLORY_CONTROLS lines further down also give
// name(window, i) for element "name_i", and name(window) for every element. For example,
// lineBoxes(w) collects lineBoxes_0, lineBoxes_1 and so on, stopping at the first index with no
// match, so a gap hides later elements.
QUILLORY_CONTROL(CalendarMakerWindow, QFrame, mainPanel)
QUILLORY_CONTROL(CalendarMakerWindow, platform::MonthView, datePicker)
QUILLORY_CONTROL(CalendarMakerWindow, QLabel, dayCaption)
QUILLORY_CONTROL(CalendarMakerWindow, QLineEdit, boxColorReference)
QUILLORY_CONTROL(CalendarMakerWindow, print::PrintPreview, pagePreview)
QUILLORY_CONTROL(CalendarMakerWindow, QPushButton, exitButton)
QUILLORY_CONTROL(CalendarMakerWindow, QPushButton, printButton)
QUILLORY_CONTROL(CalendarMakerWindow, QPushButton, saveButton)
QUILLORY_CONTROL(CalendarMakerWindow, QPushButton, dataFontButton)
QUILLORY_CONTROL(CalendarMakerWindow, QPushButton, enterDataButton)
QUILLORY_CONTROL(CalendarMakerWindow, QPushButton, sortTimeButton)
QUILLORY_CONTROL(CalendarMakerWindow, QComboBox, importChooser)
QUILLORY_CONTROL(CalendarMakerWindow, QPushButton, enlargeButton)
QUILLORY_CONTROL(CalendarMakerWindow, QPushButton, autoSizeButton)
QUILLORY_CONTROL(CalendarMakerWindow, QGroupBox, numbersFrame)
QUILLORY_CONTROL(CalendarMakerWindow, QGroupBox, sortTimeFrame)
QUILLORY_CONTROL(CalendarMakerWindow, QToolBar, leftToolbar)
QUILLORY_CONTROL(CalendarMakerWindow, QToolBar, rightToolbar)
QUILLORY_CONTROL(CalendarMakerWindow, QMenu, optionsMenu)
QUILLORY_CONTROL(CalendarMakerWindow, QAction, panelColorAction)
QUILLORY_CONTROL(CalendarMakerWindow, QAction, deleteMonthAction)
QUILLORY_CONTROL(CalendarMakerWindow, QAction, copyAction)
QUILLORY_CONTROL(CalendarMakerWindow, QAction, printAction)
QUILLORY_CONTROL(CalendarMakerWindow, QAction, printerSetupAction)
QUILLORY_CONTROL(CalendarMakerWindow, QAction, exitAction)
QUILLORY_CONTROL(CalendarMakerWindow, QAction, helpAction)
QUILLORY_CONTROLS(CalendarMakerWindow, QLineEdit, lineBoxes)
QUILLORY_CONTROLS(CalendarMakerWindow, QRadioButton, numberAlignOptions)
QUILLORY_CONTROLS(CalendarMakerWindow, QRadioButton, sortTimeOptions)
QUILLORY_CONTROLS(CalendarMakerWindow, QAction, sideButtons)

}  // namespace testing_support::calendar_maker_window
