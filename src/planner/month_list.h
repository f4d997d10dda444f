#pragma once
// The month list's rows: every entry of one month of a planner year file, in date order and, within a
// day, in slot order. Read here without a window so the list, its clipboard text and its report agree.

#include "data/day_record.h"

#include <QList>
#include <QString>

namespace planner {

struct MonthListRow {
    QString day;    // the day label on the day's first listed entry, else empty
    QString time;   // the slot's time, trailing blanks removed (may be empty)
    QString entry;  // the slot's text, trailing blanks removed

    bool operator==(const MonthListRow&) const = default;
};

// The walk of a month through its year file: first and last record number and the step between them.
// February is always walked to day 29; in a common year record 292 is never written and reads as empty.
struct MonthRecordRange {
    int first = 0;
    int last = 0;
    int step = 1;
};
MonthRecordRange monthRecordRange(int month);

// " 1st", " 2nd", " 3rd", " 4th" ... " 21st", " 22nd", " 23rd" ... " 31st".
QString dayLabel(int day);

struct MonthList {
    // One row per listed entry; a month without entries has one empty row.
    QList<MonthListRow> rows;
    // The last record read, as the list leaves the window's day buffer.
    data::DayRecord lastRecord;
    // False when a record could not be read: the rows stop before that day, and the caller tells the user.
    bool complete = true;
};

// Lists month `month` (1-12) of the year file of `year`. A missing year file is created empty and gives
// an empty list; records past the end of the file read as empty days.
MonthList readMonthList(int year, int month);

}  // namespace planner
