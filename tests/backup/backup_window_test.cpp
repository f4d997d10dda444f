// The backup window: its texts for each request, the drive and folder lists, the operations and closing.

#include "backup/backup_window.h"
#include "backup_fixture.h"
#include "common/shared.h"
#include "platform/volumes.h"
#include "platform/widgets/drive_folder_lists.h"
#include "support/backup_window_controls.h"
#include "support/keys.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>

using testing_support::BackupTest;
using testing_support::ListedVolumes;

using namespace testing_support::backup_window;
using windows::BackupRequest;

namespace {

// The year requests carry their year explicitly.
const BackupRequest YearBackup{BackupRequest::File::PlannerYear, BackupRequest::Action::Backup, 2026};
const BackupRequest YearRestore{BackupRequest::File::PlannerYear, BackupRequest::Action::Restore, 2026};
// The to-do requests are built without a year, which their texts never show.
const BackupRequest ToDoBackup{BackupRequest::File::ToDoList, BackupRequest::Action::Backup};
const BackupRequest ToDoRestore{BackupRequest::File::ToDoList, BackupRequest::Action::Restore};

class BackupWindowTest : public BackupTest {
protected:
    void SetUp() override
    {
        BackupTest::SetUp();
        // Three volumes: the program folder, the simulated removable target, and one flagged false
        // that the window treats as unavailable. The source returned by install is kept for
        // TearDown.
        previous_ = platform::install(std::make_unique<ListedVolumes>(QList<platform::Volume>{
            {"Program", folder(), true}, {"Removable", target(), true}, {"Empty drive", "/no/such/drive", false}}));
    }
    void TearDown() override
    {
        // Destroying the window before restoring the previous volume source keeps the window from
        // outliving the list it was built with.
        window_.reset();
        std::ignore = platform::install(std::move(previous_));
        BackupTest::TearDown();
    }

    // Replaces any window from an earlier call, so references obtained before the call become
    // dangling. The request is passed to the constructor, and onLoad fills the texts the tests
    // read.
    BackupWindow& load(const BackupRequest& request)
    {
        window_ = std::make_unique<BackupWindow>(request);
        window_->onLoad();
        return *window_;
    }

