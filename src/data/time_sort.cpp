/*
 * Orders a day's entries by time: each non-blank (time, entry) pair gets a text key, and the keys
 * are stable-sorted with only ASCII letters folded to lower case. Three callers feed this sort:
 * the planner day sheet's fourteen rows, the writer's work arrays, and the calendar maker's ten
 * day lines, which are first split into a time and an entry. Each caller writes the sorted pairs
 * back over its input and leaves the rest empty. The two planner paths also build a DayRecord from
 * the sorted list through recordOf, and the First/Last choice is kept in the settings as text.
 */
#include "data/time_sort.h"

#include "platform/runtime.h"

#include <algorithm>
#include <vector>

namespace data {

namespace {

char16_t foldAscii(char16_t c)
{
    // Only A to Z are folded, so accented and other non-ASCII letters keep their own character
    // codes and are compared by them.
    return (c >= u'A' && c <= u'Z') ? char16_t(c - u'A' + u'a') : c;
}

bool isAmPm(const QString& twoChars)
{
    const QString upper = twoChars.toUpper();
    return upper == QLatin1String("AM") || upper == QLatin1String("PM");
}

DayRecord recordOf(const QList<TimedEntry>& sorted)
{
    // The empty slots, most of a day, keep the blank fields the record starts with.
    DayRecord record = DayRecord::fullDay();
    // Caps the copy at the record's slot count, so a longer list never indexes past the slots.
    const qsizetype used = std::min<qsizetype>(sorted.size(), DaySlotCount);
    for (qsizetype k = 0; k < used; ++k) {
        // Trailing blanks are removed before each value is fitted to its slot's fixed width.
        record.SlotTime[k] = DayRecord::fitField(rt::rtrim(sorted.at(k).time), SlotTimeWidth);
        record.SlotText[k] = DayRecord::fitField(rt::rtrim(sorted.at(k).entry), SlotTextWidth);
    }
    return record;
}

}  // namespace

QString timeClassPrefix(const QString& time, SortTimeOption option)
{
    // The last two characters, with blanks removed, give the suffix ("9:30 pm" gives "PM"); the
    // first two, trimmed, give the hour through their leading number.
    QString suffix = time.right(2);
    suffix.remove(QLatin1Char(' '));
    suffix = suffix.toUpper();
    const double hour = rt::leadingNumber(rt::trim(time.left(2)));

    // The classes put hours in clock order, which plain text would not, since "10" sorts before
    // "9": "12:15 AM" gets ad, "9:30 AM" ae, "11:00 AM" am, "12:30 PM" bb, "3:00 PM" pm and "11:00
    // PM" zz, and that is their key order.
    const bool twelve = hour == 12;
    const bool tenOrMore = hour >= 10;
    if (suffix == QLatin1String("AM"))
        return twelve ? QStringLiteral("ad") : tenOrMore ? QStringLiteral("am") : QStringLiteral("ae");
    if (suffix == QLatin1String("PM"))
        return twelve ? QStringLiteral("bb") : tenOrMore ? QStringLiteral("zz") : QStringLiteral("pm");
    // Without AM or PM, hour 12 gets "ac" and hours 10 and 11 get "ab"; lower hours get "aa" under
    // Last and no prefix under First.
    if (twelve) return QStringLiteral("ac");
    if (tenOrMore) return QStringLiteral("ab");
    return option == SortTimeOption::Last ? QStringLiteral("aa") : QString();
}

QString timeSortKey(const QString& time, const QString& entry, SortTimeOption option)
{
    // For time "9:30 PM" and entry "Dinner" the key is "pm9:30 PMzzzDinner".
    return timeClassPrefix(time, option) + rt::trim(time) + QStringLiteral("zzz") + rt::trim(entry);
}

int compareTimeSortKeys(const QString& a, const QString& b)
{
    // For example, "ab" against "AB" gives 0, and "ab" against "abc" gives -1, because the shorter
    // text comes first.
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = foldAscii(a.at(i).unicode());
        const char16_t y = foldAscii(b.at(i).unicode());
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

QList<TimedEntry> sortEntriesByTime(const QList<TimedEntry>& pairs, SortTimeOption option)
{
    // Each pair travels with its key, so what comes back is what went in, whatever "zz" the
    // time or entry holds.
    struct Keyed {
        QString key;
        TimedEntry pair;
        const TimedEntry* source;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(size_t(pairs.size()));
    for (const TimedEntry& p : pairs) {
        const QString time = rt::trim(p.time);
        const QString entry = rt::trim(p.entry);
        // A pair that is blank in both fields after trimming is dropped, so it never takes a row.
        if (time.isEmpty() && entry.isEmpty()) continue;
        keyed.push_back({QString(), {time, entry}, &p});
    }
    // A day of one entry has nothing to order, so its key is never built.
    if (keyed.size() > 1) {
        // The key is built from the time and entry as typed, because the class prefix reads the
        // untrimmed time's first and last two characters.
        for (Keyed& k : keyed) k.key = timeSortKey(k.source->time, k.source->entry, option);
    }
    // The sort is stable, so pairs whose keys compare equal, including the empty keys of a single
    // entry, keep their input order.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& x, const Keyed& y) {
        return compareTimeSortKeys(x.key, y.key) < 0;
    });

    QList<TimedEntry> sorted;
    sorted.reserve(qsizetype(keyed.size()));
    for (const Keyed& k : keyed) sorted.append(k.pair);
    return sorted;
}

DayRecord timeSortEntries(std::array<TimedEntry, DaySlotCount>& rows, SortTimeOption option)
{
    const QList<TimedEntry> sorted = sortEntriesByTime(QList<TimedEntry>(rows.begin(), rows.end()), option);
    // Rows past the sorted entries are reset to empty pairs, so blank rows end up last.
    for (int r = 0; r < DaySlotCount; ++r) rows[r] = r < sorted.size() ? sorted.at(r) : TimedEntry{};
    return recordOf(sorted);
}

DayRecord sortDayEntriesByTime(DayWorkArray& dayTimes, DayWorkArray& dayTexts, SortTimeOption option)
{
    // A day of one entry (what a recurrence mostly writes) has nothing to order: its entry is only
    // trimmed and moved to the first element.
    const auto blank = [](const QString& text) {
        // Here only spaces count as blank, and an empty text is blank too.
        return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c == u' '; });
    };
    int entries = 0;
    int only = -1;
    // Counting stops at the second entry, because two are enough to need the full sort.
    for (int r = 0; r < DaySlotCount && entries < 2; ++r) {
        if (blank(dayTimes[r]) && blank(dayTexts[r])) continue;
        ++entries;
        only = r;
    }
    if (entries < 2) {
        QList<TimedEntry> sorted;
        // The single entry is copied out before the arrays are cleared, since the clearing wipes
        // the elements it is read from.
        if (only >= 0) sorted.append({rt::trim(dayTimes[only]), rt::trim(dayTexts[only])});
        clearWorkArray(dayTimes);
        clearWorkArray(dayTexts);
        if (only >= 0) {
            dayTimes[0] = sorted.at(0).time;
            dayTexts[0] = sorted.at(0).entry;
        }
        return recordOf(sorted);
    }

    QList<TimedEntry> pairs;
    pairs.reserve(DaySlotCount);
    // All fourteen slots go in, and the sort drops the blank ones; elements past the slots are
    // cleared below but never read.
    for (int r = 0; r < DaySlotCount; ++r) pairs.append({dayTimes[r], dayTexts[r]});
    const QList<TimedEntry> sorted = sortEntriesByTime(pairs, option);

    clearWorkArray(dayTimes);
    clearWorkArray(dayTexts);
    for (int r = 0; r < sorted.size() && r < DaySlotCount; ++r) {
        dayTimes[r] = sorted.at(r).time;
        dayTexts[r] = sorted.at(r).entry;
    }
    return recordOf(sorted);
}

