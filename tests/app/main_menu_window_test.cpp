/*
 * Exercises the main menu window through a fixture that resets the program's shared state, creates
 * the holder of the working windows and starts a fresh main window for each test. Helpers write
 * display settings, save a day record for 12 December 2026 (the test clock's date), age directory
 * entries and read fixed-length records back from the settings files. The tests cover the first
 * start, display modes and the stored windowed size in twips, the exit question, the folder checks
 * and the removal of stale save temporaries, the reminder panel, menus and access keys, and
 * working windows that take the main window's place and hand its geometry back. Sizes convert at
 * 15 twips per pixel on a 1920 by 1080 pixel test screen, as the expected numbers show.
 */
#include "app/main_menu_window.h"
#include "app/program_windows.h"
#include "calendar/calendar_maker_window.h"
#include "common/settings_store.h"
#include "common/shared.h"
#include "data/day_record.h"
#include "planner/planner_window.h"
#include "platform/file_faults.h"
#include "platform/program_folder.h"
#include "platform/widgets/window_geometry.h"
#include "support/fixture.h"
#include "support/keys.h"
#include "support/main_menu_window_controls.h"
#include "todo/todo_window.h"
#include "windows/window_opener.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>

#include <sys/stat.h>
#include <sys/time.h>

using testing_support::ProgramTest;

using namespace testing_support::main_menu_window;

namespace {

// Fixture for every test in the file. It owns the main window and the working-window holder so
// that SetUp and TearDown decide when each is built and destroyed.
class MainMenuWindowTest : public ProgramTest {
protected:
    // The base setup runs first. resetAll then clears globals left by an earlier test, and
    // SplashShown is set after the reset because the reset would otherwise undo it.
    void SetUp() override
    {
        ProgramTest::SetUp();
        shared::resetAll();
        shared::SplashShown = true;  // the splash has its own tests
        // Built fresh for each test so that the to-do, planner and calendar maker windows reached
        // through program_windows start unloaded.
        programWindows_.emplace();
    }
    void TearDown() override
    {
        // Working windows are closed while the main window and the holder still exist, since
        // closing one hands the main window's place back.
        for (WorkingWindow* w : WorkingWindow::loadedWindows()) w->close();
        window.reset();
        programWindows_.reset();
        ProgramTest::TearDown();
    }

    // Replaces any earlier main window; the unique_ptr destroys the old one. settle lets queued
    // events run, so state and geometry are final before the test checks them. The returned
    // reference dangles once window is reset.
    MainMenuWindow& start()
    {
        window = std::make_unique<MainMenuWindow>();
        window->loadAndShow();
        settle();
        return *window;
    }
    // Gives the entry (a link itself, not what it points to) a last-write time `seconds` before now.
    void age(const QString& name, int seconds)
    {
        // Uses the test clock, not the system time. For example, age(name, 120) sets the entry to
        // two minutes before the clock's now, and age(name, 0) sets it to now.
        const qint64 at = clock().now().addSecs(-seconds).toSecsSinceEpoch();
        // Access and modification times both get the same whole second, with zero microseconds.
        const timeval times[2] = {{time_t(at), 0}, {time_t(at), 0}};
        // lutimes acts on a symbolic link itself, so a dangling link can be aged too. A failure
        // stops only this helper and names the entry.
        ASSERT_EQ(::lutimes(QFile::encodeName(path(name)).constData(), times), 0) << name.toStdString();
    }
    // Records are numbered from 1. For example, record("GColor3.Fil", 36, 20) is bytes 700 to 719.
    // A file shorter than that gives fewer bytes or none.
    QByteArray record(const QString& file, int n, int length) { return fileBytes(file).mid((n - 1) * length, length); }
    // Builds the expected start of a stored string: a byte holding the length, a zero byte, then
    // the text. "Yes" gives five bytes and "No" four, which is why the tests compare left(5) and
    // left(4).
    static QByteArray stringRecord(const char* text)
    {
        const QByteArray t(text);
        return QByteArray(1, char(t.size())) + QByteArray(1, '\0') + t;
    }
    // Writes the mode and the windowed height and width in twips before start reads them. A failed
    // write ends only this helper, so the test goes on.
    void storeDisplay(const QString& mode, qint16 height, qint16 width)
    {
        ASSERT_TRUE(settings::writeSettingString(settings::DisplayModeRec, mode));
        ASSERT_TRUE(settings::writeSettingInteger(settings::WinHeightRec, height));
        ASSERT_TRUE(settings::writeSettingInteger(settings::WinWidthRec, width));
    }
    // Stores one day record for 12 December 2026 in the 2026 year file. Only the chosen slot holds
    // a time and text, and the day is flagged "Full".
    void saveToday(const QString& time, const QString& text, int slot = 0)
    {
        data::DayRecord day;
        // Every slot is blanked at its field width first, so nothing but the chosen slot can count
        // as an entry.
        for (int i = 0; i < data::DaySlotCount; ++i) {
            day.SlotTime[i] = data::DayRecord::fitField("", data::SlotTimeWidth);
            day.SlotText[i] = data::DayRecord::fitField("", data::SlotTextWidth);
        }
        // fitField brings each value to its field's fixed width. An empty time with a text, as
        // most reminder tests use, is enough to produce a reminder.
        day.SlotTime[slot] = data::DayRecord::fitField(time, data::SlotTimeWidth);
        day.SlotText[slot] = data::DayRecord::fitField(text, data::SlotTextWidth);
        day.DayFlag = data::DayRecord::fitField("Full", data::DayFlagWidth);
        ASSERT_TRUE(data::storeDayRecord(2026, data::dayRecordNumber(QDate(2026, 12, 12)), day));
    }

