/*
 * Drives the program's main window, Startfrm, through GoogleTest cases built on the ProgramTest
 * fixture. The cases cover the first start, display modes and stored window sizes, the start-up
 * folder checks, the exit question, menus and access keys, the day's reminder panel, and the
 * hand-over to working windows. Each case first writes files or settings, then builds and shows a
 * fresh window through start(), and checks the window, the Common1 globals and the bytes of the
 * settings files. Sizes are compared in twips at 15 per pixel, so the 1920 by 1080 pixel screen
 * the cases assume is 28800 by 16200 twips.
 */
#include "app/forms.h"
#include "app/startfrm.h"
#include "calendar/calendar.h"
#include "common/common1.h"
#include "common/settings_store.h"
#include "data/day_record.h"
#include "planner/zcalandar1.h"
#include "platform/file_faults.h"
#include "platform/program_folder.h"
#include "platform/widgets/window_geometry.h"
#include "support/fixture.h"
#include "support/keys.h"
#include "todo/todo1.h"
#include "windows/window_opener.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

using testing_support::ProgramTest;

namespace {

// Fixture that owns the main window of the case under test. Its helpers write the stored display
// settings and today's day record before start() loads them, and read fixed-length records back
// out of the program's files.
class StartfrmTest : public ProgramTest {
protected:
    void SetUp() override
    {
        // The base setup runs first. The reset then starts every case from the same Common1
        // globals, which outlive any one window.
        ProgramTest::SetUp();
        Common1::ResetAll();
        Common1::SplashShown = Common1::SplashWasShown;  // the splash has its own tests
        // Installed before any window is built, so the buttons, menu items and windows::opener()
        // used below open the real forms.
        Forms::installOpener();
    }
    void TearDown() override
    {
        // Working windows are closed first, so none is still open when the Startfrm they hand
        // their place back to is destroyed.
        for (WorkingWindow* w : WorkingWindow::loadedWindows()) w->close();
        window.reset();
        ProgramTest::TearDown();
    }

    // Assigning to window destroys any Startfrm from an earlier call, which the loops over screens
    // and runs rely on. settle() is called after Show() so the case checks the window once its
    // show and load have been handled.
    Startfrm& start()
    {
        window = std::make_unique<Startfrm>();
        window->Show();
        settle();
        return *window;
    }
    // Returns record n, counted from 1, of a file of fixed-length records. For example, record 35
    // of length 20 is bytes 680 to 699. A record past the end gives a shorter or empty array, as
    // QByteArray::mid does.
    QByteArray record(const QString& file, int n, int length) { return fileBytes(file).mid((n - 1) * length, length); }
    // Builds the bytes a stored string record starts with: a length byte, a zero byte, then the
    // text. For texts under 256 bytes this reads as a 16-bit little-endian length. "Yes" gives 03
    // 00 'Y' 'e' 's', five bytes, which is why the cases compare left(5); "No" gives four, so they
    // compare left(4).
    static QByteArray stringRecord(const char* text)
    {
        const QByteArray t(text);
        return QByteArray(1, char(t.size())) + QByteArray(1, '\0') + t;
    }
    // Writes the display mode ("Yes" for the windowed display, "No" for full screen, as the cases
    // use them) and the windowed height and width in twips. A failed ASSERT marks the case failed
    // and returns only from this helper.
    void storeDisplay(const QString& mode, qint16 height, qint16 width)
    {
        ASSERT_TRUE(settings::WriteSettingString(settings::DisplayModeRec, mode));
        ASSERT_TRUE(settings::WriteSettingInteger(settings::WinHeightRec, height));
        ASSERT_TRUE(settings::WriteSettingInteger(settings::WinWidthRec, width));
    }
    // Stores the day record for 12 December 2026 in the 2026 year file, with one slot filled.
    // DayFlag is set to "Full". The reminder cases expect the start to read this record as
    // today's.
    void saveToday(const QString& time, const QString& text, int slot = 0)
    {
        data::DayRecord day;
        // Every slot is blanked to its field width first, so only the chosen slot (0 unless given)
        // can carry an entry.
        for (int i = 0; i < data::DaySlotCount; ++i) {
            day.SlotTime[i] = data::DayRecord::fitField("", data::SlotTimeWidth);
            day.SlotText[i] = data::DayRecord::fitField("", data::SlotTextWidth);
        }
        day.SlotTime[slot] = data::DayRecord::fitField(time, data::SlotTimeWidth);
        day.SlotText[slot] = data::DayRecord::fitField(text, data::SlotTextWidth);
        day.DayFlag = data::DayRecord::fitField("Full", data::DayFlagWidth);
        ASSERT_TRUE(data::StoreDayRecord(2026, data::DayRecordNumber(QDate(2026, 12, 12)), day));
    }

