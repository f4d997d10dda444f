// Copying the shown day's rows into other days, and the day or the month list on the clipboard.

#include "planner/planner_window.h"

#include "planner/clipboard_text.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "platform/widgets/month_view.h"
#include "platform/widgets/text_input.h"

#include <QAction>
#include <QFont>
#include <QFrame>
#include <QLineEdit>

namespace {

int inform(const QString& text, const QString& title, platform::Icon icon = platform::Icon::Information)
{
    return platform::dialogs().message({text, title, platform::Buttons::OKOnly, icon});
}

bool holdsNonBlank(const QString& time, const QString& text)
{
    return !rt::trim(time).isEmpty() || !rt::trim(text).isEmpty();
}

}  // namespace

void PlannerWindow::copyDay()
{
    bool found = false;
    for (int r = 0; r < Rows; ++r) {
        if (rowHoldsText(r)) found = true;
        // Empty rows are copied too, so the paste into an empty day repeats the day row for row.
        copiedTimes_[r] = timeBoxes[r]->text();
        copiedTexts_[r] = entryBoxes[r]->text();
    }
    if (!found)
        inform(QStringLiteral("No Entries to Copy have been found!"),
               QStringLiteral("Copy all entries for pasteing to another day"));
    pasteDayAction->setEnabled(found);
}

void PlannerWindow::pasteDay()
{
    // Rows that were never shown (a day that could not be read) take nothing: they can never be saved.
    if (!dayLoaded_) return;
    int k = 0;
    for (int r = 0; r < Rows && k < Rows; ++r) {
        if (holdsNonBlank(timeBoxes[r]->text(), entryBoxes[r]->text())) continue;  // the row is taken
        if (!rt::trim(copiedTimes_[k]).isEmpty()) {
            platform::setBoxText(*timeBoxes[r], copiedTimes_[k]);
            entriesChanged_ = 1;
        }
        if (!rt::trim(copiedTexts_[k]).isEmpty()) {
            platform::setBoxText(*entryBoxes[r], copiedTexts_[k]);
            entriesChanged_ = 1;
        }
        ++k;
    }
    // Copied entries beyond the free rows are not pasted; the user is told how many, and the copy stays.
    int left = 0;
    for (; k < Rows; ++k)
        if (holdsNonBlank(copiedTimes_[k], copiedTexts_[k])) ++left;
    if (left > 0)
        inform(QStringLiteral("%1 of the copied entries found no free row on this day and were not pasted.\r"
                              "The copied entries are kept: you can paste them into another day.")
                   .arg(left),
               QStringLiteral("Paste all entries from another day"), platform::Icon::Exclamation);
}

void PlannerWindow::copyToClipboard()
{
    entriesFound_ = 0;
    const bool monthShown = !monthListPanel->isHidden();
    if (!monthShown) {
        for (int r = 0; r < Rows; ++r) {
            if (rowHoldsText(r)) {
                entriesFound_ = 1;
                break;
            }
        }
    } else if (!monthListRows_.isEmpty() && !rt::trim(monthListRows_.first().day).isEmpty()) {
        entriesFound_ = 1;
    }
    if (entriesFound_ == 1) {
        entriesFound_ = 0;
        monthShown ? copyMonthToClipboard() : copyDayToClipboard();
        inform(QStringLiteral("Data has been copied to the Windows Clipboard."), QStringLiteral("Copy Option"));
    } else {
        inform(QStringLiteral("There are currently No Entries to Copy!"), QStringLiteral("Copy"));
        entriesFound_ = 0;
    }
}

void PlannerWindow::copyDayToClipboard()
{
    std::array<QString, planner::DayRowCount> times;
    std::array<QString, planner::DayRowCount> entries;
    for (int r = 0; r < Rows; ++r) {
        times[r] = timeBoxes[r]->text();
        entries[r] = entryBoxes[r]->text();
    }
    platform::clipboard().setText(
        planner::dayClipboardText(rt::formatDate(datePicker->value(), QStringLiteral("Long Date")), times, entries));
}

void PlannerWindow::copyMonthToClipboard()
{
    // The columns line up in the window's family at 12 points bold, the size the text was designed
    // for, whatever size the window shows.
    QFont measure(font().family());
    measure.setPointSize(12);
    measure.setBold(true);
    platform::clipboard().setText(
        planner::monthClipboardText(monthListTitle_, monthListRows_, planner::fontWidthTwips(measure)));
}
