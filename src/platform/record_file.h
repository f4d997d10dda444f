#pragma once
// A random-access file of fixed-length records, numbered from 1: record n occupies bytes
// (n - 1) * L to n * L - 1. Opening creates a missing file. Reading past the end, or a stretch
// that was never written, gives zero bytes. A write touches only its own record, zero-fills
// any gap before it, and the file is never truncated.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace platform {

class RecordFile {
public:
    RecordFile(const QString& path, int recordLength);
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // Opens for reading and writing, creating a missing file; a file that cannot be written
    // is still opened for reading. False when it can be neither read nor created.
    [[nodiscard]] bool open();
    bool isOpen() const;
    bool isWritable() const;
    void close();

    int recordLength() const { return length_; }
    qint64 size() const;

    enum class ReadStatus { Read, PastEnd, Error };
    // Fills `record` with exactly L bytes. PastEnd: the record starts at or after the end of
    // the file (zero bytes). A record cut short by the end of the file reads its bytes and then
    // zeros. Error (not open, n < 1, I/O failure): `record` is left as it was.
    ReadStatus read(int n, QByteArray& record);

    // Writes `data` (at most L bytes; longer data is refused) at record n, followed by zero bytes
    // up to L. False when the file is not writable, n < 1, or the write fails; a failed write past
    // the end (a full disk, a size limit) takes off again what it had added.
    [[nodiscard]] bool write(int n, const QByteArray& data);

private:
    bool cutBackTo(qint64 end);

    QFile file_;
    int length_;
    bool writable_ = false;
    // The file's length as this opening last saw it (-1: not asked yet), so a date's write after
    // its read in the same opening asks the system once, and a read inside it asks not at all.
    qint64 knownEnd_ = -1;
};

}  // namespace platform
