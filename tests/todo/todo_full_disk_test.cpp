// The to-do window's Save and its spreadsheet export on real failing files: a real file-size limit
// in a child process, and (as root) a real tmpfs filled to its last block. The failure is told with
// the window's own message and the old file stays byte-identical.

#include "todo_fixture.h"

#include "platform/program_folder.h"
#include "platform/widgets/text_input.h"

#include "support/file_size_limit.h"
#include "support/full_tmpfs.h"
#include "support/todo_window_controls.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace testing_support::todo_window;

using testing_support::FullTmpfs;
using testing_support::saveUnderFileSizeLimit;

namespace {

// A file that cannot be opened reads as a marker text, so a missing file never compares equal to
// expected content, not even to empty content.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Creates or empties the file and checks that every byte was written.
void put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The window's own failure texts, with CR as their line break.
const char* const SaveFailed =
    "The to-do list could not be saved.\rYour changes are still in the grid; the file keeps what it held before.";
const char* const ExportFailed =
    "Permission to create file Denied!\rFile may be in use by another program!\rClose other program and try "
    "exporting again";

}  // namespace

class ToDoFullDiskTest : public ToDoTest {
protected:
    void TearDown() override
    {
        ToDoTest::TearDown();  // the window closes while its folder is still there
        // Puts the program folder back once the window is gone; fs is a member, so it is destroyed
        // only after this and the tmpfs outlives the window.
        platform::ProgramFolder::setRoot(folder());
    }
    FullTmpfs fs;
};

TEST_F(ToDoFullDiskTest, SaveOnAFullDiskIsToldAndTheFileIsByteIdentical)
{
    QUILLORY_REQUIRE_TMPFS(fs);
    // Set before open() so the window loads from and saves to the tmpfs.
    platform::ProgramFolder::setRoot(fs.path());
    const QByteArray old = toDoFile({{"Pay rent", "Monday - Dec 14, 26", ""}, {"Call Anna", "", ""}});
    put(fs.filePath("TODOActv.FIL"), old);
    ToDoWindow& w = open();
    // Filled only after opening, so the load succeeds and just the save meets the full disk.
    ASSERT_TRUE(fs.fill());
    toDoGrid(w)->setTextAt(3, 1, "Water the plants");
    // Marks the grid as changed so the save has something to write.
    w.testState().gridChanged = 1;
    dialogs().expectMessage(platform::OK);
    QTest::mouseClick(barButtons(w, 5), Qt::LeftButton);
    EXPECT_EQ(dialogs().lastMessage().title, "To Do List");
    EXPECT_EQ(dialogs().lastMessage().text, SaveFailed);
    // The grid still counts as unsaved and keeps the new item.
    EXPECT_EQ(w.testState().gridChanged, 1);
    EXPECT_EQ(toDoGrid(w)->textAt(3, 1), "Water the plants");
    EXPECT_EQ(bytesOf(fs.filePath("TODOActv.FIL")), old);
}

TEST_F(ToDoFullDiskTest, ExportOnAFullDiskIsToldAndKeepsTheEarlierExport)
{
    QUILLORY_REQUIRE_TMPFS(fs);
    platform::ProgramFolder::setRoot(fs.path());
    put(fs.filePath("TODOActv.FIL"), toDoFile({{"Pay rent", "Monday - Dec 14, 26", ""}}));
    put(fs.filePath("ToDoList.xls"), "earlier export\r\n");
    ToDoWindow& w = open();
    w.openExportPanel();
    // Canonical paths make a trailing slash or a symlink on either side irrelevant.
    ASSERT_EQ(QDir(exportFolderLabel(w)->text()).canonicalPath(), QDir(fs.path()).canonicalPath());
    ASSERT_TRUE(fs.fill());
    platform::setBoxText(*exportNameBox(w), "ToDoList.xls");
    dialogs().expectMessage(platform::OK);
    exportButton(w)->click();
    EXPECT_EQ(dialogs().lastMessage().title, "Export Error");
    EXPECT_EQ(dialogs().lastMessage().text, ExportFailed);
    EXPECT_EQ(bytesOf(fs.filePath("ToDoList.xls")), "earlier export\r\n");
}

// Uses the plain fixture: the limit is applied in a child process, so no tmpfs is needed.
TEST_F(ToDoTest, TheExportUnderARealSizeLimitFailsAndKeepsTheEarlierExport)
{
    writeFile("TODOActv.FIL", toDoFile({{"Pay rent", "Monday - Dec 14, 26", ""}, {"Call Anna", "", ""}}));
    writeFile("ToDoList.xls", "earlier export\r\n");
    ToDoWindow& w = open();
    // The grid's tab text is written in the child: plain file work, no window is touched there.
    for (qint64 limit : {qint64(0), qint64(10), qint64(2000)}) {
        SCOPED_TRACE(testing::Message() << "limit " << limit);
        // Each limit is below the export's full size (over 2000 bytes, as checked below), so the
        // save in the child returns false, and the earlier file stays untouched every time.
        EXPECT_EQ(saveUnderFileSizeLimit(limit, [&] { return toDoGrid(w)->saveTabText(path("ToDoList.xls")); }),
                  std::optional<bool>(false));
        EXPECT_EQ(fileBytes("ToDoList.xls"), "earlier export\r\n");
    }
    // Without a limit the same call succeeds, so it was the limits that failed it.
    EXPECT_TRUE(toDoGrid(w)->saveTabText(path("ToDoList.xls")));
    EXPECT_GT(fileBytes("ToDoList.xls").size(), 2000);
}
