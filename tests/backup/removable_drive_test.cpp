// A planner year and the to-do list backed up through the backup window to a real drive: two ext2
// disk images taking turns on one loop device, mounted at one mount point, as disks swapped in one
// drive are. Needs root.

#include "backup/backup_window.h"
#include "backup/disk_descriptor.h"
#include "backup/runs.h"
#include "common/shared.h"
#include "data/file_names.h"
#include "data/todo_file.h"
#include "platform/volumes.h"
#include "platform/widgets/drive_folder_lists.h"
#include "support/backup_window_controls.h"
#include "support/fixture.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <linux/loop.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

using testing_support::ProgramTest;

using namespace testing_support::backup_window;

namespace {

std::string systemError() { return std::strerror(errno); }

// One loop device this test attached, with the disk image in it mounted. Only this device is ever
// unmounted or detached, on every way out of the test.
class LoopDrive {
public:
    explicit LoopDrive(QString mountPoint) : mountPoint_(std::move(mountPoint)) {}
    LoopDrive(const LoopDrive&) = delete;
    LoopDrive& operator=(const LoopDrive&) = delete;
    ~LoopDrive()
    {
        if (mounted_ && ::umount2(mountPointName().constData(), 0) != 0)
            ::umount2(mountPointName().constData(), MNT_DETACH);
        detach();
    }

    // Takes a free loop device for `image` and mounts it. The reason when the kernel refuses, else empty.
    std::string insertFirst(const QString& image)
    {
        const int control = ::open("/dev/loop-control", O_RDWR | O_CLOEXEC);
        if (control < 0) return "no loop devices here (/dev/loop-control: " + systemError() + ")";
        std::string refusal;
        for (int attempt = 0; attempt < 5 && device_.isEmpty(); ++attempt) {
            const int n = ::ioctl(control, LOOP_CTL_GET_FREE);
            if (n < 0) {
                refusal = "no free loop device: " + systemError();
                break;
            }
            const QString device = QStringLiteral("/dev/loop%1").arg(n);
            if (attach(device, image))
                device_ = device;
            else if (errno != EBUSY)  // another program took it first: try the next free one
                refusal = device.toStdString() + " refuses an image: " + systemError();
        }
        ::close(control);
        if (device_.isEmpty()) return refusal.empty() ? "no loop device could be attached" : refusal;
        if (!mount()) return "the kernel does not mount the ext2 image: " + systemError();
        return {};
    }

    // The user takes the disk out and puts `image` in: the drive is unmounted (which fails while a file on
    // it is open), the loop device gets the other image, and it is mounted again at the same place.
    // The failure, else empty.
    std::string swapTo(const QString& image)
    {
        if (::umount2(mountPointName().constData(), 0) != 0) return "umount: " + systemError();
        mounted_ = false;
        detach();
        if (!attach(device_, image)) return device_.toStdString() + " does not take the next image: " + systemError();
        if (!mount()) return "mount: " + systemError();
        return {};
    }

private:
    QByteArray mountPointName() const { return QFile::encodeName(mountPoint_); }

    bool attach(const QString& device, const QString& image)
    {
        deviceFd_ = ::open(QFile::encodeName(device).constData(), O_RDWR | O_CLOEXEC);
        if (deviceFd_ < 0) return false;
        const int imageFd = ::open(QFile::encodeName(image).constData(), O_RDWR | O_CLOEXEC);
        const bool attached = imageFd >= 0 && ::ioctl(deviceFd_, LOOP_SET_FD, imageFd) == 0;
        const int error = errno;
        if (imageFd >= 0) ::close(imageFd);
        if (!attached) {
            ::close(deviceFd_);
            deviceFd_ = -1;
        }
        errno = error;
        return attached;
    }

    // The device lets go of its image when the last one holding it closes it.
    void detach()
    {
        if (deviceFd_ < 0) return;
        ::ioctl(deviceFd_, LOOP_CLR_FD, 0);
        ::close(deviceFd_);
        deviceFd_ = -1;
    }

