// The Utilities menu's offers, and the backup and restore hand-over to the backup window.

#include "todo_fixture.h"

#include "platform/file_faults.h"
#include "support/special_files.h"
#include "support/todo_window_controls.h"

#include <QAction>

using namespace testing_support::todo_window;
using testing_support::forEachSpecialFile;
using testing_support::SpecialFileMade;

namespace {

class ToDoBackupTest : public ToDoTest {
protected:
    testing_support::RecordingOpener& opener()
    {
        return dynamic_cast<testing_support::RecordingOpener&>(windows::opener());
    }
    // What the backup window was last asked to do.
    std::optional<windows::BackupRequest> lastRequest()
    {
        return opener().requests.isEmpty() ? std::nullopt : opener().requests.back().backup;
    }
    void watchBackupWindow(const std::function<void()>& whileOpen = {})
    {
        opener().whileOpen = [whileOpen](windows::WindowId form) {
            EXPECT_EQ(form, windows::WindowId::Backup);
            if (whileOpen) whileOpen();
            return 0;
        };
    }
};

const windows::BackupRequest ToDoBackup{windows::BackupRequest::File::ToDoList, windows::BackupRequest::Action::Backup};
const windows::BackupRequest ToDoRestore{windows::BackupRequest::File::ToDoList,
                                         windows::BackupRequest::Action::Restore};

const char* const SaveQuestion = "Save changes made to To Do Grid before exiting?";

TEST_F(ToDoBackupTest, UtilitiesOffersBackupAndExportOnlyForAnItem)
{
    struct Case {
        QList<QStringList> rows;
        bool offered;
    };
    const Case cases[] = {
        {{}, false}, {{{}, {}, {}, {}, {"Milk", "", ""}}, true}, {{{"   ", "Friday - Dec 11, 26", ""}}, false}};
    for (const Case& c : cases) {
        writeFile("TODOActv.FIL", toDoFile(c.rows));
        ToDoWindow& w = open();
        w.updateUtilitiesMenu();
        EXPECT_EQ(exportAction(w)->isEnabled(), c.offered);
        EXPECT_EQ(backupAction(w)->isEnabled(), c.offered && ToDoWindow::BackupWindowBuilt);
        EXPECT_EQ(restoreAction(w)->isEnabled(), ToDoWindow::BackupWindowBuilt);
        w.close();
        settle();
    }
}

TEST_F(ToDoBackupTest, BackupOffersToSaveEditsFirst)
{
    const QByteArray saved = toDoFile({{"Milk", "", ""}});
    writeFile("TODOActv.FIL", saved);
    ToDoWindow& w = open();
    watchBackupWindow();

    // Cancel: no backup, the edits stay unsaved.
    toDoGrid(w)->setTextAt(2, 1, "Tea");
    w.testState().gridChanged = 1;
    dialogs().expectMessage(platform::Cancel);
    w.backupToDoFileToDisk();
    EXPECT_EQ(dialogs().lastMessage().text, SaveQuestion);
    EXPECT_TRUE(opener().requests.isEmpty());
    EXPECT_EQ(w.testState().gridChanged, 1);

    // No: the file is backed up as saved; decided change: the edits still count as unsaved.
    dialogs().expectMessage(platform::No);
    w.backupToDoFileToDisk();
    ASSERT_EQ(opener().requests.size(), 1);
    EXPECT_TRUE(opener().requests[0].modal);
    EXPECT_EQ(lastRequest(), ToDoBackup);
    EXPECT_EQ(fileBytes("TODOActv.FIL"), saved);
    EXPECT_EQ(w.testState().gridChanged, 1);
    EXPECT_EQ(toDoGrid(w)->textAt(2, 1), "Tea");

    // A Yes whose save failed: the failure is told and no backup window opens.
    platform::FileFaults::failNext(platform::FileFaults::OpenForWriting);
    dialogs().expectMessage(platform::Yes);
    dialogs().expectMessage(platform::OK);
    w.backupToDoFileToDisk();
    EXPECT_EQ(
        dialogs().lastMessage().text,
        "The to-do list could not be saved.\rYour changes are still in the grid; the file keeps what it held before.");
    EXPECT_EQ(opener().requests.size(), 1);
    EXPECT_EQ(w.testState().gridChanged, 1);

    // Yes: saved, then backed up.
    dialogs().expectMessage(platform::Yes);
    w.backupToDoFileToDisk();
    EXPECT_EQ(opener().requests.size(), 2);
    EXPECT_EQ(fileBytes("TODOActv.FIL"), toDoFile({{"Milk", "", ""}, {"Tea", "", ""}}));
    EXPECT_EQ(w.testState().gridChanged, 0);

    // Without edits no question.
    w.backupToDoFileToDisk();
    EXPECT_EQ(opener().requests.size(), 3);
    EXPECT_EQ(lastRequest(), ToDoBackup);
}

TEST_F(ToDoBackupTest, RestoreReloadsOnlyWhenTheFileWasRewritten)
{
    shared::FamilyName = "Lee";
    writeFile("TODOActv.FIL", toDoFile({{"Milk", "", ""}}));
    ToDoWindow& w = open();

    // Not restored: the unsaved edits stay.
    watchBackupWindow();
    toDoGrid(w)->setTextAt(1, 1, "Edited");
    w.testState().gridChanged = 1;
    w.restoreToDoFileFromDisk();
    EXPECT_EQ(lastRequest(), ToDoRestore);
    EXPECT_EQ(toDoGrid(w)->textAt(1, 1), "Edited");
    EXPECT_EQ(w.testState().gridChanged, 1);
    EXPECT_TRUE(dialogs().shown().isEmpty());  // no question before a restore

    // Restored: the grid shows the file, nothing counts as unsaved, the caption names the family once.
    watchBackupWindow([this] { writeFile("TODOActv.FIL", toDoFile({{"Restored", "Friday - Dec 11, 26", ""}})); });
    w.restoreToDoFileFromDisk();
    EXPECT_EQ(toDoGrid(w)->textAt(1, 1), "Restored");
    EXPECT_EQ(toDoGrid(w)->textAt(1, 2), "Friday - Dec 11, 26");
    EXPECT_EQ(w.testState().gridChanged, 0);
    EXPECT_EQ(w.windowTitle(), "Lee To Do List");
    EXPECT_EQ(opener().requests.size(), 2);
}

// The list as a FIFO, a link to /dev/zero or a 2 GiB sparse file: the window told it could not be
// read; a restore is still offered, and telling whether it rewrote the list neither waits on the
// file nor reads it whole. Not restored, the window and the file stay as they were; restored, the
// window shows the restored list.
TEST_F(ToDoBackupTest, RestoreOverASpecialListNeitherWaitsNorReadsItWhole)
{
    forEachSpecialFile(path("TODOActv.FIL"), [this](const SpecialFileMade& special) {
        dialogs().clear();
        dialogs().expectMessage(platform::OK);  // could not be read
        ToDoWindow& w = open();
        ASSERT_EQ(dialogs().shown().size(), 1);

        watchBackupWindow();
        const qint64 took = timedOver(special, "a restore not made", [&w] { w.restoreToDoFileFromDisk(); });
        EXPECT_LT(took, 1000);
        EXPECT_EQ(toDoGrid(w)->textAt(1, 1), "");
        EXPECT_TRUE(special.untouched());
        EXPECT_EQ(dialogs().shown().size(), 1);

        watchBackupWindow([this] {
            QFile::remove(path("TODOActv.FIL"));
            writeFile("TODOActv.FIL", toDoFile({{"Restored", "", ""}}));
        });
        timedOver(special, "a restore", [&w] { w.restoreToDoFileFromDisk(); });
        EXPECT_EQ(toDoGrid(w)->textAt(1, 1), "Restored");
        w.close();
        settle();
    });
}

TEST_F(ToDoBackupTest, TheBackdropCoversTheWindowAgainAfterEveryRunOfTheBackupWindow)
{
    writeFile("TODOActv.FIL", toDoFile({{"Milk", "", ""}}));
    struct Case {
        const char* setting;
        bool restored;
    };
    for (const Case c : {Case{"WP5", true}, Case{"WP5", false}, Case{"12632256", true}}) {
        SCOPED_TRACE(std::string(c.setting) + (c.restored ? " restored" : " not restored"));
        shared::BackdropSetting = settings::StoredVariant::fromString(c.setting);
        ToDoWindow& w = open();
        // The window grows after its activation (a maximise that comes late): the picture follows.
        w.resize(w.width() + 120, w.height() + 90);
        settle();
        watchBackupWindow([this, c] {
            if (c.restored) writeFile("TODOActv.FIL", toDoFile({{"Restored", "", ""}}));
        });
        w.restoreToDoFileFromDisk();
        settle();
        const bool wallpaper = QString(c.setting).startsWith("WP");
        EXPECT_EQ(w.backdropImage->isHidden(), !wallpaper);
        EXPECT_TRUE(w.backdropImage->geometry().contains(w.clientArea->rect()));
        EXPECT_EQ(toDoGrid(w)->textAt(1, 1), c.restored ? "Restored" : "Milk");
        // The activation ran again: the main panel is shown and the status bar carries the caption.
        EXPECT_FALSE(mainPanel(w)->isHidden());
        // A backup that came back runs the activation too.
        w.backdropImage->hide();
        w.backupToDoFileToDisk();
        EXPECT_EQ(w.backdropImage->isHidden(), !wallpaper);
        w.close();
        settle();
        writeFile("TODOActv.FIL", toDoFile({{"Milk", "", ""}}));
    }
}

}  // namespace
