#include "platform/record_file.h"

#include "platform/file_faults.h"
#include "platform/regular_file.h"

#include <algorithm>
#include <cerrno>
#include <tuple>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

// Gaps are zero-filled in slices so a far record number never asks for one huge buffer.
constexpr qint64 kZeroSlice = 64 * 1024;

}  // namespace

RecordFile::RecordFile(const QString& path, int recordLength)
    : file_(path), length_(recordLength)
{
}

RecordFile::~RecordFile() { close(); }

bool RecordFile::open()
{
    close();
    if (length_ < 1) return false;
    // Only a regular file is a record file: a FIFO would hold a read-only open until a writer came,
    // and a FIFO or a link to a device such as /dev/zero holds no records, so it would read as an
    // empty year without a word. Either is refused as a file that cannot be opened.
    // Read and write creates a missing file and never truncates an existing one. Unbuffered: a
    // record is read and written whole, so a buffer would only copy it once more (and read ahead).
    const auto openAs = [this](int flags, QIODevice::OpenMode mode) {
        const int fd = openRegularFile(file_.fileName(), flags);
        if (fd < 0) return false;
        if (file_.open(fd, mode | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) return true;
        ::close(fd);
        return false;
    };
    if (!FileFaults::strike(FileFaults::OpenForWriting) && openAs(O_RDWR | O_CREAT, QIODevice::ReadWrite)) {
        writable_ = true;
        return true;
    }
    // A file the user may not write (read-only copy, read-only medium) still gives its settings.
    if (openAs(O_RDONLY, QIODevice::ReadOnly)) {
        writable_ = false;
        return true;
    }
    return false;
}

bool RecordFile::isOpen() const { return file_.isOpen(); }

bool RecordFile::isWritable() const { return file_.isOpen() && writable_; }

void RecordFile::close()
{
    if (file_.isOpen()) file_.close();
    writable_ = false;
    knownEnd_ = -1;
}

qint64 RecordFile::size() const { return file_.size(); }

RecordFile::ReadStatus RecordFile::read(int n, QByteArray& record)
{
    if (!file_.isOpen() || n < 1 || FileFaults::strike(FileFaults::Read)) return ReadStatus::Error;
    const qint64 offset = qint64(n - 1) * length_;
    // A record inside the length this opening last saw is simply read: should the file have shrunk
    // since, the read comes back short and the rest reads as never written. Only a record beyond it
    // asks the system for the length, which another writer may have grown.
    const qint64 end = knownEnd_ >= offset + length_ ? knownEnd_ : file_.size();
    knownEnd_ = end;
    if (offset >= end) {
        record = QByteArray(length_, '\0');
        return ReadStatus::PastEnd;
    }
    const qint64 wanted = std::min<qint64>(length_, end - offset);
    QByteArray bytes(length_, '\0');
    qint64 got = 0;
    while (got < wanted) {
        // At its place in one call: a run over many dates reads one record after the other.
        const qint64 r = ::pread(file_.handle(), bytes.data() + got, size_t(wanted - got), off_t(offset + got));
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) return ReadStatus::Error;
        if (r == 0) {  // the file shrank under us: the rest reads as never written
            knownEnd_ = -1;
            break;
        }
        got += r;
    }
    record = bytes;
    return ReadStatus::Read;
}

bool RecordFile::write(int n, const QByteArray& data)
{
    if (!isWritable() || n < 1 || data.size() > length_ || FileFaults::strike(FileFaults::Write)) return false;
    const qint64 offset = qint64(n - 1) * length_;
    const qint64 end = knownEnd_ >= 0 ? knownEnd_ : file_.size();
    knownEnd_ = -1;  // asked afresh should this write fail part-way

    // Records passed over must read as never written, so the gap gets real zeros rather than
    // whatever a seek past the end would leave on this file system.
    if (offset > end) {
        if (!file_.seek(end)) return false;
        const QByteArray zeros(int(std::min<qint64>(kZeroSlice, offset - end)), '\0');
        for (qint64 left = offset - end; left > 0;) {
            const qint64 part = std::min<qint64>(left, zeros.size());
            if (file_.write(zeros.constData(), part) != part) return cutBackTo(end);
            left -= part;
        }
    }

    // One write of the whole record at its place, so it never lands half.
    QByteArray record = data;
    if (record.size() < length_) record.append(length_ - record.size(), '\0');
    for (qint64 done = 0; done < record.size();) {
        const qint64 w =
            ::pwrite(file_.handle(), record.constData() + done, size_t(record.size() - done), off_t(offset + done));
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return cutBackTo(end);
        done += w;
    }
    knownEnd_ = std::max(end, offset + length_);
    return true;
}

bool RecordFile::cutBackTo(qint64 end)
{
    // A full disk or a size limit may have let part of the gap or the record in: what lies past the
    // old end goes again, so the file keeps exactly its old bytes. (A record written over one already
    // there takes no new room, so a full disk does not stop it half-way.)
    if (file_.size() > end) std::ignore = file_.resize(end);
    return false;
}

}  // namespace platform
