// Copying the shown day's rows into other days, and the day or the month list on the clipboard.

#include "planner/zcalandar1.h"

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

void Zcalandar1::mECopyDay_Click()
{
    bool found = false;
    for (int r = 0; r < Rows; ++r) {
        if (rowHoldsText(r)) found = true;
        // Empty rows are copied too, so the paste into an empty day repeats the day row for row.
        CopyTime[r] = Text1[r]->text();
        CopyText[r] = Text2[r]->text();
    }
    if (!found)
        inform(QStringLiteral("No Entries to Copy have been found!"),
               QStringLiteral("Copy all entries for pasteing to another day"));
    mEPaste->setEnabled(found);
}

void Zcalandar1::mEPaste_Click()
{
    // Rows that were never shown (a day that could not be read) take nothing: they can never be saved.
    if (!dayLoaded) return;
    int k = 0;
    for (int r = 0; r < Rows && k < Rows; ++r) {
        if (holdsNonBlank(Text1[r]->text(), Text2[r]->text())) continue;  // the row is taken
        if (!rt::trim(CopyTime[k]).isEmpty()) {
            platform::setBoxText(*Text1[r], CopyTime[k]);
            EntriesChanged = 1;
        }
        if (!rt::trim(CopyText[k]).isEmpty()) {
            platform::setBoxText(*Text2[r], CopyText[k]);
            EntriesChanged = 1;
        }
        ++k;
    }
    // Copied entries beyond the free rows are not pasted; the user is told how many, and the copy stays.
    int left = 0;
    for (; k < Rows; ++k)
        if (holdsNonBlank(CopyTime[k], CopyText[k])) ++left;
    if (left > 0)
        inform(QStringLiteral("%1 of the copied entries found no free row on this day and were not pasted.\r"
                              "The copied entries are kept: you can paste them into another day.")
                   .arg(left),
               QStringLiteral("Paste all entries from another day"), platform::Icon::Exclamation);
}

void Zcalandar1::mECopy_Click()
{
    EntriesFound = 0;
    const bool monthShown = !SSPanel3->isHidden();
    if (!monthShown) {
        for (int r = 0; r < Rows; ++r) {
            if (rowHoldsText(r)) {
                EntriesFound = 1;
                break;
            }
        }
    } else if (!MonthListRows.isEmpty() && !rt::trim(MonthListRows.first().day).isEmpty()) {
        EntriesFound = 1;
    }
    if (EntriesFound == 1) {
        EntriesFound = 0;
        monthShown ? CopyMonthToClipboard() : CopyDayToClipboard();
        inform(QStringLiteral("Data has been copied to the Windows Clipboard."), QStringLiteral("Copy Option"));
    } else {
        inform(QStringLiteral("There are currently No Entries to Copy!"), QStringLiteral("Copy"));
        EntriesFound = 0;
    }
}

void Zcalandar1::CopyDayToClipboard()
{
    std::array<QString, planner::DayRowCount> times;
    std::array<QString, planner::DayRowCount> entries;
    for (int r = 0; r < Rows; ++r) {
        times[r] = Text1[r]->text();
        entries[r] = Text2[r]->text();
    }
    platform::clipboard().setText(
        planner::dayClipboardText(rt::formatDate(MonthView1->value(), QStringLiteral("Long Date")), times, entries));
}

void Zcalandar1::CopyMonthToClipboard()
{
    // The columns line up in the window's family at 12 points bold, the size the text was designed
    // for, whatever size the window shows.
    QFont measure(font().family());
    measure.setPointSize(12);
    measure.setBold(true);
    platform::clipboard().setText(
        planner::monthClipboardText(MonthListTitle, MonthListRows, planner::fontWidthTwips(measure)));
}
