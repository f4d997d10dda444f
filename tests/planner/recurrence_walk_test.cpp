// The date walks of a recurrence and the change of one day, without a window.

#include "planner/recurrence_walk.h"

#include <QList>

#include <gtest/gtest.h>

using namespace planner;

namespace {

QDate d(int y, int m, int day) { return QDate(y, m, day); }

// Builds a plan that ends after a count of matches. The count is a double so the cases can pass
// fractions, negatives and values far beyond qint32. The weekday, month and year default to the
// beginning date's, and each case changes only the fields it tests.
RecurrencePlan byCount(int kind, QDate begin, double count)
{
    RecurrencePlan p;
    p.kind = kind;
    p.byCount = true;
    p.begin = begin;
    // Count walks get an end date too, 1826 days on. toEnd replaces it with the end the case
    // wants.
    p.end = begin.addDays(1826);
    p.occurrences = count;
    p.weekday = begin.toString("ddd");
    p.month = begin.month();
    p.year = begin.year();
    return p;
}

// Reuses byCount so the weekday, month and year defaults match. It then switches the plan to stop
// at an end date; the count of 1 it passes is left unused by that switch.
RecurrencePlan toEnd(int kind, QDate begin, QDate end)
{
    RecurrencePlan p = byCount(kind, begin, 1);
    p.byCount = false;
    p.end = end;
    return p;
}

// Records what the walk's callback saw, in the same order. It holds every date examined with its
// progress value, plus the subset that matched.
struct Walked {
    QList<QDate> matched;
    QList<QDate> examined;
    QList<qint32> progress;
};

// The callback returns false only on the date equal to stopOn. The default invalid QDate never
// equals a real date, so without a stop date the walk runs until the plan itself ends it.
Walked walk(const RecurrencePlan& plan, QDate stopOn = {})
{
    Walked w;
    walkRecurrence(plan, [&](const QDate& date, bool matches, qint32 progress) {
        w.examined << date;
        w.progress << progress;
        if (matches) w.matched << date;
        // The date is recorded before this check, so the stop date still appears in examined, as
        // the stop test expects.
        return date != stopOn;
    });
    return w;
}

struct WalkCase {
    const char* name;
    RecurrencePlan plan;
    QList<QDate> expected;
};

// Takes the plan by value and applies a captureless lambda (converted to a function pointer), so a
// case table entry can tweak one field in a single expression.
RecurrencePlan with(RecurrencePlan p, void (*change)(RecurrencePlan&))
{
    change(p);
    return p;
}

}  // namespace

