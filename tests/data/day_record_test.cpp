#include "data/day_record.h"

#include "data/time_sort.h"
#include "platform/file_faults.h"
#include "support/fixture.h"

#include <QDir>

#include <random>
#include <set>

using data::DayReadStatus;
using data::DayRecord;
using data::PlannerDayState;
using data::SortTimeOption;
using testing_support::ProgramTest;

namespace {

// The bytes a field holds: text, blank-padded to the width.
QByteArray field(const QByteArray& text, int width)
{
    return text + QByteArray(width - text.size(), ' ');
}

// The 900 bytes of a record whose order hold `pairs` in order and whose flag is "Full".
QByteArray fullRecordBytes(const QList<std::pair<QByteArray, QByteArray>>& pairs)
{
    QByteArray times, texts;
    for (int k = 0; k < data::DaySlotCount; ++k) {
        times += field(k < pairs.size() ? pairs[k].first : QByteArray(), data::SlotTimeWidth);
        texts += field(k < pairs.size() ? pairs[k].second : QByteArray(), data::SlotTextWidth);
    }
    return times + texts + field("Full", data::DayFlagWidth) + QByteArray(50, '\0');
}

// ---- Record numbers ---------------------------------------------------------------------------

TEST(DayRecordNumber, FollowsTheDayThenMonthRule)
{
    const struct { int day, month, number; } cases[] = {
        {1, 1, 11},   {5, 3, 53},    {10, 1, 101},  {30, 9, 309},  {1, 10, 321},  {31, 12, 431},
        {1, 2, 12},   {31, 8, 318},  {29, 2, 292},  {31, 1, 311},  {5, 10, 325},  {30, 11, 390},
        {31, 10, 351}, {1, 11, 361}, {1, 12, 401},
        // Out of range: never a record.
        {0, 1, 0},    {32, 1, 0},    {1, 0, 0},     {1, 13, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(data::dayRecordNumber(c.day, c.month), c.number) << c.day << "/" << c.month;
    EXPECT_EQ(data::dayRecordNumber(QDate()), 0);
}

TEST(DayRecordNumber, EveryDateHasItsOwnNumberAndSixtyFiveAreNeverUsed)
{
    std::set<int> used;
    for (int year : {2024, 2025}) {
        std::set<int> ofYear;
        for (QDate d(year, 1, 1); d.year() == year; d = d.addDays(1)) {
            const int n = data::dayRecordNumber(d);
            ASSERT_GE(n, 1);
            ASSERT_LE(n, data::HighestDayRecordNumber);
            ofYear.insert(n);
        }
        EXPECT_EQ(int(ofYear.size()), QDate(year, 1, 1).daysInYear()) << year;  // all distinct
        EXPECT_EQ(ofYear.count(292), year == 2024 ? 1u : 0u) << "29 February only in the leap year";
        used.insert(ofYear.begin(), ofYear.end());
    }

    std::set<int> expectedUnused{302, 312, 314, 316, 319};
    for (int n = 1; n <= 10; ++n) expectedUnused.insert(n);
    for (int n = 20; n <= 320; n += 10) expectedUnused.insert(n);
    for (int n = 352; n <= 360; ++n) expectedUnused.insert(n);
    for (int n = 391; n <= 400; ++n) expectedUnused.insert(n);
    ASSERT_EQ(expectedUnused.size(), 65u);

    std::set<int> unused;
    for (int n = 1; n <= data::HighestDayRecordNumber; ++n)
        if (!used.count(n)) unused.insert(n);
    EXPECT_EQ(unused, expectedUnused);
}

// ---- The year file ----------------------------------------------------------------------------

class DayRecordFile : public ProgramTest {
protected:
    QByteArray recordAt(int year, int n)
    {
        return fileBytes(data::plannerYearFile(year)).mid((n - 1) * data::DayRecordLength, data::DayRecordLength);
    }
    static void setRow(PlannerDayState& s, int r, const QString& time, const QString& text)
    {
        s.DayTimes[r] = time;
        s.DayTexts[r] = text;
    }
};

TEST_F(DayRecordFile, AnUpdateReadsAndWritesItsDateThroughOneOpening)
{
    const QDate date(2026, 1, 1);
    writeFile(" 2026.Cal", QByteArray(10 * 900, '\0') + fullRecordBytes({{"", "Gym"}}));
    using platform::FileFaults;

    {
        // A second opening for writing would fail; the update makes none, so the write lands.
        PlannerDayState s;
        const data::DayUpdateScope update(s, date);
        FileFaults::failNext(FileFaults::OpenForWriting, 1, 1);
        ASSERT_EQ(s.readDayForUpdate(date), DayReadStatus::Read);
        setRow(s, 1, "", "Lunch");
        EXPECT_TRUE(s.storeSortedDay(date, SortTimeOption::First));
        FileFaults::disarm();
    }
    EXPECT_TRUE(recordAt(2026, 11).contains("Lunch"));

    {
        // Opened read-only for the read: the write is refused and the file keeps every byte.
        const QByteArray before = fileBytes(" 2026.Cal");
        PlannerDayState s;
        const data::DayUpdateScope update(s, date);
        FileFaults::failNext(FileFaults::OpenForWriting);
        ASSERT_EQ(s.readDayForUpdate(date), DayReadStatus::Read);
        setRow(s, 2, "", "Tea");
        EXPECT_FALSE(s.storeSortedDay(date, SortTimeOption::First));
        EXPECT_EQ(fileBytes(" 2026.Cal"), before);
    }

    // A date of another year written inside the scope goes to its own year's file, and the scope
    // holds nothing once it ends.
    PlannerDayState s;
    {
        const data::DayUpdateScope update(s, date);
        setRow(s, 0, "", "Next year");
        ASSERT_TRUE(s.storeSortedDay(QDate(2027, 1, 1), SortTimeOption::First));
    }
    EXPECT_EQ(s.UpdateFile, nullptr);
    EXPECT_TRUE(recordAt(2027, 11).contains("Next year"));
    EXPECT_FALSE(fileBytes(" 2026.Cal").contains("Next year"));
}

TEST_F(DayRecordFile, YearFileNameBeginsWithABlankAndIsFoundWhateverItsCase)
{
    EXPECT_EQ(data::plannerYearFile(2013), QStringLiteral(" 2013.Cal"));

    // A file without the blank is another file and is never read.
    writeFile("2013.Cal", fullRecordBytes({{"9:00 AM", "Stray"}}));
    DayRecord rec;
    EXPECT_EQ(data::readDayRecord(2013, 11, rec), DayReadStatus::PastEnd);
    EXPECT_FALSE(rec.isFull());
    EXPECT_TRUE(fileExists(" 2013.Cal"));  // the first read leaves an empty file behind
    EXPECT_EQ(fileBytes(" 2013.Cal").size(), 0);

    // Another spelling of the right name is the same file, for reading and for writing.
    writeFile(" 2014.CAL", fullRecordBytes({{"9:00 AM", "Found"}}));
    ASSERT_EQ(data::readDayRecord(2014, 1, rec), DayReadStatus::Read);
    EXPECT_EQ(rec.SlotText[0].trimmed(), QStringLiteral("Found"));
    EXPECT_TRUE(data::storeDayRecord(2014, 2, rec));
    EXPECT_FALSE(QDir(folder()).entryList(QDir::Files).contains(QStringLiteral(" 2014.Cal")));
    EXPECT_EQ(fileBytes(" 2014.CAL").size(), 2 * data::DayRecordLength);
}

TEST_F(DayRecordFile, SavedDayHoldsItsEntriesInTimeOrderAtItsOffset)
{
    const struct {
        SortTimeOption option;
        QList<std::pair<QByteArray, QByteArray>> order;
    } cases[] = {
        {SortTimeOption::First, {{"9:00 AM", "Gym"}, {"12:00 PM", "Review"}, {"3:00 PM", "Call Bob"}, {"", "Lunch"}}},
        {SortTimeOption::Last, {{"", "Lunch"}, {"9:00 AM", "Gym"}, {"12:00 PM", "Review"}, {"3:00 PM", "Call Bob"}}},
        // A time ending in a blank has no AM or PM: no class under First, the untimed class under Last.
        {SortTimeOption::Last,
         {{"9:30 AM", "Early"}, {"", "Lunch"}, {"9:00 AM", "Gym"}, {"12:00 PM", "Review"}, {"3:00 PM", "Call Bob"}}},
    };
    for (const auto& c : cases) {
        PlannerDayState s;
        setRow(s, 0, "3:00 PM", "Call Bob");
        setRow(s, 2, "", "Lunch");
        setRow(s, 5, " 9:00 AM", "  Gym ");
        if (c.order.size() == 5) setRow(s, 12, "9:30 AM ", " Early");
        setRow(s, 9, "12:00 PM", "Review");
        s.DayTimes[15] = "stale";

        ASSERT_TRUE(s.storeSortedDay(QDate(2026, 3, 5), c.option));
        EXPECT_EQ(s.SelYear, 2026);
        EXPECT_EQ(s.SelRecNo, 53);
        EXPECT_EQ(fileBytes(" 2026.Cal").size(), 53 * data::DayRecordLength);
        EXPECT_EQ(recordAt(2026, 53), fullRecordBytes(c.order));

        // The work arrays come out sorted and trimmed, everything after the entries unset.
        for (int r = 0; r < 16; ++r) {
            if (r < c.order.size()) {
                EXPECT_EQ(s.DayTimes[r], QString::fromLatin1(c.order[r].first)) << r;
                EXPECT_EQ(s.DayTexts[r], QString::fromLatin1(c.order[r].second)) << r;
            } else {
                EXPECT_TRUE(s.DayTimes[r].isNull() && s.DayTexts[r].isNull()) << r;
            }
        }

        DayRecord back;
        ASSERT_EQ(data::readDayRecord(2026, 53, back), DayReadStatus::Read);
        EXPECT_EQ(back.toBytes(), s.CurDay.toBytes());
    }
}

TEST_F(DayRecordFile, BlankDayIsStoredAsFourteenBlankSlotsMarkedFull)
{
    PlannerDayState s;
    ASSERT_TRUE(s.storeSortedDay(QDate(2026, 12, 12), SortTimeOption::First));
    EXPECT_EQ(recordAt(2026, 412), fullRecordBytes({}));

    DayRecord back;
    ASSERT_EQ(data::readDayRecord(2026, 412, back), DayReadStatus::Read);
    EXPECT_TRUE(back.isFull());
}

TEST_F(DayRecordFile, RecordsNeverWrittenReadAsEmptyDays)
{
    DayRecord rec;
    rec.DayFlag = "Full";
    ASSERT_TRUE(data::storeDayRecord(2027, 431, rec));
    EXPECT_EQ(fileBytes(" 2027.Cal").size(), 431 * data::DayRecordLength);

    for (int n : {11, 292, 430}) {
        DayRecord gap;
        EXPECT_EQ(data::readDayRecord(2027, n, gap), DayReadStatus::Read) << n;
        EXPECT_FALSE(gap.isFull()) << n;
    }
    DayRecord last;
    ASSERT_EQ(data::readDayRecord(2027, 431, last), DayReadStatus::Read);
    EXPECT_TRUE(last.isFull());

    // Past the end of a short file.
    ASSERT_TRUE(data::storeDayRecord(2028, 11, last));
    DayRecord past = last;
    EXPECT_EQ(data::readDayRecord(2028, 12, past), DayReadStatus::PastEnd);
    EXPECT_FALSE(past.isFull());
}

TEST_F(DayRecordFile, FieldsAreCutAtTheirWidthAndStoredAsWindows1252)
{
    PlannerDayState s;
    const QString longText = QString("Fifty characters of entry text, then some: ") + "ABCDEFGHIJKL";
    ASSERT_GT(longText.size(), 50);
    setRow(s, 0, "10:00:00 AM", longText);
    setRow(s, 1, "11:00 AM", QString::fromUtf8("Caf\u00e9 \u2013 \u65e5\u672c \U0001F600!"));
    setRow(s, 2, "11:30 AM", "After");
    ASSERT_TRUE(s.storeSortedDay(QDate(2026, 1, 1), SortTimeOption::First));

    EXPECT_EQ(recordAt(2026, 11),
              fullRecordBytes({{"10:00:00 A", longText.left(50).toLatin1()},
                               {"11:00 AM", "Caf\xe9 \x96 ?? ?!"},
                               {"11:30 AM", "After"}}));
    EXPECT_EQ(s.CurDay.SlotText[0], longText.left(50));
    EXPECT_EQ(s.CurDay.SlotText[1].size(), data::SlotTextWidth);
}

TEST_F(DayRecordFile, UnreadableYearFileIsAnErrorNotAnEmptyDay)
{
    ASSERT_TRUE(QDir(folder()).mkdir(" 2026.Cal"));  // cannot be opened as a file

    DayRecord rec;
    EXPECT_EQ(data::readDayRecord(2026, 11, rec), DayReadStatus::Error);
    EXPECT_FALSE(rec.isFull());

    PlannerDayState s;
    s.DayTexts[0] = "left from the day before";
    EXPECT_EQ(s.readDayForUpdate(QDate(2026, 1, 1)), DayReadStatus::Error);
    EXPECT_TRUE(s.DayTexts[0].isNull()) << "nothing of another day may be carried into a write";
    s.DayTexts[0] = "Entry";
    EXPECT_FALSE(s.storeSortedDay(QDate(2026, 1, 1), SortTimeOption::First));

    // Numbers out of range are refused both ways.
    for (int n : {0, -1, 432}) {
        EXPECT_EQ(data::readDayRecord(2025, n, rec), DayReadStatus::Error) << n;
        EXPECT_FALSE(data::storeDayRecord(2025, n, rec)) << n;
    }
    EXPECT_FALSE(s.storeSortedDay(QDate(), SortTimeOption::First));
    EXPECT_FALSE(fileExists(" 2025.Cal"));
}

TEST_F(DayRecordFile, ReadForUpdateFillsTheWorkArraysOnlyFromAFullDay)
{
    const QByteArray full = fullRecordBytes({{" 9:00 AM", "  Gym  "}, {"", "Lunch"}});
    QByteArray lowerCaseFlag = full;
    lowerCaseFlag.replace(840, 10, "full      ");  // the flag's letter case counts
    const QByteArray before = QByteArray(10 * 900, '\0');  // records 1 to 10

    PlannerDayState s;
    s.LoadedYear = 1999;
    writeFile(" 2026.Cal", before + full);  // record 11: 1 January
    ASSERT_EQ(s.readDayForUpdate(QDate(2026, 1, 1)), DayReadStatus::Read);
    EXPECT_EQ(s.SelDate, QDate(2026, 1, 1));
    EXPECT_EQ(s.SelYear, 2026);
    EXPECT_EQ(s.SelRecNo, 11);
    EXPECT_EQ(s.LoadedYear, 1999) << "the caller decides when the read counts as loaded";
    EXPECT_EQ(s.DayTimes[0], QStringLiteral("9:00 AM"));
    EXPECT_EQ(s.DayTexts[0], QStringLiteral("Gym"));
    EXPECT_EQ(s.DayTimes[1], QString(""));
    EXPECT_EQ(s.DayTexts[1], QStringLiteral("Lunch"));
    EXPECT_EQ(s.DayTexts[13], QString(""));
    EXPECT_TRUE(s.DayTexts[14].isNull());

    const struct { QByteArray file; DayReadStatus status; } empties[] = {
        {before + lowerCaseFlag, DayReadStatus::Read},
        {before + QByteArray(900, '\0'), DayReadStatus::Read},
        {before, DayReadStatus::PastEnd},
    };
    for (const auto& c : empties) {
        writeFile(" 2026.Cal", c.file);
        EXPECT_EQ(s.readDayForUpdate(QDate(2026, 1, 1)), c.status);
        EXPECT_FALSE(s.CurDay.isFull());
        for (int r = 0; r < 16; ++r) EXPECT_TRUE(s.DayTimes[r].isNull() && s.DayTexts[r].isNull()) << r;
    }
}

// ---- Damaged files ------------------------------------------------------------------------------

TEST_F(DayRecordFile, TruncatedFileKeepsTheFieldsItStillHolds)
{
    const QByteArray whole = fullRecordBytes({{"9:00 AM", "Gym"}, {"10:00 AM", "Call"}});
    for (int length : {1, 15, 139, 200, 845, 849, 850, 899}) {
        writeFile(" 2026.Cal", whole.left(length));
        DayRecord rec;
        ASSERT_EQ(data::readDayRecord(2026, 1, rec), DayReadStatus::Read) << length;
        EXPECT_EQ(rec.isFull(), length >= 850) << "a cut flag is not a saved day: " << length;
        QByteArray bytes;
        ASSERT_EQ(data::DayRecordFile(2026).read(1, bytes), DayReadStatus::Read) << length;
        EXPECT_EQ(bytes.size(), 900) << length;
        EXPECT_EQ(DayRecord::isFull(bytes), length >= 850) << "read as bytes: " << length;
        const QByteArray back = rec.toBytes();
        for (int k = 0; k < data::DaySlotCount; ++k) {
            const int timeEnd = (k + 1) * data::SlotTimeWidth, textEnd = 140 + (k + 1) * data::SlotTextWidth;
            if (timeEnd <= length) {
                EXPECT_EQ(rec.SlotTime[k], QString::fromLatin1(whole.mid(timeEnd - 10, 10)));
            }
            if (textEnd <= length) {
                EXPECT_EQ(rec.SlotText[k], QString::fromLatin1(whole.mid(textEnd - 50, 50)));
            }
            EXPECT_EQ(rec.SlotTime[k].size(), data::SlotTimeWidth);
            EXPECT_EQ(rec.SlotText[k].size(), data::SlotTextWidth);
        }
        EXPECT_EQ(back.left(std::min(length, 850)), whole.left(std::min(length, 850))) << length;
    }
}

// Blank and never-written fields, most of any day, read and write back byte for byte, and so do
// fields that only nearly are: a last character, a single zero among blanks, a blank among zeros.
TEST(DayRecordBytes, BlankAndNeverWrittenFieldsAndTheirNearMissesRoundTrip)
{
    QByteArray bytes(900, '\0');
    bytes.replace(0, 10, QByteArray(10, ' '));                              // time 1: blank
    bytes.replace(10, 10, QByteArray(9, ' ') + "x");                        // time 2: a last character
    bytes.replace(20, 10, QByteArray(4, ' ') + '\0' + QByteArray(5, ' '));  // time 3: one zero
    bytes.replace(30, 10, QByteArray(9, '\0') + ' ');                       // time 4: one blank
    // times 5 to 14 stay zero: never written
    bytes.replace(140, 50, QByteArray(50, ' '));           // text 1: blank
    bytes.replace(190, 50, "Gym" + QByteArray(47, ' '));   // text 2
    bytes.replace(240, 50, QByteArray(49, ' ') + "\x80");  // text 3: the euro sign last
    bytes.replace(840, 10, "Full      ");
    const DayRecord record = DayRecord::fromBytes(bytes);
    EXPECT_EQ(record.SlotTime[0], QString(10, ' '));
    EXPECT_EQ(record.SlotTime[4], QString(10, QChar(0)));
    EXPECT_EQ(record.SlotText[2].right(1), QString(QChar(0x20AC)));
    EXPECT_EQ(record.toBytes(), bytes.left(850) + QByteArray(50, '\0'));

    // Fields set one by one, whatever text object holds them, give the same bytes.
    DayRecord built;
    for (int k = 0; k < data::DaySlotCount; ++k) {
        built.SlotTime[k] = QString(10, ' ');
        built.SlotText[k] = DayRecord::fitField(QString(), data::SlotTextWidth);
    }
    built.SlotText[1] = DayRecord::fitField("Gym", data::SlotTextWidth);
    built.DayFlag = DayRecord::fitField("Full", data::DayFlagWidth);
    EXPECT_EQ(built.toBytes(), fullRecordBytes({{"", ""}, {"", "Gym"}}));
    // A field changed in place after the read is the only one that changes.
    DayRecord changed = DayRecord::fromBytes(bytes);
    changed.SlotTime[0][0] = u'9';
    EXPECT_EQ(changed.SlotTime[0], "9" + QString(9, ' '));
    EXPECT_EQ(DayRecord::fromBytes(bytes).SlotTime[0], QString(10, ' '));
    EXPECT_EQ(changed.toBytes().mid(10, 840), bytes.mid(10, 840));
}

// Whole records read and written back: every used byte comes back as it was and the unused tail
// as zeros. A record of zeros is a date never written; one differing byte anywhere in the used
// part, however near an end, makes it a record like any other.
TEST(DayRecordBytes, WholeRecordsRoundTripAndOnlyAllZeroOnesReadAsNeverWritten)
{
    const auto zerosWith = [](int at, char byte) {
        QByteArray bytes(900, '\0');
        bytes[at] = byte;
        return bytes;
    };
    QList<std::pair<QByteArray, QByteArray>> fourteen;
    for (int k = 0; k < data::DaySlotCount; ++k)
        fourteen.append({QByteArray::number(k + 1) + ":00 AM", "Entry \x80\x81\x9F\xFF " + QByteArray::number(k)});
    // An empty day whose flag's ten bytes are `flag`.
    const auto withFlag = [](const QByteArray& flag) { return fullRecordBytes({}).replace(840, 10, flag); };
    QByteArray tailOnly(900, '\0');
    tailOnly.replace(850, 50, QByteArray(50, '\xAB'));
    QByteArray odd =
        fullRecordBytes({{" 9:00 am ", "  Gym  "}, {"", "\t\x01tab"}, {"12:00 PM", QByteArray(50, '\x81')}});
    odd[899] = '\x7F';  // the unused tail is never read
    struct Case {
        const char* name;
        QByteArray bytes;
        bool full;
    };
    const Case cases[] = {
        {"never written", QByteArray(900, '\0'), false},
        {"never written, tail not zero", tailOnly, false},
        {"first byte set", zerosWith(0, 'x'), false},
        {"last byte of the times set", zerosWith(139, ' '), false},
        {"first byte of the texts set", zerosWith(140, '\x80'), false},
        {"last byte of the texts set", zerosWith(839, 'y'), false},
        {"last byte of the flag set", zerosWith(849, ' '), false},
        {"empty day", fullRecordBytes({}), true},
        {"one entry", fullRecordBytes({{"10:00 AM", "Gym"}}), true},
        {"untimed entries", fullRecordBytes({{"", "Call Mum"}, {"", "Pay rent"}}), true},
        {"fourteen entries, odd bytes", fullRecordBytes(fourteen), true},
        {"blanks kept inside fields, controls, undefined bytes", odd, true},
        {"flag with a control after its blanks", withFlag("Full     \x01"), false},
        {"flag after a blank", withFlag(" Full     "), false},
        {"flag in capitals", withFlag("FULL      "), false},
        {"flag with a no-break space", withFlag("Full\xA0     "), false},
        {"flag with zeros after it", withFlag(QByteArray("Full", 4) + QByteArray(6, '\0')), false},
        {"flag without its blanks' room", withFlag("Fullx     "), false},
    };
    for (const Case& c : cases) {
        const DayRecord record = DayRecord::fromBytes(c.bytes);
        EXPECT_EQ(record.isFull(), c.full) << c.name;
        EXPECT_EQ(DayRecord::isFull(c.bytes), c.full) << "as bytes: " << c.name;
        EXPECT_EQ(record.toBytes(), c.bytes.left(850) + QByteArray(50, '\0')) << c.name;
        for (int k = 0; k < data::DaySlotCount; ++k) {
            EXPECT_EQ(record.SlotTime[k].size(), data::SlotTimeWidth) << c.name;
            EXPECT_EQ(record.SlotText[k].size(), data::SlotTextWidth) << c.name;
        }
    }

    // Records read or made from the kept empty ones and then changed in place leave those alone:
    // the next never-written date and the next empty day are as they were.
    DayRecord changed = DayRecord::fromBytes(QByteArray(900, '\0'));
    changed.SlotText[3][0] = u'x';
    changed.DayFlag[0] = u'F';
    DayRecord fresh;
    fresh.SlotTime[0][0] = u'1';
    data::DayWorkArray times, texts;
    DayRecord sorted = data::sortDayEntriesByTime(times, texts, SortTimeOption::First);
    sorted.SlotText[0][0] = u'z';
    sorted.DayFlag[1] = u'U';
    EXPECT_EQ(DayRecord::fromBytes(QByteArray(900, '\0')).toBytes(), QByteArray(900, '\0'));
    EXPECT_EQ(DayRecord().toBytes(), QByteArray(900, '\0'));
    EXPECT_EQ(data::sortDayEntriesByTime(times, texts, SortTimeOption::First).toBytes(), fullRecordBytes({}));
    EXPECT_EQ(changed.toBytes().mid(140 + 3 * 50, 50), "x" + QByteArray(49, '\0'));
    EXPECT_EQ(sorted.toBytes().left(850), fullRecordBytes({{"", "z"}}).left(840) + "FUll      ");
}

// A day saved through the work arrays is stored as its entries, trimmed and in time order; read
// for an update and saved again unchanged, it gives the file the same bytes.
TEST_F(DayRecordFile, SavedDaysReadAndSavedAgainKeepEveryByte)
{
    using Pairs = QList<std::pair<QString, QString>>;
    using BytePairs = QList<std::pair<QByteArray, QByteArray>>;
    Pairs fourteen;
    BytePairs fourteenBytes;
    const char* const times[] = {"1:00 AM", "2:00 AM", "3:00 AM",  "4:00 AM",  "5:00 AM",  "6:00 AM", "7:00 AM",
                                 "8:00 AM", "9:00 AM", "10:00 AM", "11:00 AM", "12:00 PM", "1:00 PM", "2:00 PM"};
    for (int k = 0; k < data::DaySlotCount; ++k) {
        fourteen.append({times[k], QString("Entry %1 ").arg(k) + QChar(0x20AC)});
        fourteenBytes.append({times[k], "Entry " + QByteArray::number(k) + " \x80"});
    }
    struct Case {
        const char* name;
        Pairs rows;  // at rows 0, 1, ... of the work arrays
        BytePairs stored;
    };
    const Case cases[] = {
        {"nothing", {}, {}},
        {"one entry", {{"10:00 AM", "Gym"}}, {{"10:00 AM", "Gym"}}},
        {"one entry in a later row, blanks around it",
         {{"", ""}, {"", ""}, {"  10:00 AM ", "  Gym  "}},
         {{"10:00 AM", "Gym"}}},
        {"untimed", {{"", "Call Mum"}, {"", "Pay rent"}}, {{"", "Call Mum"}, {"", "Pay rent"}}},
        {"fourteen", fourteen, fourteenBytes},
        {"too long, not Latin",
         {{"10:00 AM extra", QString(60, QChar(0x0416))}},
         {{"10:00 AM e", QByteArray(50, '?')}}},
        {"Windows-1252 beyond Latin-1",
         {{"", QString("Caf") + QChar(0xE9) + QChar(0x2122) + QChar(0x0192)}},
         {{"", "Caf\xE9\x99\x83"}}},
    };
    for (const Case& c : cases) {
        const QDate date(2026, 3, 7);
        const int n = data::dayRecordNumber(date);
        PlannerDayState s;
        for (int r = 0; r < int(c.rows.size()); ++r) setRow(s, r, c.rows[r].first, c.rows[r].second);
        ASSERT_TRUE(s.storeSortedDay(date, SortTimeOption::First)) << c.name;
        EXPECT_EQ(recordAt(2026, n), fullRecordBytes(c.stored)) << c.name;
        const QByteArray file = fileBytes(" 2026.Cal");

        PlannerDayState again;
        ASSERT_EQ(again.readDayForUpdate(date), DayReadStatus::Read) << c.name;
        ASSERT_TRUE(again.storeSortedDay(date, SortTimeOption::First)) << c.name;
        EXPECT_EQ(fileBytes(" 2026.Cal"), file) << c.name;
    }
}

TEST_F(DayRecordFile, ArbitraryBytesReadBackUnshifted)
{
    std::mt19937 random(20261212);
    QByteArray file;
    for (int n = 0; n < 4; ++n) {
        QByteArray rec(900, '\0');
        for (char& b : rec) b = char(random() & 0xFF);
        if (n == 1) rec.replace(840, 10, "Full      ");  // random order in a day marked saved
        if (n == 2) rec.fill('\0');
        file += rec;
    }
    writeFile(" 2026.Cal", file);

    for (int n = 1; n <= 4; ++n) {
        DayRecord rec;
        ASSERT_EQ(data::readDayRecord(2026, n, rec), DayReadStatus::Read) << n;
        EXPECT_EQ(rec.toBytes().left(850), file.mid((n - 1) * 900, 850)) << n;
        EXPECT_EQ(rec.DayFlag.size(), data::DayFlagWidth);
    }

    // A writer taking the random day in goes through the trims and the sort without harm.
    writeFile(" 2026.Cal", QByteArray(10 * 900, '\0') + file.mid(900, 900));
    PlannerDayState s;
    ASSERT_EQ(s.readDayForUpdate(QDate(2026, 1, 1)), DayReadStatus::Read);
    ASSERT_TRUE(s.storeSortedDay(QDate(2026, 1, 1), SortTimeOption::Last));
    DayRecord back;
    ASSERT_EQ(data::readDayRecord(2026, 11, back), DayReadStatus::Read);
    EXPECT_TRUE(back.isFull());
}

}  // namespace
