#pragma once
// The planner's year files: one random-access file per year, one 900-byte record per date.
// Every reader and writer of a planner day goes through DayRecordFile (readDayRecord and
// storeDayRecord are its one-record forms), so the byte layout, the record-number rule and the
// failure rules live in this one place.

#include <QByteArray>
#include <QDate>
#include <QString>

#include <array>
#include <memory>
#include <optional>

namespace platform { class RecordFile; }

namespace data {

enum class SortTimeOption;

inline constexpr int DayRecordLength = 900;
inline constexpr int DaySlotCount = 14;
inline constexpr int SlotTimeWidth = 10;
inline constexpr int SlotTextWidth = 50;
inline constexpr int DayFlagWidth = 10;
// Bytes 850 to 899 carry nothing; readers never look at them.
inline constexpr int DayRecordUsedBytes = DaySlotCount * (SlotTimeWidth + SlotTextWidth) + DayFlagWidth;
inline constexpr int HighestDayRecordNumber = 431;
inline constexpr const char* DayFullFlag = "Full";

// The bare name of a year's file: the year with the leading blank of a positive number, then
// ".Cal" (" 2013.Cal"). "2013.Cal" without the blank is some other file.
QString plannerYearFile(int year);

// Day d (1-31) of month m (1-12): 10 * d + m for January to September, 320, 360 or 400 plus d for
// October, November and December. 0 for a day or month out of range (never a record).
int dayRecordNumber(int day, int month);
int dayRecordNumber(const QDate& date);

// One planner day. Each field always holds exactly its width in characters, blank-padded, as
// the file holds it; index k - 1 is slot k.
struct DayRecord {
    std::array<QString, DaySlotCount> SlotTime;
    std::array<QString, DaySlotCount> SlotText;
    QString DayFlag;

    // A never-written record: all zero bytes, so its flag is not "Full".
    DayRecord();

    // A "Full" record whose slots are all blank: what a stored day's entries are put into.
    static DayRecord fullDay();

    // The day has stored entries only when the flag, trailing blanks removed, is exactly "Full".
    bool isFull() const;
    // The same of a record's bytes, without decoding them.
    static bool isFull(QByteArrayView bytes);

    // Text as stored in a field of `width`: Windows-1252 (a character it cannot hold becomes
    // '?'), cut at the width, blank-padded to it.
    static QString fitField(const QString& text, int width);

    // The 900 bytes of the record; bytes 850 to 899 are zero.
    QByteArray toBytes() const;
    // Reads the first 850 bytes; a shorter array reads as if padded with zero bytes.
    static DayRecord fromBytes(const QByteArray& bytes);

private:
    // Fields left null, for fromBytes, which sets every one of them.
    struct Unfilled {};
    explicit DayRecord(Unfilled) {}
    static const DayRecord& neverWritten();
    static DayRecord ofSharedFields(const QString& time, const QString& text, const QString& flag);
};

enum class DayReadStatus {
    Read,    // the record was read (it may still not be "Full")
    PastEnd, // the record lies beyond the end of the file: an empty day
    Error,   // the file could not be opened or read, or the year or record number is out of range
};

// Reads record `recordNumber` of the year file of `year` into `record`. Opening creates a
// missing file with length 0 (the Utilities menu looks at that length). On PastEnd and Error `record` becomes
// an empty day; a caller about to write must treat Error as "leave this date alone".
DayReadStatus readDayRecord(int year, int recordNumber, DayRecord& record);

// Reads and writes records of one year file in one opening (a month's walk; the read and the
// write of one date's update), each by the rules of readDayRecord and storeDayRecord. The file is
// opened, created when missing, on the first read or write, and closed with this object.
class DayRecordFile {
public:
    explicit DayRecordFile(int year);
    ~DayRecordFile();
    DayRecordFile(const DayRecordFile&) = delete;
    DayRecordFile& operator=(const DayRecordFile&) = delete;

    int year() const { return year_; }
    DayReadStatus read(int recordNumber, DayRecord& record);
    [[nodiscard]] bool write(int recordNumber, const DayRecord& record);
    // The same with the record's 900 bytes as the file holds them: on PastEnd and Error `bytes`
    // are those of a never-written record.
    DayReadStatus read(int recordNumber, QByteArray& bytes);
    [[nodiscard]] bool write(int recordNumber, const QByteArray& bytes);

private:
    bool openFile();