    // Kept by the fixture so TearDown can close working windows before releasing it. Resetting it
    // inside a case ends a simulated run.
    std::unique_ptr<Startfrm> window;
};

// An empty folder gives a maximised full-screen window with no reminder, the USA date style and
// the first-start backdrop, and leaves all four settings files written.
TEST_F(StartfrmTest, FirstStartInAnEmptyFolder)
{
    Startfrm& w = start();
    EXPECT_TRUE(w.isMaximized());
    EXPECT_EQ(Common1::SmallScreenMode, Common1::FullScreenDisplay);
    EXPECT_EQ(w.windowTitle(), "Quillory");
    EXPECT_EQ(w.statusText(), "Main Menu");
    EXPECT_FALSE(w.SSPanel2->isVisible());
    EXPECT_EQ(Common1::ReminderFlag, 0);
    EXPECT_EQ(Common1::DateStyle, "USA");
    EXPECT_EQ(w.backColor(), QColor(0, 0, 255));  // the first-start backdrop, bright blue
    for (const char* name : {"GColor3.Fil", "KOLVNAME.FIL", "GKOLV1.Fil", "GColor1.Fil"})
        EXPECT_TRUE(fileExists(name)) << name;
    // Its first resize, maximised, remembers the (still zero) windowed size.
    EXPECT_EQ(record("GColor3.Fil", 36, 20).left(2), QByteArray(2, '\0'));
    // Full Screen Display is ticked and Smaller Screen Display is not, matching the maximised
    // window.
    EXPECT_TRUE(w.mOPF->isChecked());
    EXPECT_FALSE(w.mOPS->isChecked());
    EXPECT_EQ(Common1::PrintFontUnderline, settings::StoredVariant::fromBoolean(false));
    EXPECT_EQ(pointer().current(), platform::PointerKind::Default);
}

// The stored height of 5000 is under the 9000-twip minimum and is raised; the width of 20000 is
// kept. Centring then gives left (28800 − 20000) / 2 = 4400 and top (16200 − 9000) / 2 = 3600
// twips.
TEST_F(StartfrmTest, WindowedDisplayRaisesTheStoredSizeAndCentres)
{
    storeDisplay("Yes", 5000, 20000);
    Startfrm& w = start();
    EXPECT_FALSE(w.isMaximized());
    EXPECT_EQ(Common1::SmallScreenMode, Common1::WindowedDisplay);
    // Within a frame's width: sizes are set before the window has its frame, in whole pixels.
    const int frame = 150;
    EXPECT_NEAR(platform::heightTwips(w), 9000, frame);
    EXPECT_NEAR(platform::widthTwips(w), 20000, frame);
    EXPECT_NEAR(platform::leftTwips(w), (1920 * 15 - 20000) / 2, frame);
    EXPECT_NEAR(platform::topTwips(w), (1080 * 15 - 9000) / 2, frame);
    EXPECT_TRUE(w.mOPS->isChecked());
}

// The family name is put before "Quillory" in the caption.
TEST_F(StartfrmTest, FamilyNameShowsInTheCaption)
{
    ASSERT_TRUE(settings::WriteSettingString(settings::FamilyNameRec, "Lee"));
    Startfrm& w = start();
    EXPECT_EQ(w.windowTitle(), "Lee Quillory");

    // An empty input followed by Yes to the deletion question clears the name. The first record of
    // KOLVNAME.FIL is then left with a zero length prefix.
    dialogs().expectInput("");
    dialogs().expectMessage(platform::Yes);  // delete the name
    w.mON_Click();
    EXPECT_EQ(w.windowTitle(), "Quillory");
    EXPECT_EQ(w.statusText(), "Main Menu");
    EXPECT_EQ(record("KOLVNAME.FIL", 1, 40).left(2), QByteArray(2, '\0'));
}

// One failed write during mON_Click shows the OK message titled "Family Name", and both the
// caption and Common1::FamilyName keep "Lee".
TEST_F(StartfrmTest, AFamilyNameThatCannotBeSavedLeavesTheCaptionAsItWas)
{
    ASSERT_TRUE(settings::WriteSettingString(settings::FamilyNameRec, "Lee"));
    Startfrm& w = start();
    dialogs().expectInput("Jones");
    dialogs().expectMessage(platform::OK);
    platform::FileFaults::failNext(platform::FileFaults::Write);
    w.mON_Click();
    EXPECT_EQ(dialogs().lastMessage().title, "Family Name");
    EXPECT_EQ(w.windowTitle(), "Lee Quillory");
    EXPECT_EQ(Common1::FamilyName, "Lee");
    EXPECT_EQ(w.statusText(), "Main Menu");
}

TEST_F(StartfrmTest, AProgramFolderThatCannotBeWrittenIsToldOnceAtTheStart)
{
    // The fault is queued 1000 times, so every open for writing during the start and the later
    // mode switch fails.
    platform::FileFaults::failNext(platform::FileFaults::OpenForWriting, 1000);
    dialogs().expectMessage(platform::OK);
    Startfrm& w = start();
    ASSERT_EQ(dialogs().shown().size(), 1);
    const platform::MessageBox& box = dialogs().lastMessage();
    EXPECT_EQ(box.text, "The program folder " + folder() +
                            " cannot be written.\rNothing can be saved until it can. Check the folder and its "
                            "permissions, then start Quillory again.");
    EXPECT_EQ(box.title, "Quillory");
    EXPECT_EQ(box.buttons, platform::Buttons::OKOnly);
    EXPECT_EQ(box.icon, platform::Icon::Critical);
    EXPECT_EQ(w.statusText(), "Main Menu");

    // The load runs again for a change of display mode; the message does not.
    w.mOPS_Click();
    settle();
    EXPECT_EQ(dialogs().shown().size(), 1);
    EXPECT_TRUE(QDir(folder()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(StartfrmTest, TheFolderCheckLeavesNothingBehindInAWritableFolder)
{
    // In a writable folder the start's write check leaves no .Quillory-write-check file behind.
    start();
    EXPECT_TRUE(platform::ProgramFolder::canWrite());
    EXPECT_FALSE(QDir(folder()).entryList(QDir::Files | QDir::Hidden).contains(".Quillory-write-check"));
}

// Left in the program folder, an hour old -> whether the start removes it. Only the temporaries of
// the program's own whole-file saves ("<name>.<six characters>") go; every look-alike stays.
TEST_F(StartfrmTest, TheStartRemovesStaleSaveTemporariesAndNothingElse)
{
    // Names removed: the to-do files in either case, six-digit .Fil names, the blank-led year
    // file, the dictionary and the write-check file, each followed by a dot and six letters or
    // digits. Names kept: wrong suffix lengths, a '-' in the suffix, an extra extension, a prefix,
    // five- or seven-digit names, and the exported list and the other settings files with the same
    // suffix.
    const struct {
        const char* name;
        bool removed;
    } files[] = {
        {"TODOActv.FIL.tFgoKx", true},
        {"todoactv.fil.AbCdEf", true},
        {"TODONAME.FIL.a1B2c3", true},
        {"202612.Fil.XyZabc", true},
        {"202612.FIL.XyZabc", true},
        {" 2026.Cal.QwErTy", true},
        {"CustomDict1.dct.abcdef", true},
        {".Quillory-write-check.ABCDEF", true},
        {"TODOActv.FIL", false},
        {"TODOActv.FIL.tFgoK", false},    // five characters
        {"TODOActv.FIL.tFgoKxy", false},  // seven
        {"TODOActv.FIL.tF-oKx", false},
        {"TODOActv.FIL.tFgoKx.old", false},
        {"xTODOActv.FIL.tFgoKx", false},
        {"TODOActv.FILtFgoKx", false},
        {"2026.Cal.QwErTy", false},  // a year file has its blank
        {" 2026.Cal", false},
        {"20261.Fil.XyZabc", false},
        {"2026123.Fil.XyZabc", false},
        {"ToDoList.xls.abcdef", false},  // the export's, in a folder the user chose
        {"GColor3.Fil.abcdef", false},
        {"KOLVNAME.FIL.abcdef", false},
        {"CustomDict1.dct", false},
        {"notes.txt", false},
    };
    // One hour before the fixture clock's time. Each file's modification time is set to it after
    // writing, because the write itself stamps the file as new.
    const qint64 hourAgo = clock().now().addSecs(-3600).toSecsSinceEpoch();
    for (const auto& f : files) {
        writeFile(f.name, "x");
        QFile file(path(f.name));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::fromSecsSinceEpoch(hourAgo), QFileDevice::FileModificationTime));
    }
    // "young1" has six characters and so matches the name rule. Only its modification time of now
    // keeps it, which tests the age limit apart from the name rules.
    writeFile("TODOActv.FIL.young1", "x");  // written just now by another copy of the program
    ASSERT_TRUE([&] {
        QFile file(path("TODOActv.FIL.young1"));
        return file.open(QIODevice::ReadWrite) && file.setFileTime(clock().now(), QFileDevice::FileModificationTime);
    }());

    start();
    for (const auto& f : files) EXPECT_EQ(fileExists(f.name), !f.removed) << f.name;
    EXPECT_TRUE(fileExists("TODOActv.FIL.young1"));
}

// With full screen stored and the folder unwritable, the start shows the folder message once and
// maximises.
TEST_F(StartfrmTest, ADisplayModeThatCannotBeStoredHoldsForTheRun)
{
    storeDisplay("No", 9600, 13000);
    const QByteArray stored = fileBytes("GColor3.Fil");
    platform::FileFaults::failNext(platform::FileFaults::OpenForWriting, 1000);
    dialogs().expectMessage(platform::OK);  // the program folder cannot be written
    Startfrm& w = start();
    ASSERT_TRUE(w.isMaximized());

    // Leaving the full-screen display reads no stale "No" back, so it does not maximise again.
    w.showNormal();
    settle();
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.isMaximized());
    // The display mode is compared here as its raw stored value.
    EXPECT_EQ(Common1::SmallScreenMode, 9);
    EXPECT_NEAR(platform::heightTwips(w), 9600, 150);

    // Both mode switches change the window in memory only. GColor3.Fil keeps its bytes and no
    // further message is shown.
    w.mOPF_Click();
    settle();
    EXPECT_TRUE(w.isMaximized());
    w.mOPS_Click();
    settle();
    EXPECT_FALSE(w.isMaximized());
    EXPECT_TRUE(w.mOPS->isChecked());
    EXPECT_EQ(fileBytes("GColor3.Fil"), stored);
    EXPECT_EQ(dialogs().shown().size(), 1);
}

TEST_F(StartfrmTest, DateStyleFollowsTheLocale)
{
    // Only en_US gives "USA"; the other three locales give "OTHER".
    const struct { const char* locale; const char* style; } cases[] = {
        {"en_US", "USA"}, {"en_GB", "OTHER"}, {"de_DE", "OTHER"}, {"sv_SE", "OTHER"}};
    // probeDateStyle is called on a window that is built but never shown; each locale is set
    // before its own call.
    Startfrm w;
    for (const auto& c : cases) {
        setLocale(c.locale);
        w.probeDateStyle();
        EXPECT_EQ(Common1::DateStyle, c.style) << c.locale;
    }
}

TEST_F(StartfrmTest, DefaultScreenSizeDependsOnTheScreen)
{
    // Default Screen Size writes a height and width that depend on the screen, and sets the mode
    // to "Yes". The second screen's 8800 by 11800 is under the 9000 by 12000 minimum, so the
    // stored values stay as computed while the window shown is raised.
    const struct { int screenW, screenH, height, width; } cases[] = {
        {16000, 12000, 11200, 15100},
        {12000, 9000, 8800, 11800},
    };
    for (const auto& c : cases) {
        setScreen(c.screenW, c.screenH);
        Startfrm& w = start();
        w.mOPDefault_Click();
        settle();
        qint16 h = 0, wd = 0;
        settings::ReadSettingInteger(settings::WinHeightRec, h);
        settings::ReadSettingInteger(settings::WinWidthRec, wd);
        EXPECT_EQ(h, c.height);
        EXPECT_EQ(wd, c.width);
        EXPECT_EQ(record("GColor3.Fil", 35, 20).left(5), stringRecord("Yes"));
        EXPECT_EQ(Common1::SmallScreenMode, Common1::WindowedDisplay);
        EXPECT_FALSE(w.isMaximized());
        // The load raises what it applies to the minimum windowed size.
        EXPECT_GE(platform::heightTwips(w), 9000);
        EXPECT_GE(platform::widthTwips(w), 12000);
    }
}

// 640 by 480 pixels is 9600 by 7200 twips, under 800 by 600. The size message comes four times,
// the window is maximised, and "No" is stored over the saved "Yes".
TEST_F(StartfrmTest, SmallScreenGivesTheMessageFourTimesAndFullScreen)
{
    storeDisplay("Yes", 9000, 12000);
    setScreen(640 * 15, 480 * 15);
    for (int i = 0; i < 4; ++i) dialogs().expectMessage(platform::OK);
    Startfrm& w = start();
    ASSERT_EQ(dialogs().shown().size(), 4);
    const platform::MessageBox& box = dialogs().lastMessage();
    EXPECT_EQ(box.title, "Program Display Option");
    EXPECT_EQ(box.icon, platform::Icon::Information);
    EXPECT_EQ(box.text,
              "Monitor Resolution Settings (Screen Area) and Program Size requirements are at least 800 by 600 or "
              "Higher.\rIf you do not set your screen resolution to this setting or higher this program will not "
              "function properly!");
    EXPECT_TRUE(w.isMaximized());
    EXPECT_EQ(record("GColor3.Fil", 35, 20).left(4), stringRecord("No"));
    EXPECT_EQ(w.ResizeGuard, 0);  // the nested loads hand the guard back
}

TEST_F(StartfrmTest, ScreenOfExactlyEightHundredBySixHundredIsEnough)
{
    // The boundary, exactly 12000 by 9000 twips, counts as enough and shows no message.
    setScreen(800 * 15, 600 * 15);
    start();
    EXPECT_TRUE(dialogs().shown().isEmpty());
}

TEST_F(StartfrmTest, ExitAnswers)
{
    storeDisplay("Yes", 9500, 12500);
    Startfrm& w = start();
    const QByteArray before = fileBytes("GColor3.Fil");

    // No and Cancel both keep the window open and write nothing, and each still clears ScratchNum
    // to 0.
    for (int answer : {int(platform::No), int(platform::Cancel)}) {
        Common1::ScratchNum = 2026;  // left by a window that handed on a year
        dialogs().expectMessage(answer);
        w.mOE_Click();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(fileBytes("GColor3.Fil"), before);
        EXPECT_EQ(Common1::ScratchNum, 0);
    }
    const platform::MessageBox& box = dialogs().lastMessage();
    EXPECT_EQ(box.text, "Do you wish to Exit Quillory?");
    EXPECT_EQ(box.title, "Exit");
    EXPECT_EQ(box.buttons, platform::Buttons::YesNoCancel);
    EXPECT_EQ(box.icon, platform::Icon::Question);
    EXPECT_EQ(box.defaultButton, 1);

    // The resize makes the window's size differ from what storeDisplay wrote. The values read
    // after Yes therefore show that the exit writes the current outer size.
    w.resize(w.width() + 40, w.height() + 20);
    settle();
    dialogs().expectMessage(platform::Yes);
    w.mOE_Click();
    EXPECT_EQ(record("GColor3.Fil", 35, 20).left(5), stringRecord("Yes"));
    qint16 h = 0, wd = 0;
    settings::ReadSettingInteger(settings::WinHeightRec, h);
    settings::ReadSettingInteger(settings::WinWidthRec, wd);
    EXPECT_EQ(h, platform::heightTwips(w));
    EXPECT_EQ(wd, platform::widthTwips(w));
}

// Exiting while maximised stores "No" and leaves the windowed height of 9500 from before, not the
// maximised size.
TEST_F(StartfrmTest, ExitMaximisedStoresFullScreenAndKeepsTheSize)
{
    storeDisplay("No", 9500, 12500);
    Startfrm& w = start();
    dialogs().expectMessage(platform::Yes);
    w.mOE_Click();
    EXPECT_EQ(record("GColor3.Fil", 35, 20).left(4), stringRecord("No"));
    qint16 h = 0;
    settings::ReadSettingInteger(settings::WinHeightRec, h);
    EXPECT_EQ(h, 9500);
}

// Escape on a selector button still asks the exit question. The answer No leaves the selector
// panel SSPanel4 up.
TEST_F(StartfrmTest, EscAsksTheExitQuestionEvenWithTheSelectorOpen)
{
    Startfrm& w = start();
    w.mOBC_Click();
    dialogs().expectMessage(platform::No);
    QTest::keyClick(w.SSCommand1[0], Qt::Key_Escape);
    EXPECT_EQ(dialogs().lastMessage().title, "Exit");
    EXPECT_TRUE(w.SSPanel4->isVisible());
}

// Three F1 presses are recorded in order: on a main-menu button, on a selector button once
// mOBC_Click has opened the selector, and on the window itself once the selector is closed again.
TEST_F(StartfrmTest, F1OpensTheTopicOfWhatIsInFront)
{
    Startfrm& w = start();
    QTest::keyClick(w.SSCommand1[2], Qt::Key_F1);
    w.mOBC_Click();
    QTest::keyClick(w.Command1[0], Qt::Key_F1);
    w.mOBC_Click();  // closes the selector again
    QTest::keyClick(&w, Qt::Key_F1);
    EXPECT_EQ(help().topics, (QList<int>{1000, 1001, 1000}));
}

// The two help items and the Help button record three topics in order. The web item hands
// Startfrm::WebSiteAddress to the browser exactly once and leaves the status text at "Main Menu".
TEST_F(StartfrmTest, HelpItemsAndWebSite)
{
    Startfrm& w = start();
    w.mHI->trigger();
    w.mHBR->trigger();
    w.SSCommand1[4]->click();
    EXPECT_EQ(help().topics, (QList<int>{1000, 1005, 1000}));
    w.mHWeb->trigger();
    EXPECT_EQ(browser().addresses, QStringList{Startfrm::WebSiteAddress});
    EXPECT_EQ(w.statusText(), "Main Menu");
}

TEST_F(StartfrmTest, MenusInOrder)
{
    Startfrm& w = start();
    // Lists each menu's action texts with '&' marking the access key, and a separator as "-".
    auto captions = [](QMenu* menu) {
        QStringList list;
        for (QAction* a : menu->actions()) list << (a->isSeparator() ? "-" : a->text());
        return list;
    };
    EXPECT_EQ(captions(w.mO),
              (QStringList{"&Background Selector", "&Program Display", "-", "&Family Name", "-", "E&xit"}));
    EXPECT_EQ(captions(w.mOP),
              (QStringList{"&Full Screen Display", "&Smaller Screen Display", "-", "&Default Screen Size"}));
    // For the mDI menu only the count and the first caption are fixed; for mHe only its first six
    // entries are.
    EXPECT_EQ(captions(w.mDI).size(), 5);
    EXPECT_EQ(captions(w.mDI)[0], "&Quillory");
    EXPECT_EQ(captions(w.mHe).mid(0, 6), (QStringList{"&Program Overview", "-", "&Backup and Restore Option", "-",
                                                      "&About Quillory", "-"}));
}

// Over the first set of controls the right button opens the mO menu. Once the selector is open,
// none of its controls, nor the menu bar, does.
TEST_F(StartfrmTest, RightClickPopupOnlyOverTheBackgroundAndTheReminder)
{
    Startfrm& w = start();
    // The right button asks the control under the pointer for its context menu, as the window
    // system does.
    auto popsUp = [&](QWidget* target) {
        // The event carries both the local and the global point, as the window system's own
        // right-click would.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), target->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(target, &event);
        const bool shown = w.mO->isVisible();
        // mO is hidden after each check, so every target starts with the menu closed.
        w.mO->hide();
        return shown;
    };
    // Shown by hand so both can receive the event; SSPanel2 is hidden at a first start.
    w.Image1->show();
    w.SSPanel2->show();
    for (QWidget* target : std::initializer_list<QWidget*>{w.FormArea, w.Image1, w.SSPanel2, w.Label2, w.Label3,
                                                           w.Label4, w.Label5, w.Command2, w.Command3})
        EXPECT_TRUE(popsUp(target)) << target->objectName().toStdString();
    w.mOBC_Click();
    for (QWidget* target : std::initializer_list<QWidget*>{w.Panel3D7, w.Panel3D7Caption, w.SSCommand1[0],
                                                           w.SSCommand1[5], w.Label6, w.SSPanel4, w.Command1[3],
                                                           w.Image3[0], w.menuBar()})
        EXPECT_FALSE(popsUp(target)) << target->objectName().toStdString();
}

TEST_F(StartfrmTest, MenuAccessKeysOpenTheirMenuAtTheFirstPress)
{
    Startfrm& w = start();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // Alt with O, P and H, sent to a main-menu button, must open mO, mDI and mHe on the first
    // press.
    const struct { Qt::Key key; QMenu* menu; } cases[] = {{Qt::Key_O, w.mO}, {Qt::Key_P, w.mDI}, {Qt::Key_H, w.mHe}};
    for (const auto& c : cases) {
        QTest::keyClick(w.SSCommand1[0], c.key, Qt::AltModifier);
        EXPECT_TRUE(c.menu->isVisible()) << c.menu->title().toStdString();
        QTest::keyClick(c.menu, Qt::Key_Escape);
        // Escape closes each menu, and the window is activated again so every key starts from an
        // active main window.
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    // The Help button keeps its caption and its click.
    EXPECT_EQ(w.SSCommand1[4]->text(), "&Help");
    w.SSCommand1[4]->click();
    EXPECT_EQ(help().topics, QList<int>{1000});
}

TEST_F(StartfrmTest, NoTwoControlsShareAnAccessKey)
{
    // Today's entry puts up the reminder panel, so its buttons join the checked captions.
    saveToday("", "Dentist");
    Startfrm& w = start();
    // Gathers the mnemonics of the three menu titles and the shortcuts of the visible buttons. A
    // key already seen goes into twice, so a key used three times shows up twice in the result.
    auto clashes = [&] {
        QStringList seen, twice;
        auto note = [&](const QKeySequence& key) {
            if (key.isEmpty()) return;
            const QString text = key.toString();
            (seen.contains(text) ? twice : seen) << text;
        };
        for (QMenu* menu : {w.mO, w.mDI, w.mHe}) note(QKeySequence::mnemonic(menu->title()));
        for (QAbstractButton* button : w.findChildren<QAbstractButton*>())
            if (button->isVisible()) note(button->shortcut());
        return twice;
    };
    ASSERT_TRUE(w.SSPanel2->isVisible());
    EXPECT_EQ(clashes(), QStringList());
    // The reminder is closed and the selector opened, and the check is run again with its buttons
    // visible.
    w.Command3_Click();
    w.mOBC_Click();
    EXPECT_EQ(clashes(), QStringList());
}

// Maximising a windowed start switches the mode to full screen in memory and ticks mOPF, yet
// leaves the stored mode record untouched.
TEST_F(StartfrmTest, MaximisingRemembersTheWindowedSizeButNotTheMode)
{
    storeDisplay("Yes", 9500, 12500);
    Startfrm& w = start();
    const QByteArray mode = record("GColor3.Fil", 35, 20);
    w.showMaximized();
    settle();
    EXPECT_EQ(Common1::SmallScreenMode, Common1::FullScreenDisplay);
    EXPECT_TRUE(w.mOPF->isChecked());
    EXPECT_EQ(record("GColor3.Fil", 35, 20), mode);  // still "Yes" until the program ends
    qint16 h = 0;
    // The windowed height is written now and matches Common1::WinHeight.
    settings::ReadSettingInteger(settings::WinHeightRec, h);
    EXPECT_EQ(h, Common1::WinHeight);
}

// Restoring from full screen writes "Yes" at once and applies the stored windowed size, within a
// frame's width.
TEST_F(StartfrmTest, RestoringFromFullScreenSwitchesToTheStoredWindowedSize)
{
    storeDisplay("No", 9600, 13000);
    Startfrm& w = start();
    ASSERT_TRUE(w.isMaximized());
    w.showNormal();
    settle();
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.isMaximized());
    EXPECT_EQ(Common1::SmallScreenMode, Common1::WindowedDisplay);
    EXPECT_EQ(record("GColor3.Fil", 35, 20).left(5), stringRecord("Yes"));
    EXPECT_NEAR(platform::heightTwips(w), 9600, 150);
    EXPECT_NEAR(platform::widthTwips(w), 13000, 150);
}

// The stored windowed size is the window's outer size; a window framed after the load applied
// the size must not grow by the frame at every run.
TEST_F(StartfrmTest, WindowedSizeRoundTripsThroughRuns)
{
    // All sizes are multiples of 15 twips (9000 is 600 pixels, 13050 is 870), so a whole-pixel
    // window can match them exactly, run after run.
    const struct { qint16 height, width; } cases[] = {{9000, 12000}, {9600, 13050}};
    for (const auto& c : cases) {
        storeDisplay("Yes", c.height, c.width);
        for (int run = 1; run <= 3; ++run) {
            SCOPED_TRACE(testing::Message() << c.height << " x " << c.width << ", run " << run);
            // Each run resets the globals as a new program start would; window.reset() at its end
            // closes the run.
            Common1::ResetAll();
            Common1::SplashShown = Common1::SplashWasShown;
            Startfrm& w = start();
            ASSERT_NE(w.frameGeometry().size(), w.geometry().size());  // framed
            EXPECT_EQ(platform::heightTwips(w), c.height);
            EXPECT_EQ(platform::widthTwips(w), c.width);
            dialogs().expectMessage(platform::Yes);
            w.mOE_Click();
            qint16 h = 0, wd = 0;
            settings::ReadSettingInteger(settings::WinHeightRec, h);
            settings::ReadSettingInteger(settings::WinWidthRec, wd);
            EXPECT_EQ(h, c.height);
            EXPECT_EQ(wd, c.width);
            window.reset();
        }
    }
}

// Minimising from full screen leaves a visible window that is neither minimised nor maximised,
// with "Yes" stored and the stored size applied.
TEST_F(StartfrmTest, MinimisingInFullScreenSwitchesToTheWindowedDisplay)
{
    storeDisplay("No", 9600, 13050);
    Startfrm& w = start();
    ASSERT_TRUE(w.isMaximized());
    w.showMinimized();
    settle();
    EXPECT_EQ(Common1::SmallScreenMode, Common1::WindowedDisplay);
    EXPECT_EQ(record("GColor3.Fil", 35, 20).left(5), stringRecord("Yes"));
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized));
    EXPECT_TRUE(w.mOPS->isChecked());
    EXPECT_EQ(platform::heightTwips(w), 9600);
    EXPECT_EQ(platform::widthTwips(w), 13050);
}

