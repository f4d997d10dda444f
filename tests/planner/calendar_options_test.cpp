// The Calendar Options panel: the date picker's shape, applied at once and stored on Close.

#include "planner/planner_window.h"

#include "common/settings_store.h"
#include "common/shared.h"
#include "planner_fixture.h"
#include "platform/file_faults.h"
#include "platform/widgets/month_view.h"
#include "support/planner_window_controls.h"

#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace testing_support::planner_window;

// Each record of SWR2.fil here is 20 bytes wide, so record 14 starts at (14−1)×20 = 260.
class CalendarOptionsTest : public PlannerTest {
protected:
    // The four stored options, records 14 to 17 of SWR2.fil, as 2-byte integers at 260, 280, 300, 320.
    QList<int> stored() const
    {
        // The record is a little-endian 16-bit value made signed by the cast, so bytes FF FF read
        // as -1.
        const QByteArray bytes = fileBytes("SWR2.fil");
        QList<int> values;
        for (int offset : {260, 280, 300, 320}) {
            // -99999 cannot come from a 16-bit value, so it can only mean the file is too short to
            // hold that record.
            if (bytes.size() < offset + 2) values << -99999;  // never written
            else values << qint16(quint8(bytes[offset]) | (quint8(bytes[offset + 1]) << 8));
        }
        return values;
    }
    // A click on the option's round button.
    static void clickOption(QRadioButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }
    static bool centred(const PlannerWindow& p)
    {
        const QRect r = datePicker(p)->geometry();
        // A tolerance of one pixel absorbs the rounding when a size is odd.
        return std::abs(r.center().x() - datePickerPanel(p)->width() / 2) <= 1
               && std::abs(r.center().y() - datePickerPanel(p)->height() / 2) <= 1;
    }
};

TEST_F(CalendarOptionsTest, FirstUseShowsTheDefaultsAndCloseStoresZeros)
{
    PlannerWindow& p = open();
    EXPECT_TRUE(weekStartOptions(p, 0)->isChecked());  // Sunday, from the activation
    // The state shows 1 before the panel opens and 0 once the panel reads the file (checked
    // below).
    EXPECT_EQ(p.testState().weekStartOption, 1);

    calendarOptionsAction(p)->trigger();
    EXPECT_FALSE(calendarOptionsPanel(p)->isHidden());
    EXPECT_EQ(p.statusText(), "Calendar Display Options");
    EXPECT_TRUE(monthsShownOptions(p, 0)->isChecked());
    EXPECT_TRUE(weekNumberOptions(p, 0)->isChecked());
    EXPECT_TRUE(todayMarkOptions(p, 0)->isChecked());
    EXPECT_TRUE(weekStartOptions(p, 0)->isChecked());
    EXPECT_EQ(monthsShownOptions(p, 0)->text(), "One Month (1)");
    EXPECT_EQ(weekNumberOptions(p, 0)->text(), "Yes (Display)");
    EXPECT_EQ(todayMarkOptions(p, 0)->text(), "No");
    EXPECT_EQ(todayMarkOptions(p, 1)->x() < todayMarkOptions(p, 0)->x(), true);  // "Yes" on the left
    EXPECT_EQ(p.testState().weekStartOption, 0);                                 // as read: no weekday stored yet
    for (int i = 0; i < 7; ++i) EXPECT_FALSE(sideButtons(p, i)->isEnabled()) << i;
    EXPECT_FALSE(optionsMenu(p)->menuAction()->isEnabled());
    EXPECT_FALSE(copyAction(p)->isEnabled());

    closeCalendarOptionsButton(p)->click();
    // Close writes all four records even though none changed; zeros are the values read.
    EXPECT_EQ(stored(), QList<int>({0, 0, 0, 0}));
    EXPECT_TRUE(calendarOptionsPanel(p)->isHidden());
    EXPECT_TRUE(optionsMenu(p)->menuAction()->isEnabled());
    EXPECT_TRUE(copyAction(p)->isEnabled());
    EXPECT_EQ(p.statusText(), p.windowTitle());
    // The buttons whose commands exist are all back, Clear Entries too although the day is empty.
    for (int i : {4, 5, 7}) EXPECT_TRUE(sideButtons(p, i)->isEnabled()) << i;
    EXPECT_TRUE(dialogs().shown().isEmpty());
}

