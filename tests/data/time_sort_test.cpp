/*
 * Tests the day sheet's and the calendar's sort by time, and the stored First/Last choice that
 * steers it. Each entry gets a text key: a class prefix drawn from AM/PM and the hour, then the
 * trimmed time, "zzz" and the trimmed entry. Keys are compared with case ignored for ASCII letters
 * only. The helpers build rows from bare times and read the sorted rows back as "time|entry"
 * strings. They also check that the returned DayRecord matches the rows.
 */
#include "data/time_sort.h"

#include "common/settings_store.h"
#include "support/fixture.h"

#include <QDir>
#include <QStringList>

using data::SortTimeOption;
using data::TimedEntry;
using testing_support::ProgramTest;

namespace {

constexpr SortTimeOption First = SortTimeOption::First;
constexpr SortTimeOption Last = SortTimeOption::Last;

// Labels failure messages with the option, so a case that differs only in its option can be told
// apart.
const char* name(SortTimeOption o) { return o == Last ? "Last" : "First"; }

// Sorts rows as the day sheet's sort does and gives the non-empty rows back as "time|entry",
// checking on the way that empty rows come last and that the record holds the same rows.
QStringList sortRows(const QList<TimedEntry>& input, SortTimeOption option)
{
    // Slots beyond the input keep their default, empty value, so every case also tests that empty
    // rows are packed after the filled ones.
    std::array<TimedEntry, data::DaySlotCount> rows;
    for (int r = 0; r < input.size(); ++r) rows[r] = input[r];
    // The rows are sorted in place; the test reads them back afterwards. The returned record is
    // checked against them slot by slot.
    const data::DayRecord rec = data::timeSortEntries(rows, option);
    EXPECT_TRUE(rec.isFull());

    QStringList out;
    // Once an empty row is seen, every later row must be empty too.
    bool ended = false;
    for (int r = 0; r < data::DaySlotCount; ++r) {
        const bool empty = rows[r].time.isEmpty() && rows[r].entry.isEmpty();
        EXPECT_FALSE(ended && !empty) << "an entry after an empty row at " << r;
        ended = ended || empty;
        if (!empty) out << rows[r].time + "|" + rows[r].entry;
        // Every slot's record fields, empty ones included, must equal the row's text fitted to its
        // field width.
        EXPECT_EQ(rec.SlotTime[r], data::DayRecord::fitField(rows[r].time, data::SlotTimeWidth));
        EXPECT_EQ(rec.SlotText[r], data::DayRecord::fitField(rows[r].entry, data::SlotTextWidth));
    }
    return out;
}

// Rows whose entry names their time ("" is an untimed entry), so a case lists times only.
QList<TimedEntry> rowsAt(const QStringList& times)
{
    QList<TimedEntry> rows;
    // For example, " 9:00 " becomes {" 9:00 ", "at 9:00"} and "   " becomes {"   ", "untimed"}, so
    // the expected order can be written as times alone.
    for (const QString& t : times) rows.append({t, t.trimmed().isEmpty() ? QString("untimed") : "at " + t.trimmed()});
    return rows;
}
// Builds the expected strings with the time trimmed, since the sort gives rows back trimmed. For
// example, "" becomes "|untimed".
QStringList joined(const QStringList& times)
{
    QStringList out;
    for (const TimedEntry& e : rowsAt(times)) out << e.time.trimmed() + "|" + e.entry;
    return out;
}

// ---- The key --------------------------------------------------------------------------------

TEST(TimeSortKey, ClassPrefixComesFromAmPmAndTheHour)
{
    // From these cases: 12 AM gives "ad", 1–9 AM "ae", 10–11 AM "am", 12 PM "bb", 1–9 PM "pm", and
    // 10 PM or more "zz". Without AM/PM, "12…" gives "ac" and other two-digit hours give "ab".
    // Anything else gets no prefix under First and "aa" under Last.
    const struct { const char* time; const char* first; const char* last; } cases[] = {
        {"12:15 AM", "ad", "ad"}, {"1:00 AM", "ae", "ae"},  {"09:45 AM", "ae", "ae"}, {"10:30 AM", "am", "am"},
        {"11:00 am", "am", "am"}, {"12:00 PM", "bb", "bb"}, {"3:00 PM", "pm", "pm"},  {"10:15 pm", "zz", "zz"},
        {"11:00 PM", "zz", "zz"}, {"13:00 PM", "zz", "zz"}, {"14:00", "ab", "ab"},    {"10", "ab", "ab"},
        {"12", "ac", "ac"},       {"12:30", "ac", "ac"},    {"9:00", "", "aa"},       {"", "", "aa"},
        {"noon", "", "aa"},       {" 9:00 AM", "ae", "ae"},  // the hour is read from " 9", trimmed
        {"9:00 AM ", "", "aa"},   // a time ending in a blank has no AM or PM
        {"10:00 PM ", "ab", "ab"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(data::timeClassPrefix(c.time, First), QString(c.first)) << '"' << c.time << '"';
        EXPECT_EQ(data::timeClassPrefix(c.time, Last), QString(c.last)) << '"' << c.time << '"';
    }
    // The trailing blank leaves " 9:00 AM " without AM/PM, so Last gives "aa". The trimmed time
    // "9:00 AM", then "zzz", then the trimmed "Gym" follow.
    EXPECT_EQ(data::timeSortKey(" 9:00 AM ", "  Gym ", Last), QStringLiteral("aa9:00 AMzzzGym"));
    // An empty time with First has no prefix, so the key is just "zzz" plus the entry.
    EXPECT_EQ(data::timeSortKey("", "Lunch", First), QStringLiteral("zzzLunch"));
}

TEST(TimeSortKey, ComparesAsciiLettersWithoutCaseAndNothingElse)
{
    // Digits and the blank rank before letters, and a shorter prefix ranks first.
    const struct { const char* a; const char* b; int sign; } cases[] = {
        {"abc", "ABD", -1}, {"x", "X", 0},   {"a", "ab", -1},     {"9", "a", -1},
        {"zz1", "zzz", -1}, {"apple", "Zed", -1}, {"a b", "ab", -1},
        {"Zebra", "\xc3\xa9" "clair", -1},  // no locale collation: é ranks after every ASCII letter
    };
    // Reduces any comparison result to -1, 0 or 1. The second check makes sure swapping the
    // arguments flips the sign.
    auto sign = [](int v) { return (v > 0) - (v < 0); };
    for (const auto& c : cases) {
        EXPECT_EQ(sign(data::compareTimeSortKeys(QString::fromUtf8(c.a), QString::fromUtf8(c.b))), c.sign)
            << c.a << " " << c.b;
        EXPECT_EQ(sign(data::compareTimeSortKeys(QString::fromUtf8(c.b), QString::fromUtf8(c.a))), -c.sign)
            << c.b << " " << c.a;
    }
}

// ---- A day's entries ----------------------------------------------------------------------------

TEST(TimeSort, OrdersTheDayByClassThenTimeText)
{
    // One time from each class, listed in reverse order, plus an untimed entry and the classless
    // "9:00".
    const QStringList ladder{"",        "11:00 PM", "3:00 PM", "12:00 PM", "10:30 AM",
                             "1:00 AM", "12:15 AM", "12",      "14:00",    "9:00"};
    const struct {
        const char* what;
        QStringList times;
        SortTimeOption option;
        QStringList order;
    } cases[] = {
        {"AM and PM", {"3:00 PM", "12:15 AM", "10:30 AM", "11:00 PM", "12:00 PM", "1:00 AM"}, First,
         {"12:15 AM", "1:00 AM", "10:30 AM", "12:00 PM", "3:00 PM", "11:00 PM"}},
        {"AM and PM", {"3:00 PM", "12:15 AM", "10:30 AM", "11:00 PM", "12:00 PM", "1:00 AM"}, Last,
         {"12:15 AM", "1:00 AM", "10:30 AM", "12:00 PM", "3:00 PM", "11:00 PM"}},
        {"text order inside a class", {"9:30 AM", "1:00 AM", "09:45 AM", "9:05 AM"}, First,
         {"09:45 AM", "1:00 AM", "9:05 AM", "9:30 AM"}},
        // 9:00 has no class under First and sorts by its digit; untimed entries sort after "zz1".
        {"every class", ladder, First,
         {"9:00", "14:00", "12", "12:15 AM", "1:00 AM", "10:30 AM", "12:00 PM", "3:00 PM", "11:00 PM", ""}},
        // Under Last both fall in "aa", where a digit comes before "zzz".
        {"every class", ladder, Last,
         {"9:00", "", "14:00", "12", "12:15 AM", "1:00 AM", "10:30 AM", "12:00 PM", "3:00 PM", "11:00 PM"}},
        {"24-hour times before AM and PM", {"8:00 AM", "16:30", "12:00 PM", "23:15"}, First,
         {"16:30", "23:15", "8:00 AM", "12:00 PM"}},
    };
    // For example, with First "16:30" keys as "ab16:30…" and "8:00 AM" as "ae8:00 AM…", so 24-hour
    // times lead.
    for (const auto& c : cases)
        EXPECT_EQ(sortRows(rowsAt(c.times), c.option), joined(c.order)) << c.what << ", " << name(c.option);
}

// The sort keeps rows whose keys are equal in their input order, so it must be stable.
TEST(TimeSort, SameTimeFollowsEntriesAndEqualKeysKeepTheirRows)
{
    // 10:00 am and 10:00 AM are one class; their entries decide, without regard to case.
    EXPECT_EQ(sortRows({{"10:00 AM", "beta"}, {"10:00 am", "Alpha"}}, First),
              QStringList({"10:00 am|Alpha", "10:00 AM|beta"}));
    // Keys equal without regard to case stay in row order, each row keeping its own spelling.
    EXPECT_EQ(sortRows({{"10:00 am", "Call"}, {"10:00 AM", "call"}}, First),
              QStringList({"10:00 am|Call", "10:00 AM|call"}));
    EXPECT_EQ(sortRows({{"10:00 AM", "call"}, {"10:00 am", "Call"}}, First),
              QStringList({"10:00 AM|call", "10:00 am|Call"}));
}

// "9:00zz" has no AM/PM and a one-digit hour, so under First its key starts with the digit '9'.
// That puts it ahead of every lettered key.
TEST(TimeSort, RowsComeBackTrimmedAndPackedWithTheirOwnText)
{
    // Sized to the whole day, so every slot goes through the sort and the record check.
    QList<TimedEntry> rows(data::DaySlotCount);
    rows[0] = {"  3:00 PM", " Tea  "};
    rows[3] = {"   ", "   "};          // blanks only: dropped
    rows[5] = {"9:00zz", "Lunch"};      // "zz" ending a time
    rows[7] = {"11:00 PM", "Buzzzer zzz"};
    rows[9] = {"", "zzz"};
    rows[12] = {"7:00 AM", ""};         // a time without an entry keeps its time
    for (SortTimeOption option : {First, Last}) {
        const QStringList out = sortRows(rows, option);
        EXPECT_EQ(out.size(), 5);
        for (const char* row : {"3:00 PM|Tea", "9:00zz|Lunch", "11:00 PM|Buzzzer zzz", "|zzz", "7:00 AM|"})
            EXPECT_TRUE(out.contains(row)) << row << " under " << name(option);
    }
    EXPECT_EQ(sortRows(rows, First).first(), QStringLiteral("9:00zz|Lunch"));
}

TEST(TimeSort, WorkArraysAreSortedIntoTheFirstElements)
{
    // The time and text of an entry sit at the same index in the two arrays.
    data::DayWorkArray times, texts;
    times[2] = "3:00 PM";
    texts[2] = "Tea";
    texts[6] = " Lunch ";
    times[11] = "8:00 AM";
    texts[11] = "Walk";
    times[14] = "junk";  // elements 14 and 15 are never part of the day
    texts[15] = "junk";
    // Under Last the untimed " Lunch " keys as "aazzzLunch". It sorts before "ae8:00 AM…" and
    // "pm3:00 PM…", which gives Lunch, Walk, Tea.
    const data::DayRecord rec = data::sortDayEntriesByTime(times, texts, Last);

    EXPECT_EQ(times[0], QString(""));
    EXPECT_EQ(texts[0], QStringLiteral("Lunch"));
    EXPECT_EQ(times[1], QStringLiteral("8:00 AM"));
    EXPECT_EQ(times[2], QStringLiteral("3:00 PM"));
    EXPECT_EQ(texts[2], QStringLiteral("Tea"));
    // Every element past the sorted entries comes back null, including the junk in 14 and 15.
    for (int r = 3; r < 16; ++r) EXPECT_TRUE(times[r].isNull() && texts[r].isNull()) << r;
    EXPECT_TRUE(rec.isFull());
    EXPECT_EQ(rec.SlotText[1], data::DayRecord::fitField("Walk", data::SlotTextWidth));
    // An empty slot's time field is ten blanks.
    EXPECT_EQ(rec.SlotTime[3], QString(10, ' '));

    // A day of one entry, wherever it stands and however it is padded, and a day of blanks only.
    const struct {
        const char* what;
        int at;
        QString time, text;
        QString wantTime, wantText;
    } singles[] = {
        {"an untimed entry", 6, "", " Lunch ", "", "Lunch"},
        {"a timed entry in the last slot", 13, " 9:00 AM ", "Gym  ", "9:00 AM", "Gym"},
        {"a time alone", 0, "7:00 PM", "", "7:00 PM", ""},
        {"blanks only", 3, "   ", "    ", "", ""},
    };
    for (const auto& c : singles) {
        SCOPED_TRACE(c.what);
        data::DayWorkArray oneTimes, oneTexts;
        oneTimes[c.at] = c.time;
        oneTexts[c.at] = c.text;
        // Junk outside the day must be cleared even when only one entry is sorted.
        oneTimes[15] = "junk";
        const data::DayRecord one = data::sortDayEntriesByTime(oneTimes, oneTexts, First);
        EXPECT_EQ(oneTimes[0], c.wantTime);
        EXPECT_EQ(oneTexts[0], c.wantText);
        for (int r = 1; r < 16; ++r) EXPECT_TRUE(oneTimes[r].isNull() && oneTexts[r].isNull()) << r;
        EXPECT_TRUE(one.isFull());
        EXPECT_EQ(one.SlotTime[0], data::DayRecord::fitField(c.wantTime, data::SlotTimeWidth));
        EXPECT_EQ(one.SlotText[0], data::DayRecord::fitField(c.wantText, data::SlotTextWidth));
        // Slot 13 is the last slot that the "last slot" case fills; here it shows the blank
        // 50-wide text field when that slot is empty.
        EXPECT_EQ(one.SlotText[13], QString(50, ' '));
    }

    // Arrays holding only null strings still yield a full record of blanks.
    data::DayWorkArray none, noneTexts;
    const data::DayRecord blank = data::sortDayEntriesByTime(none, noneTexts, First);
    EXPECT_TRUE(blank.isFull());
    EXPECT_EQ(blank.SlotText[0], QString(50, ' '));
}

// ---- Calendar lines --------------------------------------------------------------------------

TEST(CalendarSort, SplitsALeadingTimeEndingInAmOrPm)
{
    // A time is split off only when the line starts with digits, a blank and AM or PM. It keeps
    // its leading blank, and the entry is trimmed. Otherwise the whole trimmed line becomes the
    // entry.
    const struct { const char* line; const char* time; const char* entry; } cases[] = {
        {"9:30 AM Meeting", "9:30 AM", "Meeting"},
        {"09:30 AM Meeting", "09:30 AM", "Meeting"},
        {"10:15 pm  Call ", "10:15 pm", "Call"},
        {"9:30 AM", "9:30 AM", ""},
        {" 9:30 AM x", " 9:30 AM", "x"},
        {"9:30AM Meeting", "", "9:30AM Meeting"},  // no blank before AM: untimed
        {"14:00 Meeting", "", "14:00 Meeting"},
        {"  Lunch ", "", "Lunch"},
        {"9:", "", "9:"},
        {"", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(data::splitCalendarLine(c.line), (TimedEntry{c.time, c.entry})) << '"' << c.line << '"';
}

// The ten lines are sorted in place. Blank lines are dropped and the rest are packed to the front,
// leaving null strings behind.
TEST(CalendarSort, SortsADaysTenLines)
{
    using Lines = std::array<QString, data::CalendarDayLines>;
    // Under First "Lunch" keys as "zzzLunch", which falls after "zz10:15 pm…" because '1' ranks
    // before 'z'. Under Last it becomes "aazzzLunch" and comes first.
    const struct {
        Lines in;
        SortTimeOption option;
        QStringList out;
    } cases[] = {
        {{"Lunch", "", "9:30 AM Meeting", "12:00 PM Review", "10:15 pm Call"}, First,
         {"9:30 AM Meeting", "12:00 PM Review", "10:15 pm Call", "Lunch"}},
        {{"Lunch", "", "9:30 AM Meeting", "12:00 PM Review", "10:15 pm Call"}, Last,
         {"Lunch", "9:30 AM Meeting", "12:00 PM Review", "10:15 pm Call"}},
        {{"Lunch", "", "9:00 AM Meeting"}, First, {"9:00 AM Meeting", "Lunch"}},
        // Lines that count as untimed follow the timed ones under First.
        {{"9:30AM Meeting", "14:00 Meeting", "1:00 AM Early", "09:30 AM Meeting"}, First,
         {"09:30 AM Meeting", "1:00 AM Early", "14:00 Meeting", "9:30AM Meeting"}},
        {{" ", "9:30 AM", "", "   Nap  ", "10:00 PM Jazz zzz", "", "", "", "", "zz top"}, First,
         {"9:30 AM", "10:00 PM Jazz zzz", "Nap", "zz top"}},
        {{}, Last, {}},
    };
    for (const auto& c : cases) {
        Lines lines = c.in;
        data::sortCalendarLinesByTime(lines, c.option);
        for (int k = 0; k < data::CalendarDayLines; ++k)
            EXPECT_EQ(lines[k], k < c.out.size() ? c.out[k] : QString()) << "line " << k + 1 << ", " << name(c.option);
    }
}

// ---- The stored choice -------------------------------------------------------------------------

class TimeSortChoice : public ProgramTest {};

// Only a leading 1, even after a blank or before other text, selects Last. A missing file, empty
// text or any other value gives First.
TEST_F(TimeSortChoice, ReadsTheLeadingNumberOfItsRecord)
{
    EXPECT_EQ(data::readSortTimeChoice(settings::PlannerSortTimeRec), First) << "no file";
    const struct {
        const char* text;
        SortTimeOption option;
    } cases[] = {
        {"", First},      {"0", First}, {"1", Last},   {" 1", Last},
        {"1 Last", Last}, {"2", First}, {"-1", First}, {"Last", First},
    };
    for (const auto& c : cases) {
        // Each case overwrites the record before reading it back.
        ASSERT_TRUE(settings::writeSettingString(settings::PlannerSortTimeRec, c.text));
        EXPECT_EQ(data::readSortTimeChoice(settings::PlannerSortTimeRec), c.option) << '"' << c.text << '"';
    }
}

TEST_F(TimeSortChoice, WritesZeroOrOneIntoItsOwnRecord)
{
    ASSERT_TRUE(data::writeSortTimeChoice(settings::PlannerSortTimeRec, Last));
    ASSERT_TRUE(data::writeSortTimeChoice(settings::CalendarSortTimeRec, First));
    const QByteArray bytes = fileBytes("GColor3.Fil");
    // Records take 20 bytes each, so record 58 starts at byte 1140. It begins with the two bytes
    // shown and then the digit.
    EXPECT_EQ(bytes.mid(57 * 20, 3), QByteArray("\x01\x00" "1", 3));  // record 58, planner
    EXPECT_EQ(bytes.mid(55 * 20, 3), QByteArray("\x01\x00" "0", 3));  // record 56, calendar
    // Writing one record leaves the other intact, since both read back as written.
    EXPECT_EQ(data::readSortTimeChoice(settings::PlannerSortTimeRec), Last);
    EXPECT_EQ(data::readSortTimeChoice(settings::CalendarSortTimeRec), First);
}

TEST_F(TimeSortChoice, UnusableSettingsFileGivesFirst)
{
    // A folder with the settings file's name makes the write fail, and the read then falls back to
    // First.
    ASSERT_TRUE(QDir(folder()).mkdir("GColor3.Fil"));
    EXPECT_FALSE(data::writeSortTimeChoice(settings::PlannerSortTimeRec, Last));
    EXPECT_EQ(data::readSortTimeChoice(settings::PlannerSortTimeRec), First);
}

}  // namespace
