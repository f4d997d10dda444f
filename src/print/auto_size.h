#pragma once
// Auto Size: the largest report font size, in whole steps from the size the writer has, at which a
// run of "n" letters is no wider than the page with all margins at 0.

#include "print/page_writer.h"

#include <functional>

namespace print {

inline constexpr double AutoSizeMinPoints = 1;
inline constexpr double AutoSizeMaxPoints = 500;

// The runs measured: the month list and the to-do list, the planner's day, the worksheet.
inline constexpr int AutoSizeListRun = 76;
inline constexpr int AutoSizeDayRun = 114;
inline constexpr int AutoSizeWorksheetRun = 62;

// Sets the four margins to 0, fits the writer's font size and returns its whole-number part (what
// PrintFontSize takes). Each loop also stops at 1 and 500 points and when the width stops changing.
// `yield` runs between steps; `measure` replaces the writer's own measuring (tests).
float autoSizeFont(PageWriter& writer, int runLength, const std::function<void()>& yield = {},
                   const std::function<double(const PageWriter&, const QString&)>& measure = {});

}  // namespace print