    // Tests hold the reference that start returns. WindowedSizeRoundTripsThroughRuns resets this
    // pointer between runs, and a new start then builds a new window.
    std::unique_ptr<MainMenuWindow> window;
    std::optional<program_windows::ProgramWindows> programWindows_;
};

// With nothing stored, the window starts maximised with the USA date style and the blue backdrop.
// It creates the four settings files checked below and shows no reminder.
TEST_F(MainMenuWindowTest, FirstStartInAnEmptyFolder)
{
    MainMenuWindow& w = start();
    EXPECT_TRUE(w.isMaximized());
    EXPECT_EQ(shared::CurrentDisplay, shared::DisplayMode::FullScreen);
    EXPECT_EQ(w.windowTitle(), "Quillory");
    EXPECT_EQ(w.statusText(), "Main Menu");
    EXPECT_FALSE(reminderPanel(w)->isVisible());
    // No year file exists yet, so today has no entries.
    EXPECT_FALSE(w.testState().todayHasEntries);
    EXPECT_EQ(shared::DateStyle, "USA");
    EXPECT_EQ(w.backColor(), QColor(0, 0, 255));  // the first-start backdrop, bright blue
    for (const char* name : {"GColor3.Fil", "KOLVNAME.FIL", "GKOLV1.Fil", "GColor1.Fil"})
        EXPECT_TRUE(fileExists(name)) << name;
    // Its first resize, maximised, remembers the (still zero) windowed size.
    EXPECT_EQ(record("GColor3.Fil", 36, 20).left(2), QByteArray(2, '\0'));
    EXPECT_TRUE(fullScreenAction(w)->isChecked());
    EXPECT_FALSE(smallerScreenAction(w)->isChecked());
    EXPECT_EQ(shared::PrintFontUnderline, settings::StoredVariant::fromBoolean(false));
    EXPECT_EQ(pointer().current(), platform::PointerKind::Default);
}

// The stored height of 5000 is below the minimum of 9000 and is raised to it; the width of 20000
// is kept.
TEST_F(MainMenuWindowTest, WindowedDisplayRaisesTheStoredSizeAndCentres)
{
    storeDisplay("Yes", 5000, 20000);
    MainMenuWindow& w = start();
    EXPECT_FALSE(w.isMaximized());
    EXPECT_EQ(shared::CurrentDisplay, shared::DisplayMode::Windowed);
    // Within a frame's width: sizes are set before the window has its frame, in whole pixels.
    const int frame = 150;
    // The expected sizes are in twips: 9000 twips is 600 pixels and 20000 twips is about 1333
    // pixels.
    EXPECT_NEAR(platform::heightTwips(w), 9000, frame);
    EXPECT_NEAR(platform::widthTwips(w), 20000, frame);
    // Centring on 1920 by 1080 pixels, which is 28800 by 16200 twips: left = (28800 - 20000) / 2 =
    // 4400 and top = (16200 - 9000) / 2 = 3600.
    EXPECT_NEAR(platform::leftTwips(w), (1920 * 15 - 20000) / 2, frame);
    EXPECT_NEAR(platform::topTwips(w), (1080 * 15 - 9000) / 2, frame);
    EXPECT_TRUE(smallerScreenAction(w)->isChecked());
}

// A stored family name prefixes the caption. An empty answer followed by Yes deletes the name and
// puts the bare caption back.
TEST_F(MainMenuWindowTest, FamilyNameShowsInTheCaption)
{
    ASSERT_TRUE(settings::writeSettingString(settings::FamilyNameRec, "Lee"));
    MainMenuWindow& w = start();
    EXPECT_EQ(w.windowTitle(), "Lee Quillory");

    dialogs().expectInput("");
    dialogs().expectMessage(platform::Yes);  // delete the name
    w.askFamilyName();
    EXPECT_EQ(w.windowTitle(), "Quillory");
    EXPECT_EQ(w.statusText(), "Main Menu");
    // The first record of KOLVNAME.FIL now starts with a zero length, in the string layout that
    // stringRecord builds.
    EXPECT_EQ(record("KOLVNAME.FIL", 1, 40).left(2), QByteArray(2, '\0'));
}

// The next write fails, so saving "Jones" fails. The OK answers the error message titled Family
// Name, and the caption and the shared name both keep "Lee".
TEST_F(MainMenuWindowTest, AFamilyNameThatCannotBeSavedLeavesTheCaptionAsItWas)
{
    ASSERT_TRUE(settings::writeSettingString(settings::FamilyNameRec, "Lee"));
    MainMenuWindow& w = start();
    dialogs().expectInput("Jones");
    dialogs().expectMessage(platform::OK);
    platform::FileFaults::failNext(platform::FileFaults::Write);
    w.askFamilyName();
    EXPECT_EQ(dialogs().lastMessage().title, "Family Name");
    EXPECT_EQ(w.windowTitle(), "Lee Quillory");
    EXPECT_EQ(shared::FamilyName, "Lee");
    EXPECT_EQ(w.statusText(), "Main Menu");
}

TEST_F(MainMenuWindowTest, AProgramFolderThatCannotBeWrittenIsToldOnceAtTheStart)
{
    // Opens for writing fail throughout the test, as the empty folder at the end confirms.
    platform::FileFaults::failNext(platform::FileFaults::OpenForWriting, 1000);
    dialogs().expectMessage(platform::OK);
    MainMenuWindow& w = start();
    // Exactly one message at the start: the folder warning.
    ASSERT_EQ(dialogs().shown().size(), 1);
    const platform::MessageBox& box = dialogs().lastMessage();
    // "\r" separates the two lines of the message. The text names the program folder's full path.
    EXPECT_EQ(box.text, "The program folder " + folder() +
                            " cannot be written.\rNothing can be saved until it can. Check the folder and its "
                            "permissions, then start Quillory again.");
    EXPECT_EQ(box.title, "Quillory");
    EXPECT_EQ(box.buttons, platform::Buttons::OKOnly);
    EXPECT_EQ(box.icon, platform::Icon::Critical);
    EXPECT_EQ(w.statusText(), "Main Menu");

    // The load runs again for a change of display mode; the message does not.
    w.useSmallerScreenDisplay();
    settle();
    EXPECT_EQ(dialogs().shown().size(), 1);
    // Hidden files are listed too, so a temporary left behind by a failed save would show here.
    EXPECT_TRUE(QDir(folder()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(MainMenuWindowTest, TheFolderCheckLeavesNothingBehindInAWritableFolder)
{
    start();
    // AllEntries with Hidden and System catches any kind of entry the check could leave, not just
    // regular files.
    const QStringList before = QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
    // Called directly after the start so that the check itself runs once more against the
    // snapshot.
    EXPECT_TRUE(platform::ProgramFolder::canWrite());
    EXPECT_EQ(QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System), before);
}

// Earlier versions checked the folder under one fixed name; a link of that name to a file elsewhere
// had that file written over at every start. Now the start neither writes there nor says a word.
TEST_F(MainMenuWindowTest, TheFolderCheckDoesNotWriteThroughALinkOfTheOldCheckName)
{
    // The outside file lives in a temporary directory that is removed when the test ends.
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const QString outside = elsewhere.filePath("diary.txt");
    {
        QFile file(outside);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write("my diary\n"), 9);
    }
    // The link carries the check name inside the program folder and points at the outside file.
    ASSERT_TRUE(QFile::link(outside, path(".Quillory-write-check")));
    start();
    // No message means the folder still counts as writable.
    EXPECT_TRUE(dialogs().shown().isEmpty());
    // The link itself is not replaced.
    EXPECT_EQ(QFileInfo(path(".Quillory-write-check")).symLinkTarget(), outside);
    QFile file(outside);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The content must match byte for byte.
    EXPECT_EQ(file.readAll(), "my diary\n");
}

// Left in the program folder, two minutes old -> whether the start removes it. Only the program's own
// temporaries (".<name>.quillory-save-<six characters>") go. A copy a person keeps beside a file, under
// any name (those of the table were lost at a start in earlier versions), stays; so do the temporaries
// of the form earlier versions used ("<name>.<six characters>"), which a person may have chosen too.
TEST_F(MainMenuWindowTest, TheStartRemovesStaleSaveTemporariesAndNothingElse)
{
    // Each entry is a name and whether the start must remove it. Every one is written with one
    // byte and aged two minutes below.
    const struct {
        const char* name;
        bool removed;
    } files[] = {
        {".TODOActv.FIL.quillory-save-tFgoKx", true},
        {".TODONAME.FIL.quillory-save-a1B2c3", true},
        {".202612.Fil.quillory-save-XyZabc", true},
        {". 2026.Cal.quillory-save-QwErTy", true},
        {".CustomDict1.dct.quillory-save-abcdef", true},
        {".Quillory-write-check.quillory-save-ABCDEF", true},
        {".ToDoList.xls.quillory-save-abcdef", true},  // an export into the program folder, killed
        // Copies people keep.
        {"TODOActv.FIL.backup", false},
        {"todoactv.fil.backup", false},
        {"TODOActv.FIL.copy01", false},
        {"TODOActv.FIL.Monday", false},
        {"TODONAME.FIL.myCopy", false},
        {"TODONAME.FIL.saved1", false},
        {"202612.Fil.before", false},
        {"202612.Fil.backup", false},
        {"202612.FIL.backup", false},
        {"201903.fil.backup", false},
        {" 2026.Cal.backup", false},
        {" 2025.Cal.saved1", false},
        {"CustomDict1.dct.backup", false},
        {"CustomDict1.dct.saved1", false},
        // Temporaries of earlier versions, and the old check name.
        {"TODOActv.FIL.tFgoKx", false},
        {" 2026.Cal.QwErTy", false},
        {".Quillory-write-check.ABCDEF", false},
        {".Quillory-write-check", false},
        // Near misses of the program's form.
        {"TODOActv.FIL.quillory-save-tFgoKx", false},    // not hidden
        {".TODOActv.FIL.quillory-save-tFgoK", false},    // five characters
        {".TODOActv.FIL.quillory-save-tFgoKxy", false},  // seven
        {".TODOActv.FIL.quillory-save-tF-oKx", false},
        {".TODOActv.FIL.QUILLORY-SAVE-tFgoKx", false},
        {".TODOActv.FIL.quillory-save-tFgoKx.old", false},
        {"..quillory-save-tFgoKx", false},  // no file's name
        // The program's files.
        {"TODOActv.FIL", false},
        {" 2026.Cal", false},
        {"CustomDict1.dct", false},
        {"notes.txt", false},
    };
    // All named entries are regular files two minutes old, so the name alone decides their fate.
    for (const auto& f : files) {
        writeFile(f.name, "x");
        age(f.name, 120);
    }
    // Entries of the form that are no regular file: a FIFO, a dangling link, a link made a second
    // before the start, a folder.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path(".TODOActv.FIL.quillory-save-fifo12")).constData(), 0600), 0);
    // gone.txt is never created, so this link dangles.
    ASSERT_TRUE(QFile::link(path("gone.txt"), path(".TODOActv.FIL.quillory-save-dangle")));
    ASSERT_TRUE(QFile::link(path("gone.txt"), path(".TODOActv.FIL.quillory-save-young1")));
    ASSERT_TRUE(QDir(folder()).mkdir(".TODOActv.FIL.quillory-save-folder"));
    for (const char* name : {".TODOActv.FIL.quillory-save-fifo12", ".TODOActv.FIL.quillory-save-dangle",
                             ".TODOActv.FIL.quillory-save-folder"})
        age(name, 120);
    age(".TODOActv.FIL.quillory-save-young1", 1);
    writeFile(".TODOActv.FIL.quillory-save-young2", "x");  // written just now by another copy of the program
    age(".TODOActv.FIL.quillory-save-young2", 0);

    start();
    // A removed entry must be gone and a kept entry must still be there; the name is printed on
    // failure.
    for (const auto& f : files) EXPECT_EQ(fileExists(f.name), !f.removed) << f.name;
    for (const char* name : {".TODOActv.FIL.quillory-save-fifo12", ".TODOActv.FIL.quillory-save-young1",
                             ".TODOActv.FIL.quillory-save-dangle", ".TODOActv.FIL.quillory-save-folder",
                             ".TODOActv.FIL.quillory-save-young2"})
        EXPECT_TRUE(QFileInfo(path(name)).isSymLink() || QFileInfo::exists(path(name))) << name;
}

// With every write failing, "No" in the stored display mode starts the window maximised. Later
// mode changes work for the run, while the settings file stays as it was and only the folder
// message appears.
TEST_F(MainMenuWindowTest, ADisplayModeThatCannotBeStoredHoldsForTheRun)
{
    storeDisplay("No", 9600, 13000);
    // A snapshot of the settings file before the start, compared at the end.
    const QByteArray stored = fileBytes("GColor3.Fil");
    platform::FileFaults::failNext(platform::FileFaults::OpenForWriting, 1000);
    dialogs().expectMessage(platform::OK);  // the program folder cannot be written
    MainMenuWindow& w = start();
    ASSERT_TRUE(w.isMaximized());

    // Leaving the full-screen display reads no stale "No" back, so it does not maximise again.
    w.showNormal();
    settle();
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.isMaximized());
    EXPECT_EQ(shared::CurrentDisplay, shared::DisplayMode::Windowed);
    EXPECT_NEAR(platform::heightTwips(w), 9600, 150);

    w.useFullScreenDisplay();
    settle();
    EXPECT_TRUE(w.isMaximized());
    w.useSmallerScreenDisplay();
    settle();
    EXPECT_FALSE(w.isMaximized());
    EXPECT_TRUE(smallerScreenAction(w)->isChecked());
    // None of the mode changes reached the file.
    EXPECT_EQ(fileBytes("GColor3.Fil"), stored);
    EXPECT_EQ(dialogs().shown().size(), 1);
}

// One window is reused; probeDateStyle is called directly for each locale without a load. Of these
// cases only en_US gives "USA".
TEST_F(MainMenuWindowTest, DateStyleFollowsTheLocale)
{
    const struct {
        const char* locale;
        const char* style;
    } cases[] = {{"en_US", "USA"}, {"en_GB", "OTHER"}, {"de_DE", "OTHER"}, {"sv_SE", "OTHER"}};
    MainMenuWindow w;
    for (const auto& c : cases) {
        setLocale(c.locale);
        w.probeDateStyle();
        EXPECT_EQ(shared::DateStyle, c.style) << c.locale;
    }
}

// The default size is derived from the screen size in twips: a 16000 by 12000 screen gives 11200
// by 15100, and 12000 by 9000 gives 8800 by 11800. The stored mode becomes windowed.
TEST_F(MainMenuWindowTest, DefaultScreenSizeDependsOnTheScreen)
{
    const struct {
        int screenW, screenH, height, width;
    } cases[] = {
        {16000, 12000, 11200, 15100},
        {12000, 9000, 8800, 11800},
    };
    for (const auto& c : cases) {
        setScreen(c.screenW, c.screenH);
        // Each case replaces the window from the earlier case.
        MainMenuWindow& w = start();
        w.useDefaultScreenSize();
        settle();
        qint16 h = 0, wd = 0;
        settings::readSettingInteger(settings::WinHeightRec, h);
        settings::readSettingInteger(settings::WinWidthRec, wd);
        EXPECT_EQ(h, c.height);
        EXPECT_EQ(wd, c.width);
        // Record 35 holds the display mode; "Yes" is the windowed mode, as storeDisplay("Yes")
        // leads to Windowed elsewhere.
        EXPECT_EQ(record("GColor3.Fil", 35, 20).left(5), stringRecord("Yes"));
        EXPECT_EQ(shared::CurrentDisplay, shared::DisplayMode::Windowed);
        EXPECT_FALSE(w.isMaximized());
        // The load raises what it applies to the minimum windowed size.
        EXPECT_GE(platform::heightTwips(w), 9000);
        EXPECT_GE(platform::widthTwips(w), 12000);
    }
}

// 640 by 480 pixels is 9600 by 7200 twips, below 800 by 600. The warning appears four times, and
// the window falls back to full screen with "No" stored.
TEST_F(MainMenuWindowTest, SmallScreenGivesTheMessageFourTimesAndFullScreen)
{
    storeDisplay("Yes", 9000, 12000);
    setScreen(640 * 15, 480 * 15);
    for (int i = 0; i < 4; ++i) dialogs().expectMessage(platform::OK);
    MainMenuWindow& w = start();
    // Exactly four messages, each answered with OK.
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
    EXPECT_FALSE(w.testState().loadRunning);  // the nested loads hand the guard back
}

// 12000 by 9000 twips is exactly 800 by 600 pixels, and that boundary raises no warning.
TEST_F(MainMenuWindowTest, ScreenOfExactlyEightHundredBySixHundredIsEnough)
{
    setScreen(800 * 15, 600 * 15);
    start();
    EXPECT_TRUE(dialogs().shown().isEmpty());
}

// No and Cancel each keep the window open and the settings file untouched. Yes stores "Yes" and
// the current outer size in twips. The default button is the second one, at index 1.
TEST_F(MainMenuWindowTest, ExitAnswers)
{
    storeDisplay("Yes", 9500, 12500);
    MainMenuWindow& w = start();
    const QByteArray before = fileBytes("GColor3.Fil");

    // Both refusing answers are tried in turn, each against the same snapshot.
    for (int answer : {int(platform::No), int(platform::Cancel)}) {
        dialogs().expectMessage(answer);
        w.exitProgram();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(fileBytes("GColor3.Fil"), before);
    }
    const platform::MessageBox& box = dialogs().lastMessage();
    EXPECT_EQ(box.text, "Do you wish to Exit Quillory?");
    EXPECT_EQ(box.title, "Exit");
    EXPECT_EQ(box.buttons, platform::Buttons::YesNoCancel);
    EXPECT_EQ(box.icon, platform::Icon::Question);
    EXPECT_EQ(box.defaultButton, 1);

    // The resize by 40 by 20 pixels makes the stored size differ from the start, which proves exit
    // stores the current size.
    w.resize(w.width() + 40, w.height() + 20);
    settle();
    dialogs().expectMessage(platform::Yes);
    w.exitProgram();
    EXPECT_EQ(record("GColor3.Fil", 35, 20).left(5), stringRecord("Yes"));
    qint16 h = 0, wd = 0;
    settings::readSettingInteger(settings::WinHeightRec, h);
    settings::readSettingInteger(settings::WinWidthRec, wd);
    EXPECT_EQ(h, platform::heightTwips(w));
    EXPECT_EQ(wd, platform::widthTwips(w));
}

// Exiting while maximised stores "No" but leaves the stored windowed height at 9500 rather than
// the screen's height.
TEST_F(MainMenuWindowTest, ExitMaximisedStoresFullScreenAndKeepsTheSize)
{
    storeDisplay("No", 9500, 12500);
    MainMenuWindow& w = start();
    dialogs().expectMessage(platform::Yes);
    w.exitProgram();
    EXPECT_EQ(record("GColor3.Fil", 35, 20).left(4), stringRecord("No"));
    qint16 h = 0;
    settings::readSettingInteger(settings::WinHeightRec, h);
    EXPECT_EQ(h, 9500);
}

// Esc reaches the exit question even with the Background Selector open. The answer No leaves the
// selector showing.
TEST_F(MainMenuWindowTest, EscAsksTheExitQuestionEvenWithTheSelectorOpen)
{
    MainMenuWindow& w = start();
    w.toggleBackgroundSelector();
    dialogs().expectMessage(platform::No);
    QTest::keyClick(menuButtons(w, 0), Qt::Key_Escape);
    EXPECT_EQ(dialogs().lastMessage().title, "Exit");
    EXPECT_TRUE(backgroundSelectorPanel(w)->isVisible());
}

// F1 asks for the topic of the control in front: a menu button, then a selector button, then the
// window once the selector is closed. The first and last requests expect the same topic.
TEST_F(MainMenuWindowTest, F1OpensTheTopicOfWhatIsInFront)
{
    MainMenuWindow& w = start();
    QTest::keyClick(menuButtons(w, 2), Qt::Key_F1);
    w.toggleBackgroundSelector();
    QTest::keyClick(selectorButtons(w, 0), Qt::Key_F1);
    w.toggleBackgroundSelector();  // closes the selector again
    QTest::keyClick(&w, Qt::Key_F1);
    EXPECT_EQ(help().topics, (QList<int>{1000, 1001, 1000}));
}

// The two help items and the Help button each request a topic in order. The web site item opens
// the address exactly once and leaves the status text alone.
TEST_F(MainMenuWindowTest, HelpItemsAndWebSite)
{
    MainMenuWindow& w = start();
    overviewAction(w)->trigger();
    backupHelpAction(w)->trigger();
    menuButtons(w, 4)->click();
    EXPECT_EQ(help().topics, (QList<int>{1000, 1005, 1000}));
    webSiteAction(w)->trigger();
    EXPECT_EQ(browser().addresses, QStringList{MainMenuWindow::WebSiteAddress});
    EXPECT_EQ(w.statusText(), "Main Menu");
}

TEST_F(MainMenuWindowTest, MenusInOrder)
{
    MainMenuWindow& w = start();
    // Lists the captions in order, with "-" standing for each separator.
    auto captions = [](QMenu* menu) {
        QStringList list;
        for (QAction* a : menu->actions()) list << (a->isSeparator() ? "-" : a->text());
        return list;
    };
    EXPECT_EQ(captions(optionsMenu(w)),
              (QStringList{"&Background Selector", "&Program Display", "-", "&Family Name", "-", "E&xit"}));
    EXPECT_EQ(captions(displayMenu(w)),
              (QStringList{"&Full Screen Display", "&Smaller Screen Display", "-", "&Default Screen Size"}));
    // The Functions menu must have five entries, starting with "&Quillory".
    EXPECT_EQ(captions(functionsMenu(w)).size(), 5);
    EXPECT_EQ(captions(functionsMenu(w))[0], "&Quillory");
    // Only the first six entries of the Help menu are checked.
    EXPECT_EQ(captions(helpMenu(w)).mid(0, 6),
              (QStringList{"&Program Overview", "-", "&Backup and Restore Option", "-", "&About Quillory", "-"}));
}

// A context menu event over the background or the reminder panel's parts opens the Options menu.
// Over the title, the buttons, the selector or the menu bar it does not.
TEST_F(MainMenuWindowTest, RightClickPopupOnlyOverTheBackgroundAndTheReminder)
{
    MainMenuWindow& w = start();
    // The right button asks the control under the pointer for its context menu, as the window
    // system does.
    auto popsUp = [&](QWidget* target) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), target->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(target, &event);
        // The menu is hidden again so that the next target starts with it closed.
        const bool shown = optionsMenu(w)->isVisible();
        optionsMenu(w)->hide();
        return shown;
    };
    // The image and the panel are shown explicitly so that they can receive the event.
    backdropImage(w)->show();
    reminderPanel(w)->show();
    for (QWidget* target : std::initializer_list<QWidget*>{
             clientArea(w), backdropImage(w), reminderPanel(w), reminderDateLabel(w), reminderText(w), reminderClock(w),
             reminderClickArea(w), viewReminderButton(w), closeReminderButton(w)})
        EXPECT_TRUE(popsUp(target)) << target->objectName().toStdString();
    // The selector is opened so that its controls are visible for the second set of targets.
    w.toggleBackgroundSelector();
    for (QWidget* target : std::initializer_list<QWidget*>{
             titlePanel(w), titleCaption(w), menuButtons(w, 0), menuButtons(w, 5), versionLabel(w),
             backgroundSelectorPanel(w), selectorButtons(w, 3), thumbnails(w, 0), w.menuBar()})
        EXPECT_FALSE(popsUp(target)) << target->objectName().toStdString();
}

