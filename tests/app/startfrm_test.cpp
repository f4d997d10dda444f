#include "app/forms.h"
#include "app/startfrm.h"
#include "calendar/calendar.h"
#include "common/common1.h"
#include "common/settings_store.h"
#include "data/day_record.h"
#include "planner/zcalandar1.h"
#include "platform/window_geometry.h"
#include "support/fixture.h"
#include "todo/todo1.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using testing_support::ProgramTest;

namespace {

class StartfrmTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        Common1::ResetAll();
        Common1::SplashShown = 99;  // the splash has its own tests
    }
    void TearDown() override
    {
        for (WorkingWindow* w : WorkingWindow::loadedWindows()) w->close();
        window.reset();
        ProgramTest::TearDown();
    }

    Startfrm& start()
    {
        window = std::make_unique<Startfrm>();
        window->Show();
        settle();
        return *window;
    }
    static void settle()
    {
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }
    QByteArray record(const QString& file, int n, int length) { return fileBytes(file).mid((n - 1) * length, length); }
    static QByteArray stringRecord(const char* text)
    {
        const QByteArray t(text);
        return QByteArray(1, char(t.size())) + QByteArray(1, '\0') + t;
    }
    void storeDisplay(const QString& mode, qint16 height, qint16 width)
    {
        settings::WriteSettingString(settings::DisplayModeRec, mode);
        settings::WriteSettingInteger(settings::WinHeightRec, height);
        settings::WriteSettingInteger(settings::WinWidthRec, width);
    }
    void saveToday(const QString& time, const QString& text, int slot = 0)
    {
        data::DayRecord day;
        for (int i = 0; i < data::DaySlotCount; ++i) {
            day.SlotTime[i] = data::DayRecord::fitField("", data::SlotTimeWidth);
            day.SlotText[i] = data::DayRecord::fitField("", data::SlotTextWidth);
        }
        day.SlotTime[slot] = data::DayRecord::fitField(time, data::SlotTimeWidth);
        day.SlotText[slot] = data::DayRecord::fitField(text, data::SlotTextWidth);
        day.DayFlag = data::DayRecord::fitField("Full", data::DayFlagWidth);
        ASSERT_TRUE(data::StoreDayRecord(2026, data::DayRecordNumber(QDate(2026, 12, 12)), day));
    }

    std::unique_ptr<Startfrm> window;
};

TEST_F(StartfrmTest, FirstStartInAnEmptyFolder)
{
    Startfrm& w = start();
    EXPECT_TRUE(w.isMaximized());
    EXPECT_EQ(Common1::SmallScreenMode, 0);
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
    EXPECT_TRUE(w.mOPF->isChecked());
    EXPECT_FALSE(w.mOPS->isChecked());
    EXPECT_EQ(Common1::PrintFontUnderline, settings::StoredVariant::fromBoolean(false));
    EXPECT_EQ(pointer().current(), platform::PointerKind::Default);
}

TEST_F(StartfrmTest, WindowedDisplayRaisesTheStoredSizeAndCentres)
{
    storeDisplay("Yes", 5000, 20000);
    Startfrm& w = start();
    EXPECT_FALSE(w.isMaximized());
    EXPECT_EQ(Common1::SmallScreenMode, 9);
    // Within a frame's width: sizes are set before the window has its frame, in whole pixels.
    const int frame = 150;
    EXPECT_NEAR(platform::heightTwips(w), 9000, frame);
    EXPECT_NEAR(platform::widthTwips(w), 20000, frame);
    EXPECT_NEAR(platform::leftTwips(w), (1920 * 15 - 20000) / 2, frame);
    EXPECT_NEAR(platform::topTwips(w), (1080 * 15 - 9000) / 2, frame);
    EXPECT_TRUE(w.mOPS->isChecked());
}

TEST_F(StartfrmTest, FamilyNameShowsInTheCaption)
{
    settings::WriteSettingString(settings::FamilyNameRec, "Lee");
    Startfrm& w = start();
    EXPECT_EQ(w.windowTitle(), "Lee Quillory");

    dialogs().expectInput("");
    dialogs().expectMessage(platform::Yes);  // delete the name
    w.mON_Click();
    EXPECT_EQ(w.windowTitle(), "Quillory");
    EXPECT_EQ(w.statusText(), "Main Menu");
    EXPECT_EQ(record("KOLVNAME.FIL", 1, 40).left(2), QByteArray(2, '\0'));
}

TEST_F(StartfrmTest, DateStyleFollowsTheLocale)
{
    const struct { const char* locale; const char* style; } cases[] = {
        {"en_US", "USA"}, {"en_GB", "OTHER"}, {"de_DE", "OTHER"}, {"sv_SE", "OTHER"}};
    Startfrm w;
    for (const auto& c : cases) {
        setLocale(c.locale);
        w.ProbeDateStyle();
        EXPECT_EQ(Common1::DateStyle, c.style) << c.locale;
    }
}

