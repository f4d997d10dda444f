// The to-do window's remembered item names, their names list and the item entry box.

#include "todo/todo_window.h"

#include "common/shared.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/text_input.h"
#include "windows/file_notices.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

using namespace shared;
using Highlight = platform::Grid::Highlight;

namespace {

const QString Title = QStringLiteral("To Do List");
// This is the entry box's focus color. setEntryBackground compares colors with it, so the names
// list never takes it.
const QColor FocusYellow(255, 255, 0);

// The names list tells when its list opens.
class NamesList : public QComboBox {
public:
    using QComboBox::QComboBox;
    // When set, this is called just before the popup opens; connectEntryRow points it at
    // onNamesListDropDown.
    std::function<void()> droppingDown;

    void showPopup() override
    {
        if (droppingDown) droppingDown();
        QComboBox::showPopup();
    }
};

}  // namespace

// The layout's combo box is deleted and namesList is pointed at the new list. Any connection or
// filter made on the old box before this call goes with it, so the entry row is wired here.
void ToDoWindow::connectEntryRow()
{
    // The names list replaces the plain drop-down of the layout, in its place.
    auto* list = new NamesList(namesList->parentWidget());
    // The geometry and object name are copied so that the new list sits where the deleted one was
    // designed.
    list->setGeometry(namesList->geometry());
    list->setObjectName("namesList");
    delete namesList;
    namesList = list;
    // Typed text never becomes a list entry by itself, and no completer pops up; onItemBoxKeyUp
    // does the prefix matching instead.
    namesList->setEditable(true);
    namesList->setInsertPolicy(QComboBox::NoInsert);
    namesList->setCompleter(nullptr);
    platform::applyFileTextRule(*namesList->lineEdit());
    // The list's box is what takes the keys: a screen reader names the list by it.
    namesList->setAccessibleName("Remembered Items");
    namesList->lineEdit()->setAccessibleName("Remembered Items");
    list->droppingDown = [this] { onNamesListDropDown(); };
    connect(namesList, &QComboBox::activated, this, [this](int) { onNameChosen(); });
    // Both the combo and its line edit are filtered. eventFilter takes Enter from either of them,
    // but focus only from the combo.
    namesList->installEventFilter(this);
    namesList->lineEdit()->installEventFilter(this);

    QLineEdit* box = itemBox;
    box->setMaxLength(ItemLength);
    platform::applyFileTextRule(*box);
    connect(box, &QLineEdit::textChanged, this, [this] { onItemBoxChanged(); });
    box->installEventFilter(this);
}

// The normal entry color is read from boxColorReference's palette, so it follows that widget's
// colors.
QColor ToDoWindow::entryNormalBackground() const { return boxColorReference->palette().color(QPalette::Base); }

void ToDoWindow::setEntryBackground(const QColor& color)
{
    // Any color other than FocusYellow, such as the normal background, goes to both widgets.
    for (QWidget* w : {static_cast<QWidget*>(itemBox), static_cast<QWidget*>(namesList)}) {
        if (w == namesList && color == FocusYellow) continue;  // only the entry box turns yellow
        QPalette p = w->palette();
        p.setColor(QPalette::Base, color);
        w->setPalette(p);
    }
}

// ---- Names ------------------------------------------------------------------------------------

void ToDoWindow::refillNamesList()
{
    // Names are sorted without regard to case. stable_sort keeps names that differ only in case in
    // the order listed() gave them. The index of -1 and the cleared edit text then leave no name
    // chosen.
    QStringList names = itemNames_.listed();
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    namesList->clear();
    namesList->addItems(names);
    namesList->setCurrentIndex(-1);
    namesList->clearEditText();
}

void ToDoWindow::reportNamesWriteFailure()
{
    // The failure is told once per load. loadItemNames resets the flag, and a failed read sets it
    // so that later failures stay quiet.
    if (namesFailureTold_) return;
    namesFailureTold_ = true;
    platform::dialogs().message(
        {"The remembered item names could not be saved.\rThey are kept while this window "
         "is open; the names file keeps what it held before.",
         Title, platform::Buttons::OKOnly, platform::Icon::Exclamation});
}

void ToDoWindow::loadItemNames()
{
    namesFailureTold_ = false;
    namesList->clear();
    namesList->clearEditText();
    itemBox->clear();
    if (itemNames_.load() == platform::ReadResult::Error) {
        // Every write is refused from now on, so the unread file is never replaced by a shorter list.
        namesFailureTold_ = true;
        platform::dialogs().message(
            {"The remembered item names could not be read.\rThe names file is left as it "
             "is; names typed now are not remembered.",
             Title, platform::Buttons::OKOnly, platform::Icon::Exclamation});
    } else if (itemNames_.heldMore()) {
        windows::tellFileHoldsMore(QStringLiteral("The remembered item names file"),
                                   QStringLiteral("All its names are listed, but only the first 5,000 are kept "
                                                  "when the names change."),
                                   Title);
    }
    // The list is refilled on every result, so after a failed read it shows whatever itemNames_
    // then holds.
    refillNamesList();
}

