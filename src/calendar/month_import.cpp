#include "calendar/month_import.h"

#include "data/day_record.h"
#include "data/todo_file.h"
#include "data/todo_import_keys.h"
#include "platform/runtime.h"

#include <algorithm>

namespace calendar {

namespace {

using DayLines = std::array<QString, data::DayLineCount>;

DayLines& dayLines(data::MonthData& month, int day) { return month.text[day - 1]; }

// The order in which a day's lines are looked at: the lines that hold text first, then the empty
// ones, so an entry already on the day below a gap the user left is found before the gap is filled.
std::array<int, data::DayLineCount> scanOrder(const DayLines& lines)
{
    std::array<int, data::DayLineCount> order{};
    int next = 0;
    for (bool wantText : {true, false}) {
        for (int k = 0; k < data::DayLineCount; ++k) {
            if (rt::trim(lines[k]).isEmpty() != wantText) order[next++] = k;
        }
    }
    return order;
}

void noteChangedDays(const data::MonthData& before, const data::MonthData& after, QList<int>& changedDays)
{
    for (int day = 1; day <= data::MonthDayCount; ++day) {
        if (before.text[day - 1] != after.text[day - 1]) changedDays.append(day);
    }
}

// ---- Planner entries -------------------------------------------------------------------------------

enum class Scan { NextLine, Found, Store, Stop };

// One line of the day against a timed candidate: `candidate` is the time, a blank and the text
// (an untimed entry gives a blank and its text), `text` the entry's text alone, trimmed.
Scan scanWithTimes(const QString& line, const QString& candidate, const QString& text)
{
    const QString trimmedCandidate = rt::trim(candidate);
    if (line == trimmedCandidate) return Scan::Found;
    // An empty line takes the entry; a line holding the entry's text without its time is its own
    // untimed twin and takes the time. Any other line, even one the entry merely ends with, is
    // the user's own and stays.
    if (line.isEmpty() || line == text) return Scan::Store;
    if (trimmedCandidate.isEmpty()) return Scan::Stop;
    // A line the candidate begins with is the entry written shorter.
    if (candidate.startsWith(line)) return Scan::Found;
    return Scan::NextLine;
}

// One line of the day against an untimed entry `text` (trimmed).
Scan scanWithoutTimes(const QString& line, const QString& text)
{
    if (line == text) return Scan::Found;
    if (text.isEmpty()) return Scan::Stop;
    if (line.isEmpty()) return Scan::Store;
    // Only the entry's own timed twin ("10:00 AM Dentist" for "Dentist") gives up its time.
    const data::TimedEntry split = data::splitCalendarLine(line);
    if (!split.time.isEmpty() && split.entry == text) return Scan::Store;
    return Scan::NextLine;
}

// Merges slots 1 to 10 of a saved planner day into one calendar day; true when any entry was
// stored or found already on the day.
bool mergePlannerDay(DayLines& lines, const data::DayRecord& record, bool withTimes, data::SortTimeOption option)
{
    bool found = false;
    for (int slot = 0; slot < data::CalendarDayLines; ++slot) {
        const QString text = rt::trim(record.SlotText[slot]);
        const QString candidate = withTimes ? rt::trim(record.SlotTime[slot]) + QLatin1Char(' ') + text : text;
        bool stored = false;
        for (int k : scanOrder(lines)) {
            QString& line = lines[k];
            const QString trimmedLine = rt::trim(line);
            const Scan step =
                withTimes ? scanWithTimes(trimmedLine, candidate, text) : scanWithoutTimes(trimmedLine, text);
            if (step == Scan::NextLine) continue;
            if (step == Scan::Found || step == Scan::Store) found = true;
            if (step == Scan::Store) {
                line = candidate;
                stored = true;
            }
            break;
        }
        if (stored) data::sortCalendarLinesByTime(lines, option);
    }
    return found;
}

void mergeRead(PlannerImportResult& result, data::DayReadStatus status, int year, DayLines& lines,
               const data::DayRecord& record, bool withTimes, data::SortTimeOption option)
{
    if (status == data::DayReadStatus::Error) {
        result.readFailed = true;
        result.readFailedYear = year;
        return;
    }
    if (!record.isFull()) return;
    if (mergePlannerDay(lines, record, withTimes, option)) result.found = true;
}

// ---- To-do items -----------------------------------------------------------------------------------

// The keys of the to-do items dated in the shown month, in the shared import order.
QStringList monthToDoKeys(const data::ToDoRows& rows, const QDate& shownDate)
{
    QStringList keys;
    for (const QString& key : data::toDoImportKeys(rows)) {
        const QDate date = data::importKeyDate(key);
        if (date.year() == shownDate.year() && date.month() == shownDate.month()) keys.append(key);
    }
    return keys;
}

}  // namespace

// ---- Texts and the chooser -------------------------------------------------------------------------

QString plannerReadFailedMessage(int year)
{
    return QStringLiteral("The planner entries for %1 could not be read.\rNothing was imported from them.").arg(year);
}

QStringList importChooserItems(const QDate& shownDate)
{
    const QString day = rt::formatDate(shownDate, QStringLiteral("mmmm d, yyyy"));
    const QString month = rt::formatDate(shownDate, QStringLiteral("mmmm yyyy"));
    return {
        day + QStringLiteral(" With Times"),
        day + QStringLiteral(" WithOut Times"),
        QStringLiteral("Month: ") + month + QStringLiteral(" With Times"),
        QStringLiteral("Month: ") + month + QStringLiteral(" WithOut Times"),
        QStringLiteral("To Do List Items: ") + month,
    };
}

std::optional<ImportKind> importKindAt(int index)
{
    if (index < 0 || index >= ImportChoiceCount) return std::nullopt;
    return static_cast<ImportKind>(index);
}

bool importsTimes(ImportKind kind) { return kind == ImportKind::DayWithTimes || kind == ImportKind::MonthWithTimes; }

bool importsWholeMonth(ImportKind kind)
{
    return kind == ImportKind::MonthWithTimes || kind == ImportKind::MonthWithoutTimes;
}

QString trimQuestion(ImportKind kind, const QString& chosenItemText)
{
    const QString entry = QStringLiteral("Appointment/Activity entry from the Quillory");
    return QStringList{
        chosenItemText,
        QString(),
        importsTimes(kind) ? QStringLiteral("Time plus ") + entry : entry,
        QStringLiteral(" may be too large to fit into the calandar space provided."),
        QString(),
        QStringLiteral("Please select the following for action desired:"),
        QStringLiteral("Trim Entry:"),
        QStringLiteral("Yes      - To trim entries to fit."),
        QStringLiteral("No        - To import entries regardless of length"),
        QStringLiteral("Cancel - To exit Import Option without importing any data!"),
    }
        .join(QLatin1Char('\r'));
}

// ---- Planner imports -------------------------------------------------------------------------------

PlannerImportResult importPlannerDay(data::MonthData& month, const QDate& shownDate, bool withTimes,
                                     data::SortTimeOption option)
{
    PlannerImportResult result;
    const data::MonthData before = month;
    data::DayRecord record;
    const data::DayReadStatus status = data::readDayRecord(shownDate.year(), data::dayRecordNumber(shownDate), record);
    mergeRead(result, status, shownDate.year(), dayLines(month, shownDate.day()), record, withTimes, option);
    result.saveMonth = status != data::DayReadStatus::Error && record.isFull();
    noteChangedDays(before, month, result.changedDays);
    return result;
}

PlannerImportResult importPlannerMonth(data::MonthData& month, const QDate& shownDate, bool withTimes,
                                       data::SortTimeOption option)
{
    PlannerImportResult result;
    result.saveMonth = true;
    const data::MonthData before = month;
    data::DayRecordFile yearFile(shownDate.year());
    for (int day = 1; day <= data::MonthDayCount; ++day) {
        data::DayRecord record;
        const data::DayReadStatus status = yearFile.read(data::dayRecordNumber(day, shownDate.month()), record);
        mergeRead(result, status, shownDate.year(), dayLines(month, day), record, withTimes, option);
    }
    noteChangedDays(before, month, result.changedDays);
    return result;
}

PlannerImportResult runPlannerImport(ImportKind kind, data::MonthData& month, const QDate& shownDate,
                                     data::SortTimeOption option)
{
    return importsWholeMonth(kind) ? importPlannerMonth(month, shownDate, importsTimes(kind), option)
                                   : importPlannerDay(month, shownDate, importsTimes(kind), option);
}

// ---- To-do import ----------------------------------------------------------------------------------

ToDoImportResult importToDoItems(data::MonthData& month, const QDate& shownDate, data::SortTimeOption option)
{
    ToDoImportResult result;
    data::ToDoRows rows;
    const platform::ReadResult read = data::readToDoFile(rows);
    // No list saved yet: the import ends before it starts. A list that cannot be read is told, never
    // taken as empty.
    if (read == platform::ReadResult::Missing) return result;
    if (read == platform::ReadResult::Error) {
        result.outcome = ToDoImportResult::Outcome::ReadFailed;
        return result;
    }
    const QStringList keys = monthToDoKeys(rows, shownDate);
    if (keys.isEmpty()) {
        result.outcome = ToDoImportResult::Outcome::NoItems;
        return result;
    }

    result.outcome = ToDoImportResult::Outcome::Imported;
    result.itemsFound = static_cast<int>(keys.size());
    const data::MonthData before = month;
    for (const QString& key : keys) {
        const int day = data::importKeyDate(key).day();
        result.lastDay = day;
        const QString item = data::importKeyItem(key);
        DayLines& lines = dayLines(month, day);
        bool placed = false;
        for (int k : scanOrder(lines)) {
            QString& line = lines[k];
            const QString trimmedLine = rt::trim(line);
            // The item already stands on the day, alone or after its time or other text.
            if (trimmedLine.endsWith(item)) {
                ++result.alreadyThere;
                placed = true;
                break;
            }
            if (trimmedLine.isEmpty()) {
                line = item;
                ++result.linesStored;
                placed = true;
                break;
            }
        }
        if (!placed) ++result.dropped;
        data::sortCalendarLinesByTime(lines, option);
    }
    noteChangedDays(before, month, result.changedDays);
    return result;
}

}  // namespace calendar
