/*
 * Makes a FIFO, a /dev/zero link or a sparse file at a path and remembers its inode and time, so
 * untouched() can later tell whether a step replaced or wrote it. Each test step over these files
 * runs under a Watchdog thread that ends the process if the step hangs. forEachSpecialFile removes
 * the path before each kind, because making an entry fails where one already exists.
 */
#include "support/special_files.h"

#include <QElapsedTimer>
#include <QFile>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testing_support {

namespace {

// 2 << 30 is 2147483648 bytes, the 2 GiB that describe() names and untouched() checks.
constexpr off_t SparseSize = off_t(2) << 30;

}  // namespace

const char* describe(SpecialFile kind)
{
    switch (kind) {
    case SpecialFile::Fifo: return "a FIFO";
    case SpecialFile::ZeroLink: return "a link to /dev/zero";
    case SpecialFile::SparseFile: return "a 2 GiB sparse file";
    }
    return "?";
}

SpecialFileMade::SpecialFileMade(const QString& path, SpecialFile kind) : path_(path), kind_(kind)
{
    const QByteArray name = QFile::encodeName(path);
    int result = -1;
    switch (kind) {
    case SpecialFile::Fifo: result = ::mkfifo(name.constData(), 0644); break;
    case SpecialFile::ZeroLink: result = ::symlink("/dev/zero", name.constData()); break;
    case SpecialFile::SparseFile: {
        // As `truncate -s 2G` makes it: a size and no data.
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        // A failed open leaves -1 here, so the errno reported below is the one from open itself.
        result = fd < 0 ? -1 : ::ftruncate(fd, SparseSize);
        if (fd >= 0) ::close(fd);
        break;
    }
    }
    if (result != 0) {
        problem_ = QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    struct stat info {};
    // lstat, not stat, so the link itself is examined rather than /dev/zero behind it.
    if (::lstat(name.constData(), &info) != 0) {
        problem_ = QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    inode_ = info.st_ino;
    modified_ = info.st_mtim;
    made_ = true;
}

bool SpecialFileMade::untouched() const
{
    const QByteArray name = QFile::encodeName(path_);
    struct stat info {};
    if (!made_ || ::lstat(name.constData(), &info) != 0 || info.st_ino != inode_) return false;
    switch (kind_) {
    case SpecialFile::Fifo: return S_ISFIFO(info.st_mode);
    case SpecialFile::ZeroLink: {
        char target[64] = {};
        // The buffer is zeroed and readlink is given one byte less, since it writes no terminator;
        // a longer target is cut short and then fails the comparison.
        const ssize_t n = ::readlink(name.constData(), target, sizeof target - 1);
        return S_ISLNK(info.st_mode) && n > 0 && std::strcmp(target, "/dev/zero") == 0;
    }
    case SpecialFile::SparseFile:
        // Zero allocated blocks means nothing was written; the nanosecond time catches a rewrite
        // that keeps the same size.
        return S_ISREG(info.st_mode) && info.st_size == SparseSize && info.st_blocks == 0
               && info.st_mtim.tv_sec == modified_.tv_sec && info.st_mtim.tv_nsec == modified_.tv_nsec;
    }
    return false;
}

Watchdog::Watchdog(QString step, std::chrono::seconds seconds)
{
    thread_ = std::thread([this, step = std::move(step), seconds] {
        std::unique_lock lock(mutex_);
        // The predicate guards against spurious wake-ups; true means the destructor set finished_
        // before the time ran out.
        if (done_.wait_for(lock, seconds, [this] { return finished_; })) return;
        std::fprintf(stderr, "\nHUNG: %s did not end within %lld s; the test program ends here.\n", qPrintable(step),
                     static_cast<long long>(seconds.count()));
        std::fflush(stderr);
        // _Exit ends the process at once and runs no destructors or atexit handlers, so the hung
        // main thread is never joined.
        std::_Exit(3);
    });
}

Watchdog::~Watchdog()
{
    {
        // Set under the mutex, so the waiting thread cannot miss it between its check and its
        // wait.
        std::lock_guard lock(mutex_);
        finished_ = true;
    }
    done_.notify_all();
    thread_.join();
}

void forEachSpecialFile(const QString& path, const std::function<void(const SpecialFileMade&)>& check)
{
    for (const SpecialFile kind : SpecialFiles) {
        SCOPED_TRACE(describe(kind));
        QFile::remove(path);
        const SpecialFileMade special(path, kind);
        ASSERT_TRUE(special.made()) << special.problem().toStdString();
        check(special);
        // An ASSERT inside check returns only from check, so the failure is looked up here to stop
        // the loop.
        if (::testing::Test::HasFatalFailure()) return;
    }
}

qint64 timedOver(const SpecialFileMade& special, const QString& what, const std::function<void()>& step)
{
    QElapsedTimer timer;
    timer.start();
    const Watchdog watchdog(what + " over " + describe(special.kind()));
    step();
    return timer.elapsed();
}

}  // namespace testing_support
