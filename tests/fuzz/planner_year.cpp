// A planner year file: any bytes as " 2026.Cal", every day record of the year read, and one record
// at any record number (also out of range); a day read and written back reads the same.

#include "fuzz_support.h"

#include "data/day_record.h"

#include <QtEndian>

namespace {

constexpr int Year = 2026;

void checkSameDay(const data::DayRecord& a, const data::DayRecord& b, int n)
{
    fuzz::check(a.SlotTime == b.SlotTime && a.SlotText == b.SlotText && a.DayFlag == b.DayFlag,
                "a day changed through a save", QString::number(n));
    fuzz::check(a.toBytes() == b.toBytes(), "a day's bytes changed through a save", QString::number(n));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) return 0;
    // The first two bytes: a record number, signed, so that 0, negatives and numbers past the year come too.
    const int chosen = qFromLittleEndian<qint16>(data);
    const QByteArray bytes(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));
    fuzz::emptyFolder();
    fuzz::writeFile(data::plannerYearFile(Year), bytes);

    data::DayRecord one;
    const data::DayReadStatus oneStatus = data::readDayRecord(Year, chosen, one);
    const bool inRange = chosen >= 1 && chosen <= data::HighestDayRecordNumber;
    fuzz::check(inRange || oneStatus == data::DayReadStatus::Error, "a record number out of range was read",
                QString::number(chosen));

    // The year as the month list and the backup walk it: every record the input reaches is read,
    // written back and read again, and the first record past it and the year's last one read as
    // empty days (the records between take the same path).
    const int reached = int(bytes.size() / data::DayRecordLength) + 1;
    data::DayRecordFile file(Year);
    for (int n = 1; n <= data::HighestDayRecordNumber; ++n) {
        if (n > reached + 1 && n != chosen && n != data::HighestDayRecordNumber) continue;
        data::DayRecord day;
        const data::DayReadStatus status = file.read(n, day);
        fuzz::check(status != data::DayReadStatus::Error, "a day of a readable year file could not be read",
                    QString::number(n));
        std::ignore = day.isFull();
        if (n == chosen) checkSameDay(day, one, n);
        if (n > reached) {
            fuzz::check(status == data::DayReadStatus::PastEnd && !day.isFull(), "a day past the end is not empty",
                        QString::number(n));
            continue;
        }
        fuzz::check(file.write(n, day), "a day read could not be written back", QString::number(n));
        data::DayRecord again;
        fuzz::check(file.read(n, again) == data::DayReadStatus::Read, "a day written could not be read",
                    QString::number(n));
        checkSameDay(day, again, n);
    }
    return 0;
}
