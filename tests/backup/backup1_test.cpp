// The backup window: its texts for each request, the drive and folder lists, the operations and closing.

#include "backup/backup1.h"
#include "backup_fixture.h"
#include "common/common1.h"
#include "platform/volumes.h"
#include "platform/widgets/drive_folder_lists.h"
#include "support/keys.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>

using testing_support::BackupTest;

namespace {

class ListedVolumes : public platform::Volumes {
public:
    explicit ListedVolumes(QList<platform::Volume> list) : list_(std::move(list)) {}
    QList<platform::Volume> list() const override { return list_; }

private:
    QList<platform::Volume> list_;
};

class Backup1Test : public BackupTest {
protected:
    void SetUp() override
    {
        BackupTest::SetUp();
        // platform::install returns the volume source it replaces, and TearDown puts that source
        // back. Each test sees three drives: the program folder, the simulated removable disk, and
        // a drive flagged false that the window reports as unavailable.
        previous_ = platform::install(std::make_unique<ListedVolumes>(QList<platform::Volume>{
            {"Program", folder(), true}, {"Removable", target(), true}, {"Empty drive", "/no/such/drive", false}}));
    }
    void TearDown() override
    {
        // The window is destroyed first, while the listed volumes it was built on are still
        // installed.
        window_.reset();
        std::ignore = platform::install(std::move(previous_));
        BackupTest::TearDown();
    }

    // Sets the shared request globals the window reads, then builds a fresh window and runs its
    // load step. An odd code asks for a restore and an even one for a backup, so 33 restores and
    // 32 backs up. Each call destroys the window from the call before, so an earlier reference
    // must not be used after it.
    Backup1& load(int code, double year = 2026)
    {
        Common1::BackupFileCode = qint16(code);
        Common1::BackupMode = code % 2 ? Common1::BackupModeRestore : Common1::BackupModeBackup;
        // The year goes in through ScratchNum and comes back as BackupYear in the texts test.
        Common1::ScratchNum = year;
        window_ = std::make_unique<Backup1>();
        window_->Form_Load();
        return *window_;
    }

