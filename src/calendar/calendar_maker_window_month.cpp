// The calendar's month: its file, the save and delete questions, date changes in the picker, the
// ten day lines and the Sort Time choice with its sort of a day's lines.

#include "calendar/calendar_maker_window.h"

#include "common/shared.h"
#include "data/time_sort.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "platform/widgets/month_view.h"
#include "platform/widgets/text_input.h"
#include "print/print_preview.h"
#include "windows/file_notices.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace shared;

namespace {

const QString SaveTitle = QStringLiteral("Save Option");
const QColor FocusYellow(255, 255, 0);

}  // namespace

QString CalendarMakerWindow::shownMonthName() const { return rt::formatDate(shownDate_, "mmmm yyyy"); }

data::SortTimeOption CalendarMakerWindow::sortTimeOption() const
{
    return sortTimeOptions[1]->isChecked() ? data::SortTimeOption::Last : data::SortTimeOption::First;
}

QString CalendarMakerWindow::monthLine(int day, int line) const
{
    if (day < 1 || day > data::MonthDayCount || line < 1 || line > DayLines) return {};
    return monthText_.text[size_t(day - 1)][size_t(line - 1)];
}

void CalendarMakerWindow::setMonthLine(int day, int line, const QString& text)
{
    if (day < 1 || day > data::MonthDayCount || line < 1 || line > DayLines) return;
    monthText_.text[size_t(day - 1)][size_t(line - 1)] = text;
}

// ---- The month file ---------------------------------------------------------------------------

void CalendarMakerWindow::loadMonthFile()
{
    monthText_.text = {};
    monthKey_ = data::monthKey(shownDate_.date());
    data::MonthData month;
    month.font = dataFont();
    const platform::ReadResult result = data::readMonthFile(monthKey_, month);
    unreadableKey_.clear();
    if (result != platform::ReadResult::Ok) {
        setDataFont(data::MonthFont::defaults());
        if (result == platform::ReadResult::Error) reportUnreadableMonth(monthKey_);
        return;  // no cell text is written; the entry lines stay as they were
    }
    if (!month.holdsMore) {
        holdsMoreTold_.clear();
    } else if (holdsMoreTold_ != monthKey_) {
        holdsMoreTold_ = monthKey_;
        windows::tellFileHoldsMore("The calendar file " + monthKey_ + ".Fil",
                                   QStringLiteral("A save of this month keeps only the lines it shows."),
                                   QStringLiteral("Calendar File"));
    }
    monthText_ = month;
    setDataFont(month.font);
    platform::letPendingEventsRun();
    renderCellTexts();
}

bool CalendarMakerWindow::saveMonthFile()
{
    if (!unreadableKey_.isEmpty() && unreadableKey_ == monthKey_) {
        // What that file holds is unknown: writing this month over it could destroy it.
        platform::dialogs().message({"The calendar for " + shownMonthName() + " was not saved: its file " + monthKey_
                                         + ".Fil could not be read.\rThe file is left as it is and your lines stay "
                                           "on the page.",
                                     SaveTitle, platform::Buttons::OKOnly, platform::Icon::Exclamation});
        return false;
    }
    shared::showBusyPointer();
    data::MonthData month = monthText_;
    month.font = dataFont();
    const bool written = data::writeMonthFile(monthKey_, month);
    shared::showNormalPointer();
    if (!written) {
        reportSaveFailure();
        return false;
    }
    entriesChanged_ = 0;
    platform::letPendingEventsRun();
    return true;
}

void CalendarMakerWindow::reportUnreadableMonth(const QString& key)
{
    unreadableKey_ = key;
    platform::dialogs().message({"The calendar file " + key
                                     + ".Fil could not be read.\rThe month shows empty, and "
                                       "nothing will be saved over that file.",
                                 "Calendar File", platform::Buttons::OKOnly, platform::Icon::Exclamation});
}

void CalendarMakerWindow::reportSaveFailure()
{
    platform::dialogs().message({"The calendar for " + shownMonthName() + " could not be saved.\rThe file " + monthKey_
                                     + ".Fil is unchanged and your lines are kept; try Save again.",
                                 SaveTitle, platform::Buttons::OKOnly, platform::Icon::Exclamation});
}

int CalendarMakerWindow::askSaveBeforeNextAction()
{
    const int answer = platform::dialogs().message({"Save changes made to data before next action?", SaveTitle,
                                                    platform::Buttons::YesNoCancel, platform::Icon::Question});
    if (answer == platform::No)
        entriesChanged_ = 0;
    else if (answer == platform::Yes)
        std::ignore = saveMonthFile();  // a failure was told and keeps entriesChanged_
    return answer;
}

void CalendarMakerWindow::saveMonth() { std::ignore = saveMonthFile(); }  // a failure has been told

void CalendarMakerWindow::enterDataAndSave()
{
    entriesChanged_ = 1;
    if (monthImportRunning_ == 0) renderPage();
    std::ignore = saveMonthFile();  // a failure has been told and keeps entriesChanged_
}

void CalendarMakerWindow::emptyEntryLines()
{
    const int before = renderFlag_;
    renderFlag_ = ReloadFromFile;
    for (QLineEdit* box : lineBoxes) box->clear();
    renderFlag_ = before;
}

void CalendarMakerWindow::deleteMonth()
{
    const int answer = platform::dialogs().message({"Delete " + shownMonthName() + " calendar entries and file?",
                                                    SaveTitle, platform::Buttons::YesNo, platform::Icon::Question, 2});
    if (answer != platform::Yes) return;
    if (!data::deleteMonthFile(monthKey_)) {
        platform::dialogs().message({"The file " + monthKey_
                                         + ".Fil could not be deleted.\rThe month and its lines "
                                           "are kept as they are.",
                                     SaveTitle, platform::Buttons::OKOnly, platform::Icon::Exclamation});
        return;
    }
    renderFlag_ = ReloadFromFile;
    renderPage();
    platform::letPendingEventsRun();
    renderFlag_ = ReloadFromFile;
    for (QLineEdit* box : lineBoxes) box->clear();
    renderFlag_ = MonthDeleted;
}