void ToDoWindow::checkItemNameKnown(const QString& candidate)
{
    barButtons[1]->setEnabled(false);
    barButtons[2]->setEnabled(false);
    if (candidate.isEmpty()) return;
    foundFlag_ = itemNames_.isKnown(candidate) ? 1 : 0;
    if (foundFlag_ == 1) {
        foundFlag_ = 0;
        return;
    }
    addItemName(candidate);
}

void ToDoWindow::addItemName(const QString& candidate)
{
    // The list is refilled only when rewritten() reports a change, and a failed save is reported.
    // The box is cleared either way.
    const data::NameChange change = itemNames_.add(candidate);
    if (change.rewritten()) refillNamesList();
    if (!change.saved) reportNamesWriteFailure();
    itemBox->clear();
}

void ToDoWindow::deleteItemName()
{
    // With no names remembered, nothing happens. Otherwise the box text is removed from the names,
    // and the list is refilled whatever the outcome.
    if (itemNames_.count() == 0) return;
    const data::NameChange change = itemNames_.remove(itemBox->text());
    itemBox->clear();
    refillNamesList();
    if (!change.saved) reportNamesWriteFailure();
    barButtons[1]->setEnabled(false);
    barButtons[2]->setEnabled(false);
}

void ToDoWindow::addItemToGrid()
{
    // A blank entry is ignored. firstRowWithoutItem(true) lets an item cell holding only spaces be
    // reused.
    const QString entry = itemBox->text();
    if (rt::trim(entry).isEmpty()) return;
    toDoGrid->setCol(1);
    const int r = firstRowWithoutItem(true);
    if (r == 0) {
        // Every item cell holds an item: the entry stays in the box for later.
        platform::dialogs().message(
            {"Every row of the To Do Grid holds an item.\rThe item stays in the box; delete "
             "an item from the grid to make room.",
             Title, platform::Buttons::OKOnly, platform::Icon::Information});
        return;
    }
    toDoGrid->setRow(r);
    toDoGrid->setText(entry);
    checkItemNameKnown(entry);
    itemBox->clear();
    // These are program writes, which raise no grid event, so the change is flagged here.
    gridChanged_ = 1;
    toDoGrid->setHighlight(Highlight::Never);
    focusButton(barButtons[0]);
}

// ---- The names list ---------------------------------------------------------------------------

void ToDoWindow::onNameChosen()
{
    // With a highlighted row, the chosen name goes straight into the grid. Otherwise it is copied
    // into the entry box, the box turns yellow, and name buttons 1 and 2 go on for it.
    const QString name = namesList->currentText();
    if (name.isEmpty()) return;
    if (toDoGrid->highlight() == Highlight::Always) {
        // The picked name goes into the item cell of the row the user is on, never a date cell.
        if (editRow_ >= 1 && toDoGrid->setCurrentCell(editRow_, 1)) {
            toDoGrid->setText(name);
            gridChanged_ = 1;
        }
        toDoGrid->setHighlight(Highlight::Never);
        focusButton(barButtons[0]);
        return;
    }
    platform::setBoxText(*itemBox, name);
    setEntryBackground(FocusYellow);
    // The list's edit text is cleared, so the list shows no choice while the box holds the name.
    namesList->clearEditText();
    barButtons[1]->setEnabled(true);
    barButtons[2]->setEnabled(true);
}

void ToDoWindow::onNamesListDropDown()
{
    // Opening the list hides the picker and switches off name button 1.
    hideDatePicker();
    barButtons[1]->setEnabled(false);
}

void ToDoWindow::onNamesListFocused()
{
    // When a date column is current, focusing the list turns the highlight off and moves to the
    // item column. onNameChosen then fills the entry box rather than a grid cell.
    if (toDoGrid->col() == 2 || toDoGrid->col() == 3) {
        toDoGrid->setHighlight(Highlight::Never);
        toDoGrid->setCol(1);
    }
    barButtons[1]->setEnabled(false);
}

void ToDoWindow::onNamesListKeyDown(int key)
{
    // Enter copies the list's text into the entry box and remembers it if it is new; eventFilter
    // sends only Return and Enter here.
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return;
    const QString text = namesList->currentText();
    platform::setBoxText(*itemBox, text);
    checkItemNameKnown(text);
}

// ---- The entry box ----------------------------------------------------------------------------

void ToDoWindow::onItemBoxChanged() { barButtons[2]->setEnabled(!rt::ltrim(itemBox->text()).isEmpty()); }