// A first start opens maximised; its restore button must give the program's windowed size on the
// screen, not a window as large as the screen.
TEST_F(StartfrmTest, RestoringTheFirstMaximisedWindowGivesTheWindowedSizeCentred)
{
    // normalGeometry is checked before any restore. It is 800 by 600 pixels centred on the screen,
    // though nothing was stored beforehand.
    Startfrm& w = start();
    ASSERT_TRUE(w.isMaximized());
    const QRect normal = w.normalGeometry();
    EXPECT_EQ(normal.width(), 12000 / 15);
    EXPECT_EQ(normal.height(), 9000 / 15);
    EXPECT_EQ(normal.center(), QRect(0, 0, 1920, 1080).center());

    w.showNormal();
    settle();
    EXPECT_FALSE(w.isMaximized());
    EXPECT_EQ(platform::heightTwips(w), 9000);
    EXPECT_EQ(platform::widthTwips(w), 12000);
    EXPECT_EQ(w.frameGeometry().center(), QRect(0, 0, 1920, 1080).center());
    // WinHeight follows the restored window even on a first start.
    EXPECT_EQ(Common1::WinHeight, 9000);
}

TEST_F(StartfrmTest, DraggingTheWindowSmallerRaisesItToTheMinimum)
{
    storeDisplay("Yes", 9000, 12000);
    Startfrm& w = start();
    const QByteArray stored = fileBytes("GColor3.Fil");
    // 10000 by 8000 twips is 666 by 533 pixels after integer division, under the minimum; the
    // window must end at least 12000 by 9000 twips.
    w.resize(10000 / 15, 8000 / 15);
    settle();
    EXPECT_GE(platform::heightTwips(w), 9000);
    EXPECT_GE(platform::widthTwips(w), 12000);
    EXPECT_EQ(Common1::WinHeight, platform::heightTwips(w));
    EXPECT_EQ(fileBytes("GColor3.Fil"), stored);  // remembered, stored only at the end of the run
}

