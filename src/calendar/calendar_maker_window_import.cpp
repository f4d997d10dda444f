// The import chooser: its items, the question before a planner import, the imports themselves (in
// month_import, merged into monthText_), one save and one reload of the month, and what the user is told.
//
// An import works on the month on the page (shownDate_), never on a date the picker may show instead.
// While it runs it holds the run lock: the page repaints, but no click or key reaches the window, so
// no second import, date change or close can start in the middle of one.

#include "calendar/calendar_maker_window.h"

#include "calendar/month_import.h"
#include "common/scoped_value.h"
#include "common/shared.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "platform/widgets/run_lock.h"
#include "platform/widgets/text_input.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QWheelEvent>

#include <functional>
#include <optional>

using namespace shared;
using calendar::ImportKind;

namespace {

// The chooser hears its list drop down, so the items can be rebuilt just before they show.
class ImportChooser : public QComboBox {
public:
    ImportChooser(QWidget* parent, std::function<void()> onDropDown)
        : QComboBox(parent), onDropDown_(std::move(onDropDown))
    {}
    void showPopup() override
    {
        onDropDown_();
        QComboBox::showPopup();
    }

protected:
    // While the box shows its idle text no item is chosen, so the first Down key picks the first item.
    void focusInEvent(QFocusEvent* event) override
    {
        if (currentIndex() >= 0 && currentText() != itemText(currentIndex())) {
            const QString text = currentText();
            const QSignalBlocker quiet(this);
            setCurrentIndex(-1);
            setEditText(text);
        }
        QComboBox::focusInEvent(event);
    }
    // Choosing an item starts its import (the to-do import without a question), so the wheel passing
    // over the closed box chooses nothing.
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }

private:
    std::function<void()> onDropDown_;
};

void tell(const QString& text, const char* title, platform::Icon icon)
{
    platform::dialogs().message({text, QString::fromLatin1(title), platform::Buttons::OKOnly, icon});
}

}  // namespace

QComboBox* CalendarMakerWindow::makeImportChooser(QWidget* parent)
{
    auto* chooser = new ImportChooser(parent, [this] { fillImportChooser(); });
    // Text typed into the box never becomes an item: an item's position is the import it selects.
    chooser->setInsertPolicy(QComboBox::NoInsert);
    connect(chooser, &QComboBox::activated, this, [this](int index) { runImport(index); });
    return chooser;
}

void CalendarMakerWindow::fillImportChooser()
{
    const QString text = importChooser->currentText();
    {
        const QSignalBlocker quiet(importChooser);
        importChooser->clear();
        importChooser->addItems(calendar::importChooserItems(shownDate_.date()));
        importChooser->setCurrentIndex(-1);
        importChooser->setEditText(text);
    }
    platform::letPendingEventsRun();
}

void CalendarMakerWindow::runImport(int index)
{
    const std::optional<ImportKind> kind = calendar::importKindAt(index);
    if (!kind || importRunning_) return;
    const ScopedValue<bool> running(importRunning_, true);
    const QString chosenText = importChooser->itemText(index);
    // Every choice, Cancel included, starts from the full line length and the data font's size 8.
    maxLineChars_ = 0;
    PrintFontSize = StoredVariant::fromInteger(8);

    std::optional<platform::RunLock> lock;
    bool found = false;
    if (*kind == ImportKind::ToDoItems) {
        lock.emplace();
        runToDoChoice();
        lock->letEventsRunNow();
    } else {
        trimAnswer_ = int(platform::dialogs().message(
            {calendar::trimQuestion(*kind, chosenText), QString::fromLatin1(calendar::ImportSelectionTitle),
             platform::Buttons::YesNoCancel, platform::Icon::Information}));
        if (trimAnswer_ != platform::Cancel) {
            lock.emplace();
            found = runPlannerChoice(index);
        }
    }
    importChooser->setEditText(ChooserIdleText);
    if (trimAnswer_ == platform::Yes && found) autoSize();
    trimAnswer_ = 0;
    if (lock) {
        // What was clicked or typed during the import is dropped now, not handled after it.
        lock->letEventsRunNow();
        lock.reset();
    }
    enterDataButton->setFocus();
    platform::letPendingEventsRun();
}

