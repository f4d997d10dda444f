/*
 * Declares the planner window's controls that its tests and benchmarks reach by name, one per
 * line. Each line gives the window class, the control's type and its name, through
 * QUILLORY_CONTROL for a single control and QUILLORY_CONTROLS for a list. The program's own
 * headers supply print::PrintOptionsPanel, platform::Grid and platform::MonthView, and the Qt
 * includes cover the other types named below.
 */
#pragma once
// The planner window's controls that its tests and benchmarks drive, found by name.

#include "planner/planner_window.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/month_view.h"
#include "print/print_options_panel.h"
#include "support/controls.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolBar>

namespace testing_support::planner_window {

// The single controls come first and the lists follow. datePicker, dateCursor and rangePicker are
// three separate MonthView entries. Some entries are not widgets: clockTimer is a QTimer, the menu
// entries are QActions, and the list sideButtons holds QActions, not buttons.
QUILLORY_CONTROL(PlannerWindow, print::PrintOptionsPanel, printOptions)
QUILLORY_CONTROL(PlannerWindow, QPushButton, enlargeButton)
QUILLORY_CONTROL(PlannerWindow, platform::Grid, monthList)
QUILLORY_CONTROL(PlannerWindow, QLabel, monthListCaption)
QUILLORY_CONTROL(PlannerWindow, QPushButton, printMonthButton)
QUILLORY_CONTROL(PlannerWindow, QPushButton, closeMonthListButton)
QUILLORY_CONTROL(PlannerWindow, QGroupBox, monthsShownFrame)
QUILLORY_CONTROL(PlannerWindow, QGroupBox, weekNumbersFrame)
QUILLORY_CONTROL(PlannerWindow, QGroupBox, weekStartFrame)
QUILLORY_CONTROL(PlannerWindow, QGroupBox, todayMarkFrame)
QUILLORY_CONTROL(PlannerWindow, QPushButton, closeCalendarOptionsButton)
QUILLORY_CONTROL(PlannerWindow, QFrame, importProgressPanel)
QUILLORY_CONTROL(PlannerWindow, QProgressBar, importProgressBar)
QUILLORY_CONTROL(PlannerWindow, QFrame, gridSelectorPanel)
QUILLORY_CONTROL(PlannerWindow, QFrame, thumbnailFrame)
QUILLORY_CONTROL(PlannerWindow, QFrame, mainPanel)
QUILLORY_CONTROL(PlannerWindow, QFrame, dayPage)
QUILLORY_CONTROL(PlannerWindow, QLabel, titleLabel)
QUILLORY_CONTROL(PlannerWindow, QComboBox, timeList)
QUILLORY_CONTROL(PlannerWindow, QLabel, sortTimeLabel)
QUILLORY_CONTROL(PlannerWindow, QPushButton, saveButton)
QUILLORY_CONTROL(PlannerWindow, QPushButton, exitButton)
QUILLORY_CONTROL(PlannerWindow, QPushButton, clearButton)
QUILLORY_CONTROL(PlannerWindow, QPushButton, viewMonthButton)
QUILLORY_CONTROL(PlannerWindow, QPushButton, printOptionsButton)
QUILLORY_CONTROL(PlannerWindow, QPushButton, spellingButton)
QUILLORY_CONTROL(PlannerWindow, QLabel, dateCaption)
QUILLORY_CONTROL(PlannerWindow, QLabel, clockLabel)
QUILLORY_CONTROL(PlannerWindow, QFrame, datePickerPanel)
QUILLORY_CONTROL(PlannerWindow, platform::MonthView, datePicker)
QUILLORY_CONTROL(PlannerWindow, QFrame, monthListPanel)
QUILLORY_CONTROL(PlannerWindow, QFrame, calendarOptionsPanel)
QUILLORY_CONTROL(PlannerWindow, QFrame, recurrencePanel)
QUILLORY_CONTROL(PlannerWindow, platform::MonthView, dateCursor)
QUILLORY_CONTROL(PlannerWindow, QLineEdit, boxColorReference)
QUILLORY_CONTROL(PlannerWindow, QTimer, clockTimer)
QUILLORY_CONTROL(PlannerWindow, QToolBar, leftToolbar)
QUILLORY_CONTROL(PlannerWindow, QMenu, optionsMenu)
QUILLORY_CONTROL(PlannerWindow, QAction, gridBackgroundAction)
QUILLORY_CONTROL(PlannerWindow, QAction, panelColorAction)
QUILLORY_CONTROL(PlannerWindow, QAction, textColorAction)
QUILLORY_CONTROL(PlannerWindow, QAction, viewMonthAction)
QUILLORY_CONTROL(PlannerWindow, QAction, clearEntriesAction)
QUILLORY_CONTROL(PlannerWindow, QAction, optionsCopyAction)
QUILLORY_CONTROL(PlannerWindow, QAction, printOptionsAction)
QUILLORY_CONTROL(PlannerWindow, QAction, saveAction)
QUILLORY_CONTROL(PlannerWindow, QAction, spellingAction)
QUILLORY_CONTROL(PlannerWindow, QAction, calendarOptionsAction)
QUILLORY_CONTROL(PlannerWindow, QAction, importToDoAction)
QUILLORY_CONTROL(PlannerWindow, QAction, exitAction)
QUILLORY_CONTROL(PlannerWindow, QMenu, editMenu)
QUILLORY_CONTROL(PlannerWindow, QAction, copyAction)
QUILLORY_CONTROL(PlannerWindow, QAction, copyDayAction)
QUILLORY_CONTROL(PlannerWindow, QAction, pasteDayAction)
QUILLORY_CONTROL(PlannerWindow, QMenu, utilitiesMenu)
QUILLORY_CONTROL(PlannerWindow, QAction, backupAction)
QUILLORY_CONTROL(PlannerWindow, QAction, restoreAction)
QUILLORY_CONTROL(PlannerWindow, QAction, helpAction)
QUILLORY_CONTROL(PlannerWindow, QLabel, appointmentLabel)
QUILLORY_CONTROL(PlannerWindow, QLabel, beginDateLabel)
QUILLORY_CONTROL(PlannerWindow, QLineEdit, beginDateBox)
QUILLORY_CONTROL(PlannerWindow, platform::MonthView, rangePicker)
QUILLORY_CONTROL(PlannerWindow, QLineEdit, endDateBox)
QUILLORY_CONTROL(PlannerWindow, QLineEdit, occurrencesBox)
QUILLORY_CONTROL(PlannerWindow, QLineEdit, countScratchBox)
QUILLORY_CONTROL(PlannerWindow, QGroupBox, dateTargetFrame)
QUILLORY_CONTROL(PlannerWindow, QLabel, dateTargetLabel)
QUILLORY_CONTROL(PlannerWindow, QLabel, rangeNoteLabel)
QUILLORY_CONTROL(PlannerWindow, QLineEdit, dailyIntervalBox)
QUILLORY_CONTROL(PlannerWindow, QLineEdit, weeklyIntervalBox)
QUILLORY_CONTROL(PlannerWindow, QLineEdit, yearlyIntervalBox)
QUILLORY_CONTROL(PlannerWindow, QLineEdit, yearlyDayBox)
QUILLORY_CONTROL(PlannerWindow, QGroupBox, weekdayFrame)
QUILLORY_CONTROL(PlannerWindow, QComboBox, yearlyMonthList)
QUILLORY_CONTROL(PlannerWindow, QPushButton, recurrenceOkButton)
QUILLORY_CONTROL(PlannerWindow, QPushButton, removeRecurrenceButton)
QUILLORY_CONTROL(PlannerWindow, QPushButton, recurrenceCancelButton)
QUILLORY_CONTROL(PlannerWindow, QFrame, runProgressPanel)
QUILLORY_CONTROL(PlannerWindow, QProgressBar, runProgressBar)
QUILLORY_CONTROL(PlannerWindow, QCheckBox, stopRunBox)
QUILLORY_CONTROL(PlannerWindow, QLabel, stopWarningLabel)
QUILLORY_CONTROLS(PlannerWindow, QRadioButton, monthsShownOptions)
QUILLORY_CONTROLS(PlannerWindow, QRadioButton, weekNumberOptions)
QUILLORY_CONTROLS(PlannerWindow, QRadioButton, weekStartOptions)
QUILLORY_CONTROLS(PlannerWindow, QRadioButton, todayMarkOptions)
QUILLORY_CONTROLS(PlannerWindow, QLabel, thumbnails)
QUILLORY_CONTROLS(PlannerWindow, QPushButton, selectorButtons)
QUILLORY_CONTROLS(PlannerWindow, QLabel, columnHeadings)
QUILLORY_CONTROLS(PlannerWindow, QLineEdit, timeBoxes)
QUILLORY_CONTROLS(PlannerWindow, QLineEdit, entryBoxes)
QUILLORY_CONTROLS(PlannerWindow, QRadioButton, sortTimeOptions)
QUILLORY_CONTROLS(PlannerWindow, QAction, sideButtons)
QUILLORY_CONTROLS(PlannerWindow, QRadioButton, rowRecurrenceButtons)
QUILLORY_CONTROLS(PlannerWindow, QGroupBox, recurrenceFrames)
QUILLORY_CONTROLS(PlannerWindow, QRadioButton, rangeEndOptions)
QUILLORY_CONTROLS(PlannerWindow, QRadioButton, dateTargetOptions)
QUILLORY_CONTROLS(PlannerWindow, QRadioButton, kindOptions)
QUILLORY_CONTROLS(PlannerWindow, QLineEdit, monthlyBoxes)
QUILLORY_CONTROLS(PlannerWindow, QLabel, unitLabels)
QUILLORY_CONTROLS(PlannerWindow, QLabel, kindHeadings)
QUILLORY_CONTROLS(PlannerWindow, QRadioButton, weekdayOptions)
QUILLORY_CONTROLS(PlannerWindow, QFrame, kindSeparators)

}  // namespace testing_support::planner_window