// ---- Reminder ----

TEST_F(StartfrmTest, ReminderShowsForAnEntryInAnySlot)
{
    // An entry in slot 13 with no time still counts as an appointment.
    saveToday("", "Dentist", 13);
    Startfrm& w = start();
    EXPECT_EQ(Common1::ReminderFlag, Common1::TodayHasEntries);
    EXPECT_TRUE(w.SSPanel2->isVisible());
    EXPECT_TRUE(w.Timer2->isActive());
    EXPECT_EQ(w.Label2->text(), "December 12, 2026");
    EXPECT_EQ(w.Label3->text(), "You have an appointment or activity listed for today.");
    EXPECT_EQ(w.Label4->text(), "");
    // Label4 stays empty until the first tick. The fixture clock then reads 9:05 AM; at 0:07:30
    // the hour is shown as 12, in the 12-hour style.
    w.Timer2_Timer();
    EXPECT_EQ(w.Label4->text(), "9:05 AM");
    clock().set(QDateTime(QDate(2026, 12, 12), QTime(0, 7, 30)));
    w.Timer2_Timer();
    EXPECT_EQ(w.Label4->text(), "12:07 AM");
}

TEST_F(StartfrmTest, ReminderDateInTheDayFirstStyle)
{
    // en_GB gives the day-first date in the panel.
    setLocale("en_GB");
    saveToday("9:00 AM", "Dentist");
    Startfrm& w = start();
    EXPECT_EQ(w.Label2->text(), "12 December 2026");
}

