// The calendar's imports without the window: chooser texts, planner day and month imports, to-do import.

#include "calendar/month_import.h"

#include "data/day_record.h"
#include "data/todo_file.h"
#include "platform/file_faults.h"
#include "support/fixture.h"
#include "support/planner_days.h"

using calendar::ImportKind;
using data::SortTimeOption;
using platform::FileFaults;

namespace {

using Entries = QList<std::pair<QString, QString>>;  // time, text

using testing_support::plannerDay;

// An ASSERT here ends only this helper, not the calling test. The planner day is stored at the
// given record number of the year's file.
void storeDay(int year, int recordNumber, const Entries& entries)
{
    ASSERT_TRUE(data::storeDayRecord(year, recordNumber, plannerDay(entries)));
}

// Finds the record through data::dayRecordNumber, the same rule the import reads by.
// LateMonthsReadTheirOwnRecordNumbers stores by raw number to pin that rule down.
void storeDay(const QDate& date, const Entries& entries)
{
    storeDay(date.year(), data::dayRecordNumber(date), entries);
}

// The non-empty lines of a day, in line order; the lines after them must be empty.
QStringList dayLines(const data::MonthData& month, int day)
{
    QStringList out;
    bool ended = false;
    for (const QString& line : month.text[day - 1]) {
        if (line.isEmpty()) {
            ended = true;
            continue;
        }
        // Only a check: the line is still returned, so the comparison of the whole list also shows
        // what came after the gap.
        EXPECT_FALSE(ended) << "a line after an empty one on day " << day;
        out << line;
    }
    return out;
}

void setDay(data::MonthData& month, int day, const QStringList& lines)
{
    // Fills every one of the DayLineCount lines, so lines past the list are cleared and a reused
    // month keeps nothing from before.
    for (int k = 0; k < data::DayLineCount; ++k) month.text[day - 1][k] = k < lines.size() ? lines[k] : QString();
}

void writeToDo(const QList<data::ToDoRow>& items)
{
    data::ToDoRows rows;
    // Items fill the first rows in order; later rows keep their default value.
    for (int i = 0; i < items.size(); ++i) rows[i] = items[i];
    ASSERT_TRUE(data::writeToDoFile(rows));
}

// The date the tests treat as shown, 12 December 2026; its month is the one the month and to-do
// imports use.
const QDate Shown(2026, 12, 12);

}  // namespace

using ImportTest = testing_support::ProgramTest;

// ---- Chooser -------------------------------------------------------------------------------------

TEST_F(ImportTest, ChooserItemsComeFromTheShownDateAndSelectByPosition)
{
    // The texts are built from the date passed in: its day, month name and year.
    EXPECT_EQ(calendar::importChooserItems(QDate(2026, 3, 5)),
              QStringList({"March 5, 2026 With Times", "March 5, 2026 WithOut Times", "Month: March 2026 With Times",
                           "Month: March 2026 WithOut Times", "To Do List Items: March 2026"}));

    const std::array<ImportKind, 5> kinds = {ImportKind::DayWithTimes, ImportKind::DayWithoutTimes,
                                             ImportKind::MonthWithTimes, ImportKind::MonthWithoutTimes,
                                             ImportKind::ToDoItems};
    // Positions outside 0 to 4 give no kind, so a chooser index of -1 imports nothing.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(calendar::importKindAt(i), kinds[i]) << i;
    EXPECT_EQ(calendar::importKindAt(-1), std::nullopt);
    EXPECT_EQ(calendar::importKindAt(5), std::nullopt);
    EXPECT_TRUE(calendar::importsTimes(ImportKind::MonthWithTimes));
    EXPECT_FALSE(calendar::importsTimes(ImportKind::DayWithoutTimes));
    EXPECT_TRUE(calendar::importsWholeMonth(ImportKind::MonthWithoutTimes));
    EXPECT_FALSE(calendar::importsWholeMonth(ImportKind::DayWithTimes));
}