    bool mount()
    {
        mounted_ = ::mount(QFile::encodeName(device_).constData(), mountPointName().constData(), "ext2",
                           MS_NOSUID | MS_NODEV, nullptr)
                   == 0;
        return mounted_;
    }

    QString mountPoint_;
    QString device_;
    int deviceFd_ = -1;
    bool mounted_ = false;
};

// The device and inode of a folder: what a check by the drive would see.
QString identity(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return {};
    return QStringLiteral("%1:%2").arg(qulonglong(st.st_dev)).arg(qulonglong(st.st_ino));
}

QByteArray yearFile()
{
    QByteArray bytes;
    for (int r = 1; r <= backup::YearRecordCount; ++r) {
        QByteArray rec(backup::YearRecordLength, char('a' + r % 26));
        rec.replace(0, 4, QByteArray::number(r).rightJustified(4, '0'));
        bytes.append(rec);
    }
    return bytes;
}

// Long items, so that the list does not fit on one small disk either.
void writeLongList()
{
    data::ToDoRows rows;
    for (int i = 0; i < data::ToDoRowCount; ++i)
        rows[i] = {QStringLiteral("Item %1 ").arg(i) + QString(250, QChar('a' + i % 26)), "Monday - Dec 14, 26",
                   QString(250, QChar('A' + i % 26))};
    ASSERT_TRUE(data::writeToDoFile(rows));
}

// Writes `bytes` of the user's own into `path` (created) until they are all written or the disk is full;
// the bytes written.
qint64 writeUntilFull(const QString& path, qint64 bytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return 0;
    const QByteArray block(1024, 'p');
    qint64 written = 0;
    while (written < bytes) {
        const ssize_t n = ::write(fd, block.constData(), size_t(std::min<qint64>(block.size(), bytes - written)));
        if (n <= 0) break;
        written += n;
    }
    ::fsync(fd);
    ::close(fd);
    return written;
}

// Free blocks of the file system that holds `folder`; -1 when it cannot be told.
qint64 freeBlocks(const QString& folder)
{
    struct statvfs vfs {};
    if (::statvfs(QFile::encodeName(folder).constData(), &vfs) != 0) return -1;
    return qint64(vfs.f_bavail);
}

using windows::BackupRequest;

struct Family {
    const char* name;
    BackupRequest::File file;
    QString liveName;
    QString dataName;
    QString descName;
};

void PrintTo(const Family& family, std::ostream* os) { *os << family.name; }

const Family Families[] = {
    {"PlannerYear", BackupRequest::File::PlannerYear, " 2026.Cal", " 2026.Bb1", "Disk2026.Bbk"},
    {"ToDoList", BackupRequest::File::ToDoList, data::ToDoListFile, backup::ToDoBackupName, "DiskInfo.Tbk"},
};

QByteArray fileAt(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class RemovableDrive : public ProgramTest, public ::testing::WithParamInterface<Family> {
protected:
    void TearDown() override
    {
        dialogs().afterMessage = nullptr;
        ProgramTest::TearDown();
    }

    // A fresh ext2 file system in an image file, of 1 KiB blocks: by default 256 KiB, too small for a year of
    // 387,900 bytes or the long list.
    void makeDisk(const QString& image, const QString& label, qint64 size = 256 * 1024)
    {
        QFile f(image);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(size));
        f.close();
        QProcess mkfs;
        mkfs.start("mkfs.ext2", {"-q", "-F", "-m", "0", "-b", "1024", "-L", label, image});
        ASSERT_TRUE(mkfs.waitForStarted()) << "mkfs.ext2 is missing (scripts/setup installs e2fsprogs)";
        ASSERT_TRUE(mkfs.waitForFinished());
        ASSERT_EQ(mkfs.exitCode(), 0) << mkfs.readAllStandardError().toStdString();
    }

    // Opens the backup window for a request as the planner does, on the drive the user picks.
    std::unique_ptr<BackupWindow> openWindow(const BackupRequest& request, const QString& drive)
    {
        auto w = std::make_unique<BackupWindow>(request);
        w->onLoad();
        EXPECT_TRUE(driveList(*w)->setDrive(drive));
        EXPECT_EQ(pathLabel(*w)->text(), drive);
        EXPECT_TRUE(runButton(*w)->isEnabled());
        return w;
    }
};

TEST_P(RemovableDrive, SpansTwoDisksSwappedInOneDriveAndComesBackWhole)
{
    const Family& family = GetParam();
    if (::geteuid() != 0) GTEST_SKIP() << "attaching loop devices and mounting disk images takes uid 0";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString base = QDir(dir.path()).canonicalPath();
    const QString disk1 = base + "/disk1.img";
    const QString disk2 = base + "/disk2.img";
    const QString mountPoint = base + "/drive";
    ASSERT_TRUE(QDir().mkpath(mountPoint));
    makeDisk(disk1, "BACKUP1");
    makeDisk(disk2, "BACKUP2");
    if (HasFatalFailure()) return;

    LoopDrive drive(mountPoint);
    const std::string refused = drive.insertFirst(disk1);
    if (!refused.empty()) GTEST_SKIP() << refused;
    const QString sameDrive = identity(mountPoint);

    // The backup window offers the mounted disk among its drives, ready.
    bool offered = false;
    for (const platform::Volume& v : platform::volumes().list()) offered = offered || (v.root == mountPoint && v.ready);
    ASSERT_TRUE(offered) << "the drive list does not offer " << mountPoint.toStdString();

    if (family.file == BackupRequest::File::PlannerYear)
        writeFile(family.liveName, yearFile());
    else
        writeLongList();
    const QByteArray live = fileBytes(family.liveName);
    ASSERT_GT(live.size(), 256 * 1024);

    // Backup: at the first "Disk is Full." the user leaves disk 1 in; asked again, puts in disk 2.
    int prompts = 0;
    dialogs().afterMessage = [&](const platform::MessageBox& box, int) {
        if (box.title != "Backup Disk") return;
        if (++prompts != 2) return;
        EXPECT_EQ(drive.swapTo(disk2), "");
        EXPECT_EQ(identity(mountPoint), sameDrive);
    };
    for (int answer : {platform::Yes, platform::OK, platform::OK}) dialogs().expectMessage(answer);
    {
        std::unique_ptr<BackupWindow> w = openWindow({family.file, BackupRequest::Action::Backup, 2026}, mountPoint);
        runButton(*w)->click();
        EXPECT_EQ(statusPanel(*w)->text().toStdString(), "Backup Complete");
        w->onExitTriggered();
    }
    ASSERT_EQ(dialogs().shown().size(), 3);
    EXPECT_TRUE(dialogs().shown()[1].message.text.startsWith("Disk is Full.\rPlease Insert Backup Disk #2\r"));
    EXPECT_EQ(dialogs().shown()[1].message.buttons, platform::Buttons::OKOnly);
    EXPECT_EQ(dialogs().shown()[2].message.text, dialogs().shown()[1].message.text);
    EXPECT_EQ(dialogs().shown()[2].message.buttons, platform::Buttons::OKCancel);

    // Whole records on each disk, every one of them once.
    const QByteArray second = fileAt(mountPoint + "/" + family.dataName);
    ASSERT_EQ(drive.swapTo(disk1), "");
    const QByteArray first = fileAt(mountPoint + "/" + family.dataName);
    EXPECT_GT(first.size(), 0);
    if (family.file == BackupRequest::File::PlannerYear)
        EXPECT_EQ(first.size() % backup::YearRecordLength, 0);
    else
        EXPECT_TRUE(first.endsWith("\"\r\n"));
    EXPECT_EQ(first + second, live);

    // Restore: asked for disk 2, the user takes disk 1 out, which works only when nothing on it is open.
    writeFile(family.liveName, "what the program holds now");
    dialogs().clear();
    dialogs().afterMessage = [&](const platform::MessageBox& box, int) {
        if (box.title == "Restore Function") {
            EXPECT_EQ(drive.swapTo(disk2), "");
        }
    };
    dialogs().expectMessage(platform::Yes);
    dialogs().expectMessage(platform::OK);
    {
        std::unique_ptr<BackupWindow> w = openWindow({family.file, BackupRequest::Action::Restore, 2026}, mountPoint);
        runButton(*w)->click();
        EXPECT_EQ(statusPanel(*w)->text().toStdString(), "Restoration Completed");
        w->onExitTriggered();
    }
    ASSERT_EQ(dialogs().shown().size(), 2);
    EXPECT_EQ(dialogs().shown()[1].message.text, "Please insert Backup Disk #2");
    EXPECT_EQ(fileBytes(family.liveName), live);
}

// The user's files leave the disk room for the label and not for the data; asked for a new blank disk,
// the user deletes some of them and keeps the same disk in: the backup takes it and ends on it.
TEST_P(RemovableDrive, AFirstDiskTheUserMadeRoomOnIsTaken)
{
    const Family& family = GetParam();
    if (::geteuid() != 0) GTEST_SKIP() << "attaching loop devices and mounting disk images takes uid 0";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString base = QDir(dir.path()).canonicalPath();
    const QString image = base + "/disk1.img";
    const QString mountPoint = base + "/drive";
    ASSERT_TRUE(QDir().mkpath(mountPoint));
    makeDisk(image, "BACKUP1", 1024 * 1024);  // the whole set fits once there is room
    if (HasFatalFailure()) return;
    LoopDrive drive(mountPoint);
    const std::string refused = drive.insertFirst(image);
    if (!refused.empty()) GTEST_SKIP() << refused;

    if (family.file == BackupRequest::File::PlannerYear)
        writeFile(family.liveName, yearFile());
    else
        writeLongList();
    const QByteArray live = fileBytes(family.liveName);

    // One block free: "Photos" takes all the disk but one block, files of one block each take what a last
    // short write left, then "Keep" gives its block back.
    ASSERT_EQ(writeUntilFull(mountPoint + "/Keep", 1024), 1024);
    writeUntilFull(mountPoint + "/Photos", 1 << 30);
    for (int i = 0; freeBlocks(mountPoint) > 0 && i < 8; ++i) writeUntilFull(mountPoint + QString("/Note%1").arg(i), 1);
    ASSERT_EQ(freeBlocks(mountPoint), 0);
    ASSERT_TRUE(QFile::remove(mountPoint + "/Keep"));
    ASSERT_EQ(freeBlocks(mountPoint), 1);
    const QStringList notes = QDir(mountPoint).entryList({"Note*"}, QDir::Files);

    int prompts = 0;
    dialogs().afterMessage = [&](const platform::MessageBox& box, int) {
        if (box.title == "Backup Disk" && ++prompts == 1) {
            EXPECT_TRUE(QFile::remove(mountPoint + "/Photos"));
        }
    };
    dialogs().expectMessage(platform::Yes);
    dialogs().expectMessage(platform::OK);
    {
        std::unique_ptr<BackupWindow> w = openWindow({family.file, BackupRequest::Action::Backup, 2026}, mountPoint);
        runButton(*w)->click();
        EXPECT_EQ(statusPanel(*w)->text().toStdString(), "Backup Complete");
        w->onExitTriggered();
    }
    ASSERT_EQ(dialogs().shown().size(), 2);
    EXPECT_TRUE(dialogs().shown()[1].message.text.startsWith("Disk is either Full, or there is not enough room\r"));
    EXPECT_EQ(fileAt(mountPoint + "/" + family.dataName), live);
    const std::optional<backup::DescriptorRead> label = backup::readDescriptor(mountPoint + "/", family.descName);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->diskNumber, "1");
    EXPECT_EQ(label->nextDiskNumber, 1);
    EXPECT_EQ(QDir(mountPoint).entryList({"Note*"}, QDir::Files), notes);  // the user's other files stay
}

INSTANTIATE_TEST_SUITE_P(BothFamilies, RemovableDrive, ::testing::ValuesIn(Families),
                         [](const ::testing::TestParamInfo<Family>& info) { return std::string(info.param.name); });

}  // namespace
