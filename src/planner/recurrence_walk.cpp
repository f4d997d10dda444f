#include "planner/recurrence_walk.h"

#include "platform/runtime.h"

#include <cmath>
#include <limits>

namespace planner {

namespace {

// An interval as the walks use it: fractions dropped, 1 or less counting as 1, and no longer than
// the ten-year limit and a day, which the panel's boxes never reach.
int wholeInterval(double n)
{
    if (!(n >= 1)) return 1;
    if (n > TenYearLimitDays) return TenYearLimitDays + 1;
    return int(n);
}

// A count or a day number with its fraction dropped, bounded so that it fits.
qint32 wholeCount(double n)
{
    if (std::isnan(n)) return 0;
    if (n >= double(std::numeric_limits<qint32>::max())) return std::numeric_limits<qint32>::max();
    if (n <= double(std::numeric_limits<qint32>::min())) return std::numeric_limits<qint32>::min();
    return qint32(std::trunc(n));
}

// 1 = Sunday .. 7 = Saturday for "Sun" .. "Sat" (any case, blanks trimmed); 0 for anything else.
int weekdayNumber(const QString& name)
{
    static const char* const names[] = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
    const QString upper = rt::trim(name).toUpper();
    for (int i = 0; i < 7; ++i)
        if (upper == QLatin1String(names[i])) return i + 1;
    return 0;
}

// Qt counts Monday 1 .. Sunday 7; the walks count Sunday 1 .. Saturday 7.
int sundayFirst(const QDate& date) { return date.dayOfWeek() % 7 + 1; }

bool isWeekend(const QDate& date) { return date.dayOfWeek() >= 6; }

// The first of the month `months` after `date`'s month.
QDate firstOfMonthAfter(const QDate& date, int months) { return QDate(date.year(), date.month(), 1).addMonths(months); }

// The yearly kind: the year its next date falls in. A year that has no such date (29 February,
// 31 April) is passed over once the walk is beyond that month, so later years still match.
struct YearlyTarget {
    int month;
    double day;
    int every;
    int year;

