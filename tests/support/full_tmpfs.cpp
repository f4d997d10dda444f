/*
 * Mounts a size-limited tmpfs on a fresh temporary folder, fills it with a filler file and
 * unmounts it again. Instead of mounting, the constructor records a one-line skip reason when the
 * process is not root, the folder is missing or mount fails, and it leaves mounted_ false. In that
 * case fill returns false and the destructor does nothing. fill writes until the file system
 * refuses, then truncates the filler to hand back whole blocks.
 */
#include "support/full_tmpfs.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace testing_support {

namespace {

// The name is fixed and fill opens it with O_APPEND, so a second fill extends the same file.
constexpr char FillerName[] = "filler";

bool writeUntilFull(int fd)
{
    // Big pieces first, then ever smaller ones down to a single byte: the last block is used up.
    static const QByteArray ones(64 * 1024, 'f');
    // Piece sizes run 65536, 32768 and so on down to 1. Each size is written until the file system
    // takes no more, so the last partial block is filled down to a single byte.
    for (qsizetype piece = ones.size(); piece >= 1; piece /= 2) {
        for (;;) {
            const ssize_t n = ::write(fd, ones.constData(), size_t(piece));
            if (n > 0) continue;
            // A write cut short by a signal is retried. ENOSPC or a zero-byte write moves on to
            // the next smaller piece, and any other error stops with false.
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && errno != ENOSPC) return false;
            break;
        }
    }
    return true;
}

}  // namespace

FullTmpfs::FullTmpfs(qint64 sizeBytes) : dir_(QDir::tempPath() + QStringLiteral("/quillory-tmpfs-XXXXXX"))
{
    if (::geteuid() != 0) {
        skipReason_ = QStringLiteral("not root: a real full tmpfs needs mount rights (CI runs the tests as root)");
        return;
    }
    if (!dir_.isValid()) {
        skipReason_ = QStringLiteral("no temporary folder for the mount point");
        return;
    }
    // For the default 262144 bytes, the options read size=262144,mode=0755.
    const QByteArray options = "size=" + QByteArray::number(sizeBytes) + ",mode=0755";
    if (::mount("quillory-test", QFile::encodeName(dir_.path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                options.constData())
        != 0) {
        // errno is read right after the failed mount, before other calls can change it.
        skipReason_ = QStringLiteral("mount of a tmpfs refused: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    mounted_ = true;
}

FullTmpfs::~FullTmpfs()
{
    if (!mounted_) return;
    // This body runs before dir_'s destructor, so the file system is off the folder before
    // QTemporaryDir removes it.
    const QByteArray point = QFile::encodeName(dir_.path());
    // A file still open in it (a test that failed half-way) only delays the unmount: it is detached.
    if (::umount2(point.constData(), 0) != 0) ::umount2(point.constData(), MNT_DETACH);
}

bool FullTmpfs::fill(qint64 leaveBytes)
{
    if (!mounted_) return false;
    const QByteArray filler = QFile::encodeName(filePath(QString::fromLatin1(FillerName)));
    const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = writeUntilFull(fd);
    // Example with 4096-byte blocks: leaveBytes 5000 rounds up to give = 8192. A filler of 262000
    // bytes is cut to 63 whole blocks (258048) minus 8192, which is 249856.
    if (ok && leaveBytes > 0) {
        struct statvfs fs {};
        ok = ::fstatvfs(fd, &fs) == 0;
        // If fstatvfs fails, ok is already false, so the 4096 fallback only keeps the arithmetic
        // defined and no truncate happens.
        const qint64 block = ok ? qint64(fs.f_frsize) : 4096;
        const qint64 size = ::lseek(fd, 0, SEEK_END);
        const qint64 give = (leaveBytes + block - 1) / block * block;
        // A filler smaller than the room to give back makes fill return false without truncating.
        ok = ok && size >= give && ::ftruncate(fd, off_t(size / block * block - give)) == 0;
    }
    // The descriptor is closed on every path past a successful open, and a failed close also makes
    // the result false.
    return ::close(fd) == 0 && ok;
}

qint64 FullTmpfs::freeBytes() const
{
    struct statvfs fs {};
    // f_bavail counts the blocks free to unprivileged processes, in units of f_frsize; the result
    // is -1 when statvfs fails.
    if (::statvfs(QFile::encodeName(path()).constData(), &fs) != 0) return -1;
    return qint64(fs.f_bavail) * qint64(fs.f_frsize);
}

}  // namespace testing_support
