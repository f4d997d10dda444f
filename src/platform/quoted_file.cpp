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

    QList<QByteArray> result;
    qsizetype start = 0;
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char c = bytes.at(i);
        if (c != '\r' && c != '\n') continue;
        result.append(bytes.mid(start, i - start));
        if (c == '\r' && i + 1 < size && bytes.at(i + 1) == '\n') ++i;
        start = i + 1;
    }
    if (start < size) result.append(bytes.mid(start));
    lines = std::move(result);
    return ReadResult::Ok;
}

QString quotedField(const QByteArray& line)
{
    const qsizetype first = line.indexOf('"');
    if (first < 0) return rt::trim(rt::fromAnsi(line));
    const qsizetype last = line.lastIndexOf('"');
    if (last == first) return rt::fromAnsi(line.mid(first + 1));
    return rt::fromAnsi(line.mid(first + 1, last - first - 1));
}

QByteArray quoteField(const QString& value)
{
    QString text = value;
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    QByteArray line;
    line.reserve(text.size() + 2);
    line.append('"');
    line.append(rt::toAnsi(text));
    line.append('"');
    return line;
}

bool writeLines(const QString& path, const QList<QByteArray>& lines)
{
    WholeFileWriter file(path);
    if (!file.open()) return false;
    for (const QByteArray& line : lines)
        if (!file.write(line + "\r\n")) return false;
    return file.commit();
}

bool writeQuotedLines(const QString& path, const QStringList& values)
{
    QList<QByteArray> lines;
    lines.reserve(values.size());
    for (const QString& value : values) lines.append(quoteField(value));
    return writeLines(path, lines);
}

}  // namespace platform