// With the highlight off, Enter in the box no longer writes into the grid, because
// onItemBoxKeyDown requires Highlight::Always.
void ToDoWindow::onItemBoxClicked()
{
    toDoGrid->setHighlight(Highlight::Never);
    toDoGrid->setCol(1);
}

void ToDoWindow::onItemBoxDoubleClicked()
{
    // A double-click runs bar command 2 only when the box holds more than leading spaces.
    if (!rt::ltrim(itemBox->text()).isEmpty()) onBarButtonClicked(2);
}

void ToDoWindow::onItemBoxFocused()
{
    attachSpeller();
    hideDatePicker();
    setEntryBackground(FocusYellow);
}

// Returns true only for Return and Enter, which eventFilter then swallows; every other key still
// reaches the box.
bool ToDoWindow::onItemBoxKeyDown(int key)
{
    const QString text = itemBox->text();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // The item goes into the item cell of the row the user is on, never a date cell.
        if (toDoGrid->highlight() == Highlight::Always && !text.isEmpty() && editRow_ >= 1) {
            // The item is written with two leading spaces, e.g. "Call" becomes "  Call", while the
            // name that is remembered is the text without them.
            toDoGrid->setTextAt(editRow_, 1, "  " + text);
            gridChanged_ = 1;
            checkItemNameKnown(text);
        }
        return true;  // Enter adds no character and no beep
    }
    // Del and Ins run the row commands while a row is chosen; Del still deletes in the box.
    if (key == Qt::Key_Delete && barButtons[3]->isEnabled()) deleteRow();
    if (key == Qt::Key_Insert && barButtons[3]->isEnabled()) insertRow();
    // The filter runs before the box handles the key, so the list's edit text shows the box text
    // as it stood before this key.
    namesList->setEditText(text);
    return false;
}

void ToDoWindow::onItemBoxKeyUp()
{
    QLineEdit* box = itemBox;
    // eventFilter sets quoteTyped_ when a double quote is pressed; the release removes that quote
    // here.
    if (quoteTyped_ == 1) {
        quoteTyped_ = 0;
        // A double quote cannot be stored in the files: it leaves the text again.
        QString text = box->text();
        // The quote just typed sits left of the cursor: for the text ab"c with the cursor at 3,
        // index 2 goes. If no quote is there, the last quote in the text is removed instead.
        const int at = box->cursorPosition() - 1;
        if (at >= 0 && at < text.size() && text.at(at) == u'"')
            text.remove(at, 1);
        else if (const qsizetype last = text.lastIndexOf(u'"'); last >= 0)
            text.remove(last, 1);
        box->setText(text);
        box->setCursorPosition(int(text.size()));
    }
    // The first list entry that starts with the box text shows in the list's edit field, with the
    // box's leading spaces dropped and case ignored; e.g. " mi" matches "Milk". The search follows
    // the list's sorted order.
    const QString key = rt::ltrim(box->text()).toUpper();
    if (key.isEmpty()) return;
    for (int i = 0; i < namesList->count(); ++i) {
        const QString entry = namesList->itemText(i);
        if (entry.toUpper().startsWith(key)) {
            namesList->setEditText(entry);
            return;
        }
    }
}

// ---- The entry row's own events ---------------------------------------------------------------

bool ToDoWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Routes the entry row's events to their handlers and the bar buttons' focus to
    // onBarButtonFocused. Only Return and Enter in the box or the list are swallowed; every other
    // event goes on to WorkingWindow.
    if (watched == itemBox) {
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            // The quote flag is set before the key-down handler runs, so the matching key release
            // can remove the quote.
            if (key->text() == QLatin1String("\"")) quoteTyped_ = 1;
            if (onItemBoxKeyDown(key->key())) return true;
            break;
        }
        case QEvent::KeyRelease:
            // Auto-repeat releases are skipped, so the key-up handler runs only at the real
            // release of a key.
            if (!static_cast<QKeyEvent*>(event)->isAutoRepeat()) onItemBoxKeyUp();
            break;
        case QEvent::FocusIn: onItemBoxFocused(); break;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) onItemBoxClicked();
            break;
        case QEvent::MouseButtonDblClick:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) onItemBoxDoubleClicked();
            break;
        default: break;
        }
    } else if (watched == namesList || (namesList && watched == namesList->lineEdit())) {
        if (event->type() == QEvent::FocusIn && watched == namesList) onNamesListFocused();
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                onNamesListKeyDown(key);
                return true;
            }
        }
    } else {
        for (int i = 0; i < int(barButtons.size()); ++i)
            if (watched == barButtons[i] && event->type() == QEvent::FocusIn) onBarButtonFocused(i);
    }
    return WorkingWindow::eventFilter(watched, event);
}
