#pragma once
// Simulated disks for the backup tests: the target folder is a fixed path, a symbolic link to the
// folder of the disk in the drive; putting in another disk points the link elsewhere. A disk may be
// given a capacity, which the medium enforces as a full disk would.

#include "backup/medium.h"
#include "backup/runs.h"
#include "support/fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

namespace testing_support {

class CapacityMedium : public backup::Medium {
public:
    QMap<QString, qint64> capacity;  // by the disk folder's canonical path

protected:
    bool hasRoom(const QString& filePath, qint64 growth) const override
    {
        const QString folder = QFileInfo(QFileInfo(filePath).absolutePath()).canonicalFilePath();
        if (!capacity.contains(folder)) return true;
        qint64 used = 0;
        for (const QFileInfo& f : QDir(folder).entryInfoList(QDir::Files)) used += f.size();
        return used + growth <= capacity.value(folder);
    }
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
        QFile::remove(target_);
        QFile::link(disk(k), target_);
        inserted_ = k;
    }
    int inserted() const { return inserted_; }
    void setCapacity(int k, qint64 bytes) { medium_->capacity[disk(k)] = bytes; }
    // The target as the window hands it over.
    QString target() const { return target_ + "/"; }

    QByteArray diskFile(int k, const QString& name) const
    {
        QFile f(disk(k) + "/" + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    bool diskHas(int k, const QString& name) const { return QFileInfo::exists(disk(k) + "/" + name); }

    // Each prompt that asks for a disk puts in the one named in the list, in order.
    void insertOnPrompts(QList<int> disksInOrder)
    {
        dialogs().afterMessage = [this, disksInOrder](const platform::MessageBox& box, int) mutable {
            const bool asksForDisk = box.title == "Backup Disk" || box.title == "Restore Function";
            if (asksForDisk && !disksInOrder.isEmpty()) insertDisk(disksInOrder.takeFirst());
        };
    }

    RecordedRunView view;

private:
    // Blanks and accents in every path on the medium.
    QTemporaryDir disks_{QDir::tempPath() + "/Backup disks é-XXXXXX"};
    QString target_;
    int inserted_ = 0;
    CapacityMedium* medium_ = nullptr;
    std::unique_ptr<backup::Medium> previous_;
};

}  // namespace testing_support
