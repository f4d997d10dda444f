#pragma once
// The date walks of a recurrence: which dates a run examines, in what order, and on which of them
// the appointment is added or removed. Plain functions, so the rules are tested without a window;
// the planner window turns each matching date into a read and a write of that day's record.

#include "data/day_record.h"

#include <QDate>
#include <QString>

#include <functional>

namespace planner {

// The kinds of repetition, as the panel's type options number them; 4 is never used.
enum RecurrenceKind : int {
    EveryNDays = 0,
    WeekdaysOnly = 1,
    EveryNWeeks = 2,
    DayOfEveryNMonths = 3,
    EveryNYears = 5,
};

// The panel's ten-year limit in days: how far past today a clicked end date may lie, and the
// largest interval a walk steps by. An occurrence walk also examines at least this many days past
// its beginning date before it gives up on a date that never matches.
inline constexpr int TenYearLimitDays = 3654;

// What the panel hands a run. Numbers are the leading numbers of the panel's boxes as read.
struct RecurrencePlan {
    int kind = EveryNDays;      // RecurrenceType
    bool byCount = false;       // "End Date after:" (the occurrence walk), else "End Date:"
    QDate begin;                // beginDateBox
    QDate end;                  // endDateBox
    double occurrences = 0;     // occurrencesBox
    double everyDays = 1;       // dailyIntervalBox
    double everyWeeks = 1;      // weeklyIntervalBox
    double monthDay = 1;        // monthlyBoxes[0]
    double everyMonths = 1;     // monthlyBoxes[1]
    double everyYears = 1;      // yearlyIntervalBox
    double yearDay = 1;         // yearlyDayBox
    QString weekday;            // recurWeekday_: "Sun" .. "Sat"
    int month = 1;              // RecurMonth
    int year = 0;               // RecurYear: the beginning date's year
};

// The progress bar's maximum: the count for the occurrence walk; for the end-date walk a rough
// day count from the two dates' year, month and day. 0 or less: the run examines nothing.
qint32 progressMax(const RecurrencePlan& plan);

// Called for every examined date, with whether the appointment goes onto it and the progress
// value the bar shows after it. Returning false ends the walk after this date.
using DateVisitor = std::function<bool(const QDate& examined, bool matches, qint32 progress)>;

// Walks the plan's dates: the occurrence walk or the end-date walk, as plan.byCount says.
// Every walk ends: intervals of 1 or less count as 1 (fractions dropped). The end-date walk
// examines its dates up to and including the end date, however far back the beginning date lies.
// The occurrence walk ends with its count, or after the last offset its kind can need for that
// count (every N days: count x N; weekdays: 2 x count; every N weeks: count x 10 x N; every N
// months: count x 31 x N; every N years: 366 x count x N), or after the beginning date +
// TenYearLimitDays when that lies later, so that a date that never comes (31 April) ends too.
// No walk goes past 31 December 9999, the last date a four-digit year names.
void walkRecurrence(const RecurrencePlan& plan, const DateVisitor& visit);

// What adding or removing the appointment did to one day's work arrays.
enum class DayChange {
    Unchanged,  // nothing to do: already there (adding), not there (removing), or no room
    Changed,    // the arrays were changed and the day must be written
    Full,       // adding to a day whose last slot holds a text: left alone
};

enum class RecurrenceAction { Add, Remove };

// Adds the appointment to the first empty pair, unless an equal pair comes first; or empties the
// first equal pair. Pairs are compared with blanks trimmed at both ends, letter case counting.
DayChange applyAppointment(data::DayWorkArray& times, data::DayWorkArray& texts, RecurrenceAction action,
                           const QString& sourceTime, const QString& sourceText);

}  // namespace planner
