// The planner's print options: the month and day report openers, the reports built from the month
// list and the day's rows into the panel's preview, and the window's part as the panel's host.

#include "planner/zcalandar1.h"

#include "appearance/backdrop.h"
#include "common/common1.h"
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

using namespace Common1;

namespace {

// Status-bar text shown while a print opener runs; each path sets the window title back
// afterwards.
const QString PrintStatus = QStringLiteral("Print");
constexpr int MonthFontSize = 14;
constexpr int DayFontSize = 10;
// Values stored in the panel's PrintMode; RedrawPreview builds the month report for MonthMode, one
// column for OneColumnMode, and two columns for any other value.
constexpr qint16 MonthMode = 0;
constexpr qint16 OneColumnMode = 2;
constexpr qint16 TwoColumnMode = 22;

// True only for a panel that exists and is not hidden, so a null panel counts as closed.
bool shown(const QWidget* panel) { return panel && !panel->isHidden(); }

}  // namespace

void Zcalandar1::buildPrintOptions()
{
    // The panel is created with this window as its host, so its changes come back through the host
    // methods at the end of the file.
    SSPanel80 =
        print::PrintOptionsPanel::createOver(print::PrintOptionsPanel::Kind::Planner, *this, *FormArea, *Panel3D1);
    SSCommand1 = SSPanel80->SSCommand1;
}

void Zcalandar1::placePrintOptions() { SSPanel80->placeOver(*Panel3D1); }

// ---- Openers ----------------------------------------------------------------------------------

void Zcalandar1::mOP_Click()
{
    // The month list being up decides which report opens: the month report over the list,
    // otherwise the day sheet.
    setStatusText(PrintStatus);
    if (shown(SSPanel3)) Command6_Click();
    else Command7_Click();
    setStatusText(windowTitle());
}

void Zcalandar1::Command6_Click()
{
    // Both menus stay shut while the panel is open; printOptionsClosed opens them again.
    mO->menuAction()->setEnabled(false);
    mE1->menuAction()->setEnabled(false);
    SSPanel80->PrintMode = MonthMode;
    setStatusText(PrintStatus);
    {
        // The report is built once, below, with its own font.
        const QSignalBlocker quiet(SSPanel80->Check83);
        SSPanel80->Check83->setChecked(true);
    }
    // The month report is drawn with grid lines until the user unticks the box.
    SSPanel80->NoGridLines = 0;
    SSPanel80->Check83->show();
    SSPanel80->Option83[0]->hide();
    SSPanel80->Option83[1]->hide();

    SSPanel80->LoadPrinterFont(settings::MonthPrintFontNameRec, settings::MonthPrintFontSizeRec, MonthFontSize);
    // Bold and italic come from the first time box's font, not from the stored print font.
    const QFont entry = Text1[0]->font();
    PrintFontBold = StoredVariant::fromBoolean(entry.bold());
    PrintFontItalic = StoredVariant::fromBoolean(entry.italic());
    SSPanel80->showFontInUse();

    SSPanel80->recordNormalSize();
    platform::letPendingEventsRun();
    // Emptied first so the preview holds only this report and not one left from an earlier
    // opening.
    SSPanel80->VSPrinter1->writer().clear();
    BuildMonthReport();
    platform::letPendingEventsRun();
    SSPanel80->show();
    SSPanel80->raise();
    SSPanel80->SSCommand80[2]->setFocus();
}

void Zcalandar1::Command7_Click()
{
    SSPanel80->PrintMode = OneColumnMode;
    SSPanel80->Option83[0]->show();
    SSPanel80->Option83[1]->show();
    {
        // The report is built once, below, when the day has entries.
        const QSignalBlocker quiet(SSPanel80->Option83[0]);
        const QSignalBlocker quietToo(SSPanel80->Option83[1]);
        SSPanel80->Option83[0]->setChecked(true);
    }
    SSPanel80->Check83->hide();
    Combo1->hide();

    // The scan stops at the first row with text and leaves ScratchNum on it: if rows 0 to 2 are
    // empty and row 3 holds text, ScratchNum ends at 3.
    bool found = false;
    for (int row = 0; row < Rows && !found; ++row) {
        ScratchNum = row;
        found = rowHoldsText(row);
    }
    // Returning here, before the menus are shut and the panel shown, leaves nothing for
    // printOptionsClosed to undo.
    if (!found) {
        platform::dialogs().message({"There are currently No Entries to Print!", PrintStatus,
                                     platform::Buttons::OKOnly, platform::Icon::Information});
        return;
    }
    mO->menuAction()->setEnabled(false);
    mE1->menuAction()->setEnabled(false);
    setStatusText(PrintStatus);

    SSPanel80->LoadPrinterFont(settings::DayPrintFontNameRec, settings::DayPrintFontSizeRec, DayFontSize);
    const QFont entry = Text1[0]->font();
    PrintFontBold = StoredVariant::fromBoolean(entry.bold());
    PrintFontItalic = StoredVariant::fromBoolean(entry.italic());
    SSPanel80->showFontInUse();

    SSPanel80->show();
    SSPanel80->raise();
    SSPanel80->SSCommand80[2]->setFocus();
    platform::letPendingEventsRun();
    SSPanel80->VSPrinter1->writer().clear();
    BuildDayReportOneColumn();
}

