#pragma once
// The to-do list file: all 500 grid rows in order, each as three quoted lines (item, to-do date,
// actual date), so the file always has 1500 lines. The to-do window, the planner's and the
// calendar's to-do imports and the backup all read it through readToDoFile, so they agree on
// where a row begins.

#include "common/shared.h"
#include "platform/quoted_file.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>

namespace data {

inline constexpr int ToDoRowCount = 500;
inline constexpr int ToDoFileLineCount = 3 * ToDoRowCount;

struct ToDoRow {
    QString item;        // as typed, blanks kept; empty for a row without an item
    QString toDoDate;    // a to-do date text or empty
    QString actualDate;  // a to-do date text or empty

    bool operator==(const ToDoRow&) const = default;
};

// Index 0 is grid row 1.
using ToDoRows = std::array<ToDoRow, ToDoRowCount>;

// "TODOActv.FIL" in the program folder, whatever the case of the name on disk.
QString toDoFilePath();

// Ok: every row is set; rows the file does not reach are blank and lines past the 1500th are
// ignored (`holdsMore`, when given, says whether any of them held more than blanks). Missing (no
// list saved yet) or Error: the rows are left as they were. After Error the caller must not write
// the file: what it held is unknown.
platform::ReadResult readToDoFile(ToDoRows& rows, const QString& path = toDoFilePath(), bool* holdsMore = nullptr);

// Writes all 1500 lines at once; false when the file could not be written, which leaves the old
// file as it was. Line breaks inside a value are dropped so no later field moves.
[[nodiscard]] bool writeToDoFile(const ToDoRows& rows, const QString& path = toDoFilePath());

// The text of a to-do date as the grid shows and the file keeps it: "dddd - mmm d, yy", or
// "dddd - d mmm yy" when the date style is "OTHER" (Tuesday - Mar 5, 13 / Tuesday - 5 Mar 13).
// The names are the user's language's, or English ones where the file could not hold those.
QString toDoDateText(const QDate& date, const QString& dateStyle = shared::DateStyle);

// Reads a to-do date back from the text after its first hyphen (the whole text without one); the
// weekday is not used. When that part is no date the whole text is read, so a weekday with a
// hyphen ("terça-feira") or a date typed with hyphens ("2026-12-01") reads too; names read in the
// user's language and in English. Either order reads
// whatever the date style now is, so a file saved under one style still reads under the other.
// Two-digit years fall within this year -50 .. +49.
std::optional<QDate> readToDoDate(const QString& text);

}  // namespace data
