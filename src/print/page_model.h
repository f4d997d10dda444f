#pragma once
// The page model: a document is pages of text runs, rules and table cells placed in twips on a
// sheet. Builders measure and place everything once; painting draws what is stored and never
// measures or rebuilds, so screen, printer, PDF and clipboard image show the same page.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <variant>
#include <vector>

class QPainter;

namespace print {

struct FontSpec {
    QString name = "Times New Roman";
    double size = 10;  // points
    bool bold = false, italic = false, underline = false, strikethrough = false;
    QFont font() const;
    bool operator==(const FontSpec&) const = default;
};

struct TextRun {
    double x = 0, top = 0;
    double baseline = 0;  // the top plus the font's ascent, fixed when placed
    double width = 0;     // as measured when placed
    QString text;
    FontSpec font;
    QColor color = Qt::black;
};

struct Rule {
    QLineF line;
    QColor color = Qt::black;
};

struct Cell {
    QRectF rect;
    QColor background;  // invalid: none
    bool framed = true;
    TextRun text;       // placed inside the cell; empty text draws nothing
};

using Item = std::variant<TextRun, Rule, Cell>;

struct Page {
    std::vector<Item> items;
    bool hasContent() const { return !items.empty(); }
};

struct Document {
    QSizeF sheet{12240, 15840};  // Letter portrait
    // The paper the sheet is printed on: the sheet itself, or the printer's paper for a page whose
    // layout stays on its own sheet, which is then placed whole on it (platform::sheetOnPaper).
    QSizeF paper{12240, 15840};
    QString name;                // the report's name, which names the job and the PDF file a print offers
    std::vector<Page> pages;
};

// Draws a page on a painter whose units are twips from the sheet's top left corner.
void paintPage(QPainter& painter, const Page& page);
// Draws page `index` of the document (white sheet included) into `target`, in the painter's units.
void paintPageInto(QPainter& painter, const Document& document, int index, const QRectF& target);
// The page as a picture at `dotsPerInch`, on a white sheet.
QImage pageImage(const Document& document, int index, double dotsPerInch = 150);

}  // namespace print
