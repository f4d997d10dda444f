/*
 * Checks the planner window as the fixture opens it on a fixed day. The tests cover what the load
 * shows and where it puts the focus, the half-hour time list, the window and date captions in both
 * date styles, the stored choices it applies, its placement over the main window in windowed and
 * full-screen modes, and the layout of the month view. They also cover closing with unsaved rows
 * and year files that cannot be read or written. Several tests set Common1 globals or settings
 * before open(), since the window reads them at load, and Form_Load() is called again to act as a
 * restore.
 */
#include "planner/zcalandar1.h"

#include "common/common1.h"
#include "common/settings_store.h"
#include "data/day_record.h"
#include "platform/widgets/month_view.h"
#include "planner_fixture.h"
#include "support/fixture.h"
#include "support/text_fit.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QCalendarWidget>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

using testing_support::ProgramTest;


namespace {

using PlannerWindowTest = PlannerTest;

// The fixed day 2026-12-12 is record 412 of the 2026 year file. The main window is hidden while
// the planner is up, and the focus starts on Command2.
TEST_F(PlannerWindowTest, LoadShowsTodayWithTheFocusOnExit)
{
    Zcalandar1& p = open();
    EXPECT_EQ(p.MonthView1->value(), QDate(2026, 12, 12));
    EXPECT_EQ(p.SSPanel4->text(), "December 12, 2026 - Sat");
    EXPECT_EQ(p.SSPanel5->text(), "9:05 AM");
    EXPECT_EQ(p.windowTitle(), "Quillory");
    EXPECT_EQ(p.statusText(), "Quillory");
    EXPECT_EQ(p.LoadedYear, 2026);
    EXPECT_EQ(p.LoadedRecNo, 412);
    EXPECT_EQ(p.EntriesChanged, 0);
    EXPECT_TRUE(p.Text1[0]->isEnabled());
    EXPECT_TRUE(p.Panel3D1->isVisible());
    EXPECT_EQ(p.focusWidget(), p.Command2);
    EXPECT_FALSE(main->isVisible());
}

TEST_F(PlannerWindowTest, TimeListHoldsTheThirtyThreeHalfHoursAfterEveryLoad)
{
    Zcalandar1& p = open();
    // A second load must not append to the list: it still holds exactly 33 items.
    p.Form_Load();  // as after a restore
    ASSERT_EQ(p.Combo1->count(), 33);
    // From 6:00 AM to 10:00 PM in half hours is 16 hours * 2 + 1 = 33 items, so index 12 is six
    // hours in, at 12:00 PM.
    EXPECT_EQ(p.Combo1->itemText(0), "6:00 AM");
    EXPECT_EQ(p.Combo1->itemText(12), "12:00 PM");
    EXPECT_EQ(p.Combo1->itemText(14), "1:00 PM");
    EXPECT_EQ(p.Combo1->itemText(32), "10:00 PM");
}

TEST_F(PlannerWindowTest, CaptionCarriesTheFamilyNameOnce)
{
    // The family name is set before the load and prefixed to the title; the repeated Form_Load
    // shows it is not added a second time.
    Common1::FamilyName = "Lee";
    Zcalandar1& p = open();
    p.Form_Load();
    EXPECT_EQ(p.windowTitle(), "Lee Quillory");
}

TEST_F(PlannerWindowTest, DateCaptionInBothStyles)
{
    Zcalandar1& p = open();
    p.MonthView1->setValue(QDate(2013, 3, 5));
    p.ShowSelectedDateCaption();
    // USA style puts the month first with a zero-padded day; OTHER puts the day first.
    EXPECT_EQ(p.SSPanel4->text(), "March 05, 2013 - Tue");
    Common1::DateStyle = "OTHER";
    p.ShowSelectedDateCaption();
    EXPECT_EQ(p.SSPanel4->text(), "05 March, 2013 - Tue");
}

TEST_F(PlannerWindowTest, StoredChoicesAreAppliedWithoutBeingWritten)
{
    ASSERT_TRUE(settings::WriteSettingString(settings::PlannerSortTimeRec, "1"));
    ASSERT_TRUE(settings::WriteSettingInteger(settings::CalStartDayRec, 0));
    // Snapshots of both settings files taken before open(), so the comparisons below show the load
    // writes nothing back.
    const QByteArray gcolor3 = fileBytes("GColor3.Fil");
    const QByteArray swr2 = fileBytes("SWR2.fil");
    Zcalandar1& p = open();
    EXPECT_TRUE(p.Option7[1]->isChecked());
    EXPECT_EQ(p.LoadingFlag, 0);
    EXPECT_EQ(p.CalStartDay, 1);  // a stored 0 is Sunday
    EXPECT_EQ(p.MonthView1->startOfWeek(), 1);
    EXPECT_EQ(fileBytes("GColor3.Fil"), gcolor3);
    EXPECT_EQ(fileBytes("SWR2.fil"), swr2);
}

TEST_F(PlannerWindowTest, StoredStartDayTwoIsMonday)
{
    ASSERT_TRUE(settings::WriteSettingInteger(settings::CalStartDayRec, 2));
    // Together with the test above, a stored 0 maps to 1 while a stored 2 stays 2.
    EXPECT_EQ(open().MonthView1->startOfWeek(), 2);
}

TEST_F(PlannerWindowTest, WindowedOpensOverTheMainWindowAndHandsBackItsPosition)
{
    Common1::SmallScreenMode = 9;
    Zcalandar1& p = open();
    EXPECT_FALSE(p.isMaximized());
    // SmallScreenMode 9 opens the planner windowed, taking the main window's geometry.
    EXPECT_EQ(p.geometry(), main->geometry());
    p.move(p.pos() + QPoint(40, 25));
    const QPoint moved = p.pos();
    p.close();
    settle();
    EXPECT_TRUE(main->isVisible());
    // On close the main window takes the planner's moved position but keeps its own 800x600 size.
    EXPECT_EQ(main->pos(), moved);
    EXPECT_EQ(main->size(), QSize(800, 600));
}

TEST_F(PlannerWindowTest, FullScreenOpensMaximised)
{
    Common1::SmallScreenMode = 0;
    EXPECT_TRUE(open().isMaximized());
}

TEST_F(PlannerWindowTest, TheBorderIsFixedWhereThePlacementPutsIt)
{
    Common1::SmallScreenMode = 9;
    Zcalandar1& p = open();
    EXPECT_FALSE(p.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(p.windowFlags() & Qt::WindowMinimizeButtonHint);
    // Minimum and maximum equal the placed size, so the resize asked for below is refused and the
    // geometry stays on the main window's.
    EXPECT_EQ(p.minimumSize(), p.size());
    EXPECT_EQ(p.maximumSize(), p.size());
    p.resize(p.size() + QSize(60, 40));  // what a drag of the border asks for
    settle();
    EXPECT_EQ(p.geometry(), main->geometry());

    // A restore places the window again, and again over the main window.
    main->setGeometry(120, 90, 900, 640);
    p.Form_Load();
    settle();
    // The restore takes the main window's new 900x640 size, and the fixed maximum follows it.
    EXPECT_EQ(p.size(), QSize(900, 640));
    EXPECT_EQ(p.maximumSize(), QSize(900, 640));
}

TEST_F(PlannerWindowTest, TwoMonthsStandWholeOneAboveTheOtherInTheirPanel)
{
    for (int weekNumbers : {0, 1}) {  // 0 shows them
        SCOPED_TRACE(weekNumbers);
        for (int months : {0, 1}) {
            SCOPED_TRACE(months);
            ASSERT_TRUE(settings::WriteSettingInteger(settings::CalMonthsOptRec, qint16(months)));
            ASSERT_TRUE(settings::WriteSettingInteger(settings::CalWeekNumOptRec, qint16(weekNumbers)));
            Zcalandar1& p = open();
            // A stored months option of 0 or 1 shows one or two calendars.
            ASSERT_EQ(p.MonthView1->monthsShown(), months + 1);
            const QRect inside = p.SSPanel2->contentsRect();
            for (int n = 0; n <= months; ++n) {
                QCalendarWidget* month = p.MonthView1->calendar(n);
                // Each calendar's rectangle is mapped into SSPanel2's coordinates so it can be
                // tested against the panel's contents rect.
                const QRect shown(month->mapTo(p.SSPanel2, QPoint(0, 0)), month->size());
                EXPECT_TRUE(inside.contains(shown)) << n << " at " << shown.y() << "+" << shown.height();
                EXPECT_GE(month->width(), month->sizeHint().width()) << n;
                EXPECT_GE(month->height(), month->sizeHint().height()) << n;
            }
            if (months == 1) {
                // The second month must start at or below the first one's bottom edge, so the two
                // never overlap.
                EXPECT_GE(p.MonthView1->calendar(1)->y(), p.MonthView1->calendar(0)->geometry().bottom());
            }
            // Centred in the panel.
            const QRect picker = p.MonthView1->geometry();
            // One pixel of slack allows for rounding when the free space is odd.
            EXPECT_LE(std::abs(picker.center().x() - p.SSPanel2->rect().center().x()), 1);
            EXPECT_LE(std::abs(picker.center().y() - p.SSPanel2->rect().center().y()), 1);
            p.close();
            settle();
        }
    }
}

TEST_F(PlannerWindowTest, EveryCaptionShowsItsWholeText)
{
    Zcalandar1& p = open();
    // The date caption, in both styles, for every month and every weekday.
    for (const char* style : {"USA", "OTHER"}) {
        Common1::DateStyle = style;
        for (int month = 1; month <= 12; ++month) {
            // The seven days 22 to 28 fall on every weekday, so each month name meets each weekday
            // name in both styles.
            for (int day = 22; day <= 28; ++day) {
                p.MonthView1->setValue(QDate(2026, month, day));
                p.ShowSelectedDateCaption();
                EXPECT_TRUE(testing_support::textFits(*p.SSPanel4, p.SSPanel4->text())) << p.SSPanel4->text().toStdString();
            }
        }
    }
    p.MonthView1->setValue(QDate(2026, 9, 30));
    Common1::DateStyle = "USA";
    p.ShowSelectedDateCaption();
    EXPECT_EQ(p.SSPanel4->text(), "September 30, 2026 - Wed");

    // Wide times that the clock caption may have to hold.
    for (const char* time : {"10:00 PM", "12:59 AM", "11:58 PM"})
        EXPECT_TRUE(testing_support::textFits(*p.SSPanel5, time)) << time;

    const QList<QWidget*> captioned = {p.Label1[0], p.Label1[1], p.Label3, p.Label8, p.Option7[0], p.Option7[1],
                                       p.Command1, p.Command2, p.Command3, p.Command4, p.Command7, p.Command8};
    for (QWidget* control : captioned) {
        const QString text = control->property("text").toString();
        // Read through the text property, so each control in the list must have a non-empty one.
        ASSERT_FALSE(text.isEmpty()) << control->metaObject()->className();
        EXPECT_TRUE(testing_support::textFits(*control, text)) << text.toStdString();
    }
}

TEST_F(PlannerWindowTest, ClosingWithUnsavedRowsAsksAndAReopenStartsClean)
{
    Zcalandar1& p = open();
    p.Text2[0]->setFocus();
    QTest::keyClicks(p.Text2[0], "Dentist");
    ASSERT_EQ(p.EntriesChanged, 1);
    dialogs().expectMessage(platform::No);
    p.close();
    settle();
    EXPECT_EQ(dialogs().lastMessage().text, "Save changes/entries before exiting?");
    // No is answered to the save question, so the window closes unsaved; the empty box after
    // reopening shows that nothing was stored or carried over.
    EXPECT_EQ(forms.existing(), nullptr);  // closed windows are not kept

    EXPECT_EQ(open().Text2[0]->text(), "");
}

TEST_F(PlannerWindowTest, ClosingWhenTheAskedForSaveFailsKeepsTheWindowOpen)
{
    Zcalandar1& p = open();
    QTest::keyClicks(p.Text2[0], "Dentist");
    QFile::remove(path(" 2026.Cal"));
    // A directory in place of the year file makes the asked-for save fail.
    QDir(folder()).mkdir(" 2026.Cal");  // the year file can no longer be written
    dialogs().expectMessage(platform::Yes);  // save before exiting
    dialogs().expectMessage(platform::OK);   // the save failed
    p.close();
    settle();
    // After the failed save the close is cancelled: the typed row and its changed mark remain.
    EXPECT_TRUE(p.isVisible());
    EXPECT_EQ(p.EntriesChanged, 1);
    EXPECT_EQ(p.Text2[0]->text(), "Dentist");
    EXPECT_EQ(dialogs().lastMessage().title, "Save File Command");
    EXPECT_EQ(dialogs().lastMessage().icon, platform::Icon::Critical);
}

TEST_F(PlannerWindowTest, UnreadableYearFileLeavesTheRowsLocked)
{
    // With a directory in place of the year file the day cannot be read, so dayLoaded stays false
    // and the entry rows stay disabled.
    QDir(folder()).mkdir(" 2026.Cal");  // a folder where the year file should be
    dialogs().expectMessage(platform::OK);  // the day could not be read
    Zcalandar1& p = open();
    EXPECT_FALSE(p.dayLoaded);
    EXPECT_FALSE(p.Text1[0]->isEnabled());
    EXPECT_FALSE(p.Text2[13]->isEnabled());
}

}  // namespace

namespace {

TEST_F(PlannerWindowTest, AWindowClosedInAnyStateOpensAsANewOne)
{
    QDir(folder()).mkdir(" 2026.Cal");  // today cannot be read: the load fails and shuts the commands
    dialogs().expectMessage(platform::OK);  // the day could not be read
    Zcalandar1& failed = open();
    ASSERT_FALSE(failed.Command1->isEnabled());
    ASSERT_FALSE(failed.mOS->isEnabled());
    // The panels are shown by hand, so the reopened window's hidden ones show that nothing is
    // carried over from this window.
    failed.SSPanel6->show();
    failed.SSPanel80->show();
    failed.close();
    settle();
    ASSERT_EQ(forms.existing(), nullptr);

    // The directory is empty, so rmdir removes it and today's day can be read again.
    QDir(folder()).rmdir(" 2026.Cal");
    Zcalandar1& p = open();
    EXPECT_TRUE(p.dayLoaded);
    EXPECT_TRUE(p.Command1->isEnabled());
    EXPECT_TRUE(p.mOS->isEnabled());
    EXPECT_TRUE(p.Text2[0]->isEnabled());
    EXPECT_TRUE(p.SSPanel6->isHidden());
    EXPECT_TRUE(p.SSPanel80->isHidden());
    EXPECT_EQ(p.EntriesChanged, 0);
}

}  // namespace