TEST_F(StartfrmTest, NoReminderWithoutAnEntryText)
{
    // A time alone, or text of blanks only, gives no reminder.
    const struct { const char* time; const char* text; } cases[] = {{"", ""}, {"9:00 AM", ""}, {"", "   "}};
    for (const auto& c : cases) {
        // Every case resets the globals and rebuilds the window, and saveToday stores to the same
        // record number each time.
        Common1::ResetAll();
        Common1::SplashShown = Common1::SplashWasShown;
        saveToday(c.time, c.text);
        Startfrm& w = start();
        EXPECT_EQ(Common1::ReminderFlag, 0) << c.time << "|" << c.text;
        EXPECT_FALSE(w.SSPanel2->isVisible());
    }
}

TEST_F(StartfrmTest, NoYearFileIsCreatedEmptyAndShowsNothing)
{
    // With no year file, the start creates " 2026.Cal", with its leading blank, empty.
    start();
    EXPECT_EQ(Common1::ReminderFlag, 0);
    EXPECT_TRUE(fileExists(" 2026.Cal"));
    EXPECT_EQ(fileBytes(" 2026.Cal").size(), 0);
}

TEST_F(StartfrmTest, ReminderCloseEndsItForTheRun)
{
    saveToday("", "Dentist");
    Startfrm& w = start();
    // Close ends the reminder for the run.
    w.Command3->click();
    EXPECT_EQ(Common1::ReminderFlag, 0);
    EXPECT_FALSE(w.SSPanel2->isVisible());
    EXPECT_FALSE(w.Timer2->isActive());
    // Leaving for a working window and coming back shows no panel.
    w.SSCommand1[2]->click();
    settle();
    Forms::ToDo1().close();
    settle();
    EXPECT_FALSE(w.SSPanel2->isVisible());
}

