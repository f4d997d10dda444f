#pragma once
// The planner's three reports: the month list as a framed, paged report, and the day sheet in one or
// two columns. They take the rows as plain values, so they run without the window.

#include "common/shared.h"
#include "print/page_writer.h"

#include <QDate>
#include <QList>

#include <array>

namespace print {

// One row of the month list: the day label on a day's first entry (else empty), the time, the entry.
struct MonthReportRow {
    QString day;
    QString time;
    QString entry;
};

// The month list of `month` (1-12) in `year` under a title, an "As of" line and column heads on every
// page. An empty list prints one empty row. `noGridLines` 0 draws the frame and rules; any other value
// draws no line at all.
void buildMonthReport(PageWriter& preview, const QList<MonthReportRow>& rows, int month, int year, int noGridLines);

// The day sheet's fourteen rows: the time boxes and the entry boxes, texts as they stand.
inline constexpr int DaySheetRows = 14;
struct DaySheet {
    std::array<QString, DaySheetRows> times;
    std::array<QString, DaySheetRows> entries;
};

// The filled rows of the day one under the other under the title with `date`. A row counts as filled
// when its time or its entry is not the empty string (blanks count). No page is started and no line drawn.
void buildDayReportOneColumn(PageWriter& preview, const DaySheet& sheet, const QDate& date);
// Rows 0 to 6 on the left, rows 7 to 13 beside them; a pair whose four boxes are all empty is left out.
void buildDayReportTwoColumns(PageWriter& preview, const DaySheet& sheet, const QDate& date);

// The day label in its field of 25 places.
QString dayField(const QString& label);

}  // namespace print