// Alt plus a letter on a menu button opens the matching menu on the first press. Escape closes the
// menu, and the window is activated again so the next key goes to it.
TEST_F(MainMenuWindowTest, MenuAccessKeysOpenTheirMenuAtTheFirstPress)
{
    MainMenuWindow& w = start();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    const struct {
        Qt::Key key;
        QMenu* menu;
    } cases[] = {{Qt::Key_O, optionsMenu(w)}, {Qt::Key_P, functionsMenu(w)}, {Qt::Key_H, helpMenu(w)}};
    for (const auto& c : cases) {
        QTest::keyClick(menuButtons(w, 0), c.key, Qt::AltModifier);
        EXPECT_TRUE(c.menu->isVisible()) << c.menu->title().toStdString();
        QTest::keyClick(c.menu, Qt::Key_Escape);
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    // The Help button keeps its caption and its click.
    EXPECT_EQ(menuButtons(w, 4)->text(), "&Help");
    menuButtons(w, 4)->click();
    EXPECT_EQ(help().topics, QList<int>{1000});
}

TEST_F(MainMenuWindowTest, NoTwoControlsShareAnAccessKey)
{
    saveToday("", "Dentist");
    MainMenuWindow& w = start();
    // Collects each access key from the menu titles and the shortcuts of the visible buttons. The
    // result lists every key seen more than once.
    auto clashes = [&] {
        QStringList seen, twice;
        auto note = [&](const QKeySequence& key) {
            if (key.isEmpty()) return;
            const QString text = key.toString();
            (seen.contains(text) ? twice : seen) << text;
        };
        for (QMenu* menu : {optionsMenu(w), functionsMenu(w), helpMenu(w)}) note(QKeySequence::mnemonic(menu->title()));
        for (QAbstractButton* button : w.findChildren<QAbstractButton*>())
            if (button->isVisible()) note(button->shortcut());
        return twice;
    };
    // The reminder is showing, so its buttons are checked along with the menu buttons.
    ASSERT_TRUE(reminderPanel(w)->isVisible());
    EXPECT_EQ(clashes(), QStringList());
    w.closeReminder();
    w.toggleBackgroundSelector();
    EXPECT_EQ(clashes(), QStringList());
}

// Maximising switches the display to full screen and stores the windowed height at once. Record 35
// keeps "Yes" until the program ends.
TEST_F(MainMenuWindowTest, MaximisingRemembersTheWindowedSizeButNotTheMode)
{
    storeDisplay("Yes", 9500, 12500);
    MainMenuWindow& w = start();
    const QByteArray mode = record("GColor3.Fil", 35, 20);
    w.showMaximized();
    settle();
    EXPECT_EQ(shared::CurrentDisplay, shared::DisplayMode::FullScreen);
    EXPECT_TRUE(fullScreenAction(w)->isChecked());
    EXPECT_EQ(record("GColor3.Fil", 35, 20), mode);  // still "Yes" until the program ends
    qint16 h = 0;
    settings::readSettingInteger(settings::WinHeightRec, h);
    EXPECT_EQ(h, shared::WinHeight);
}

// Restoring from full screen applies the stored 9600 by 13000 twips and stores "Yes" at once,
// unlike maximising.
TEST_F(MainMenuWindowTest, RestoringFromFullScreenSwitchesToTheStoredWindowedSize)
{
    storeDisplay("No", 9600, 13000);
    MainMenuWindow& w = start();
    ASSERT_TRUE(w.isMaximized());
    w.showNormal();
    settle();
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.isMaximized());
    EXPECT_EQ(shared::CurrentDisplay, shared::DisplayMode::Windowed);
    EXPECT_EQ(record("GColor3.Fil", 35, 20).left(5), stringRecord("Yes"));
    EXPECT_NEAR(platform::heightTwips(w), 9600, 150);
    EXPECT_NEAR(platform::widthTwips(w), 13000, 150);
}

