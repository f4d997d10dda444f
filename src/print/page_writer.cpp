/*
 * Builds a Document as text is printed, lines are drawn and tables are laid out, placing each item
 * in twips at the writer's current position with measured font metrics. startDoc resets the
 * document and the cursor. place and endTable add to the last page and move the cursor on, and
 * endDoc drops trailing empty pages and signals documentChanged. The sheet size and the font
 * metrics are each cached for the last key asked. Table cell settings are stored in order and
 * resolved only at endTable.
 */
#include "print/page_writer.h"

#include <QFontMetricsF>
#include <QRegularExpression>

namespace print {

double measureTwips(const QString& text)
{
    // Accepts a non-negative number with an optional unit in any case. Example: "2.5 cm" gives 2.5
    // × TwipsPerInch / 2.54. A bare number or "tw" is taken as twips, and anything else gives 0.
    static const QRegularExpression pattern(R"(^\s*([0-9]*\.?[0-9]+)\s*(in|cm|mm|pt|tw)?\s*$)",
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch()) return 0;
    const double v = m.captured(1).toDouble();
    const QString unit = m.captured(2).toLower();
    if (unit == "in") return v * platform::TwipsPerInch;
    if (unit == "cm") return v * platform::TwipsPerInch / 2.54;
    if (unit == "mm") return v * platform::TwipsPerInch / 25.4;
    if (unit == "pt") return v * platform::TwipsPerPoint;
    return v;
}

PageWriter::PageWriter() = default;

void PageWriter::clear()
{
    document_.pages.clear();
    building_ = false;
    if (documentChanged) documentChanged();
}

void PageWriter::startDoc(const QString& name)
{
    document_ = Document{};
    document_.name = name;
    document_.sheet = sheet();
    document_.paper = paper_ ? paper_->sheetTwips() : document_.sheet;
    document_.pages.emplace_back();
    building_ = true;
    currentX = marginLeft;
    currentY = marginTop;
}

void PageWriter::newPage()
{
    ensurePage();
    document_.pages.emplace_back();
    currentX = marginLeft;
    currentY = marginTop;
}

void PageWriter::endDoc()
{
    while (document_.pages.size() > 1 && !document_.pages.back().hasContent()) document_.pages.pop_back();
    building_ = false;
    if (documentChanged) documentChanged();
}

void PageWriter::ensurePage()
{
    // Writing without startDoc, or after clear, starts a page with the current sheet and paper.
    if (document_.pages.empty()) {
        document_.sheet = sheet();
        document_.paper = paper_ ? paper_->sheetTwips() : document_.sheet;
        document_.pages.emplace_back();
    }
}

Page& PageWriter::page()
{
    ensurePage();
    return document_.pages.back();
}

QSizeF PageWriter::sheet() const
{
    // The sheet is recomputed only when the page setup differs from the cached one.
    if (!sheet_ || sheet_->first != setup_) sheet_.emplace(setup_, setup_.sheetTwips());
    return sheet_->second;
}

const QFontMetricsF& PageWriter::metrics(const FontSpec& spec) const
{
    // Only the metrics of the last FontSpec are kept, so a returned reference is valid only until
    // a different spec is measured.
    if (!measured_ || !(measured_->spec == spec)) measured_.emplace(Measured{spec, QFontMetricsF(spec.font())});
    return measured_->metrics;
}

double PageWriter::textWidth(const QString& text) const { return metrics(font).horizontalAdvance(text); }

double PageWriter::textHeight(const QString&) const { return metrics(font).lineSpacing(); }

void PageWriter::place(const QString& text, bool endLine)
{
    const QFontMetricsF& m = metrics(font);
    const double lineHeight = m.lineSpacing();
    // A line that would pass the bottom margin starts a new page, unless the cursor is still at
    // the top margin. A line taller than the page therefore goes on the current page instead of
    // leaving an empty one.
    if (currentY + lineHeight > pageHeight() - marginBottom && currentY > marginTop) {
        newPage();
    }
    TextRun run;
    run.x = currentX;
    run.top = currentY;
    run.baseline = currentY + m.ascent();
    run.width = m.horizontalAdvance(text);
    run.text = text;
    run.font = font;
    run.color = textColor;
    // Empty text adds no item but still makes sure a page exists. With endLine, it still moves the
    // cursor down one line.
    if (!text.isEmpty()) page().items.emplace_back(run);
    else ensurePage();
    if (endLine) {
        currentY += lineHeight;
        currentX = marginLeft;
    } else {
        currentX += run.width;
    }
}

void PageWriter::print(const QString& text) { place(text, true); }

void PageWriter::write(const QString& text) { place(text, false); }

void PageWriter::drawLine(double x1, double y1, double x2, double y2)
{
    page().items.emplace_back(Rule{QLineF(x1, y1, x2, y2), penColor});
}

void PageWriter::startTable()
{
    table_ = Table{};
    table_.open = true;
}

void PageWriter::addTable(const QString& format, const QString& header, const std::vector<std::vector<QString>>& body)
{
    // Columns are counted from the format's '|' separators, so "a|b|c" gives 3. Settings made with
    // setTableCell are kept here; only startTable clears them.
    table_.columns = int(format.count('|')) + 1;
    table_.header = header.split('|');
    table_.body = body;
    table_.open = true;
}

void PageWriter::setTableCell(int code, int row, int col, const QVariant& value)
{
    table_.settings.push_back({code, row, col, value});
}

QVariant PageWriter::resolved(int code, int row, int col, const QVariant& fallback) const
{
    // Settings are scanned in the order they were set, and each match overwrites v, so the last
    // match wins. AllCells in a setting's row or column matches any row or column.
    QVariant v = fallback;
    for (const TableSetting& s : table_.settings) {
        if (s.code != code) continue;
        if (s.row != AllCells && s.row != row) continue;
        if (s.col != AllCells && s.col != col) continue;
        v = s.value;
    }
    return v;
}

QVariant PageWriter::tableCell(int code, int row, int col) const
{
    // The row count excludes the header row.
    if (code == TableRows) return int(table_.body.size());
    return resolved(code, row, col, QVariant());
}

void PageWriter::endTable()
{
    if (!table_.open) return;
    table_.open = false;
    // Row 0 is the header, and body row r is table_.body[r - 1].
    const int rows = int(table_.body.size()) + 1;
    std::vector<double> widths(size_t(table_.columns));
    double total = 0;
    for (int c = 1; c <= table_.columns; ++c) {
        // A column with no width setting is 1 inch wide. A width given as a string goes through
        // measureTwips, so an unparseable one becomes 0.
        const QVariant w = resolved(TableColWidth, AllCells, c, "1in");
        widths[size_t(c - 1)] = w.typeId() == QMetaType::QString ? measureTwips(w.toString()) : w.toDouble();
        total += widths[size_t(c - 1)];
    }
    // The table is centred on pageWidth(). Example: if pageWidth() is 12240 and there are three
    // 1-inch columns (4320), the table starts at 3960.
    const double left = (pageWidth() - total) / 2;
    double y = currentY;
    Page& target = page();
    for (int r = 0; r < rows; ++r) {
        const QVariant h = resolved(TableRowHeight, r, AllCells, QVariant());
        // When no row height is set, or it is 0, each cell uses its own font's line spacing plus
        // twice CellPadding.
        double height = h.isNull() ? 0 : (h.typeId() == QMetaType::QString ? measureTwips(h.toString()) : h.toDouble());
        double x = left;
        for (int c = 1; c <= table_.columns; ++c) {
            const double w = widths[size_t(c - 1)];
            FontSpec f = font;
            f.name = resolved(TableFontName, r, c, f.name).toString();
            f.size = qMax(1.0, resolved(TableFontSize, r, c, f.size).toDouble());
            f.bold = resolved(TableBold, r, c, f.bold).toBool();
            f.italic = resolved(TableItalic, r, c, f.italic).toBool();
            f.underline = resolved(TableUnderline, r, c, f.underline).toBool();
            f.strikethrough = resolved(TableStrikethru, r, c, f.strikethrough).toBool();
            const QFontMetricsF& m = metrics(f);
            const double lineHeight = m.lineSpacing();
            const double rowHeight = height > 0 ? height : lineHeight + 2 * CellPadding;
            Cell cell;
            cell.rect = QRectF(x, y, w, rowHeight);
            const QVariant back = resolved(TableBackColor, r, c, QVariant());
            if (back.isValid()) cell.background = back.value<QColor>();
            QString text;
            if (r == 0) text = c - 1 < table_.header.size() ? table_.header[c - 1] : QString();
            else if (size_t(c - 1) < table_.body[size_t(r - 1)].size()) text = table_.body[size_t(r - 1)][size_t(c - 1)];
            TextRun& run = cell.text;
            run.text = text;
            run.font = f;
            run.color = resolved(TableTextColor, r, c, QColor(Qt::black)).value<QColor>();
            run.width = m.horizontalAdvance(text);
            const int align = resolved(TableAlign, r, c, AlignLeftTop).toInt();
            // Centred text is centred both ways on its line box; any other alignment pads from the
            // cell's left or right edge.
            if (align == AlignCentre) {
                run.x = x + (w - run.width) / 2;
                run.top = y + (rowHeight - lineHeight) / 2;
            } else {
                run.x = align == AlignRightTop ? x + w - CellPadding - run.width : x + CellPadding;
                // The text's ink, not its line box, starts the padding below the cell's top, so a
                // large number in the corner leaves the room under it to the cell's own lines.
                const QRectF ink = m.tightBoundingRect(text);
                run.top = y + CellPadding - (ink.isEmpty() ? 0 : m.ascent() + ink.top());
            }
            run.baseline = run.top + m.ascent();
            target.items.emplace_back(cell);
            x += w;
            // The row advances by the last column's height. With no height set and cell fonts that
            // differ, the last cell's font decides the row step.
            if (c == table_.columns) height = rowHeight;
        }
        y += height;
    }
    currentY = y;
    currentX = marginLeft;
}

}  // namespace print
