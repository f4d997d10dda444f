// The to-do window's remembered item names, their names list and the item entry box.

#include "todo/todo1.h"

#include "common/common1.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/text_input.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

using namespace Common1;
using Highlight = platform::Grid::Highlight;

namespace {

const QString Title = QStringLiteral("To Do List");
// This is the colour of the entry box while it has focus or holds a picked name.
// setEntryBackground never gives it to the names list.
const QColor FocusYellow(255, 255, 0);

// The names list tells when its list opens.
class NamesList : public QComboBox {
public:
    using QComboBox::QComboBox;
    // This runs just before the list opens. It is left empty until connectEntryRow sets it.
    std::function<void()> droppingDown;

    // The callback runs before the popup appears, so the date picker is hidden before the list
    // covers it.
    void showPopup() override
    {
        if (droppingDown) droppingDown();
        QComboBox::showPopup();
    }
};

}  // namespace

// The geometry is taken from the old list before it is deleted, and Combo1 then points at the new
// list. The old widget must not be used after this point.
void ToDo1::connectEntryRow()
{
    // The names list replaces the plain drop-down of the layout, in its place.
    auto* list = new NamesList(Combo1->parentWidget());
    list->setGeometry(Combo1->geometry());
    list->setObjectName("Combo1");
    delete Combo1;
    Combo1 = list;
    // With NoInsert, pressing Enter in the box does not add the typed text to the list. With no
    // completer, the only matching is Text1_KeyUp's prefix fill.
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setCompleter(nullptr);
    platform::applyFileTextRule(*Combo1->lineEdit());
    // The list's box is what takes the keys: a screen reader names the list by it.
    Combo1->setAccessibleName("Remembered Items");
    Combo1->lineEdit()->setAccessibleName("Remembered Items");
    list->droppingDown = [this] { Combo1_DropDown(); };
    connect(Combo1, &QComboBox::activated, this, [this](int) { Combo1_Click(); });
    // Both the list and its line edit are filtered. Keys reach the line edit, while the list
    // itself takes the focus event that Combo1_GotFocus handles.
    Combo1->installEventFilter(this);
    Combo1->lineEdit()->installEventFilter(this);

    QLineEdit* box = Text1[0];
    box->setMaxLength(ItemLength);
    platform::applyFileTextRule(*box);
    connect(box, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
    box->installEventFilter(this);
}

// Text2's base colour serves as the normal background that the entry row returns to.
QColor ToDo1::entryNormalBackground() const { return Text2->palette().color(QPalette::Base); }

void ToDo1::setEntryBackground(const QColor& color)
{
    for (QWidget* w : {static_cast<QWidget*>(Text1[0]), static_cast<QWidget*>(Combo1)}) {
        if (w == Combo1 && color == FocusYellow) continue;  // only the entry box turns yellow
        QPalette p = w->palette();
        p.setColor(QPalette::Base, color);
        w->setPalette(p);
    }
}

// ---- Names ------------------------------------------------------------------------------------

void ToDo1::refillNamesList()
{
    // Names are sorted case-insensitively. The stable sort keeps names that differ only in case in
    // the order the store gave them.
    QStringList names = ItemNameList.names();
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    Combo1->clear();
    Combo1->addItems(names);
    // After a refill no name is chosen and the box is empty, so an old name is not left showing.
    Combo1->setCurrentIndex(-1);
    Combo1->clearEditText();
}

void ToDo1::reportNamesWriteFailure()
{
    // A failure is told once until the next LoadItemNames, so repeated adds do not repeat the
    // dialog.
    if (namesFailureTold_) return;
    namesFailureTold_ = true;
    platform::dialogs().message({"The remembered item names could not be saved.\rThey are kept while this window "
                                 "is open; the names file keeps what it held before.",
                                 Title, platform::Buttons::OKOnly, platform::Icon::Exclamation});
}

void ToDo1::LoadItemNames()
{
    // Each load may tell one new failure.
    namesFailureTold_ = false;
    Combo1->clear();
    Combo1->clearEditText();
    Text1[0]->clear();
    if (ItemNameList.load() == platform::ReadResult::Error) {
        // Every write is refused from now on, so the unread file is never replaced by a shorter list.
        namesFailureTold_ = true;
        platform::dialogs().message({"The remembered item names could not be read.\rThe names file is left as it "
                                     "is; names typed now are not remembered.",
                                     Title, platform::Buttons::OKOnly, platform::Icon::Exclamation});
    }
    refillNamesList();
}

void ToDo1::CheckItemNameKnown(const QString& candidate)
{
    Command1[1]->setEnabled(false);
    Command1[2]->setEnabled(false);
    if (candidate.isEmpty()) return;
    // FoundFlag is set and cleared within this call. It is always 0 when the call returns.
    FoundFlag = ItemNameList.isKnown(candidate) ? 1 : 0;
    if (FoundFlag == 1) {
        FoundFlag = 0;
        return;
    }
    AddItemName(candidate);
}

void ToDo1::AddItemName(const QString& candidate)
{
    const data::NameChange change = ItemNameList.add(candidate);
    // The list is refilled only when the store reports a rewrite, which keeps the list's order and
    // contents matching the store.
    if (change.rewritten()) refillNamesList();
    if (!change.saved) reportNamesWriteFailure();
    Text1[0]->clear();
}

void ToDo1::DeleteItemName()
{
    // With no remembered names there is nothing to remove, and the commands are left as they are.
    if (ItemNameList.count() == 0) return;
    // The name removed is the one in the entry box, as it is, without trimming.
    const data::NameChange change = ItemNameList.remove(Text1[0]->text());
    Text1[0]->clear();
    refillNamesList();
    if (!change.saved) reportNamesWriteFailure();
    Command1[1]->setEnabled(false);
    Command1[2]->setEnabled(false);
}

void ToDo1::AddItemToGrid()
{
    const QString entry = Text1[0]->text();
    if (rt::trim(entry).isEmpty()) return;
    VSGd1->setCol(1);
    // Passing true lets a cell holding only blanks be reused for the new item.
    const int r = firstRowWithoutItem(true);
    if (r == 0) {
        // Every item cell holds an item: the entry stays in the box for later.
        platform::dialogs().message({"Every row of the To Do Grid holds an item.\rThe item stays in the box; delete "
                                     "an item from the grid to make room.",
                                     Title, platform::Buttons::OKOnly, platform::Icon::Information});
        return;
    }
    // The column was set to 1 above, so setText writes into row r's item cell.
    VSGd1->setRow(r);
    VSGd1->setText(entry);
    CheckItemNameKnown(entry);
    Text1[0]->clear();
    GridChanged = 1;
    VSGd1->setHighlight(Highlight::Never);
    focusButton(Command1[0]);
}

// ---- The names list ---------------------------------------------------------------------------

void ToDo1::Combo1_Click()
{
    const QString name = Combo1->currentText();
    if (name.isEmpty()) return;
    // A selected row in the grid takes the picked name directly. Otherwise the name goes into the
    // entry box, shown in yellow, and Command1[1] and Command1[2] come on.
    if (VSGd1->highlight() == Highlight::Always) {
        // The picked name goes into the item cell of the row the user is on, never a date cell.
        if (EditRow >= 1 && VSGd1->setCurrentCell(EditRow, 1)) {
            VSGd1->setText(name);
            GridChanged = 1;
        }
        VSGd1->setHighlight(Highlight::Never);
        focusButton(Command1[0]);
        return;
    }
    platform::setBoxText(*Text1[0], name);
    setEntryBackground(FocusYellow);
    // The list's box is emptied, so the name shows only in the entry box.
    Combo1->clearEditText();
    Command1[1]->setEnabled(true);
    Command1[2]->setEnabled(true);
}

void ToDo1::Combo1_DropDown()
{
    HideDatePicker();
    Command1[1]->setEnabled(false);
}

void ToDo1::Combo1_GotFocus()
{
    // When the grid is on a date cell, it moves back to the item column with no row selected.
    if (VSGd1->col() == 2 || VSGd1->col() == 3) {
        VSGd1->setHighlight(Highlight::Never);
        VSGd1->setCol(1);
    }
    Command1[1]->setEnabled(false);
}

void ToDo1::Combo1_KeyDown(int key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return;
    const QString text = Combo1->currentText();
    platform::setBoxText(*Text1[0], text);
    // A new name is added, and AddItemName then clears the entry box again. A known name stays in
    // the box.
    CheckItemNameKnown(text);
}

// ---- The entry box ----------------------------------------------------------------------------

void ToDo1::Text1_Change() { Command1[2]->setEnabled(!rt::ltrim(Text1[0]->text()).isEmpty()); }

void ToDo1::Text1_Click()
{
    VSGd1->setHighlight(Highlight::Never);
    VSGd1->setCol(1);
}

void ToDo1::Text1_DblClick()
{
    if (!rt::ltrim(Text1[0]->text()).isEmpty()) Command1_Click(2);
}

void ToDo1::Text1_GotFocus()
{
    AttachSpeller();
    HideDatePicker();
    setEntryBackground(FocusYellow);
}

bool ToDo1::Text1_KeyDown(int key)
{
    const QString text = Text1[0]->text();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // The item goes into the item cell of the row the user is on, never a date cell.
        if (VSGd1->highlight() == Highlight::Always && !text.isEmpty() && EditRow >= 1) {
            // The item is written after two blanks, so "Call" becomes "  Call". It still counts as
            // an item for firstRowWithoutItem.
            VSGd1->setTextAt(EditRow, 1, "  " + text);
            GridChanged = 1;
            CheckItemNameKnown(text);
        }
        return true;  // Enter adds no character and no beep
    }
    // Del and Ins run the row commands while a row is chosen; Del still deletes in the box.
    if (key == Qt::Key_Delete && Command1[3]->isEnabled()) mODel_Click();
    if (key == Qt::Key_Insert && Command1[3]->isEnabled()) mOIN_Click();
    // The filter runs before the box handles the key, so this copies the text as it was before the
    // keystroke. Text1_KeyUp then fills in a match.
    Combo1->setEditText(text);
    return false;
}

