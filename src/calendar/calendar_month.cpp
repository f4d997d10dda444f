// The calendar's month: its file, the save and delete questions, date changes in the picker, the
// ten day lines and the Sort Time choice with its sort of a day's lines.

#include "calendar/calendar.h"

#include "common/common1.h"
#include "data/time_sort.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "platform/widgets/month_view.h"
#include "platform/widgets/text_input.h"
#include "print/print_preview.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Common1;

namespace {

const QString SaveTitle = QStringLiteral("Save Option");
const QColor FocusYellow(255, 255, 0);

}  // namespace

QString Calendar::shownMonthName() const { return rt::formatDate(ShownDate, "mmmm yyyy"); }

data::SortTimeOption Calendar::sortTimeOption() const
{
    return SSOption2[1]->isChecked() ? data::SortTimeOption::Last : data::SortTimeOption::First;
}

QString Calendar::monthLine(int day, int line) const
{
    if (day < 1 || day > data::MonthDayCount || line < 1 || line > DayLines) return {};
    return MonthText.text[size_t(day - 1)][size_t(line - 1)];
}

void Calendar::setMonthLine(int day, int line, const QString& text)
{
    if (day < 1 || day > data::MonthDayCount || line < 1 || line > DayLines) return;
    MonthText.text[size_t(day - 1)][size_t(line - 1)] = text;
}

// ---- The month file ---------------------------------------------------------------------------

void Calendar::LoadMonthFile()
{
    MonthText.text = {};
    MonthKey = data::monthKey(ShownDate.date());
    data::MonthData month;
    month.font = dataFont();
    const platform::ReadResult result = data::readMonthFile(MonthKey, month);
    unreadableKey_.clear();
    if (result != platform::ReadResult::Ok) {
        setDataFont(data::MonthFont::defaults());
        if (result == platform::ReadResult::Error) reportUnreadableMonth(MonthKey);
        return;  // no cell text is written; the entry lines stay as they were
    }
    MonthText = month;
    setDataFont(month.font);
    platform::letPendingEventsRun();
    RenderCellTexts();
}

bool Calendar::SaveMonthFile()
{
    if (!unreadableKey_.isEmpty() && unreadableKey_ == MonthKey) {
        // What that file holds is unknown: writing this month over it could destroy it.
        platform::dialogs().message({"The calendar for " + shownMonthName() + " was not saved: its file " + MonthKey
                                         + ".Fil could not be read.\rThe file is left as it is and your lines stay "
                                           "on the page.",
                                     SaveTitle, platform::Buttons::OKOnly, platform::Icon::Exclamation});
        return false;
    }
    ShowBusyPointer();
    data::MonthData month = MonthText;
    month.font = dataFont();
    const bool written = data::writeMonthFile(MonthKey, month);
    ShowNormalPointer();
    if (!written) {
        reportSaveFailure();
        return false;
    }
    EntriesChanged = 0;
    platform::letPendingEventsRun();
    return true;
}

void Calendar::reportUnreadableMonth(const QString& key)
{
    unreadableKey_ = key;
    platform::dialogs().message({"The calendar file " + key
                                     + ".Fil could not be read.\rThe month shows empty, and "
                                       "nothing will be saved over that file.",
                                 "Calendar File", platform::Buttons::OKOnly, platform::Icon::Exclamation});
}

void Calendar::reportSaveFailure()
{
    platform::dialogs().message({"The calendar for " + shownMonthName() + " could not be saved.\rThe file " + MonthKey
                                     + ".Fil is unchanged and your lines are kept; try Save again.",
                                 SaveTitle, platform::Buttons::OKOnly, platform::Icon::Exclamation});
}

int Calendar::AskSaveBeforeNextAction()
{
    const int answer = platform::dialogs().message({"Save changes made to data before next action?", SaveTitle,
                                                    platform::Buttons::YesNoCancel, platform::Icon::Question});
    ScratchNum = answer;
    if (answer == platform::No)
        EntriesChanged = 0;
    else if (answer == platform::Yes)
        std::ignore = SaveMonthFile();  // a failure was told and keeps EntriesChanged
    return answer;
}

void Calendar::Command2_Click() { std::ignore = SaveMonthFile(); }  // a failure has been told

void Calendar::Command4_Click()
{
    EntriesChanged = 1;
    if (MonthImportRunning == 0) RenderCalendarPage();
    std::ignore = SaveMonthFile();  // a failure has been told and keeps EntriesChanged
}

void Calendar::emptyEntryLines()
{
    const Integer before = RenderFlag;
    RenderFlag = ReloadFromFile;
    for (QLineEdit* box : Text1) box->clear();
    RenderFlag = before;
}

void Calendar::mODel_Click()
{
    const int answer = platform::dialogs().message({"Delete " + shownMonthName() + " calendar entries and file?",
                                                    SaveTitle, platform::Buttons::YesNo, platform::Icon::Question, 2});
    if (answer != platform::Yes) return;
    if (!data::deleteMonthFile(MonthKey)) {
        platform::dialogs().message({"The file " + MonthKey
                                         + ".Fil could not be deleted.\rThe month and its lines "
                                           "are kept as they are.",
                                     SaveTitle, platform::Buttons::OKOnly, platform::Icon::Exclamation});
        return;
    }
    RenderFlag = ReloadFromFile;
    RenderCalendarPage();
    platform::letPendingEventsRun();
    RenderFlag = ReloadFromFile;
    for (QLineEdit* box : Text1) box->clear();
    RenderFlag = MonthDeleted;
}

