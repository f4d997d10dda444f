// The to-do list file's backup over one or two disks and its restore.

#include "backup/disk_descriptor.h"
#include "backup_fixture.h"
#include "data/todo_file.h"
#include "support/special_files.h"


using namespace backup;
using testing_support::BackupTest;
using testing_support::forEachSpecialFile;
using testing_support::SpecialFileMade;

namespace {

class ToDoRuns : public BackupTest {
protected:
    data::ToDoRows rows() const
    {
        data::ToDoRows r;
        r[0] = {"  Pay rent", "Monday - Dec 14, 26", ""};
        r[1] = {"Call  Anna ", "", ""};
        for (int i = 2; i < 400; ++i) r[i].item = QStringLiteral("Item %1").arg(i);
        return r;
    }
};

TEST_F(ToDoRuns, OneDiskTrimsItemsAndGivesThemBack)
{
    ASSERT_TRUE(data::writeToDoFile(rows()));
    ASSERT_EQ(backupToDoFile(target(), view), BackupResult::Complete);
    const QByteArray desc = diskFile(1, ToDoDescriptorName);
    EXPECT_EQ(desc.size(), 180);
    EXPECT_EQ(desc.left(6), QByteArray("\x04\x00ToDo", 6));
    EXPECT_EQ(desc.mid(30, 3), QByteArray("\x01\x00" "1", 3));
    EXPECT_EQ(desc.mid(60, 3), QByteArray("\x01\x00" "1", 3));
    EXPECT_EQ(desc.mid(150, 4), QByteArray("\x02\x00T1", 4));
    EXPECT_TRUE(diskFile(1, ToDoBackupName).startsWith("\"Pay rent\"\r\n\"Monday - Dec 14, 26\"\r\n\"\"\r\n\"Call  Anna\"\r\n"));
    EXPECT_EQ(view.status, "Making To Do Backup Disk #1");
    EXPECT_FALSE(view.progressVisible);

    // Restored into the file the to-do window reads, whatever the case of its name.
    QFile::remove(data::toDoFilePath());
    writeFile("ToDoActv.Fil", "\"old\"\r\n");
    dialogs().expectMessage(platform::Yes);
    EXPECT_EQ(restoreToDoFile(target(), view), RestoreResult::Replaced);
    EXPECT_EQ(dialogs().lastMessage().text,
              "This utility will first Delete all existing To Do files\rlocated in Quillory Program!\r\rProceed?");
    data::ToDoRows back;
    ASSERT_EQ(data::readToDoFile(back, path("ToDoActv.Fil")), platform::ReadResult::Ok);
    data::ToDoRows expected = rows();
    expected[0].item = "Pay rent";
    expected[1].item = "Call  Anna";
    EXPECT_EQ(back, expected);
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files), QStringList({"ToDoActv.Fil"}));
}

TEST_F(ToDoRuns, TwoDiskSplitIsRestoredInOrder)
{
    ASSERT_TRUE(data::writeToDoFile(rows()));
    setCapacity(1, 3000);
    insertOnPrompts({2});
    dialogs().expectMessage(platform::OK);
    ASSERT_EQ(backupToDoFile(target(), view), BackupResult::Complete);
    EXPECT_EQ(view.status, "Making To Do Backup Disk #2");
    EXPECT_TRUE(dialogs().lastMessage().text.contains("#2"));
    // Each disk's file ends with a whole item.
    EXPECT_TRUE(diskFile(1, ToDoBackupName).endsWith("\"\r\n"));
    EXPECT_EQ(diskFile(1, ToDoDescriptorName).mid(60, 3), QByteArray("\x01\x00" "2", 3));
    EXPECT_EQ(diskFile(2, ToDoDescriptorName).mid(30, 3), QByteArray("\x01\x00" "2", 3));

    dialogs().clear();
    insertDisk(1);
    writeFile("TODOActv.FIL", "");
    insertOnPrompts({1, 2});  // disk 1 again first: asked again
    for (int answer : {platform::Yes, platform::OK, platform::OK}) dialogs().expectMessage(answer);
    EXPECT_EQ(restoreToDoFile(target(), view), RestoreResult::Replaced);
    data::ToDoRows back;
    ASSERT_EQ(data::readToDoFile(back), platform::ReadResult::Ok);
    EXPECT_EQ(back[399].item, "Item 399");
    EXPECT_EQ(back[2].item, "Item 2");
    EXPECT_EQ(fileBytes("TODOActv.FIL").count("\r\n"), data::ToDoFileLineCount);

    // Cancel at the second disk leaves the list as it was.
    dialogs().clear();
    insertDisk(1);
    writeFile("TODOActv.FIL", "\"kept\"\r\n");
    dialogs().expectMessage(platform::Yes);
    dialogs().expectMessage(platform::Cancel);
    dialogs().afterMessage = nullptr;
    EXPECT_EQ(restoreToDoFile(target(), view), RestoreResult::Cancelled);
    EXPECT_EQ(fileBytes("TODOActv.FIL"), "\"kept\"\r\n");
}

// The list as a FIFO, a link to /dev/zero or a 2 GiB sparse file: the backup tells at once that it
// could not be read, writes nothing to the disk and leaves the file alone.
TEST_F(ToDoRuns, ASpecialListIsRefusedAtOnceAndNoDiskIsWritten)
{
    forEachSpecialFile(path("TODOActv.FIL"), [this](const SpecialFileMade& special) {
        dialogs().clear();
        dialogs().expectMessage(platform::OK);
        const qint64 took = timedOver(special, "the to-do backup",
                                      [this] { EXPECT_EQ(backupToDoFile(target(), view), BackupResult::Failed); });
        EXPECT_LT(took, 1000);
        EXPECT_EQ(dialogs().lastMessage().text,
                  "The file to back up could not be read.\rNothing was written; the backup disk keeps its old files.");
        EXPECT_FALSE(diskHas(1, ToDoDescriptorName));
        EXPECT_FALSE(diskHas(1, ToDoBackupName));
        EXPECT_TRUE(special.untouched());
    });
}

TEST_F(ToDoRuns, UnreadableListAndRefusedDisks)
{
    // No list to back up: told, and the disk is not touched.
    dialogs().expectMessage(platform::OK);
    EXPECT_EQ(backupToDoFile(target(), view), BackupResult::Failed);
    EXPECT_FALSE(diskHas(1, ToDoDescriptorName));

    // A planner disk is not a to-do disk.
    writeFile(" 2026.Cal", QByteArray(900, 'x'));
    ASSERT_EQ(backupPlannerYear(2026, target(), view), BackupResult::Complete);
    QFile::rename(disk(1) + "/Disk2026.Bbk", disk(1) + "/DiskInfo.Tbk");
    QFile::copy(disk(1) + "/ 2026.Bb1", disk(1) + "/ToDoActv.Tb1");
    dialogs().clear();
    dialogs().expectMessage(platform::OK);
    EXPECT_EQ(restoreToDoFile(target(), view), RestoreResult::Refused);
    EXPECT_EQ(dialogs().lastMessage().title, "Disk Error");
    EXPECT_TRUE(view.status.isEmpty());
}

}  // namespace
