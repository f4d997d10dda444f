// The to-do window's grid: loading and saving the to-do file, cell clicks, edits, the date picker.

#include "todo/todo_window.h"

#include "common/shared.h"
#include "data/todo_file.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/month_view.h"
#include "windows/file_notices.h"

#include <QLineEdit>
#include <QPushButton>

using namespace shared;
using Highlight = platform::Grid::Highlight;

namespace {
const QString Title = QStringLiteral("To Do List");
}  // namespace

void ToDoWindow::connectGrid()
{
    // Sorting reads date cells through sortCellDate, which first looks up the short texts
    // onBeforeSort stored and otherwise parses the cell text, so dates sort as dates rather than
    // as text.
    toDoGrid->setDateReader([this](const QString& text) { return sortCellDate(text); });
    toDoGrid->setScrollTips(true);
    connect(toDoGrid, &platform::Grid::cellClicked, this, [this](int r, int c) { onCellClicked(r, c); });
    connect(toDoGrid, &platform::Grid::afterEdit, this, [this](int r, int c) { onCellEdited(r, c); });
    connect(toDoGrid, &platform::Grid::cellChanged, this, [this](int r, int c) { onCellChanged(r, c); });
    // The key and modifiers are dropped: any key typed in a cell editor goes to onCellKeyPressed,
    // which marks the grid changed.
    connect(toDoGrid, &platform::Grid::editorKeyTyped, this,
            [this](int r, int c, int, Qt::KeyboardModifiers) { onCellKeyPressed(r, c); });
    connect(toDoGrid, &platform::Grid::gotFocus, this, [this] { onGridFocused(); });
    connect(toDoGrid, &platform::Grid::scrollTip, this, [this](int r) { showScrollTip(r); });
    // The sort order is passed on as an int; onAfterSort compares it with Ascending to decide
    // whether rows without an item move to the end.
    connect(toDoGrid, &platform::Grid::beforeSort, this,
            [this](int c, platform::Grid::SortOrder o) { onBeforeSort(c, int(o)); });
    connect(toDoGrid, &platform::Grid::afterSort, this,
            [this](int c, platform::Grid::SortOrder o) { onAfterSort(c, int(o)); });
    // The row the user is on, whether reached by a click or by the keys.
    connect(toDoGrid, &platform::Grid::currentCellMoved, this, [this](int r, int) { editRow_ = int(r); });
    // A picked date is written to the cell kept in editRow_ and editColumn_, which the click and
    // move handlers set.
    connect(datePicker, &platform::MonthView::dateClicked, this, [this](const QDate& d) { onDatePicked(d); });
}

// ---- The to-do file ---------------------------------------------------------------------------

void ToDoWindow::loadToDoGrid()
{
    toDoGrid->setRows(GridRows);
    const char* heads[] = {"To Do Item", "To Do Date", "Actual Date"};
    // Columns 1 to 3 get the heads. Only the two date columns (2 and 3) are also centered in their
    // body cells; the item column keeps its default alignment.
    for (int c = 1; c <= 3; ++c) {
        toDoGrid->setTextAt(0, c, heads[c - 1]);
        toDoGrid->setFixedAlignment(c, Qt::AlignCenter);
        if (c >= 2) toDoGrid->setColAlignment(c, Qt::AlignCenter);
    }
    // Every row is emptied first, so a reload never keeps rows the file does not hold.
    data::ToDoRows rows{};
    bool holdsMore = false;
    const platform::ReadResult result = data::readToDoFile(rows, data::toDoFilePath(), &holdsMore);
    if (result == platform::ReadResult::Error) {
        // While this stays set, saveToDoFile refuses every write, so the file that could not be
        // read is never replaced by the grid's rows.
        fileUnreadable_ = true;
        platform::dialogs().message(
            {"The to-do list file could not be read.\rIt is left as it is: nothing will be "
             "saved over it while this window is open.",
             Title, platform::Buttons::OKOnly, platform::Icon::Exclamation});
    } else {
        fileUnreadable_ = false;
        if (holdsMore)
            windows::tellFileHoldsMore(QStringLiteral("The to-do list file"),
                                       QStringLiteral("A Save keeps only the 500 rows the grid shows."), Title);
    }
    // Grid row r takes file row r-1, because grid row 0 holds the heads; e.g. file row 0 shows in
    // grid row 1.
    for (int r = 1; r <= data::ToDoRowCount; ++r) {
        const data::ToDoRow& row = rows[r - 1];
        toDoGrid->setTextAt(r, 1, row.item);
        toDoGrid->setTextAt(r, 2, row.toDoDate);
        toDoGrid->setTextAt(r, 3, row.actualDate);
    }
}

