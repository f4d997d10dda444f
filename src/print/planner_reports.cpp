/*
 * Lays the planner reports out on a PageWriter: the month list, whose heads repeat on each page
 * and which gets a ruled frame when grid lines are asked for, and the day sheet in one or two
 * columns. Each build clears the writer, applies the report font, starts a document, places its
 * texts and ends the document. Columns share a line by saving the current Y, printing one column,
 * then setting Y back before the next, because each print moves Y down a line. The month list
 * breaks its own pages and closes each page's frame before the next starts.
 */
#include "print/planner_reports.h"

#include "platform/runtime.h"
#include "platform/services.h"
#include "print/report_font.h"

namespace print {

namespace {

// Number of characters dayField pads a day label to; a longer label stays whole, since
// leftJustified only cuts it when asked to truncate.
constexpr int DayFieldWidth = 25;

const char* const MonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};

// Starts the text half its measured width left of `centre`: a text 1000 twips wide centred at 6120
// starts at 5620. print then moves Y down a line, so callers set Y back to put another column on
// the same line.
void printCentred(PageWriter& w, const QString& text, double centre)
{
    w.currentX = centre - w.textWidth(text) / 2;
    w.print(text);
}

void printLeft(PageWriter& w, const QString& text, double x)
{
    w.currentX = x;
    w.print(text);
}

// The family name and a space, or nothing when no family name is set, so a title never opens with
// a stray space.
QString titleStart() { return shared::FamilyName.isEmpty() ? QString() : shared::FamilyName + " "; }

}  // namespace

QString dayField(const QString& label) { return label.leftJustified(DayFieldWidth, ' '); }

void buildMonthReport(PageWriter& w, const QList<MonthReportRow>& rows, int month, int year, int noGridLines)
{
    const double pfs = reportFontSize();
    const bool lines = noGridLines == 0;
    w.clear();
    applyReportFont(w);
    w.startDoc("Month List");
    const double pw = w.pageWidth();
    const QString title = titleStart() + "Monthly Calendar For " + MonthNames[qBound(1, month, 12) - 1] + ", " +
                          QString::number(year).rightJustified(4, '0');
    const QString asOf =
        "As of  "
        + rt::formatDate(platform::clock().today(), shared::DateStyle == "OTHER" ? "dd mmmm yyyy" : "mmmm dd, yyyy");
    // The list always has at least its first row, empty when the month has no entries.
    const QList<MonthReportRow> listed = rows.isEmpty() ? QList<MonthReportRow>{MonthReportRow{}} : rows;

    double y0 = 0, y1 = 0;
    // Draws the page's frame down to the current Y: the bottom rule, the outer sides from y0, and
    // the column rules at pw/8.5 and pw/3.5 from y1 only, so they do not cross the title. Draws
    // nothing without grid lines.
    auto closePage = [&] {
        if (!lines) return;
        const double y = w.currentY;
        w.drawLine(100, y, pw - 100, y);
        w.drawLine(100, y0, 100, y);
        w.drawLine(pw / 8.5, y1, pw / 8.5, y);
        w.drawLine(pw / 3.5, y1, pw / 3.5, y);
        w.drawLine(pw - 100, y0, pw - 100, y);
    };
    // A page that has taken no row yet takes the next one whatever room is left, so a head that
    // reaches the bottom cannot make pages without end.
    bool pageHasRow = false;

    // Every row is checked in the report size, so the bottom limit and the row height are fixed for
    // the build.
    const double bottom = w.pageHeight() - w.marginBottom - 100 - 2 * w.textWidth("P");
    const double rowHeight = w.textHeight("P");
    for (qsizetype r = 0; r < listed.size(); ++r) {
        const MonthReportRow& row = listed[r];
        y0 = w.marginTop + 200;

        // The heads go on whenever Y is within 400 twips below the top margin; a page break sets Y
        // to 0 so that the next pass prints them.
        if (w.currentY <= w.marginTop + 400) {
            w.currentY = y0;
            if (lines) w.drawLine(100, y0, pw - 100, y0);
            w.setFontSize(pfs + 2);
            printCentred(w, title, pw / 2);
            w.setFontSize(pfs - 2);
            const int page = w.currentPage();
            printCentred(w, page > 1 ? asOf + " (Page - " + QString::number(page) + ")" : asOf, pw / 2);
            if (lines) w.drawLine(100, w.currentY, pw - 100, w.currentY);
            // y1 is the rule under the As of line, where closePage starts the column rules.
            y1 = w.currentY;
            w.currentY += 10;
            w.setFontSize(pfs);
            const double headY = w.currentY;
            printCentred(w, "Day", pw / 17);
            w.currentY = headY;
            printCentred(w, "Time", pw / 5);
            w.currentY = headY;
            printCentred(w, "Appointment/Activity", pw / 1.6);
            if (lines) w.drawLine(100, w.currentY, pw - 100, w.currentY);
            w.currentY += 10;
        }

        // A row with a day label starts a new day and gets a rule with 10 twips under it, but only
        // with grid lines and never on the list's first row, which sits right under the heads'
        // rule.
        const bool startsDay = r >= 1 && !row.day.trimmed().isEmpty() && lines;
        // The row also goes to the next page when its line would not fit above the bottom margin,
        // where the page itself would break it away from its heads.
        const bool full = w.currentY >= bottom ||
                          w.currentY + (startsDay ? 10 : 0) + rowHeight > w.pageHeight() - w.marginBottom;
        // Breaking the page closes its frame, starts a new page and steps r back, so the loop's
        // ++r retries the same row under fresh heads.
        if (full && pageHasRow) {
            closePage();
            w.newPage();
            pageHasRow = false;
            --r;
            w.currentY = 0;
            continue;
        }

        if (startsDay) {
            w.drawLine(100, w.currentY, pw - 100, w.currentY);
            w.currentY += 10;
        }
        pageHasRow = true;
        const double rowY = w.currentY;
        // The row's three columns at rowY: the padded day label from pw/30, the time centred at
        // pw/5, the entry from pw/3.3.
        printLeft(w, dayField(row.day), pw / 30);
        w.currentY = rowY;
        printCentred(w, row.time, pw / 5);
        w.currentY = rowY;
        printLeft(w, row.entry, pw / 3.3);
    }
    // The last page's frame is closed here, since no break closed it.
    closePage();
    w.endDoc();
    platform::pointer().set(platform::PointerKind::Default);
}