TEST_F(StartfrmTest, OpeningThePlannerHidesTheReminderUntilTheMainWindowIsBack)
{
    saveToday("", "Dentist");
    Startfrm& w = start();
    // mFP hides the main window and its panel but keeps the reminder flag, so the panel returns
    // once the planner is closed.
    w.mFP->trigger();
    settle();
    EXPECT_FALSE(w.SSPanel2->isVisible());
    EXPECT_FALSE(w.isVisible());  // the planner took the main window's place
    EXPECT_EQ(Common1::ReminderFlag, Common1::TodayHasEntries);
    Forms::Zcalandar1().close();
    settle();
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.SSPanel2->isVisible());
}

// Closing a working window drops what the style drew for it; the main window, back in its place,
// draws every pixel as it did before the window opened.
TEST_F(StartfrmTest, MainWindowLooksTheSameAfterWorkingWindowsOpenedAndClosed)
{
    Startfrm& w = start();
    const QImage before = w.grab().toImage();
    // Button 2 opens twice, so a second opening of the same window is compared too. Each grab must
    // match the first pixel for pixel.
    for (const int button : {2, 6, 2}) {
        w.SSCommand1[button]->click();
        settle();
        ASSERT_FALSE(w.isVisible());
        for (WorkingWindow* open : WorkingWindow::loadedWindows()) open->close();
        settle();
        ASSERT_TRUE(w.isVisible());
        EXPECT_EQ(w.grab().toImage(), before) << "after the window of button " << button;
    }
}

