// The calendar page: the grid of day numbers, the table with its properties, the title and each
// day's lines at fractions of the page size.

#include "calendar/calendar_maker_window.h"

#include "appearance/backdrop.h"
#include "common/shared.h"
#include "platform/printer.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "platform/widgets/text_input.h"
#include "print/print_preview.h"

#include <QLabel>
#include <QLineEdit>

using namespace shared;

namespace {

// Each day's text starts at page width / X of its column and page height / Y of its week row.
constexpr double ColumnDivisor[7] = {21, 5.6, 3.22, 2.265, 1.742, 1.417, 1.195};
constexpr double RowDivisorUpToFive[5] = {4.97, 2.93, 2.07, 1.603, 1.3065};
constexpr double RowDivisorSix[6] = {6.97, 3.5, 2.345, 1.761, 1.413, 1.178};

constexpr double TableTopSixWeeks = 1100;
constexpr double TableTopOtherwise = 2000;

// The page's own margins: the title sits above the table even in a six-week month, and every
// line of a six-week month's last days stays on the one page.
constexpr double PageMargin = 360;

constexpr qint32 SundayBack = 0xC0E0FF;
constexpr qint32 HeaderBack = 0xC0FFFF;
constexpr qint32 SelectedBack = 0xC0FFC0;

QColor colour(qint32 number) { return appearance::colorFromNumber(number).value_or(QColor(Qt::white)); }

}  // namespace

void CalendarMakerWindow::buildMonthGrid(const QDateTime& date, std::vector<std::vector<QString>>& body, int& row,
                                         int& column)
{
    dayCaption->setText(rt::formatDate(date, "dddd - mmmm d, yyyy"));
    QDateTime working = date;
    while (working.date().day() > 1) working = working.addDays(-1);
    for (auto& week : dayNumbers_) week.fill(0);
    body.clear();
    body.emplace_back(7);
    int c = working.date().dayOfWeek() % 7;  // Sunday 0
    int r = 0;
    while (working.date().month() == date.date().month() && working.date().year() == date.date().year()) {
        if (c > 6) {
            c = 0;
            ++r;
            body.emplace_back(7);
        }
        const int day = working.date().day();
        body[size_t(r)][size_t(c)] = QString::number(day);
        dayNumbers_[size_t(r)][size_t(c)] = day;
        // The day, not the time of day: where the clocks skip midnight (or the hour of `date`'s time),
        // stepping back to day 1 and forward again comes back to the day at another time.
        if (working.date() == date.date()) {
            row = r;
            column = c;
            selectedDayIndex_ = int(day);
        }
        working = working.addDays(1);
        ++c;
    }
}

void CalendarMakerWindow::renderPage()
{
    std::vector<std::vector<QString>> body;
    int row = 0, column = 0;
    buildMonthGrid(shownDate_, body, row, column);

    print::PageWriter& w = pagePreview->writer();
    w.marginLeft = PageMargin;
    w.marginRight = PageMargin;
    w.marginTop = PageMargin;
    w.marginBottom = PageMargin;
    w.startDoc("Calendar");
    w.startTable();
    w.addTable("||||||", "Sun|Mon|Tue|Wed|Thu|Fri|Sat", body);
    using print::AllCells;
    w.setTableCell(print::TableColWidth, AllCells, AllCells, "1.12in");
    w.setTableCell(print::TableRowHeight, AllCells, AllCells, "1.55in");
    w.setTableCell(print::TableAlign, AllCells, AllCells,
                   numberAlign_ == 0 ? print::AlignLeftTop : print::AlignRightTop);
    w.setTableCell(print::TableFontName, AllCells, AllCells, "Times New Roman");
    w.setTableCell(print::TableFontSize, AllCells, AllCells, 24);
    w.setTableCell(print::TableItalic, AllCells, AllCells, true);
    w.setTableCell(print::TableBold, AllCells, AllCells, false);
    w.setTableCell(print::TableUnderline, AllCells, AllCells, false);
    w.setTableCell(print::TableStrikethru, AllCells, AllCells, false);
    w.setTableCell(print::TableTextColor, AllCells, AllCells, QColor(Qt::black));
    w.setTableCell(print::TableBackColor, AllCells, 1, colour(SundayBack));
    w.setTableCell(print::TableRowHeight, 0, AllCells, ".5in");
    w.setTableCell(print::TableBold, 0, AllCells, true);
    w.setTableCell(print::TableItalic, 0, AllCells, false);
    w.setTableCell(print::TableBackColor, 0, AllCells, colour(HeaderBack));
    w.setTableCell(print::TableAlign, 0, AllCells, print::AlignCentre);
    w.setTableCell(print::TableBold, row + 1, column + 1, true);
    w.setTableCell(print::TableBackColor, row + 1, column + 1, colour(SelectedBack));

    w.font = print::FontSpec{"Times New Roman", 26, true, true, false, false};
    w.textColor = Qt::black;
    platform::letPendingEventsRun();
    const QString title = rt::formatDate(shownDate_, "mmmm yyyy");
    w.currentX = w.pageWidth() / 2 - w.textWidth(title) / 2;
    w.currentY = w.marginTop;
    w.print(title);

    const int weeks = w.tableCell(print::TableRows, 0, 0).toInt();
    w.currentY = weeks == 6 ? TableTopSixWeeks : TableTopOtherwise;
    weekRows_ = int(weeks);
    w.endTable();
    platform::letPendingEventsRun();

    if (renderFlag_ == ReloadFromFile)
        loadMonthFile();
    else
        renderCellTexts();
    renderFlag_ = Rendered;
    w.endDoc();
}

