/*
 * Walks one month of a planner year file record by record and turns the non-empty slots of each
 * full day into list rows. monthRecordRange gives the walk: months 1 to 9 are interleaved, with
 * day d of month m in record 10d + m; months 10 to 12 sit in consecutive blocks after records 320,
 * 360 and 400. readMonthList steps through that range, counting days from 1, and on a read error
 * it stops and marks the list incomplete.
 */
#include "planner/month_list.h"

#include "platform/runtime.h"

namespace planner {

MonthRecordRange monthRecordRange(int month)
{
    static constexpr int DaysWalked[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return {};
    const int days = DaysWalked[month - 1];
    // March gives records 13 to 313, stepping by 10.
    if (month <= 9) return {10 + month, 10 * days + month, 10};
    const int base = month == 10 ? 320 : month == 11 ? 360 : 400;
    // November gives records 361 to 390, stepping by 1.
    return {base + 1, base + days, 1};
}

QString dayLabel(int day)
{
    const char* suffix = "th";
    // Days 11, 12 and 13 fall through to "th", since only 21, 22 and 23 are tested.
    if (day == 1 || day == 21 || day == 31) suffix = "st";
    else if (day == 2 || day == 22) suffix = "nd";
    else if (day == 3 || day == 23) suffix = "rd";
    return QStringLiteral(" %1%2").arg(day).arg(QLatin1String(suffix));
}

MonthList readMonthList(int year, int month)
{
    MonthList list;
    const MonthRecordRange range = monthRecordRange(month);
    int day = 1;
    data::DayRecordFile file(year);
    // The day number advances together with the record, so the label follows the position in the
    // walk.
    for (int record = range.first; range.step > 0 && record <= range.last; record += range.step, ++day) {
        if (file.read(record, list.lastRecord) == data::DayReadStatus::Error) {
            list.complete = false;
            break;
        }
        if (!list.lastRecord.isFull()) continue;
        bool first = true;
        for (int slot = 0; slot < data::DaySlotCount; ++slot) {
            const QString text = rt::rtrim(list.lastRecord.SlotText[slot]);
            if (text.isEmpty()) continue;  // a time without a text is not an entry
            // Only the day's first listed entry carries the label.
            list.rows.append({first ? dayLabel(day) : QString(), rt::rtrim(list.lastRecord.SlotTime[slot]), text});
            first = false;
        }
    }
    // An empty month still yields one blank row.
    if (list.rows.isEmpty()) list.rows.append(MonthListRow{});
    return list;
}

}  // namespace planner
