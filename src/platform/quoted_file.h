#pragma once
// Text files of quoted lines: one field a line, each written as a double quote, the text in
// Windows-1252 and a closing double quote, lines ended by CR LF.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace platform {

enum class ReadResult { Ok, Missing, Error };

// No text file the program writes comes near this size (its largest, a month of 310 lines of up to
// 32,767 characters each, stays under 11 MiB): a larger one is refused as unreadable.
inline constexpr qsizetype LargestTextFile = qsizetype(64) << 20;

// Reads a whole file and splits it into lines: CR LF, a lone LF or a lone CR ends a line; a last
// line without an end counts; an empty file has no lines. The line ends are not kept. Missing: no
// such file (a dangling link included). Error: anything that is not a regular file (a FIFO, a
// device, a folder), a file larger than LargestTextFile, or a file that cannot be read; no lines.
ReadResult readLines(const QString& path, QList<QByteArray>& lines);

// The field of one line, trimmed of blanks: when it begins and ends with a double quote, the text
// between them (quotes inside kept, so every quoted line the program writes reads back unchanged);
// otherwise the whole trimmed text, any quotes in it kept, so no stray quote empties a line.
QString quotedField(const QByteArray& line);

// One line for a field: the value in Windows-1252 between double quotes. CR and LF are dropped
// from the value so a field can never spill onto the next line.
QByteArray quoteField(const QString& value);

// Writes the whole file at once, each line followed by CR LF, through platform::WholeFileWriter:
// a failed write leaves the old file byte-identical and returns false.
[[nodiscard]] bool writeLines(const QString& path, const QList<QByteArray>& lines);
[[nodiscard]] bool writeQuotedLines(const QString& path, const QStringList& values);

// True when a line past the first `count` holds more than blanks: what a file of a fixed length
// would lose at its next save.
bool holdsTextPast(const QList<QByteArray>& lines, qsizetype count);

}  // namespace platform
