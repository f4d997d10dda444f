#include "backup/runs.h"

#include "backup/disk_descriptor.h"
#include "backup/medium.h"
#include "common/shared.h"
#include "data/day_record.h"
#include "data/todo_file.h"
#include "platform/program_folder.h"
#include "platform/quoted_file.h"
#include "platform/record_file.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "platform/whole_file.h"

#include <QFileInfo>
#include <QRandomGenerator>

#include <array>
#include <functional>

namespace backup {


QString plannerDescriptorName(int year) { return QStringLiteral("Disk%1.Bbk").arg(year); }
QString plannerBackupName(int year) { return rt::numberText(year) + QStringLiteral(".Bb1"); }

// ---- Prompts -----------------------------------------------------------------------------------

int promptNextBackupDisk(int diskNumber, bool withCancel)
{
    return platform::dialogs().message(
        {QStringLiteral("Disk is Full.\rPlease Insert Backup Disk #%1\rCAUTION: Wait till Disk Drive light goes out "
                        "and Be sure New Disk is inserted before Clicking OK")
             .arg(diskNumber),
         "Backup Disk", withCancel ? platform::Buttons::OKCancel : platform::Buttons::OKOnly,
         platform::Icon::Information});
}

int promptNewBlankDisk()
{
    const int answer = platform::dialogs().message(
        {"Disk is either Full, or there is not enough room\rremaining for the requested backup files!\r"
         "Please Insert a New Blank Formatted\rBackup Disk and then Click on OK.\r"
         "CAUTION: Wait till Disk Drive light goes out and\rBe sure New Disk is inserted before Clicking OK",
         "Backup Disk", platform::Buttons::OKCancel, platform::Icon::Information});
    return answer == platform::OK ? platform::OK : platform::Cancel;
}

void showBackupDiskNotFound(RunView& view)
{
    std::ignore = platform::dialogs().message(
        {"Unable to find Backup Disk or Location containing requested files!\r"
         "Please insert another backup Disk into selected Drive and Try again.",
         "Disk Error", platform::Buttons::OKOnly, platform::Icon::Critical});
    view.clearStatus();
}

namespace {

void reportBackupFailure(const QString& what)
{
    std::ignore = platform::dialogs().message(
        {what + "\rThe backup is not complete.\rCheck the disk and make the backup again.", "Backup Error",
         platform::Buttons::OKOnly, platform::Icon::Critical});
}

void reportUnreadableLiveFile()
{
    std::ignore = platform::dialogs().message(
        {"The file to back up could not be read.\rNothing was written; the backup disk keeps its old files.",
         "Backup Error", platform::Buttons::OKOnly, platform::Icon::Critical});
}

void reportRestoreFailure()
{
    std::ignore = platform::dialogs().message(
        {"The restored file could not be written.\rYour file in the program is as it was.", "Restore Error",
         platform::Buttons::OKOnly, platform::Icon::Critical});
}

// ---- Backup over several disks -------------------------------------------------------------------

struct BackupFamily {
    QString descriptorName;
    QString tag;
    QString dataName;
    QString diskStatus;                                // the status text before the disk number
    std::function<void(const QString&)> deleteOld;     // the family's earlier files on a new disk
    int year = 0;                                      // planner only: records 4 and 5
};

enum class Step { Ok, GaveUp, Failed };

// Writes the units of one backup (records or items) in order, moving to the next disk when one is
// full. A unit is written whole or not at all, so each disk's data file ends with whole units.
class SpanningBackup {
public:
    SpanningBackup(BackupFamily family, QString target, RunView& view)
        : family_(std::move(family)), target_(std::move(target)), view_(view)
    {
        std::array<quint32, RunMarkLength / 4> words{};
        QRandomGenerator::system()->fillRange(words.data(), qsizetype(words.size()));
        runMark_ = QByteArray(reinterpret_cast<const char*>(words.data()), RunMarkLength);
    }

    int diskNumber() const { return disk_; }

    // Labels the first disk; asks for another until one takes the descriptor or the user gives up.
    Step start()
    {
        disk_ = 1;
        for (;;) {
            shared::showBusyPointer();
            view_.setStatus(status_);
            view_.letEventsRun(true);
            if (!medium().remove(target_, family_.descriptorName)) {
                // An old descriptor that cannot go is a disk that cannot be written.
            } else if (writeDescriptor(target_, family_.descriptorName, {{DiskTag, family_.tag}, formatMark()})) {
                return Step::Ok;
            }
            std::ignore = medium().remove(target_, family_.descriptorName);  // a disk that refused it
            shared::showNormalPointer();
            if (!askNewBlankDisk()) return Step::GaveUp;
        }
    }

