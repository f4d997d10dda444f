#pragma once
// The report font of shared (name, size, four flags, colour) handed to a page writer.

#include "print/page_writer.h"

namespace print {

// Sets the writer's font to the seven report-font variables and both colours to PrintFontColor.
void applyReportFont(PageWriter& writer);
// PrintFontSize as a number (an Integer, a Single or a numeric text such as "18").
double reportFontSize();

}  // namespace print