TEST_F(ImportTest, TrimQuestionHasItsTenLinesAndBeginsWithTheChosenText)
{
    // The chosen text, an empty line, then eight fixed lines, joined by carriage returns;
    // "calandar" is compared as written.
    EXPECT_EQ(calendar::trimQuestion(ImportKind::DayWithTimes, "December 12, 2026 With Times"),
              "December 12, 2026 With Times\r"
              "\r"
              "Time plus Appointment/Activity entry from the Quillory\r"
              " may be too large to fit into the calandar space provided.\r"
              "\r"
              "Please select the following for action desired:\r"
              "Trim Entry:\r"
              "Yes      - To trim entries to fit.\r"
              "No        - To import entries regardless of length\r"
              "Cancel - To exit Import Option without importing any data!");
    // The design-time item, whose first line is "  Current Month wo/Times". Without times the
    // third line leaves off "Time plus ".
    const QString designTime = calendar::DesignTimeImportItems[3];
    const QStringList lines = calendar::trimQuestion(ImportKind::MonthWithoutTimes, designTime).split('\r');
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines[0], "  Current Month wo/Times");
    EXPECT_EQ(lines[2], "Appointment/Activity entry from the Quillory");
}

// ---- Planner day import ------------------------------------------------------------------------------

TEST_F(ImportTest, AnEntryReplacesOnlyItsOwnTwinAndTheOtherKindTurnsItBack)
{
    storeDay(Shown, {{"10:00 AM", "Dentist"}, {"12:00 PM", "Team Lunch"}});
    data::MonthData month;
    setDay(month, 12, {"Dentist", "Lunch"});

    // With times, "Dentist" on the calendar is the twin of the 10:00 AM entry and is replaced by
    // "10:00 AM Dentist". "Team Lunch" has no twin and is added. Timed lines come first under
    // SortTimeOption::First.
    calendar::PlannerImportResult r = calendar::importPlannerDay(month, Shown, true, SortTimeOption::First);
    EXPECT_TRUE(r.found);
    EXPECT_TRUE(r.saveMonth);
    EXPECT_EQ(r.changedDays, QList<int>{12});
    // Decided change (narrowed merge rule): "Lunch" merely ends the planner's entry: it is the
    // user's own line and stays.
    EXPECT_EQ(dayLines(month, 12), QStringList({"10:00 AM Dentist", "12:00 PM Team Lunch", "Lunch"}));

    // Without times the timed lines are the twins of "Dentist" and "Team Lunch" and turn back into
    // them, so the day holds three lines, not five.
    r = calendar::importPlannerDay(month, Shown, false, SortTimeOption::First);
    EXPECT_TRUE(r.found);
    EXPECT_EQ(dayLines(month, 12), QStringList({"Dentist", "Lunch", "Team Lunch"}));

    // A twin below a gap the user left is still found before the gap is filled.
    setDay(month, 12, {"Meeting", "", "Dentist"});
    calendar::importPlannerDay(month, Shown, true, SortTimeOption::First);
    // The twin "Dentist" lies below an empty line yet is still replaced, and the day comes out
    // packed with no gap.
    EXPECT_EQ(dayLines(month, 12), QStringList({"10:00 AM Dentist", "12:00 PM Team Lunch", "Meeting"}));

    // Decided change (narrowed merge rule): without times a line that merely ends with the entry
    // is not its twin either.
    setDay(month, 12, {"Call Dentist"});
    calendar::importPlannerDay(month, Shown, false, SortTimeOption::First);
    // "Call Dentist" is kept and "Dentist" is added beside it, which gives three lines.
    EXPECT_EQ(dayLines(month, 12), QStringList({"Call Dentist", "Dentist", "Team Lunch"}));
}

TEST_F(ImportTest, ImportingTwiceStoresNothingNewButCountsAsFound)
{
    storeDay(Shown, {{"9:00 AM", "Staff"}, {"", "Groceries"}, {"2:30 PM", "Gym"}});
    for (bool withTimes : {true, false}) {
        SCOPED_TRACE(withTimes);
        data::MonthData month;
        // The first import fills the empty day; the second must find each entry's twin already
        // there.
        calendar::importPlannerDay(month, Shown, withTimes, SortTimeOption::First);
        const data::MonthData once = month;
        const calendar::PlannerImportResult again =
            calendar::importPlannerDay(month, Shown, withTimes, SortTimeOption::First);
        EXPECT_TRUE(again.found);
        EXPECT_TRUE(again.saveMonth);
        // The import counts as found and is still saved, yet no day is listed as changed because
        // no line differs.
        EXPECT_TRUE(again.changedDays.isEmpty());
        EXPECT_EQ(month.text, once.text);
        EXPECT_EQ(dayLines(month, 12).size(), 3);
    }
}

