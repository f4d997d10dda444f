#include "backup/medium.h"

#include "platform/file_faults.h"
#include "platform/program_folder.h"
#include "platform/regular_file.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <tuple>

#include <fcntl.h>
#include <unistd.h>

namespace backup {

class FolderFile : public MediumFile {
public:
    FolderFile(const Medium& medium, const QString& path) : medium_(medium), path_(path) {}

    // Only a regular file is opened, for writing too: a FIFO on the disk would hold a read-only open
    // until a writer came and take a backup's first record into its pipe, and a link to a device
    // (/dev/zero) gives no records back and swallows those written. Either is a file that cannot be
    // opened.
    bool open(Medium::Mode mode)
    {
        // Unbuffered, so that a write the disk refuses is known at once and can be cut back.
        QIODevice::OpenMode how = QIODevice::Unbuffered;
        int flags = O_RDONLY;
        switch (mode) {
        case Medium::Mode::Read: how |= QIODevice::ReadOnly; break;
        case Medium::Mode::Write:
        case Medium::Mode::Truncate:
            how |= QIODevice::ReadWrite;
            flags = O_RDWR | O_CREAT;
            break;
        }
        if (mode != Medium::Mode::Read && platform::FileFaults::strike(platform::FileFaults::OpenForWriting))
            return false;
        const int fd = platform::openRegularFile(path_, flags);
        if (fd < 0) return false;
        // Emptied only once it is known to be a regular file.
        if ((mode == Medium::Mode::Truncate && ::ftruncate(fd, 0) != 0)
            || !file_.open(fd, how, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            return false;
        }
        size_ = file_.size();
        return true;
    }

    bool writeAt(qint64 offset, const QByteArray& bytes) override
    {
        const qint64 before = size_;
        const qint64 growth = std::max<qint64>(0, offset + bytes.size() - before);
        if (platform::FileFaults::strike(platform::FileFaults::Write) || !medium_.hasRoom(path_, growth)
            || !seekTo(offset)) {
            return false;
        }
        if (file_.write(bytes) == bytes.size()) {
            size_ = std::max(before, offset + bytes.size());
            return true;
        }
        // Part of the bytes may have reached the disk: take them off again.
        std::ignore = file_.resize(before);  // a disk that refuses even this keeps a file the reader bounds
        size_ = file_.size();
        return false;
    }

    bool readAt(qint64 offset, qint64 length, QByteArray& bytes) override
    {
        if (platform::FileFaults::strike(platform::FileFaults::Read) || !seekTo(offset)) return false;
        bytes = file_.read(length);
        return file_.error() == QFileDevice::NoError;
    }

    qint64 size() const override { return size_; }

private:
    // Records are written and read in order: the position is most often where the next one goes.
    bool seekTo(qint64 offset) { return file_.pos() == offset || file_.seek(offset); }

    const Medium& medium_;
    QString path_;
    QFile file_;
    // Only this file writes to it while it is open, so its size is kept here rather than asked of the disk
    // at every write.
    qint64 size_ = 0;
};

std::unique_ptr<MediumFile> Medium::open(const QString& folder, const QString& name, Mode mode)
{
    auto file = std::make_unique<FolderFile>(*this, platform::ProgramFolder::resolveIn(folder, name));
    if (!file->open(mode)) return nullptr;
    return file;
}

bool Medium::remove(const QString& folder, const QString& name)
{
    const QString path = platform::ProgramFolder::resolveIn(folder, name);
    if (!QFile::exists(path)) return true;
    return QFile::remove(path);
}

QStringList Medium::namesWithSuffix(const QString& folder, const QString& suffix) const
{
    QStringList names;
    const QStringList all = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : all) {
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        if (dot >= 0 && name.mid(dot + 1).compare(suffix, Qt::CaseInsensitive) == 0) names.append(name);
    }
    return names;
}

bool Medium::hasRoom(const QString&, qint64) const { return true; }

namespace {

std::unique_ptr<Medium>& installed()
{
    static std::unique_ptr<Medium> current;
    return current;
}

}  // namespace

Medium& medium()
{
    if (!installed()) installed() = std::make_unique<Medium>();
    return *installed();
}

std::unique_ptr<Medium> installMedium(std::unique_ptr<Medium> medium)
{
    std::unique_ptr<Medium> old = std::move(installed());
    installed() = std::move(medium);
    return old;
}

}  // namespace backup
