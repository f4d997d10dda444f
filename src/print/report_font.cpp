#include "print/report_font.h"

#include "appearance/backdrop.h"
#include "common/common1.h"

namespace print {

double reportFontSize() { return Common1::PrintFontSize.toNumber(); }

void applyReportFont(PageWriter& writer)
{
    writer.font.name = Common1::PrintFontName.toString();
    writer.setFontSize(reportFontSize());
    writer.font.bold = Common1::PrintFontBold.toBool();
    writer.font.italic = Common1::PrintFontItalic.toBool();
    writer.font.underline = Common1::PrintFontUnderline.toBool();
    writer.font.strikethrough = Common1::PrintFontStrikethru.toBool();
    const std::optional<QColor> color = appearance::colorFromNumber(Common1::PrintFontColor.toNumber());
    writer.textColor = color.value_or(Qt::black);
    writer.penColor = writer.textColor;
}

}  // namespace print