TEST_F(ImportTest, OnlyTheFirstTenSlotsComeAndOnlyIntoFreeLines)
{
    Entries twelve;
    // The entries are numbered with two digits ("Entry 01" to "Entry 12") so text order matches
    // number order.
    for (int i = 1; i <= 12; ++i) twelve.append({"", QString("Entry %1").arg(i, 2, 10, QChar('0'))});
    storeDay(Shown, twelve);

    data::MonthData month;
    calendar::PlannerImportResult r = calendar::importPlannerDay(month, Shown, false, SortTimeOption::First);
    QStringList expected;
    for (int i = 1; i <= 10; ++i) expected << QString("Entry %1").arg(i, 2, 10, QChar('0'));
    // Ten lines, Entry 01 to Entry 10, and nothing from slots 11 and 12.
    EXPECT_EQ(dayLines(month, 12), expected);

    // Slots 11 and 12 stay out also when the day has room for them.
    storeDay(Shown, {{"", "A"},
                     {"", "A"},
                     {"", "B"},
                     {"", "B"},
                     {"", "C"},
                     {"", "C"},
                     {"", "D"},
                     {"", "D"},
                     {"", "E"},
                     {"", "E"},
                     {"", "Eleventh"},
                     {"", "Twelfth"}});
    // The ten slots hold five texts twice each and collapse to five lines, leaving the day room.
    // The eleventh and twelfth slots still stay out.
    for (bool withTimes : {true, false}) {
        data::MonthData roomy;
        calendar::importPlannerDay(roomy, Shown, withTimes, SortTimeOption::First);
        EXPECT_EQ(dayLines(roomy, 12), QStringList({"A", "B", "C", "D", "E"})) << withTimes;
    }

    QStringList unrelated;
    for (int i = 0; i < 10; ++i) unrelated << QString("Mine %1").arg(i);
    for (bool withTimes : {true, false}) {
        // Ten lines of the user's own fill every line of the day, and none is the twin of a
        // planner entry.
        setDay(month, 12, unrelated);
        r = calendar::importPlannerDay(month, Shown, withTimes, SortTimeOption::First);
        // found stays false when no entry could be placed or matched.
        EXPECT_FALSE(r.found) << withTimes;
        EXPECT_TRUE(r.changedDays.isEmpty()) << withTimes;
        EXPECT_EQ(dayLines(month, 12), unrelated) << withTimes;
    }
}

TEST_F(ImportTest, ABlankSavedDayIsFoundOnlyOnAnEmptyCalendarDay)
{
    // A planner day stored with no entries at all.
    storeDay(Shown, {});
    for (bool withTimes : {true, false}) {
        SCOPED_TRACE(withTimes);
        data::MonthData month;
        // An empty line equals a blank entry.
        EXPECT_TRUE(calendar::importPlannerDay(month, Shown, withTimes, SortTimeOption::First).found);
        EXPECT_TRUE(dayLines(month, 12).isEmpty());
        // Once the day holds a line, the blank entry no longer matches, so found is false. The
        // month is still marked for saving.
        setDay(month, 12, {"Something"});
        const calendar::PlannerImportResult r =
            calendar::importPlannerDay(month, Shown, withTimes, SortTimeOption::First);
        EXPECT_FALSE(r.found);
        EXPECT_TRUE(r.saveMonth);
        EXPECT_EQ(dayLines(month, 12), QStringList{"Something"});
    }
}

TEST_F(ImportTest, TimedLinesFollowTheSortTimeChoice)
{
    storeDay(Shown, {{"", "Lunch"}, {"2:00 PM", "Review"}, {"9:30 AM", "Meeting"}});
    // Timed lines are ordered by their time, so "9:30 AM" comes before "2:00 PM" although text
    // order would put "2" first. The option only moves the timed block before or after the plain
    // lines.
    for (auto [option, expected] :
         {std::pair{SortTimeOption::First, QStringList({"9:30 AM Meeting", "2:00 PM Review", "Call", "Lunch"})},
          std::pair{SortTimeOption::Last, QStringList({"Call", "Lunch", "9:30 AM Meeting", "2:00 PM Review"})}}) {
        data::MonthData month;
        setDay(month, 12, {"Call"});
        calendar::importPlannerDay(month, Shown, true, option);
        EXPECT_EQ(dayLines(month, 12), expected);
    }
}

