#include "data/day_record.h"

#include "data/time_sort.h"
#include "platform/program_folder.h"
#include "platform/record_file.h"
#include "platform/runtime.h"

#include <algorithm>
#include <cstring>

namespace data {

namespace {

constexpr int kTextStart = DaySlotCount * SlotTimeWidth;               // 140
constexpr int kFlagStart = kTextStart + DaySlotCount * SlotTextWidth;  // 840

// A field with no text is all blanks, one never written all zero bytes; the many empty slots of
// a record share one text of each kind and width (a time's and the flag's, or an entry's) rather
// than each building its own. The shared texts point at fixed characters and carry no reference
// count, so a record's 29 fields are copied and dropped without touching a counter.
struct SharedFields {
    static_assert(DayFlagWidth == SlotTimeWidth && SlotTimeWidth <= SlotTextWidth);
    char16_t blankChars[SlotTextWidth];
    char16_t zeroChars[SlotTextWidth] = {};
    char16_t fullChars[DayFlagWidth];
    QString blankTime;
    QString blankText;
    QString zeroTime;
    QString zeroText;
    QString fullFlag;
    char blanks[SlotTextWidth];
    char zeros[SlotTextWidth] = {};
    // A record of blank fields only, its unused tail zero: what every record's bytes start from.
    char blankRecord[DayRecordLength] = {};
    char zeroRecord[DayRecordUsedBytes] = {};
    SharedFields()
    {
        std::fill_n(blankChars, SlotTextWidth, u' ');
        std::fill_n(blanks, SlotTextWidth, ' ');
        std::fill_n(blankRecord, DayRecordUsedBytes, ' ');
        std::fill_n(fullChars, DayFlagWidth, u' ');
        const QLatin1StringView full(DayFullFlag);
        std::copy(full.begin(), full.end(), fullChars);
        blankTime = QString::fromRawData(reinterpret_cast<const QChar*>(blankChars), SlotTimeWidth);
        blankText = QString::fromRawData(reinterpret_cast<const QChar*>(blankChars), SlotTextWidth);
        zeroTime = QString::fromRawData(reinterpret_cast<const QChar*>(zeroChars), SlotTimeWidth);
        zeroText = QString::fromRawData(reinterpret_cast<const QChar*>(zeroChars), SlotTextWidth);
        fullFlag = QString::fromRawData(reinterpret_cast<const QChar*>(fullChars), DayFlagWidth);
    }

