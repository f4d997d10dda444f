#include "platform/quoted_file.h"

#include "platform/file_faults.h"
#include "platform/regular_file.h"
#include "platform/runtime.h"
#include "platform/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

namespace {

// The whole of a regular file, or false. The file is opened without waiting (a FIFO would block
// the open until a writer came) and its type checked before a byte is read, so a FIFO, a device
// or a folder is refused at once; a file beyond the cap (a device link, a sparse file) is refused
// before it fills the memory.
ReadResult readWholeRegularFile(const QString& path, QByteArray& bytes)
{
    const int fd = openRegularFile(path, O_RDONLY);
    if (fd < 0) return errno == ENOENT ? ReadResult::Missing : ReadResult::Error;
    const auto done = [fd](ReadResult result) {
        ::close(fd);
        return result;
    };
    if (FileFaults::strike(FileFaults::Read)) return done(ReadResult::Error);
    struct stat info {};
    if (::fstat(fd, &info) != 0 || info.st_size > LargestTextFile) return done(ReadResult::Error);

    // Read to the end rather than to the size seen: a file that grows beyond the cap meanwhile is
    // refused all the same.
    bytes.resize(qsizetype(info.st_size) + 1);
    qsizetype filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (bytes.size() > LargestTextFile) return done(ReadResult::Error);
            bytes.resize(qMin(bytes.size() * 2 + 4096, LargestTextFile + 1));
        }
        const ssize_t got = ::read(fd, bytes.data() + filled, size_t(bytes.size() - filled));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return done(ReadResult::Error);
        if (got == 0) break;
        filled += got;
    }
    if (filled > LargestTextFile) return done(ReadResult::Error);
    bytes.truncate(filled);
    return done(ReadResult::Ok);
}

}  // namespace

ReadResult readLines(const QString& path, QList<QByteArray>& lines)
{
    lines.clear();
    QByteArray bytes;
    const ReadResult read = readWholeRegularFile(path, bytes);
    if (read != ReadResult::Ok) return read;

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
    const QString text = rt::trim(rt::fromAnsi(line));
    if (text.size() < 2 || !text.startsWith(u'"') || !text.endsWith(u'"')) return text;
    return text.sliced(1, text.size() - 2);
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

bool holdsTextPast(const QList<QByteArray>& lines, qsizetype count)
{
    for (qsizetype i = count; i < lines.size(); ++i)
        for (const char c : lines.at(i))
            if (c != ' ') return true;
    return false;
}

}  // namespace platform
