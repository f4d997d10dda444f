#pragma once
// The time sort shared by the planner's day and the calendar maker's day lines. Each non-empty
// (time, entry) pair gets a text key: a two-letter class prefix from AM/PM and the hour, the
// trimmed time, "zzz" and the trimmed entry. Keys are ordered as text without regard to case,
// and pairs whose keys compare equal keep the order they came in.

#include "common/settings_store.h"
#include "data/day_record.h"

#include <QList>
#include <QString>

#include <array>

namespace data {

// Whether entries that have a time come before (First) or after (Last) those that have none.
// Stored as "0" and "1".
enum class SortTimeOption { First = 0, Last = 1 };

struct TimedEntry {
    QString time;
    QString entry;
    bool operator==(const TimedEntry&) const = default;
};

// The class prefix of a time as typed (before trimming): "aa" to "zz", or none for a time with
// neither AM nor PM and an hour below 10 under First.
QString timeClassPrefix(const QString& time, SortTimeOption option);
QString timeSortKey(const QString& time, const QString& entry, SortTimeOption option);

// Key order: ASCII letters compared without regard to case, everything else by character code,
// a text before any longer text it begins. Deliberately not the locale's collation, which would
// reorder punctuation and accented letters.
int compareTimeSortKeys(const QString& a, const QString& b);

// The pairs that are not blank after trimming, trimmed, in key order.
QList<TimedEntry> sortEntriesByTime(const QList<TimedEntry>& pairs, SortTimeOption option);

// The day sheet's fourteen rows: sorts them in place (entries first, trimmed, empty rows last)
// and returns the record they make, flag "Full" even when every row is empty.
DayRecord timeSortEntries(std::array<TimedEntry, DaySlotCount>& rows, SortTimeOption option);

// The writer's work arrays: elements 0 to 13 are sorted; afterwards the n entries sit in
// elements 0 to n - 1 and every other element (14 and 15 included) is unset. Returns the record
// they make, flag "Full".
DayRecord sortDayEntriesByTime(DayWorkArray& dayTimes, DayWorkArray& dayTexts, SortTimeOption option);

// ---- Calendar day lines ----------------------------------------------------------------------

inline constexpr int CalendarDayLines = 10;

// A line that begins "h:mm AM" or "hh:mm AM" (AM or PM in either case) splits into that time and
// the rest, trimmed; any other line is an untimed entry, trimmed.
TimedEntry splitCalendarLine(const QString& line);

// Sorts one day's ten lines in place: the non-empty lines in key order, each rebuilt as time,
// one blank and entry (trimmed), then empty lines. Serves both the sort after an import and the
// sort button over the entry boxes.
void sortCalendarLinesByTime(std::array<QString, CalendarDayLines>& lines, SortTimeOption option);

// ---- The stored choice -------------------------------------------------------------------------

// Reads a "Sort Time" record (settings::PlannerSortTimeRec or settings::CalendarSortTimeRec) as
// the number its text begins with: 1 is Last; anything else, a missing record or an unreadable
// file is First.
SortTimeOption readSortTimeChoice(const settings::SettingKey& key);
// Stores "0" for First, "1" for Last. False when the settings file cannot be written.
[[nodiscard]] bool writeSortTimeChoice(const settings::SettingKey& key, SortTimeOption option);

}  // namespace data
