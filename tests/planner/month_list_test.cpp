// The month list's record walk and the two clipboard texts, without a window.

#include "planner/clipboard_text.h"
#include "planner/month_list.h"

#include "data/day_record.h"
#include "platform/file_faults.h"
#include "support/fixture.h"
#include "support/planner_days.h"

using planner::MonthListRow;
using testing_support::ProgramTest;

namespace {

using Entries = QList<std::pair<QString, QString>>;  // time, text

using testing_support::storePlannerRecord;

}  // namespace

class MonthListTest : public ProgramTest {};

TEST_F(MonthListTest, DayLabelsAndRecordRanges)
{
    const std::pair<int, const char*> labels[] = {{1, " 1st"},   {2, " 2nd"},   {3, " 3rd"},   {4, " 4th"},
                                                  {11, " 11th"}, {12, " 12th"}, {13, " 13th"}, {21, " 21st"},
                                                  {22, " 22nd"}, {23, " 23rd"}, {24, " 24th"}, {31, " 31st"}};
    for (const auto& [day, label] : labels) EXPECT_EQ(planner::dayLabel(day), label) << day;

    struct Range { int month, first, last, step; };
    const Range ranges[] = {{1, 11, 311, 10},  {2, 12, 292, 10},  {4, 14, 304, 10},  {9, 19, 309, 10},
                            {10, 321, 351, 1}, {11, 361, 390, 1}, {12, 401, 431, 1}};
    for (const Range& r : ranges) {
        const planner::MonthRecordRange got = planner::monthRecordRange(r.month);
        EXPECT_EQ(got.first, r.first) << r.month;
        EXPECT_EQ(got.last, r.last) << r.month;
        EXPECT_EQ(got.step, r.step) << r.month;
    }
}

TEST_F(MonthListTest, ListsEntriesInDateAndSlotOrderWithTheLabelOnEachDaysFirstLine)
{
    storePlannerRecord(2026, 401, {{"9:00 AM", "Dentist"}, {"", "Call Ann"}, {"10:00 AM", ""}});  // a time without text
    storePlannerRecord(2026, 402, {{"", ""}});                                                 // "Full" but blank
    storePlannerRecord(2026, 403, {{"", "Gym   "}});
    storePlannerRecord(2026, 431, {{"8:00 PM", "New Year party"}});
    const planner::MonthList list = planner::readMonthList(2026, 12);
    EXPECT_TRUE(list.complete);
    EXPECT_EQ(list.rows, QList<MonthListRow>({{" 1st", "9:00 AM", "Dentist"},
                                              {"", "", "Call Ann"},
                                              {" 3rd", "", "Gym"},
                                              {" 31st", "8:00 PM", "New Year party"}}));
    EXPECT_EQ(list.lastRecord.SlotText[0].trimmed(), "New Year party");  // the month's last record
}

TEST_F(MonthListTest, WalksOnlyTheMonthsRecords)
{
    // September stops at day 30: record 319 belongs to no date.
    storePlannerRecord(2026, 309, {{"", "Sept 30"}});
    storePlannerRecord(2026, 319, {{"", "No such day"}});
    EXPECT_EQ(planner::readMonthList(2026, 9).rows, QList<MonthListRow>({{" 30th", "", "Sept 30"}}));

    // February is walked to record 292 even in a common year.
    storePlannerRecord(2026, 282, {{"", "Feb 28"}});
    storePlannerRecord(2026, 292, {{"", "Record 292"}});
    EXPECT_EQ(planner::readMonthList(2026, 2).rows,
              QList<MonthListRow>({{" 28th", "", "Feb 28"}, {" 29th", "", "Record 292"}}));
}

TEST_F(MonthListTest, EmptyMissingShortAndUnreadableYearFiles)
{
    // A missing year file is created empty and lists one empty row.
    const planner::MonthList missing = planner::readMonthList(2030, 3);
    EXPECT_EQ(missing.rows, QList<MonthListRow>({MonthListRow{}}));
    EXPECT_TRUE(missing.complete);
    EXPECT_TRUE(fileExists(" 2030.Cal"));

    // A file that ends in the middle of the month: the days past its end are empty.
    storePlannerRecord(2031, 415, {{"", "Last written"}});
    EXPECT_EQ(fileBytes(" 2031.Cal").size(), 415 * data::DayRecordLength);
    EXPECT_EQ(planner::readMonthList(2031, 12).rows, QList<MonthListRow>({{" 15th", "", "Last written"}}));

    // A record that cannot be read ends the list there, and says so.
    storePlannerRecord(2031, 402, {{"", "Early"}});
    platform::FileFaults::failNext(platform::FileFaults::Read, 1, 2);
    const planner::MonthList broken = planner::readMonthList(2031, 12);
    EXPECT_FALSE(broken.complete);
    EXPECT_EQ(broken.rows, QList<MonthListRow>({{" 2nd", "", "Early"}}));
}

TEST_F(MonthListTest, DayTextToTheCharacter)
{
    std::array<QString, planner::DayRowCount> times;
    std::array<QString, planner::DayRowCount> entries;
    times[0] = "9:00 AM";
    entries[0] = "Dentist";
    times[3] = " 8";  // leading blanks stay
    const QString text = planner::dayClipboardText("Saturday, December 12, 2026", times, entries);

    const QString emptyRow = QString(9, ' ') + '\t' + QString(46, ' ') + '\r';
    QString expected = "Appointments/Activities For Saturday, December 12, 2026\r\r"
                       " Time                            Appointment/Activity\r";
    expected += "9:00 AM  \tDentist" + QString(39, ' ') + '\r';
    expected += emptyRow + emptyRow;
    expected += " 8" + QString(7, ' ') + '\t' + QString(46, ' ') + '\r';
    for (int r = 4; r < 14; ++r) expected += emptyRow;
    EXPECT_EQ(text, expected);
    EXPECT_EQ(text.count('\r'), 17);
    EXPECT_FALSE(text.contains('\n'));
}

TEST_F(MonthListTest, MonthTextPadsToTheMeasuredColumns)
{
    // Every character 100 twips wide, the Tab too.
    const planner::TextWidthTwips fixed = [](const QString& s) { return int(s.size()) * 100; };
    const QList<MonthListRow> rows = {{" 1st", "9:00 AM", "Dentist"}, {"", "", "Lunch"}};
    const QString text = planner::monthClipboardText("March 2013", rows, fixed);
    const QString expected = "Month Calendar For March 2013\r\n\r\n"
                             "  Day                  Time                        Appointment/Activity\r"
                             " 1st \t9:00 AM   \tDentist\r"
                             "     \t          \tLunch\r";
    EXPECT_EQ(text, expected);

    // A measure that never grows cannot keep the padding going for ever.
    const QString stuck = planner::monthClipboardText("March 2013", rows, [](const QString&) { return 0; });
    EXPECT_EQ(stuck.count('\r'), 5);
    EXPECT_LT(stuck.size(), 2000);
}