    void setStatusText(const QString& text) { status_ = text; }

    // Opens the data file of the disk in hand (done by the first write when not done before).
    bool openData()
    {
        data_ = medium().open(target_, family_.dataName, Medium::Mode::Truncate);
        offset_ = 0;
        unitsOnDisk_ = 0;
        return data_ != nullptr;
    }

    // `index` is the planner record number: on a full disk it is the first one not on that disk.
    Step write(const QByteArray& unit, int index)
    {
        for (;;) {
            if ((data_ || openData()) && data_->writeAt(offset_, unit)) {
                offset_ += unit.size();
                ++unitsOnDisk_;
                return Step::Ok;
            }
            data_.reset();
            const Step next = unitsOnDisk_ == 0 ? retryEmptyDisk(index) : switchDisk(index);
            if (next != Step::Ok) return next;
        }
    }

    // The final descriptor on the last disk.
    Step finish()
    {
        data_.reset();
        const QString n = QString::number(disk_);
        const bool ok = family_.year == 0
                            ? writeDescriptor(target_, family_.descriptorName,
                                              {{DiskTag, family_.tag}, {DiskNumber, n}, {NextDiskNumber, n},
                                               formatMark()})
                            : writeDescriptor(target_, family_.descriptorName,
                                              {{DiskTag, family_.tag}, {DiskNumber, n}, {NextDiskNumber, n},
                                               {BoundaryRecord, rt::numberText(YearSetEnd)},
                                               {DiskYear, rt::numberText(family_.year)}, formatMark()});
        if (ok) return Step::Ok;
        reportBackupFailure("The last backup disk could not be labelled.");
        return Step::Failed;
    }

private:
    // Record 6 as every descriptor of this run carries it: the format mark, then the run's own mark.
    DescriptorWrite formatMark() const { return {FormatMark, FormatMarkText, runMark_}; }

    // False when the user gives up.
    static bool askNewBlankDisk() { return promptNewBlankDisk() != platform::Cancel; }

    // The provisional label and a fresh data file on the disk in hand; false when it takes neither.
    bool prepareDisk(int index)
    {
        view_.setStatus("Deleting Old Files");
        family_.deleteOld(target_);
        const QString n = QString::number(disk_);
        const bool labelled =
            disk_ == 1 ? writeDescriptor(target_, family_.descriptorName, {{DiskTag, family_.tag}, formatMark()})
            : family_.year == 0
                ? writeDescriptor(target_, family_.descriptorName,
                                  {{DiskTag, family_.tag}, {DiskNumber, n}, {NextDiskNumber, n}, formatMark()})
                : writeDescriptor(target_, family_.descriptorName,
                                  {{DiskTag, family_.tag}, {DiskNumber, n}, {NextDiskNumber, n},
                                   {BoundaryRecord, rt::numberText(index)}, formatMark()});
        view_.letEventsRun(true);
        status_ = family_.diskStatus + n;
        view_.setStatus(status_);
        return labelled && openData();
    }

    // A disk that took no data at all: another blank disk, or give up.
    Step retryEmptyDisk(int index)
    {
        for (;;) {
            shared::showNormalPointer();
            if (!askNewBlankDisk()) return Step::GaveUp;
            if (sameDiskIn()) continue;
            shared::showBusyPointer();
            if (prepareDisk(index)) return Step::Ok;
        }
    }

    // Whether the disk in the drive holds data of this run (the full disk left in, or one filled before
    // it), which must not be written over. One drive may show every disk at the same device and folder,
    // and disk n of an older set carries the same tag and numbers: only this run's mark tells them apart.
    // A disk this run filled names the disk after it, written before the next one is asked for; a label
    // of this run without a next disk (disk 1's start label, a new disk's provisional one) is on a disk
    // that took no data, a blank disk the user may have made room on.
    bool sameDiskIn() const
    {
        const std::optional<DescriptorRead> label = readDescriptor(target_, family_.descriptorName);
        return label && label->tag == family_.tag && label->nextDiskNumber > label->diskNumberValue
               && readRunMark(target_, family_.descriptorName) == runMark_;
    }