TEST(RecurrenceWalk, MatchedDatesOfEachKindAndEnd)
{
    // Count walks never match the beginning date, as the first case shows, while end-date walks
    // can: the every-3-days and interval-0 cases both match 1 March. Intervals of 0 or below act
    // as 1, fractions are cut, and counts of 0 or below match nothing.
    const WalkCase cases[] = {
        {"every day, count 3, never the beginning date", byCount(EveryNDays, d(2025, 3, 3), 3),
         {d(2025, 3, 4), d(2025, 3, 5), d(2025, 3, 6)}},
        {"every 3 days to the 5th: the 1st and the 4th",
         with(toEnd(EveryNDays, d(2025, 3, 1), d(2025, 3, 5)), [](RecurrencePlan& p) { p.everyDays = 3; }),
         {d(2025, 3, 1), d(2025, 3, 4)}},
        {"weekdays, count 5, from a Friday", byCount(WeekdaysOnly, d(2025, 3, 7), 5),
         {d(2025, 3, 10), d(2025, 3, 11), d(2025, 3, 12), d(2025, 3, 13), d(2025, 3, 14)}},
        {"weekdays, count 1, from Friday 18 Dec 2026: the Monday", byCount(WeekdaysOnly, d(2026, 12, 18), 1),
         {d(2026, 12, 21)}},
        {"weekly on Wednesday to a Wednesday: not the end date",
         with(toEnd(EveryNWeeks, d(2025, 3, 3), d(2025, 3, 19)), [](RecurrencePlan& p) { p.weekday = "Wed"; }),
         {d(2025, 3, 5), d(2025, 3, 12)}},
        {"every 2 weeks on Wednesday from a Monday, count 3",
         with(byCount(EveryNWeeks, d(2025, 3, 3), 3), [](RecurrencePlan& p) { p.weekday = "Wed"; p.everyWeeks = 2; }),
         {d(2025, 3, 5), d(2025, 3, 19), d(2025, 4, 2)}},
        {"every 2 weeks on the beginning weekday, count 2",
         with(byCount(EveryNWeeks, d(2025, 3, 3), 2), [](RecurrencePlan& p) { p.everyWeeks = 2; }),
         {d(2025, 3, 17), d(2025, 3, 31)}},
        {"day 15 of every 2 months, count 3",
         with(byCount(DayOfEveryNMonths, d(2025, 1, 10), 3),
              [](RecurrencePlan& p) { p.monthDay = 15; p.everyMonths = 2; }),
         {d(2025, 2, 15), d(2025, 4, 15), d(2025, 6, 15)}},
        // Decided change: the first date is the first matching day from (N - 1) x 28 days after the
        // beginning date (here the March after an April beginning); each later one is in the month N months
        // after the one before (March 2027), not the first match 28 x N + 1 days on, which would be in February.
        {"day 15 of every 12 months, count 2",
         with(byCount(DayOfEveryNMonths, d(2025, 4, 15), 2),
              [](RecurrencePlan& p) { p.monthDay = 15; p.everyMonths = 12; }),
         {d(2026, 3, 15), d(2027, 3, 15)}},
        {"day 31 of every month: months without it get nothing",
         with(toEnd(DayOfEveryNMonths, d(2025, 1, 1), d(2025, 6, 30)), [](RecurrencePlan& p) { p.monthDay = 31; }),
         {d(2025, 1, 31), d(2025, 3, 31), d(2025, 5, 31)}},
        {"day 15 of every 3 months to an end date",
         with(toEnd(DayOfEveryNMonths, d(2025, 1, 1), d(2025, 12, 31)),
              [](RecurrencePlan& p) { p.monthDay = 15; p.everyMonths = 3; }),
         {d(2025, 3, 15), d(2025, 6, 15), d(2025, 9, 15), d(2025, 12, 15)}},
        {"yearly on 10 March to an end date: not the beginning year",
         with(toEnd(EveryNYears, d(2025, 1, 1), d(2027, 12, 31)),
              [](RecurrencePlan& p) { p.month = 3; p.yearDay = 10; }),
         {d(2026, 3, 10), d(2027, 3, 10)}},
        {"yearly on 10 March, count 2",
         with(byCount(EveryNYears, d(2027, 1, 1), 2), [](RecurrencePlan& p) { p.month = 3; p.yearDay = 10; }),
         {d(2028, 3, 10), d(2029, 3, 10)}},
        {"yearly on 29 February: years without it are passed over",
         with(byCount(EveryNYears, d(2027, 1, 1), 2), [](RecurrencePlan& p) { p.month = 2; p.yearDay = 29; }),
         {d(2028, 2, 29), d(2032, 2, 29)}},
        {"every 2 years on 1 June, count 2",
         with(byCount(EveryNYears, d(2025, 1, 1), 2),
              [](RecurrencePlan& p) { p.month = 6; p.yearDay = 1; p.everyYears = 2; }),
         {d(2027, 6, 1), d(2029, 6, 1)}},
        {"an interval of 0 counts as 1 (end date)",
         with(toEnd(EveryNDays, d(2025, 3, 1), d(2025, 3, 3)), [](RecurrencePlan& p) { p.everyDays = 0; }),
         {d(2025, 3, 1), d(2025, 3, 2), d(2025, 3, 3)}},
        {"a negative interval counts as 1 (count)",
         with(byCount(EveryNDays, d(2025, 3, 1), 2), [](RecurrencePlan& p) { p.everyDays = -5; }),
         {d(2025, 3, 2), d(2025, 3, 3)}},
        {"a fraction is dropped: every 2.9 days is every 2",
         with(byCount(EveryNDays, d(2025, 3, 1), 2), [](RecurrencePlan& p) { p.everyDays = 2.9; }),
         {d(2025, 3, 3), d(2025, 3, 5)}},
        {"a count of 1.5 is 1", byCount(EveryNDays, d(2025, 3, 1), 1.5), {d(2025, 3, 2)}},
        {"count 0: nothing", byCount(EveryNDays, d(2025, 3, 1), 0), {}},
        {"count -5: nothing", byCount(EveryNDays, d(2025, 3, 1), -5), {}},
        {"end date equal to the beginning: nothing", toEnd(EveryNDays, d(2025, 3, 5), d(2025, 3, 5)), {}},
        {"end date before the beginning: nothing", toEnd(EveryNDays, d(2025, 3, 5), d(2024, 3, 1)), {}},
        {"end earlier in the same year: nothing", toEnd(EveryNDays, d(2025, 5, 5), d(2025, 3, 30)), {}},
    };
    // Only the matched dates are compared here; how far each walk examined is checked in the
    // long-walk test.
    for (const WalkCase& c : cases) EXPECT_EQ(walk(c.plan).matched, c.expected) << c.name;
}