// ---- Date changes -----------------------------------------------------------------------------

void CalendarMakerWindow::onDateSelected(const QDate& date)
{
    // The picker goes back to the page's date when the change is not taken.
    auto keepPage = [this] {
        entriesChanged_ = 1;
        datePicker->setValue(shownDate_.date());
    };
    // An import works on the page's month to its end; the picker shows that month again.
    if (importRunning_) {
        datePicker->setValue(shownDate_.date());
        return;
    }
    int first = 0;
    if (entriesChanged_ == 1) {
        first = askSaveBeforeNextAction();
        if (first == platform::Yes && entriesChanged_ == 1) return keepPage();  // the save failed
    }
    const QString newKey = data::monthKey(date);
    if (entriesChanged_ == 1) {
        // The first answer was Cancel.
        if (newKey == monthKey_) return keepPage();
        const int second = askSaveBeforeNextAction();
        if (second == platform::Cancel || entriesChanged_ == 1) return keepPage();
    }
    pagePreview->writer().clear();
    selectedDayIndex_ = 0;
    monthText_.text = {};
    renderFlag_ = ReloadFromFile;
    for (QLineEdit* box : lineBoxes) box->clear();
    shownDate_ = date.startOfDay();  // midnight, or the first hour the day has where the clocks skip midnight
    renderPage();
    printButton->setFocus();
}

// ---- Day lines --------------------------------------------------------------------------------

void CalendarMakerWindow::onDayLineChanged(int index)
{
    if (renderFlag_ == ReloadFromFile || monthImportRunning_ == 1) return;
    setMonthLine(selectedDayIndex_, index + 1, lineBoxes[size_t(index)]->text());
    entriesChanged_ = 1;
}

void CalendarMakerWindow::onDayLineFocused(int index)
{
    QLineEdit* box = lineBoxes[size_t(index)];
    QPalette p = box->palette();
    p.setColor(QPalette::Base, FocusYellow);
    box->setPalette(p);
}

void CalendarMakerWindow::onDayLineFocusLost()
{
    const QColor normal = boxColorReference->palette().color(QPalette::Base);
    for (QLineEdit* box : lineBoxes) {
        if (box->palette().color(QPalette::Base) != FocusYellow) continue;
        QPalette p = box->palette();
        p.setColor(QPalette::Base, normal);
        box->setPalette(p);
    }
}

bool CalendarMakerWindow::onDayLineKeyDown(int index, int key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    lineBoxes[size_t(index < DayLines - 1 ? index + 1 : 0)]->setFocus();
    return true;  // the box neither inserts nor beeps
}

// ---- Sort Time --------------------------------------------------------------------------------

QString CalendarMakerWindow::sortButtonCaption(bool last)
{
    // One character a line; an empty line after "Sort" and a line of one blank after "Time".
    QStringList lines{"S", "o", "r", "t", "", "T", "i", "m", "e", " "};
    for (const QChar c : last ? QStringLiteral("Last") : QStringLiteral("First")) lines.append(QString(c));
    return lines.join('\r');
}

void CalendarMakerWindow::chooseSortTime(int index)
{
    // The button shows the caption's carriage returns as line breaks.
    sortTimeButton->setText(sortButtonCaption(!sortTimeOptions[0]->isChecked()).replace('\r', '\n'));
    if (loadingFlag_ == ApplyingStoredChoice) return;
    platform::letPendingEventsRun();
    const auto option = index == 1 ? data::SortTimeOption::Last : data::SortTimeOption::First;
    if (!data::writeSortTimeChoice(settings::CalendarSortTimeRec, option)) {
        platform::dialogs().message(
            {"The Sort Time choice could not be saved.\rIt is used until the calendar is closed.", "Sort Time",
             platform::Buttons::OKOnly, platform::Icon::Exclamation});
    }
}

void CalendarMakerWindow::sortCellLinesByTime()
{
    if (importDayIndex_ < 1 || importDayIndex_ > data::MonthDayCount) return;
    platform::letPendingEventsRun();
    data::sortCalendarLinesByTime(monthText_.text[size_t(importDayIndex_ - 1)], sortTimeOption());
}

void CalendarMakerWindow::sortEntryLinesByTime()
{
    // The boxes belong to the day on the page, which the picker shows too.
    importDayIndex_ = selectedDayIndex_;
    if (importDayIndex_ < 1 || importDayIndex_ > data::MonthDayCount) return;
    platform::letPendingEventsRun();
    // A box showing its line cut to a printed length stands for the whole line (an edit is in the
    // day's line already, so only an untouched box can show less than its line).
    std::array<QString, DayLines> lines;
    for (int k = 0; k < DayLines; ++k) {
        const QString shown = lineBoxes[size_t(k)]->text();
        const QString whole = monthLine(importDayIndex_, k + 1);
        lines[size_t(k)] = rt::trim(whole).startsWith(shown) ? whole : shown;
    }
    data::sortCalendarLinesByTime(lines, sortTimeOption());
    monthText_.text[size_t(importDayIndex_ - 1)] = lines;
    for (int k = 0; k < DayLines; ++k) platform::setBoxText(*lineBoxes[size_t(k)], lines[size_t(k)]);
    entriesChanged_ = 1;
}

void CalendarMakerWindow::onSortTimeClicked() { sortEntryLinesByTime(); }