TEST_F(CalendarOptionsTest, ChoicesActAtOnceAndEscStoresThem)
{
    PlannerWindow& p = open();
    ASSERT_EQ(datePicker(p)->monthsShown(), 1);
    sideButtons(p, 7)->trigger();  // opens the panel
    ASSERT_FALSE(calendarOptionsPanel(p)->isHidden());
    // Each choice changes the picker at once, before anything is stored.
    clickOption(monthsShownOptions(p, 1));
    EXPECT_EQ(datePicker(p)->monthsShown(), 2);
    EXPECT_TRUE(centred(p));
    clickOption(weekStartOptions(p, 1));
    EXPECT_EQ(datePicker(p)->startOfWeek(), 2);
    clickOption(weekNumberOptions(p, 1));
    EXPECT_FALSE(datePicker(p)->showWeekNumbers());
    clickOption(todayMarkOptions(p, 1));
    EXPECT_TRUE(datePicker(p)->showToday());
    EXPECT_EQ(stored()[0], -99999);  // nothing stored before Close

    QTest::keyClick(exitButton(p), Qt::Key_Escape);
    EXPECT_TRUE(calendarOptionsPanel(p)->isHidden());
    EXPECT_TRUE(p.isVisible());
    // The months, week-number and today options are stored as the button's index. The weekday is
    // stored as index + 1, so button 1 stores 2.
    EXPECT_EQ(stored(), QList<int>({1, 1, 2, 1}));

    // A new opening shows the stored shape at once.
    p.close();
    // Lets the closing finish before a new planner window is opened on the same files.
    settle();
    PlannerWindow& again = open();
    EXPECT_TRUE(calendarOptionsPanel(again)->isHidden());
    EXPECT_EQ(datePicker(again)->monthsShown(), 2);
    EXPECT_EQ(datePicker(again)->startOfWeek(), 2);
    EXPECT_FALSE(datePicker(again)->showWeekNumbers());
    EXPECT_TRUE(datePicker(again)->showToday());
    EXPECT_TRUE(weekStartOptions(again, 1)->isChecked());
    EXPECT_TRUE(centred(again));

    // Side button 8 closes the panel when it is shown.
    sideButtons(again, 7)->trigger();
    clickOption(weekStartOptions(again, 6));
    // Weekday button 6 becomes option 7, and record 16 receives the same 7 below.
    EXPECT_EQ(again.testState().weekStartOption, 7);
    sideButtons(again, 7)->trigger();
    EXPECT_TRUE(calendarOptionsPanel(again)->isHidden());
    EXPECT_EQ(stored()[2], 7);
}

TEST_F(CalendarOptionsTest, ClosingThePlannerWithThePanelOpenStoresNothing)
{
    PlannerWindow& p = open();
    p.openCalendarOptions();
    clickOption(monthsShownOptions(p, 1));
    p.close();
    settle();
    // Still the short-file marker: closing the planner is not Close, so nothing was stored.
    EXPECT_EQ(stored()[0], -99999);
    PlannerWindow& again = open();
    EXPECT_TRUE(calendarOptionsPanel(again)->isHidden());
    EXPECT_EQ(datePicker(again)->monthsShown(), 1);
}

TEST_F(CalendarOptionsTest, StoredValuesWithoutAButtonDoNoHarm)
{
    {
        settings::SettingsAccess file(settings::SWR2);
        // Each value matches no button; the picker falls back to one month and a week starting at
        // 1.
        ASSERT_TRUE(file.writeInteger(14, 9));
        ASSERT_TRUE(file.writeInteger(15, -1));
        ASSERT_TRUE(file.writeInteger(16, 32767));
        ASSERT_TRUE(file.writeInteger(17, -1));
    }
    PlannerWindow& p = open();
    EXPECT_EQ(datePicker(p)->monthsShown(), 1);
    EXPECT_EQ(datePicker(p)->startOfWeek(), 1);
    p.openCalendarOptions();
    for (auto* b : monthsShownOptions(p)) EXPECT_FALSE(b->isChecked());
    p.closeCalendarOptions();
    // Close writes back what it read, even values that no button stands for.
    EXPECT_EQ(stored(), QList<int>({9, -1, 32767, -1}));  // kept as they were
    EXPECT_TRUE(dialogs().shown().isEmpty());
}

TEST_F(CalendarOptionsTest, AFailedStoreIsTold)
{
    PlannerWindow& p = open();
    p.openCalendarOptions();
    clickOption(monthsShownOptions(p, 1));
    // Opening files for writing is made to fail before Close, so the store cannot succeed.
    platform::FileFaults::failNext(platform::FileFaults::OpenForWriting, 10);
    // Queues OK as the answer to the message box that the failure shows.
    dialogs().expectMessage(platform::OK);
    p.closeCalendarOptions();
    const platform::MessageBox& box = dialogs().lastMessage();
    EXPECT_EQ(box.text, "The calendar display options could not be saved.\rThey are used until the planner is closed.");
    EXPECT_EQ(box.title, "Calendar Display Options");
    EXPECT_EQ(box.icon, platform::Icon::Exclamation);
    EXPECT_TRUE(calendarOptionsPanel(p)->isHidden());
    // The choice stays in effect for this window even though it was not saved.
    EXPECT_EQ(datePicker(p)->monthsShown(), 2);  // still in use
}
