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

#define QUILLORY_CONTROL(Type, name) \
    inline Type* name(const PlannerWindow& w) { return control<Type>(w, QStringLiteral(#name)); }
#define QUILLORY_CONTROLS(Type, name)                                                                       \
    inline Type* name(const PlannerWindow& w, int i) { return control<Type>(w, QStringLiteral(#name), i); } \
    inline QList<Type*> name(const PlannerWindow& w) { return controlArray<Type>(w, QStringLiteral(#name)); }

QUILLORY_CONTROL(print::PrintOptionsPanel, printOptions)
QUILLORY_CONTROL(QPushButton, enlargeButton)
QUILLORY_CONTROL(platform::Grid, monthList)
QUILLORY_CONTROL(QLabel, monthListCaption)
QUILLORY_CONTROL(QPushButton, printMonthButton)
QUILLORY_CONTROL(QPushButton, closeMonthListButton)
QUILLORY_CONTROL(QGroupBox, monthsShownFrame)
QUILLORY_CONTROL(QGroupBox, weekNumbersFrame)
QUILLORY_CONTROL(QGroupBox, weekStartFrame)
QUILLORY_CONTROL(QGroupBox, todayMarkFrame)
QUILLORY_CONTROL(QPushButton, closeCalendarOptionsButton)
QUILLORY_CONTROL(QFrame, importProgressPanel)
QUILLORY_CONTROL(QProgressBar, importProgressBar)
QUILLORY_CONTROL(QFrame, gridSelectorPanel)
QUILLORY_CONTROL(QFrame, thumbnailFrame)
QUILLORY_CONTROL(QFrame, mainPanel)
QUILLORY_CONTROL(QFrame, dayPage)
QUILLORY_CONTROL(QLabel, titleLabel)
QUILLORY_CONTROL(QComboBox, timeList)
QUILLORY_CONTROL(QLabel, sortTimeLabel)
QUILLORY_CONTROL(QPushButton, saveButton)
QUILLORY_CONTROL(QPushButton, exitButton)
QUILLORY_CONTROL(QPushButton, clearButton)
QUILLORY_CONTROL(QPushButton, viewMonthButton)
QUILLORY_CONTROL(QPushButton, printOptionsButton)
QUILLORY_CONTROL(QPushButton, spellingButton)
QUILLORY_CONTROL(QLabel, dateCaption)
QUILLORY_CONTROL(QLabel, clockLabel)
QUILLORY_CONTROL(QFrame, datePickerPanel)
QUILLORY_CONTROL(platform::MonthView, datePicker)
QUILLORY_CONTROL(QFrame, monthListPanel)
QUILLORY_CONTROL(QFrame, calendarOptionsPanel)
QUILLORY_CONTROL(QFrame, recurrencePanel)
QUILLORY_CONTROL(platform::MonthView, dateCursor)
QUILLORY_CONTROL(QLineEdit, boxColorReference)
QUILLORY_CONTROL(QTimer, clockTimer)
QUILLORY_CONTROL(QToolBar, leftToolbar)
QUILLORY_CONTROL(QMenu, optionsMenu)
QUILLORY_CONTROL(QAction, gridBackgroundAction)
QUILLORY_CONTROL(QAction, panelColorAction)
QUILLORY_CONTROL(QAction, textColorAction)
QUILLORY_CONTROL(QAction, viewMonthAction)
QUILLORY_CONTROL(QAction, clearEntriesAction)
QUILLORY_CONTROL(QAction, optionsCopyAction)
QUILLORY_CONTROL(QAction, printOptionsAction)
QUILLORY_CONTROL(QAction, saveAction)
QUILLORY_CONTROL(QAction, spellingAction)
QUILLORY_CONTROL(QAction, calendarOptionsAction)
QUILLORY_CONTROL(QAction, importToDoAction)
QUILLORY_CONTROL(QAction, exitAction)
QUILLORY_CONTROL(QMenu, editMenu)
QUILLORY_CONTROL(QAction, copyAction)
QUILLORY_CONTROL(QAction, copyDayAction)
QUILLORY_CONTROL(QAction, pasteDayAction)
QUILLORY_CONTROL(QMenu, utilitiesMenu)
QUILLORY_CONTROL(QAction, backupAction)
QUILLORY_CONTROL(QAction, restoreAction)
QUILLORY_CONTROL(QAction, helpAction)
QUILLORY_CONTROL(QLabel, appointmentLabel)
QUILLORY_CONTROL(QLabel, beginDateLabel)
QUILLORY_CONTROL(QLineEdit, beginDateBox)
QUILLORY_CONTROL(platform::MonthView, rangePicker)
QUILLORY_CONTROL(QLineEdit, endDateBox)
QUILLORY_CONTROL(QLineEdit, occurrencesBox)
QUILLORY_CONTROL(QLineEdit, countScratchBox)
QUILLORY_CONTROL(QGroupBox, dateTargetFrame)
QUILLORY_CONTROL(QLabel, dateTargetLabel)
QUILLORY_CONTROL(QLabel, rangeNoteLabel)
QUILLORY_CONTROL(QLineEdit, dailyIntervalBox)
QUILLORY_CONTROL(QLineEdit, weeklyIntervalBox)
QUILLORY_CONTROL(QLineEdit, yearlyIntervalBox)
QUILLORY_CONTROL(QLineEdit, yearlyDayBox)
QUILLORY_CONTROL(QGroupBox, weekdayFrame)
QUILLORY_CONTROL(QComboBox, yearlyMonthList)
QUILLORY_CONTROL(QPushButton, recurrenceOkButton)
QUILLORY_CONTROL(QPushButton, removeRecurrenceButton)
QUILLORY_CONTROL(QPushButton, recurrenceCancelButton)
QUILLORY_CONTROL(QFrame, runProgressPanel)
QUILLORY_CONTROL(QProgressBar, runProgressBar)
QUILLORY_CONTROL(QCheckBox, stopRunBox)
QUILLORY_CONTROL(QLabel, stopWarningLabel)
QUILLORY_CONTROLS(QRadioButton, monthsShownOptions)
QUILLORY_CONTROLS(QRadioButton, weekNumberOptions)
QUILLORY_CONTROLS(QRadioButton, weekStartOptions)
QUILLORY_CONTROLS(QRadioButton, todayMarkOptions)
QUILLORY_CONTROLS(QLabel, thumbnails)
QUILLORY_CONTROLS(QPushButton, selectorButtons)
QUILLORY_CONTROLS(QLabel, columnHeadings)
QUILLORY_CONTROLS(QLineEdit, timeBoxes)
QUILLORY_CONTROLS(QLineEdit, entryBoxes)
QUILLORY_CONTROLS(QRadioButton, sortTimeOptions)
QUILLORY_CONTROLS(QAction, sideButtons)
QUILLORY_CONTROLS(QRadioButton, rowRecurrenceButtons)
QUILLORY_CONTROLS(QGroupBox, recurrenceFrames)
QUILLORY_CONTROLS(QRadioButton, rangeEndOptions)
QUILLORY_CONTROLS(QRadioButton, dateTargetOptions)
QUILLORY_CONTROLS(QRadioButton, kindOptions)
QUILLORY_CONTROLS(QLineEdit, monthlyBoxes)
QUILLORY_CONTROLS(QLabel, unitLabels)
QUILLORY_CONTROLS(QLabel, kindHeadings)
QUILLORY_CONTROLS(QRadioButton, weekdayOptions)
QUILLORY_CONTROLS(QFrame, kindSeparators)

#undef QUILLORY_CONTROLS
#undef QUILLORY_CONTROL

}  // namespace testing_support::planner_window
