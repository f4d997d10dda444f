// The planner's print options: the month and day report openers, the reports built from the month
// list and the day's rows into the panel's preview, and the window's part as the panel's host.

#include "planner/planner_window.h"

#include "appearance/backdrop.h"
#include "common/shared.h"
#include "platform/services.h"
#include "platform/widgets/month_view.h"
#include "print/auto_size.h"
#include "print/planner_reports.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

using namespace shared;

namespace {

// Opens the print options panel over the planner and fills its preview with either a month report
// or a day report. openPrintOptions picks the month report when the month list panel is shown and
// the day report otherwise. Each opener sets printMode, shows the controls that fit its report,
// loads the report font from its own settings keys, clears the preview's writer and builds the
// report into it. Afterwards redrawPreview and autoSizeRun choose by printMode, and the font
// record methods choose by the same month-list test the opener used. The options and edit menus
// that an opener disables are enabled again by printOptionsClosed.
const QString PrintStatus = QStringLiteral("Print");
constexpr int MonthFontSize = 14;
constexpr int DayFontSize = 10;
// These are the values of printOptions->printMode. redrawPreview builds the two-column day report
// for any mode other than MonthMode and OneColumnMode, and that is where TwoColumnMode lands.
constexpr int MonthMode = 0;
constexpr int OneColumnMode = 2;
constexpr int TwoColumnMode = 22;

}  // namespace

void PlannerWindow::buildPrintOptions()
{
    printOptions =
        print::PrintOptionsPanel::createOver(print::PrintOptionsPanel::Kind::Planner, *this, *clientArea, *mainPanel);
    enlargeButton = printOptions->enlargeButton;
}

void PlannerWindow::placePrintOptions() { printOptions->placeOver(*mainPanel); }

// ---- Openers ----------------------------------------------------------------------------------

void PlannerWindow::openPrintOptions()
{
    // The status reads Print only while the opener runs. It goes back to the window title as soon
    // as the opener returns, though the panel stays open.
    setStatusText(PrintStatus);
    if (isShown(monthListPanel))
        printMonthList();
    else
        openDayReport();
    setStatusText(windowTitle());
}

void PlannerWindow::printMonthList()
{
    // Both menus stay disabled until printOptionsClosed enables them again.
    optionsMenu->menuAction()->setEnabled(false);
    editMenu->menuAction()->setEnabled(false);
    printOptions->printMode = MonthMode;
    setStatusText(PrintStatus);
    {
        // The report is built once, below, with its own font.
        const QSignalBlocker quiet(printOptions->plannerGridLinesBox);
        printOptions->plannerGridLinesBox->setChecked(true);
    }
    // A noGridLines of 0 matches the box just ticked, and buildMonthReport passes this value to
    // the report.
    printOptions->noGridLines = 0;
    printOptions->plannerGridLinesBox->show();
    // The column choice applies to the day report only.
    printOptions->columnOptions[0]->hide();
    printOptions->columnOptions[1]->hide();

    printOptions->loadReportFont(settings::MonthPrintFontNameRec, settings::MonthPrintFontSizeRec, MonthFontSize,
                                 print::PrintOptionsPanel::EntryStyle::BoldItalic);

    printOptions->recordNormalSize();
    platform::letPendingEventsRun();
    // The writer is cleared so the month report starts from an empty preview.
    printOptions->preview->writer().clear();
    buildMonthReport();
    platform::letPendingEventsRun();
    printOptions->showInFront();
}

void PlannerWindow::openDayReport()
{
    printOptions->printMode = OneColumnMode;
    printOptions->columnOptions[0]->show();
    printOptions->columnOptions[1]->show();
    {
        // The report is built once, below, when the day has entries.
        const QSignalBlocker quiet(printOptions->columnOptions[0]);
        const QSignalBlocker quietToo(printOptions->columnOptions[1]);
        printOptions->columnOptions[0]->setChecked(true);
    }
    printOptions->plannerGridLinesBox->hide();
    timeList->hide();

    bool found = false;
    // The scan stops at the first row holding text. With none, the user is told and the opener
    // returns before the menus are disabled or the status is changed, though the column controls
    // are already shown and the time list hidden.
    for (int row = 0; row < Rows && !found; ++row) found = rowHoldsText(row);
    if (!found) {
        print::tellNoEntriesToPrint();
        return;
    }
    optionsMenu->menuAction()->setEnabled(false);
    editMenu->menuAction()->setEnabled(false);
    setStatusText(PrintStatus);

    printOptions->loadReportFont(settings::DayPrintFontNameRec, settings::DayPrintFontSizeRec, DayFontSize,
                                 print::PrintOptionsPanel::EntryStyle::BoldItalic);

    // Unlike the month report, the day report is built after the panel is brought to the front.
    printOptions->showInFront();
    platform::letPendingEventsRun();
    printOptions->preview->writer().clear();
    buildDayReportOneColumn();
}

