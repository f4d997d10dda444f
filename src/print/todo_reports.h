#pragma once
// The to-do window's two reports: the to-do list and the blank worksheet. They read the grid
// through ReportGrid, so they run without the window.

#include "common/shared.h"
#include "print/page_writer.h"

namespace print {

// The to-do grid as the list report reads it: rows 1 to 500, columns 1 item, 2 to-do date,
// 3 actual date; a cell is read by making it the current cell.
class ReportGrid {
public:
    virtual ~ReportGrid() = default;
    virtual void setRow(int row) = 0;
    virtual void setCol(int col) = 0;
    virtual QString text() const = 0;  // the current cell's text
};

inline constexpr int ToDoReportRows = 500;

// The to-do list report: title, "As of" line, heads and frame on every page, then one line per
// row with an item. `noGridLines` 0 draws the frame and rules; `noAsOfLine` leaves the "As of" line
// empty. Clears `worksheetShown`.
void buildToDoListReport(PageWriter& preview, ReportGrid& grid, int noGridLines, bool noAsOfLine, bool& worksheetShown);
// The "As of" line at the current Y, at the report size less 2 (left so for the caller); an empty
// line when `noAsOfLine`.
void printAsOfLine(PageWriter& preview, bool noAsOfLine);

// The worksheet: one page of empty ruled rows under four heads. Sets `lineHeight`. The page shown
// is the first; the host writes the font captions and shows its panel before calling.
void buildWorksheetReport(PageWriter& preview, int noGridLines, int& lineHeight);

// The item text in its field of 25 places: a shorter text filled with blanks, a longer one whole.
QString itemField(const QString& item);

}  // namespace print
