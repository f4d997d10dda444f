#pragma once
// The width of a text as the printer would print it, in twips. Until the printer's font can be chosen,
// texts are measured in the printer's default font on a PDF page, so a measure never fails for want of
// a printer.

#include <QString>

namespace platform {

// The font a printer starts with.
inline constexpr const char* PrinterDefaultFontName = "Arial";
inline constexpr int PrinterDefaultFontSize = 10;

double printerTextWidthTwips(const QString& text);

}  // namespace platform
