// The Utilities menu's offers, and the backup and restore hand-over to the backup window.

#include "todo_fixture.h"

#include "platform/file_faults.h"

#include <QAction>

namespace {

using Common1::BackupFileCode;
using Common1::BackupMode;

class ToDoBackupTest : public ToDoTest {
protected:
    testing_support::RecordingOpener& opener()
    {
        return dynamic_cast<testing_support::RecordingOpener&>(windows::opener());
    }
    // The codes and scratch number the backup window found when it opened.
    struct Seen {
        int code = -1, mode = -1;
        double scratch = -1;
    };
    void watchBackupWindow(const std::function<void()>& whileOpen = {})
    {
        auto seen = std::make_shared<Seen>();
        seenPtr = seen;
        opener().whileOpen = [seen, whileOpen](windows::FormId form) {
            EXPECT_EQ(form, windows::FormId::Backup1);
            *seen = {BackupFileCode, BackupMode, Common1::ScratchNum};
            if (whileOpen) whileOpen();
            BackupFileCode = 0;
            BackupMode = 0;
            return 0;
        };
    }
    std::shared_ptr<Seen> seenPtr;
};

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
        ToDo1& w = open();
        Common1::ScratchNum = 5;
        w.mU_Click();
        EXPECT_EQ(w.mUExcel->isEnabled(), c.offered);
        EXPECT_EQ(w.mUB->isEnabled(), c.offered && ToDo1::BackupWindowBuilt);
        EXPECT_EQ(w.mUR->isEnabled(), ToDo1::BackupWindowBuilt);
        EXPECT_EQ(Common1::ScratchNum, 0);
        w.close();
        settle();
    }
}

TEST_F(ToDoBackupTest, BackupOffersToSaveEditsFirst)
{
    const QByteArray saved = toDoFile({{"Milk", "", ""}});
    writeFile("TODOActv.FIL", saved);
    ToDo1& w = open();
    watchBackupWindow();

    // Cancel: no backup, the edits stay unsaved.
    w.VSGd1->setTextAt(2, 1, "Tea");
    w.GridChanged = 1;
    dialogs().expectMessage(platform::Cancel);
    w.mUB_Click();
    EXPECT_EQ(dialogs().lastMessage().text, SaveQuestion);
    EXPECT_TRUE(opener().requests.isEmpty());
    EXPECT_EQ(w.GridChanged, 1);

    // No: the file is backed up as saved; decided change: the edits still count as unsaved.
    dialogs().expectMessage(platform::No);
    w.mUB_Click();
    ASSERT_EQ(opener().requests.size(), 1);
    EXPECT_TRUE(opener().requests[0].modal);
    EXPECT_EQ(seenPtr->code, Common1::BackUpToDoFile);
    EXPECT_EQ(seenPtr->mode, Common1::BackupModeBackup);
    EXPECT_EQ(seenPtr->scratch, 0);
    EXPECT_EQ(fileBytes("TODOActv.FIL"), saved);
    EXPECT_EQ(w.GridChanged, 1);
    EXPECT_EQ(w.VSGd1->textAt(2, 1), "Tea");

    // A Yes whose save failed: the failure is told and no backup window opens.
    platform::FileFaults::failNext(platform::FileFaults::OpenForWriting);
    dialogs().expectMessage(platform::Yes);
    dialogs().expectMessage(platform::OK);
    w.mUB_Click();
    EXPECT_EQ(
        dialogs().lastMessage().text,
        "The to-do list could not be saved.\rYour changes are still in the grid; the file keeps what it held before.");
    EXPECT_EQ(opener().requests.size(), 1);
    EXPECT_EQ(w.GridChanged, 1);

    // Yes: saved, then backed up.
    dialogs().expectMessage(platform::Yes);
    w.mUB_Click();
    EXPECT_EQ(opener().requests.size(), 2);
    EXPECT_EQ(fileBytes("TODOActv.FIL"), toDoFile({{"Milk", "", ""}, {"Tea", "", ""}}));
    EXPECT_EQ(w.GridChanged, 0);

    // Without edits no question.
    w.mUB_Click();
    EXPECT_EQ(opener().requests.size(), 3);
    EXPECT_EQ(BackupFileCode, 0);
}

TEST_F(ToDoBackupTest, RestoreReloadsOnlyWhenTheFileWasRewritten)
{
    Common1::FamilyName = "Lee";
    writeFile("TODOActv.FIL", toDoFile({{"Milk", "", ""}}));
    ToDo1& w = open();

    // Not restored: the unsaved edits stay.
    watchBackupWindow();
    w.VSGd1->setTextAt(1, 1, "Edited");
    w.GridChanged = 1;
    w.mUR_Click();
    EXPECT_EQ(seenPtr->code, Common1::RestoreToDoFile);
    EXPECT_EQ(seenPtr->mode, Common1::BackupModeRestore);
    EXPECT_EQ(w.VSGd1->textAt(1, 1), "Edited");
    EXPECT_EQ(w.GridChanged, 1);
    EXPECT_TRUE(dialogs().shown().isEmpty());  // no question before a restore

    // Restored: the grid shows the file, nothing counts as unsaved, the caption names the family once.
    watchBackupWindow([this] { writeFile("TODOActv.FIL", toDoFile({{"Restored", "Friday - Dec 11, 26", ""}})); });
    w.mUR_Click();
    EXPECT_EQ(w.VSGd1->textAt(1, 1), "Restored");
    EXPECT_EQ(w.VSGd1->textAt(1, 2), "Friday - Dec 11, 26");
    EXPECT_EQ(w.GridChanged, 0);
    EXPECT_EQ(w.windowTitle(), "Lee To Do List");
    EXPECT_EQ(opener().requests.size(), 2);
}

}  // namespace
