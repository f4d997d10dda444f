// The to-do window's sort handling and its row commands: delete, insert and clear rows.

#include "todo/todo1.h"

#include "appearance/backdrop.h"
#include "common/common1.h"
#include "data/todo_file.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/month_view.h"

#include <QAction>
#include <QPushButton>

#include <algorithm>

using namespace Common1;
using Highlight = platform::Grid::Highlight;

namespace {

bool blank(const QString& text) { return rt::trim(text).isEmpty(); }

constexpr int Ascending = int(platform::Grid::SortOrder::Ascending);
const QColor Red(255, 0, 0);

}  // namespace

// ---- Sort -------------------------------------------------------------------------------------

std::optional<QDate> ToDo1::sortCellDate(const QString& text) const
{
    if (const auto it = sortDates_.constFind(text); it != sortDates_.cend()) return *it;
    return data::readToDoDate(text);
}

void ToDo1::VSGd1_BeforeSort(int c, int)
{
    sortDates_.clear();
    if (c != 2 && c != 3) return;
    // The dates sort in the short form; the weekday goes meanwhile.
    for (int r = 1; r < VSGd1->rows(); ++r) {
        const QString text = VSGd1->textAt(r, c);
        if (text.indexOf(u'-') < 2) continue;  // no hyphen beyond the second character
        if (const std::optional<QDate> date = data::readToDoDate(text)) {
            const QString shortText = rt::formatDate(*date, "Short Date");
            sortDates_.insert(shortText, *date);
            VSGd1->setTextAt(r, c, shortText);
        }
        // A text that reads as no date keeps all of it.
    }
    platform::letPendingEventsRun();
}

void ToDo1::moveRowsToEnd(const std::function<bool(int row)>& isBlank)
{
    std::vector<std::array<QString, GridCols>> kept, moved;
    for (int r = 1; r < VSGd1->rows(); ++r) {
        std::array<QString, GridCols> texts;
        for (int c = 0; c < GridCols; ++c) texts[c] = VSGd1->textAt(r, c);
        (isBlank(r) ? moved : kept).push_back(std::move(texts));
    }
    if (moved.empty()) return;
    kept.insert(kept.end(), moved.begin(), moved.end());
    int r = 1;
    for (const auto& texts : kept) {
        for (int c = 0; c < GridCols; ++c) VSGd1->setTextAt(r, c, texts[c]);
        ++r;
    }
}

void ToDo1::VSGd1_AfterSort(int c, int order)
{
    const auto rowIsBlank = [this](int r) {
        return blank(VSGd1->textAt(r, 1)) && blank(VSGd1->textAt(r, 2)) && blank(VSGd1->textAt(r, 3));
    };
    if (c == 2 || c == 3) {
        for (int r = 1; r < VSGd1->rows(); ++r) {
            const QString text = VSGd1->textAt(r, c);
            if (blank(text)) {
                if (!blank(VSGd1->textAt(r, 1))) GridChanged = 1;
                continue;
            }
            GridChanged = 1;
            if (const std::optional<QDate> date = sortCellDate(text)) VSGd1->setTextAt(r, c, data::toDoDateText(*date));
        }
        sortDates_.clear();
        platform::letPendingEventsRun();
        // Only rows with nothing in them go to the end: a row with a date but no item keeps its place.
        moveRowsToEnd(rowIsBlank);
    } else {
        platform::letPendingEventsRun();
        HideDatePicker();
        // Ascending puts blank items first: rows without an item go to the end with their dates.
        if (order == Ascending) {
            GridChanged = 1;
            moveRowsToEnd([this](int r) { return blank(VSGd1->textAt(r, 1)); });
        }
    }
    if (VSGd1->rows() != GridRows) VSGd1->setRows(GridRows);
    platform::letPendingEventsRun();
}

// ---- Delete row -------------------------------------------------------------------------------

void ToDo1::mODel_Click()
{
    // Only a picked item row can be deleted; without one nothing is asked.
    if (!selectedItemRow()) return;
    VSGd1->commitEdit();
    setStatusText("Delete Activity from Grid");
    VSGd1->setHighlight(Highlight::Never);
    SavedBackColor = VSGd1->backColor();
    VSGd1->setCellBackColor(SelectedRow, 1, SelectedRow, VSGd1->cols() - 1, Red);

    // The question names the row that goes.
    const QString item = VSGd1->textAt(SelectedRow, 1);
    QString question = "Delete This Row?";
    if (!item.isEmpty()) {
        const QString date = rt::trim(VSGd1->textAt(SelectedRow, 2));
        question = "Delete Activity and Dates for - \r" + rt::trim(item) + ", "
                   + (date.isEmpty() ? QStringLiteral("no To Do Date") : date) + "?";
    }
    const int answer = platform::dialogs().message(
        {question, "Delete Row", platform::Buttons::YesNoCancel, platform::Icon::Question, 2});
    ScratchNum = answer;
    const int row = SelectedRow;
    if (answer == platform::Yes) {
        GridChanged = 1;
        VSGd1->removeRowAt(row);
        VSGd1->setRows(GridRows);
        VSGd1->setCurrentCell(row, 1);
        VSGd1->setHighlight(Highlight::Never);
        SelectedRow = NoRowSelected;
    }

    if (appearance::isWallpaperName(GridBackground.toString())) {
        // Over a wallpaper the red is taken away by building the grid again.
        putWallpaperUnderCells();
        SavedBackColor = QColor();
    } else {
        if (answer != platform::Yes) VSGd1->setCellBackColor(row, 1, row, VSGd1->cols() - 1, QColor());
        VSGd1->setRows(GridRows);
    }

    ScratchNum = 0;
    switchRowCommands(false);
    Command1[5]->setEnabled(true);
    focusButton(Command1[0]);
    VSGd1->setHighlight(Highlight::Never);
    setStatusText(caption());
}

// ---- Insert row -------------------------------------------------------------------------------

void ToDo1::mOIN_Click()
{
    if (!selectedItemRow()) return;
    // The grid keeps 500 rows: an insert would push the last row, and its texts, out of it.
    const int last = GridRows - 1;
    if (!VSGd1->textAt(last, 1).isEmpty() || !VSGd1->textAt(last, 2).isEmpty() || !VSGd1->textAt(last, 3).isEmpty()) {
        platform::dialogs().message(
            {"No row was inserted: row 500, the last row, holds an entry.\rDelete or clear "
             "a row below this one first.",
             "Insert New Row", platform::Buttons::OKOnly, platform::Icon::Exclamation});
        return;
    }
    const int row = SelectedRow;
    VSGd1->commitEdit();
    VSGd1->insertRowAt(row);
    VSGd1->setRows(GridRows);
    VSGd1->setCurrentCell(row, 1);
    SelectedRow = NoRowSelected;
    VSGd1->setHighlight(Highlight::Never);
    SideButtons[3]->setEnabled(false);
    switchRowCommands(false);
    focusButton(Command1[0]);
}

// ---- Clear grid -------------------------------------------------------------------------------

void ToDo1::mOCl_Click()
{
    setStatusText("Clear Grid");
    const int answer = platform::dialogs().message({"Do you really want To Clear the Grid?", "Clear Grid",
                                                    platform::Buttons::YesNoCancel, platform::Icon::Question, 2});
    ScratchNum = answer;
    if (answer == platform::Yes) {
        VSGd1->commitEdit();
        VSGd1->setRows(1);
        platform::letPendingEventsRun();
        VSGd1->setRows(GridRows);
        GridChanged = 1;
    }
    setStatusText(caption());
}
