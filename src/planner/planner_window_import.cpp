// The to-do import: every dated to-do item on or after the shown day becomes an untimed entry of
// its own day, unless that day already has it untimed or is full.

#include "planner/planner_window.h"

#include "common/shared.h"
#include "data/todo_file.h"
#include "data/todo_import_keys.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "platform/widgets/month_view.h"
#include "platform/widgets/run_lock.h"
#include "platform/widgets/window_geometry.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>

using namespace shared;

namespace {

const QString ImportTitle = QStringLiteral("Import To Do List Items");

void tell(const QString& text, platform::Icon icon)
{
    platform::dialogs().message({text, ImportTitle, platform::Buttons::OKOnly, icon});
}

}  // namespace

void PlannerWindow::buildImportPanel()
{
    // A panel of its own colour: on the window's backdrop, not part of it.
    importProgressPanel = makePanel(clientArea, "importProgressPanel");
    platform::placeTwips(importProgressPanel, 0, 0, 5400, 1020);
    auto* caption = new QLabel(" Importing To Do List Items:", importProgressPanel);
    platform::placeTwips(caption, 120, 90, 5160, 300);
    importProgressBar = new QProgressBar(importProgressPanel);
    importProgressBar->setObjectName("importProgressBar");
    importProgressBar->setTextVisible(false);
    platform::placeTwips(importProgressBar, 120, 480, 5160, 360);
    importProgressPanel->hide();
}

bool PlannerWindow::readToDoImportKeys(QStringList& keys)
{
    data::ToDoRows rows;
    switch (data::readToDoFile(rows)) {
    case platform::ReadResult::Ok: break;
    case platform::ReadResult::Error:
        tell(QStringLiteral("The To Do List file could not be read.\rNothing was imported."),
             platform::Icon::Exclamation);
        return false;
    case platform::ReadResult::Missing: return false;  // no to-do list yet: nothing to say
    }
    keys = data::toDoImportKeys(rows);
    if (keys.isEmpty())
        tell(QStringLiteral("No To Do List Items to Import have been found!"), platform::Icon::Information);
    return !keys.isEmpty();
}

void PlannerWindow::importToDoItems(const QStringList& keys)
{
    const QDate shownDate = datePicker->value();
    const int n = int(keys.size());
    importProgressBar->setMaximum(n);
    importProgressBar->setValue(0);
    importProgressPanel->move(clientArea->width() / 2 - importProgressPanel->width() / 2,
                              clientArea->height() / 2 - importProgressPanel->height() / 2);
    importProgressPanel->raise();
    importProgressPanel->show();
    int failed = 0;
    {
        // The window is repainted during the run but takes no input and cannot close under it.
        platform::RunLock lock;
        lock.letEventsRunNow();
        // The import's own day: the shown day's record variables stay as they are.
        data::PlannerDayState day;
        for (int k = 0; k < n; ++k) {
            importProgressBar->setValue(k);
            lock.letEventsRunIfDue();
            const QDate date = data::importKeyDate(keys[k]);
            if (!date.isValid() || date < shownDate) continue;
            dateCursor->setValue(date);
            if (addImportedItem(day, data::importKeyItem(keys[k])) == ImportOutcome::Failed) ++failed;
        }
        importProgressBar->setValue(n);
        lock.letEventsRunNow();
        shared::pauseTwoSeconds();
        lock.letEventsRunNow();
        importProgressPanel->hide();
    }
    // The save question before the import emptied the rows: the shown day is shown again.
    datePicker->setValue(shownDate);
    loadDay();
    entriesChanged_ = 0;
    if (failed > 0) {
        tell(QStringLiteral("%1 To Do List Items could not be imported: the planner file of their day "
                            "could not be read or written.\rThe other items were imported.")
                 .arg(failed),
             platform::Icon::Exclamation);
    }
}

PlannerWindow::ImportOutcome PlannerWindow::addImportedItem(data::PlannerDayState& day, const QString& item)
{
    timeList->hide();
    const QString text = rt::trim(item);
    // The date's read and its write share one opening of its year file.
    const data::DayUpdateScope update(day, dateCursor->value());
    // A day that cannot be read is left alone: writing it could overwrite entries nobody has seen.
    if (day.readDayForUpdate(dateCursor->value()) == data::DayReadStatus::Error) return ImportOutcome::Failed;
    if (!rt::trim(day.DayTexts[data::DaySlotCount - 1]).isEmpty()) {
        fullDateCount_ = fullDateCount_ + 1;
        day.clearDayEntryArrays();
        return ImportOutcome::DayFull;
    }
    for (int slot = 0; slot < data::DaySlotCount; ++slot) {
        const QString time = rt::trim(day.DayTimes[slot]);
        const QString entry = rt::trim(day.DayTexts[slot]);
        if (time.isEmpty() && entry.isEmpty()) {
            day.DayTimes[slot] = QString();
            day.DayTexts[slot] = text;
            return writeDayRecord(day) ? ImportOutcome::Added : ImportOutcome::Failed;
        }
        // Only an untimed entry is the same entry; with a time it is another appointment.
        if (time.isEmpty() && entry == text) return ImportOutcome::AlreadyThere;
    }
    return ImportOutcome::NoFreeSlot;
}
