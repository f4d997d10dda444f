#pragma once
// The calendar month file "yyyymm.Fil": the ten lines of each of 31 days (310 quoted lines, day 1
// line 1 first, always 31 days whatever the month's length), then the seven values of the data
// font, 317 lines in all. The calendar window, its imports and Auto Size all read and write a
// month through these functions.

#include "common/settings_store.h"
#include "platform/quoted_file.h"

#include <QDate>
#include <QString>

#include <array>

namespace data {

inline constexpr int MonthDayCount = 31;
inline constexpr int DayLineCount = 10;
inline constexpr int MonthTextLineCount = MonthDayCount * DayLineCount;
inline constexpr int MonthFontLineCount = 7;
inline constexpr int MonthFileLineCount = MonthTextLineCount + MonthFontLineCount;

// The system's window-text colour, the data font's colour unless one was chosen.
inline constexpr qint32 WindowTextColor = static_cast<qint32>(0x80000008u);

// The data font as the program-wide print-font values hold it. Each is written in the form of
// the value it holds: a text quoted, a number bare, a flag as #TRUE# or #FALSE#, no value as an
// empty line.
struct MonthFont {
    settings::StoredVariant name, size, bold, italic, underline, strikethru, color;

    // "Times New Roman", 8, no bold, italic, underline or strikethrough, the window-text colour.
    static MonthFont defaults();
    bool operator==(const MonthFont&) const = default;
};

struct MonthData {
    // text[day - 1][line - 1]; a line has no length limit.
    std::array<std::array<QString, DayLineCount>, MonthDayCount> text;
    MonthFont font = MonthFont::defaults();
    // Set by readMonthFile: how many of the seven font lines the file held (0 to 7). The values
    // past them are the ones the font held before the read.
    int fontLinesRead = MonthFontLineCount;
    // Set by readMonthFile: lines past the 317th held more than blanks; a save will not keep them.
    bool holdsMore = false;
};

// "yyyymm" of the date's month (201303), the key that names the month's file.
QString monthKey(const QDate& date);
// The key followed by ".Fil", in the program folder, whatever the case of the name on disk.
QString monthFilePath(const QString& key);

// `month.font` holds the data font in force when the read starts. Ok: the month as the file
// holds it. Text lines the file lacks read as blank and lines past the 317th are ignored; a font
// value whose line the file lacks keeps the value in force (a file of the 310 text lines alone
// keeps the whole font). Then a blank font name, a size below 1 or above 1,000 points (or no
// number at all), a blank flag, and a colour that is blank or no whole number in the signed
// 32-bit range take their defaults; a bare infinity or NaN, or a number a save could not write
// back as the same number (more digits than it keeps), is no value. So every value read is one a
// save writes back as it was. Missing: empty lines and the default font. Error: the same as Missing, and
// the caller must not save over the file: what it held is unknown.
platform::ReadResult readMonthFile(const QString& key, MonthData& month);

// Writes all 317 lines at once; false when the file could not be written, which leaves the old
// file as it was. Line breaks inside a line's text are dropped so no later line moves.
[[nodiscard]] bool writeMonthFile(const QString& key, const MonthData& month);

// Deletes the month's file; true when no such file remains (a missing file included).
[[nodiscard]] bool deleteMonthFile(const QString& key);

}  // namespace data