// The stored windowed size is the window's outer size; a window framed after the load applied
// the size must not grow by the frame at every run.
TEST_F(MainMenuWindowTest, WindowedSizeRoundTripsThroughRuns)
{
    const struct {
        qint16 height, width;
    } cases[] = {{9000, 12000}, {9600, 13050}};
    for (const auto& c : cases) {
        storeDisplay("Yes", c.height, c.width);
        // Three runs per case, each exiting with Yes, so any growth by the frame would add up from
        // run to run.
        for (int run = 1; run <= 3; ++run) {
            SCOPED_TRACE(testing::Message() << c.height << " x " << c.width << ", run " << run);
            // Runs after the first start without SetUp, so the globals are cleared here the same
            // way.
            shared::resetAll();
            shared::SplashShown = true;
            MainMenuWindow& w = start();
            ASSERT_NE(w.frameGeometry().size(), w.geometry().size());  // framed
            EXPECT_EQ(platform::heightTwips(w), c.height);
            EXPECT_EQ(platform::widthTwips(w), c.width);
            dialogs().expectMessage(platform::Yes);
            w.exitProgram();
            qint16 h = 0, wd = 0;
            settings::readSettingInteger(settings::WinHeightRec, h);
            settings::readSettingInteger(settings::WinWidthRec, wd);
            EXPECT_EQ(h, c.height);
            EXPECT_EQ(wd, c.width);
            // Destroys this run's window; w dangles from here until the next start.
            window.reset();
        }
    }
}