void ToDo1::Text1_KeyUp()
{
    QLineEdit* box = Text1[0];
    // QuoteTyped is set by eventFilter when a key produced a double quote.
    if (QuoteTyped == 1) {
        QuoteTyped = 0;
        // A double quote cannot be stored in the files: it leaves the text again.
        QString text = box->text();
        // The quote just typed is usually left of the cursor. For "ab\"" with the cursor at 3,
        // position 2 is removed, leaving "ab". Otherwise the last quote in the text is removed.
        const int at = box->cursorPosition() - 1;
        if (at >= 0 && at < text.size() && text.at(at) == u'"') text.remove(at, 1);
        else if (const qsizetype last = text.lastIndexOf(u'"'); last >= 0) text.remove(last, 1);
        box->setText(text);
        box->setCursorPosition(int(text.size()));
    }
    // The match ignores case and leading blanks, and the first entry in the sorted list wins. "bu"
    // shows "Bus pass" rather than "Buy milk".
    const QString key = rt::ltrim(box->text()).toUpper();
    if (key.isEmpty()) return;
    for (int i = 0; i < Combo1->count(); ++i) {
        const QString entry = Combo1->itemText(i);
        if (entry.toUpper().startsWith(key)) {
            Combo1->setEditText(entry);
            return;
        }
    }
}