// Returns true when there is nothing to write or the write worked, and false after a message in
// either refusing case. gridChanged_ is cleared only after a written file, so a later save tries
// again.
bool ToDoWindow::saveToDoFile()
{
    // Text still open in a cell editor goes into the grid first, so it is counted and copied
    // below.
    toDoGrid->commitEdit();
    if (gridChanged_ == 0) return true;
    if (fileUnreadable_) {
        platform::dialogs().message(
            {"The to-do list was not saved: its file could not be read when this window "
             "opened.\rYour changes are still in the grid.",
             Title, platform::Buttons::OKOnly, platform::Icon::Exclamation});
        return false;
    }
    shared::showBusyPointer();
    data::ToDoRows rows{};
    for (int r = 1; r <= data::ToDoRowCount; ++r)
        rows[r - 1] = {toDoGrid->textAt(r, 1), toDoGrid->textAt(r, 2), toDoGrid->textAt(r, 3)};
    const bool written = data::writeToDoFile(rows);
    shared::showNormalPointer();
    if (!written) {
        platform::dialogs().message(
            {"The to-do list could not be saved.\rYour changes are still in the grid; the "
             "file keeps what it held before.",
             Title, platform::Buttons::OKOnly, platform::Icon::Exclamation});
        return false;
    }
    gridChanged_ = 0;
    return true;
}

void ToDoWindow::onSaveTriggered() { std::ignore = saveToDoFile(); }  // a failure has been told

// ---- The date picker --------------------------------------------------------------------------

void ToDoWindow::hideDatePicker() { datePicker->hide(); }

// Places the picker over the clicked column: for column 2 its left edge sits at 66% of the main
// panel's width, otherwise at 31%. E.g. a panel 1000 pixels wide puts it at x 660 for column 2 and
// x 310 for column 3. Its top is 30 pixels below the second section panel, and raise keeps it
// above the grid.
void ToDoWindow::placeDatePicker(int column)
{
    const double share = column == 2 ? 0.66 : 0.31;
    datePicker->move(int(mainPanel->width() * share), sectionPanels[1]->y() + 30);
    datePicker->show();
    datePicker->raise();
}

void ToDoWindow::onDatePicked(const QDate& date)
{
    // Only a picked date cell takes a date: never an item cell or a header.
    if (editColumn_ != 2 && editColumn_ != 3) return;
    // A failed move, or a row below 1 (the header), stops here; otherwise the date goes into the
    // cell just made current.
    if (!toDoGrid->setCurrentCell(editRow_, editColumn_) || editRow_ < 1) return;
    toDoGrid->setText(data::toDoDateText(date));
    // The text is written by the program rather than typed, so the change is flagged here.
    gridChanged_ = 1;
    focusButton(barButtons[4]);
}

// ---- Cell clicks ------------------------------------------------------------------------------

void ToDoWindow::onCellClicked(int r, int c)
{
    toDoGrid->setEditable(true);  // the print options switched it off
    // The clicked cell is kept for onDatePicked; selectedRow_ is the row that deleteRow and
    // insertRow act on.
    editColumn_ = int(c);
    editRow_ = int(r);
    selectedRow_ = int(r);
    const QString entry = itemBox->text();
    // With text in the entry box, the click places it. An item cell takes it as its item, while a
    // date cell clears the box and opens the picker instead. A column 0 click does nothing but
    // still returns.
    if (!rt::rtrim(entry).isEmpty()) {
        if (c == 1) {
            toDoGrid->setText(entry);
            gridChanged_ = 1;
            // A name not yet remembered is added to the names list.
            checkItemNameKnown(entry);
            itemBox->clear();
            setEntryBackground(entryNormalBackground());
            focusButton(barButtons[0]);
        } else if (c == 2 || c == 3) {
            itemBox->clear();
            setEntryBackground(entryNormalBackground());
            placeDatePicker(c);
            toDoGrid->setCurrentCell(r, c);
            // A cell that already holds a readable date sets the picker to it; an empty cell gets
            // the picker's current date at once.
            if (!toDoGrid->text().isEmpty()) {
                if (auto date = data::readToDoDate(toDoGrid->text())) datePicker->setValue(*date);
            } else {
                toDoGrid->setText(data::toDoDateText(datePicker->value()));
                gridChanged_ = 1;
            }
        }
        return;
    }

    // Dates need an item: a date click on a row whose item cell is empty is redirected to the
    // first row without an item.
    if (c > 1 && toDoGrid->textAt(r, 1).isEmpty()) {
        requireItemFirst();
        return;
    }
    setEntryBackground(entryNormalBackground());
    // A click in column 0 leaves the highlight as it was. Any other column turns it on, which
    // makes onGridFocused, onNameChosen and Enter in the entry box treat this row as the chosen
    // one.
    if (c != 0) toDoGrid->setHighlight(Highlight::Always);
    // The picker starts at today; a readable date already in the cell overrides it below.
    datePicker->setValue(platform::clock().today());
    if (c == 2 || c == 3) {
        placeDatePicker(c);
        toDoGrid->setCurrentCell(r, c);
        if (!toDoGrid->text().isEmpty()) {
            if (auto date = data::readToDoDate(toDoGrid->text())) datePicker->setValue(*date);
        } else {
            toDoGrid->setText(data::toDoDateText(platform::clock().today()));
            gridChanged_ = 1;
            focusButton(barButtons[4]);
        }
    }
    if (c == 1) hideDatePicker();
    switchRowCommands(true);
}