    const QString& blank(qsizetype width) const { return width == SlotTextWidth ? blankText : blankTime; }
    const QString& zero(qsizetype width) const { return width == SlotTextWidth ? zeroText : zeroTime; }
    // A text that is the shared blank of `width` itself, known blank without looking at its characters.
    bool isSharedBlank(const QString& text, qsizetype width) const
    {
        return text.size() == width && text.constData() == blank(width).constData();
    }
};

const SharedFields& sharedFields()
{
    static const SharedFields fields;
    return fields;
}

// A field's text as read: blank and never-written fields, most of a day, take the shared texts
// instead of each decoding its own.
QString fieldText(const SharedFields& fields, const char* bytes, qsizetype width)
{
    if (std::memcmp(bytes, fields.blanks, size_t(width)) == 0) return fields.blank(width);
    if (std::memcmp(bytes, fields.zeros, size_t(width)) == 0) return fields.zero(width);
    return rt::fromAnsi(QByteArrayView(bytes, width));
}

// A field as stored at `to`, which holds blanks already.
void putField(const SharedFields& fields, char* to, const QString& text, qsizetype width)
{
    if (!fields.isSharedBlank(text, width)) rt::writeAnsiField(to, text, width);
}

// The year and record number of `date`, as the planner's record variables hold them.
void selectDate(qint16& year, qint16& recordNumber, const QDate& date)
{
    int y = 0;
    int month = 0;
    int day = 0;
    date.getDate(&y, &month, &day);
    year = rt::saturate16(qint64(y));
    recordNumber = qint16(date.isValid() ? dayRecordNumber(day, month) : 0);
}

bool inRange(int year, int recordNumber)
{
    return year >= 1 && recordNumber >= 1 && recordNumber <= HighestDayRecordNumber;
}

}  // namespace

QString plannerYearFile(int year)
{
    // A whole number's text is its digits: the same text rt::numberText gives, without its
    // floating-point formatting on every read and write of a day.
    const QString digits = QString::number(year);
    return (year < 0 ? digits : u' ' + digits) + QStringLiteral(".Cal");
}

int dayRecordNumber(int day, int month)
{
    if (day < 1 || day > 31 || month < 1 || month > 12) return 0;
    switch (month) {
    case 10: return 320 + day;
    case 11: return 360 + day;
    case 12: return 400 + day;
    default: return 10 * day + month;  // the digits of the day followed by the digit of the month
    }
}

int dayRecordNumber(const QDate& date)
{
    // One conversion of the date into its parts rather than one for the day and one for the month.
    int day = 0;
    int month = 0;
    date.getDate(nullptr, &month, &day);
    return date.isValid() ? dayRecordNumber(day, month) : 0;
}

// ---- DayRecord ----------------------------------------------------------------------------

// Records made of shared fields only are kept and copied whole (their fields carry no count)
// rather than assigned field by field.
DayRecord DayRecord::ofSharedFields(const QString& time, const QString& text, const QString& flag)
{
    DayRecord record{Unfilled{}};
    std::fill(record.SlotTime.begin(), record.SlotTime.end(), time);
    std::fill(record.SlotText.begin(), record.SlotText.end(), text);
    record.DayFlag = flag;
    return record;
}

DayRecord::DayRecord() : DayRecord(neverWritten()) {}

const DayRecord& DayRecord::neverWritten()
{
    static const DayRecord record =
        ofSharedFields(sharedFields().zeroTime, sharedFields().zeroText, sharedFields().zeroTime);
    return record;
}

DayRecord DayRecord::fullDay()
{
    static const DayRecord record =
        ofSharedFields(sharedFields().blankTime, sharedFields().blankText, sharedFields().fullFlag);
    return record;
}

bool DayRecord::isFull() const
{
    return rt::rtrim(DayFlag) == QLatin1String(DayFullFlag);
}

bool DayRecord::isFull(QByteArrayView bytes)
{
    // The flag's bytes read as the flag's text: blanks and the letters of "Full" are single bytes
    // in Windows-1252 and no other byte reads as one of them. Bytes missing past the end read as zeros.
    QByteArrayView flag = bytes.size() > kFlagStart ? bytes.sliced(kFlagStart) : QByteArrayView();
    flag = flag.first(std::min<qsizetype>(flag.size(), DayFlagWidth));
    while (!flag.isEmpty() && flag.back() == ' ') flag.chop(1);
    return flag == QByteArrayView(DayFullFlag);
}

QString DayRecord::fitField(const QString& text, int width)
{
    if (text.isEmpty())
        return width == SlotTimeWidth || width == SlotTextWidth ? sharedFields().blank(width) : QString(width, u' ');
    // Plain ASCII is its own Windows-1252 byte and reads back as itself: cut and pad it directly.
    const bool ascii = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
    if (ascii) {
        if (text.size() >= width) return text.left(width);
        QString field(width, Qt::Uninitialized);
        QChar* to = std::copy(text.cbegin(), text.cend(), field.data());
        std::fill(to, field.data() + width, QChar(u' '));
        return field;
    }
    // Through the stored bytes, so the buffer holds exactly what a read of it would give.
    QByteArray bytes;
    rt::appendAnsiField(bytes, text, width);
    return rt::fromAnsi(bytes);
}

QByteArray DayRecord::toBytes() const
{
    const SharedFields& fields = sharedFields();
    QByteArray bytes(fields.blankRecord, DayRecordLength);
    char* at = bytes.data();
    for (const QString& time : SlotTime) {
        putField(fields, at, time, SlotTimeWidth);
        at += SlotTimeWidth;
    }
    for (const QString& text : SlotText) {
        putField(fields, at, text, SlotTextWidth);
        at += SlotTextWidth;
    }
    putField(fields, at, DayFlag, DayFlagWidth);  // the bytes after it stay zero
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

    const SharedFields& fields = sharedFields();
    const char* from = used.data();
    // A date never written inside a year file, most of its records, is all zero bytes.
    if (std::memcmp(from, fields.zeroRecord, DayRecordUsedBytes) == 0) return neverWritten();
    DayRecord record{Unfilled{}};
    for (int k = 0; k < DaySlotCount; ++k) {
        record.SlotTime[k] = fieldText(fields, from + k * SlotTimeWidth, SlotTimeWidth);
        record.SlotText[k] = fieldText(fields, from + kTextStart + k * SlotTextWidth, SlotTextWidth);
    }
    record.DayFlag = fieldText(fields, from + kFlagStart, DayFlagWidth);
    return record;
}

// ---- Year file access ---------------------------------------------------------------------

DayReadStatus readDayRecord(int year, int recordNumber, DayRecord& record)
{
    return DayRecordFile(year).read(recordNumber, record);
}

bool storeDayRecord(int year, int recordNumber, const DayRecord& record)
{
    return DayRecordFile(year).write(recordNumber, record);
}

DayRecordFile::DayRecordFile(int year) : year_(year) {}

DayRecordFile::~DayRecordFile() = default;

bool DayRecordFile::openFile()
{
    if (file_) return true;
    auto file = std::make_unique<platform::RecordFile>(platform::ProgramFolder::path(plannerYearFile(year_)),
                                                       DayRecordLength);
    if (!file->open()) return false;
    file_ = std::move(file);
    return true;
}

DayReadStatus DayRecordFile::read(int recordNumber, DayRecord& record)
{
    // A record read replaces the buffer whole; every other outcome leaves it an empty day.
    QByteArray bytes;
    const DayReadStatus status = read(recordNumber, bytes);
    record = status == DayReadStatus::Read ? DayRecord::fromBytes(bytes) : DayRecord();
    return status;
}

DayReadStatus DayRecordFile::read(int recordNumber, QByteArray& bytes)
{
    if (inRange(year_, recordNumber) && openFile()) {
        switch (file_->read(recordNumber, bytes)) {
        case platform::RecordFile::ReadStatus::Read: return DayReadStatus::Read;
        case platform::RecordFile::ReadStatus::PastEnd: return DayReadStatus::PastEnd;
        case platform::RecordFile::ReadStatus::Error: break;
        }
    }
    bytes = QByteArray(DayRecordLength, '\0');
    return DayReadStatus::Error;
}

bool DayRecordFile::write(int recordNumber, const DayRecord& record) { return write(recordNumber, record.toBytes()); }

bool DayRecordFile::write(int recordNumber, const QByteArray& bytes)
{
    // Out of range creates no file; a file opened read-only refuses the write.
    if (!inRange(year_, recordNumber) || !openFile()) return false;
    return file_->write(recordNumber, bytes);
}

// ---- Planner window state -----------------------------------------------------------------

void PlannerDayState::clearDayEntryArrays()
{
    clearWorkArray(DayTexts);
    clearWorkArray(DayTimes);
}

DayReadStatus PlannerDayState::readDayForUpdate(const QDate& date)
{
    QByteArray bytes;
    const DayReadStatus status = readDayBytesForUpdate(date, bytes);
    decodeDayForUpdate(status, bytes);
    return status;
}

DayReadStatus PlannerDayState::readDayBytesForUpdate(const QDate& date, QByteArray& bytes)
{
    SelDate = date;
    selectDate(SelYear, SelRecNo, date);
    if (UpdateFile && UpdateFile->year() == SelYear) return UpdateFile->read(SelRecNo, bytes);
    return DayRecordFile(SelYear).read(SelRecNo, bytes);
}

void PlannerDayState::decodeDayForUpdate(DayReadStatus status, const QByteArray& bytes)
{
    CurDay = status == DayReadStatus::Read ? DayRecord::fromBytes(bytes) : DayRecord();
    if (status == DayReadStatus::Read && CurDay.isFull()) {
        for (int k = 0; k < DaySlotCount; ++k) {
            DayTimes[k] = rt::trim(CurDay.SlotTime[k]);
            DayTexts[k] = rt::trim(CurDay.SlotText[k]);
        }
        // The two elements past the day's slots are emptied as a clear would.
        for (int k = DaySlotCount; k < int(DayTimes.size()); ++k) {
            DayTimes[k] = QString();
            DayTexts[k] = QString();
        }
    } else {
        clearDayEntryArrays();
    }
}

bool PlannerDayState::storeSortedDay(const QDate& date, SortTimeOption option)
{
    CurDay = sortDayEntriesByTime(DayTimes, DayTexts, option);
    if (!date.isValid()) return false;
    selectDate(SelYear, SelRecNo, date);
    if (UpdateFile && UpdateFile->year() == SelYear) return UpdateFile->write(SelRecNo, CurDay);
    return storeDayRecord(SelYear, SelRecNo, CurDay);
}

bool PlannerDayState::storeDayBytes(const QDate& date, const QByteArray& bytes)
{
    if (!date.isValid()) return false;
    selectDate(SelYear, SelRecNo, date);
    if (UpdateFile && UpdateFile->year() == SelYear) return UpdateFile->write(SelRecNo, bytes);
    return DayRecordFile(SelYear).write(SelRecNo, bytes);
}

DayUpdateScope::DayUpdateScope(PlannerDayState& state, const QDate& date) : state_(state), previous_(state.UpdateFile)
{
    const int year = rt::saturate16(qint64(date.year()));
    if (state_.UpdateFile && state_.UpdateFile->year() == year) return;
    own_.emplace(year);
    state_.UpdateFile = &*own_;
}

DayUpdateScope::~DayUpdateScope() { state_.UpdateFile = previous_; }

YearFileHold::YearFileHold(PlannerDayState& state) : state_(state), previous_(state.UpdateFile) {}

YearFileHold::~YearFileHold() { state_.UpdateFile = previous_; }

void YearFileHold::moveTo(const QDate& date)
{
    const int year = rt::saturate16(qint64(date.year()));
    if (file_ && file_->year() == year) return;
    // Closed before the next year's file is opened: at most one year file is open at a time.
    state_.UpdateFile = previous_;
    file_.reset();
    file_ = std::make_unique<DayRecordFile>(year);
    state_.UpdateFile = file_.get();
}

}  // namespace data
