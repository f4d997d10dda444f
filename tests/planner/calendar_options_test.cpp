// The Calendar Options panel: the date picker's shape, applied at once and stored on Close.

#include "planner/zcalandar1.h"

#include "common/common1.h"
#include "common/settings_store.h"
#include "planner_fixture.h"
#include "platform/file_faults.h"
#include "platform/widgets/month_view.h"

#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

class CalendarOptionsTest : public PlannerTest {
protected:
    // The four stored options, records 14 to 17 of SWR2.fil, as 2-byte integers at 260, 280, 300, 320.
    QList<int> stored() const
    {
        const QByteArray bytes = fileBytes("SWR2.fil");
        QList<int> values;
        for (int offset : {260, 280, 300, 320}) {
            if (bytes.size() < offset + 2) values << -99999;  // never written
            else values << qint16(quint8(bytes[offset]) | (quint8(bytes[offset + 1]) << 8));
        }
        return values;
    }
    // A click on the option's round button.
    static void clickOption(QRadioButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }
    static bool centred(const Zcalandar1& p)
    {
        const QRect r = p.MonthView1->geometry();
        return std::abs(r.center().x() - p.SSPanel2->width() / 2) <= 1 &&
               std::abs(r.center().y() - p.SSPanel2->height() / 2) <= 1;
    }
};

TEST_F(CalendarOptionsTest, FirstUseShowsTheDefaultsAndCloseStoresZeros)
{
    Zcalandar1& p = open();
    EXPECT_TRUE(p.SSOption4[0]->isChecked());  // Sunday, from the activation
    EXPECT_EQ(p.CalStartDay, 1);

    p.mOCal->trigger();
    EXPECT_FALSE(p.SSPanel6->isHidden());
    EXPECT_EQ(p.statusText(), "Calendar Display Options");
    EXPECT_TRUE(p.SSOption2[0]->isChecked());
    EXPECT_TRUE(p.SSOption3[0]->isChecked());
    EXPECT_TRUE(p.SSOption5[0]->isChecked());
    EXPECT_TRUE(p.SSOption4[0]->isChecked());
    EXPECT_EQ(p.SSOption2[0]->text(), "One Month (1)");
    EXPECT_EQ(p.SSOption3[0]->text(), "Yes (Display)");
    EXPECT_EQ(p.SSOption5[0]->text(), "No");
    EXPECT_EQ(p.SSOption5[1]->x() < p.SSOption5[0]->x(), true);  // "Yes" on the left
    EXPECT_EQ(p.CalStartDay, 0);                                 // as read: no weekday stored yet
    for (int i = 0; i < 7; ++i) EXPECT_FALSE(p.SideButtons[i]->isEnabled()) << i;
    EXPECT_FALSE(p.mO->menuAction()->isEnabled());
    EXPECT_FALSE(p.mECopy->isEnabled());
    EXPECT_EQ(Common1::ScratchNum, 8);

    p.Command14->click();
    EXPECT_EQ(stored(), QList<int>({0, 0, 0, 0}));
    EXPECT_TRUE(p.SSPanel6->isHidden());
    EXPECT_TRUE(p.mO->menuAction()->isEnabled());
    EXPECT_TRUE(p.mECopy->isEnabled());
    EXPECT_EQ(p.statusText(), p.windowTitle());
    // The buttons whose commands exist are all back, Clear Entries too although the day is empty.
    for (int i : {4, 5, 7}) EXPECT_TRUE(p.SideButtons[i]->isEnabled()) << i;
    EXPECT_TRUE(dialogs().shown().isEmpty());
}

