// Disks swapped in one drive, as a stick or a floppy is: every disk shows the same device and folder,
// and a disk of an older set carries the same tag and disk numbers as the one this run just filled.

#include "backup/disk_descriptor.h"
#include "backup_fixture.h"
#include "data/file_names.h"
#include "data/todo_file.h"

#include <sys/stat.h>

using namespace backup;
using testing_support::BackupTest;

namespace {

constexpr int Year = 2026;

struct Family {
    const char* name;
    QString liveName;  // in the program folder
    QString dataName;  // on every disk
    QString descName;
    bool planner;
    std::function<BackupResult(const QString&, RunView&)> backup;
    std::function<RestoreResult(const QString&, RunView&)> restore;
};

void PrintTo(const Family& family, std::ostream* os) { *os << family.name; }

const Family Families[] = {
    {"PlannerYear", " 2026.Cal", " 2026.Bb1", "Disk2026.Bbk", true,
     [](const QString& t, RunView& v) { return backupPlannerYear(Year, t, v); },
     [](const QString& t, RunView& v) { return restorePlannerYear(Year, t, v); }},
    {"ToDoList", data::ToDoListFile, ToDoBackupName, ToDoDescriptorName, false,
     [](const QString& t, RunView& v) { return backupToDoFile(t, v); },
     [](const QString& t, RunView& v) { return restoreToDoFile(t, v); }},
};

QString identity(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return {};
    return QStringLiteral("%1:%2").arg(qulonglong(st.st_dev)).arg(qulonglong(st.st_ino));
}

// Record n's text of a descriptor, decoded; nullopt when it does not decode.
std::optional<QString> descRecord(const QByteArray& file, int n)
{
    return decodeDescriptorText(file.mid((n - 1) * DescriptorRecordLength, DescriptorRecordLength));
}

class OneDrive : public BackupTest, public ::testing::WithParamInterface<Family> {
protected:
    // A live file whose every unit names `variant`; all variants have the same size.
    void writeLive(char variant)
    {
        if (GetParam().planner) {
            QByteArray bytes;
            for (int r = 1; r <= YearRecordCount; ++r) {
                QByteArray rec(YearRecordLength, variant);
                rec.replace(0, 4, QByteArray::number(r).rightJustified(4, '0'));
                bytes.append(rec);
            }
            writeFile(GetParam().liveName, bytes);
            return;
        }
        data::ToDoRows rows;
        for (int i = 0; i < data::ToDoRowCount; ++i)
            rows[i] = {QStringLiteral("%1 item %2").arg(QChar(variant)).arg(i, 3, 10, QChar('0')),
                       "Monday - Dec 14, 26", QStringLiteral("note %1").arg(QChar(variant))};
        ASSERT_TRUE(data::writeToDoFile(rows));
    }
};

TEST_P(OneDrive, DisksAreToldApartByWhatThisRunWroteOnThem)
{
    const Family& family = GetParam();
    useOneFolder();
    const QString drive = identity(target());

    // An older backup set whose first disk is disk 2: it says disk 1, next disk 2, as disk 1 of this run
    // will when it is full.
    writeLive('o');
    const qint64 setSize = fileBytes(family.liveName).size();
    ASSERT_GT(setSize, 10000);
    insertDisk(2);
    setCapacity(2, setSize * 3 / 4 + 6 * DescriptorRecordLength);
    insertOnPrompts({3});
    dialogs().expectMessage(platform::OK);
    ASSERT_EQ(family.backup(target(), view), BackupResult::Complete);
    const QByteArray olderFirst = diskFile(2, family.descName);
    ASSERT_EQ(descRecord(olderFirst, 2), "1");
    ASSERT_EQ(descRecord(olderFirst, 3), "2");
    const QByteArray olderSecond = diskFile(3, family.dataName);

    // This run fills disk 1. The user leaves it in at the first prompt, then puts in disk 2.
    writeLive('n');
    const QByteArray live = fileBytes(family.liveName);
    insertDisk(1);
    setCapacity(1, setSize / 2 + 6 * DescriptorRecordLength);
    dialogs().clear();
    diskPrompts = 0;
    QByteArray diskOneAtSecondPrompt;
    insertOnPrompts({1, 2});
    const auto answerDisks = dialogs().afterMessage;
    dialogs().afterMessage = [&](const platform::MessageBox& box, int answer) {
        if (diskPrompts == 1) diskOneAtSecondPrompt = diskFile(1, family.dataName);
        EXPECT_EQ(identity(target()), drive);
        answerDisks(box, answer);
    };
    dialogs().expectMessage(platform::OK);
    dialogs().expectMessage(platform::OK);
    ASSERT_EQ(family.backup(target(), view), BackupResult::Complete);
    ASSERT_EQ(diskPrompts, 2);
    const auto& shown = dialogs().shown();
    ASSERT_EQ(shown.size(), 2);
    const QString prompt =
        "Disk is Full.\rPlease Insert Backup Disk #2\rCAUTION: Wait till Disk Drive light goes "
        "out and Be sure New Disk is inserted before Clicking OK";
    EXPECT_EQ(shown[0].message.text, prompt);
    EXPECT_EQ(shown[0].message.buttons, platform::Buttons::OKOnly);
    EXPECT_EQ(shown[1].message.text, prompt);
    EXPECT_EQ(shown[1].message.buttons, platform::Buttons::OKCancel);

    // The full disk left in kept everything; disk 2 became this set's second disk; disk 3 is untouched.
    const QByteArray first = diskFile(1, family.dataName);
    const QByteArray second = diskFile(2, family.dataName);
    EXPECT_EQ(diskOneAtSecondPrompt, first);
    EXPECT_GT(first.size(), 0);
    EXPECT_GT(second.size(), 0);
    EXPECT_EQ(first + second, live);
    EXPECT_EQ(descRecord(diskFile(1, family.descName), 3), "2");
    EXPECT_EQ(descRecord(diskFile(2, family.descName), 2), "2");
    EXPECT_EQ(descRecord(diskFile(2, family.descName), 3), "2");
    EXPECT_EQ(descRecord(diskFile(2, family.descName), 6), "T1");
    EXPECT_EQ(diskFile(3, family.dataName), olderSecond);

    // The restore asks for disk 2 once, with nothing open on disk 1, and gives the file back whole.
    insertDisk(1);
    writeLive('x');
    dialogs().clear();
    diskPrompts = 0;
    insertOnPrompts({2});
    dialogs().expectMessage(platform::Yes);
    dialogs().expectMessage(platform::OK);
    ASSERT_EQ(family.restore(target(), view), RestoreResult::Replaced);
    EXPECT_EQ(diskPrompts, 1);
    EXPECT_EQ(dialogs().lastMessage().text, "Please insert Backup Disk #2");
    EXPECT_EQ(fileBytes(family.liveName), live);
    EXPECT_EQ(openFilesOnMedium(), 0);
}

INSTANTIATE_TEST_SUITE_P(BothFamilies, OneDrive, ::testing::ValuesIn(Families),
                         [](const ::testing::TestParamInfo<Family>& info) { return std::string(info.param.name); });

}  // namespace