    std::unique_ptr<Backup1> window_;
    std::unique_ptr<platform::Volumes> previous_;
};

TEST_F(Backup1Test, TextsFollowTheRequest)
{
    // Codes 32 and 33 are the year file, 30 and 31 the to-do files, and only the year file puts
    // the year into its texts.
    struct Case {
        int code;
        const char* caption;
        const char* button;
        bool backupItem;
        const char* instruction;  // the instructions name the button by its words, without the "&"
    } cases[] = {
        {32, "Backup 2026 Quillory File", "&Make Backup", true, "then Click the Make Backup Button and follow"},
        {33, "Restore 2026 Quillory File from Backup Media", "&Restore 2026 Quillory File", false,
         "then Click Restore 2026 Quillory File Button and follow"},
        {30, "Backup To Do Files", "&Make Backup", true, "then Click the Make Backup Button and follow"},
        {31, "Restore To Do Files from Backup Media", "&Restore To Do Files", false,
         "then Click Restore To Do Files Button and follow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Backup1& w = load(c.code);
        EXPECT_EQ(w.windowTitle(), c.caption);
        EXPECT_EQ(w.SSCommand2->text(), c.button);
        // Only the item matching the request is shown, yet both stay disabled until a usable
        // target is chosen.
        EXPECT_EQ(w.mOM->isVisible(), c.backupItem);
        EXPECT_EQ(w.mOR->isVisible(), !c.backupItem);
        EXPECT_FALSE(w.mOM->isEnabled());
        EXPECT_FALSE(w.mOR->isEnabled());
        EXPECT_TRUE(w.SSPanel2->isHidden());
        EXPECT_TRUE(w.ProgressBar1->isHidden());
        // The lists open on the program folder, which is never a target.
        EXPECT_FALSE(w.SSCommand2->isEnabled());
        // On failure the whole label is printed, since the instruction is only part of it.
        EXPECT_TRUE(w.Label1->text().contains(c.instruction)) << w.Label1->text().toStdString();
        EXPECT_FALSE(w.Label1->text().contains(u'&'));
    }
    Backup1& w = load(33);
    EXPECT_TRUE(w.Label1->text().contains("ALL EXISTING 2026 QUILLORY FILE IN THE PROGRAM"));
    EXPECT_TRUE(w.Label1->text().startsWith("Restore 2026 Quillory File from backup media to Quillory Program.\n"));
    EXPECT_EQ(w.BackupYear, 2026);
    EXPECT_EQ(w.mO->title(), "&Options");
}

TEST_F(Backup1Test, ButtonRuleAndUnavailableDrive)
{
    // A folder below the program folder enables the button, and the program folder itself disables
    // it again.
    Backup1& w = load(32);
    QDir().mkpath(folder() + "/below");
    ASSERT_TRUE(w.Dir1->setPath(folder() + "/below"));
    EXPECT_TRUE(w.SSCommand2->isEnabled());
    ASSERT_TRUE(w.Dir1->setPath(folder()));
    EXPECT_FALSE(w.SSCommand2->isEnabled());

    // Choosing the removable disk enables both the button and the backup item. The path label
    // drops the trailing slash that target() adds.
    ASSERT_TRUE(w.Drive1->setDrive(target()));
    EXPECT_TRUE(w.SSCommand2->isEnabled());
    EXPECT_TRUE(w.mOM->isEnabled());
    EXPECT_EQ(w.Label5->text(), QDir::cleanPath(target()));

    // The unavailable drive raises an error box, answered OK here. The lists then fall back to the
    // program folder, so the button is disabled again.
    dialogs().expectMessage(platform::OK);
    ASSERT_TRUE(w.Drive1->setDrive("/no/such/drive"));
    const platform::MessageBox& box = dialogs().lastMessage();
    EXPECT_EQ(box.text, "Device/Drive is Unavailable!");
    EXPECT_EQ(box.title, "Device/Drive Error");
    EXPECT_EQ(box.icon, platform::Icon::Critical);
    EXPECT_EQ(w.Drive1->drive().root, folder());
    EXPECT_EQ(w.Dir1->path(), QDir::cleanPath(folder()));
    EXPECT_FALSE(w.SSCommand2->isEnabled());
}

TEST_F(Backup1Test, BackupAndRestoreThroughTheWindow)
{
    writeFile(" 2026.Cal", QByteArray(1800, 'd'));
    Backup1& w = load(32);
    ASSERT_TRUE(w.Drive1->setDrive(target()));
    // Yes answers the confirmation that existing backup files on the target will be deleted first.
    dialogs().expectMessage(platform::Yes);
    w.SSCommand2->click();
    EXPECT_EQ(dialogs().lastMessage().text, "This utility will first Delete all existing  2026 Quillory files\r"
                                            "located in Path: " + QDir::cleanPath(target()) + "\r\rProceed?");
    EXPECT_EQ(dialogs().lastMessage().defaultButton, 2);
    EXPECT_EQ(w.BackupAnswer, platform::Yes);
    EXPECT_EQ(w.SSPanel2->text(), "Backup Complete");
    EXPECT_TRUE(w.ProgressBar1->isHidden());
    EXPECT_EQ(diskFile(1, " 2026.Bb1").size(), 387900);
    EXPECT_EQ(w.BackupTarget, QDir::cleanPath(target()) + "/");

    // No: nothing happens but the bar is hidden.
    dialogs().expectMessage(platform::No);
    w.mOM_Click();
    EXPECT_EQ(w.BackupAnswer, platform::No);
    EXPECT_EQ(w.SSPanel2->text(), "Backup Complete");

    // Exiting after a backup returns 0 and clears the request code and mode globals.
    w.mOE_Click();
    EXPECT_EQ(w.result(), 0);
    EXPECT_EQ(Common1::BackupFileCode, 0);
    EXPECT_EQ(Common1::BackupMode, 0);

    writeFile(" 2026.Cal", "changed");
    Backup1& r = load(33);
    ASSERT_TRUE(r.Drive1->setDrive(target()));
    dialogs().expectMessage(platform::Yes);
    r.SSCommand2->click();
    EXPECT_EQ(r.SSPanel2->text(), "Restoration Completed");
    EXPECT_FALSE(r.SSCommand2->isEnabled());
    EXPECT_FALSE(r.mOR->isEnabled());
    // Only the first 1800 bytes, the length written before the backup, are compared with the
    // backed-up content.
    EXPECT_EQ(fileBytes(" 2026.Cal").left(1800), QByteArray(1800, 'd'));
    r.mOE_Click();
    // A completed restore makes the window return 1 on exit, unlike the backup above.
    EXPECT_EQ(r.result(), 1);
    EXPECT_EQ(Common1::BackupFileCode, 0);

    // A first disk that is refused ends as the user's giving up.
    Backup1& again = load(32);
    ASSERT_TRUE(again.Drive1->setDrive(target()));
    // Disk 1 gets no room at all, so the first write is refused and the user is asked again.
    // Cancel is the second answer.
    setCapacity(1, 0);
    dialogs().expectMessage(platform::Yes);
    dialogs().expectMessage(platform::Cancel);
    again.mOM_Click();
    EXPECT_EQ(again.SSPanel2->text(), "Backup Terminated by User");
    EXPECT_EQ(Common1::ScratchNum, 0);
}

TEST_F(Backup1Test, RestoreThatFindsNothingOrIsCancelledSaysSo)
{
    writeFile(" 2026.Cal", "live");
    Backup1& w = load(33);
    ASSERT_TRUE(w.Drive1->setDrive(target()));
    // With no backup files on the target, the restore ends in a "Disk Error" box answered OK. The
    // status panel stays hidden and empty, and the live file is untouched.
    dialogs().expectMessage(platform::OK);
    w.mOR_Click();
    EXPECT_EQ(dialogs().lastMessage().title, "Disk Error");
    EXPECT_TRUE(w.SSPanel2->isHidden());
    EXPECT_TRUE(w.SSPanel2->text().isEmpty());
    EXPECT_TRUE(w.mOR->isEnabled());
    w.mOE_Click();
    EXPECT_EQ(w.result(), 0);
    EXPECT_EQ(fileBytes(" 2026.Cal"), "live");
}

}  // namespace

namespace {

TEST_F(Backup1Test, WindowCannotCloseUnderARun)
{
    writeFile(" 2026.Cal", QByteArray(900, 'd'));
    setCapacity(1, 100 * 900 + 180);
    Backup1& w = load(32);
    ASSERT_TRUE(w.Drive1->setDrive(target()));
    bool workingAtPrompt = false;
    // The callback runs after each box is answered and acts only on the disk prompt. There it
    // records whether the run is working and tries to close the window. It then puts in disk 2 so
    // the run can go on.
    dialogs().afterMessage = [&](const platform::MessageBox& box, int) {
        if (box.title != "Backup Disk") return;
        workingAtPrompt = w.runIsWorking();
        w.close();  // refused while the run works
        insertDisk(2);
    };
    dialogs().expectMessage(platform::Yes);
    dialogs().expectMessage(platform::OK);
    w.mOM_Click();
    EXPECT_TRUE(workingAtPrompt);
    // The code is still 32, so the refused close never reached the exit path that clears it.
    EXPECT_EQ(Common1::BackupFileCode, 32);
    EXPECT_EQ(w.SSPanel2->text(), "Backup Complete");
    EXPECT_FALSE(w.runIsWorking());
}

}  // namespace

namespace {

// Backing up and restoring, an access key of the window reaches only what the user can see and use,
// and no two usable captions share a letter.
TEST_F(Backup1Test, AccessKeysReachOnlyWhatTheUserCanSeeAndUse)
{
    for (int code : {32, 33}) {
        SCOPED_TRACE(code);
        Backup1& w = load(code);
        // The window is shown and events settled so that visibility and enabled states are real
        // before the keys are checked.
        w.show();
        settle();
        testing_support::expectAccessKeysReachOnlyUsableControls(&w);
    }
}

}  // namespace
