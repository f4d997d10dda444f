#pragma once
// Text files of quoted lines: one field a line, each written as a double quote, the text in
// Windows-1252 and a closing double quote, lines ended by CR LF.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace platform {

enum class ReadResult { Ok, Missing, Error };

// Reads a whole file and splits it into lines: CR LF, a lone LF or a lone CR ends a line; a last
// line without an end counts; an empty file has no lines. The line ends are not kept.
ReadResult readLines(const QString& path, QList<QByteArray>& lines);

// The field of one line: the text between the first and the last double quote. A line with a
// single quote gives the text after it; a line with none gives the line with blanks trimmed.
QString quotedField(const QByteArray& line);

// One line for a field: the value in Windows-1252 between double quotes. CR and LF are dropped
// from the value so a field can never spill onto the next line.
QByteArray quoteField(const QString& value);

// Writes the whole file at once, each line followed by CR LF, through platform::WholeFileWriter:
// a failed write leaves the old file byte-identical and returns false.
[[nodiscard]] bool writeLines(const QString& path, const QList<QByteArray>& lines);
[[nodiscard]] bool writeQuotedLines(const QString& path, const QStringList& values);

}  // namespace platform
