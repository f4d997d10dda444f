// The to-do window's print options: the list and worksheet openers, the reports built from the
// grid into the panel's preview, and the window's part as the panel's host.

#include "todo/todo_window.h"

#include "appearance/backdrop.h"
#include "common/shared.h"
#include "platform/services.h"
#include "platform/widgets/grid.h"
#include "print/auto_size.h"
#include "print/todo_reports.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

using namespace shared;

namespace {

const QString PrintStatus = QStringLiteral("Print");
const QString WorksheetStatus = QStringLiteral("Print To Do Worksheet");
constexpr int ListFontSize = 14;

// The grid as the report builders read it: by its current cell.
class GridReader : public print::ReportGrid {
public:
    explicit GridReader(platform::Grid& grid) : grid_(grid) {}
    void setRow(int row) override { grid_.setRow(row); }
    void setCol(int col) override { grid_.setCol(col); }
    QString text() const override { return grid_.text(); }

private:
    platform::Grid& grid_;
};

}  // namespace

void ToDoWindow::buildPrintOptions()
{
    printOptions =
        print::PrintOptionsPanel::createOver(print::PrintOptionsPanel::Kind::ToDo, *this, *clientArea, *mainPanel);
    enlargeButton = printOptions->enlargeButton;
}

void ToDoWindow::placePrintOptions() { printOptions->placeOver(*mainPanel); }

// ---- Openers ----------------------------------------------------------------------------------

void ToDoWindow::openListReport()
{
    toDoGrid->commitEdit();  // an item being typed counts
    // The first row with an item ends the test and stays the current cell.
    toDoGrid->setCol(1);
    bool found = false;
    for (int r = 1; r <= print::ToDoReportRows && !found; ++r) {
        toDoGrid->setRow(r);
        found = !toDoGrid->text().isEmpty();
    }
    if (!found) {
        print::tellNoEntriesToPrint();
        return;
    }
    optionsMenu->menuAction()->setEnabled(false);
    editMenu->menuAction()->setEnabled(false);
    toDoGrid->setEditable(false);  // a cell click switches it on again
    toDoGrid->setHighlight(platform::Grid::Highlight::Never);
    setStatusText(PrintStatus);

    printOptions->loadReportFont(settings::ToDoPrintFontNameRec, settings::ToDoPrintFontSizeRec, ListFontSize,
                                 print::PrintOptionsPanel::EntryStyle::BoldItalicStrikethrough);

    printOptions->showInFront();
    platform::letPendingEventsRun();
    buildToDoListReport();
}

void ToDoWindow::openWorksheet()
{
    optionsMenu->menuAction()->setEnabled(false);
    editMenu->menuAction()->setEnabled(false);
    setStatusText(WorksheetStatus);
    printOptions->worksheetShown = true;
    printOptions->asOfLineBox->setEnabled(false);  // the worksheet has no "As of" line

    printOptions->worksheetFont();
    printOptions->takeEntryBoxStyle(print::PrintOptionsPanel::EntryStyle::BoldItalic);

    buildWorksheetReport();
    shared::showNormalPointer();
}

// ---- Reports ----------------------------------------------------------------------------------

void ToDoWindow::buildToDoListReport()
{
    GridReader grid(*toDoGrid);
    print::buildToDoListReport(printOptions->preview->writer(), grid, printOptions->noGridLines,
                               printOptions->noAsOfLine, printOptions->worksheetShown);
}

void ToDoWindow::buildWorksheetReport()
{
    // The sample keeps the font it showed: only the two captions follow the worksheet's font.
    printOptions->showFontCaptions();
    printOptions->show();
    printOptions->raise();
    platform::letPendingEventsRun();
    print::buildWorksheetReport(printOptions->preview->writer(), printOptions->noGridLines, printOptions->lineHeight);
    printOptions->preview->setShownPage(1);
}

// ---- The panel's host -------------------------------------------------------------------------

bool ToDoWindow::worksheetInPreview() const { return statusText() == WorksheetStatus; }

void ToDoWindow::redrawPreview()
{
    if (worksheetInPreview())
        buildWorksheetReport();
    else
        buildToDoListReport();
}

void ToDoWindow::gridLinesChanged()
{
    if (printOptions->worksheetShown)
        buildWorksheetReport();
    else
        buildToDoListReport();
}

void ToDoWindow::asOfChanged() { buildToDoListReport(); }

int ToDoWindow::autoSizeRun() const
{
    return worksheetInPreview() ? print::AutoSizeWorksheetRun : print::AutoSizeListRun;
}

QFont ToDoWindow::entryBoxFont() const { return itemBox->font(); }

settings::SettingKey ToDoWindow::fontNameRecord() const { return settings::ToDoPrintFontNameRec; }

settings::SettingKey ToDoWindow::fontSizeRecord() const { return settings::ToDoPrintFontSizeRec; }

settings::SettingKey ToDoWindow::guideLinesRecord() const { return settings::ToDoGuideLinesRec; }

void ToDoWindow::printOptionsClosed()
{
    optionsMenu->menuAction()->setEnabled(true);
    editMenu->menuAction()->setEnabled(true);
    setStatusText(caption());
}
