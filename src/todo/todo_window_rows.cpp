// The to-do window's sort handling and its row commands: delete, insert and clear rows.

#include "todo/todo_window.h"

#include "appearance/backdrop.h"
#include "common/shared.h"
#include "data/todo_file.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/month_view.h"

#include <QAction>
#include <QPushButton>

#include <algorithm>

using namespace shared;
using Highlight = platform::Grid::Highlight;

namespace {

bool blank(const QString& text) { return rt::trim(text).isEmpty(); }

constexpr int Ascending = int(platform::Grid::SortOrder::Ascending);
const QColor Red(255, 0, 0);

}  // namespace

// ---- Sort -------------------------------------------------------------------------------------

std::optional<QDate> ToDoWindow::sortCellDate(const QString& text) const
{
    if (const auto it = sortDates_.constFind(text); it != sortDates_.cend()) return *it;
    return data::readToDoDate(text);
}

void ToDoWindow::onBeforeSort(int c, int)
{
    sortDates_.clear();
    if (c != 2 && c != 3) return;
    // The dates sort in the short form; the weekday goes meanwhile.
    for (int r = 1; r < toDoGrid->rows(); ++r) {
        const QString text = toDoGrid->textAt(r, c);
        if (text.indexOf(u'-') < 2) continue;  // no hyphen beyond the second character
        if (const std::optional<QDate> date = data::readToDoDate(text)) {
            const QString shortText = rt::formatDate(*date, "Short Date");
            sortDates_.insert(shortText, *date);
            toDoGrid->setTextAt(r, c, shortText);
        }
        // A text that reads as no date keeps all of it.
    }
    platform::letPendingEventsRun();
}

void ToDoWindow::moveRowsToEnd(const std::function<bool(int row)>& isBlank)
{
    std::vector<std::array<QString, GridCols>> kept, moved;
    for (int r = 1; r < toDoGrid->rows(); ++r) {
        std::array<QString, GridCols> texts;
        for (int c = 0; c < GridCols; ++c) texts[c] = toDoGrid->textAt(r, c);
        (isBlank(r) ? moved : kept).push_back(std::move(texts));
    }
    if (moved.empty()) return;
    kept.insert(kept.end(), moved.begin(), moved.end());
    int r = 1;
    for (const auto& texts : kept) {
        for (int c = 0; c < GridCols; ++c) toDoGrid->setTextAt(r, c, texts[c]);
        ++r;
    }
}

void ToDoWindow::onAfterSort(int c, int order)
{
    const auto rowIsBlank = [this](int r) {
        return blank(toDoGrid->textAt(r, 1)) && blank(toDoGrid->textAt(r, 2)) && blank(toDoGrid->textAt(r, 3));
    };
    if (c == 2 || c == 3) {
        for (int r = 1; r < toDoGrid->rows(); ++r) {
            const QString text = toDoGrid->textAt(r, c);
            if (blank(text)) {
                if (!blank(toDoGrid->textAt(r, 1))) gridChanged_ = 1;
                continue;
            }
            gridChanged_ = 1;
            if (const std::optional<QDate> date = sortCellDate(text))
                toDoGrid->setTextAt(r, c, data::toDoDateText(*date));
        }
        sortDates_.clear();
        platform::letPendingEventsRun();
        // Only rows with nothing in them go to the end: a row with a date but no item keeps its place.
        moveRowsToEnd(rowIsBlank);
    } else {
        platform::letPendingEventsRun();
        hideDatePicker();
        // Ascending puts blank items first: rows without an item go to the end with their dates.
        if (order == Ascending) {
            gridChanged_ = 1;
            moveRowsToEnd([this](int r) { return blank(toDoGrid->textAt(r, 1)); });
        }
    }
    if (toDoGrid->rows() != GridRows) toDoGrid->setRows(GridRows);
    platform::letPendingEventsRun();
}

// ---- Delete row -------------------------------------------------------------------------------

void ToDoWindow::deleteRow()
{
    // Only a picked item row can be deleted; without one nothing is asked.
    if (!selectedItemRow()) return;
    toDoGrid->commitEdit();
    setStatusText("Delete Activity from Grid");
    toDoGrid->setHighlight(Highlight::Never);
    savedBackColor_ = toDoGrid->backColor();
    toDoGrid->setCellBackColor(selectedRow_, 1, selectedRow_, toDoGrid->cols() - 1, Red);

    // The question names the row that goes.
    const QString item = toDoGrid->textAt(selectedRow_, 1);
    QString question = "Delete This Row?";
    if (!item.isEmpty()) {
        const QString date = rt::trim(toDoGrid->textAt(selectedRow_, 2));
        question = "Delete Activity and Dates for - \r" + rt::trim(item) + ", "
                   + (date.isEmpty() ? QStringLiteral("no To Do Date") : date) + "?";
    }
    const int answer = platform::dialogs().message(
        {question, "Delete Row", platform::Buttons::YesNoCancel, platform::Icon::Question, 2});
    const int row = selectedRow_;
    if (answer == platform::Yes) {
        gridChanged_ = 1;
        toDoGrid->removeRowAt(row);
        toDoGrid->setRows(GridRows);
        toDoGrid->setCurrentCell(row, 1);
        toDoGrid->setHighlight(Highlight::Never);
        selectedRow_ = NoRowSelected;
    }

    if (appearance::isWallpaperName(gridBackground_.toString())) {
        // Over a wallpaper the red is taken away by building the grid again.
        putWallpaperUnderCells();
        savedBackColor_ = QColor();
    } else {
        if (answer != platform::Yes) toDoGrid->setCellBackColor(row, 1, row, toDoGrid->cols() - 1, QColor());
        toDoGrid->setRows(GridRows);
    }

    switchRowCommands(false);
    barButtons[5]->setEnabled(true);
    focusButton(barButtons[0]);
    toDoGrid->setHighlight(Highlight::Never);
    setStatusText(caption());
}

// ---- Insert row -------------------------------------------------------------------------------

void ToDoWindow::insertRow()
{
    if (!selectedItemRow()) return;
    // The grid keeps 500 rows: an insert would push the last row, and its texts, out of it.
    const int last = GridRows - 1;
    if (!toDoGrid->textAt(last, 1).isEmpty() || !toDoGrid->textAt(last, 2).isEmpty()
        || !toDoGrid->textAt(last, 3).isEmpty()) {
        platform::dialogs().message(
            {"No row was inserted: row 500, the last row, holds an entry.\rDelete or clear "
             "a row below this one first.",
             "Insert New Row", platform::Buttons::OKOnly, platform::Icon::Exclamation});
        return;
    }
    const int row = selectedRow_;
    toDoGrid->commitEdit();
    toDoGrid->insertRowAt(row);
    toDoGrid->setRows(GridRows);
    toDoGrid->setCurrentCell(row, 1);
    selectedRow_ = NoRowSelected;
    toDoGrid->setHighlight(Highlight::Never);
    sideButtons[3]->setEnabled(false);
    switchRowCommands(false);
    focusButton(barButtons[0]);
}

// ---- Clear grid -------------------------------------------------------------------------------

void ToDoWindow::clearGrid()
{
    setStatusText("Clear Grid");
    const int answer = platform::dialogs().message({"Do you really want To Clear the Grid?", "Clear Grid",
                                                    platform::Buttons::YesNoCancel, platform::Icon::Question, 2});
    if (answer == platform::Yes) {
        toDoGrid->commitEdit();
        toDoGrid->setRows(1);
        platform::letPendingEventsRun();
        toDoGrid->setRows(GridRows);
        gridChanged_ = 1;
    }
    setStatusText(caption());
}
