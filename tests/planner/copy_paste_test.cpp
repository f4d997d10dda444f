// Copying a day's rows into another day, and the day or month list on the clipboard.

#include "planner/zcalandar1.h"

#include "data/day_record.h"
#include "planner/clipboard_text.h"
#include "planner_fixture.h"
#include "platform/widgets/month_view.h"
#include "support/planner_days.h"

#include <QAction>
#include <QFrame>
#include <QLineEdit>

using platform::Buttons;
using platform::Icon;

namespace {

using testing_support::storePlannerDay;

}  // namespace

class CopyPasteTest : public PlannerTest {
protected:
    void expectBox(const QString& text, const QString& title, Icon icon = Icon::Information)
    {
        ASSERT_FALSE(dialogs().shown().isEmpty());
        const platform::MessageBox& box = dialogs().lastMessage();
        EXPECT_EQ(box.text, text);
        EXPECT_EQ(box.title, title);
        EXPECT_EQ(box.buttons, Buttons::OKOnly);
        EXPECT_EQ(box.icon, icon);
    }
    static void showDay(Zcalandar1& p, const QDate& date)
    {
        p.MonthView1->setValue(date);
        p.LoadDay();
    }
};

TEST_F(CopyPasteTest, CopyDayOfAnEmptyDayFindsNothingAndKeepsPasteShut)
{
    Zcalandar1& p = open();
    EXPECT_FALSE(p.mEPaste->isEnabled());
    dialogs().expectMessage(platform::OK);
    p.mECopyDay->trigger();
    expectBox("No Entries to Copy have been found!", "Copy all entries for pasteing to another day");
    EXPECT_FALSE(p.mEPaste->isEnabled());

    // A row of blanks counts as text for Copy Day.
    p.Text2[3]->setText("   ");
    p.mECopyDay->trigger();
    EXPECT_TRUE(p.mEPaste->isEnabled());
    EXPECT_EQ(p.CopyText[3], "   ");
}

TEST_F(CopyPasteTest, PasteFillsFreeRowsInOrderAndSaysWhatFoundNoRow)
{
    storePlannerDay(QDate(2026, 12, 13), {{"8:00 AM", "Taken 1"}, {"", "Taken 2"}});
    Zcalandar1& p = open();
    // The copied day: rows 0, 1, 5, 12 and 13, one with leading blanks.
    const std::pair<int, QString> copied[] = {{0, "Zero"}, {1, "  One"}, {5, "Five"}, {12, "Twelve"}, {13, "Thirteen"}};
    for (const auto& [row, text] : copied) p.Text2[row]->setText(text);
    p.Text1[5]->setText("5:00 PM");
    p.mECopyDay->trigger();
    ASSERT_TRUE(p.mEPaste->isEnabled());
    EXPECT_TRUE(dialogs().shown().isEmpty());

    p.EntriesChanged = 0;
    showDay(p, QDate(2026, 12, 13));
    p.Text2[2]->setText("  ");  // only blanks: the row is free
    dialogs().expectMessage(platform::OK);
    p.mEPaste->trigger();
    expectBox("2 of the copied entries found no free row on this day and were not pasted.\r"
              "The copied entries are kept: you can paste them into another day.",
              "Paste all entries from another day", Icon::Exclamation);

    EXPECT_EQ(p.Text2[0]->text(), "Taken 1");
    EXPECT_EQ(p.Text2[1]->text(), "Taken 2");
    EXPECT_EQ(p.Text2[2]->text(), "Zero");
    EXPECT_EQ(p.Text2[3]->text(), "  One");  // as copied, not trimmed
    EXPECT_EQ(p.Text1[7]->text(), "5:00 PM");
    EXPECT_EQ(p.Text2[7]->text(), "Five");
    for (int r : {4, 5, 6, 8, 9, 10, 11, 12, 13}) EXPECT_TRUE(p.Text2[r]->text().isEmpty()) << r;
    EXPECT_EQ(p.EntriesChanged, 1);

    // The copy stays for the next day; pasting into an empty day repeats it row for row, with no message.
    p.EntriesChanged = 0;
    showDay(p, QDate(2026, 12, 20));
    p.mEPaste->trigger();
    for (const auto& [row, text] : copied) EXPECT_EQ(p.Text2[row]->text(), text) << row;
    EXPECT_EQ(p.Text1[5]->text(), "5:00 PM");
    EXPECT_EQ(dialogs().shown().size(), 1);
}

TEST_F(CopyPasteTest, CopyPutsTheDayOnTheClipboardFromEachOfItsCommands)
{
    storePlannerDay(QDate(2026, 12, 12), {{"9:00 AM", "Dentist"}});
    Zcalandar1& p = open();
    std::array<QString, planner::DayRowCount> times;
    std::array<QString, planner::DayRowCount> entries;
    times[0] = "9:00 AM";
    entries[0] = "Dentist";
    const QString expected = planner::dayClipboardText("Saturday, December 12, 2026", times, entries);

    for (QAction* command : {p.mECopy, p.mOCopy, p.SideButtons[5]}) {
        SCOPED_TRACE(command->text().toStdString());
        clipboard().setText("before");
        dialogs().expectMessage(platform::OK);
        command->trigger();
        expectBox("Data has been copied to the Windows Clipboard.", "Copy Option");
        EXPECT_EQ(clipboard().text(), expected);
    }
    EXPECT_EQ(p.EntriesChanged, 0);
}

TEST_F(CopyPasteTest, CopyWithNothingToCopyLeavesTheClipboardAlone)
{
    Zcalandar1& p = open();
    clipboard().setText("before");
    dialogs().expectMessage(platform::OK);
    p.mECopy_Click();
    expectBox("There are currently No Entries to Copy!", "Copy");
    EXPECT_EQ(clipboard().text(), "before");

    // The month list of a month without entries: one empty row.
    p.MonthListTitle = "December 2026";
    p.MonthListRows = {planner::MonthListRow{}};
    p.SSPanel3->show();
    dialogs().expectMessage(platform::OK);
    p.mECopy_Click();
    expectBox("There are currently No Entries to Copy!", "Copy");
    EXPECT_EQ(clipboard().text(), "before");

    // With entries the month text goes on the clipboard, its blanks measured in the window's family
    // at 12 points bold, not in the smaller font the window shows.
    p.setFont(QFont("DejaVu Sans", 9));
    p.MonthListRows = {{" 1st", "9:00 AM", "Dentist"}, {" 22nd", "", "Holiday"}};
    dialogs().expectMessage(platform::OK);
    p.mECopy_Click();
    QFont designed("DejaVu Sans", 12);
    designed.setBold(true);
    const QString expected =
        planner::monthClipboardText("December 2026", p.MonthListRows, planner::fontWidthTwips(designed));
    EXPECT_EQ(clipboard().text(), expected);
    EXPECT_NE(expected, planner::monthClipboardText("December 2026", p.MonthListRows,
                                                    planner::fontWidthTwips(QFont("DejaVu Sans", 9))));
    p.SSPanel3->hide();
}
