#include "data/day_record.h"

#include "data/time_sort.h"
#include "platform/program_folder.h"
#include "platform/record_file.h"
#include "platform/runtime.h"

namespace data {

namespace {

constexpr int kTextStart = DaySlotCount * SlotTimeWidth;               // 140
constexpr int kFlagStart = kTextStart + DaySlotCount * SlotTextWidth;  // 840

QByteArray fieldBytes(const QString& text, int width)
{
    QByteArray bytes = rt::toAnsi(text).left(width);
    if (bytes.size() < width) bytes.append(QByteArray(width - bytes.size(), ' '));
    return bytes;
}

bool inRange(int year, int recordNumber)
{
    return year >= 1 && recordNumber >= 1 && recordNumber <= HighestDayRecordNumber;
}

}  // namespace

QString PlannerYearFile(int year)
{
    return rt::numberText(year) + QStringLiteral(".Cal");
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
    SlotTime.fill(QString(SlotTimeWidth, QChar(0)));
    SlotText.fill(QString(SlotTextWidth, QChar(0)));
    DayFlag = QString(DayFlagWidth, QChar(0));
}

bool DayRecord::isFull() const
{
    return rt::rtrim(DayFlag) == QLatin1String(DayFullFlag);
}

QString DayRecord::fitField(const QString& text, int width)
{
    // Through the stored bytes, so the buffer holds exactly what a read of it would give.
    return rt::fromAnsi(fieldBytes(text, width));
}

QByteArray DayRecord::toBytes() const
{
    QByteArray bytes;
    bytes.reserve(DayRecordLength);
    for (const QString& time : SlotTime) bytes.append(fieldBytes(time, SlotTimeWidth));
    for (const QString& text : SlotText) bytes.append(fieldBytes(text, SlotTextWidth));
    bytes.append(fieldBytes(DayFlag, DayFlagWidth));
    bytes.append(QByteArray(DayRecordLength - DayRecordUsedBytes, '\0'));
    return bytes;
}

DayRecord DayRecord::fromBytes(const QByteArray& bytes)
{
    QByteArray used = bytes.left(DayRecordUsedBytes);
    if (used.size() < DayRecordUsedBytes) used.append(QByteArray(DayRecordUsedBytes - used.size(), '\0'));

    DayRecord record;
    for (int k = 0; k < DaySlotCount; ++k) {
        record.SlotTime[k] = rt::fromAnsi(used.mid(k * SlotTimeWidth, SlotTimeWidth));
        record.SlotText[k] = rt::fromAnsi(used.mid(kTextStart + k * SlotTextWidth, SlotTextWidth));
    }
    record.DayFlag = rt::fromAnsi(used.mid(kFlagStart, DayFlagWidth));
    return record;
}

// ---- Year file access ---------------------------------------------------------------------

DayReadStatus ReadDayRecord(int year, int recordNumber, DayRecord& record)
{
    return DayRecordReader(year).read(recordNumber, record);
}

DayRecordReader::DayRecordReader(int year) : year_(year) {}

DayRecordReader::~DayRecordReader() = default;

DayReadStatus DayRecordReader::read(int recordNumber, DayRecord& record)
{
    record = DayRecord();
    if (!inRange(year_, recordNumber)) return DayReadStatus::Error;

    if (!file_) {
        auto file = std::make_unique<platform::RecordFile>(platform::ProgramFolder::path(PlannerYearFile(year_)),
                                                           DayRecordLength);
        if (!file->open()) return DayReadStatus::Error;
        file_ = std::move(file);
    }
    QByteArray bytes;
    const auto status = file_->read(recordNumber, bytes);

    switch (status) {
    case platform::RecordFile::ReadStatus::Read:
        record = DayRecord::fromBytes(bytes);
        return DayReadStatus::Read;
    case platform::RecordFile::ReadStatus::PastEnd:
        return DayReadStatus::PastEnd;
    case platform::RecordFile::ReadStatus::Error:
        break;
    }
    return DayReadStatus::Error;
}

bool StoreDayRecord(int year, int recordNumber, const DayRecord& record)
{
    if (!inRange(year, recordNumber)) return false;
    platform::RecordFile file(platform::ProgramFolder::path(PlannerYearFile(year)), DayRecordLength);
    if (!file.open()) return false;
    const bool written = file.write(recordNumber, record.toBytes());
    file.close();
    return written;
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

    const DayReadStatus status = ReadDayRecord(SelYear, SelRecNo, CurDay);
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
    return StoreDayRecord(SelYear, SelRecNo, CurDay);
}

}  // namespace data