// Minimising a full-screen window switches it to the windowed display at the stored size, and the
// window ends neither minimised nor maximised.
TEST_F(MainMenuWindowTest, MinimisingInFullScreenSwitchesToTheWindowedDisplay)
{
    storeDisplay("No", 9600, 13050);
    MainMenuWindow& w = start();
    ASSERT_TRUE(w.isMaximized());
    w.showMinimized();
    settle();
    EXPECT_EQ(shared::CurrentDisplay, shared::DisplayMode::Windowed);
    EXPECT_EQ(record("GColor3.Fil", 35, 20).left(5), stringRecord("Yes"));
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized));
    EXPECT_TRUE(smallerScreenAction(w)->isChecked());
    EXPECT_EQ(platform::heightTwips(w), 9600);
    EXPECT_EQ(platform::widthTwips(w), 13050);
}

// A first start opens maximised; its restore button must give the program's windowed size on the
// screen, not a window as large as the screen.
TEST_F(MainMenuWindowTest, RestoringTheFirstMaximisedWindowGivesTheWindowedSizeCentred)
{
    MainMenuWindow& w = start();
    ASSERT_TRUE(w.isMaximized());
    const QRect normal = w.normalGeometry();
    // 12000 / 15 = 800 pixels wide and 9000 / 15 = 600 pixels high.
    EXPECT_EQ(normal.width(), 12000 / 15);
    EXPECT_EQ(normal.height(), 9000 / 15);
    // The centre of a 1920 by 1080 pixel screen.
    EXPECT_EQ(normal.center(), QRect(0, 0, 1920, 1080).center());

    w.showNormal();
    settle();
    EXPECT_FALSE(w.isMaximized());
    EXPECT_EQ(platform::heightTwips(w), 9000);
    EXPECT_EQ(platform::widthTwips(w), 12000);
    EXPECT_EQ(w.frameGeometry().center(), QRect(0, 0, 1920, 1080).center());
    EXPECT_EQ(shared::WinHeight, 9000);
}

