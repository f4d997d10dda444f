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

#define QUILLORY_CONTROL(Type, name) \
    inline Type* name(const CalendarMakerWindow& w) { return control<Type>(w, QStringLiteral(#name)); }
#define QUILLORY_CONTROLS(Type, name) \
    inline Type* name(const CalendarMakerWindow& w, int i) { return control<Type>(w, QStringLiteral(#name), i); }

QUILLORY_CONTROL(QFrame, mainPanel)
QUILLORY_CONTROL(platform::MonthView, datePicker)
QUILLORY_CONTROL(QLabel, dayCaption)
QUILLORY_CONTROL(QLineEdit, boxColorReference)
QUILLORY_CONTROL(print::PrintPreview, pagePreview)
QUILLORY_CONTROL(QPushButton, exitButton)
QUILLORY_CONTROL(QPushButton, printButton)
QUILLORY_CONTROL(QPushButton, saveButton)
QUILLORY_CONTROL(QPushButton, dataFontButton)
QUILLORY_CONTROL(QPushButton, enterDataButton)
QUILLORY_CONTROL(QPushButton, sortTimeButton)
QUILLORY_CONTROL(QComboBox, importChooser)
QUILLORY_CONTROL(QPushButton, enlargeButton)
QUILLORY_CONTROL(QPushButton, autoSizeButton)
QUILLORY_CONTROL(QGroupBox, numbersFrame)
QUILLORY_CONTROL(QGroupBox, sortTimeFrame)
QUILLORY_CONTROL(QToolBar, leftToolbar)
QUILLORY_CONTROL(QToolBar, rightToolbar)
QUILLORY_CONTROL(QMenu, optionsMenu)
QUILLORY_CONTROL(QAction, panelColorAction)
QUILLORY_CONTROL(QAction, deleteMonthAction)
QUILLORY_CONTROL(QAction, copyAction)
QUILLORY_CONTROL(QAction, printAction)
QUILLORY_CONTROL(QAction, printerSetupAction)
QUILLORY_CONTROL(QAction, exitAction)
QUILLORY_CONTROL(QAction, helpAction)
QUILLORY_CONTROLS(QLineEdit, lineBoxes)
QUILLORY_CONTROLS(QRadioButton, numberAlignOptions)
QUILLORY_CONTROLS(QRadioButton, sortTimeOptions)
QUILLORY_CONTROLS(QAction, sideButtons)

#undef QUILLORY_CONTROLS
#undef QUILLORY_CONTROL

}  // namespace testing_support::calendar_maker_window