// After the message, this moves to the first row whose item cell is exactly empty, scrolls it to
// the top and repeats the click there. The repeat is in column 1, so it cannot lead back here.
// With every item cell filled, it stops after the message.
void ToDoWindow::requireItemFirst()
{
    hideDatePicker();
    platform::dialogs().message({"Please, enter an Item before any dates.", "Item Grid", platform::Buttons::OKOnly,
                                 platform::Icon::Information});
    const int r = firstRowWithoutItem(false);
    if (r == 0) return;
    toDoGrid->setCurrentCell(r, 1);
    toDoGrid->setTopRow(r);
    toDoGrid->setLeftCol(1);
    onCellClicked(r, 1);
}

// Scans rows 1 to rows()-1 and returns the first row with an empty item, or 0 when there is none.
// With trailingBlanksCount, rtrim lets an item of only spaces count as empty: "   " counts, but "
// a" does not.
int ToDoWindow::firstRowWithoutItem(bool trailingBlanksCount) const
{
    for (int r = 1; r < toDoGrid->rows(); ++r) {
        const QString item = toDoGrid->textAt(r, 1);
        if ((trailingBlanksCount ? rt::rtrim(item) : item).isEmpty()) return r;
    }
    return 0;
}

// ---- Edits ------------------------------------------------------------------------------------

void ToDoWindow::onCellEdited(int r, int c)
{
    // Both name buttons go off after every edit. Date cells and blank items stop here, since
    // cellChanged already flags them. A non-blank item is remembered if new, and the highlight
    // goes off.
    toDoGrid->showCell(r, c);
    barButtons[1]->setEnabled(false);
    barButtons[2]->setEnabled(false);
    const QString text = toDoGrid->textAt(r, c);
    if (c != 1 || rt::trim(text).isEmpty()) return;
    if (!itemNames_.isKnown(text)) addItemName(text);
    gridChanged_ = 1;
    toDoGrid->setHighlight(Highlight::Never);
    itemBox->clear();
}

void ToDoWindow::onCellChanged(int, int) { gridChanged_ = 1; }

void ToDoWindow::onCellKeyPressed(int, int)
{
    // While clearGridOn() holds, a typed key neither flags a change nor switches on the save
    // commands.
    if (clearGridOn()) return;
    gridChanged_ = 1;
    switchSaveCommands(true);
}

void ToDoWindow::onGridFocused()
{
    // With the highlight on, the grid's current row becomes the chosen row. The row commands are
    // on only when that row is highlighted and the current cell is a non-blank item cell.
    if (toDoGrid->highlight() == Highlight::Always) selectedRow_ = int(toDoGrid->row());
    switchRowCommands(!rt::rtrim(toDoGrid->text()).isEmpty() && toDoGrid->highlight() == Highlight::Always
                      && toDoGrid->col() == 1);
}

void ToDoWindow::showScrollTip(int r)
{
    // E.g. row 12 with the item "Buy milk" shows " Row 12: Buy milk ".
    toDoGrid->setScrollTipText(" Row " + QString::number(r) + ": " + toDoGrid->textAt(r, 1) + " ");
}
