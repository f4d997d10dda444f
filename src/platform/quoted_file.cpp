#include "platform/quoted_file.h"

#include "platform/file_faults.h"
#include "platform/runtime.h"
#include "platform/whole_file.h"

#include <QFile>
#include <QFileInfo>

namespace platform {

ReadResult readLines(const QString& path, QList<QByteArray>& lines)
{
    lines.clear();
    if (!QFileInfo::exists(path)) return ReadResult::Missing;
    if (FileFaults::strike(FileFaults::Read)) return ReadResult::Error;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return ReadResult::Error;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return ReadResult::Error;

    // A list of 500 rows is mostly empty fields, line after line the same: an equal line shares the
    // one before it rather than being copied again.
    const qsizetype size = bytes.size();
    QList<QByteArray> result;
    result.reserve(bytes.count('\n') + bytes.count('\r') + 1);
    const auto add = [&result, &bytes](qsizetype start, qsizetype length) {
        const QByteArrayView line(bytes.constData() + start, length);
        if (!result.isEmpty() && result.constLast() == line) {
            const QByteArray same = result.constLast();
            result.append(same);
        } else {
            result.append(line.toByteArray());
        }
    };
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char c = bytes.at(i);
        if (c != '\r' && c != '\n') continue;
        add(start, i - start);
        if (c == '\r' && i + 1 < size && bytes.at(i + 1) == '\n') ++i;
        start = i + 1;
    }
    if (start < size) add(start, size - start);
    lines = std::move(result);
    return ReadResult::Ok;
}

QString quotedField(const QByteArray& line)
{
    const qsizetype first = line.indexOf('"');
    if (first < 0) return rt::trim(rt::fromAnsi(line));
    const qsizetype last = line.lastIndexOf('"');
    const QByteArrayView view(line);
    if (last == first) return rt::fromAnsi(view.sliced(first + 1));
    return rt::fromAnsi(view.sliced(first + 1, last - first - 1));
}

namespace {

void appendQuoted(QByteArray& out, const QString& value)
{
    out.append('"');
    if (value.contains(QLatin1Char('\r')) || value.contains(QLatin1Char('\n'))) {
        QString text = value;
        text.remove(QLatin1Char('\r'));
        text.remove(QLatin1Char('\n'));
        out.append(rt::toAnsi(text));
    } else if (!value.isEmpty()) {
        out.append(rt::toAnsi(value));
    }
    out.append('"');
}

// Each line goes to the writer on its own (a cut write can stop between any two), made in one piece
// kept from line to line.
template <typename Lines, typename Append>
bool writeEachLine(const QString& path, const Lines& lines, Append append)
{
    WholeFileWriter file(path);
    if (!file.open()) return false;
    QByteArray piece;
    for (const auto& line : lines) {
        piece.resize(0);
        append(piece, line);
        piece.append("\r\n", 2);
        if (!file.write(piece)) return false;
    }
    return file.commit();
}

}  // namespace

QByteArray quoteField(const QString& value)
{
    QByteArray line;
    line.reserve(value.size() + 2);
    appendQuoted(line, value);
    return line;
}

bool writeLines(const QString& path, const QList<QByteArray>& lines)
{
    return writeEachLine(path, lines, [](QByteArray& piece, const QByteArray& line) { piece.append(line); });
}

bool writeQuotedLines(const QString& path, const QStringList& values)
{
    return writeEachLine(path, values, appendQuoted);
}

}  // namespace platform