void CalendarMakerWindow::renderCellTexts()
{
    platform::letPendingEventsRun();
    if (maxLineChars_ < 1) maxLineChars_ = DefaultLineChars;
    applyDataFontToPreview();
    applyDataFontToEntryLines();

    print::PageWriter& w = pagePreview->writer();
    const double* rowDivisor = weekRows_ == 6 ? RowDivisorSix : RowDivisorUpToFive;
    const int rows = qBound(0, int(weekRows_), weekRows_ == 6 ? 6 : 5);
    const double lineHeight = platform::lineHeightTwips(w.font.font());
    const double foot = w.pageHeight() - w.marginBottom;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < 7; ++c) {
            const int day = dayNumbers_[size_t(r)][size_t(c)];
            if (day <= 0) continue;
            w.currentY = w.pageHeight() / rowDivisor[r];
            for (int k = 1; k <= DayLines; ++k) {
                // The calendar is one page: a line that would run past the foot of the sheet is not
                // set at all rather than starting a second page.
                if (w.currentY + lineHeight > foot) break;
                const QString line = monthLine(day, k);
                if (rt::trim(line).isEmpty()) {
                    w.print(QString());  // the slot stays free
                    continue;
                }
                w.currentX = w.pageWidth() / ColumnDivisor[c];
                w.print(rt::trim(line.left(maxLineChars_)));
            }
        }
    }
    if (renderFlag_ != ReloadFromFile) return;
    for (int k = 1; k <= DayLines; ++k)
        platform::setBoxText(*lineBoxes[size_t(k - 1)], rt::trim(monthLine(selectedDayIndex_, k).left(maxLineChars_)));
}

void CalendarMakerWindow::chooseNumberAlignment(int index)
{
    numberAlign_ = int(index);
    renderPage();
}

// ---- The data font ----------------------------------------------------------------------------

data::MonthFont CalendarMakerWindow::dataFont() const
{
    return {PrintFontName,      PrintFontSize,       PrintFontBold, PrintFontItalic,
            PrintFontUnderline, PrintFontStrikethru, PrintFontColor};
}

void CalendarMakerWindow::setDataFont(const data::MonthFont& font)
{
    PrintFontName = font.name;
    PrintFontSize = font.size;
    PrintFontBold = font.bold;
    PrintFontItalic = font.italic;
    PrintFontUnderline = font.underline;
    PrintFontStrikethru = font.strikethru;
    PrintFontColor = font.color;
}

QColor CalendarMakerWindow::dataFontColor() const
{
    // The window-text colour the font starts with is drawn as the palette's text colour.
    if (PrintFontColor.isEmpty() || PrintFontColor.toNumber() == double(data::WindowTextColor))
        return boxColorReference->palette().color(QPalette::Text);
    return appearance::colorFromNumber(PrintFontColor.toNumber())
        .value_or(boxColorReference->palette().color(QPalette::Text));
}

void CalendarMakerWindow::applyDataFontToPreview()
{
    print::PageWriter& w = pagePreview->writer();
    print::FontSpec f;
    f.name = PrintFontName.toString().isEmpty() ? QString("Times New Roman") : PrintFontName.toString();
    f.size = PrintFontSize.toNumber() >= 1 ? PrintFontSize.toNumber() : 8;
    f.bold = PrintFontBold.toBool();
    f.italic = PrintFontItalic.toBool();
    f.underline = PrintFontUnderline.toBool();
    f.strikethrough = PrintFontStrikethru.toBool();
    w.font = f;
    w.textColor = dataFontColor();
}

void CalendarMakerWindow::applyDataFontToEntryLines()
{
    const QColor text = dataFontColor();
    for (QLineEdit* box : lineBoxes) {
        QPalette p = box->palette();
        p.setColor(QPalette::Text, text);
        box->setPalette(p);
    }
}
