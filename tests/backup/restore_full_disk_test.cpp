// Both restores (the to-do list and a planner year) on real failing files: a real file-size limit
// in a child process, and (as root) a real tmpfs filled to its last block or nearly. The restore is
// written beside the live file and replaces it only when complete and read back: a failure is told
// ("Restore Error") and the live file stays byte-identical.

#include "backup_fixture.h"
#include "data/todo_file.h"
#include "platform/program_folder.h"
#include "platform/whole_file.h"

#include "support/file_size_limit.h"
#include "support/full_tmpfs.h"

using namespace backup;
using testing_support::BackupTest;
using testing_support::FullTmpfs;
using testing_support::runUnderFileSizeLimit;

namespace {

constexpr int Year = 2026;
const QString LiveYear = " 2026.Cal";
constexpr qint64 YearSize = qint64(YearRecordCount) * YearRecordLength;  // 387,900 bytes
constexpr qsizetype Buffer = platform::WholeFileWriter::BufferSize;

QByteArray yearFile(char fill)
{
    QByteArray bytes;
    for (int r = 1; r <= YearRecordCount; ++r) bytes.append(QByteArray(YearRecordLength, char(fill + r % 7)));
    return bytes;
}

data::ToDoRows toDoRows(int items)
{
    data::ToDoRows rows{};
    for (int i = 0; i < items; ++i) rows[i] = {QStringLiteral("Item %1 of the list").arg(i), "Monday - Dec 14, 26", ""};
    return rows;
}

// A child's code for a restore: its result, and whether the last message was the restore's error.
int restoreCode(RestoreResult result, const platform::MessageBox& last)
{
    return int(result) | (last.title == "Restore Error" ? 16 : 0);
}
const int FailedAndTold = int(RestoreResult::Failed) | 16;

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

}  // namespace

class RestoreLimitTest : public BackupTest {
protected:
    // Backs up the live to-do list of `items` items and gives the bytes of the file restored whole.
    qint64 backUpToDo(int items)
    {
        EXPECT_TRUE(data::writeToDoFile(toDoRows(items)));
        EXPECT_EQ(backupToDoFile(target(), view), BackupResult::Complete);
        return fileBytes("TODOActv.FIL").size();
    }
    int restoreToDoUnder(qint64 limit)
    {
        dialogs().clear();
        dialogs().expectMessage(platform::Yes);
        dialogs().expectMessage(platform::OK);
        const auto outcome = runUnderFileSizeLimit(limit, [this] {
            const RestoreResult result = restoreToDoFile(target(), view);
            return restoreCode(result, dialogs().lastMessage());
        });
        dialogs().clear();
        return outcome.code.value_or(-1);
    }
    int restoreYearUnder(qint64 limit)
    {
        dialogs().clear();
        dialogs().expectMessage(platform::Yes);
        dialogs().expectMessage(platform::OK);
        const auto outcome = runUnderFileSizeLimit(limit, [this] {
            const RestoreResult result = restorePlannerYear(Year, target(), view);
            return restoreCode(result, dialogs().lastMessage());
        });
        dialogs().clear();
        return outcome.code.value_or(-1);
    }
};

TEST_F(RestoreLimitTest, AToDoRestoreUnderARealSizeLimitFailsToldAndKeepsTheLiveFile)
{
    for (int items : {60, 500}) {
        const qint64 size = backUpToDo(items);
        const bool big = size > Buffer;
        SCOPED_TRACE(testing::Message() << items << " items, " << size << " bytes restored");
        QList<qint64> limits{0, size / 2, size - 1};
        if (big) limits = {0, 4000, Buffer + 10, size - 100, size - 1};
        for (qint64 limit : limits) {
            SCOPED_TRACE(testing::Message() << "limit " << limit);
            const QByteArray live = QByteArray("\"live\"\r\n").repeated(int(size / 8 + 1));
            writeFile("TODOActv.FIL", live);
            EXPECT_EQ(restoreToDoUnder(limit), FailedAndTold);
            EXPECT_EQ(fileBytes("TODOActv.FIL"), live);
            EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden), QStringList{"TODOActv.FIL"});
        }
        writeFile("TODOActv.FIL", "\"live\"\r\n");
        EXPECT_EQ(restoreToDoUnder(size), int(RestoreResult::Replaced)) << "a limit of the file's size lets it through";
        EXPECT_EQ(fileBytes("TODOActv.FIL").size(), size);
    }
}