    std::unique_ptr<BackupWindow> window_;
    std::unique_ptr<platform::Volumes> previous_;
};

TEST_F(BackupWindowTest, TextsFollowTheRequest)
{
    // Each row pairs a request with the caption, button text, visible menu item and instruction
    // phrase it should produce.
    struct Case {
        BackupRequest request;
        const char* caption;
        const char* button;
        bool backupItem;
        const char* instruction;  // the instructions name the button by its words, without the "&"
    } cases[] = {
        {YearBackup, "Backup 2026 Quillory File", "&Make Backup", true, "then Click the Make Backup Button and follow"},
        {YearRestore, "Restore 2026 Quillory File from Backup Media", "&Restore 2026 Quillory File", false,
         "then Click Restore 2026 Quillory File Button and follow"},
        {ToDoBackup, "Backup To Do Files", "&Make Backup", true, "then Click the Make Backup Button and follow"},
        {ToDoRestore, "Restore To Do Files from Backup Media", "&Restore To Do Files", false,
         "then Click Restore To Do Files Button and follow"},
        // The year is the request's own, not a default.
        {{BackupRequest::File::PlannerYear, BackupRequest::Action::Restore, 2031},
         "Restore 2031 Quillory File from Backup Media", "&Restore 2031 Quillory File", false,
         "then Click Restore 2031 Quillory File Button and follow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        BackupWindow& w = load(c.request);
        EXPECT_EQ(w.windowTitle(), c.caption);
        EXPECT_EQ(runButton(w)->text(), c.button);
        // The backup and restore items are mutually exclusive in visibility. Both start disabled
        // because the lists open on the program folder.
        EXPECT_EQ(backupAction(w)->isVisible(), c.backupItem);
        EXPECT_EQ(restoreAction(w)->isVisible(), !c.backupItem);
        EXPECT_FALSE(backupAction(w)->isEnabled());
        EXPECT_FALSE(restoreAction(w)->isEnabled());
        EXPECT_TRUE(statusPanel(w)->isHidden());
        EXPECT_TRUE(progressBar(w)->isHidden());
        // The lists open on the program folder, which is never a target.
        EXPECT_FALSE(runButton(w)->isEnabled());
        // The label is printed on failure, because only a fragment of it is expected.
        EXPECT_TRUE(instructionsLabel(w)->text().contains(c.instruction)) << instructionsLabel(w)->text().toStdString();
        EXPECT_FALSE(instructionsLabel(w)->text().contains(u'&'));
    }
    BackupWindow& w = load(YearRestore);
    EXPECT_TRUE(instructionsLabel(w)->text().contains("ALL EXISTING 2026 QUILLORY FILE IN THE PROGRAM"));
    EXPECT_TRUE(
        instructionsLabel(w)->text().startsWith("Restore 2026 Quillory File from backup media to Quillory Program.\n"));
    // testState exposes the year the window took from the request, 2026 here.
    EXPECT_EQ(w.testState().backupYear, 2026);
    EXPECT_EQ(optionsMenu(w)->title(), "&Options");
}

TEST_F(BackupWindowTest, ButtonRuleAndUnavailableDrive)
{
    BackupWindow& w = load(YearBackup);
    QDir().mkpath(folder() + "/below");
    // Moving the folder list below the program folder is enough to enable the run button.
    // Returning to the program folder disables it.
    ASSERT_TRUE(folderList(w)->setPath(folder() + "/below"));
    EXPECT_TRUE(runButton(w)->isEnabled());
    ASSERT_TRUE(folderList(w)->setPath(folder()));
    EXPECT_FALSE(runButton(w)->isEnabled());

    ASSERT_TRUE(driveList(w)->setDrive(target()));
    EXPECT_TRUE(runButton(w)->isEnabled());
    EXPECT_TRUE(backupAction(w)->isEnabled());
    // target() ends in a slash, and the label shows the cleaned path without it.
    EXPECT_EQ(pathLabel(w)->text(), QDir::cleanPath(target()));

    // OK is queued for the error box, which the unavailable drive triggers as soon as it is
    // selected. The drive and folder lists then snap back to the program folder.
    dialogs().expectMessage(platform::OK);
    ASSERT_TRUE(driveList(w)->setDrive("/no/such/drive"));
    const platform::MessageBox& box = dialogs().lastMessage();
    EXPECT_EQ(box.text, "Device/Drive is Unavailable!");
    EXPECT_EQ(box.title, "Device/Drive Error");
    EXPECT_EQ(box.icon, platform::Icon::Critical);
    EXPECT_EQ(driveList(w)->drive().root, folder());
    EXPECT_EQ(folderList(w)->path(), QDir::cleanPath(folder()));
    EXPECT_FALSE(runButton(w)->isEnabled());
}

TEST_F(BackupWindowTest, BackupAndRestoreThroughTheWindow)
{
    // 1800 bytes of year data are written, so the later restore can be told apart from the
    // "changed" content.
    writeFile(" 2026.Cal", QByteArray(1800, 'd'));
    BackupWindow& w = load(YearBackup);
    ASSERT_TRUE(driveList(w)->setDrive(target()));
    dialogs().expectMessage(platform::Yes);
    // Clicking the button asks first whether to delete the existing backup files, and Yes lets the
    // run proceed.
    runButton(w)->click();
    EXPECT_EQ(dialogs().lastMessage().text,
              "This utility will first Delete all existing  2026 Quillory files\r"
              "located in Path: "
                  + QDir::cleanPath(target()) + "\r\rProceed?");
    // The confirmation's default button is pinned to 2.
    EXPECT_EQ(dialogs().lastMessage().defaultButton, 2);
    EXPECT_EQ(w.testState().backupAnswer, platform::Yes);
    EXPECT_EQ(statusPanel(w)->text(), "Backup Complete");
    EXPECT_TRUE(progressBar(w)->isHidden());
    EXPECT_EQ(diskFile(1, " 2026.Bb1").size(), 387900);
    // backupTarget stores the cleaned target path with a slash appended.
    EXPECT_EQ(w.testState().backupTarget, QDir::cleanPath(target()) + "/");

    // No: nothing happens but the bar is hidden.
    dialogs().expectMessage(platform::No);
    // With No, the run does nothing, so the status keeps the previous run's text.
    w.chooseBackup();
    EXPECT_EQ(w.testState().backupAnswer, platform::No);
    EXPECT_EQ(statusPanel(w)->text(), "Backup Complete");

    // Leaving after a backup gives result 0.
    w.onExitTriggered();
    EXPECT_EQ(w.result(), 0);

    writeFile(" 2026.Cal", "changed");
    BackupWindow& r = load(YearRestore);
    ASSERT_TRUE(driveList(r)->setDrive(target()));
    dialogs().expectMessage(platform::Yes);
    runButton(r)->click();
    EXPECT_EQ(statusPanel(r)->text(), "Restoration Completed");
    EXPECT_FALSE(runButton(r)->isEnabled());
    EXPECT_FALSE(restoreAction(r)->isEnabled());
    // The restore brought back the backed-up bytes over the "changed" file, compared over the
    // original 1800-byte length.
    EXPECT_EQ(fileBytes(" 2026.Cal").left(1800), QByteArray(1800, 'd'));
    r.onExitTriggered();
    // A finished restore sets the result to 1.
    EXPECT_EQ(r.result(), 1);

    // A first disk that is refused ends as the user's giving up.
    BackupWindow& again = load(YearBackup);
    ASSERT_TRUE(driveList(again)->setDrive(target()));
    // A capacity of 0 on disk 1 makes the first write fail. The second queued answer, Cancel, ends
    // the run as the user's giving up.
    setCapacity(1, 0);
    dialogs().expectMessage(platform::Yes);
    dialogs().expectMessage(platform::Cancel);
    again.chooseBackup();
    EXPECT_EQ(statusPanel(again)->text(), "Backup Terminated by User");
}

TEST_F(BackupWindowTest, RestoreThatFindsNothingOrIsCancelledSaysSo)
{
    writeFile(" 2026.Cal", "live");
    BackupWindow& w = load(YearRestore);
    ASSERT_TRUE(driveList(w)->setDrive(target()));
    // The empty target yields a "Disk Error" box. The status panel stays hidden, the restore item
    // stays enabled, and the live file is left as it was.
    dialogs().expectMessage(platform::OK);
    w.chooseRestore();
    EXPECT_EQ(dialogs().lastMessage().title, "Disk Error");
    EXPECT_TRUE(statusPanel(w)->isHidden());
    EXPECT_TRUE(statusPanel(w)->text().isEmpty());
    EXPECT_TRUE(restoreAction(w)->isEnabled());
    w.onExitTriggered();
    EXPECT_EQ(w.result(), 0);
    EXPECT_EQ(fileBytes(" 2026.Cal"), "live");
}

}  // namespace

namespace {

TEST_F(BackupWindowTest, WindowCannotCloseUnderARun)
{
    writeFile(" 2026.Cal", QByteArray(900, 'd'));
    // The capacity is set so that the backup of the 900-byte file asks for another disk partway
    // through.
    setCapacity(1, 100 * 900 + 180);
    BackupWindow& w = load(YearBackup);
    ASSERT_TRUE(driveList(w)->setDrive(target()));
    bool workingAtPrompt = false;
    // After each answered box, only the "Backup Disk" prompt is handled. The test notes whether
    // the run is working, attempts a close that must be refused, and inserts disk 2.
    dialogs().afterMessage = [&](const platform::MessageBox& box, int) {
        if (box.title != "Backup Disk") return;
        workingAtPrompt = w.runIsWorking();
        w.close();  // refused while the run works
        insertDisk(2);
    };
    // Yes confirms the deletion and OK answers the disk prompt.
    dialogs().expectMessage(platform::Yes);
    dialogs().expectMessage(platform::OK);
    w.chooseBackup();
    EXPECT_TRUE(workingAtPrompt);
    // The window still holds its request after the refused close, and the run completes.
    EXPECT_EQ(w.request(), YearBackup);
    EXPECT_EQ(statusPanel(w)->text(), "Backup Complete");
    EXPECT_FALSE(w.runIsWorking());
}

}  // namespace

namespace {

// Backing up and restoring, an access key of the window reaches only what the user can see and use,
// and no two usable captions share a letter.
TEST_F(BackupWindowTest, AccessKeysReachOnlyWhatTheUserCanSeeAndUse)
{
    for (const BackupRequest& request : {YearBackup, YearRestore}) {
        // The two requests differ only in action, so the action, cast to int for the trace,
        // identifies the case.
        SCOPED_TRACE(int(request.action));
        BackupWindow& w = load(request);
        // Showing and settling makes visibility real, which the access-key check depends on.
        w.show();
        settle();
        testing_support::expectAccessKeysReachOnlyUsableControls(&w);
    }
}

}  // namespace
