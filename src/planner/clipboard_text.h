#pragma once
// The plain texts the planner puts on the clipboard: one day, laid out for a fixed-width reading, and
// one month list, padded to columns by the width of its text in the window's font. Lines end with a
// carriage return alone; only the month text's two title lines end with CR LF.

#include "planner/month_list.h"

#include <QFont>
#include <QString>

#include <array>
#include <functional>

namespace planner {

inline constexpr int DayRowCount = 14;

// The day text: the title with the date as given, an empty line, the heading, then all fourteen rows
// (time, blanks to 9 characters, Tab, entry, blanks to 46 characters), empty rows included.
QString dayClipboardText(const QString& longDate, const std::array<QString, DayRowCount>& times,
                         const std::array<QString, DayRowCount>& entries);

// The width of a text in twips, as the window's font draws it.
using TextWidthTwips = std::function<int(const QString&)>;
TextWidthTwips fontWidthTwips(const QFont& font);

// The month text: "Month Calendar For " and the list's title, an empty line, the heading, then one line
// per row: the day label padded with blanks to 500 twips, Tab, the time, blanks to 1600 twips from the
// line's start, Tab, the entry.
QString monthClipboardText(const QString& title, const QList<MonthListRow>& rows, const TextWidthTwips& width);

}  // namespace planner