TEST_F(ImportTest, ADayWithoutASavedPlannerDayImportsNothingAndIsNotSaved)
{
    data::MonthData month;
    setDay(month, 12, {"Kept"});
    // No year file at all, then a file without this day.
    calendar::PlannerImportResult r = calendar::importPlannerDay(month, Shown, true, SortTimeOption::First);
    EXPECT_FALSE(r.found);
    // Without a stored day the month is not marked for saving. readFailed stays false: a missing
    // file is not a failed read.
    EXPECT_FALSE(r.saveMonth);
    EXPECT_FALSE(r.readFailed);
    // The year file now exists, but it holds only the 13th.
    storeDay(Shown.addDays(1), {{"", "Tomorrow"}});
    r = calendar::importPlannerDay(month, Shown, true, SortTimeOption::First);
    EXPECT_FALSE(r.found);
    EXPECT_FALSE(r.saveMonth);
    EXPECT_EQ(dayLines(month, 12), QStringList{"Kept"});
}

TEST_F(ImportTest, AYearFileThatCannotBeReadIsToldAndChangesNothing)
{
    storeDay(Shown, {{"", "Dentist"}});
    data::MonthData month;
    // The next file read fails, so the stored day is never seen.
    FileFaults::failNext(FileFaults::Read);
    calendar::PlannerImportResult r = calendar::importPlannerDay(month, Shown, true, SortTimeOption::First);
    EXPECT_TRUE(r.readFailed);
    // The year whose file failed, which plannerReadFailedMessage puts into its text.
    EXPECT_EQ(r.readFailedYear, 2026);
    EXPECT_FALSE(r.found);
    EXPECT_FALSE(r.saveMonth);
    EXPECT_TRUE(dayLines(month, 12).isEmpty());
    EXPECT_EQ(calendar::plannerReadFailedMessage(2026),
              "The planner entries for 2026 could not be read.\rNothing was imported from them.");
}

TEST_F(ImportTest, LateMonthsReadTheirOwnRecordNumbers)
{
    // A wrong rule (10 * day + month) would read these instead.
    storeDay(2026, 10 * 5 + 10, {{"", "Wrong October"}});
    storeDay(2026, 10 * 5 + 11, {{"", "Wrong November"}});
    storeDay(2026, 10 * 5 + 12, {{"", "Wrong December"}});
    // The correct records are 320, 360 and 400 plus the day: 325, 365 and 405 for the 5th of
    // October, November and December. The wrong ones (60, 61 and 62) hold other texts, so reading
    // them would fail the expected line.
    for (auto [month, base, text] :
         {std::tuple{10, 320, "October"}, std::tuple{11, 360, "November"}, std::tuple{12, 400, "December"}}) {
        storeDay(2026, base + 5, {{"8:00 AM", text}});
        data::MonthData lines;
        const calendar::PlannerImportResult r =
            calendar::importPlannerDay(lines, QDate(2026, month, 5), true, SortTimeOption::First);
        EXPECT_TRUE(r.found) << month;
        EXPECT_EQ(dayLines(lines, 5), QStringList{QString("8:00 AM ") + text}) << month;
    }
}

// ---- Planner month import ----------------------------------------------------------------------------