TEST_F(StartfrmTest, DefaultScreenSizeDependsOnTheScreen)
{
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
        EXPECT_EQ(Common1::SmallScreenMode, 9);
        EXPECT_FALSE(w.isMaximized());
        // The load raises what it applies to the minimum windowed size.
        EXPECT_GE(platform::heightTwips(w), 9000);
        EXPECT_GE(platform::widthTwips(w), 12000);
    }
}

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
}

TEST_F(StartfrmTest, ScreenOfExactlyEightHundredBySixHundredIsEnough)
{
    setScreen(800 * 15, 600 * 15);
    start();
    EXPECT_TRUE(dialogs().shown().isEmpty());
}

TEST_F(StartfrmTest, ExitAnswers)
{
    storeDisplay("Yes", 9500, 12500);
    Startfrm& w = start();
    const QByteArray before = fileBytes("GColor3.Fil");

    for (int answer : {int(platform::No), int(platform::Cancel)}) {
        dialogs().expectMessage(answer);
        w.mOE_Click();
        EXPECT_EQ(Common1::ScratchNum, 0);
        EXPECT_EQ(fileBytes("GColor3.Fil"), before);
    }
    const platform::MessageBox& box = dialogs().lastMessage();
    EXPECT_EQ(box.text, "Do you wish to Exit Quillory?");
    EXPECT_EQ(box.title, "Exit");
    EXPECT_EQ(box.buttons, platform::Buttons::YesNoCancel);
    EXPECT_EQ(box.icon, platform::Icon::Question);
    EXPECT_EQ(box.defaultButton, 1);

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

TEST_F(StartfrmTest, EscAsksTheExitQuestionEvenWithTheSelectorOpen)
{
    Startfrm& w = start();
    w.mOBC_Click();
    dialogs().expectMessage(platform::No);
    QTest::keyClick(w.SSCommand1[0], Qt::Key_Escape);
    EXPECT_EQ(dialogs().lastMessage().title, "Exit");
    EXPECT_TRUE(w.SSPanel4->isVisible());
}

TEST_F(StartfrmTest, F1OpensTheTopicOfWhatIsInFront)
{
    Startfrm& w = start();
    QTest::keyClick(w.SSCommand1[2], Qt::Key_F1);
    w.mOBC_Click();
    QTest::keyClick(w.SSCommand1[2], Qt::Key_F1);
    w.mOBC_Click();  // closes the selector again
    QTest::keyClick(&w, Qt::Key_F1);
    EXPECT_EQ(help().topics, (QList<int>{1000, 1001, 1000}));
}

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
    auto captions = [](QMenu* menu) {
        QStringList list;
        for (QAction* a : menu->actions()) list << (a->isSeparator() ? "-" : a->text());
        return list;
    };
    EXPECT_EQ(captions(w.mO),
              (QStringList{"&Background Selector", "&Program Display", "-", "&Family Name", "-", "E&xit"}));
    EXPECT_EQ(captions(w.mOP),
              (QStringList{"&Full Screen Display", "&Smaller Screen Display", "-", "&Default Screen Size"}));
    EXPECT_EQ(captions(w.mDI).size(), 5);
    EXPECT_EQ(captions(w.mDI)[0], "&Quillory");
    EXPECT_EQ(captions(w.mHe).mid(0, 6), (QStringList{"&Program Overview", "-", "&Backup and Restore Option", "-",
                                                      "&About Quillory", "-"}));
}

TEST_F(StartfrmTest, RightClickPopupOnlyOverTheBackgroundAndTheReminder)
{
    Startfrm& w = start();
    auto popsUp = [&](QWidget* target) {
        QTest::mouseClick(target, Qt::RightButton, {}, QPoint(2, 2));
        const bool shown = w.mO->isVisible();
        w.mO->hide();
        return shown;
    };
    EXPECT_TRUE(popsUp(w.FormArea));
    EXPECT_FALSE(popsUp(w.Panel3D7));
    EXPECT_FALSE(popsUp(w.SSCommand1[0]));
    EXPECT_FALSE(popsUp(w.Label6));
    w.SSPanel2->show();
    EXPECT_TRUE(popsUp(w.Label5));
    EXPECT_TRUE(popsUp(w.Label3));
}

TEST_F(StartfrmTest, MaximisingRemembersTheWindowedSizeButNotTheMode)
{
    storeDisplay("Yes", 9500, 12500);
    Startfrm& w = start();
    const QByteArray mode = record("GColor3.Fil", 35, 20);
    w.showMaximized();
    settle();
    EXPECT_EQ(Common1::SmallScreenMode, 0);
    EXPECT_TRUE(w.mOPF->isChecked());
    EXPECT_EQ(record("GColor3.Fil", 35, 20), mode);  // still "Yes" until the program ends
    qint16 h = 0;
    settings::ReadSettingInteger(settings::WinHeightRec, h);
    EXPECT_EQ(h, Common1::WinHeight);
}

