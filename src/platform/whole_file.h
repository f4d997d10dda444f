#pragma once
// The one place where the program writes a file whole: the to-do file, the names file, a month file,
// the spelling word list, the spreadsheet export and both restores go through it.
//
// The bytes go to a temporary file beside the target, named in the program's own form
// ".<file name>.quillory-save-<six characters>" (save_temporaries.h, whose start-up removal of stale
// temporaries looks for that form and no other). Every byte handed to the system is checked, the
// temporary is flushed and synced, then read back and compared (its size and its content as the
// system gives them back), and only then renamed over the target. Any failure on the way removes the
// temporary, leaves the old file byte-identical, and gives false.

#include <QByteArray>
#include <QCryptographicHash>
#include <QList>
#include <QString>

namespace platform {

class WholeFileWriter {
public:
    // The bytes are handed to the system in pieces of this size (and the rest at commit).
    static constexpr qsizetype BufferSize = 16 * 1024;

    explicit WholeFileWriter(const QString& path);
    // An uncommitted write is cancelled: the temporary file goes, the target is untouched.
    ~WholeFileWriter();
    WholeFileWriter(const WholeFileWriter&) = delete;
    WholeFileWriter& operator=(const WholeFileWriter&) = delete;

    // Makes the temporary file. False when it cannot be made (nothing is left on disk).
    [[nodiscard]] bool open();
    // Adds bytes to the file. False once any step has failed; the write is then cancelled.
    [[nodiscard]] bool write(const QByteArray& bytes);
    // Writes out the rest, syncs, checks the temporary against every byte given, and renames it over
    // the target. False when any of that fails: the target is left as it was.
    [[nodiscard]] bool commit();
    // Drops the temporary file; the target is left as it was.
    void cancel();

    // The temporary file while the write is open (for tests); empty otherwise.
    QString temporaryPath() const { return fd_ >= 0 ? temporary_ : QString(); }

private:
    bool flushBuffer();
    bool matchesOnDisk();
    void fail();

    QString target_;
    QString temporary_;
    int fd_ = -1;
    bool failed_ = false;
    QByteArray buffer_;
    qint64 given_ = 0;  // every byte handed to write(), the count the file must have
    QCryptographicHash hash_{QCryptographicHash::Sha256};
};

// Writes `pieces` one after the other as the whole content of `path`, as above.
[[nodiscard]] bool writeWholeFile(const QString& path, const QList<QByteArray>& pieces);

}  // namespace platform