    bool monthValid() const { return month >= 1 && month <= 12; }
    void passMissedYears(const QDate& date)
    {
        if (!monthValid()) return;
        while (true) {
            const QDate monthEnd = QDate(year, month, 1).addMonths(1).addDays(-1);
            if (!monthEnd.isValid() || date <= monthEnd) return;
            year += every;
        }
    }
    bool matches(const QDate& date) const
    {
        return monthValid() && date.month() == month && double(date.day()) == day && date.year() == year;
    }
};

// No walk goes past the last date that a four-digit year names.
QDate lastNamedDate() { return QDate(9999, 12, 31); }

// The date `days` after `begin`, or the last named date when that lies earlier.
QDate lastDate(const QDate& begin, qint64 days)
{
    const qint64 room = begin.daysTo(lastNamedDate());
    return room <= days ? lastNamedDate() : begin.addDays(days);
}

// The last offset an occurrence walk of this kind examines for `occurrences` dates: far enough
// for the count however the dates fall (a weekend, a month without the day, a leap year).
qint64 lastOccurrenceOffset(const RecurrencePlan& plan, qint32 occurrences)
{
    const qint64 occ = occurrences;
    switch (plan.kind) {
    case EveryNDays: return occ * wholeInterval(plan.everyDays);
    case WeekdaysOnly: return 2 * occ;
    case EveryNWeeks: return occ * 10 * wholeInterval(plan.everyWeeks);
    case DayOfEveryNMonths: return occ * 31 * wholeInterval(plan.everyMonths);
    case EveryNYears: return 366 * occ * wholeInterval(plan.everyYears);
    default: return 0;
    }
}

void occurrenceWalk(const RecurrencePlan& plan, const DateVisitor& visit)
{
    const qint32 occurrences = wholeCount(plan.occurrences);
    if (occurrences <= 0) return;
    const qint32 progressCap = occurrences;
    qint32 hits = 0;

    int offset = 1;
    int weekday = 0;
    int everyWeeks = 1;
    int everyMonths = 1;
    YearlyTarget yearly{plan.month, plan.yearDay, wholeInterval(plan.everyYears), plan.year};
    switch (plan.kind) {
    case EveryNDays: offset = wholeInterval(plan.everyDays); break;
    case WeekdaysOnly: break;
    case EveryNWeeks:
        everyWeeks = wholeInterval(plan.everyWeeks);
        weekday = weekdayNumber(plan.weekday);
        // On the beginning date's own weekday the first date is N weeks on; on another weekday it
        // is the first such day after the beginning date.
        if (everyWeeks >= 2 && weekday == sundayFirst(plan.begin)) offset = 7 * everyWeeks;
        break;
    case DayOfEveryNMonths:
        everyMonths = wholeInterval(plan.everyMonths);
        if (everyMonths >= 2) offset = (everyMonths - 1) * 28;
        break;
    case EveryNYears:
        yearly.year += yearly.every;
        if (yearly.every >= 2) offset = (yearly.every - 1) * 360;
        break;
    default: return;
    }
    const QDate limit = lastDate(plan.begin, qMax<qint64>(lastOccurrenceOffset(plan, occurrences), TenYearLimitDays));

    for (QDate date = plan.begin.addDays(offset); date.isValid() && date <= limit;) {
        bool match = false;
        QDate next = date.addDays(1);
        switch (plan.kind) {
        case EveryNDays:
            match = true;
            next = date.addDays(wholeInterval(plan.everyDays));
            break;
        case WeekdaysOnly: match = !isWeekend(date); break;
        case EveryNWeeks:
            match = weekday != 0 && sundayFirst(date) == weekday;
            if (match) next = date.addDays(everyWeeks >= 2 ? 7 * everyWeeks : 1);
            break;
        case DayOfEveryNMonths:
            match = double(date.day()) == plan.monthDay;
            if (match) next = firstOfMonthAfter(date, everyMonths);
            break;
        case EveryNYears:
            yearly.passMissedYears(date);
            match = yearly.matches(date);
            if (match) {
                next = date.addDays(360 * yearly.every + 1);
                yearly.year += yearly.every;
            }
            break;
        default: break;
        }
        if (match) ++hits;
        const bool goOn = visit(date, match, hits <= progressCap ? hits : progressCap);
        if (!goOn || hits >= occurrences) return;
        date = next;
    }
}

void endDateWalk(const RecurrencePlan& plan, const DateVisitor& visit)
{
    const qint32 progressCap = progressMax(plan);
    if (progressCap <= 0) return;
    const QDate last = qMin(plan.end, lastNamedDate());
    const int everyDays = wholeInterval(plan.everyDays);
    const int everyWeeks = wholeInterval(plan.everyWeeks);
    const int everyMonths = wholeInterval(plan.everyMonths);
    const int weekday = weekdayNumber(plan.weekday);
    YearlyTarget yearly{plan.month, plan.yearDay, wholeInterval(plan.everyYears), plan.year};

    qint64 offset = 0;
    switch (plan.kind) {
    case EveryNDays:
    case WeekdaysOnly:
    case EveryNWeeks: break;
    case DayOfEveryNMonths:
        if (everyMonths >= 2) offset = (everyMonths - 1) * 28;
        break;
    case EveryNYears: yearly.year += yearly.every; break;
    default: return;
    }

    qint32 progress = 0;
    QDate previous = plan.begin;
    while (previous < last) {
        const QDate date = plan.begin.addDays(offset);
        if (!date.isValid() || date > last) return;
        bool match = false;
        qint64 step = 1;
        switch (plan.kind) {
        case EveryNDays:
            match = true;
            step = everyDays;
            break;
        case WeekdaysOnly: match = !isWeekend(date); break;
        case EveryNWeeks:
            // The end date itself is never written by this kind.
            match = date < plan.end && weekday != 0 && sundayFirst(date) == weekday;
            if (match && everyWeeks >= 2) step = 7 * everyWeeks;
            break;
        case DayOfEveryNMonths:
            match = double(date.day()) == plan.monthDay;
            if (match) step = date.daysTo(firstOfMonthAfter(date, everyMonths));
            break;
        case EveryNYears:
            yearly.passMissedYears(date);
            match = yearly.matches(date);
            if (match) yearly.year += yearly.every;
            break;
        default: break;
        }
        if (offset <= progressCap) progress = qint32(offset);
        if (!visit(date, match, progress)) return;
        offset += step;
        previous = date;
    }
}

}  // namespace

qint32 progressMax(const RecurrencePlan& plan)
{
    if (plan.byCount) return wholeCount(plan.occurrences);
    const QDate& b = plan.begin;
    const QDate& e = plan.end;
    if (!b.isValid() || !e.isValid()) return 0;
    const qint64 years = e.year() - b.year();
    if (years < 1) {
        const qint64 months = e.month() - b.month();
        return qint32(months < 1 ? e.day() - b.day() : months * 30);
    }
    return qint32(qMin<qint64>(years * 365, std::numeric_limits<qint32>::max()));
}

void walkRecurrence(const RecurrencePlan& plan, const DateVisitor& visit)
{
    if (!plan.begin.isValid()) return;
    if (plan.byCount) occurrenceWalk(plan, visit);
    else endDateWalk(plan, visit);
}

DayChange applyAppointment(data::DayWorkArray& times, data::DayWorkArray& texts, RecurrenceAction action,
                           const QString& sourceTime, const QString& sourceText)
{
    const QString time = rt::trim(sourceTime);
    const QString text = rt::trim(sourceText);
    constexpr int last = data::DaySlotCount - 1;
    if (action == RecurrenceAction::Add && !rt::trim(texts[last]).isEmpty()) return DayChange::Full;
    for (int k = 0; k < data::DaySlotCount; ++k) {
        const QString t = rt::trim(times[k]);
        const QString x = rt::trim(texts[k]);
        const bool equal = t == time && x == text;
        if (action == RecurrenceAction::Remove) {
            if (!equal) continue;
            times[k] = QString("");
            texts[k] = QString("");
            return DayChange::Changed;
        }
        if (equal) return DayChange::Unchanged;
        if (t.isEmpty() && x.isEmpty()) {
            times[k] = time;
            texts[k] = text;
            return DayChange::Changed;
        }
    }
    return DayChange::Unchanged;
}

}  // namespace planner