TEST_F(StartfrmTest, RestoringFromFullScreenSwitchesToTheStoredWindowedSize)
{
    storeDisplay("No", 9600, 13000);
    Startfrm& w = start();
    ASSERT_TRUE(w.isMaximized());
    w.showNormal();
    settle();
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.isMaximized());
    EXPECT_EQ(Common1::SmallScreenMode, 9);
    EXPECT_EQ(record("GColor3.Fil", 35, 20).left(5), stringRecord("Yes"));
    EXPECT_NEAR(platform::heightTwips(w), 9600, 150);
    EXPECT_NEAR(platform::widthTwips(w), 13000, 150);
}

TEST_F(StartfrmTest, DraggingTheWindowSmallerRaisesItToTheMinimum)
{
    storeDisplay("Yes", 9000, 12000);
    Startfrm& w = start();
    const QByteArray stored = fileBytes("GColor3.Fil");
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
    saveToday("", "Dentist", 13);
    Startfrm& w = start();
    EXPECT_EQ(Common1::ReminderFlag, 21);
    EXPECT_TRUE(w.SSPanel2->isVisible());
    EXPECT_TRUE(w.Timer2->isActive());
    EXPECT_EQ(w.Label2->text(), "December 12, 2026");
    EXPECT_EQ(w.Label3->text(), "You have an appointment or activity listed for today.");
    EXPECT_EQ(w.Label4->text(), "");
    w.Timer2_Timer();
    EXPECT_EQ(w.Label4->text(), "9:05 AM");
    clock().set(QDateTime(QDate(2026, 12, 12), QTime(0, 7, 30)));
    w.Timer2_Timer();
    EXPECT_EQ(w.Label4->text(), "12:07 AM");
}

TEST_F(StartfrmTest, ReminderDateInTheDayFirstStyle)
{
    setLocale("en_GB");
    saveToday("9:00 AM", "Dentist");
    Startfrm& w = start();
    EXPECT_EQ(w.Label2->text(), "12 December 2026");
}

TEST_F(StartfrmTest, NoReminderWithoutAnEntryText)
{
    const struct { const char* time; const char* text; } cases[] = {{"", ""}, {"9:00 AM", ""}, {"", "   "}};
    for (const auto& c : cases) {
        Common1::ResetAll();
        Common1::SplashShown = 99;
        saveToday(c.time, c.text);
        Startfrm& w = start();
        EXPECT_EQ(Common1::ReminderFlag, 0) << c.time << "|" << c.text;
        EXPECT_FALSE(w.SSPanel2->isVisible());
    }
}

TEST_F(StartfrmTest, NoYearFileIsCreatedEmptyAndShowsNothing)
{
    start();
    EXPECT_EQ(Common1::ReminderFlag, 0);
    EXPECT_TRUE(fileExists(" 2026.Cal"));
    EXPECT_EQ(fileBytes(" 2026.Cal").size(), 0);
}

TEST_F(StartfrmTest, ReminderCloseEndsItForTheRun)
{
    saveToday("", "Dentist");
    Startfrm& w = start();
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
    w.mFP->trigger();
    settle();
    EXPECT_FALSE(w.SSPanel2->isVisible());
    EXPECT_FALSE(w.isVisible());  // the planner took the main window's place
    EXPECT_EQ(Common1::ReminderFlag, 21);
    Forms::Zcalandar1().close();
    settle();
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.SSPanel2->isVisible());
}

TEST_F(StartfrmTest, ViewOpensThePlannerAndEndsTheReminder)
{
    saveToday("", "Dentist");
    Startfrm& w = start();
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
    w.mOPS_Click();
    settle();
    EXPECT_EQ(Common1::ReminderFlag, 0);
    EXPECT_EQ(Common1::SmallScreenMode, 9);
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
    cal.close();
    settle();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.frameGeometry().topLeft(), before.topLeft() + QPoint(30, 20));
    EXPECT_EQ(w.frameGeometry().size(), before.size());
}

TEST_F(StartfrmTest, WorkingWindowClosedMinimisedHandsBackItsRestoredPosition)
{
    storeDisplay("Yes", 9000, 12000);
    Startfrm& w = start();
    const QRect before = w.frameGeometry();
    w.mFToDo->trigger();
    settle();
    ToDo1& todo = Forms::ToDo1();
    todo.showMinimized();
    settle();
    todo.close();
    settle();
    EXPECT_EQ(w.frameGeometry().topLeft(), before.topLeft());
}

TEST_F(StartfrmTest, WorkingWindowsAreMaximisedInTheFullScreenDisplay)
{
    settings::WriteSettingString(settings::FamilyNameRec, "Lee");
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
    dialogs().expectMessage(platform::Yes);
    w.mOE_Click();
    EXPECT_TRUE(WorkingWindow::loadedWindows().isEmpty());
    EXPECT_FALSE(Forms::ToDo1().isVisible());
}

}  // namespace