    Step switchDisk(int index)
    {
        const int full = disk_;
        const QString n = QString::number(full);
        const QString next = QString::number(full + 1);
        const bool ok = family_.year == 0
                            ? writeDescriptor(target_, family_.descriptorName,
                                              {{DiskTag, family_.tag}, {DiskNumber, n}, {NextDiskNumber, next},
                                               formatMark()})
                            : writeDescriptor(target_, family_.descriptorName,
                                              {{DiskTag, family_.tag}, {DiskNumber, n}, {NextDiskNumber, next},
                                               {BoundaryRecord, rt::numberText(index)},
                                               {DiskYear, rt::numberText(family_.year)}, formatMark()});
        if (!ok) {
            reportBackupFailure(QStringLiteral("Backup disk #%1 is full and could not be labelled.").arg(full));
            return Step::Failed;
        }
        disk_ = full + 1;
        shared::pauseTwoSeconds();
        view_.letEventsRun(true);
        shared::showNormalPointer();
        bool again = false;
        for (;;) {
            const int answer = promptNextBackupDisk(disk_, again);
            if (again && answer != platform::OK) return Step::GaveUp;
            // The full disk still in (or another this run wrote): it keeps everything, and the next disk is
            // asked for again.
            if (!sameDiskIn()) break;
            again = true;
        }
        shared::showBusyPointer();
        if (prepareDisk(index)) return Step::Ok;
        return retryEmptyDisk(index);
    }

    BackupFamily family_;
    QString target_;
    RunView& view_;
    QString status_ = "Deleting Old Files";
    std::unique_ptr<MediumFile> data_;
    qint64 offset_ = 0;
    int unitsOnDisk_ = 0;
    int disk_ = 1;
    QByteArray runMark_;
};

void removeWithSuffix(const QString& target, const QString& suffix)
{
    for (const QString& name : medium().namesWithSuffix(target, suffix)) std::ignore = medium().remove(target, name);
}

// The short animation that closes a to-do run: the bar filled on the clock, no input taken.
void closingAnimation(RunView& view)
{
    constexpr int Steps = 20;
    view.setProgressMaximum(1000);
    view.setProgressVisible(true);
    view.letEventsRun(true);
    for (int i = 1; i <= Steps; ++i) {
        view.setProgress(i * 1000 / Steps);
        platform::clock().sleepMs(15);
        view.letEventsRun(true);
    }
    view.setProgressVisible(false);
}

// ---- Restore -------------------------------------------------------------------------------------

bool yesToDelete(const QString& what)
{
    return platform::dialogs().message({"This utility will first Delete all existing " + what +
                                            " files\rlocated in Quillory Program!\r\rProceed?",
                                        "Delete Files", platform::Buttons::YesNoCancel, platform::Icon::Question, 2}) ==
           platform::Yes;
}

// The disks of a set after the first, in order. The first disk is checked before anything is asked.
// A data file larger than `largestData`, far more than a backup ever writes on one disk (a sparse
// file, say), is refused as one that cannot be opened.
class DiskSequence {
public:
    DiskSequence(QString target, QString descriptorName, QString tag, QString dataName, qint64 largestData)
        : target_(std::move(target)),
          descriptorName_(std::move(descriptorName)),
          tag_(std::move(tag)),
          dataName_(std::move(dataName)),
          largestData_(largestData)
    {
    }

    // The first disk: its label says disk 1 of the family and its data file opens.
    bool first()
    {
        const std::optional<DescriptorRead> label = readDescriptor(target_, descriptorName_);
        if (!label || label->tag != tag_ || label->diskNumber != "1") return false;
        data = openData();
        if (!data) return false;
        take(*label);
        return true;
    }

    bool isLast() const { return expected_ == diskNumber_; }

    // Asks for the next disk until the right one is in; false when the user cancels. The disk in hand is
    // let go first: a file left open on it keeps the drive from being unmounted.
    bool next()
    {
        data.reset();
        for (;;) {
            platform::letPendingEventsRun();
            const int answer = platform::dialogs().message(
                {QStringLiteral("Please insert Backup Disk #%1").arg(readNext_), "Restore Function",
                 platform::Buttons::OKCancel, platform::Icon::Information});
            if (answer != platform::OK) return false;
            const std::optional<DescriptorRead> label = readDescriptor(target_, descriptorName_);
            if (label && label->tag == tag_ && label->diskNumberValue == expected_) {
                std::unique_ptr<MediumFile> file = openData();
                if (file) {
                    data = std::move(file);
                    take(*label);
                    return true;
                }
            }
            readNext_ = expected_;
        }
    }