    int year_;
    std::unique_ptr<platform::RecordFile> file_;
};

// Writes `record` whole as record `recordNumber` of the year file of `year`. Records passed
// over read as empty days. False when the file cannot be written or the numbers are out of range.
[[nodiscard]] bool storeDayRecord(int year, int recordNumber, const DayRecord& record);

// Sixteen work elements of which 0 to 13 stand for slots 1 to 14. A null text is an element
// never set and reads as an empty text.
using DayWorkArray = std::array<QString, 16>;

// Empties every element: each becomes a null text, as a never-set element is.
inline void clearWorkArray(DayWorkArray& elements)
{
    for (QString& element : elements) element.clear();
}

// The planner window's record variables (one planner window, so one of these), shared by the
// day sheet, the recurrence run and the to-do import.
struct PlannerDayState {
    DayRecord CurDay;        // buffer of every read and write of a year file
    qint16 SelYear = 0;      // year of the record about to be read or written
    qint16 SelRecNo = 0;     // its record number
    qint16 LoadedYear = 0;   // year of the record last read
    qint16 LoadedRecNo = 0;  // its record number
    QDate SelDate;           // date of the record last read
    DayWorkArray DayTimes;   // work copy of the slot times
    DayWorkArray DayTexts;   // work copy of the slot texts
    // The year file a DayUpdateScope holds open for the date being updated; none outside one.
    DayRecordFile* UpdateFile = nullptr;

    // Empties all sixteen elements of DayTexts and then of DayTimes.
    void clearDayEntryArrays();

    // The read that the recurrence run and the to-do import make of the date they are about to
    // change: sets SelDate, SelYear and SelRecNo, reads the record into CurDay, and fills
    // DayTimes/DayTexts with the slots of a "Full" record (blanks trimmed at both ends) or empties
    // them. LoadedYear/LoadedRecNo are left to the caller. On Error the arrays are emptied too and
    // the caller must not write this date.
    DayReadStatus readDayForUpdate(const QDate& date);
    // readDayForUpdate in its two steps, for a run that settles most dates from the bytes alone:
    // the read of the record's bytes (setting SelDate, SelYear and SelRecNo; CurDay and the arrays
    // are left as they were), then their decoding into CurDay, DayTimes and DayTexts.
    DayReadStatus readDayBytesForUpdate(const QDate& date, QByteArray& bytes);
    void decodeDayForUpdate(DayReadStatus status, const QByteArray& bytes);

    // Time-sorts DayTimes/DayTexts into CurDay (flag "Full") and writes it at `date`'s record of
    // `date`'s year file, setting SelYear and SelRecNo. The planner window's WriteDayRecord runs
    // this for the date its hidden calendar shows and keeps the counts. True when the record was
    // written; false leaves the file as it was.
    [[nodiscard]] bool storeSortedDay(const QDate& date, SortTimeOption option);
    // Writes a record's bytes, made before, at `date`'s record, setting SelYear and SelRecNo;
    // CurDay and the arrays are left as they were.
    [[nodiscard]] bool storeDayBytes(const QDate& date, const QByteArray& bytes);
};

// The update of one date (readDayForUpdate, then storeSortedDay when the day changed) reads and
// writes through one opening of the date's year file, held for the length of this scope. Inside a
// YearFileHold of the same year the scope uses the held file; otherwise it opens its own, closed
// when the scope ends. A read or write of another year's file inside the scope opens its own.
class DayUpdateScope {
public:
    DayUpdateScope(PlannerDayState& state, const QDate& date);
    ~DayUpdateScope();
    DayUpdateScope(const DayUpdateScope&) = delete;
    DayUpdateScope& operator=(const DayUpdateScope&) = delete;

private:
    PlannerDayState& state_;
    DayRecordFile* previous_;
    std::optional<DayRecordFile> own_;
};

// A run over many dates in date order keeps the year file of the date it is at open until it
// moves on to a date of another year, instead of opening the file again for every date. Each
// date's record is still read and written whole, in place, before the next date, so a run cut
// short leaves every date it finished complete. The file is closed with this object.
class YearFileHold {
public:
    explicit YearFileHold(PlannerDayState& state);
    ~YearFileHold();
    YearFileHold(const YearFileHold&) = delete;
    YearFileHold& operator=(const YearFileHold&) = delete;

    // The updates that follow are of `date`: a date of another year closes the file held so far.
    void moveTo(const QDate& date);

private:
    PlannerDayState& state_;
    DayRecordFile* previous_;
    std::unique_ptr<DayRecordFile> file_;
};

}  // namespace data
