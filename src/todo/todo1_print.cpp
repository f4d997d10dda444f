// The to-do window's print options: the list and worksheet openers, the reports built from the
// grid into the panel's preview, and the window's part as the panel's host.

#include "todo/todo1.h"

#include "appearance/backdrop.h"
#include "common/common1.h"
#include "platform/services.h"
#include "platform/widgets/grid.h"
#include "print/auto_size.h"
#include "print/todo_reports.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

using namespace Common1;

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

void ToDo1::buildPrintOptions()
{
    SSPanel80 = print::PrintOptionsPanel::createOver(print::PrintOptionsPanel::Kind::ToDo, *this, *FormArea, *Panel3D1);
    SSCommand1 = SSPanel80->SSCommand1;
}

void ToDo1::placePrintOptions() { SSPanel80->placeOver(*Panel3D1); }

// ---- Openers ----------------------------------------------------------------------------------

void ToDo1::mOPrt_Click()
{
    VSGd1->commitEdit();  // an item being typed counts
    // The first row with an item ends the test and stays the current cell.
    VSGd1->setCol(1);
    bool found = false;
    for (int r = 1; r <= print::ToDoReportRows && !found; ++r) {
        ScratchNum = r;
        VSGd1->setRow(r);
        found = !VSGd1->text().isEmpty();
    }
    if (!found) {
        platform::dialogs().message({"There are currently No Entries to Print!", PrintStatus,
                                     platform::Buttons::OKOnly, platform::Icon::Information});
        return;
    }
    mO->menuAction()->setEnabled(false);
    mE1->menuAction()->setEnabled(false);
    VSGd1->setEditable(false);  // a cell click switches it on again
    VSGd1->setHighlight(platform::Grid::Highlight::Never);
    setStatusText(PrintStatus);

    SSPanel80->LoadPrinterFont(settings::ToDoPrintFontNameRec, settings::ToDoPrintFontSizeRec, ListFontSize);
    const QFont entry = Text1[0]->font();
    PrintFontBold = StoredVariant::fromBoolean(entry.bold());
    PrintFontItalic = StoredVariant::fromBoolean(entry.italic());
    PrintFontStrikethru = StoredVariant::fromBoolean(entry.strikeOut());
    SSPanel80->showFontInUse();

    SSPanel80->show();
    SSPanel80->raise();
    SSPanel80->SSCommand80[2]->setFocus();
    platform::letPendingEventsRun();
    BuildToDoListReport();
}

void ToDo1::mOW_Click()
{
    mO->menuAction()->setEnabled(false);
    mE1->menuAction()->setEnabled(false);
    setStatusText(WorksheetStatus);
    SSPanel80->WorksheetShown = print::PrintOptionsPanel::WorksheetShownMark;
    SSPanel80->SSCheck81->setEnabled(false);  // the worksheet has no "As of" line

    SSPanel80->worksheetFont();
    const QFont entry = Text1[0]->font();
    PrintFontBold = StoredVariant::fromBoolean(entry.bold());
    PrintFontItalic = StoredVariant::fromBoolean(entry.italic());

    BuildWorksheetReport();
    ShowNormalPointer();
}

// ---- Reports ----------------------------------------------------------------------------------

void ToDo1::BuildToDoListReport()
{
    GridReader grid(*VSGd1);
    print::BuildToDoListReport(SSPanel80->VSPrinter1->writer(), grid, SSPanel80->NoGridLines,
                               SSPanel80->WorksheetShown);
}

void ToDo1::BuildWorksheetReport()
{
    // The sample keeps the font it showed: only the two captions follow the worksheet's font.
    SSPanel80->showFontCaptions();
    SSPanel80->show();
    SSPanel80->raise();
    platform::letPendingEventsRun();
    print::BuildWorksheetReport(SSPanel80->VSPrinter1->writer(), SSPanel80->NoGridLines, SSPanel80->LineHeight);
    SSPanel80->VSPrinter1->setShownPage(1);
}

// ---- The panel's host -------------------------------------------------------------------------

bool ToDo1::worksheetInPreview() const { return statusText() == WorksheetStatus; }

void ToDo1::RedrawPreview()
{
    if (worksheetInPreview()) BuildWorksheetReport();
    else BuildToDoListReport();
}

void ToDo1::gridLinesChanged()
{
    if (SSPanel80->WorksheetShown == print::PrintOptionsPanel::WorksheetShownMark) BuildWorksheetReport();
    else BuildToDoListReport();
}

void ToDo1::asOfChanged() { BuildToDoListReport(); }

int ToDo1::autoSizeRun() const { return worksheetInPreview() ? print::AutoSizeWorksheetRun : print::AutoSizeListRun; }

QFont ToDo1::entryBoxFont() const { return Text1[0]->font(); }

settings::SettingKey ToDo1::fontNameRecord() const { return settings::ToDoPrintFontNameRec; }

settings::SettingKey ToDo1::fontSizeRecord() const { return settings::ToDoPrintFontSizeRec; }

settings::SettingKey ToDo1::guideLinesRecord() const { return settings::ToDoGuideLinesRec; }

void ToDo1::printOptionsClosed()
{
    mO->menuAction()->setEnabled(true);
    mE1->menuAction()->setEnabled(true);
    setStatusText(caption());
}
