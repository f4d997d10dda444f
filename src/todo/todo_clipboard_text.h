#pragma once
// The to-do list as the clipboard takes it: a title, the date caption, an empty line, the column heads
// and one line for each row with an item, its cells lined up by blanks to two column stops measured
// in the printer's text width, each cell followed by a TAB. The first three lines end with CR LF, the
// heads and the rows with CR alone.

#include <QString>

#include <array>
#include <functional>
#include <vector>

namespace todo {

// The width of a text in twips.
using TextWidthTwips = std::function<double(const QString&)>;

// One grid row: item, to-do date, actual date, as the grid holds them.
using GridRowTexts = std::array<QString, 3>;

// `rows` are the grid's rows 1 to 500 in order; `dateCaption` is the date label's text.
QString toDoClipboardText(const std::vector<GridRowTexts>& rows, const QString& dateCaption,
                          const TextWidthTwips& width);

}  // namespace todo
