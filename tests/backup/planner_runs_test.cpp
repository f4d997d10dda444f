// The planner year file's backup over one or several disks and its restore.

#include "backup/disk_descriptor.h"
#include "backup_fixture.h"
#include "common/shared.h"
#include "platform/file_faults.h"

#include <QRandomGenerator>

#include <sys/resource.h>
#include <sys/wait.h>
#include <csignal>
#include <unistd.h>

using namespace backup;
using testing_support::BackupTest;

namespace {

// Names the year these tests back up; the live, data and descriptor file names below all carry the
// same year, and descriptor record 5 is expected to store it as " 2026".
constexpr int Year = 2026;
const QString LiveName = " 2026.Cal";
const QString DataName = " 2026.Bb1";
const QString DescName = "Disk2026.Bbk";

// A year file of `records` records, each filled with its own pattern.
QByteArray yearFile(int records)
{
    QByteArray bytes;
    for (int r = 1; r <= records; ++r) {
        QByteArray rec(YearRecordLength, char(r % 251 + 1));
        rec.replace(0, 4, QByteArray::number(r).rightJustified(4, '0'));
        bytes.append(rec);
    }
    return bytes;
}

// Zeros are appended up to a full year of YearRecordCount records: the backup writes a whole year
// even when the live file is shorter, so expected disk and restored files are compared against
// this.
QByteArray padded(QByteArray bytes)
{
    bytes.append(QByteArray(YearRecordCount * YearRecordLength - bytes.size(), '\0'));
    return bytes;
}

// The text of descriptor record n as stored: length and characters.
QByteArray descText(const QByteArray& file, int n)
{
    const QByteArray rec = file.mid((n - 1) * DescriptorRecordLength, DescriptorRecordLength);
    return rec.left(2 + uchar(rec.at(0)));
}

// Builds the stored form that descText returns: "T1" becomes the bytes 2, 0, 'T', '1'.
QByteArray stored(const char* text) { return QByteArray(1, char(strlen(text))) + QByteArray(1, '\0') + text; }

class PlannerRuns : public BackupTest {
protected:
    // Writes the live file first, because the backup reads from it and these tests compare the
    // disks against those same bytes.
    void backUpAll(const QByteArray& live)
    {
        writeFile(LiveName, live);
        ASSERT_EQ(backupPlannerYear(Year, target(), view), BackupResult::Complete);
    }
};

TEST_F(PlannerRuns, OneDiskHoldsTheWholeYearAndGivesItBack)
{
    // Forty records are enough for one disk; the rest of the 387,900 bytes checked below is the
    // zero padding, 431 records of 900 bytes.
    const QByteArray live = yearFile(40);
    backUpAll(live);
    EXPECT_EQ(diskFile(1, DataName), padded(live));
    EXPECT_EQ(diskFile(1, DataName).size(), 387900);
    const QByteArray desc = diskFile(1, DescName);
    // The descriptor records hold, in order, the tag, this disk's number, the next disk's number,
    // the first record number not on this disk (432 is one past record 431), the year, and "T1".
    EXPECT_EQ(descText(desc, 1), stored("Tarvo"));
    EXPECT_EQ(descText(desc, 2), stored("1"));
    EXPECT_EQ(descText(desc, 3), stored("1"));
    EXPECT_EQ(descText(desc, 4), stored(" 432"));
    EXPECT_EQ(descText(desc, 5), stored(" 2026"));
    EXPECT_EQ(descText(desc, 6), stored("T1"));
    // Progress counts records, 431 for the whole year, and the bar is hidden again once the run
    // ends.
    EXPECT_EQ(view.progress, 431);
    EXPECT_EQ(view.progressMaximum, 431);
    EXPECT_FALSE(view.progressVisible);
    EXPECT_TRUE(dialogs().shown().isEmpty());

    writeFile(LiveName, yearFile(3));
    // The restore first asks the Delete Files question; Yes lets it replace the three-record live
    // file with the padded year from disk 1.
    dialogs().expectMessage(platform::Yes);
    EXPECT_EQ(restorePlannerYear(Year, target(), view), RestoreResult::Replaced);
    EXPECT_EQ(fileBytes(LiveName), padded(live));
    const platform::MessageBox& q = dialogs().lastMessage();
    EXPECT_EQ(q.text, "This utility will first Delete all existing Quillory files\rlocated in Quillory Program!\r\rProceed?");
    EXPECT_EQ(q.title, "Delete Files");
    EXPECT_EQ(q.buttons, platform::Buttons::YesNoCancel);
    EXPECT_EQ(q.defaultButton, 2);
    EXPECT_EQ(view.status, "Restoring Quillory Files");
}

TEST_F(PlannerRuns, ThreeDisksOfOneHundredFiftyRecords)
{
    // Each disk's capacity is 150 records of data plus the 180-byte label of six descriptor
    // records, so the year splits into records 1 to 150, 151 to 300 and 301 to 431.
    for (int k = 1; k <= 3; ++k) setCapacity(k, 150 * YearRecordLength + 6 * DescriptorRecordLength);
    const QByteArray live = yearFile(431);
    insertOnPrompts({2, 3});
    dialogs().expectMessage(platform::OK);
    dialogs().expectMessage(platform::OK);
    backUpAll(live);
    ASSERT_EQ(dialogs().shown().size(), 2);
    EXPECT_TRUE(dialogs().shown()[0].message.text.contains("Please Insert Backup Disk #2\r"));
    EXPECT_TRUE(dialogs().shown()[1].message.text.contains("Please Insert Backup Disk #3\r"));
    EXPECT_EQ(dialogs().shown()[0].message.buttons, platform::Buttons::OKOnly);
    EXPECT_EQ(view.progress, 431);

    const QByteArray desc1 = diskFile(1, DescName);
    EXPECT_EQ(descText(desc1, 2), stored("1"));
    EXPECT_EQ(descText(desc1, 3), stored("2"));
    EXPECT_EQ(descText(desc1, 4), stored(" 151"));
    EXPECT_EQ(descText(desc1, 5), stored(" 2026"));
    EXPECT_EQ(descText(diskFile(2, DescName), 4), stored(" 301"));
    // The last disk names itself as the next disk, as a single disk does with "1" and "1".
    EXPECT_EQ(descText(diskFile(3, DescName), 3), stored("3"));
    EXPECT_EQ(descText(diskFile(3, DescName), 4), stored(" 432"));
    EXPECT_EQ(diskFile(1, DataName), live.left(150 * 900));
    EXPECT_EQ(diskFile(2, DataName), live.mid(150 * 900, 150 * 900));
    EXPECT_EQ(diskFile(3, DataName), live.mid(300 * 900));

    // The restore asks for disk 2 at record 151 and disk 3 at 301; a wrong disk is asked for again.
    dialogs().clear();
    insertDisk(1);
    writeFile(LiveName, "old");
    // When asked for disk 2 the user puts in disk 3, then disk 2; when asked for disk 3, disk 1,
    // then disk 3. Each wrong disk brings the same prompt back.
    insertOnPrompts({3, 2, 1, 3});  // disk 3 for 2, then disk 1 for 3: both wrong
    for (int answer : {platform::Yes, platform::OK, platform::OK, platform::OK, platform::OK})
        dialogs().expectMessage(answer);
    EXPECT_EQ(restorePlannerYear(Year, target(), view), RestoreResult::Replaced);
    QStringList asked;
    // The first message shown is the Delete Files question, so mid(1) keeps only the disk prompts.
    for (const auto& shown : dialogs().shown()) asked.append(shown.message.text);
    EXPECT_EQ(asked.mid(1), QStringList({"Please insert Backup Disk #2", "Please insert Backup Disk #2",
                                         "Please insert Backup Disk #3", "Please insert Backup Disk #3"}));
    EXPECT_EQ(fileBytes(LiveName), live);
    // No expected answer is left over, so the restore showed exactly the question and the four
    // prompts.
    EXPECT_EQ(dialogs().pendingCount(), 0);
}

TEST_F(PlannerRuns, CancelAtTheNextDiskLeavesTheLiveFileAsItWas)
{
    setCapacity(1, 150 * YearRecordLength + 6 * DescriptorRecordLength);
    insertOnPrompts({2});
    dialogs().expectMessage(platform::OK);
    // Two hundred records take disk 1 and part of disk 2, so the restore will have to ask for disk
    // 2.
    backUpAll(yearFile(200));
    insertDisk(1);
    writeFile(LiveName, "what the user has now");
    dialogs().expectMessage(platform::Yes);
    // Cancel is given at the prompt for disk 2, after disk 1 has already been read.
    dialogs().expectMessage(platform::Cancel);
    EXPECT_EQ(restorePlannerYear(Year, target(), view), RestoreResult::Cancelled);
    EXPECT_EQ(fileBytes(LiveName), "what the user has now");
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files).size(), 1);  // no temporary file left behind
}

