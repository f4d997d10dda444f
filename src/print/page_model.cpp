/*
 * Draws the stored page items onto a painter in twips and never measures anything. pageImage makes
 * a white image and passes it to paintPageInto, which scales the sheet's twips to the target
 * rectangle and clips to the sheet. paintPageInto then calls paintPage, which visits each item
 * with ItemPainter.
 */
#include "print/page_model.h"

#include "platform/printer.h"

#include <QPainter>

#include <optional>

namespace print {

QFont FontSpec::font() const { return platform::twipsFont(name, size, bold, italic, underline, strikethrough); }

namespace {

struct ItemPainter {
    QPainter& p;
    // The font of the text drawn last: a page's lines mostly share one, and building it is dearer
    // than drawing a line.
    mutable std::optional<FontSpec> fontSet;

    void text(const TextRun& run) const
    {
        if (run.text.isEmpty()) return;
        // The painter's font is rebuilt only when this run's FontSpec differs, field by field,
        // from the one drawn last.
        if (fontSet != run.font) {
            p.setFont(run.font.font());
            fontSet = run.font;
        }
        p.setPen(run.color);
        p.drawText(QPointF(run.x, run.baseline), run.text);
    }
    void operator()(const TextRun& run) const { text(run); }
    void operator()(const Rule& rule) const
    {
        // Width 0 is a cosmetic pen, one device pixel wide however far the painter is scaled.
        p.setPen(QPen(rule.color, 0));
        p.drawLine(rule.line);
    }
    void operator()(const Cell& cell) const
    {
        if (cell.background.isValid()) p.fillRect(cell.rect, cell.background);
        if (cell.framed) {
            p.setPen(QPen(Qt::black, 0));
            p.setBrush(Qt::NoBrush);
            p.drawRect(cell.rect);
        }
        text(cell.text);
    }
};

}  // namespace

void paintPage(QPainter& painter, const Page& page)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const ItemPainter draw{painter, std::nullopt};
    for (const Item& item : page.items) std::visit(draw, item);
    painter.restore();
}

void paintPageInto(QPainter& painter, const Document& document, int index, const QRectF& target)
{
    painter.fillRect(target, Qt::white);
    // An index out of range or an empty sheet leaves only the white fill; the empty check also
    // keeps the scale below from dividing by zero.
    if (index < 0 || index >= int(document.pages.size()) || document.sheet.isEmpty()) return;
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / document.sheet.width(), target.height() / document.sheet.height());
    painter.setClipRect(QRectF(QPointF(0, 0), document.sheet));
    paintPage(painter, document.pages[size_t(index)]);
    painter.restore();
}

QImage pageImage(const Document& document, int index, double dotsPerInch)
{
    // Example: a Letter sheet of 12240 by 15840 twips, at 1440 twips per inch and 150 dpi, gives
    // an image of 1275 by 1650 pixels.
    const QSize size(qRound(document.sheet.width() / platform::TwipsPerInch * dotsPerInch),
                     qRound(document.sheet.height() / platform::TwipsPerInch * dotsPerInch));
    QImage image(size, QImage::Format_RGB32);
    // Dividing by 0.0254 metres per inch turns dots per inch into the dots per metre that QImage
    // stores.
    image.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
    image.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    paintPageInto(painter, document, index, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return image;
}

}  // namespace print
