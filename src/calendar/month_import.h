#pragma once
// The calendar maker's imports without their window: the import chooser's texts and choices, the
// planner imports (one day or a whole month, with or without the entries' times) and the to-do
// import. Each merges into the shown month's lines in memory and says what it did; the window then
// saves the month once, reloads it and tells the user, with the texts below.
//
// Every import and every chooser text takes its year, month and day from the page's month (the
// window's ShownDate), never from the date picker, so an import always reads and writes the month
// on the page.

#include "data/month_file.h"
#include "data/time_sort.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace calendar {

// ---- Texts ---------------------------------------------------------------------------------------

// The chooser's text whenever no import is being chosen.
inline constexpr const char* ImportIdleText = "Import Data from Other Functions";
// The four items the chooser holds until its list first drops down (two leading blanks each).
inline constexpr std::array<const char*, 4> DesignTimeImportItems = {
    "  Current Date w/Times", "  Current Date wo/Times", "  Current Month w/Times", "  Current Month wo/Times"};

inline constexpr const char* ImportSelectionTitle = "Import Selection";
inline constexpr const char* PlannerImportTitle = "Import Quillory Appointments";
inline constexpr const char* NoPlannerEntriesMessage = "No enteries were found for Import from Quillory function!";
inline constexpr const char* ToDoImportTitle = "Import To Do List Items";
inline constexpr const char* NoToDoItemsMessage = "No To Do List Items for this month have been found!";
inline constexpr const char* ToDoItemsSavedMessage =
    "To Do List Items for this month have been found, entered and saved!";

// A year file or the to-do file that exists but cannot be read: told under the import's own title
// (for the planner in place of the "nothing found" message, which would say there are no entries).
QString plannerReadFailedMessage(int year);
inline constexpr const char* ToDoReadFailedMessage =
    "The To Do List file could not be read.\rNothing was imported from it.";

// ---- The chooser ---------------------------------------------------------------------------------

// The import an item selects; the value is the item's index in the chooser.
enum class ImportKind {
    DayWithTimes = 0,
    DayWithoutTimes = 1,
    MonthWithTimes = 2,
    MonthWithoutTimes = 3,
    ToDoItems = 4,
};
inline constexpr int ImportChoiceCount = 5;

// The five items the chooser's list is rebuilt with when it drops down, in index order:
// "December 12, 2026 With Times", "... WithOut Times", "Month: December 2026 With Times",
// "... WithOut Times", "To Do List Items: December 2026".
QStringList importChooserItems(const QDate& shownDate);

// The import of item `index` (0 to 4); the four design-time items select 0 to 3 by the same
// position. Nothing for any other index (no item chosen).
std::optional<ImportKind> importKindAt(int index);
bool importsTimes(ImportKind kind);
bool importsWholeMonth(ImportKind kind);

// The question asked before a planner import (ten lines joined by "\r"), beginning with the text
// of the chosen item as the chooser shows it. Title ImportSelectionTitle; Yes, No and Cancel, the
// information icon, Yes the default. Yes imports and then fits the page (Auto Size), No imports,
// Cancel imports nothing.
QString trimQuestion(ImportKind kind, const QString& chosenItemText);

// ---- Planner imports -----------------------------------------------------------------------------

struct PlannerImportResult {
    // An entry was stored, or found already on its day (the window's ImportFound). When false
    // the window tells NoPlannerEntriesMessage (or the read failure below).
    bool found = false;
    // The month is to be saved once and reloaded: a month import always, a day import when the
    // planner day had been saved ("Full").
    bool saveMonth = false;
    // Days (1 to 31, ascending) whose lines differ from before.
    QList<int> changedDays;
    // A year file that could not be read; its days imported nothing. The window tells
    // plannerReadFailedMessage(readFailedYear) in place of the "nothing found" message.
    bool readFailed = false;
    int readFailedYear = 0;
};

// Merges the first ten entries of the planner day of `shownDate` into that day's lines of
// `month`. With times a candidate is the time, a blank and the text ("10:00 AM Dentist"); without,
// the text alone. A candidate already on the day is not added again; it replaces only its own
// twin (with times the same text without a time, without times the same text with a time in
// front) or fills the first empty line; it never overwrites another line, and is dropped when the
// ten lines hold other text. After each stored line the day is put in time order under `option`.
PlannerImportResult importPlannerDay(data::MonthData& month, const QDate& shownDate, bool withTimes,
                                     data::SortTimeOption option);

// The same for days 1 to 31 of the month of `shownDate`, whatever the month's length (a day the
// month lacks has a record number no date writes, so it imports nothing), reading the year file
// once.
PlannerImportResult importPlannerMonth(data::MonthData& month, const QDate& shownDate, bool withTimes,
                                       data::SortTimeOption option);

// importPlannerDay or importPlannerMonth, as the chosen planner import asks (kind 0 to 3).
PlannerImportResult runPlannerImport(ImportKind kind, data::MonthData& month, const QDate& shownDate,
                                     data::SortTimeOption option);

// ---- To-do import --------------------------------------------------------------------------------

struct ToDoImportResult {
    enum class Outcome {
        NoList,      // no to-do list saved yet: the import ends, nothing changes and nothing is told
        NoItems,     // no item is dated in the month: NoToDoItemsMessage
        Imported,    // save, reload, then ToDoItemsSavedMessage
        ReadFailed,  // the to-do file exists but could not be read; nothing changed: ToDoReadFailedMessage
    };
    Outcome outcome = Outcome::NoList;
    int itemsFound = 0;      // keys of the month's items, duplicates included
    int linesStored = 0;     // items written into an empty line
    int alreadyThere = 0;    // items found on their day (also with a time or other text in front)
    int dropped = 0;         // items whose day had no free line
    QList<int> changedDays;  // days (1 to 31, ascending) whose lines differ from before
    int lastDay = 0;         // the day of the last item merged (the window's ImportDayIndex afterwards)
};

// Takes every to-do item whose to-do date (either date style) lies in the month of `shownDate`
// into its day's lines, by day and then item text, letter case ignored. An item already on its
// day, alone or at the end of a longer line ("9:30 AM Dentist" for "Dentist"), is not added again;
// otherwise it fills the first empty line, and is dropped when the ten lines hold other text. A
// line is never replaced. The day is put in time order under `option` after every item.
ToDoImportResult importToDoItems(data::MonthData& month, const QDate& shownDate, data::SortTimeOption option);

}  // namespace calendar