TEST_F(ImportTest, AMonthImportTakesEveryDayInTimeOrderAndNothingForDaysTheMonthLacks)
{
    // February 1 holds two timed entries out of time order; they must come sorted, with 8:00 AM
    // first.
    storeDay(QDate(2026, 2, 1), {{"3:00 PM", "Later"}, {"8:00 AM", "Early"}});
    storeDay(QDate(2026, 2, 28), {{"", "Month end"}, {"11:00 AM", "Payroll"}});
    // Days just outside February 2026, March 1 and January 30, must not be taken.
    storeDay(QDate(2026, 3, 1), {{"", "March"}});
    storeDay(QDate(2026, 1, 30), {{"", "January"}});
    data::MonthData month;
    setDay(month, 1, {"Note"});
    // February 2026 has 28 days, so days 29 to 31 of the month data get nothing and day 30 keeps
    // its old line.
    setDay(month, 30, {"Left from before"});

    const QDate feb(2026, 2, 10);
    calendar::PlannerImportResult r = calendar::importPlannerMonth(month, feb, true, SortTimeOption::First);
    EXPECT_TRUE(r.found);
    EXPECT_TRUE(r.saveMonth);
    // Only the days that got lines, 1 and 28, in day order.
    EXPECT_EQ(r.changedDays, QList<int>({1, 28}));
    EXPECT_EQ(dayLines(month, 1), QStringList({"8:00 AM Early", "3:00 PM Later", "Note"}));
    EXPECT_EQ(dayLines(month, 28), QStringList({"11:00 AM Payroll", "Month end"}));
    EXPECT_TRUE(dayLines(month, 29).isEmpty());
    EXPECT_EQ(dayLines(month, 30), QStringList{"Left from before"});
    EXPECT_TRUE(dayLines(month, 31).isEmpty());

    // A month without saved days finds nothing, yet is saved (with the chooser's size).
    data::MonthData empty;
    // April 2026 has no stored days.
    r = calendar::importPlannerMonth(empty, QDate(2026, 4, 1), false, SortTimeOption::First);
    EXPECT_FALSE(r.found);
    EXPECT_TRUE(r.saveMonth);
    EXPECT_TRUE(r.changedDays.isEmpty());
}

TEST_F(ImportTest, RunPlannerImportPicksDayOrMonth)
{
    storeDay(QDate(2026, 12, 3), {{"9:00 AM", "Third"}});
    storeDay(Shown, {{"9:00 AM", "Twelfth"}});
    data::MonthData month;
    // The day kind touches only the shown day, the 12th, and brings its entry without the time.
    calendar::runPlannerImport(ImportKind::DayWithoutTimes, month, Shown, SortTimeOption::First);
    EXPECT_EQ(dayLines(month, 12), QStringList{"Twelfth"});
    EXPECT_TRUE(dayLines(month, 3).isEmpty());
    // The month kind then takes the 3rd and turns the 12th's plain line into its timed twin.
    calendar::runPlannerImport(ImportKind::MonthWithTimes, month, Shown, SortTimeOption::First);
    EXPECT_EQ(dayLines(month, 3), QStringList{"9:00 AM Third"});
    EXPECT_EQ(dayLines(month, 12), QStringList{"9:00 AM Twelfth"});
}

// ---- To-do import ------------------------------------------------------------------------------------

TEST_F(ImportTest, ToDoItemsOfTheShownMonthLandOnTheirDaysInEitherDateStyle)
{
    const QDate third(2026, 12, 3);
    // Two date styles, each with a weekday and a two-digit year: month before day for "USA", and
    // day before month for "OTHER".
    EXPECT_EQ(data::toDoDateText(third, "USA"), "Thursday - Dec 3, 26");
    EXPECT_EQ(data::toDoDateText(third, "OTHER"), "Thursday - 3 Dec 26");
    // By their second field, five rows fall in December 2026: both "apples", "Zebra feed", "Bank"
    // and "  Padded  ". The row with no date is skipped even though its third field is 3 December.
    // So is the row with empty text, and November, last year and "someday" fall outside.
    writeToDo({
        {"Zebra feed", data::toDoDateText(third, "USA"), {}},
        {"apples", data::toDoDateText(third, "OTHER"), {}},
        {"Bank", "Thursday - 3 Dec 26", "Friday - 4 Dec 26"},
        {"No date", "", "Thursday - Dec 3, 26"},
        {"", "Thursday - Dec 3, 26", {}},
        {"November", data::toDoDateText(QDate(2026, 11, 3), "USA"), {}},
        {"Last year", data::toDoDateText(QDate(2025, 12, 3), "USA"), {}},
        {"Not a date", "Thursday - someday", {}},
        {"apples", "Thursday - Dec 3, 26", {}},
        {"  Padded  ", data::toDoDateText(QDate(2026, 12, 31), "USA"), {}},
    });
    data::MonthData month;
    setDay(month, 3, {"9:30 AM Dentist"});

    const calendar::ToDoImportResult r = calendar::importToDoItems(month, Shown, SortTimeOption::First);
    // Five found. The second "apples" is already there, so four lines are stored and none are
    // dropped for lack of room.
    EXPECT_EQ(r.outcome, calendar::ToDoImportResult::Outcome::Imported);
    EXPECT_EQ(r.itemsFound, 5);
    EXPECT_EQ(r.linesStored, 4);
    EXPECT_EQ(r.alreadyThere, 1);
    EXPECT_EQ(r.dropped, 0);
    EXPECT_EQ(r.changedDays, QList<int>({3, 31}));
    // Two equal rows give one line; items by text, letter case ignored, after the timed line.
    EXPECT_EQ(dayLines(month, 3), QStringList({"9:30 AM Dentist", "apples", "Bank", "Zebra feed"}));
    // The item's text is stored without its surrounding spaces.
    EXPECT_EQ(dayLines(month, 31), QStringList{"Padded"});
}