TEST_F(CalendarOptionsTest, ChoicesActAtOnceAndEscStoresThem)
{
    Zcalandar1& p = open();
    ASSERT_EQ(p.MonthView1->monthsShown(), 1);
    p.SideButtons[7]->trigger();  // opens the panel
    ASSERT_FALSE(p.SSPanel6->isHidden());
    clickOption(p.SSOption2[1]);
    EXPECT_EQ(p.MonthView1->monthsShown(), 2);
    EXPECT_TRUE(centred(p));
    clickOption(p.SSOption4[1]);
    EXPECT_EQ(p.MonthView1->startOfWeek(), 2);
    clickOption(p.SSOption3[1]);
    EXPECT_FALSE(p.MonthView1->showWeekNumbers());
    clickOption(p.SSOption5[1]);
    EXPECT_TRUE(p.MonthView1->showToday());
    EXPECT_EQ(stored()[0], -99999);  // nothing stored before Close

    QTest::keyClick(p.Command2, Qt::Key_Escape);
    EXPECT_TRUE(p.SSPanel6->isHidden());
    EXPECT_TRUE(p.isVisible());
    EXPECT_EQ(stored(), QList<int>({1, 1, 2, 1}));

    // A new opening shows the stored shape at once.
    p.close();
    settle();
    Zcalandar1& again = open();
    EXPECT_TRUE(again.SSPanel6->isHidden());
    EXPECT_EQ(again.MonthView1->monthsShown(), 2);
    EXPECT_EQ(again.MonthView1->startOfWeek(), 2);
    EXPECT_FALSE(again.MonthView1->showWeekNumbers());
    EXPECT_TRUE(again.MonthView1->showToday());
    EXPECT_TRUE(again.SSOption4[1]->isChecked());
    EXPECT_TRUE(centred(again));

    // Side button 8 closes the panel when it is shown.
    again.SideButtons[7]->trigger();
    clickOption(again.SSOption4[6]);
    EXPECT_EQ(again.CalStartDay, 7);
    again.SideButtons[7]->trigger();
    EXPECT_TRUE(again.SSPanel6->isHidden());
    EXPECT_EQ(stored()[2], 7);
}

TEST_F(CalendarOptionsTest, ClosingThePlannerWithThePanelOpenStoresNothing)
{
    Zcalandar1& p = open();
    p.mOCal_Click();
    clickOption(p.SSOption2[1]);
    p.close();
    settle();
    EXPECT_EQ(stored()[0], -99999);
    Zcalandar1& again = open();
    EXPECT_TRUE(again.SSPanel6->isHidden());
    EXPECT_EQ(again.MonthView1->monthsShown(), 1);
}

TEST_F(CalendarOptionsTest, StoredValuesWithoutAButtonDoNoHarm)
{
    {
        settings::SettingsAccess file(settings::SWR2);
        ASSERT_TRUE(file.writeInteger(14, 9));
        ASSERT_TRUE(file.writeInteger(15, -1));
        ASSERT_TRUE(file.writeInteger(16, 32767));
        ASSERT_TRUE(file.writeInteger(17, -1));
    }
    Zcalandar1& p = open();
    EXPECT_EQ(p.MonthView1->monthsShown(), 1);
    EXPECT_EQ(p.MonthView1->startOfWeek(), 1);
    p.mOCal_Click();
    for (auto* b : p.SSOption2) EXPECT_FALSE(b->isChecked());
    p.Command14_Click();
    EXPECT_EQ(stored(), QList<int>({9, -1, 32767, -1}));  // kept as they were
    EXPECT_TRUE(dialogs().shown().isEmpty());
}

TEST_F(CalendarOptionsTest, AFailedStoreIsTold)
{
    Zcalandar1& p = open();
    p.mOCal_Click();
    clickOption(p.SSOption2[1]);
    platform::FileFaults::failNext(platform::FileFaults::OpenForWriting, 10);
    dialogs().expectMessage(platform::OK);
    p.Command14_Click();
    const platform::MessageBox& box = dialogs().lastMessage();
    EXPECT_EQ(box.text, "The calendar display options could not be saved.\rThey are used until the planner is closed.");
    EXPECT_EQ(box.title, "Calendar Display Options");
    EXPECT_EQ(box.icon, platform::Icon::Exclamation);
    EXPECT_TRUE(p.SSPanel6->isHidden());
    EXPECT_EQ(p.MonthView1->monthsShown(), 2);  // still in use
}
