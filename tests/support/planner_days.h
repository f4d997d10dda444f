#pragma once
// Planner days written as the planner writes them, for tests that read them back.

#include "data/day_record.h"

#include <QDate>
#include <QList>
#include <QString>

#include <gtest/gtest.h>

#include <utility>

namespace testing_support {

using PlannerEntries = QList<std::pair<QString, QString>>;  // time, text

// A day marked "Full" with `entries` in its first slots and the others empty.
inline data::DayRecord plannerDay(const PlannerEntries& entries)
{
    data::DayRecord day;
    for (int i = 0; i < data::DaySlotCount; ++i) {
        const bool used = i < entries.size();
        day.SlotTime[i] = data::DayRecord::fitField(used ? entries[i].first : QString(), data::SlotTimeWidth);
        day.SlotText[i] = data::DayRecord::fitField(used ? entries[i].second : QString(), data::SlotTextWidth);
    }
    day.DayFlag = data::DayRecord::fitField("Full", data::DayFlagWidth);
    return day;
}

// Stores that day at record `record` of the year file of `year`.
inline void storePlannerRecord(int year, int record, const PlannerEntries& entries)
{
    ASSERT_TRUE(data::storeDayRecord(year, record, plannerDay(entries)));
}

// Stores that day at the record of `date`.
inline void storePlannerDay(const QDate& date, const PlannerEntries& entries)
{
    storePlannerRecord(date.year(), data::dayRecordNumber(date), entries);
}

}  // namespace testing_support