// Walks that reach past ten years from their beginning date: each writes every date its sequence
// gives up to the end date or the count (the first four are runs measured in the window), and a
// walk that never matches examines up to the later of its kind's last offset (every N days: count
// x N; weekdays: 2 x count; every N weeks: count x 10 x N; every N months: count x 31 x N; every N
// years: 366 x count x N) and ten years and a day (3654 days) past the beginning date.
TEST(RecurrenceWalk, LongWalksWriteEveryDateOfTheirSequence)
{
    // One date per year from `from` to `to` inclusive, on the same month and day.
    const auto yearly = [](int from, int to, int month, int day) {
        QList<QDate> dates;
        for (int y = from; y <= to; ++y) dates << d(y, month, day);
        return dates;
    };
    QList<QDate> every90;
    // The beginning date is skipped, so the 90 matches run from 90 to 8100 days after 12 Dec 2026.
    // The last of them is also the last date examined.
    for (int k = 1; k <= 90; ++k) every90 << d(2026, 12, 12).addDays(90 * k);
    QList<QDate> daily;
    // Unlike the count walks, this end-date walk matches both its beginning date and its end date.
    for (QDate day = d(2026, 11, 15); day <= d(2036, 12, 12); day = day.addDays(1)) daily << day;
    QList<QDate> lastMonth;
    // A count walk from 1 Dec 9999 skips that day, so the expected matches are 2 to 31 December
    // even though the count is 1e9.
    for (int day = 2; day <= 31; ++day) lastMonth << d(9999, 12, day);

    struct LongCase {
        const char* name;
        RecurrencePlan plan;
        QList<QDate> expected;
        // The last date handed to the callback, showing where the walk stopped whether or not
        // anything matched.
        QDate lastExamined;
    };
    const QDate jan2027 = d(2027, 1, 1);
    const LongCase cases[] = {
        {"yearly on 5 January from 01/01/2020 to 12/12/2036: 2021 to 2036",
         with(toEnd(EveryNYears, d(2020, 1, 1), d(2036, 12, 12)), [](RecurrencePlan& p) { p.yearDay = 5; }),
         yearly(2021, 2036, 1, 5), d(2036, 12, 12)},
        {"every day from today - 27 to today + 3653", toEnd(EveryNDays, d(2026, 11, 15), d(2036, 12, 12)), daily,
         d(2036, 12, 12)},
        {"every 10 years on 5 January, count 1, from 01/01/2025: offset 3656",
         with(byCount(EveryNYears, d(2025, 1, 1), 1),
              [](RecurrencePlan& p) {
                  // From 1 Jan 2025, ten years (3652 days with two leap days) plus four reach 5
                  // Jan 2035 at offset 3656. That is past ten years and a day, so the walk must go
                  // beyond that limit.
                  p.yearDay = 5;
                  p.everyYears = 10;
              }),
         {d(2035, 1, 5)},
         d(2035, 1, 5)},
        {"every 90 days, count 90: 8100 days",
         with(byCount(EveryNDays, d(2026, 12, 12), 90), [](RecurrencePlan& p) { p.everyDays = 90; }), every90,
         d(2026, 12, 12).addDays(8100)},
        {"day 15 of every 12 months, count 20: twenty years",
         with(byCount(DayOfEveryNMonths, jan2027, 20),
              [](RecurrencePlan& p) {
                  // Following the rule in the short test, the first match is searched from (12 -
                  // 1) x 28 = 308 days after 1 Jan 2027, which is 5 November. The first 15th from
                  // there is 15 Nov 2027, and each later match is twelve months on.
                  p.monthDay = 15;
                  p.everyMonths = 12;
              }),
         yearly(2027, 2046, 11, 15), d(2046, 11, 15)},
        {"every day to 2060 with an interval of 0",
         with(toEnd(EveryNDays, jan2027, d(2060, 1, 1)), [](RecurrencePlan& p) { p.everyDays = 0; }),
         [] {
             QList<QDate> all;
             for (QDate day = d(2027, 1, 1); day <= d(2060, 1, 1); day = day.addDays(1)) all << day;
             return all;
         }(),
         d(2060, 1, 1)},
        {"day 0 of every month, count 5: never; 155 days < ten years and a day",
         with(byCount(DayOfEveryNMonths, jan2027, 5), [](RecurrencePlan& p) { p.monthDay = 0; }),
         {},
         d(2037, 1, 2)},
        {"yearly on 31 April, count 5: never; 1830 days < ten years and a day",
         with(byCount(EveryNYears, jan2027, 5),
              [](RecurrencePlan& p) {
                  // 31 April never exists, so the walk runs to 366 x 5 = 1830 days. That is less
                  // than 3654, so it stops at ten years and a day, 2 Jan 2037.
                  p.month = 4;
                  p.yearDay = 31;
              }),
         {},
         d(2037, 1, 2)},
        {"29 February every 2 years from an odd year, count 5: never; 3660 days",
         with(byCount(EveryNYears, jan2027, 5),
              [](RecurrencePlan& p) {
                  // 366 x 5 x 2 = 3660 days exceeds 3654, so the walk ends at 1 Jan 2027 plus 3660
                  // days, which is 8 Jan 2037.
                  p.month = 2;
                  p.yearDay = 29;
                  p.everyYears = 2;
              }),
         {},
         d(2037, 1, 8)},
        {"weekly on no weekday, count 5: never",
         with(byCount(EveryNWeeks, jan2027, 5), [](RecurrencePlan& p) { p.weekday = "xyz"; }),
         {},
         d(2037, 1, 2)},
        {"a huge count ends with the year 9999", byCount(EveryNDays, d(9999, 12, 1), 1e9), lastMonth, d(9999, 12, 31)},
    };
    for (const LongCase& c : cases) {
        const Walked w = walk(c.plan);
        EXPECT_EQ(w.matched, c.expected) << c.name;
        // An assert rather than an expect, because last() on an empty list must not be reached; a
        // failure here ends the whole test.
        ASSERT_FALSE(w.examined.isEmpty()) << c.name;
        EXPECT_EQ(w.examined.last(), c.lastExamined) << c.name;
    }
}