// ---- Date changes -----------------------------------------------------------------------------

void Calendar::MonthView1_SelChange(const QDate& date)
{
    // The picker goes back to the page's date when the change is not taken.
    auto keepPage = [this] {
        ScratchNum = 0;
        EntriesChanged = 1;
        MonthView1->setValue(ShownDate.date());
    };
    // An import works on the page's month to its end; the picker shows that month again.
    if (importRunning_) {
        MonthView1->setValue(ShownDate.date());
        return;
    }
    int first = 0;
    if (EntriesChanged == 1) {
        first = AskSaveBeforeNextAction();
        if (first == platform::Yes && EntriesChanged == 1) return keepPage();  // the save failed
    }
    const QString newKey = data::monthKey(date);
    if (EntriesChanged == 1) {
        // The first answer was Cancel.
        if (newKey == MonthKey) return keepPage();
        const int second = AskSaveBeforeNextAction();
        if (second == platform::Cancel || EntriesChanged == 1) return keepPage();
    }
    vp->writer().clear();
    SelDayIndex = 0;
    MonthText.text = {};
    RenderFlag = ReloadFromFile;
    for (QLineEdit* box : Text1) box->clear();
    ShownDate = date.startOfDay();  // midnight, or the first hour the day has where the clocks skip midnight
    RenderCalendarPage();
    cmdPrint->setFocus();
}

// ---- Day lines --------------------------------------------------------------------------------

void Calendar::Text1_Change(int index)
{
    if (RenderFlag == ReloadFromFile || MonthImportRunning == 1) return;
    setMonthLine(SelDayIndex, index + 1, Text1[size_t(index)]->text());
    EntriesChanged = 1;
}

void Calendar::Text1_GotFocus(int index)
{
    QLineEdit* box = Text1[size_t(index)];
    QPalette p = box->palette();
    p.setColor(QPalette::Base, FocusYellow);
    box->setPalette(p);
}

void Calendar::Text1_LostFocus()
{
    const QColor normal = Text2->palette().color(QPalette::Base);
    for (QLineEdit* box : Text1) {
        if (box->palette().color(QPalette::Base) != FocusYellow) continue;
        QPalette p = box->palette();
        p.setColor(QPalette::Base, normal);
        box->setPalette(p);
    }
}

bool Calendar::Text1_KeyDown(int index, int key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    Text1[size_t(index < DayLines - 1 ? index + 1 : 0)]->setFocus();
    return true;  // the box neither inserts nor beeps
}

// ---- Sort Time --------------------------------------------------------------------------------

QString Calendar::sortButtonCaption(bool last)
{
    // One character a line; an empty line after "Sort" and a line of one blank after "Time".
    QStringList lines{"S", "o", "r", "t", "", "T", "i", "m", "e", " "};
    for (const QChar c : last ? QStringLiteral("Last") : QStringLiteral("First")) lines.append(QString(c));
    return lines.join('\r');
}

void Calendar::SSOption2_Click(int index)
{
    // The button shows the caption's carriage returns as line breaks.
    Command5->setText(sortButtonCaption(!SSOption2[0]->isChecked()).replace('\r', '\n'));
    if (LoadingFlag == ApplyingStoredChoice) return;
    platform::letPendingEventsRun();
    const auto option = index == 1 ? data::SortTimeOption::Last : data::SortTimeOption::First;
    if (!data::WriteSortTimeChoice(settings::CalendarSortTimeRec, option)) {
        platform::dialogs().message(
            {"The Sort Time choice could not be saved.\rIt is used until the calendar is closed.", "Sort Time",
             platform::Buttons::OKOnly, platform::Icon::Exclamation});
    }
}

void Calendar::SortCellLinesByTime()
{
    if (ImportDayIndex < 1 || ImportDayIndex > data::MonthDayCount) return;
    platform::letPendingEventsRun();
    data::SortCalendarLinesByTime(MonthText.text[size_t(ImportDayIndex - 1)], sortTimeOption());
}

void Calendar::SortEntryLinesByTime()
{
    // The boxes belong to the day on the page, which the picker shows too.
    ImportDayIndex = SelDayIndex;
    if (ImportDayIndex < 1 || ImportDayIndex > data::MonthDayCount) return;
    platform::letPendingEventsRun();
    // A box showing its line cut to a printed length stands for the whole line (an edit is in the
    // day's line already, so only an untouched box can show less than its line).
    std::array<QString, DayLines> lines;
    for (int k = 0; k < DayLines; ++k) {
        const QString shown = Text1[size_t(k)]->text();
        const QString whole = monthLine(ImportDayIndex, k + 1);
        lines[size_t(k)] = rt::trim(whole).startsWith(shown) ? whole : shown;
    }
    data::SortCalendarLinesByTime(lines, sortTimeOption());
    MonthText.text[size_t(ImportDayIndex - 1)] = lines;
    for (int k = 0; k < DayLines; ++k) platform::setBoxText(*Text1[size_t(k)], lines[size_t(k)]);
    EntriesChanged = 1;
}

void Calendar::Command5_Click() { SortEntryLinesByTime(); }
