// The to-do window's grid: loading and saving the to-do file, cell clicks, edits, the date picker.

#include "todo/todo1.h"

#include "common/common1.h"
#include "data/todo_file.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/month_view.h"

#include <QLineEdit>
#include <QPushButton>

using namespace Common1;
using Highlight = platform::Grid::Highlight;

namespace {
const QString Title = QStringLiteral("To Do List");
}  // namespace

// Each grid signal goes to the window's handler of the same name. The date reader hands the grid
// sortCellDate to turn a cell's text into a date.
void ToDo1::connectGrid()
{
    VSGd1->setDateReader([this](const QString& text) { return sortCellDate(text); });
    VSGd1->setScrollTips(true);
    connect(VSGd1, &platform::Grid::cellClicked, this, [this](int r, int c) { VSGd1_Click(r, c); });
    connect(VSGd1, &platform::Grid::afterEdit, this, [this](int r, int c) { VSGd1_AfterEdit(r, c); });
    connect(VSGd1, &platform::Grid::cellChanged, this, [this](int r, int c) { VSGd1_CellChanged(r, c); });
    // The key code and modifiers are dropped: the handler only needs to know which cell took a
    // key.
    connect(VSGd1, &platform::Grid::editorKeyTyped, this, [this](int r, int c, int, Qt::KeyboardModifiers) {
        VSGd1_KeyPressEdit(r, c);
    });
    connect(VSGd1, &platform::Grid::gotFocus, this, [this] { VSGd1_GotFocus(); });
    connect(VSGd1, &platform::Grid::scrollTip, this, [this](int r) { GridScrollTip(r); });
    // The sort order reaches the handlers as a plain int.
    connect(VSGd1, &platform::Grid::beforeSort, this,
            [this](int c, platform::Grid::SortOrder o) { VSGd1_BeforeSort(c, int(o)); });
    connect(VSGd1, &platform::Grid::afterSort, this,
            [this](int c, platform::Grid::SortOrder o) { VSGd1_AfterSort(c, int(o)); });
    // The row the user is on, whether reached by a click or by the keys.
    connect(VSGd1, &platform::Grid::currentCellMoved, this, [this](int r, int) { EditRow = Integer(r); });
    connect(MonthView1, &platform::MonthView::dateClicked, this, [this](const QDate& d) { MonthView1_DateClick(d); });
}

// ---- The to-do file ---------------------------------------------------------------------------

void ToDo1::LoadToDoGrid()
{
    // Row 0 holds the three headings, and the date columns 2 and 3 are centred. Column 0 is the
    // grid's fixed column and gets no heading.
    VSGd1->setRows(GridRows);
    const char* heads[] = {"To Do Item", "To Do Date", "Actual Date"};
    for (int c = 1; c <= 3; ++c) {
        VSGd1->setTextAt(0, c, heads[c - 1]);
        VSGd1->setFixedAlignment(c, Qt::AlignCenter);
        if (c >= 2) VSGd1->setColAlignment(c, Qt::AlignCenter);
    }
    // Every row is emptied first, so a reload never keeps rows the file does not hold.
    data::ToDoRows rows{};
    // On a read error the rows are still copied into the grid below, holding whatever the reader
    // left in them.
    const platform::ReadResult result = data::readToDoFile(rows);
    if (result == platform::ReadResult::Error) {
        // This flag is what makes SaveToDoFile refuse to write, so the unread file is not replaced
        // while the window stays open.
        fileUnreadable_ = true;
        platform::dialogs().message({"The to-do list file could not be read.\rIt is left as it is: nothing will be "
                                     "saved over it while this window is open.",
                                     Title, platform::Buttons::OKOnly, platform::Icon::Exclamation});
    } else {
        fileUnreadable_ = false;
    }
    // The file's rows are 0-based and the grid's data rows start at 1 under the header: grid row 1
    // takes rows[0], grid row 2 takes rows[1].
    for (int r = 1; r <= data::ToDoRowCount; ++r) {
        const data::ToDoRow& row = rows[r - 1];
        VSGd1->setTextAt(r, 1, row.item);
        VSGd1->setTextAt(r, 2, row.toDoDate);
        VSGd1->setTextAt(r, 3, row.actualDate);
    }
}

