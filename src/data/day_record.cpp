#include "data/day_record.h"

#include "data/time_sort.h"
#include "platform/program_folder.h"
#include "platform/record_file.h"
#include "platform/runtime.h"

#include <algorithm>

namespace data {

namespace {

constexpr int kTextStart = DaySlotCount * SlotTimeWidth;               // 140
constexpr int kFlagStart = kTextStart + DaySlotCount * SlotTextWidth;  // 840

// A field with no text is all blanks; the many empty slots of a record share one text of each
// width rather than each building its own.
QString blankField(int width)
{
    static const QString timeOrFlag(SlotTimeWidth, u' ');
    static const QString text(SlotTextWidth, u' ');
    static_assert(DayFlagWidth == SlotTimeWidth);
    if (width == SlotTimeWidth) return timeOrFlag;
    if (width == SlotTextWidth) return text;
    return QString(width, u' ');
}

bool inRange(int year, int recordNumber)
{
    return year >= 1 && recordNumber >= 1 && recordNumber <= HighestDayRecordNumber;
}

}  // namespace

QString PlannerYearFile(int year)
{
    // A whole number's text is its digits: the same text rt::numberText gives, without its
    // floating-point formatting on every read and write of a day.
    const QString digits = QString::number(year);
    return (year < 0 ? digits : u' ' + digits) + QStringLiteral(".Cal");
}

int DayRecordNumber(int day, int month)
{
    if (day < 1 || day > 31 || month < 1 || month > 12) return 0;
    switch (month) {
    case 10: return 320 + day;
    case 11: return 360 + day;
    case 12: return 400 + day;
    default: return 10 * day + month;  // the digits of the day followed by the digit of the month
    }
}

int DayRecordNumber(const QDate& date)
{
    return date.isValid() ? DayRecordNumber(date.day(), date.month()) : 0;
}

// ---- DayRecord ----------------------------------------------------------------------------

DayRecord::DayRecord()
{
    // Shared texts: every read of a day starts from an empty record.
    static const QString zeroTime(SlotTimeWidth, QChar(0));
    static const QString zeroText(SlotTextWidth, QChar(0));
    static const QString zeroFlag(DayFlagWidth, QChar(0));
    SlotTime.fill(zeroTime);
    SlotText.fill(zeroText);
    DayFlag = zeroFlag;
}

bool DayRecord::isFull() const
{
    return rt::rtrim(DayFlag) == QLatin1String(DayFullFlag);
}

QString DayRecord::fitField(const QString& text, int width)
{
    if (text.isEmpty()) return blankField(width);
    // Plain ASCII is its own Windows-1252 byte and reads back as itself: cut and pad it directly.
    const bool ascii = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
    if (ascii) return text.size() >= width ? text.left(width) : text + QString(width - text.size(), u' ');
    // Through the stored bytes, so the buffer holds exactly what a read of it would give.
    QByteArray bytes;
    rt::appendAnsiField(bytes, text, width);
    return rt::fromAnsi(bytes);
}

QByteArray DayRecord::toBytes() const
{
    QByteArray bytes;
    bytes.reserve(DayRecordLength);
    for (const QString& time : SlotTime) rt::appendAnsiField(bytes, time, SlotTimeWidth);
    for (const QString& text : SlotText) rt::appendAnsiField(bytes, text, SlotTextWidth);
    rt::appendAnsiField(bytes, DayFlag, DayFlagWidth);
    bytes.append(DayRecordLength - DayRecordUsedBytes, '\0');
    return bytes;
}

DayRecord DayRecord::fromBytes(const QByteArray& bytes)
{
    // Fields are decoded straight from the bytes; only a short array is copied, to pad it.
    QByteArrayView used(bytes);
    QByteArray padded;
    if (used.size() < DayRecordUsedBytes) {
        padded = bytes;
        padded.append(DayRecordUsedBytes - bytes.size(), '\0');
        used = padded;
    }

    DayRecord record;
    for (int k = 0; k < DaySlotCount; ++k) {
        record.SlotTime[k] = rt::fromAnsi(used.sliced(k * SlotTimeWidth, SlotTimeWidth));
        record.SlotText[k] = rt::fromAnsi(used.sliced(kTextStart + k * SlotTextWidth, SlotTextWidth));
    }
    record.DayFlag = rt::fromAnsi(used.sliced(kFlagStart, DayFlagWidth));
    return record;
}

// ---- Year file access ---------------------------------------------------------------------

DayReadStatus ReadDayRecord(int year, int recordNumber, DayRecord& record)
{
    return DayRecordFile(year).read(recordNumber, record);
}

bool StoreDayRecord(int year, int recordNumber, const DayRecord& record)
{
    return DayRecordFile(year).write(recordNumber, record);
}

DayRecordFile::DayRecordFile(int year) : year_(year) {}

DayRecordFile::~DayRecordFile() = default;

bool DayRecordFile::openFile()
{
    if (file_) return true;
    auto file = std::make_unique<platform::RecordFile>(platform::ProgramFolder::path(PlannerYearFile(year_)),
                                                       DayRecordLength);
    if (!file->open()) return false;
    file_ = std::move(file);
    return true;
}

DayReadStatus DayRecordFile::read(int recordNumber, DayRecord& record)
{
    // A record read replaces the buffer whole; every other outcome leaves it an empty day.
    if (!inRange(year_, recordNumber) || !openFile()) {
        record = DayRecord();
        return DayReadStatus::Error;
    }

    QByteArray bytes;
    switch (file_->read(recordNumber, bytes)) {
    case platform::RecordFile::ReadStatus::Read:
        record = DayRecord::fromBytes(bytes);
        return DayReadStatus::Read;
    case platform::RecordFile::ReadStatus::PastEnd:
        record = DayRecord();
        return DayReadStatus::PastEnd;
    case platform::RecordFile::ReadStatus::Error:
        break;
    }
    record = DayRecord();
    return DayReadStatus::Error;
}

bool DayRecordFile::write(int recordNumber, const DayRecord& record)
{
    // Out of range creates no file; a file opened read-only refuses the write.
    if (!inRange(year_, recordNumber) || !openFile()) return false;
    return file_->write(recordNumber, record.toBytes());
}

// ---- Planner window state -----------------------------------------------------------------

void PlannerDayState::ClearDayEntryArrays()
{
    DayTexts.fill(QString());
    DayTimes.fill(QString());
}

DayReadStatus PlannerDayState::ReadDayForUpdate(const QDate& date)
{
    SelDate = date;
    SelYear = rt::saturate16(qint64(date.year()));
    SelRecNo = qint16(DayRecordNumber(date));

    const DayReadStatus status = UpdateFile && UpdateFile->year() == SelYear ? UpdateFile->read(SelRecNo, CurDay)
                                                                             : ReadDayRecord(SelYear, SelRecNo, CurDay);
    ClearDayEntryArrays();
    if (status == DayReadStatus::Read && CurDay.isFull()) {
        for (int k = 0; k < DaySlotCount; ++k) {
            DayTimes[k] = rt::trim(CurDay.SlotTime[k]);
            DayTexts[k] = rt::trim(CurDay.SlotText[k]);
        }
    }
    return status;
}

bool PlannerDayState::StoreSortedDay(const QDate& date, SortTimeOption option)
{
    CurDay = SortDayEntriesByTime(DayTimes, DayTexts, option);
    if (!date.isValid()) return false;
    SelYear = rt::saturate16(qint64(date.year()));
    SelRecNo = qint16(DayRecordNumber(date));
    if (UpdateFile && UpdateFile->year() == SelYear) return UpdateFile->write(SelRecNo, CurDay);
    return StoreDayRecord(SelYear, SelRecNo, CurDay);
}

DayUpdateScope::DayUpdateScope(PlannerDayState& state, const QDate& date)
    : state_(state), previous_(state.UpdateFile), file_(rt::saturate16(qint64(date.year())))
{
    state_.UpdateFile = &file_;
}

DayUpdateScope::~DayUpdateScope() { state_.UpdateFile = previous_; }

}  // namespace data