// Resizing to 10000 / 15 = 666 by 8000 / 15 = 533 pixels is under the minimum, and the window is
// raised back to at least 12000 by 9000 twips.
TEST_F(MainMenuWindowTest, DraggingTheWindowSmallerRaisesItToTheMinimum)
{
    storeDisplay("Yes", 9000, 12000);
    MainMenuWindow& w = start();
    const QByteArray stored = fileBytes("GColor3.Fil");
    w.resize(10000 / 15, 8000 / 15);
    settle();
    EXPECT_GE(platform::heightTwips(w), 9000);
    EXPECT_GE(platform::widthTwips(w), 12000);
    EXPECT_EQ(shared::WinHeight, platform::heightTwips(w));
    EXPECT_EQ(fileBytes("GColor3.Fil"), stored);  // remembered, stored only at the end of the run
}

// ---- Reminder ----

TEST_F(MainMenuWindowTest, ReminderShowsForAnEntryInAnySlot)
{
    // Slot 13 with an empty time still counts as an entry.
    saveToday("", "Dentist", 13);
    MainMenuWindow& w = start();
    EXPECT_TRUE(w.testState().todayHasEntries);
    EXPECT_TRUE(reminderPanel(w)->isVisible());
    EXPECT_TRUE(reminderTimer(w)->isActive());
    EXPECT_EQ(reminderDateLabel(w)->text(), "December 12, 2026");
    EXPECT_EQ(reminderText(w)->text(), "You have an appointment or activity listed for today.");
    // The clock label stays empty until its first update.
    EXPECT_EQ(reminderClock(w)->text(), "");
    w.updateReminderClock();
    // 9:05 AM is the test clock's time, shown in the 12-hour form.
    EXPECT_EQ(reminderClock(w)->text(), "9:05 AM");
    // At 00:07:30 the midnight hour shows as 12 and the seconds are dropped.
    clock().set(QDateTime(QDate(2026, 12, 12), QTime(0, 7, 30)));
    w.updateReminderClock();
    EXPECT_EQ(reminderClock(w)->text(), "12:07 AM");
}

TEST_F(MainMenuWindowTest, ReminderDateInTheDayFirstStyle)
{
    // Set before the start so that the date style is probed as day first.
    setLocale("en_GB");
    saveToday("9:00 AM", "Dentist");
    MainMenuWindow& w = start();
    EXPECT_EQ(reminderDateLabel(w)->text(), "12 December 2026");
}

// A time alone, or text made only of spaces, is no entry. Each case starts over with reset globals
// and a freshly saved day.
TEST_F(MainMenuWindowTest, NoReminderWithoutAnEntryText)
{
    const struct {
        const char* time;
        const char* text;
    } cases[] = {{"", ""}, {"9:00 AM", ""}, {"", "   "}};
    for (const auto& c : cases) {
        shared::resetAll();
        shared::SplashShown = true;
        saveToday(c.time, c.text);
        MainMenuWindow& w = start();
        EXPECT_FALSE(w.testState().todayHasEntries) << c.time << "|" << c.text;
        EXPECT_FALSE(reminderPanel(w)->isVisible());
    }
}

// With no year file, the start creates an empty " 2026.Cal" and shows nothing.
TEST_F(MainMenuWindowTest, NoYearFileIsCreatedEmptyAndShowsNothing)
{
    MainMenuWindow& w = start();
    EXPECT_FALSE(w.testState().todayHasEntries);
    EXPECT_TRUE(fileExists(" 2026.Cal"));
    EXPECT_EQ(fileBytes(" 2026.Cal").size(), 0);
}