bool ToDo1::SaveToDoFile()
{
    // A cell still open in its editor is put into the grid before GridChanged is tested and the
    // cells are read.
    VSGd1->commitEdit();
    // Nothing has changed since the last load or save, so there is nothing to write and this
    // counts as success.
    if (GridChanged == 0) return true;
    // The refusal returns false, so a caller can tell that the changes were not written.
    if (fileUnreadable_) {
        platform::dialogs().message({"The to-do list was not saved: its file could not be read when this window "
                                     "opened.\rYour changes are still in the grid.",
                                     Title, platform::Buttons::OKOnly, platform::Icon::Exclamation});
        return false;
    }
    ShowBusyPointer();
    data::ToDoRows rows{};
    for (int r = 1; r <= data::ToDoRowCount; ++r)
        rows[r - 1] = {VSGd1->textAt(r, 1), VSGd1->textAt(r, 2), VSGd1->textAt(r, 3)};
    const bool written = data::writeToDoFile(rows);
    ShowNormalPointer();
    if (!written) {
        platform::dialogs().message({"The to-do list could not be saved.\rYour changes are still in the grid; the "
                                     "file keeps what it held before.",
                                     Title, platform::Buttons::OKOnly, platform::Icon::Exclamation});
        return false;
    }
    // The changed flag is cleared only after a successful write, so after a failure the next save
    // tries again.
    GridChanged = 0;
    return true;
}

// The result is not needed: SaveToDoFile has already shown any failure.
void ToDo1::mOS_Click() { std::ignore = SaveToDoFile(); }  // a failure has been told

// ---- The date picker --------------------------------------------------------------------------

void ToDo1::HideDatePicker() { MonthView1->hide(); }

// The picker's left edge is a share of the main panel's width. With a 900-pixel panel it is placed
// at 594 for column 2 and at 279 for any other column. It sits 30 pixels below the top of
// Panel3D2[1], and raise keeps it above the grid.
void ToDo1::placeDatePicker(int column)
{
    const double share = column == 2 ? 0.66 : 0.31;
    MonthView1->move(int(Panel3D1->width() * share), Panel3D2[1]->y() + 30);
    MonthView1->show();
    MonthView1->raise();
}

void ToDo1::MonthView1_DateClick(const QDate& date)
{
    // Only a picked date cell takes a date: never an item cell or a header.
    if (EditCol != 2 && EditCol != 3) return;
    // If the cell cannot be made current, nothing is written. A row below 1 would be the header.
    if (!VSGd1->setCurrentCell(EditRow, EditCol) || EditRow < 1) return;
    VSGd1->setText(data::toDoDateText(date));
    GridChanged = 1;
    focusButton(Command1[4]);
}

// ---- Cell clicks ------------------------------------------------------------------------------

void ToDo1::VSGd1_Click(int r, int c)
{
    VSGd1->setEditable(true);  // the print options switched it off
    // These record the clicked cell, which the date picker, the names list and the entry box later
    // use to choose their target cell.
    EditCol = Integer(c);
    EditRow = Integer(r);
    SelectedRow = Integer(r);
    const QString entry = Text1[0]->text();
    // Text waiting in the entry box decides the click. In the item column it becomes that cell's
    // item. In a date column the box is only cleared and the picker opens.
    if (!rt::rtrim(entry).isEmpty()) {
        if (c == 1) {
            VSGd1->setText(entry);
            GridChanged = 1;
            CheckItemNameKnown(entry);
            Text1[0]->clear();
            setEntryBackground(entryNormalBackground());
            focusButton(Command1[0]);
        } else if (c == 2 || c == 3) {
            Text1[0]->clear();
            setEntryBackground(entryNormalBackground());
            placeDatePicker(c);
            VSGd1->setCurrentCell(r, c);
            if (!VSGd1->text().isEmpty()) {
                // An unreadable date leaves the month view on whatever date it already showed.
                if (auto date = data::readToDoDate(VSGd1->text())) MonthView1->setValue(*date);
            } else {
                // An empty date cell takes the date the month view is showing at once.
                VSGd1->setText(data::toDoDateText(MonthView1->value()));
                GridChanged = 1;
            }
        }
        // This return skips the rest, so the month view is not reset to today after a placement.
        return;
    }

    // A date cannot be set on a row that has no item yet.
    if (c > 1 && VSGd1->textAt(r, 1).isEmpty()) {
        RequireItemFirst();
        return;
    }
    setEntryBackground(entryNormalBackground());
    // Column 0 is the fixed column, so a click there selects no row.
    if (c != 0) VSGd1->setHighlight(Highlight::Always);
    // The month view starts from today, which stays shown when the cell's date cannot be read.
    MonthView1->setValue(platform::clock().today());
    if (c == 2 || c == 3) {
        placeDatePicker(c);
        VSGd1->setCurrentCell(r, c);
        if (!VSGd1->text().isEmpty()) {
            if (auto date = data::readToDoDate(VSGd1->text())) MonthView1->setValue(*date);
        } else {
            VSGd1->setText(data::toDoDateText(platform::clock().today()));
            GridChanged = 1;
            focusButton(Command1[4]);
        }
    }
    if (c == 1) HideDatePicker();
    switchRowCommands(true);
}