// ---- The entry row's own events ---------------------------------------------------------------

bool ToDo1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Text1[0]) {
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            // The quote is noted before Text1_KeyDown runs, so the key-up handler can take it out
            // again.
            if (key->text() == QLatin1String("\"")) QuoteTyped = 1;
            // Returning true eats the key, so Enter never reaches the box.
            if (Text1_KeyDown(key->key())) return true;
            break;
        }
        case QEvent::KeyRelease:
            // A held key sends auto-repeat releases, which are skipped. Only the final release
            // runs the key-up handler.
            if (!static_cast<QKeyEvent*>(event)->isAutoRepeat()) Text1_KeyUp();
            break;
        case QEvent::FocusIn: Text1_GotFocus(); break;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) Text1_Click();
            break;
        case QEvent::MouseButtonDblClick:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) Text1_DblClick();
            break;
        default: break;
        }
    } else if (watched == Combo1 || (Combo1 && watched == Combo1->lineEdit())) {
        // Only focus on the list widget itself counts, not focus on its line edit.
        if (event->type() == QEvent::FocusIn && watched == Combo1) Combo1_GotFocus();
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Enter is eaten here, so the list does not handle it as well.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                Combo1_KeyDown(key);
                return true;
            }
        }
    } else {
        for (int i = 0; i < int(Command1.size()); ++i)
            if (watched == Command1[i] && event->type() == QEvent::FocusIn) Command1_GotFocus(i);
    }
    // Every event not eaten above still reaches the base window's filter.
    return WorkingWindow::eventFilter(watched, event);
}