bool CalendarMakerWindow::runPlannerChoice(int kindIndex)
{
    const ImportKind kind = static_cast<ImportKind>(kindIndex);
    const QDate shown = shownDate_.date();
    const bool wholeMonth = calendar::importsWholeMonth(kind);
    if (!wholeMonth) importDayIndex_ = int(shown.day());
    const calendar::PlannerImportResult result = calendar::runPlannerImport(kind, monthText_, shown, sortTimeOption());
    if (result.saveMonth) {
        const ScopedValue<int> monthRun(monthImportRunning_, int(wholeMonth ? 1 : 0), int(0));
        std::ignore = saveImportedMonth(!result.changedDays.isEmpty());  // a failure has been told
    }
    if (result.readFailed) {
        tell(calendar::plannerReadFailedMessage(result.readFailedYear), calendar::PlannerImportTitle,
             platform::Icon::Exclamation);
    } else if (!result.found) {
        tell(QString::fromLatin1(calendar::NoPlannerEntriesMessage), calendar::PlannerImportTitle,
             platform::Icon::Information);
    }
    return result.found;
}

void CalendarMakerWindow::runToDoChoice()
{
    const calendar::ToDoImportResult result =
        calendar::importToDoItems(monthText_, shownDate_.date(), sortTimeOption());
    using Outcome = calendar::ToDoImportResult::Outcome;
    switch (result.outcome) {
    case Outcome::NoList: return;
    case Outcome::NoItems:
        tell(QString::fromLatin1(calendar::NoToDoItemsMessage), calendar::ToDoImportTitle, platform::Icon::Information);
        return;
    case Outcome::ReadFailed:
        tell(QString::fromLatin1(calendar::ToDoReadFailedMessage), calendar::ToDoImportTitle,
             platform::Icon::Exclamation);
        return;
    case Outcome::Imported: break;
    }
    importDayIndex_ = int(result.lastDay);
    // Only a month that is in its file is said to be saved; a failed save has told its own message.
    if (!saveImportedMonth(!result.changedDays.isEmpty())) return;
    tell(QString::fromLatin1(calendar::ToDoItemsSavedMessage), calendar::ToDoImportTitle, platform::Icon::Information);
}

bool CalendarMakerWindow::saveImportedMonth(bool linesChanged)
{
    // Merged lines are unsaved until the file holds them, so a failed save keeps the month marked.
    if (linesChanged) entriesChanged_ = 1;
    // As Enter Data does: the page shows the merged lines while the file is written (a month import
    // draws once, after it).
    if (monthImportRunning_ == 0) renderPage();
    if (!saveMonthFile()) {
        showLinesInMemory();
        return false;
    }
    // The page, monthText_ and the entry lines come back from the file just written. The lines are
    // emptied as a reload empties them, so nothing reaches monthText_ and the month stays unmarked.
    emptyEntryLines();
    renderFlag_ = ReloadFromFile;
    renderPage();
    return true;
}

void CalendarMakerWindow::showLinesInMemory()
{
    if (renderFlag_ == ReloadFromFile) renderFlag_ = Rendered;
    renderPage();  // from monthText_: the imported lines stay on the page to be saved again
    // The entry lines show the selected day as it is now, so an edit there starts from the imported
    // lines; filling them stores nothing.
    const ScopedValue<int> filling(renderFlag_, ReloadFromFile);
    for (int k = 1; k <= DayLines; ++k)
        platform::setBoxText(*lineBoxes[size_t(k - 1)], rt::trim(monthLine(selectedDayIndex_, k).left(maxLineChars_)));
}