void ToDo1::RequireItemFirst()
{
    HideDatePicker();
    platform::dialogs().message({"Please, enter an Item before any dates.", "Item Grid", platform::Buttons::OKOnly,
                                 platform::Icon::Information});
    const int r = firstRowWithoutItem(false);
    // A result of 0 means every row holds an item, so only the message is shown.
    if (r == 0) return;
    VSGd1->setCurrentCell(r, 1);
    VSGd1->setTopRow(r);
    VSGd1->setLeftCol(1);
    // This acts as a click on the item cell. Because the column is 1, it cannot lead back into
    // RequireItemFirst.
    VSGd1_Click(r, 1);
}

int ToDo1::firstRowWithoutItem(bool trailingBlanksCount) const
{
    // Row 0 is the header, so it is never scanned. When trailingBlanksCount is true, an item of
    // blanks only counts as empty. With items "A", "  ", "", false returns 3 and true returns 2.
    for (int r = 1; r < VSGd1->rows(); ++r) {
        const QString item = VSGd1->textAt(r, 1);
        if ((trailingBlanksCount ? rt::rtrim(item) : item).isEmpty()) return r;
    }
    return 0;
}

// ---- Edits ------------------------------------------------------------------------------------

void ToDo1::VSGd1_AfterEdit(int r, int c)
{
    // The grid scrolls so that the edited cell is in view.
    VSGd1->showCell(r, c);
    Command1[1]->setEnabled(false);
    Command1[2]->setEnabled(false);
    const QString text = VSGd1->textAt(r, c);
    // Only a non-blank item cell goes on to the name list and the dirty flag. Date edits stop
    // here.
    if (c != 1 || rt::trim(text).isEmpty()) return;
    if (!ItemNameList.isKnown(text)) AddItemName(text);
    GridChanged = 1;
    VSGd1->setHighlight(Highlight::Never);
    Text1[0]->clear();
}

void ToDo1::VSGd1_CellChanged(int, int) { GridChanged = 1; }

void ToDo1::VSGd1_KeyPressEdit(int, int)
{
    // While clearGridOn() is true, keys typed in the editor neither mark the grid changed nor
    // switch the save commands on.
    if (clearGridOn()) return;
    GridChanged = 1;
    switchSaveCommands(true);
}

void ToDo1::VSGd1_GotFocus()
{
    if (VSGd1->highlight() == Highlight::Always) SelectedRow = Integer(VSGd1->row());
    // The row commands are on only when the current cell is a non-blank item cell on a selected
    // row.
    switchRowCommands(!rt::rtrim(VSGd1->text()).isEmpty() && VSGd1->highlight() == Highlight::Always &&
                      VSGd1->col() == 1);
}

void ToDo1::GridScrollTip(int r)
{
    // The tip is padded with a blank on each side. Row 5 holding "Buy milk" gives " Row 5: Buy
    // milk ".
    VSGd1->setScrollTipText(" Row " + QString::number(r) + ": " + VSGd1->textAt(r, 1) + " ");
}
