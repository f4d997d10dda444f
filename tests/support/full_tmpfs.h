#pragma once
// A real, small tmpfs mounted by a test and filled to its last block, for the saves that must fail
// on a full disk without losing the old file. Mounting needs root (CI runs the tests as root); when
// it cannot be had, `skipReason()` says why in one line and the test skips.
//
// The mount point is a fresh folder under the temporary folder, so tests running side by side never
// share one; the file system is unmounted when the object goes, on every path out of the test.

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace testing_support {

class FullTmpfs {
public:
    explicit FullTmpfs(qint64 sizeBytes = 256 * 1024);
    ~FullTmpfs();
    FullTmpfs(const FullTmpfs&) = delete;
    FullTmpfs& operator=(const FullTmpfs&) = delete;

    bool mounted() const { return mounted_; }
    // Why the file system could not be had (empty when mounted).
    QString skipReason() const { return skipReason_; }
    // The mounted folder.
    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }

    // Fills the free room to the last block with a filler file, then gives back `leaveBytes`
    // (rounded up to whole blocks). False when the filler could not be written as asked.
    [[nodiscard]] bool fill(qint64 leaveBytes = 0);
    // The room left, as the file system tells it.
    qint64 freeBytes() const;

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
    QString skipReason_;
};

}  // namespace testing_support

// Skips the test, with the reason, unless the file system is there.
#define QUILLORY_REQUIRE_TMPFS(fs)                                            \
    do {                                                                      \
        if (!(fs).mounted()) GTEST_SKIP() << (fs).skipReason().toStdString(); \
    } while (false)
