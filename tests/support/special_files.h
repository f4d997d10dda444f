#pragma once
// What a user may leave in place of a stored file: a FIFO, a link to /dev/zero, a 2 GiB sparse
// file. A reader that waits on the first or reads the others whole hangs or runs out of memory, so
// each test step over them runs under a Watchdog, which ends the test program with a message
// rather than letting it hang the suite.

#include <QString>

#include <sys/types.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace testing_support {

enum class SpecialFile { Fifo, ZeroLink, SparseFile };
inline constexpr std::array<SpecialFile, 3> SpecialFiles = {SpecialFile::Fifo, SpecialFile::ZeroLink,
                                                            SpecialFile::SparseFile};
const char* describe(SpecialFile kind);

// One made in place of `path` (which must not exist yet). `made` is false, with `problem` saying
// why, when the system refused it.
class SpecialFileMade {
public:
    SpecialFileMade(const QString& path, SpecialFile kind);
    bool made() const { return made_; }
    SpecialFile kind() const { return kind_; }
    const QString& problem() const { return problem_; }
    // Still the same entry, as made: the FIFO a FIFO, the link leading to /dev/zero, the sparse
    // file 2 GiB with no block written and its time unchanged; nothing renamed over it.
    bool untouched() const;

private:
    QString path_;
    SpecialFile kind_;
    bool made_ = false;
    QString problem_;
    ino_t inode_ = 0;
    struct timespec modified_ {};
};

// Ends the test program (after printing which step hung) unless destroyed within `seconds`.
class Watchdog {
public:
    explicit Watchdog(QString step, std::chrono::seconds seconds = std::chrono::seconds(30));
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::thread thread_;
};

// Runs `check` over each kind in turn, made at `path` in place of whatever was there, under a trace
// naming the kind. A kind the system will not make fails the test; a fatal failure inside `check`
// ends the loop there.
void forEachSpecialFile(const QString& path, const std::function<void(const SpecialFileMade&)>& check);

// Runs `step` under a Watchdog that names it "<what> over <the kind>" and gives how long it took,
// in milliseconds.
qint64 timedOver(const SpecialFileMade& special, const QString& what, const std::function<void()>& step);

}  // namespace testing_support