// Behind the to-do list or the calendar maker nobody sees the reminder's clock: it waits, and the
// main window shows the time of its return at once, not a tick later.
TEST_F(StartfrmTest, ReminderClockWaitsBehindAWorkingWindowAndShowsTheTimeOnReturn)
{
    saveToday("", "Dentist");
    Startfrm& w = start();
    const struct {
        int button;
        QTime back;
        const char* shown;
    } cases[] = {{2, QTime(14, 41), "2:41 PM"}, {6, QTime(23, 59, 58), "11:59 PM"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        w.SSCommand1[c.button]->click();
        settle();
        ASSERT_FALSE(w.isVisible());  // the working window took the main window's place
        EXPECT_FALSE(w.Timer2->isActive());
        clock().set(QDateTime(QDate(2026, 12, 12), c.back));
        // The checks below run right after closing, before any settle(), so the time must be set
        // by the return itself.
        for (WorkingWindow* open : WorkingWindow::loadedWindows()) open->close();
        ASSERT_TRUE(w.isVisible());
        EXPECT_EQ(w.Label4->text(), c.shown);  // before any tick of the clock
        EXPECT_TRUE(w.Timer2->isActive());
        settle();
        EXPECT_TRUE(w.SSPanel2->isVisible());
        EXPECT_TRUE(w.Timer2->isActive());
    }
}

// A reminder ended while the window was hidden does not start its clock again on return.
TEST_F(StartfrmTest, ReminderClockStaysStoppedWhenTheReminderEndedMeanwhile)
{
    saveToday("", "Dentist");
    Startfrm& w = start();
    w.SSCommand1[2]->click();
    settle();
    ASSERT_FALSE(w.isVisible());
    // The reminder is ended while the main window is hidden. On return the timer stays off and
    // Label4 stays empty.
    w.Command3_Click();  // what Close does; the main window is still hidden
    Forms::ToDo1().close();
    settle();
    ASSERT_TRUE(w.isVisible());
    EXPECT_FALSE(w.Timer2->isActive());
    EXPECT_EQ(w.Label4->text(), "");
    EXPECT_FALSE(w.SSPanel2->isVisible());
}

TEST_F(StartfrmTest, ViewOpensThePlannerAndEndsTheReminder)
{
    saveToday("", "Dentist");
    Startfrm& w = start();
    // View opens the planner and clears the reminder flag, so no panel comes back after the
    // planner closes.
    w.Command2->click();
    settle();
    EXPECT_TRUE(Forms::Zcalandar1().isVisible());
    EXPECT_EQ(Common1::ReminderFlag, 0);
    Forms::Zcalandar1().close();
    settle();
    EXPECT_FALSE(w.SSPanel2->isVisible());
}

TEST_F(StartfrmTest, DisplayModeReRunNeitherRepeatsTheCheckNorTheSplash)
{
    saveToday("", "Dentist");
    Startfrm& w = start();
    w.Command3->click();
    // After Close, switching to the windowed display stores "Yes" and keeps the flag at 0.
    w.mOPS_Click();
    settle();
    EXPECT_EQ(Common1::ReminderFlag, 0);
    EXPECT_EQ(Common1::SmallScreenMode, Common1::WindowedDisplay);
    EXPECT_FALSE(w.isMaximized());
    EXPECT_EQ(record("GColor3.Fil", 35, 20).left(5), stringRecord("Yes"));
    // Full Screen Display when it is already ticked does nothing.
    w.mOPF_Click();
    settle();
    const QByteArray stored = fileBytes("GColor3.Fil");
    w.mOPF_Click();
    EXPECT_EQ(fileBytes("GColor3.Fil"), stored);
    EXPECT_TRUE(w.isMaximized());
}

// ---- Working windows ----

TEST_F(StartfrmTest, WorkingWindowTakesTheMainWindowsPlaceAndHandsItBack)
{
    // SSCommand1[6] opens Calendar Maker on the main window's frame. Moving it by (30, 20) before
    // closing moves the main window there, with its size kept.
    storeDisplay("Yes", 9000, 12000);
    Startfrm& w = start();
    const QRect before = w.frameGeometry();
    w.SSCommand1[6]->click();
    settle();
    Calendar& cal = Forms::Calendar();
    EXPECT_TRUE(cal.isVisible());
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(cal.windowTitle(), "Calendar Maker");
    EXPECT_EQ(cal.frameGeometry(), before);
    EXPECT_EQ(pointer().current(), platform::PointerKind::Default);

    cal.move(cal.x() + 30, cal.y() + 20);
    // What the working window left in the scratch values is cleared when the main window is back.
    Common1::ScratchInt = 7;
    Common1::ScratchNum = 2026;
    cal.close();
    settle();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(Common1::ScratchInt, 0);
    EXPECT_EQ(Common1::ScratchNum, 0);
    EXPECT_EQ(w.frameGeometry().topLeft(), before.topLeft() + QPoint(30, 20));
    EXPECT_EQ(w.frameGeometry().size(), before.size());
}

TEST_F(StartfrmTest, WorkingWindowsCentreTheirPanelWithTheToolbarHidden)
{
    storeDisplay("Yes", 9000, 12000);
    Startfrm& w = start();
    const int mainHeight = platform::heightTwips(w);
    const int mainWidth = platform::widthTwips(w);
    // Expected panel position in pixels, from twips. For example, a 9000-twip main window and a
    // panel 300 pixels tall give (4500 − 2250 − 500) / 15 = 116. The horizontal offset is 30 for
    // the to-do list and 60 for the calendar.
    auto expectCentred = [&](auto& working, int horizontalOffset) {
        const QFrame& panel = *working.Panel3D1;
        EXPECT_EQ(panel.y(), (mainHeight / 2 - panel.height() * 15 / 2 - 500) / 15);
        EXPECT_EQ(panel.x(), (mainWidth / 2 - panel.width() * 15 / 2 - horizontalOffset) / 15);
    };
    w.mFToDo->trigger();
    settle();
    expectCentred(Forms::ToDo1(), 30);
    Forms::ToDo1().close();
    settle();
    w.mFCal->trigger();
    settle();
    expectCentred(Forms::Calendar(), 60);
}

TEST_F(StartfrmTest, WorkingWindowClosedMinimisedHandsBackItsRestoredPosition)
{
    storeDisplay("Yes", 9000, 12000);
    Startfrm& w = start();
    const QRect before = w.frameGeometry();
    w.mFToDo->trigger();
    settle();
    ToDo1& todo = Forms::ToDo1();
    // The to-do window is closed while minimised; the main window must come back at its original
    // top-left.
    todo.showMinimized();
    settle();
    todo.close();
    settle();
    EXPECT_EQ(w.frameGeometry().topLeft(), before.topLeft());
}

// In full screen the planner opens maximised, and both working captions carry the family name
// "Lee".
TEST_F(StartfrmTest, WorkingWindowsAreMaximisedInTheFullScreenDisplay)
{
    ASSERT_TRUE(settings::WriteSettingString(settings::FamilyNameRec, "Lee"));
    Startfrm& w = start();
    w.mFP->trigger();
    settle();
    EXPECT_TRUE(Forms::Zcalandar1().isMaximized());
    EXPECT_EQ(Forms::Zcalandar1().windowTitle(), "Lee Quillory");
    w.mFToDo->trigger();
    settle();
    EXPECT_EQ(Forms::ToDo1().windowTitle(), "Lee To Do List");
}

TEST_F(StartfrmTest, ExitClosesOpenWorkingWindowsFirst)
{
    Startfrm& w = start();
    w.mFToDo->trigger();
    settle();
    ASSERT_EQ(WorkingWindow::loadedWindows().size(), 1);
    // Yes closes the open to-do window before the program ends.
    dialogs().expectMessage(platform::Yes);
    w.mOE_Click();
    EXPECT_TRUE(WorkingWindow::loadedWindows().isEmpty());
    EXPECT_FALSE(Forms::ToDo1().isVisible());
}

TEST_F(StartfrmTest, TheWindowOpenerOpensTheRealWindows)
{
    start();
    windows::WindowOpener& opener = windows::opener();
    // isLoaded is false before show, true while the planner is shown, and false after it is
    // closed.
    EXPECT_FALSE(opener.isLoaded(windows::FormId::Zcalandar1));
    opener.show(windows::FormId::Zcalandar1);
    settle();
    EXPECT_TRUE(opener.isLoaded(windows::FormId::Zcalandar1));
    EXPECT_TRUE(Forms::Zcalandar1().isVisible());
    Forms::Zcalandar1().close();
    settle();
    EXPECT_FALSE(opener.isLoaded(windows::FormId::Zcalandar1));
}

}  // namespace

