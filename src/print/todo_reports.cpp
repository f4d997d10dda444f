/*
 * Writes the to-do list report and the to-do worksheet into a page writer, each from a cleared
 * writer with the report font applied. The list report reads its rows from a grid, draws a framed
 * head (title, optional "As of" line, three column heads) at the top of each page, and breaks to a
 * new page when a row would pass the frame's bottom. The worksheet draws one page of empty ruled
 * lines and hands back its line height. printCentred places text by setting currentX half its
 * width left of the centre, in the writer's current font.
 */
#include "print/todo_reports.h"

#include "platform/runtime.h"
#include "platform/services.h"
#include "print/report_font.h"

#include <cmath>

namespace print {

namespace {

constexpr int ItemFieldWidth = 25;

void printCentred(PageWriter& w, const QString& text, double centre)
{
    w.currentX = centre - w.textWidth(text) / 2;
    w.print(text);
}

}  // namespace

// Pads to 25 characters; longer items are left whole, not cut.
QString itemField(const QString& item) { return item.leftJustified(ItemFieldWidth, ' '); }

void printAsOfLine(PageWriter& w, bool noAsOfLine)
{
    // The size stays two below the report font after this; callers set it again afterwards.
    w.setFontSize(reportFontSize() - 2);
    if (noAsOfLine) {
        // An empty line takes the date's place.
        w.print("");
        return;
    }
    printCentred(w, "As of  " + rt::formatDate(platform::clock().today(), "Long Date"), w.pageWidth() / 2);
}

void buildToDoListReport(PageWriter& w, ReportGrid& grid, int noGridLines, bool noAsOfLine, bool& worksheetShown)
{
    // Cleared first, as only the worksheet builder sets it.
    worksheetShown = false;
    const double pfs = reportFontSize();
    w.clear();
    applyReportFont(w);
    w.startDoc("To Do List");
    // noGridLines works as a flag: only zero draws lines.
    const bool lines = noGridLines == 0;
    const double pw = w.pageWidth();
    // A page that has taken no row yet takes the next one whatever its height, so a head taller
    // than the page cannot make pages without end.
    bool pageHasRow = false;

    for (int r = 1; r <= ToDoReportRows; ++r) {
        const double b = w.pageHeight() - w.marginBottom;
        // f, the row limit, lies the width of two "P"s above b, the frame's bottom.
        const double f = b - 2 * w.textWidth("P");
        const double y0 = w.marginTop + 300;
        grid.setRow(r);
        grid.setCol(1);

        // A currentY within 400 twips of the top margin means nothing is on the page yet (currentY
        // is 0 after each break), so the head is drawn.
        if (w.currentY <= w.marginTop + 400) {
            w.currentY = y0;
            if (lines) {
                w.drawLine(100, y0, pw - 100, y0);
                w.drawLine(100, y0, 100, b);
                w.drawLine(pw - 100, y0, pw - 100, b);
            }
            w.textColor = w.penColor;
            w.setFontSize(pfs + 2);
            printCentred(w, (shared::FamilyName.isEmpty() ? QString() : shared::FamilyName + " ") + "To Do List",
                         pw / 2);
            printAsOfLine(w, noAsOfLine);
            const double y1 = w.currentY;
            if (lines) {
                w.drawLine(100, y1, pw - 100, y1);
                w.drawLine(pw / 2.7, y1, pw / 2.7, b);
                // These rules divide the item, to-do date and actual date columns. Example: pw
                // 11520 puts them at about 4267 and 7837.
                w.drawLine(pw / 1.47, y1, pw / 1.47, b);
            }
            w.currentY += 30;
            w.setFontSize(pfs);
            const double headY = w.currentY;
            printCentred(w, "To Do Item", pw / 5.2);
            // Each head restarts at headY, so the three sit on one line.
            w.currentY = headY;
            printCentred(w, "To Do Date", pw / 1.9);
            w.currentY = headY;
            printCentred(w, "Actual Date", pw / 1.2);
            if (lines) {
                w.drawLine(100, w.currentY, pw - 100, w.currentY);
                w.drawLine(100, b, pw - 100, b);
            }
            w.currentY += 100;
        }

        // A row that reaches the limit, or whose line would not fit above the frame's bottom, opens
        // the next page under repeated heads.
        const bool full = w.currentY >= f || w.currentY + w.textHeight("P") > b;
        if (full && pageHasRow) {
            w.newPage();
            pageHasRow = false;
            // The row is retried on the new page; currentY 0 makes the head be drawn again.
            --r;
            w.currentY = 0;
            continue;
        }

        // All three columns of the row are set back to this y.
        const double rowY = std::round(w.currentY);
        grid.setCol(1);
        const QString item = grid.text();
        // Rows whose item is blank are skipped and do not count as the page's row.
        if (item.trimmed().isEmpty()) continue;
        pageHasRow = true;
        w.currentY = rowY;
        w.currentX = w.marginLeft + 360;
        w.write(itemField(item));
        for (int c = 2; c <= 3; ++c) {
            grid.setCol(c);
            const QString text = grid.text();
            w.currentY = rowY;
            // Dates are centred under their heads at pw/1.9 and pw/1.2.
            const double x = (c == 2 ? pw / 1.9 : pw / 1.2) - w.textWidth(text) / 2;
            w.currentX = x;
            w.print(text.trimmed().isEmpty() ? QString() : text);
        }
    }
    w.endDoc();
    platform::pointer().set(platform::PointerKind::Default);
}

void buildWorksheetReport(PageWriter& w, int noGridLines, int& lineHeight)
{
    const double pfs = reportFontSize();
    const bool lines = noGridLines == 0;
    w.clear();
    applyReportFont(w);
    w.startDoc("To Do Worksheet");
    const double pw = w.pageWidth();
    w.currentY = 360;
    // Line height is the height of "P" plus 10 twips, handed back to the caller.
    lineHeight = int(std::round(w.textHeight("P") + 10));
    // Lines stop one line height plus 300 twips above the page's bottom.
    const double limit = w.pageHeight() - lineHeight - 300;
    if (lines) w.drawLine(2, w.currentY, pw - 8, w.currentY);
    const double topY = w.currentY;

    printCentred(w, "To Do Item Worksheet", pw / 2);
    if (lines) w.drawLine(2, w.currentY, pw - 8, w.currentY);
    w.currentY += 20;
    w.setFontSize(pfs - 4);
    const double headY = w.currentY;
    const std::pair<const char*, double> heads[] = {
        {"Priority", pw / 20}, {"To Do Item", pw / 2.9}, {"To Do Date", pw / 1.43}, {"Actual Date", pw / 1.12}};
    for (const auto& [text, centre] : heads) {
        w.currentY = headY;
        printCentred(w, text, centre);
    }
    w.currentY += 20;
    if (lines) w.drawLine(2, w.currentY, pw - 10, w.currentY);
    w.currentY += 100;

    // Ends at the limit or as soon as printing spills onto page 2.
    while (!(w.currentY >= limit || w.currentPage() > 1)) {
        w.print("");
        // The line that spilled gets no rules; the loop test then ends the loop.
        if (w.currentPage() > 1) continue;
        const double y = w.currentY;
        if (lines) {
            w.drawLine(2, topY, 2, y);
            w.drawLine(pw - 10, topY, pw - 10, y);
            // Column rules for priority, item, to-do date and actual date start at the heads, not
            // the title.
            w.drawLine(pw / 10, headY - 10, pw / 10, y);
            w.drawLine(pw / 1.65, headY - 20, pw / 1.65, y);
            w.drawLine(pw / 1.25, headY - 20, pw / 1.25, y);
            w.drawLine(2, y, pw - 6, y);
        }
        w.currentY += 100;
    }
    w.endDoc();  // the preview then shows page 1, the only one
}

}  // namespace print
