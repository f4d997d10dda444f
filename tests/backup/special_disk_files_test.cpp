// Special and endless files on a backup disk: a FIFO, a link to /dev/zero or a 2 GiB sparse file in
// place of a data file or a descriptor. A restore refuses the disk at once, as one whose files cannot
// be read, and the live file stays as it was; a backup never writes into such a file.

#include "backup/disk_descriptor.h"
#include "backup_fixture.h"
#include "support/special_files.h"

#include <tuple>

using namespace backup;
using testing_support::BackupTest;
using testing_support::SpecialFile;
using testing_support::SpecialFileMade;

namespace {

constexpr int Year = 2026;
const QString YearLiveName = " 2026.Cal";
const QString YearDataName = " 2026.Bb1";
const QString YearDescriptorName = "Disk2026.Bbk";
const QString ToDoLiveName = "TODOActv.FIL";

QByteArray yearFile(int records)
{
    QByteArray bytes;
    for (int r = 1; r <= records; ++r) bytes.append(QByteArray(YearRecordLength, char('A' + r % 26)));
    return bytes;
}

QByteArray toDoFile(int items)
{
    QByteArray bytes;
    for (int i = 1; i <= items; ++i) bytes.append("\"Item " + QByteArray::number(i) + "\"\r\n");
    return bytes;
}

const char* const DiskNotFound =
    "Unable to find Backup Disk or Location containing requested files!\r"
    "Please insert another backup Disk into selected Drive and Try again.";

using SpecialDiskFiles = BackupTest;

struct DiskFileCase {
    const char* family;  // "to-do" or "year"
    bool descriptor;     // the descriptor, else the data file
};

TEST_F(SpecialDiskFiles, ARestoreRefusesTheDiskAtOnceAndKeepsTheLiveFile)
{
    const DiskFileCase cases[] = {{"to-do", false}, {"to-do", true}, {"year", false}, {"year", true}};
    const QByteArray liveToDo = toDoFile(5);
    const QByteArray liveYear = yearFile(3);
    for (const DiskFileCase& c : cases) {
        const bool toDo = QByteArray(c.family) == "to-do";
        const QString name = toDo ? (c.descriptor ? ToDoDescriptorName : ToDoBackupName)
                                  : (c.descriptor ? YearDescriptorName : YearDataName);
        for (const SpecialFile kind : testing_support::SpecialFiles) {
            SCOPED_TRACE(std::string(c.family) + " " + name.toStdString() + " as " + describe(kind));
            // A good backup of a longer file, then the disk's file replaced.
            writeFile(ToDoLiveName, toDoFile(40));
            writeFile(YearLiveName, yearFile(30));
            dialogs().clear();
            ASSERT_EQ(toDo ? backupToDoFile(target(), view) : backupPlannerYear(Year, target(), view),
                      BackupResult::Complete);
            writeFile(ToDoLiveName, liveToDo);
            writeFile(YearLiveName, liveYear);
            removeFromDisk(1, name);
            const SpecialFileMade special(disk(1) + "/" + name, kind);
            ASSERT_TRUE(special.made()) << special.problem().toStdString();

            dialogs().clear();
            dialogs().expectMessage(platform::OK);
            RestoreResult result = RestoreResult::Replaced;
            const qint64 took = timedOver(special, "the restore", [&] {
                result = toDo ? restoreToDoFile(target(), view) : restorePlannerYear(Year, target(), view);
            });
            EXPECT_LT(took, 1000);
            EXPECT_EQ(result, RestoreResult::Refused);
            ASSERT_EQ(dialogs().shown().size(), 1);
            EXPECT_EQ(dialogs().lastMessage().title, "Disk Error");
            EXPECT_EQ(dialogs().lastMessage().text, DiskNotFound);
            EXPECT_EQ(fileBytes(ToDoLiveName), liveToDo);
            EXPECT_EQ(fileBytes(YearLiveName), liveYear);
            EXPECT_TRUE(special.untouched());
            EXPECT_EQ(openFilesOnMedium(), 0);
            removeFromDisk(1, name);
        }
    }
}

// On the second disk of a set the refused data file is a disk that is not the one asked for: asked
// again, and Cancel leaves the list as it was.
TEST_F(SpecialDiskFiles, ASecondDiskWithASpecialDataFileIsAskedForAgain)
{
    for (const SpecialFile kind : testing_support::SpecialFiles) {
        SCOPED_TRACE(describe(kind));
        insertDisk(1);
        writeFile(ToDoLiveName, toDoFile(400));
        setCapacity(1, 3000);
        insertOnPrompts({2});
        dialogs().clear();
        dialogs().expectMessage(platform::OK);
        ASSERT_EQ(backupToDoFile(target(), view), BackupResult::Complete);
        ASSERT_TRUE(diskHas(2, ToDoBackupName));
        removeFromDisk(2, ToDoBackupName);
        const SpecialFileMade special(disk(2) + "/" + ToDoBackupName, kind);
        ASSERT_TRUE(special.made()) << special.problem().toStdString();

        insertDisk(1);
        writeFile(ToDoLiveName, "\"kept\"\r\n");
        insertOnPrompts({2, 2});
        dialogs().clear();
        for (int answer : {platform::Yes, platform::OK, platform::Cancel}) dialogs().expectMessage(answer);
        RestoreResult result = RestoreResult::Replaced;
        const qint64 took =
            timedOver(special, "the restore of disk 2", [&] { result = restoreToDoFile(target(), view); });
        EXPECT_LT(took, 1000);
        EXPECT_EQ(result, RestoreResult::Cancelled);
        ASSERT_EQ(dialogs().shown().size(), 3);
        EXPECT_EQ(dialogs().shown()[2].message.text, dialogs().shown()[1].message.text);
        EXPECT_EQ(dialogs().shown()[2].message.text, "Please insert Backup Disk #2");
        EXPECT_EQ(fileBytes(ToDoLiveName), "\"kept\"\r\n");
        EXPECT_TRUE(special.untouched());
        removeFromDisk(2, ToDoBackupName);
    }
}

// A year's backup data file left on the disk as a FIFO or a device link is not written into (its
// first record would go into the pipe or the device, and the next, which cannot be placed, would
// have the disk told full): the disk is one that takes nothing. A sparse file is an ordinary old data
// file and is written over.
TEST_F(SpecialDiskFiles, ABackupNeverWritesIntoAFifoOrADevice)
{
    const QByteArray live = yearFile(431);
    writeFile(YearLiveName, live);
    for (const SpecialFile kind : testing_support::SpecialFiles) {
        SCOPED_TRACE(describe(kind));
        std::ignore = QFile::remove(disk(1) + "/" + YearDataName);
        const SpecialFileMade special(disk(1) + "/" + YearDataName, kind);
        ASSERT_TRUE(special.made()) << special.problem().toStdString();
        dialogs().clear();
        if (kind != SpecialFile::SparseFile)
            dialogs().expectMessage(platform::Cancel);  // the disk took nothing: no other blank disk
        BackupResult result = BackupResult::Failed;
        const qint64 took =
            timedOver(special, "the year's backup", [&] { result = backupPlannerYear(Year, target(), view); });
        EXPECT_LT(took, 1000);
        if (kind == SpecialFile::SparseFile) {
            EXPECT_EQ(result, BackupResult::Complete);
            EXPECT_TRUE(dialogs().shown().isEmpty());
            EXPECT_EQ(diskFile(1, YearDataName), live);
        } else {
            EXPECT_EQ(result, BackupResult::GaveUp);
            ASSERT_EQ(dialogs().shown().size(), 1);
            EXPECT_TRUE(dialogs().lastMessage().text.startsWith("Disk is either Full, or there is not enough room\r"));
            EXPECT_TRUE(special.untouched());
        }
        EXPECT_EQ(fileBytes(YearLiveName), live);
        EXPECT_EQ(openFilesOnMedium(), 0);
    }
}

}  // namespace