namespace {

// The opener shows the backup window modally for the planner's request and hands back its result.
TEST_F(StartfrmTest, OpenerShowsTheBackupWindowModally)
{
    // Restore mode for the 2026 year file decides the backup window's caption.
    Common1::BackupFileCode = Common1::RestoreYearFile;
    Common1::BackupMode = Common1::BackupModeRestore;
    Common1::ScratchNum = 2026;
    QString caption;
    bool loaded = false;
    // The user closes it once it is up.
    QTimer user;
    // Runs inside the modal loop. It waits until a modal widget exists, then stops itself so it
    // records and closes only once.
    QObject::connect(&user, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) return;
        user.stop();
        caption = w->windowTitle();
        loaded = windows::opener().isLoaded(windows::FormId::Backup1);
        w->close();
    });
    user.start(10);
    // A plain close makes showModal return 0, and the backup codes are cleared to 0 afterwards.
    EXPECT_EQ(windows::opener().showModal(windows::FormId::Backup1), 0);
    EXPECT_EQ(caption, "Restore 2026 Quillory File from Backup Media");
    EXPECT_TRUE(loaded);
    EXPECT_FALSE(windows::opener().isLoaded(windows::FormId::Backup1));
    EXPECT_EQ(Common1::BackupFileCode, 0);
    EXPECT_EQ(Common1::BackupMode, 0);
}

}  // namespace

namespace {

// With the reminder panel or the Background Selector up, an access key reaches only what the user
// can see and use, and no two usable captions share a letter.
TEST_F(StartfrmTest, AccessKeysReachOnlyWhatTheUserCanSeeAndUse)
{
    saveToday("", "Dentist");
    Startfrm& w = start();
    // The states are applied in order on one window: the reminder as loaded, then Close ends it,
    // then the selector opens. The access-key check runs after each.
    const struct {
        const char* state;
        std::function<void()> open;
    } states[] = {
        {"reminder", [] {}},
        {"main menu", [&] { w.Command3_Click(); }},
        {"background selector", [&] { w.mOBC_Click(); }},
    };
    for (const auto& s : states) {
        SCOPED_TRACE(s.state);
        s.open();
        settle();
        testing_support::expectAccessKeysReachOnlyUsableControls(&w);
    }
}

}  // namespace