TEST(RecurrenceWalk, StopEndsAfterTheDateAndProgressFollows)
{
    // A count walk begins at the day after 3 March with progress 1. It stops right after 5 March,
    // so 10 matches are never reached.
    const Walked stopped = walk(byCount(EveryNDays, d(2025, 3, 3), 10), d(2025, 3, 5));
    EXPECT_EQ(stopped.examined, (QList<QDate>{d(2025, 3, 4), d(2025, 3, 5)}));
    EXPECT_EQ(stopped.progress, (QList<qint32>{1, 2}));

    // An end-date walk starts on the beginning date itself. The third date examined, 3 March,
    // therefore has offset 2.
    const Walked ended = walk(toEnd(EveryNDays, d(2025, 3, 1), d(2025, 3, 31)), d(2025, 3, 3));
    EXPECT_EQ(ended.examined.size(), 3);
    EXPECT_EQ(ended.progress.last(), 2);  // the offset of the date examined
}

TEST(RecurrenceWalk, ProgressMaximum)
{
    struct Case { QDate begin; QDate end; qint32 expected; };
    // Each pair pins the maximum for an end-date walk, including equal dates giving 0 and an end
    // before the beginning giving 25.
    const Case cases[] = {
        {d(2025, 3, 5), d(2025, 3, 20), 15},  {d(2025, 3, 20), d(2025, 5, 5), 60},
        {d(2025, 3, 5), d(2026, 1, 1), 365},  {d(2025, 3, 5), d(2035, 3, 5), 3650},
        {d(2025, 3, 5), d(2025, 3, 5), 0},    {d(2025, 5, 5), d(2025, 3, 30), 25},
    };
    for (const Case& c : cases) EXPECT_EQ(progressMax(toEnd(EveryNDays, c.begin, c.end)), c.expected);
    // For a count walk the maximum is the count itself.
    EXPECT_EQ(progressMax(byCount(EveryNDays, d(2025, 1, 1), 90)), 90);
    // A count beyond the qint32 range is clamped to its largest value.
    EXPECT_EQ(progressMax(byCount(EveryNDays, d(2025, 1, 1), 1e12)), std::numeric_limits<qint32>::max());
}

