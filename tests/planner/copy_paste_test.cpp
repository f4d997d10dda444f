// Copying a day's rows into another day, and the day or month list on the clipboard.

#include "planner/planner_window.h"

#include "data/day_record.h"
#include "planner/clipboard_text.h"
#include "planner_fixture.h"
#include "platform/widgets/month_view.h"
#include "support/planner_days.h"
#include "support/planner_window_controls.h"

#include <QAction>
#include <QFrame>
#include <QLineEdit>

using namespace testing_support::planner_window;

using platform::Buttons;
using platform::Icon;

namespace {

using testing_support::storePlannerDay;

}  // namespace

// Fixture for these tests on PlannerTest, with helpers to check the last message box and to show
// another day.
class CopyPasteTest : public PlannerTest {
protected:
    void expectBox(const QString& text, const QString& title, Icon icon = Icon::Information)
    {
        // A failing ASSERT here returns only from this helper. The test goes on, but it is marked
        // as failed.
        ASSERT_FALSE(dialogs().shown().isEmpty());
        const platform::MessageBox& box = dialogs().lastMessage();
        EXPECT_EQ(box.text, text);
        EXPECT_EQ(box.title, title);
        // Every box these tests check offers OK only, so buttons is not a parameter.
        EXPECT_EQ(box.buttons, Buttons::OKOnly);
        EXPECT_EQ(box.icon, icon);
    }
    static void showDay(PlannerWindow& p, const QDate& date)
    {
        // Sets the picker and then loads that day directly with loadDay.
        datePicker(p)->setValue(date);
        p.loadDay();
    }
};

// Copy Day on a day with no text shows a box and leaves Paste Day disabled. A row of blanks is
// enough to enable it.
TEST_F(CopyPasteTest, CopyDayOfAnEmptyDayFindsNothingAndKeepsPasteShut)
{
    PlannerWindow& p = open();
    EXPECT_FALSE(pasteDayAction(p)->isEnabled());
    // The answer for the next box is queued before the action that shows it.
    dialogs().expectMessage(platform::OK);
    copyDayAction(p)->trigger();
    expectBox("No Entries to Copy have been found!", "Copy all entries for pasteing to another day");
    EXPECT_FALSE(pasteDayAction(p)->isEnabled());

    // A row of blanks counts as text for Copy Day.
    entryBoxes(p, 3)->setText("   ");
    copyDayAction(p)->trigger();
    EXPECT_TRUE(pasteDayAction(p)->isEnabled());
    // Copied texts keep their blanks and are indexed by the row they came from.
    EXPECT_EQ(p.testState().copiedTexts[3], "   ");
}

// The target day has its rows 0 and 1 taken. Zero, One and Five are expected in rows 2, 3 and 7,
// two rows below their copied rows, with Five's time moving along with it. The entries from rows
// 12 and 13 are not pasted, and these are the 2 the warning counts.
TEST_F(CopyPasteTest, PasteFillsFreeRowsInOrderAndSaysWhatFoundNoRow)
{
    storePlannerDay(QDate(2026, 12, 13), {{"8:00 AM", "Taken 1"}, {"", "Taken 2"}});
    PlannerWindow& p = open();
    // The copied day: rows 0, 1, 5, 12 and 13, one with leading blanks.
    const std::pair<int, QString> copied[] = {{0, "Zero"}, {1, "  One"}, {5, "Five"}, {12, "Twelve"}, {13, "Thirteen"}};
    for (const auto& [row, text] : copied) entryBoxes(p, row)->setText(text);
    timeBoxes(p, 5)->setText("5:00 PM");
    copyDayAction(p)->trigger();
    ASSERT_TRUE(pasteDayAction(p)->isEnabled());
    // A copy that finds entries shows no box.
    EXPECT_TRUE(dialogs().shown().isEmpty());

    // Reset so the check after the paste counts only what the paste did.
    p.testState().entriesChanged = 0;
    showDay(p, QDate(2026, 12, 13));
    entryBoxes(p, 2)->setText("  ");  // only blanks: the row is free
    dialogs().expectMessage(platform::OK);
    pasteDayAction(p)->trigger();
    expectBox("2 of the copied entries found no free row on this day and were not pasted.\r"
              "The copied entries are kept: you can paste them into another day.",
              "Paste all entries from another day", Icon::Exclamation);

    EXPECT_EQ(entryBoxes(p, 0)->text(), "Taken 1");
    EXPECT_EQ(entryBoxes(p, 1)->text(), "Taken 2");
    EXPECT_EQ(entryBoxes(p, 2)->text(), "Zero");
    EXPECT_EQ(entryBoxes(p, 3)->text(), "  One");  // as copied, not trimmed
    EXPECT_EQ(timeBoxes(p, 7)->text(), "5:00 PM");
    EXPECT_EQ(entryBoxes(p, 7)->text(), "Five");
    for (int r : {4, 5, 6, 8, 9, 10, 11, 12, 13}) EXPECT_TRUE(entryBoxes(p, r)->text().isEmpty()) << r;
    // Three rows were filled, but the mark is 1.
    EXPECT_EQ(p.testState().entriesChanged, 1);

    // The copy stays for the next day; pasting into an empty day repeats it row for row, with no message.
    p.testState().entriesChanged = 0;
    showDay(p, QDate(2026, 12, 20));
    pasteDayAction(p)->trigger();
    for (const auto& [row, text] : copied) EXPECT_EQ(entryBoxes(p, row)->text(), text) << row;
    EXPECT_EQ(timeBoxes(p, 5)->text(), "5:00 PM");
    // The one box from the earlier paste is still the only one, so this paste showed none.
    EXPECT_EQ(dialogs().shown().size(), 1);
}

