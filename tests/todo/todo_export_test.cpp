// The spreadsheet export: the panel, its lists, the name test and the file the grid writes.

#include "todo_fixture.h"

#include "platform/file_faults.h"
#include "platform/volumes.h"
#include "platform/widgets/drive_folder_lists.h"
#include "platform/widgets/text_input.h"
#include "support/todo_window_controls.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace testing_support::todo_window;

namespace {

// Two volumes for the drive list: the root and a second whose path is not meant to exist, so
// picking entry 1 in the drive list meets a drive that cannot be read.
class FakeVolumes : public platform::Volumes {
public:
    QList<platform::Volume> list() const override
    {
        return {{"/", "/", true}, {"/quillory-test-missing-drive", "/quillory-test-missing-drive", true}};
    }
};

// The first line of every export: an empty first field, then the three column titles, ending in CR
// LF like each row. Data rows have the same four fields, so an empty row is three TABs.
const QString Header = "\tTo Do Item\tTo Do Date\tActual Date\r\n";

class ToDoExportTest : public ToDoTest {
protected:
    void SetUp() override
    {
        ToDoTest::SetUp();
        // Installed before any test body calls open(), so the window's drive list is built from
        // the two fake volumes.
        platform::install(std::make_unique<FakeVolumes>());
    }
    void TearDown() override
    {
        ToDoTest::TearDown();
        // The base teardown closes the window first, and only then is the fake replaced, so no
        // open window still lists its volumes.
        platform::install(std::unique_ptr<platform::Volumes>());
    }
    // Joins `count` copies of `line`, and a count of 0 gives an empty string; lines(2,
    // "\t\t\t\r\n") is two empty rows.
    static QString lines(int count, const QString& line)
    {
        QString all;
        for (int i = 0; i < count; ++i) all += line;
        return all;
    }
    static QString notice(const QString& folder)
    {
        // The notice breaks lines with CR, while the label is expected to hold the same text with
        // LF, so each CR is swapped: "...folder:  \r\r/x/" becomes "...folder:  \n\n/x/".
        return QString(ToDoWindow::exportNotice(folder)).replace('\r', '\n');
    }
    // Types a name, queues the answer for whatever box the click brings up (the success notice or
    // an error), then clicks Export. The answer must be queued before the click, because the box
    // is shown during it.
    void exportAs(ToDoWindow& w, const QString& name, int answer = platform::OK)
    {
        platform::setBoxText(*exportNameBox(w), name);
        dialogs().expectMessage(answer);
        exportButton(w)->click();
    }
};

TEST_F(ToDoExportTest, DefaultNameIntoTheProgramFolder)
{
    ToDoWindow& w = open();
    exportAction(w)->trigger();
    EXPECT_FALSE(exportPanel(w)->isHidden());
    // With no earlier choice the panel offers this name in the program folder.
    EXPECT_EQ(exportNameBox(w)->text(), "ToDoList.xls");
    EXPECT_EQ(exportFolderLabel(w)->text(), folder());
    EXPECT_EQ(exportNoticeLabel(w)->text(), notice(folder()));
    EXPECT_EQ(
        ToDoWindow::exportNotice("/x/"),
        "A non-formatted Spreadsheet File (tab-delimited text file) will be saved in the program folder:  \r\r/x/");
    EXPECT_EQ(exportNameLabel(w)->text(), "With the following name:");
    EXPECT_EQ(replaceNoteLabel(w)->text(), "Note: If File already exists it will be replaced with this file!");
    EXPECT_EQ(w.statusText(), "Export File in Excel/Spreadsheet Format");

    // An empty grid: the header line and 500 lines of three TABs.
    dialogs().expectMessage(platform::OK);
    exportButton(w)->click();
    const platform::MessageBox& box = dialogs().lastMessage();
    EXPECT_EQ(box.text, "Export Completed to selected location!");
    EXPECT_EQ(box.title, "Export Function");
    EXPECT_EQ(box.icon, platform::Icon::Information);
    // The grid always writes 500 rows, so even an empty grid gives 501 lines with the header.
    EXPECT_EQ(QString::fromLatin1(fileBytes("ToDoList.xls")), Header + lines(500, "\t\t\t\r\n"));
    EXPECT_FALSE(exportPanel(w)->isHidden());  // the panel stays open
    EXPECT_EQ(fileList(w)->count(), 1);        // the new file is listed

    // A second export replaces the file without a question.
    toDoGrid(w)->setTextAt(2, 1, "  Milk");
    toDoGrid(w)->setTextAt(2, 2, "Friday - Dec 11, 26");
    exportAs(w, "ToDoList.xls");
    EXPECT_EQ(QString::fromLatin1(fileBytes("ToDoList.xls")),
              Header + "\t\t\t\r\n" + "\t  Milk\tFriday - Dec 11, 26\t\r\n" + lines(498, "\t\t\t\r\n"));
    // Only the two success boxes were shown, so replacing the existing file asked nothing.
    EXPECT_EQ(dialogs().shown().size(), 2);

    // Esc closes the panel first.
    QTest::keyClick(barButtons(w, 0), Qt::Key_Escape);
    // The first Esc only hides the panel; the window stays open and its status text goes back to
    // the title.
    EXPECT_TRUE(exportPanel(w)->isHidden());
    EXPECT_EQ(w.statusText(), "To Do List");
    EXPECT_NE(forms.existing(), nullptr);
}

// Only names ending in .xls, in any letter case, are written; leading spaces are dropped, but a
// trailing space, an empty or blank name or another extension is refused.
TEST_F(ToDoExportTest, NameTest)
{
    ToDoWindow& w = open();
    w.openExportPanel();
    struct Case {
        const char* typed;
        const char* written;  // nullptr: refused
    };
    const Case cases[] = {{"Upper.XLS", "Upper.XLS"},
                          {"Mixed.Xls", "Mixed.Xls"},
                          {"   Lead.xls", "Lead.xls"},
                          {"Blank.xls ", nullptr},
                          {"", nullptr},
                          {"   ", nullptr},
                          {"List.txt", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case queues OK for the box it brings up, success and error alike.
        exportAs(w, c.typed);
        if (c.written) {
            EXPECT_TRUE(fileExists(c.written));
            EXPECT_EQ(dialogs().lastMessage().title, "Export Function");
        } else {
            const platform::MessageBox& box = dialogs().lastMessage();
            EXPECT_EQ(box.text, "File Name is Missing or Incorrect");
            EXPECT_EQ(box.title, "Export Error");
            EXPECT_EQ(box.icon, platform::Icon::Critical);
        }
    }
    // QDir name filters ignore case unless CaseSensitive is set, so all three accepted names
    // (.XLS, .Xls, .xls) are counted.
    EXPECT_EQ(QDir(folder()).entryList({"*.xls"}, QDir::Files).size(), 3);
}

// A name that names a folder as well would write outside the folder the user chose.
TEST_F(ToDoExportTest, NameWithAFolderPartIsRefusedAndWritesNothing)
{
    ASSERT_TRUE(QDir(folder()).mkpath("a/chosen"));
    const QString chosen = path("a/chosen");
    ToDoWindow& w = open();
    w.openExportPanel();
    // Choosing the folder in the folder list makes it the export folder, and the label shows it
    // with a trailing slash.
    ASSERT_TRUE(folderList(w)->setPath(chosen));
    ASSERT_EQ(exportFolderLabel(w)->text(), chosen + "/");
    // Lists every entry under the program folder, hidden ones and subfolders included, sorted so
    // two listings compare equal whatever the walk order. Only names are compared, so this catches
    // any file or folder created, not changed contents.
    const auto everything = [this] {
        QStringList all;
        QDirIterator it(folder(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) all << it.next();
        all.sort();
        return all;
    };
    const QStringList before = everything();
    // Parent steps, absolute paths (one of them inside the chosen folder), subfolder parts,
    // backslash forms and bare dot names must all be refused.
    const QString refused[] = {"../up.xls", "../../up2.xls", path("abs.xls"), chosen + "/inside.xls",
                               "sub/x.xls", "..\\up.xls",    "\\abs.xls",     ".",
                               "..",        " .. "};
    for (const QString& name : refused) {
        SCOPED_TRACE(name.toStdString());
        exportAs(w, name);
        const platform::MessageBox& box = dialogs().lastMessage();
        EXPECT_EQ(box.text, "File Name is Missing or Incorrect");
        EXPECT_EQ(box.title, "Export Error");
        EXPECT_EQ(box.icon, platform::Icon::Critical);
    }
    // No refused name created anything, inside or outside the chosen folder.
    EXPECT_EQ(everything(), before);

    exportAs(w, "..up.xls");  // dots in a name are no folder part
    EXPECT_EQ(dialogs().lastMessage().title, "Export Function");
    // The file lands in the chosen folder under its literal name.
    EXPECT_TRUE(fileExists("a/chosen/..up.xls"));
}

TEST_F(ToDoExportTest, AFailedWriteIsToldAndKeepsTheOldFile)
{
    // An earlier export whose bytes must survive every failed attempt.
    writeFile("ToDoList.xls", "earlier export\r\n");
    ToDoWindow& w = open();
    w.openExportPanel();
    // One failure per stage of the write, each armed with failNext just before its export; after
    // each, the same error box appears and the earlier file is unchanged.
    for (auto step :
         {platform::FileFaults::OpenForWriting, platform::FileFaults::Write, platform::FileFaults::ShortFlush,
          platform::FileFaults::SilentShortFlush, platform::FileFaults::Commit}) {
        platform::FileFaults::failNext(step);
        exportAs(w, "ToDoList.xls");
        const platform::MessageBox& box = dialogs().lastMessage();
        EXPECT_EQ(box.text,
                  "Permission to create file Denied!\rFile may be in use by another program!\r"
                  "Close other program and try exporting again");
        EXPECT_EQ(box.title, "Export Error");
        EXPECT_EQ(box.icon, platform::Icon::Critical);
        EXPECT_EQ(fileBytes("ToDoList.xls"), "earlier export\r\n");
    }
}

TEST_F(ToDoExportTest, FoldersFilesAndDrives)
{
    const QString sub = folder() + "/Lists";
    ASSERT_TRUE(QDir(folder()).mkdir("Lists"));
    // Its upper-case extension must still get it into the file list, where it is the only file.
    QFile old(sub + "/Old.XLS");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();

    ToDoWindow& w = open();
    w.openExportPanel();
    // The user opens the folder in the folder list.
    for (int i = 0; i < folderList(w)->count(); ++i)
        if (folderList(w)->item(i)->data(Qt::UserRole).toString() == sub) folderList(w)->setCurrentRow(i);
    QTest::keyClick(folderList(w), Qt::Key_Return);
    EXPECT_EQ(folderList(w)->path(), sub);
    // After a folder is opened the label ends in a slash, while after a file is picked below it
    // shows the folder without one.
    EXPECT_EQ(exportFolderLabel(w)->text(), sub + "/");
    EXPECT_EQ(exportNoticeLabel(w)->text(), notice(sub + "/"));
    ASSERT_EQ(fileList(w)->count(), 1);

    // Picking a file takes its name and its folder; the export replaces it.
    QTest::mouseClick(fileList(w)->viewport(), Qt::LeftButton, Qt::NoModifier,
                      fileList(w)->visualItemRect(fileList(w)->item(0)).center());
    EXPECT_EQ(exportFolderLabel(w)->text(), sub);
    EXPECT_EQ(exportNameBox(w)->text(), "Old.XLS");
    dialogs().expectMessage(platform::OK);
    exportButton(w)->click();
    // The export replaced the old bytes, so the file now starts with the header.
    EXPECT_TRUE(fileBytes("Lists/Old.XLS").startsWith(Header.toLatin1()));

    // Closed and opened again: the program folder, though the lists still show the other folder.
    closeExportButton(w)->click();
    w.openExportPanel();
    // Reopening resets the folder and the name to the program folder and the default name, while
    // the folder list keeps its own path.
    EXPECT_EQ(exportFolderLabel(w)->text(), folder());
    EXPECT_EQ(exportNameBox(w)->text(), "ToDoList.xls");
    EXPECT_EQ(folderList(w)->path(), sub);

    // A drive that cannot be read.
    dialogs().expectMessage(platform::OK);
    // Setting the index and then emitting activated acts out a user's pick; index 1 is the fake
    // volume that cannot be read. After the error the drive is back on the root and the folder
    // list is untouched.
    driveList(w)->setCurrentIndex(1);
    emit driveList(w)->activated(1);
    EXPECT_EQ(dialogs().lastMessage().text, "Device/Drive is Unavailable!");
    EXPECT_EQ(dialogs().lastMessage().title, "Device/Drive Error");
    EXPECT_EQ(dialogs().lastMessage().icon, platform::Icon::Critical);
    EXPECT_EQ(driveList(w)->drive().root, "/");
    EXPECT_EQ(folderList(w)->path(), sub);

    // A folder whose files can no longer be listed.
    ASSERT_TRUE(QDir(sub).removeRecursively());
    dialogs().expectMessage(platform::OK);
    emit driveList(w)->activated(0);
    EXPECT_EQ(dialogs().lastMessage().text, "Device Unavailable!  ");
    EXPECT_EQ(dialogs().lastMessage().title, "Device Status");
    EXPECT_EQ(dialogs().lastMessage().icon, platform::Icon::Exclamation);
    EXPECT_EQ(driveList(w)->drive().root, "/");
}

}  // namespace
