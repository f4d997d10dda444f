#pragma once
// The backup medium: the folder the user picked, usually on a removable disk. Every file operation of
// the backup and restore runs on the medium goes through here, so that a test can give a disk a
// capacity. Names on the medium are found whatever their case, as in the program folder.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

namespace backup {

// A file open on the medium.
class MediumFile {
public:
    virtual ~MediumFile() = default;
    // Writes all of `bytes` at `offset`, or nothing: a write cut short (disk full, file too large) is
    // cut back to where it began, so a file on the medium always ends with whole records or items.
    [[nodiscard]] virtual bool writeAt(qint64 offset, const QByteArray& bytes) = 0;
    // Reads up to `length` bytes at `offset` (fewer at the end of the file). False on a read error.
    [[nodiscard]] virtual bool readAt(qint64 offset, qint64 length, QByteArray& bytes) = 0;
    virtual qint64 size() const = 0;
};

class Medium {
public:
    enum class Mode {
        Read,       // an existing file, for reading
        Write,      // read and write, created when missing, never truncated
        Truncate,   // read and write, created empty
    };

    virtual ~Medium() = default;

    // Null when the file cannot be opened so, or is no regular file (a FIFO, a device, a folder):
    // the open never waits.
    virtual std::unique_ptr<MediumFile> open(const QString& folder, const QString& name, Mode mode);
    // Removes the file; a missing file is no error. False when it is there and cannot be removed.
    virtual bool remove(const QString& folder, const QString& name);
    // The names of the files of the folder whose suffix (after the last dot) is `suffix`, in any case.
    virtual QStringList namesWithSuffix(const QString& folder, const QString& suffix) const;

protected:
    // Whether the disk of `filePath` has room for `growth` more bytes. A real disk answers by
    // refusing the write; a test medium with a capacity answers here.
    virtual bool hasRoom(const QString& filePath, qint64 growth) const;

    friend class FolderFile;
};

// The medium in force: the folders of this machine, unless a test installed another.
Medium& medium();
std::unique_ptr<Medium> installMedium(std::unique_ptr<Medium> medium);

}  // namespace backup