void Zcalandar1::Option83_Click(int index)
{
    // Index 1 picks two columns; every other index builds one column.
    if (index == 1) {
        SSPanel80->PrintMode = TwoColumnMode;
        BuildDayReportTwoColumns();
    } else {
        BuildDayReportOneColumn();
        SSPanel80->PrintMode = OneColumnMode;
    }
}

// ---- Reports ----------------------------------------------------------------------------------

void Zcalandar1::BuildMonthReport()
{
    // Built from the rows read when the list was opened, not from the year file again.
    QList<print::MonthReportRow> rows;
    rows.reserve(MonthListRows.size());
    for (const planner::MonthListRow& row : MonthListRows) rows.append({row.day, row.time, row.entry});
    // The title names the month the list was built for, not a date picked since.
    const QDate shownDate = MonthView1->value();
    // MonthListMonth is set only when the month list has been built; before that, the picker's
    // date gives the title.
    const int month = MonthListMonth > 0 ? MonthListMonth : shownDate.month();
    const int year = MonthListMonth > 0 ? MonthListYear : shownDate.year();
    print::BuildMonthReport(SSPanel80->VSPrinter1->writer(), rows, month, year, SSPanel80->NoGridLines);
}

namespace {

// Copies the text of all fourteen boxes as they stand now, edits not yet saved included.
print::DaySheet daySheetOf(const std::array<QLineEdit*, Zcalandar1::Rows>& times,
                           const std::array<QLineEdit*, Zcalandar1::Rows>& entries)
{
    print::DaySheet sheet;
    for (int i = 0; i < Zcalandar1::Rows; ++i) {
        sheet.times[size_t(i)] = times[size_t(i)]->text();
        sheet.entries[size_t(i)] = entries[size_t(i)]->text();
    }
    return sheet;
}

}  // namespace

void Zcalandar1::BuildDayReportOneColumn()
{
    print::BuildDayReportOneColumn(SSPanel80->VSPrinter1->writer(), daySheetOf(Text1, Text2), MonthView1->value());
}

void Zcalandar1::BuildDayReportTwoColumns()
{
    print::BuildDayReportTwoColumns(SSPanel80->VSPrinter1->writer(), daySheetOf(Text1, Text2), MonthView1->value());
}

// ---- The panel's host -------------------------------------------------------------------------

void Zcalandar1::RedrawPreview()
{
    // The preview is rebuilt from the mode last chosen, so font or size changes keep the same
    // layout.
    switch (SSPanel80->PrintMode) {
    case MonthMode: BuildMonthReport(); break;
    case OneColumnMode: BuildDayReportOneColumn(); break;
    default: BuildDayReportTwoColumns(); break;
    }
}

// The grid-line box is shown with the month list only.
void Zcalandar1::gridLinesChanged() { BuildMonthReport(); }

// A click on a column choice goes through the same path as the window's own option buttons.
void Zcalandar1::columnsChanged(int index) { Option83_Click(index); }

int Zcalandar1::autoSizeRun() const
{
    // Every mode but MonthMode uses the day sizing run.
    return SSPanel80->PrintMode == MonthMode ? print::AutoSizeListRun : print::AutoSizeDayRun;
}

QFont Zcalandar1::entryBoxFont() const { return Text1[0]->font(); }

settings::SettingKey Zcalandar1::fontNameRecord() const
{
    // The record is chosen by whether the month list is up when asked, not by PrintMode.
    return shown(SSPanel3) ? settings::MonthPrintFontNameRec : settings::DayPrintFontNameRec;
}

settings::SettingKey Zcalandar1::fontSizeRecord() const
{
    return shown(SSPanel3) ? settings::MonthPrintFontSizeRec : settings::DayPrintFontSizeRec;
}

settings::SettingKey Zcalandar1::guideLinesRecord() const { return settings::PlannerGuideLinesRec; }

void Zcalandar1::printOptionsClosed()
{
    // Opens again the menus that both openers shut, and sends the keyboard back to Exit.
    mO->menuAction()->setEnabled(true);
    mE1->menuAction()->setEnabled(true);
    setStatusText(windowTitle());
    Command2->setFocus();
}
