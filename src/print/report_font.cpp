/*
 * Copies the shared report-font variables into a page writer: name, size, four style flags and one
 * colour for text and pen.
 */
#include "print/report_font.h"

#include "appearance/backdrop.h"
#include "common/shared.h"

namespace print {

double reportFontSize() { return shared::PrintFontSize.toNumber(); }

void applyReportFont(PageWriter& writer)
{
    writer.font.name = shared::PrintFontName.toString();
    writer.setFontSize(reportFontSize());
    writer.font.bold = shared::PrintFontBold.toBool();
    writer.font.italic = shared::PrintFontItalic.toBool();
    writer.font.underline = shared::PrintFontUnderline.toBool();
    writer.font.strikethrough = shared::PrintFontStrikethru.toBool();
    // A colour number with no colour behind it gives black.
    const std::optional<QColor> color = appearance::colorFromNumber(shared::PrintFontColor.toNumber());
    writer.textColor = color.value_or(Qt::black);
    writer.penColor = writer.textColor;
}

}  // namespace print
