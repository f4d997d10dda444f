#include "platform/whole_file.h"

#include "platform/file_faults.h"
#include "platform/save_temporaries.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <tuple>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Writes all of `size` bytes at the end of what the file has, going on after a short write (a full
// disk or a size limit then answers the next one with an error). False at the first refusal.
bool writeAll(int fd, const char* data, qsizetype size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= n;
    }
    return true;
}

// A name of the program's own temporary form beside the target (save_temporaries.h).
QString temporaryBeside(const QString& target)
{
    const QFileInfo info(target);
    return info.dir().filePath(newSaveTemporaryName(info.fileName()));
}

}  // namespace

WholeFileWriter::WholeFileWriter(const QString& path) : target_(path)
{
    // A link is written through, as QSaveFile does: the file it names is replaced, the link stays.
    const QFileInfo info(path);
    if (info.isSymLink()) target_ = info.symLinkTarget();
}

WholeFileWriter::~WholeFileWriter() { cancel(); }

bool WholeFileWriter::open()
{
    cancel();
    failed_ = false;
    // One buffer for the whole write, emptied at each flush: a file of many short lines makes no
    // allocation per line.
    buffer_.reserve(2 * BufferSize);
    given_ = 0;
    hash_.reset();
    if (FileFaults::strike(FileFaults::OpenForWriting)) return false;

    const QByteArray target = QFile::encodeName(target_);
    struct stat old {};
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) return false;  // a folder or a device is not replaced
    // A file the user may not write (made read-only on purpose) is not replaced either.
    if (exists && ::access(target.constData(), W_OK) != 0) return false;

    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary_ = temporaryBeside(target_);
        const QByteArray name = QFile::encodeName(temporary_);
        fd_ = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd_ >= 0) break;
        if (errno != EEXIST && errno != EINTR) break;
    }
    if (fd_ < 0) {
        temporary_.clear();
        return false;
    }
    // The replacement keeps the permissions of the file it replaces.
    if (exists && ::fchmod(fd_, old.st_mode & 07777) != 0) {
        cancel();
        return false;
    }
    return true;
}

bool WholeFileWriter::write(const QByteArray& bytes)
{
    if (fd_ < 0 || failed_) return false;
    if (FileFaults::strike(FileFaults::Write)) {
        fail();
        return false;
    }
    buffer_.append(bytes);
    given_ += bytes.size();
    hash_.addData(bytes);
    if (buffer_.size() >= BufferSize && !flushBuffer()) {
        fail();
        return false;
    }
    return true;
}

bool WholeFileWriter::flushBuffer()
{
    if (buffer_.isEmpty()) return true;
    const qsizetype size = buffer_.size();
    bool written = false;
    // The seam's short writes put part of the bytes on the disk first, as a disk that fills does.
    if (FileFaults::strike(FileFaults::ShortFlush))
        std::ignore = writeAll(fd_, buffer_.constData(), size / 2);
    else if (FileFaults::strike(FileFaults::SilentShortFlush))
        written = writeAll(fd_, buffer_.constData(), size / 2);
    else
        written = writeAll(fd_, buffer_.constData(), size);
    buffer_.resize(0);  // keeps its room for the next bytes
    return written;
}

bool WholeFileWriter::matchesOnDisk()
{
    struct stat st {};
    if (::fstat(fd_, &st) != 0 || st.st_size != given_) return false;
    QCryptographicHash read(QCryptographicHash::Sha256);
    QByteArray chunk(BufferSize, Qt::Uninitialized);
    qint64 offset = 0;
    while (offset < given_) {
        const ssize_t n = ::pread(fd_, chunk.data(), size_t(chunk.size()), off_t(offset));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        read.addData(QByteArrayView(chunk.constData(), n));
        offset += n;
    }
    return read.result() == hash_.result();
}

bool WholeFileWriter::commit()
{
    if (fd_ < 0 || failed_) {
        cancel();
        return false;
    }
    // Every byte reaches the system and the disk, and is there as given, before the old file is let go.
    if (!flushBuffer() || ::fsync(fd_) != 0 || !matchesOnDisk()) {
        cancel();
        return false;
    }
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0 || FileFaults::strike(FileFaults::Commit)
        || ::rename(QFile::encodeName(temporary_).constData(), QFile::encodeName(target_).constData()) != 0) {
        ::unlink(QFile::encodeName(temporary_).constData());
        temporary_.clear();
        return false;
    }
    temporary_.clear();
    // The new name reaches the disk too; the file is already in place, so a refusal here changes nothing.
    const QString folder = QFileInfo(target_).absolutePath();
    const int dir = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        std::ignore = ::fsync(dir);
        ::close(dir);
    }
    return true;
}

void WholeFileWriter::fail()
{
    failed_ = true;
    cancel();
}

void WholeFileWriter::cancel()
{
    buffer_.resize(0);
    if (fd_ < 0) return;
    ::close(std::exchange(fd_, -1));
    ::unlink(QFile::encodeName(temporary_).constData());
    temporary_.clear();
}

bool writeWholeFile(const QString& path, const QList<QByteArray>& pieces)
{
    WholeFileWriter file(path);
    if (!file.open()) return false;
    for (const QByteArray& piece : pieces)
        if (!file.write(piece)) return false;
    return file.commit();
}

}  // namespace platform