// Copy, the options menu's Copy and side button 5 should each put the same day text on the
// clipboard and show the same box.
TEST_F(CopyPasteTest, CopyPutsTheDayOnTheClipboardFromEachOfItsCommands)
{
    storePlannerDay(QDate(2026, 12, 12), {{"9:00 AM", "Dentist"}});
    PlannerWindow& p = open();
    std::array<QString, planner::DayRowCount> times;
    std::array<QString, planner::DayRowCount> entries;
    times[0] = "9:00 AM";
    entries[0] = "Dentist";
    const QString expected = planner::dayClipboardText("Saturday, December 12, 2026", times, entries);

    for (QAction* command : {copyAction(p), optionsCopyAction(p), sideButtons(p, 5)}) {
        SCOPED_TRACE(command->text().toStdString());
        // Each pass puts "before" on the clipboard, so each command has to write the clipboard
        // itself.
        clipboard().setText("before");
        dialogs().expectMessage(platform::OK);
        command->trigger();
        expectBox("Data has been copied to the Windows Clipboard.", "Copy Option");
        EXPECT_EQ(clipboard().text(), expected);
    }
    // Copying to the clipboard does not mark the day changed.
    EXPECT_EQ(p.testState().entriesChanged, 0);
}

// Copying with no entries shows a box and leaves the clipboard alone, both for the day and for a
// month list of one empty row.
TEST_F(CopyPasteTest, CopyWithNothingToCopyLeavesTheClipboardAlone)
{
    PlannerWindow& p = open();
    clipboard().setText("before");
    dialogs().expectMessage(platform::OK);
    p.copyToClipboard();
    expectBox("There are currently No Entries to Copy!", "Copy");
    EXPECT_EQ(clipboard().text(), "before");

    // The month list of a month without entries: one empty row.
    p.testState().monthListTitle = "December 2026";
    p.testState().monthListRows = {planner::MonthListRow{}};
    // While the month list panel is shown, copyToClipboard copies the month list rows.
    monthListPanel(p)->show();
    dialogs().expectMessage(platform::OK);
    p.copyToClipboard();
    expectBox("There are currently No Entries to Copy!", "Copy");
    EXPECT_EQ(clipboard().text(), "before");

    // With entries the month text goes on the clipboard, its blanks measured in the window's family
    // at 12 points bold, not in the smaller font the window shows.
    p.setFont(QFont("DejaVu Sans", 9));
    p.testState().monthListRows = {{" 1st", "9:00 AM", "Dentist"}, {" 22nd", "", "Holiday"}};
    dialogs().expectMessage(platform::OK);
    p.copyToClipboard();
    QFont designed("DejaVu Sans", 12);
    designed.setBold(true);
    const QString expected =
        planner::monthClipboardText("December 2026", p.testState().monthListRows, planner::fontWidthTwips(designed));
    EXPECT_EQ(clipboard().text(), expected);
    // Shows that the font affects this text, so the check above can tell the 12-point bold width
    // from the window's own.
    EXPECT_NE(expected, planner::monthClipboardText("December 2026", p.testState().monthListRows,
                                                    planner::fontWidthTwips(QFont("DejaVu Sans", 9))));
    // Hidden again so that no later step here copies the month list.
    monthListPanel(p)->hide();
}
