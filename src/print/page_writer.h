#pragma once
// The document side of the print-preview control: what report builders call to place text, rules
// and tables on pages, in twips. It keeps the current position, the font, the page setup and the
// margins, and measures text in the font it will be drawn in.
//
// Its rules: the current Y is the top of a line; printing a text draws it at the current position,
// then moves Y down one line height and X back to the left margin; an empty text is an empty line;
// writing without a line end moves X past the text; a text's height is the font's line height; a
// line whose top plus line height would pass the page height less the bottom margin starts a new
// page first; nothing wraps (only the paper edge cuts a long text).

#include "platform/printer.h"
#include "print/page_model.h"

#include <QFontMetricsF>
#include <QMap>
#include <QVariant>

#include <functional>
#include <optional>
#include <utility>

namespace print {

// Table property codes.
enum TableProp {
    TableRows = 1,        // read: the number of body rows
    TableRowHeight = 7,
    TableColWidth = 13,
    TableAlign = 19,
    TableBackColor = 20,
    TableTextColor = 21,
    TableFontName = 23,
    TableFontSize = 24,
    TableBold = 25,
    TableItalic = 26,
    TableStrikethru = 27,
    TableUnderline = 28,
};

// Table alignments.
inline constexpr int AlignLeftTop = 0;
inline constexpr int AlignRightTop = 2;
inline constexpr int AlignCentre = 7;

// A row or column index that stands for all of them.
inline constexpr int AllCells = -1;

// A measure such as "1.12in", ".5in", "2cm", "10mm", "12pt" or a bare number of twips.
double measureTwips(const QString& text);

class PageWriter {
public:
    static constexpr double DefaultMargin = 1440;
    // Space between a table cell's frame and its text.
    static constexpr double CellPadding = 60;

    PageWriter();

    // ---- Document ----
    void clear();          // discards every page
    void startDoc(const QString& name = QString());  // a new document, named, replaces the one held
    void newPage();
    void endDoc();         // drops trailing pages with nothing drawn
    bool building() const { return building_; }
    int currentPage() const { return int(document_.pages.size()); }  // the page being written, from 1
    int pageCount() const { return int(document_.pages.size()); }
    const Document& document() const { return document_; }
    // Runs when a document ends or is cleared (the preview refreshes its view).
    std::function<void()> documentChanged;

    // ---- Page ----
    double pageWidth() const { return sheet().width(); }
    double pageHeight() const { return sheet().height(); }
    platform::Orientation orientation() const { return setup_.orientation; }
    void setOrientation(platform::Orientation o) { setup_.orientation = o; }
    const platform::PageSetup& pageSetup() const { return setup_; }
    void setPageSetup(const platform::PageSetup& s) { setup_ = s; }
    // The paper the document is printed on: the page setup's own sheet, unless a page keeps its
    // layout on a sheet of its own and is printed on another paper (the printer's).
    platform::PageSetup paper() const { return paper_.value_or(setup_); }
    void setPaper(std::optional<platform::PageSetup> p) { paper_ = p; }
    double marginLeft = DefaultMargin, marginTop = DefaultMargin, marginRight = DefaultMargin,
           marginBottom = DefaultMargin;

    // ---- Text ----
    double currentX = DefaultMargin, currentY = DefaultMargin;
    void print(const QString& text);   // write and end the line
    void write(const QString& text);   // write without ending the line
    double textWidth(const QString& text) const;
    double textHeight(const QString& text) const;

    // ---- Font of the text that follows ----
    FontSpec font;
    void setFontSize(double points) { font.size = qMax(1.0, points); }  // sizes below 1 count as 1
    QColor textColor = Qt::black;
    QColor penColor = Qt::black;  // the colour of lines

    // ---- Drawing ----
    void drawLine(double x1, double y1, double x2, double y2);

    // ---- Tables ----
    void startTable();
    // `format` holds one entry per column, separated by "|"; `header` the heads the same way.
    void addTable(const QString& format, const QString& header, const std::vector<std::vector<QString>>& body);
    // Row 0 is the header row, body rows count from 1, columns from 1; AllCells for every one.
    void setTableCell(int code, int row, int col, const QVariant& value);
    QVariant tableCell(int code, int row, int col) const;
    // Lays the table out at the current Y, centred across the page, and moves Y below it.
    void endTable();

private:
    struct TableSetting {
        int code, row, col;
        QVariant value;
    };
    struct Table {
        int columns = 0;
        QStringList header;
        std::vector<std::vector<QString>> body;
        std::vector<TableSetting> settings;
        bool open = false;
    };

    Page& page();
    QSizeF sheet() const;
    // The measures of a font, in twips (its size is set in twips).
    const QFontMetricsF& metrics(const FontSpec& spec) const;
    void place(const QString& text, bool endLine);
    void ensurePage();
    QVariant resolved(int code, int row, int col, const QVariant& fallback) const;

    Document document_;
    platform::PageSetup setup_;
    std::optional<platform::PageSetup> paper_;
    bool building_ = false;
    Table table_;
    // A page sets hundreds of lines in one font on one sheet: the sheet's size and the font's
    // measures are kept from line to line rather than looked up anew for each.
    mutable std::optional<std::pair<platform::PageSetup, QSizeF>> sheet_;
    struct Measured {
        FontSpec spec;
        QFontMetricsF metrics;
    };
    mutable std::optional<Measured> measured_;
};

}  // namespace print