namespace {

// The head both day layouts share: an empty line, the title, an empty line, then the underlined heads
// (text and centre) on one line.
void printDayHead(PageWriter& w, const QDate& date, std::initializer_list<std::pair<const char*, double>> heads)
{
    const double pfs = reportFontSize();
    w.clear();
    applyReportFont(w);
    w.startDoc("Appointments");
    w.setFontSize(pfs + 2);
    w.print("");
    printCentred(w, titleStart() + "Appointments/Activities For " + rt::formatDate(date, "Long Date"),
                 w.pageWidth() / 2);
    w.setFontSize(pfs - 2);
    w.print("");
    // Only the column heads are underlined; the stored print font settings then give the underline
    // and strikethrough of the rows.
    w.font.underline = true;
    w.currentY += 10;
    w.setFontSize(pfs);
    const double headY = w.currentY;
    for (const auto& [text, centre] : heads) {
        w.currentY = headY;
        printCentred(w, text, centre);
    }
    w.currentY += 10;
    w.font.underline = shared::PrintFontUnderline.toBool();
    w.font.strikethrough = shared::PrintFontStrikethru.toBool();
}

}  // namespace

void buildDayReportOneColumn(PageWriter& w, const DaySheet& sheet, const QDate& date)
{
    const double pw = w.pageWidth();
    printDayHead(w, date, {{"Time", pw / 10}, {"Appointment/Activity", pw / 3}});
    for (int i = 0; i < DaySheetRows; ++i) {
        if (sheet.times[i].isEmpty() && sheet.entries[i].isEmpty()) continue;
        const double rowY = w.currentY;
        printCentred(w, sheet.times[i], pw / 10);
        w.currentY = rowY;
        printLeft(w, sheet.entries[i], pw / 6);
    }
    w.endDoc();
}

void buildDayReportTwoColumns(PageWriter& w, const DaySheet& sheet, const QDate& date)
{
    const double pw = w.pageWidth();
    printDayHead(w, date,
                 {{"Time", pw / 20}, {"Appointment/Activity", pw / 3.55}, {"Time", pw / 1.85},
                  {"Appointment/Activity", pw / 1.3}});
    // Half is 7: left row i pairs with right row i + 7.
    constexpr int Half = DaySheetRows / 2;
    for (int i = 0; i < Half; ++i) {
        const int j = i + Half;
        if (sheet.times[i].isEmpty() && sheet.entries[i].isEmpty() && sheet.times[j].isEmpty() &&
            sheet.entries[j].isEmpty())
            continue;
        const double lineY = w.currentY;
        printCentred(w, sheet.times[i], pw / 20);
        w.currentY = lineY;
        printLeft(w, sheet.entries[i], pw / 9);
        w.currentY = lineY;
        printCentred(w, sheet.times[j], pw / 1.85);
        w.currentY = lineY;
        printLeft(w, sheet.entries[j], pw / 1.65);
    }
    w.endDoc();
    platform::pointer().set(platform::PointerKind::Default);
}

}  // namespace print
