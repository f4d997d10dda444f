#pragma once
// Simulated disks for the backup tests: the target folder is a fixed path, a symbolic link to the
// folder of the disk in the drive; putting in another disk points the link elsewhere. In the one-folder
// mode the target is a real folder whose files are swapped, so that every disk shows the same device
// and inode, as disks swapped in one drive do. A disk may be given a capacity, which the medium
// enforces as a full disk would. The medium counts the files open on it, and no file may be open while
// the user is asked to change the disk.

#include "backup/medium.h"
#include "backup/runs.h"
#include "platform/volumes.h"
#include "support/fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

#include <functional>
#include <optional>

namespace testing_support {

class CapacityMedium : public backup::Medium {
public:
    // The capacity of the disk whose files are in the folder (a canonical path); nullopt: no limit.
    std::function<std::optional<qint64>(const QString& folder)> capacityOf;
    int openFiles = 0;

    std::unique_ptr<backup::MediumFile> open(const QString& folder, const QString& name, Mode mode) override
    {
        std::unique_ptr<backup::MediumFile> file = Medium::open(folder, name, mode);
        if (!file) return nullptr;
        return std::make_unique<CountedFile>(std::move(file), openFiles);
    }

protected:
    bool hasRoom(const QString& filePath, qint64 growth) const override
    {
        const QString folder = QFileInfo(QFileInfo(filePath).absolutePath()).canonicalFilePath();
        const std::optional<qint64> capacity = capacityOf ? capacityOf(folder) : std::nullopt;
        if (!capacity) return true;
        qint64 used = 0;
        for (const QFileInfo& f : QDir(folder).entryInfoList(QDir::Files)) used += f.size();
        return used + growth <= *capacity;
    }

private:
    class CountedFile : public backup::MediumFile {
    public:
        CountedFile(std::unique_ptr<backup::MediumFile> file, int& count) : file_(std::move(file)), count_(count)
        {
            ++count_;
        }
        ~CountedFile() override { --count_; }
        bool writeAt(qint64 offset, const QByteArray& bytes) override { return file_->writeAt(offset, bytes); }
        bool readAt(qint64 offset, qint64 length, QByteArray& bytes) override
        {
            return file_->readAt(offset, length, bytes);
        }
        qint64 size() const override { return file_->size(); }

    private:
        std::unique_ptr<backup::MediumFile> file_;
        int& count_;
    };
};

// The drive list's volumes, as given.
class ListedVolumes : public platform::Volumes {
public:
    explicit ListedVolumes(QList<platform::Volume> list) : list_(std::move(list)) {}
    QList<platform::Volume> list() const override { return list_; }

private:
    QList<platform::Volume> list_;
};

class RecordedRunView : public backup::RunView {
public:
    void setStatus(const QString& text) override { statuses.append(text); status = text; statusShown = true; }
    void clearStatus() override { status.clear(); }
    void setProgressMaximum(int maximum) override { progressMaximum = maximum; }
    void setProgress(int value) override { progress = value; }
    void setProgressVisible(bool visible) override { progressVisible = visible; }
    void letEventsRun(bool) override {}

    QStringList statuses;
    QString status;
    bool statusShown = false;
    int progressMaximum = 0;
    int progress = 0;
    bool progressVisible = false;
};

class BackupTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        auto medium = std::make_unique<CapacityMedium>();
        medium->capacityOf = [this](const QString& folder) -> std::optional<qint64> {
            if (folder != QFileInfo(target_).canonicalFilePath() || !capacity_.contains(inserted_)) return std::nullopt;
            return capacity_.value(inserted_);
        };
        medium_ = medium.get();
        previous_ = backup::installMedium(std::move(medium));
        target_ = disks_.path() + "/drive";
        insertDisk(1);
    }
    void TearDown() override
    {
        dialogs().afterMessage = nullptr;
        std::ignore = backup::installMedium(std::move(previous_));
        ProgramTest::TearDown();
    }

    // The folder of disk k, made when first used.
    QString disk(int k) const
    {
        const QString folder = disks_.path() + QStringLiteral("/disk%1").arg(k);
        QDir().mkpath(folder);
        return QFileInfo(folder).canonicalFilePath();
    }
    void insertDisk(int k)
    {
        if (oneFolder_) {
            moveFiles(target_, disk(inserted_));
            moveFiles(disk(k), target_);
        } else {
            QFile::remove(target_);
            QFile::link(disk(k), target_);
        }
        inserted_ = k;
    }
    // From here on the disks are swapped in one real folder (call before anything is written).
    void useOneFolder()
    {
        QFile::remove(target_);
        QDir().mkpath(target_);
        oneFolder_ = true;
        moveFiles(disk(inserted_), target_);
    }
    int inserted() const { return inserted_; }
    void setCapacity(int k, qint64 bytes) { capacity_[k] = bytes; }
    int openFilesOnMedium() const { return medium_->openFiles; }
    // The target as the window hands it over.
    QString target() const { return target_ + "/"; }

    QByteArray diskFile(int k, const QString& name) const
    {
        QFile f(folderOf(k) + "/" + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    bool diskHas(int k, const QString& name) const { return QFileInfo::exists(folderOf(k) + "/" + name); }
    // A file of the user's own on disk k, or taken off it to make room.
    void writeOnDisk(int k, const QString& name, const QByteArray& bytes)
    {
        QFile f(folderOf(k) + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
    }
    void removeFromDisk(int k, const QString& name) { ASSERT_TRUE(QFile::remove(folderOf(k) + "/" + name)); }

    // Each prompt that asks for a disk puts in the one named in the list, in order.
    void insertOnPrompts(QList<int> disksInOrder)
    {
        dialogs().afterMessage = [this, disksInOrder](const platform::MessageBox& box, int) mutable {
            const bool asksForDisk = box.title == "Backup Disk" || box.title == "Restore Function";
            if (!asksForDisk) return;
            ++diskPrompts;
            EXPECT_EQ(medium_->openFiles, 0)
                << "a file is open on the disk the user is asked to take out: " << box.text.toStdString();
            if (!disksInOrder.isEmpty()) insertDisk(disksInOrder.takeFirst());
        };
    }

    RecordedRunView view;
    int diskPrompts = 0;  // the disk prompts answered through insertOnPrompts

private:
    // Where the files of disk k are now.
    QString folderOf(int k) const { return oneFolder_ && k == inserted_ ? target_ : disk(k); }
    static void moveFiles(const QString& from, const QString& to)
    {
        for (const QString& name : QDir(from).entryList(QDir::Files | QDir::Hidden | QDir::System))
            QFile::rename(from + "/" + name, to + "/" + name);
    }

    // Blanks and accents in every path on the medium.
    QTemporaryDir disks_{QDir::tempPath() + "/Backup disks é-XXXXXX"};
    QString target_;
    int inserted_ = 0;
    bool oneFolder_ = false;
    QMap<int, qint64> capacity_;  // by disk
    CapacityMedium* medium_ = nullptr;
    std::unique_ptr<backup::Medium> previous_;
};

}  // namespace testing_support