TEST_F(RestoreLimitTest, APlannerYearRestoreUnderARealSizeLimitFailsToldAndKeepsTheLiveFile)
{
    writeFile(LiveYear, yearFile('a'));
    ASSERT_EQ(backupPlannerYear(Year, target(), view), BackupResult::Complete);
    const QByteArray live = yearFile('k');
    // Nothing, a part below one buffer, the middle, the last buffer, one byte short.
    for (qint64 limit : {qint64(0), qint64(4000), qint64(Buffer + 10), YearSize / 2, YearSize - 100, YearSize - 1}) {
        SCOPED_TRACE(testing::Message() << "limit " << limit);
        writeFile(LiveYear, live);
        EXPECT_EQ(restoreYearUnder(limit), FailedAndTold);
        EXPECT_EQ(fileBytes(LiveYear), live);
        EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden), QStringList{LiveYear});
    }
    EXPECT_EQ(restoreYearUnder(YearSize), int(RestoreResult::Replaced));
    EXPECT_EQ(fileBytes(LiveYear), yearFile('a'));
}

// ---- A real full tmpfs (root only) --------------------------------------------------------------

class RestoreFullDiskTest : public BackupTest {
protected:
    void TearDown() override
    {
        platform::ProgramFolder::setRoot(folder());
        BackupTest::TearDown();
    }
    void put(const FullTmpfs& fs, const QString& name, const QByteArray& bytes)
    {
        QFile file(fs.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
};

TEST_F(RestoreFullDiskTest, AToDoRestoreOnAFullDiskFailsToldAndKeepsTheLiveFile)
{
    ASSERT_TRUE(data::writeToDoFile(toDoRows(300)));
    ASSERT_EQ(backupToDoFile(target(), view), BackupResult::Complete);
    FullTmpfs fs;
    QUILLORY_REQUIRE_TMPFS(fs);
    platform::ProgramFolder::setRoot(fs.path());
    const QByteArray live = QByteArray("\"live item\"\r\n\"\"\r\n\"\"\r\n").repeated(300);
    put(fs, "TODOActv.FIL", live);
    ASSERT_TRUE(fs.fill());
    dialogs().expectMessage(platform::Yes);
    dialogs().expectMessage(platform::OK);
    EXPECT_EQ(restoreToDoFile(target(), view), RestoreResult::Failed);
    EXPECT_EQ(dialogs().lastMessage().title, "Restore Error");
    EXPECT_EQ(bytesOf(fs.filePath("TODOActv.FIL")), live);
    EXPECT_EQ(QDir(fs.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{"TODOActv.FIL", "filler"}));
}

TEST_F(RestoreFullDiskTest, APlannerYearRestoreOntoANearlyFullDiskFailsToldAndKeepsTheLiveFile)
{
    writeFile(LiveYear, yearFile('a'));
    ASSERT_EQ(backupPlannerYear(Year, target(), view), BackupResult::Complete);
    // 1 MiB: the live year and a filler, which gives back room for all but the end of a second year.
    FullTmpfs fs(1024 * 1024);
    QUILLORY_REQUIRE_TMPFS(fs);
    platform::ProgramFolder::setRoot(fs.path());
    const QByteArray live = yearFile('k');
    put(fs, LiveYear, live);
    for (qint64 room : {qint64(0), YearSize - 12 * 1024}) {
        SCOPED_TRACE(testing::Message() << "room " << room);
        ASSERT_TRUE(fs.fill(room));
        dialogs().clear();
        dialogs().expectMessage(platform::Yes);
        dialogs().expectMessage(platform::OK);
        EXPECT_EQ(restorePlannerYear(Year, target(), view), RestoreResult::Failed);
        EXPECT_EQ(dialogs().lastMessage().title, "Restore Error");
        EXPECT_EQ(bytesOf(fs.filePath(LiveYear)), live);
        EXPECT_EQ(QDir(fs.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), (QStringList{LiveYear, "filler"}));
    }
}