    int boundary() const { return boundary_; }

    std::unique_ptr<MediumFile> data;

private:
    std::unique_ptr<MediumFile> openData() const
    {
        std::unique_ptr<MediumFile> file = medium().open(target_, dataName_, Medium::Mode::Read);
        if (file && file->size() > largestData_) return nullptr;
        return file;
    }

    void take(const DescriptorRead& label)
    {
        diskNumber_ = label.diskNumberValue;
        readNext_ = label.nextDiskNumber;
        expected_ = readNext_;
        boundary_ = label.boundary;
    }

    QString target_, descriptorName_, tag_, dataName_;
    qint64 largestData_;
    int diskNumber_ = 0;
    int readNext_ = 0;
    int expected_ = 0;
    int boundary_ = 0;
};

}  // namespace

// ---- Planner year file -------------------------------------------------------------------------

BackupResult backupPlannerYear(int year, const QString& target, RunView& view)
{
    view.setProgressMaximum(YearRecordCount);
    int progress = 0;
    // The live file is opened before the disk is touched: one that cannot be read leaves the disk as it was.
    const QString livePath = platform::ProgramFolder::path(data::plannerYearFile(year));
    platform::RecordFile live(livePath, YearRecordLength);
    if (!QFileInfo(livePath).isFile() || !live.open()) {
        reportUnreadableLiveFile();
        return BackupResult::Failed;
    }

    BackupFamily family{plannerDescriptorName(year), PlannerTag, plannerBackupName(year),
                        "Making Quillory Backup Disk #",
                        [year](const QString& folder) {
                            std::ignore = medium().remove(folder, plannerDescriptorName(year));
                            std::ignore = medium().remove(folder, plannerBackupName(year));
                        },
                        year};
    SpanningBackup disks(family, target, view);
    if (disks.start() == Step::GaveUp) return BackupResult::GaveUp;
    view.setProgressVisible(true);
    view.setStatus("Making Quillory Backup Disk #1");
    disks.setStatusText("Making Quillory Backup Disk #1");
    view.letEventsRun(true);
    for (int record = 1; record <= YearRecordCount; ++record) {
        view.setProgress(++progress);
        QByteArray bytes;
        if (live.read(record, bytes) == platform::RecordFile::ReadStatus::Error) {
            reportBackupFailure(QStringLiteral("Day record %1 of the Quillory file could not be read.").arg(record));
            view.setProgressVisible(false);
            return BackupResult::Failed;
        }
        const Step step = disks.write(bytes, record);
        if (step != Step::Ok) {
            view.setProgressVisible(false);
            return step == Step::GaveUp ? BackupResult::GaveUp : BackupResult::Failed;
        }
        view.letEventsRun(false);
    }
    const Step end = disks.finish();
    view.letEventsRun(true);
    view.setProgressVisible(false);
    return end == Step::Ok ? BackupResult::Complete : BackupResult::Failed;
}

RestoreResult restorePlannerYear(int year, const QString& target, RunView& view)
{
    // One disk's data file holds at most the whole year: every record, one after the other.
    DiskSequence disks(target, plannerDescriptorName(year), PlannerTag, plannerBackupName(year),
                       qint64(YearRecordCount) * YearRecordLength);
    view.setProgressMaximum(YearRecordCount);
    if (!disks.first()) {
        showBackupDiskNotFound(view);
        return RestoreResult::Refused;
    }
    if (!yesToDelete("Quillory")) return RestoreResult::Declined;

    shared::showBusyPointer();
    view.setStatus("Restoring Quillory Files");
    view.setProgressVisible(true);
    view.letEventsRun(true);
    // The restored year is written beside the live file and takes its place only when complete and
    // read back as written.
    platform::WholeFileWriter out(platform::ProgramFolder::path(data::plannerYearFile(year)));
    if (!out.open()) {
        reportRestoreFailure();
        return RestoreResult::Failed;
    }
    int media = 1;
    for (int record = 1; record <= YearRecordCount; ++record) {
        while (record == disks.boundary()) {
            if (!disks.next()) {
                out.cancel();
                return RestoreResult::Cancelled;
            }
            media = 1;
        }
        QByteArray bytes;
        // A record that cannot be read becomes an empty day, never the day before it.
        if (!disks.data->readAt(qint64(media - 1) * YearRecordLength, YearRecordLength, bytes)) bytes.clear();
        bytes.append(QByteArray(YearRecordLength - bytes.size(), '\0'));
        if (!out.write(bytes)) {
            reportRestoreFailure();
            return RestoreResult::Failed;
        }
        ++media;
        view.setProgress(record);
        view.letEventsRun(false);
    }
    disks.data.reset();
    if (!out.commit()) {
        reportRestoreFailure();
        return RestoreResult::Failed;
    }
    return RestoreResult::Replaced;
}

// ---- To-do list file ----------------------------------------------------------------------------

namespace {

QList<QByteArray> splitLines(const QByteArray& bytes)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if (c != '\r' && c != '\n') continue;
        lines.append(bytes.mid(start, i - start));
        if (c == '\r' && i + 1 < bytes.size() && bytes.at(i + 1) == '\n') ++i;
        start = i + 1;
    }
    if (start < bytes.size()) lines.append(bytes.mid(start));
    return lines;
}