// Close ends the reminder for the run; opening the to-do window (button 2) and closing it does not
// bring the panel back.
TEST_F(MainMenuWindowTest, ReminderCloseEndsItForTheRun)
{
    saveToday("", "Dentist");
    MainMenuWindow& w = start();
    closeReminderButton(w)->click();
    EXPECT_FALSE(w.testState().todayHasEntries);
    EXPECT_FALSE(reminderPanel(w)->isVisible());
    EXPECT_FALSE(reminderTimer(w)->isActive());
    // Leaving for a working window and coming back shows no panel.
    menuButtons(w, 2)->click();
    settle();
    program_windows::toDoWindow().close();
    settle();
    EXPECT_FALSE(reminderPanel(w)->isVisible());
}

// The planner hides the main window and its reminder. The entry flag stays set, so the panel shows
// again once the planner closes.
TEST_F(MainMenuWindowTest, OpeningThePlannerHidesTheReminderUntilTheMainWindowIsBack)
{
    saveToday("", "Dentist");
    MainMenuWindow& w = start();
    plannerAction(w)->trigger();
    settle();
    EXPECT_FALSE(reminderPanel(w)->isVisible());
    EXPECT_FALSE(w.isVisible());  // the planner took the main window's place
    EXPECT_TRUE(w.testState().todayHasEntries);
    program_windows::plannerWindow().close();
    settle();
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(reminderPanel(w)->isVisible());
}

// Closing a working window drops what the style drew for it; the main window, back in its place,
// draws every pixel as it did before the window opened.
TEST_F(MainMenuWindowTest, MainWindowLooksTheSameAfterWorkingWindowsOpenedAndClosed)
{
    MainMenuWindow& w = start();
    const QImage before = w.grab().toImage();
    // Button 2 opens the to-do window and button 6 the calendar maker. The to-do window comes
    // twice, so a second opening is checked as well.
    for (const int button : {2, 6, 2}) {
        menuButtons(w, button)->click();
        settle();
        ASSERT_FALSE(w.isVisible());
        // Closes every loaded working window, so the main window comes back whichever one was
        // opened.
        for (WorkingWindow* open : WorkingWindow::loadedWindows()) open->close();
        settle();
        ASSERT_TRUE(w.isVisible());
        EXPECT_EQ(w.grab().toImage(), before) << "after the window of button " << button;
    }
}

// Behind the to-do list or the calendar maker nobody sees the reminder's clock: it waits, and the
// main window shows the time of its return at once, not a tick later.
TEST_F(MainMenuWindowTest, ReminderClockWaitsBehindAWorkingWindowAndShowsTheTimeOnReturn)
{
    saveToday("", "Dentist");
    MainMenuWindow& w = start();
    const struct {
        int button;
        QTime back;
        const char* shown;
    } cases[] = {{2, QTime(14, 41), "2:41 PM"}, {6, QTime(23, 59, 58), "11:59 PM"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        menuButtons(w, c.button)->click();
        settle();
        ASSERT_FALSE(w.isVisible());  // the working window took the main window's place
        EXPECT_FALSE(reminderTimer(w)->isActive());
        clock().set(QDateTime(QDate(2026, 12, 12), c.back));
        // No settle before the check: the label is already updated by the time the close returns.
        for (WorkingWindow* open : WorkingWindow::loadedWindows()) open->close();
        ASSERT_TRUE(w.isVisible());
        EXPECT_EQ(reminderClock(w)->text(), c.shown);  // before any tick of the clock
        EXPECT_TRUE(reminderTimer(w)->isActive());
        settle();
        EXPECT_TRUE(reminderPanel(w)->isVisible());
        EXPECT_TRUE(reminderTimer(w)->isActive());
    }
}

// A reminder ended while the window was hidden does not start its clock again on return.
TEST_F(MainMenuWindowTest, ReminderClockStaysStoppedWhenTheReminderEndedMeanwhile)
{
    saveToday("", "Dentist");
    MainMenuWindow& w = start();
    menuButtons(w, 2)->click();
    settle();
    ASSERT_FALSE(w.isVisible());
    w.closeReminder();  // what Close does; the main window is still hidden
    program_windows::toDoWindow().close();
    settle();
    ASSERT_TRUE(w.isVisible());
    EXPECT_FALSE(reminderTimer(w)->isActive());
    EXPECT_EQ(reminderClock(w)->text(), "");
    EXPECT_FALSE(reminderPanel(w)->isVisible());
}

// View opens the planner and clears today's entries, so the panel stays hidden when the planner
// closes.
TEST_F(MainMenuWindowTest, ViewOpensThePlannerAndEndsTheReminder)
{
    saveToday("", "Dentist");
    MainMenuWindow& w = start();
    viewReminderButton(w)->click();
    settle();
    EXPECT_TRUE(program_windows::plannerWindow().isVisible());
    EXPECT_FALSE(w.testState().todayHasEntries);
    program_windows::plannerWindow().close();
    settle();
    EXPECT_FALSE(reminderPanel(w)->isVisible());
}

// Switching display modes runs the load again. A closed reminder stays closed, and the mode is
// stored as "Yes".
TEST_F(MainMenuWindowTest, DisplayModeReRunNeitherRepeatsTheCheckNorTheSplash)
{
    saveToday("", "Dentist");
    MainMenuWindow& w = start();
    closeReminderButton(w)->click();
    w.useSmallerScreenDisplay();
    settle();
    EXPECT_FALSE(w.testState().todayHasEntries);
    EXPECT_EQ(shared::CurrentDisplay, shared::DisplayMode::Windowed);
    EXPECT_FALSE(w.isMaximized());
    EXPECT_EQ(record("GColor3.Fil", 35, 20).left(5), stringRecord("Yes"));
    // Full Screen Display when it is already ticked does nothing.
    w.useFullScreenDisplay();
    settle();
    // A snapshot taken after the first switch to full screen; the second call, already ticked,
    // must write nothing.
    const QByteArray stored = fileBytes("GColor3.Fil");
    w.useFullScreenDisplay();
    EXPECT_EQ(fileBytes("GColor3.Fil"), stored);
    EXPECT_TRUE(w.isMaximized());
}

// ---- Working windows ----

TEST_F(MainMenuWindowTest, WorkingWindowTakesTheMainWindowsPlaceAndHandsItBack)
{
    // Windowed at the minimum size, so the geometry handed over is not the screen's.
    storeDisplay("Yes", 9000, 12000);
    MainMenuWindow& w = start();
    const QRect before = w.frameGeometry();
    menuButtons(w, 6)->click();
    settle();
    CalendarMakerWindow& cal = program_windows::calendarMakerWindow();
    EXPECT_TRUE(cal.isVisible());
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(cal.windowTitle(), "Calendar Maker");
    // The calendar maker takes exactly the main window's outer geometry.
    EXPECT_EQ(cal.frameGeometry(), before);
    EXPECT_EQ(pointer().current(), platform::PointerKind::Default);

    // Moving by 30 by 20 pixels before closing shows that the main window takes the new position
    // and keeps its size.
    cal.move(cal.x() + 30, cal.y() + 20);
    cal.close();
    settle();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.frameGeometry().topLeft(), before.topLeft() + QPoint(30, 20));
    EXPECT_EQ(w.frameGeometry().size(), before.size());
}