TEST_F(PlannerRuns, RestoreRefusesADiskThatIsNotTheFirstOfTheYear)
{
    backUpAll(yearFile(5));
    const QByteArray good = diskFile(1, DescName);
    struct Case {
        const char* what;
        std::function<void(QByteArray&)> spoil;
        bool removeData;
    } cases[] = {
        {"no descriptor", [](QByteArray& d) { d.clear(); }, false},
        {"other family", [](QByteArray& d) { d.replace(0, 7, QByteArray("\x04\x00ToDo\0", 7)); }, false},
        {"disk 2", [](QByteArray& d) { d[32] = '2'; }, false},
        {"length 29", [](QByteArray& d) { d[0] = 29; }, false},
        {"data file missing", [](QByteArray&) {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray desc = good;
        c.spoil(desc);
        // The old descriptor is removed first, so that an empty result from spoil leaves no
        // descriptor at all.
        QFile::remove(disk(1) + "/" + DescName);
        if (!desc.isEmpty()) {
            QFile f(disk(1) + "/" + DescName);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(desc);
        }
        if (c.removeData) QFile::remove(disk(1) + "/" + DataName);
        writeFile(LiveName, "live");
        dialogs().clear();
        dialogs().expectMessage(platform::OK);
        EXPECT_EQ(restorePlannerYear(Year, target(), view), RestoreResult::Refused);
        EXPECT_EQ(dialogs().lastMessage().title, "Disk Error");
        EXPECT_EQ(dialogs().lastMessage().icon, platform::Icon::Critical);
        EXPECT_EQ(dialogs().lastMessage().text,
                  "Unable to find Backup Disk or Location containing requested files!\r"
                  "Please insert another backup Disk into selected Drive and Try again.");
        EXPECT_EQ(fileBytes(LiveName), "live");
    }
}

TEST_F(PlannerRuns, FirstDiskThatTakesNothing)
{
    writeFile(LiveName, yearFile(2));
    // With no room at all, neither the data file nor the descriptor may be left on the disk after
    // Cancel.
    setCapacity(1, 0);
    dialogs().expectMessage(platform::Cancel);
    EXPECT_EQ(backupPlannerYear(Year, target(), view), BackupResult::GaveUp);
    EXPECT_FALSE(diskHas(1, DataName));
    EXPECT_FALSE(diskHas(1, DescName));
    const platform::MessageBox& box = dialogs().lastMessage();
    EXPECT_EQ(box.title, "Backup Disk");
    EXPECT_EQ(box.buttons, platform::Buttons::OKCancel);
    EXPECT_TRUE(box.text.startsWith("Disk is either Full, or there is not enough room\r"));

    // A disk that cannot even hold the first record is no better; OK with a good disk goes on.
    dialogs().clear();
    // Two hundred bytes hold the 180-byte label but not one 900-byte record, so the disk is asked
    // to be replaced just as a full one is.
    setCapacity(1, 200);
    insertOnPrompts({2});
    dialogs().expectMessage(platform::OK);
    EXPECT_EQ(backupPlannerYear(Year, target(), view), BackupResult::Complete);
    EXPECT_EQ(diskFile(2, DataName), padded(yearFile(2)));
    // Disk 2 holds the whole set and is labelled disk 1, because nothing of this run was kept on
    // the first disk.
    EXPECT_EQ(descText(diskFile(2, DescName), 2), stored("1"));
}

TEST_F(PlannerRuns, DiskThatTakesNoDataAfterASwitchIsAskedAgain)
{
    setCapacity(1, 100 * YearRecordLength + 6 * DescriptorRecordLength);
    // Disk 2 takes nothing, so after the disk 2 prompt the user is asked for a new blank disk.
    setCapacity(2, 0);
    insertOnPrompts({2, 3});
    dialogs().expectMessage(platform::OK);  // disk 2, please
    dialogs().expectMessage(platform::OK);  // disk 2 takes nothing: a new blank one
    backUpAll(yearFile(431));
    EXPECT_EQ(dialogs().lastMessage().title, "Backup Disk");
    EXPECT_EQ(dialogs().lastMessage().buttons, platform::Buttons::OKCancel);
    EXPECT_EQ(diskFile(3, DataName), yearFile(431).mid(100 * 900));
    // The disk number follows the disk's place in the set, not the physical disk used: disk 3
    // becomes the set's disk 2 and holds records 101 to 431.
    EXPECT_EQ(descText(diskFile(3, DescName), 2), stored("2"));
}

// Put back at the new-blank-disk question, a disk this run already filled is not written over.
TEST_F(PlannerRuns, FilledDiskPutBackForABlankOneIsAskedAgain)
{
    // With every disk in one folder, the backup cannot tell the disks apart by their folder.
    useOneFolder();
    setCapacity(1, 100 * YearRecordLength + 6 * DescriptorRecordLength);
    setCapacity(2, 0);
    insertOnPrompts({2, 1, 3});  // disk 2 takes nothing; the user tries disk 1 again, then a new one
    for (int i = 0; i < 3; ++i) dialogs().expectMessage(platform::OK);
    backUpAll(yearFile(431));
    ASSERT_EQ(diskPrompts, 3);
    EXPECT_TRUE(dialogs().shown()[2].message.text.startsWith("Disk is either Full, or there is not enough room\r"));
    // Disk 1 keeps its 100 records and still names disk 2 and record 101 as coming next.
    EXPECT_EQ(diskFile(1, DataName), yearFile(100));
    EXPECT_EQ(descText(diskFile(1, DescName), 3), stored("2"));
    EXPECT_EQ(descText(diskFile(1, DescName), 4), stored(" 101"));
    EXPECT_EQ(diskFile(3, DataName), yearFile(431).mid(100 * 900));
    EXPECT_EQ(descText(diskFile(3, DescName), 2), stored("2"));
}

TEST_F(PlannerRuns, SameDiskKeptInIsAskedForAgainAndKeepsItsData)
{
    setCapacity(1, 100 * YearRecordLength + 6 * DescriptorRecordLength);
    insertOnPrompts({1, 1});  // the user leaves the full disk in
    dialogs().expectMessage(platform::OK);
    // Leaving the full disk in brings the same prompt back, now with a Cancel button; Cancel ends
    // the run as GaveUp.
    dialogs().expectMessage(platform::Cancel);
    writeFile(LiveName, yearFile(431));
    EXPECT_EQ(backupPlannerYear(Year, target(), view), BackupResult::GaveUp);
    ASSERT_EQ(dialogs().shown().size(), 2);
    EXPECT_EQ(dialogs().shown()[1].message.text, dialogs().shown()[0].message.text);
    EXPECT_EQ(dialogs().shown()[1].message.buttons, platform::Buttons::OKCancel);
    EXPECT_EQ(diskFile(1, DataName), yearFile(100));
    EXPECT_EQ(descText(diskFile(1, DescName), 3), stored("2"));
}

TEST_F(PlannerRuns, UnreadableLiveFileLeavesTheDiskAlone)
{
    backUpAll(yearFile(3));
    const QByteArray before = diskFile(1, DataName);
    // Without a live file the backup fails before anything on the disk is changed, so disk 1's
    // data is compared with what it held before.
    QFile::remove(path(LiveName));
    dialogs().expectMessage(platform::OK);
    EXPECT_EQ(backupPlannerYear(Year, target(), view), BackupResult::Failed);
    EXPECT_EQ(dialogs().lastMessage().title, "Backup Error");
    EXPECT_EQ(diskFile(1, DataName), before);

    // A day record that cannot be read mid-way fails the backup too.
    writeFile(LiveName, yearFile(3));
    platform::FileFaults::failNext(platform::FileFaults::Read, 1, 10);
    dialogs().expectMessage(platform::OK);
    EXPECT_EQ(backupPlannerYear(Year, target(), view), BackupResult::Failed);
    // The test expects the read fault armed here to be reported as day record 11.
    EXPECT_TRUE(dialogs().lastMessage().text.startsWith("Day record 11 of the Quillory file could not be read."));
}

TEST_F(PlannerRuns, RestoreFailuresKeepTheLiveFile)
{
    backUpAll(yearFile(8));
    // An unreadable record on the disk becomes an empty day, not a copy of the one before.
    writeFile(LiveName, "live");
    // Seven reads pass and the next one fails; the expected file below has the fourth record,
    // bytes 2,700 to 3,599, set to zeros.
    platform::FileFaults::failNext(platform::FileFaults::Read, 1, 4 + 3);  // after the descriptor's four
    dialogs().expectMessage(platform::Yes);
    EXPECT_EQ(restorePlannerYear(Year, target(), view), RestoreResult::Replaced);
    QByteArray expected = padded(yearFile(8));
    expected.replace(3 * 900, 900, QByteArray(900, '\0'));
    EXPECT_EQ(fileBytes(LiveName), expected);

    // Failing before a byte is written, part-way, after a flush that wrote half its bytes (told, or told
    // as a success), and at the rename after a full write.
    for (auto step : {platform::FileFaults::OpenForWriting, platform::FileFaults::Write, platform::FileFaults::ShortFlush,
                      platform::FileFaults::SilentShortFlush, platform::FileFaults::Commit}) {
        writeFile(LiveName, "live");
        platform::FileFaults::failNext(step);
        dialogs().clear();
        dialogs().expectMessage(platform::Yes);
        dialogs().expectMessage(platform::OK);
        EXPECT_EQ(restorePlannerYear(Year, target(), view), RestoreResult::Failed);
        EXPECT_EQ(dialogs().lastMessage().title, "Restore Error");
        EXPECT_EQ(fileBytes(LiveName), "live");
        // Disarmed after each step, so that a fault the run never reached is not carried into the
        // next step.
        platform::FileFaults::disarm();
    }

    // No or Cancel: nothing changes.
    for (int answer : {platform::No, platform::Cancel}) {
        dialogs().clear();
        dialogs().expectMessage(answer);
        EXPECT_EQ(restorePlannerYear(Year, target(), view), RestoreResult::Declined);
        EXPECT_EQ(fileBytes(LiveName), "live");
    }
}

TEST_F(PlannerRuns, BadMediaNeverCrashAndCutRecordsReadAsZeros)
{
    backUpAll(yearFile(4));
    // The data file cut in the middle of record 3.
    QFile data(disk(1) + "/" + DataName);
    // Cut at 1,900 bytes: records 1 and 2 stay whole and only the first 100 bytes of record 3
    // remain, so the rest reads as zeros.
    ASSERT_TRUE(data.resize(2 * 900 + 100));
    dialogs().expectMessage(platform::Yes);
    EXPECT_EQ(restorePlannerYear(Year, target(), view), RestoreResult::Replaced);
    QByteArray expected = yearFile(2) + yearFile(3).mid(1800, 100);
    EXPECT_EQ(fileBytes(LiveName), padded(expected));

    // A fixed seed makes the 50 junk descriptors, each of 1 to 199 random bytes, the same on every
    // run.
    QRandomGenerator random(19);
    for (int i = 0; i < 50; ++i) {
        QByteArray junk(random.bounded(1, 200), '\0');
        for (char& c : junk) c = char(random.bounded(256));
        QFile f(disk(1) + "/" + DescName);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(junk);
        f.close();
        dialogs().clear();
        dialogs().expectMessage(platform::No);  // the question, if a junk descriptor ever passes
        const RestoreResult r = restorePlannerYear(Year, target(), view);
        // Refused is the expected result; if junk ever decoded as a first disk, the answer No
        // would give Declined, and either way the live file stays as it was.
        EXPECT_TRUE(r == RestoreResult::Refused || r == RestoreResult::Declined);
    }
}

// A real disk refusal: the file size limit makes a write fail with EFBIG part-way through a record.
TEST_F(PlannerRuns, FileSizeLimitActsAsAFullDisk)
{
    writeFile(LiveName, yearFile(431));
    insertOnPrompts({2, 3, 4});
    for (int i = 0; i < 3; ++i) dialogs().expectMessage(platform::OK);
    // The file size limit and the ignored signal are set only in a forked child, so the test
    // process keeps its own limits; the child's exit code carries the result back.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // With SIGXFSZ ignored, a write past the limit fails with EFBIG and does not kill the
        // process.
        std::signal(SIGXFSZ, SIG_IGN);
        // The limit is 135,450 bytes: 150 whole records and half of the 151st, so the half-written
        // record must be left off and moved to the next disk.
        rlimit limit{150 * 900 + 450, 150 * 900 + 450};
        setrlimit(RLIMIT_FSIZE, &limit);
        const bool ok = backupPlannerYear(Year, target(), view) == BackupResult::Complete;
        // _exit ends the child without running the test framework's exit handlers a second time.
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(diskFile(1, DataName), yearFile(150));
    EXPECT_EQ(diskFile(2, DataName), yearFile(300).mid(150 * 900));
    EXPECT_EQ(diskFile(3, DataName), yearFile(431).mid(300 * 900));
    // The three expected answers were used up only in the child's copy of the dialogs, so the
    // parent clears the ones it still holds.
    dialogs().clear();
}

}  // namespace