void PlannerWindow::chooseReportColumns(int index)
{
    // Index 1 picks two columns; any other index picks one.
    if (index == 1) {
        printOptions->printMode = TwoColumnMode;
        buildDayReportTwoColumns();
    } else {
        buildDayReportOneColumn();
        printOptions->printMode = OneColumnMode;
    }
}

// ---- Reports ----------------------------------------------------------------------------------

void PlannerWindow::buildMonthReport()
{
    QList<print::MonthReportRow> rows;
    rows.reserve(monthListRows_.size());
    for (const planner::MonthListRow& row : monthListRows_) rows.append({row.day, row.time, row.entry});
    // The title names the month the list was built for, not a date picked since.
    const QDate shownDate = datePicker->value();
    // A monthListMonth_ of zero or less means no month was recorded for the list, so the month and
    // year fall back to the date picker's.
    const int month = monthListMonth_ > 0 ? monthListMonth_ : shownDate.month();
    const int year = monthListMonth_ > 0 ? monthListYear_ : shownDate.year();
    print::buildMonthReport(printOptions->preview->writer(), rows, month, year, printOptions->noGridLines);
}

namespace {

print::DaySheet daySheetOf(const std::array<QLineEdit*, PlannerWindow::Rows>& times,
                           const std::array<QLineEdit*, PlannerWindow::Rows>& entries)
{
    print::DaySheet sheet;
    // Row i of the sheet pairs the text of the i-th time box with the text of the i-th entry box.
    for (int i = 0; i < PlannerWindow::Rows; ++i) {
        sheet.times[size_t(i)] = times[size_t(i)]->text();
        sheet.entries[size_t(i)] = entries[size_t(i)]->text();
    }
    return sheet;
}

}  // namespace

void PlannerWindow::buildDayReportOneColumn()
{
    print::buildDayReportOneColumn(printOptions->preview->writer(), daySheetOf(timeBoxes, entryBoxes),
                                   datePicker->value());
}

void PlannerWindow::buildDayReportTwoColumns()
{
    print::buildDayReportTwoColumns(printOptions->preview->writer(), daySheetOf(timeBoxes, entryBoxes),
                                    datePicker->value());
}

// ---- The panel's host -------------------------------------------------------------------------

void PlannerWindow::redrawPreview()
{
    // Rebuilds whichever report printMode names, writing into the same preview writer the openers
    // filled.
    switch (printOptions->printMode) {
    case MonthMode: buildMonthReport(); break;
    case OneColumnMode: buildDayReportOneColumn(); break;
    default: buildDayReportTwoColumns(); break;
    }
}

// The grid-line box is shown with the month list only.
void PlannerWindow::gridLinesChanged() { buildMonthReport(); }

void PlannerWindow::columnsChanged(int index) { chooseReportColumns(index); }

int PlannerWindow::autoSizeRun() const
{
    return printOptions->printMode == MonthMode ? print::AutoSizeListRun : print::AutoSizeDayRun;
}

QFont PlannerWindow::entryBoxFont() const { return timeBoxes[0]->font(); }

settings::SettingKey PlannerWindow::fontNameRecord() const
{
    // Uses the same month-list test as openPrintOptions, so the font is saved to the keys the
    // opener loaded it from.
    return isShown(monthListPanel) ? settings::MonthPrintFontNameRec : settings::DayPrintFontNameRec;
}

settings::SettingKey PlannerWindow::fontSizeRecord() const
{
    return isShown(monthListPanel) ? settings::MonthPrintFontSizeRec : settings::DayPrintFontSizeRec;
}

settings::SettingKey PlannerWindow::guideLinesRecord() const { return settings::PlannerGuideLinesRec; }

void PlannerWindow::printOptionsClosed()
{
    // Undoes what the openers did to the menus and the status, then puts the focus on the exit
    // button.
    optionsMenu->menuAction()->setEnabled(true);
    editMenu->menuAction()->setEnabled(true);
    setStatusText(windowTitle());
    exitButton->setFocus();
}