// The items of one disk's data file, read up to the size it had when opened (which the disk sequence
// bounds); false when it cannot be read.
bool readItems(MediumFile& file, QList<QByteArray>& lines)
{
    QByteArray bytes;
    if (!file.readAt(0, file.size(), bytes)) return false;
    for (const QByteArray& line : splitLines(bytes)) lines.append(platform::quoteField(platform::quotedField(line)));
    return true;
}

}  // namespace

BackupResult backupToDoFile(const QString& target, RunView& view)
{
    QList<QByteArray> lines;
    if (platform::readLines(data::toDoFilePath(), lines) != platform::ReadResult::Ok) {
        reportUnreadableLiveFile();
        return BackupResult::Failed;
    }
    BackupFamily family{ToDoDescriptorName, ToDoTag, ToDoBackupName, "Making To Do Backup Disk #",
                        [](const QString& folder) {
                            removeWithSuffix(folder, "Tbk");
                            removeWithSuffix(folder, "Tb1");
                        },
                        0};
    SpanningBackup disks(family, target, view);
    if (disks.start() == Step::GaveUp) return BackupResult::GaveUp;
    removeWithSuffix(target, "Tb1");
    view.letEventsRun(true);
    for (const QByteArray& line : lines) {
        const QByteArray unit = platform::quoteField(rt::trim(platform::quotedField(line))) + "\r\n";
        const Step step = disks.write(unit, 0);
        if (step != Step::Ok) return step == Step::GaveUp ? BackupResult::GaveUp : BackupResult::Failed;
        view.letEventsRun(false);
    }
    // An empty list still leaves its (empty) data file on the disk.
    if (lines.isEmpty() && !disks.openData()) {
        reportBackupFailure("The backup file could not be made on the disk.");
        return BackupResult::Failed;
    }
    if (disks.finish() != Step::Ok) return BackupResult::Failed;
    view.setStatus(QStringLiteral("Making To Do Backup Disk #%1").arg(disks.diskNumber()));
    closingAnimation(view);
    return BackupResult::Complete;
}

RestoreResult restoreToDoFile(const QString& target, RunView& view)
{
    view.letEventsRun(true);
    DiskSequence disks(target, ToDoDescriptorName, ToDoTag, ToDoBackupName, platform::LargestTextFile);
    if (!disks.first()) {
        showBackupDiskNotFound(view);
        return RestoreResult::Refused;
    }
    if (!yesToDelete("To Do")) return RestoreResult::Declined;

    shared::showBusyPointer();
    view.setStatus("Restoring To Do Files");
    view.letEventsRun(true);
    QList<QByteArray> lines;
    for (;;) {
        // A data file that cannot be read is passed like an exhausted one: its items are not taken.
        std::ignore = readItems(*disks.data, lines);
        if (disks.isLast()) break;
        if (!disks.next()) return RestoreResult::Cancelled;
    }
    disks.data.reset();
    // Written beside the live file and renamed over it: a failure leaves the list as it was.
    if (!platform::writeLines(data::toDoFilePath(), lines)) {
        reportRestoreFailure();
        return RestoreResult::Failed;
    }
    closingAnimation(view);
    return RestoreResult::Replaced;
}

}  // namespace backup
