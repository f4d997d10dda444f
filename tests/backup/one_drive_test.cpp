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

// A first disk with room for the label and not for the data holds nothing of this run: once the user
// has made room on it, it is taken; a new disk is taken as well.
TEST_P(OneDrive, AFirstDiskWithRoomOnlyForTheLabelIsTakenOnceThereIsRoom)
{
    const Family& family = GetParam();
    useOneFolder();
    writeLive('n');
    const QByteArray live = fileBytes(family.liveName);
    const QByteArray photos(live.size(), 'p');
    constexpr qint64 Label = 6 * DescriptorRecordLength;

    enum Answer { AsItIs, RoomMade, NewDisk };
    const struct {
        const char* name;
        QList<Answer> answers;  // at each new-blank-disk question, all answered with OK
        bool onFirstDisk;
    } rows[] = {
        {"room made at the question", {RoomMade}, true},
        {"OK with no room made, then room made", {AsItIs, RoomMade}, true},
        {"a new disk put in", {NewDisk}, false},
    };
    int disks = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const int first = ++disks;
        const int fresh = ++disks;
        insertDisk(first);
        writeOnDisk(first, "Photos.jpg", photos);
        setCapacity(first, photos.size() + Label);  // room for the label only
        dialogs().clear();
        QList<Answer> answers = row.answers;
        dialogs().afterMessage = [&](const platform::MessageBox& box, int) {
            ASSERT_FALSE(answers.isEmpty()) << box.text.toStdString();
            switch (answers.takeFirst()) {
            case AsItIs: break;
            case RoomMade: removeFromDisk(first, "Photos.jpg"); break;
            case NewDisk: insertDisk(fresh); break;
            }
        };
        for (qsizetype i = 0; i < row.answers.size(); ++i) dialogs().expectMessage(platform::OK);
        ASSERT_EQ(family.backup(target(), view), BackupResult::Complete);

        ASSERT_EQ(dialogs().shown().size(), row.answers.size());
        for (const auto& shown : dialogs().shown()) {
            EXPECT_TRUE(shown.message.text.startsWith("Disk is either Full, or there is not enough room\r"));
            EXPECT_EQ(shown.message.buttons, platform::Buttons::OKCancel);
        }
        const int used = row.onFirstDisk ? first : fresh;
        EXPECT_EQ(diskFile(used, family.dataName), live);
        EXPECT_EQ(descRecord(diskFile(used, family.descName), 2), "1");
        EXPECT_EQ(descRecord(diskFile(used, family.descName), 3), "1");
        EXPECT_EQ(diskHas(first, "Photos.jpg"), !row.onFirstDisk);
    }
}

// Room made on a disk this run filled does not make it a blank disk: put back when the next disk is
// asked for, it is asked for again and keeps its data.
TEST_P(OneDrive, AFilledDiskWithRoomMadeOnItIsNotTakenForTheNext)
{
    const Family& family = GetParam();
    useOneFolder();
    writeLive('n');
    const QByteArray live = fileBytes(family.liveName);
    const QByteArray photos(live.size() / 2, 'p');
    writeOnDisk(1, "Photos.jpg", photos);
    setCapacity(1, photos.size() + 6 * DescriptorRecordLength + live.size() / 2);
    QByteArray firstAtPrompt;
    dialogs().afterMessage = [&](const platform::MessageBox&, int) {
        if (++diskPrompts == 1) {
            firstAtPrompt = diskFile(1, family.dataName);
            removeFromDisk(1, "Photos.jpg");  // and disk 1 stays in
        } else {
            insertDisk(2);
        }
    };
    dialogs().expectMessage(platform::OK);
    dialogs().expectMessage(platform::OK);
    ASSERT_EQ(family.backup(target(), view), BackupResult::Complete);
    ASSERT_EQ(diskPrompts, 2);
    const auto& shown = dialogs().shown();
    EXPECT_TRUE(shown[0].message.text.startsWith("Disk is Full.\rPlease Insert Backup Disk #2\r"));
    EXPECT_EQ(shown[1].message.text, shown[0].message.text);
    EXPECT_EQ(shown[1].message.buttons, platform::Buttons::OKCancel);
    const QByteArray first = diskFile(1, family.dataName);
    EXPECT_GT(first.size(), 0);
    EXPECT_EQ(first, firstAtPrompt);
    EXPECT_EQ(first + diskFile(2, family.dataName), live);
    EXPECT_EQ(descRecord(diskFile(1, family.descName), 3), "2");
    EXPECT_EQ(descRecord(diskFile(2, family.descName), 2), "2");
}

// A disk that took only the label of a later disk and no data holds nothing of this run: after room is
// made on it, it may come back as the disk after the one used in its place.
TEST_P(OneDrive, ADiskThatTookOnlyALabelIsTakenLaterInTheRun)
{
    const Family& family = GetParam();
    useOneFolder();
    writeLive('n');
    const QByteArray live = fileBytes(family.liveName);
    constexpr qint64 Label = 6 * DescriptorRecordLength;
    const QByteArray photos(live.size(), 'p');
    setCapacity(1, Label + live.size() / 3);
    insertDisk(2);
    writeOnDisk(2, "Photos.jpg", photos);
    setCapacity(2, photos.size() + Label);  // takes the label of disk 2, then no data
    setCapacity(3, Label + live.size() / 3);
    insertDisk(1);
    dialogs().afterMessage = [&](const platform::MessageBox&, int) {
        switch (++diskPrompts) {
        case 1: insertDisk(2); break;  // disk #2, please
        case 2: insertDisk(3); break;  // a new blank disk, please
        default:                       // disk #3, please
            removeFromDisk(2, "Photos.jpg");
            insertDisk(2);
        }
    };
    for (int i = 0; i < 3; ++i) dialogs().expectMessage(platform::OK);
    ASSERT_EQ(family.backup(target(), view), BackupResult::Complete);
    ASSERT_EQ(diskPrompts, 3);
    const auto& shown = dialogs().shown();
    EXPECT_TRUE(shown[1].message.text.startsWith("Disk is either Full"));
    EXPECT_TRUE(shown[2].message.text.startsWith("Disk is Full.\rPlease Insert Backup Disk #3\r"));
    EXPECT_EQ(diskFile(1, family.dataName) + diskFile(3, family.dataName) + diskFile(2, family.dataName), live);
    EXPECT_EQ(descRecord(diskFile(3, family.descName), 2), "2");
    EXPECT_EQ(descRecord(diskFile(2, family.descName), 2), "3");
    EXPECT_EQ(descRecord(diskFile(2, family.descName), 3), "3");

    // The set reads back in its own order.
    insertDisk(1);
    writeLive('x');
    dialogs().clear();
    diskPrompts = 0;
    insertOnPrompts({3, 2});
    for (int answer : {platform::Yes, platform::OK, platform::OK}) dialogs().expectMessage(answer);
    ASSERT_EQ(family.restore(target(), view), RestoreResult::Replaced);
    EXPECT_EQ(fileBytes(family.liveName), live);
}

INSTANTIATE_TEST_SUITE_P(BothFamilies, OneDrive, ::testing::ValuesIn(Families),
                         [](const ::testing::TestParamInfo<Family>& info) { return std::string(info.param.name); });

}  // namespace