TEST(RecurrenceWalk, AddingAndRemovingOnOneDay)
{
    using data::DayWorkArray;
    // Times and texts are parallel arrays; index k of both forms one appointment slot.
    DayWorkArray times, texts;
    // Adding to an empty day fills the first pair, trimmed.
    EXPECT_EQ(applyAppointment(times, texts, RecurrenceAction::Add, " 10:00 AM ", " Gym "), DayChange::Changed);
    EXPECT_EQ(times[0], "10:00 AM");
    EXPECT_EQ(texts[0], "Gym");
    // Already there: nothing; another letter case is another entry.
    EXPECT_EQ(applyAppointment(times, texts, RecurrenceAction::Add, "10:00 AM", "Gym"), DayChange::Unchanged);
    // The text comparison is case-sensitive, so "gym" takes the next free slot, 1.
    EXPECT_EQ(applyAppointment(times, texts, RecurrenceAction::Add, "10:00 AM", "gym"), DayChange::Changed);
    EXPECT_EQ(texts[1], "gym");
    // Removing takes only the first equal pair.
    texts[2] = "Gym";
    times[2] = "10:00 AM";
    EXPECT_EQ(applyAppointment(times, texts, RecurrenceAction::Remove, "10:00 AM", "Gym"), DayChange::Changed);
    EXPECT_EQ(texts[0], "");
    EXPECT_EQ(texts[2], "Gym");
    // The text matches slot 2, but the time must match as well, so nothing is removed.
    EXPECT_EQ(applyAppointment(times, texts, RecurrenceAction::Remove, "9:00 AM", "Gym"), DayChange::Unchanged);

    // A day whose last slot holds a text is full for adding, not for removing.
    DayWorkArray fullTimes, fullTexts;
    // Slots 0 to 13 get texts and no times, so removing with an empty time can still match slot 5.
    for (int k = 0; k < 14; ++k) fullTexts[k] = QString("Entry %1").arg(k);
    fullTexts[5] = "Gym";
    // No slot is free for a new pair, so the day reports Full and nothing changes.
    EXPECT_EQ(applyAppointment(fullTimes, fullTexts, RecurrenceAction::Add, "", "New"), DayChange::Full);
    EXPECT_EQ(applyAppointment(fullTimes, fullTexts, RecurrenceAction::Remove, "", "Gym"), DayChange::Changed);
    EXPECT_EQ(fullTexts[5], "");
}