// ---- Calendar day lines ----------------------------------------------------------------------

TimedEntry splitCalendarLine(const QString& line)
{
    // For "9:30 AM Gym" the colon is at index 1 and "AM" at index 5, so the time is "9:30 AM" and
    // the entry is "Gym"; for "10:30 am" the colon is at index 2 and "am" at index 6.
    const bool colon = line.mid(1, 1) == QLatin1String(":") || line.mid(2, 1) == QLatin1String(":");
    if (colon) {
        if (isAmPm(line.mid(5, 2))) return {line.left(7), rt::trim(line.mid(7))};
        if (isAmPm(line.mid(6, 2))) return {line.left(8), rt::trim(line.mid(8))};
    }
    return {QString(), rt::trim(line)};
}

void sortCalendarLinesByTime(std::array<QString, CalendarDayLines>& lines, SortTimeOption option)
{
    QList<TimedEntry> pairs;
    for (const QString& line : lines) {
        // Lines that are blank after trimming are skipped, so they land in the empty lines at the
        // end.
        if (rt::trim(line).isEmpty()) continue;
        pairs.append(splitCalendarLine(line));
    }
    const QList<TimedEntry> sorted = sortEntriesByTime(pairs, option);
    for (int k = 0; k < CalendarDayLines; ++k) {
        // For an untimed entry the trim removes the joining blank, so the line is just the entry.
        lines[k] = k < sorted.size() ? rt::trim(sorted.at(k).time + QLatin1Char(' ') + sorted.at(k).entry) : QString();
    }
}

// ---- The stored choice -------------------------------------------------------------------------

SortTimeOption readSortTimeChoice(const settings::SettingKey& key)
{
    QString text;
    // A missing record or an unreadable settings file gives First.
    if (!settings::readSettingString(key, text)) return SortTimeOption::First;
    // The stored number picks an option button by index, with the rounding such an index gets.
    return rt::saturate16(rt::leadingNumber(text)) == 1 ? SortTimeOption::Last : SortTimeOption::First;
}

bool writeSortTimeChoice(const settings::SettingKey& key, SortTimeOption option)
{
    return settings::writeSettingString(key,
                                        option == SortTimeOption::Last ? QStringLiteral("1") : QStringLiteral("0"));
}

}  // namespace data
