#include "platform/printer_text.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPdfWriter>

namespace platform {

double printerTextWidthTwips(const QString& text)
{
    // A PDF page at 1440 dots to the inch measures in twips directly.
    static QBuffer sink;
    static QPdfWriter page(&sink);
    static const QFontMetricsF metrics = [] {
        page.setResolution(1440);
        QFont font(PrinterDefaultFontName);
        font.setPointSize(PrinterDefaultFontSize);
        return QFontMetricsF(font, &page);
    }();
    return metrics.horizontalAdvance(text);
}

}  // namespace platform