TEST_F(ImportTest, AnItemAlreadyOnItsDayOrWithoutRoomIsNotAdded)
{
    writeToDo({{"Dentist", "Thursday - Dec 3, 26", {}}, {"Extra", "Friday - Dec 4, 26", {}}});
    data::MonthData month;
    // The 3rd already holds "9:30 AM Dentist" below an empty line; the item "Dentist" counts as
    // already there against that timed line.
    setDay(month, 3, {"", "9:30 AM Dentist"});
    QStringList full;
    for (int i = 0; i < 10; ++i) full << QString("Busy %1").arg(i);
    // The 4th holds ten lines, every line it has, so "Extra" has no room and is dropped.
    setDay(month, 4, full);

    const calendar::ToDoImportResult r = calendar::importToDoItems(month, Shown, SortTimeOption::First);
    EXPECT_EQ(r.outcome, calendar::ToDoImportResult::Outcome::Imported);
    EXPECT_EQ(r.alreadyThere, 1);
    EXPECT_EQ(r.dropped, 1);
    EXPECT_EQ(r.linesStored, 0);
    // The sort after the item packs the day.
    EXPECT_EQ(r.changedDays, QList<int>{3});
    EXPECT_EQ(r.lastDay, 4);  // the last item's day, though nothing on it changed
    EXPECT_EQ(dayLines(month, 3), QStringList{"9:30 AM Dentist"});
    EXPECT_EQ(dayLines(month, 4), full);
}

TEST_F(ImportTest, NoItemsForTheMonthOrNoListChangeNothing)
{
    data::MonthData month;
    // A gap that any sort of day 5 would close, so an unchanged month shows that nothing ran on
    // it.
    setDay(month, 5, {"Kept", "", "Gap"});
    const data::MonthData before = month;

    // No to-do list saved yet ends the import untold, then a list with nothing in December.
    calendar::ToDoImportResult r = calendar::importToDoItems(month, Shown, SortTimeOption::First);
    EXPECT_EQ(r.outcome, calendar::ToDoImportResult::Outcome::NoList);
    // Dated 3 January 2027, outside the shown December 2026.
    writeToDo({{"Next year", "Sunday - Jan 3, 27", {}}});
    r = calendar::importToDoItems(month, Shown, SortTimeOption::First);
    EXPECT_EQ(r.outcome, calendar::ToDoImportResult::Outcome::NoItems);
    EXPECT_EQ(r.itemsFound, 0);
    EXPECT_EQ(month.text, before.text);

    // The read fails although the list exists and holds an item for January 2027.
    FileFaults::failNext(FileFaults::Read);
    r = calendar::importToDoItems(month, QDate(2027, 1, 1), SortTimeOption::First);
    EXPECT_EQ(r.outcome, calendar::ToDoImportResult::Outcome::ReadFailed);
    EXPECT_EQ(month.text, before.text);

    // The shown month decides: January 2027 takes the item.
    r = calendar::importToDoItems(month, QDate(2027, 1, 20), SortTimeOption::First);
    EXPECT_EQ(r.outcome, calendar::ToDoImportResult::Outcome::Imported);
    // The item lands on the 3rd of January; day 5 keeps its lines.
    EXPECT_EQ(dayLines(month, 3), QStringList{"Next year"});
}