TEST_F(MainMenuWindowTest, WorkingWindowsCentreTheirPanelWithTheToolbarHidden)
{
    storeDisplay("Yes", 9000, 12000);
    MainMenuWindow& w = start();
    const int mainHeight = platform::heightTwips(w);
    const int mainWidth = platform::widthTwips(w);
    // Panel position in pixels from the main window's twips. For example, with mainHeight 9000 and
    // a 400-pixel panel: (4500 - 3000 - 500) / 15 = 66. The horizontal offset is 30 for the to-do
    // window and 60 for the calendar maker.
    auto expectCentred = [&](const QFrame& panel, int horizontalOffset) {
        EXPECT_EQ(panel.y(), (mainHeight / 2 - panel.height() * 15 / 2 - 500) / 15);
        EXPECT_EQ(panel.x(), (mainWidth / 2 - panel.width() * 15 / 2 - horizontalOffset) / 15);
    };
    toDoAction(w)->trigger();
    settle();
    expectCentred(*testing_support::control<QFrame>(program_windows::toDoWindow(), "mainPanel"), 30);
    program_windows::toDoWindow().close();
    settle();
    calendarMakerAction(w)->trigger();
    settle();
    expectCentred(*testing_support::control<QFrame>(program_windows::calendarMakerWindow(), "mainPanel"), 60);
}

// A to-do window closed while minimised hands back its restored position, not its minimised one.
TEST_F(MainMenuWindowTest, WorkingWindowClosedMinimisedHandsBackItsRestoredPosition)
{
    storeDisplay("Yes", 9000, 12000);
    MainMenuWindow& w = start();
    const QRect before = w.frameGeometry();
    toDoAction(w)->trigger();
    settle();
    ToDoWindow& todo = program_windows::toDoWindow();
    todo.showMinimized();
    settle();
    todo.close();
    settle();
    EXPECT_EQ(w.frameGeometry().topLeft(), before.topLeft());
}

// In the full-screen display the planner opens maximised. Both captions carry the family name, and
// the to-do window's caption uses "To Do List".
TEST_F(MainMenuWindowTest, WorkingWindowsAreMaximisedInTheFullScreenDisplay)
{
    ASSERT_TRUE(settings::writeSettingString(settings::FamilyNameRec, "Lee"));
    MainMenuWindow& w = start();
    plannerAction(w)->trigger();
    settle();
    EXPECT_TRUE(program_windows::plannerWindow().isMaximized());
    EXPECT_EQ(program_windows::plannerWindow().windowTitle(), "Lee Quillory");
    toDoAction(w)->trigger();
    settle();
    EXPECT_EQ(program_windows::toDoWindow().windowTitle(), "Lee To Do List");
}

// Answering Yes unloads the open to-do window before the program ends.
TEST_F(MainMenuWindowTest, ExitClosesOpenWorkingWindowsFirst)
{
    MainMenuWindow& w = start();
    toDoAction(w)->trigger();
    settle();
    ASSERT_EQ(WorkingWindow::loadedWindows().size(), 1);
    dialogs().expectMessage(platform::Yes);
    w.exitProgram();
    EXPECT_TRUE(WorkingWindow::loadedWindows().isEmpty());
    EXPECT_FALSE(program_windows::toDoWindow().isVisible());
}

// The opener reports the planner as loaded only between showing it and closing it.
TEST_F(MainMenuWindowTest, TheWindowOpenerOpensTheRealWindows)
{
    start();
    windows::WindowOpener& opener = windows::opener();
    EXPECT_FALSE(opener.isLoaded(windows::WindowId::Planner));
    opener.show(windows::WindowId::Planner);
    settle();
    EXPECT_TRUE(opener.isLoaded(windows::WindowId::Planner));
    EXPECT_TRUE(program_windows::plannerWindow().isVisible());
    program_windows::plannerWindow().close();
    settle();
    EXPECT_FALSE(opener.isLoaded(windows::WindowId::Planner));
}

}  // namespace

namespace {

// The opener shows the backup window modally for the planner's request and hands back its result.
TEST_F(MainMenuWindowTest, OpenerShowsTheBackupWindowModally)
{
    QString caption;
    bool loaded = false;
    // The user closes it once it is up.
    QTimer user;
    // showBackup blocks while the backup window runs modally, so this timer acts as the user.
    // Every 10 ms it looks for the modal window; once found, it records the caption and the loaded
    // state, then closes the window.
    QObject::connect(&user, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) return;
        user.stop();
        caption = w->windowTitle();
        loaded = windows::opener().isLoaded(windows::WindowId::Backup);
        w->close();
    });
    user.start(10);
    // Returns 0 once the user has closed the window.
    EXPECT_EQ(windows::opener().showBackup(
                  {windows::BackupRequest::File::PlannerYear, windows::BackupRequest::Action::Restore, 2026}),
              0);
    EXPECT_EQ(caption, "Restore 2026 Quillory File from Backup Media");
    EXPECT_TRUE(loaded);
    // After showBackup returns, the backup window is no longer loaded.
    EXPECT_FALSE(windows::opener().isLoaded(windows::WindowId::Backup));
}

}  // namespace

namespace {

// With the reminder panel or the Background Selector up, an access key reaches only what the user
// can see and use, and no two usable captions share a letter.
TEST_F(MainMenuWindowTest, AccessKeysReachOnlyWhatTheUserCanSeeAndUse)
{
    saveToday("", "Dentist");
    MainMenuWindow& w = start();
    // The states are applied in order and build on each other: the reminder as started, then the
    // main menu with the reminder closed, then the selector opened over it.
    const struct {
        const char* state;
        std::function<void()> open;
    } states[] = {
        {"reminder", [] {}},
        {"main menu", [&] { w.closeReminder(); }},
        {"background selector", [&] { w.toggleBackgroundSelector(); }},
    };
    for (const auto& s : states) {
        SCOPED_TRACE(s.state);
        s.open();
        settle();
        // Checks every access key against the controls that are visible and usable in the current
        // state.
        testing_support::expectAccessKeysReachOnlyUsableControls(&w);
    }
}

}  // namespace
