// The month list in the planner window: opening and closing it from each of its commands, the
// grid it shows, the save question before it, the scroll tip and its clipboard text.

#include "planner/planner_window.h"

#include "data/day_record.h"
#include "planner_fixture.h"
#include "platform/file_faults.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/month_view.h"
#include "support/planner_days.h"
#include "support/planner_window_controls.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <functional>

using namespace testing_support::planner_window;

using platform::Buttons;
using platform::Icon;

namespace {

using Entries = QList<std::pair<QString, QString>>;  // time, text

using testing_support::storePlannerDay;

// Reads the Day, Time and Appointment/Activity cells of grid row r into one list, so that a whole
// row is checked with one EXPECT_EQ. Row 0 is the heading row, and entries start at row 1.
QStringList gridRow(const platform::Grid& grid, int r)
{
    return {grid.textAt(r, 0), grid.textAt(r, 1), grid.textAt(r, 2)};
}

// The question the window asks before an action that would drop unsaved rows. The save-first test
// checks it as the first message shown, and the menu-close test checks it as the last.
const QString NextActionQuestion = "Save changes/entries before next action?";

}  // namespace

// Every test here opens on today, December 12, 2026, so the day page shows the 12th's record.
// After storeDecember that record holds "Haircut" in row 0.
class MonthListViewTest : public PlannerTest {
protected:
    // December 2026: today (the 12th) and three other days.
    static void storeDecember()
    {
        storePlannerDay({2026, 12, 1}, {{"9:00 AM", "Dentist"}, {"", "Call Ann"}, {"10:00 AM", ""}});
        // Both fields of this row are blank, so the list must skip day 2 entirely. That is why no
        // " 2nd" row appears in any expectation below.
        storePlannerDay({2026, 12, 2}, {{"", ""}});  // "Full" with blank texts: not listed
        storePlannerDay({2026, 12, 12}, {{"2:00 PM", "Haircut"}});
        storePlannerDay({2026, 12, 31}, {{"8:00 PM", "New Year party"}});
    }
    // Tests the panel's hidden flag rather than isVisible, so the answer does not depend on
    // whether the window itself is on screen.
    static bool listShown(const PlannerWindow& p) { return !monthListPanel(p)->isHidden(); }
};

TEST_F(MonthListViewTest, ListsThePickersMonthOnTheGrid)
{
    storeDecember();
    PlannerWindow& p = open();
    // The list covers the month of the date picker, which opening sets to today. December is
    // therefore listed.
    QTest::mouseClick(viewMonthButton(p), Qt::LeftButton);

    ASSERT_TRUE(listShown(p));
    EXPECT_EQ(monthListCaption(p)->text(), "December 2026");
    EXPECT_EQ(p.testState().monthListTitle, "December 2026");
    EXPECT_EQ(p.testState().monthListMonth, 12);
    EXPECT_EQ(p.testState().monthListYear, 2026);
    EXPECT_EQ(p.statusText(), "View Month");

    const platform::Grid& g = *monthList(p);
    ASSERT_EQ(g.cols(), 3);
    // Heading row plus four entries: two on the 1st, one on the 12th, one on the 31st. Day 2 and
    // the time-only row on the 1st add nothing, and no trailing empty row is kept.
    ASSERT_EQ(g.rows(), 5);  // the headings and four entries: no empty row after the last
    EXPECT_EQ(g.fixedRows(), 1);
    EXPECT_EQ(gridRow(g, 0), QStringList({"Day", "Time", "Appointment/Activity"}));
    EXPECT_EQ(gridRow(g, 1), QStringList({" 1st", "9:00 AM", "Dentist"}));
    EXPECT_EQ(gridRow(g, 2), QStringList({"", "", "Call Ann"}));             // a time without a text is no entry
    EXPECT_EQ(gridRow(g, 3), QStringList({" 12th", "2:00 PM", "Haircut"}));  // directly under the 1st
    EXPECT_EQ(gridRow(g, 4), QStringList({" 31st", "8:00 PM", "New Year party"}));
    // testState mirrors the rows the grid was filled from. The copy command later builds its
    // clipboard text from those rows.
    ASSERT_EQ(p.testState().monthListRows.size(), 4);
    EXPECT_EQ(p.testState().monthListRows[3].entry, "New Year party");
    // The day buffer holds the month's last record.
    EXPECT_EQ(p.CurDay.SlotText[0].trimmed(), "New Year party");

    // Widths from the grid's width, as shown within a pixel; headings centred, entries left.
    const double shares[] = {0.156, 0.2, 0.64};
    // There are 15 twips to a pixel, so a column whose width is rounded to whole pixels may miss
    // its share by up to half a pixel. The tolerance is tpp / 2 + 1 = 8 twips.
    const int tpp = 15;
    for (int c = 0; c < 3; ++c) {
        // Each column gets a fixed share of the grid's width. For example, on a 12000-twip grid
        // the entry column should be about 0.64 × 12000 = 7680 twips.
        EXPECT_NEAR(g.colWidthTwips(c), std::lround(shares[c] * g.widthTwips()), tpp / 2 + 1) << c;
        EXPECT_EQ(g.fixedAlignment(c), Qt::AlignCenter) << c;
    }
    EXPECT_EQ(g.colAlignment(0), Qt::AlignCenter);
    EXPECT_EQ(g.colAlignment(1), Qt::AlignCenter);
    EXPECT_EQ(g.colAlignment(2), Qt::AlignLeft | Qt::AlignVCenter);
    // The list is read-only: no cell can be edited, so the grid can never change the year file.
    EXPECT_FALSE(g.isEditable());

    // The enables of an open list: the grid background selector is offered with it.
    EXPECT_TRUE(viewMonthAction(p)->isChecked());
    // While the list is open, Clear Entries and Save are disabled because the day page under the
    // list is not in use.
    EXPECT_FALSE(clearEntriesAction(p)->isEnabled());
    EXPECT_FALSE(saveAction(p)->isEnabled());
    EXPECT_TRUE(gridBackgroundAction(p)->isEnabled());
    EXPECT_TRUE(sideButtons(p, 0)->isEnabled());
    EXPECT_TRUE(printMonthButton(p)->isEnabled());
    EXPECT_TRUE(closeMonthListButton(p)->isEnabled());
    // The grid takes the focus so that keys such as Esc reach it directly.
    EXPECT_EQ(p.focusWidget(), monthList(p));
    // Nothing of the day page under the list can be reached with a key.
    EXPECT_FALSE(saveButton(p)->isVisible());
    EXPECT_FALSE(entryBoxes(p, 0)->isVisible());
    EXPECT_TRUE(dialogs().shown().isEmpty());

    // Close: the day is shown again from the file.
    entryBoxes(p, 0)->setText("typed under the list");  // (as if; the list never writes)
    // Closing loads today's record from the file again. The text placed in entry box 0 under the
    // list is replaced by the stored "Haircut".
    QTest::mouseClick(closeMonthListButton(p), Qt::LeftButton);
    EXPECT_FALSE(listShown(p));
    EXPECT_FALSE(viewMonthAction(p)->isChecked());
    EXPECT_TRUE(clearEntriesAction(p)->isEnabled());
    EXPECT_TRUE(saveAction(p)->isEnabled());
    EXPECT_FALSE(gridBackgroundAction(p)->isEnabled());
    EXPECT_EQ(entryBoxes(p, 0)->text(), "Haircut");
    EXPECT_TRUE(saveButton(p)->isVisible());
    EXPECT_TRUE(entryBoxes(p, 0)->isVisible());
    // After the list closes, the focus goes back to Exit, as it does after a load.
    EXPECT_EQ(p.focusWidget(), exitButton(p));
    EXPECT_EQ(p.statusText(), p.windowTitle());
    EXPECT_TRUE(dialogs().shown().isEmpty());
}

// All four open/close pairs run on one window in turn. Each close must therefore leave the state
// that the next open starts from, and each open rebuilds the grid to exactly 5 rows instead of
// adding to it.
TEST_F(MonthListViewTest, EveryCommandOfTheListTogglesIt)
{
    storeDecember();
    PlannerWindow& p = open();
    const struct {
        const char* name;
        std::function<void()> open, close;
    } ways[] = {
        {"View Month, Close", [&] { QTest::mouseClick(viewMonthButton(p), Qt::LeftButton); },
         [&] { QTest::mouseClick(closeMonthListButton(p), Qt::LeftButton); }},
        {"menu item twice", [&] { viewMonthAction(p)->trigger(); }, [&] { viewMonthAction(p)->trigger(); }},
        {"side button 4 twice", [&] { sideButtons(p, 3)->trigger(); }, [&] { sideButtons(p, 3)->trigger(); }},
        {"menu item, Esc", [&] { viewMonthAction(p)->trigger(); },
         [&] { QTest::keyClick(monthList(p), Qt::Key_Escape); }},
    };
    // The list and the menu check mark are checked after both the open and the close of each pair,
    // so a pair that toggled only one of them fails here.
    for (const auto& way : ways) {
        way.open();
        EXPECT_TRUE(listShown(p)) << way.name;
        EXPECT_TRUE(viewMonthAction(p)->isChecked()) << way.name;
        EXPECT_EQ(monthList(p)->rows(), 5) << way.name;
        way.close();
        EXPECT_FALSE(listShown(p)) << way.name;
        EXPECT_FALSE(viewMonthAction(p)->isChecked()) << way.name;
        EXPECT_EQ(entryBoxes(p, 0)->text(), "Haircut") << way.name;
    }
    EXPECT_TRUE(p.isVisible());
    EXPECT_TRUE(dialogs().shown().isEmpty());

    // With the Calendar Options open as well, Esc closes the list first.
    p.openCalendarOptions();
    // The handler is called directly to open the list while the Calendar Options panel is already
    // showing.
    p.onViewMonthClicked();
    ASSERT_TRUE(listShown(p));
    QTest::keyClick(monthList(p), Qt::Key_Escape);
    EXPECT_FALSE(listShown(p));
    // Esc closes only the list; the options panel underneath stays shown.
    EXPECT_FALSE(calendarOptionsPanel(p)->isHidden());
}

TEST_F(MonthListViewTest, AMonthWithoutEntriesAndAMissingYearFile)
{
    // No year file at all: the opening creates it empty, and the list has one empty row.
    PlannerWindow& p = open();
    // The year file for 2025 must not exist yet, so loading a 2025 day is what creates it.
    ASSERT_FALSE(fileExists(" 2025.Cal"));
    datePicker(p)->setValue({2025, 9, 30});  // September: the walk stops at day 30
    p.loadDay();
    viewMonthAction(p)->trigger();
    ASSERT_TRUE(listShown(p));
    EXPECT_EQ(monthListCaption(p)->text(), "September 2025");
    // Headings plus the single empty row a month with no entries yields.
    ASSERT_EQ(monthList(p)->rows(), 2);
    EXPECT_EQ(gridRow(*monthList(p), 1), QStringList({"", "", ""}));

    // Nothing to copy: the clipboard is left alone.
    clipboard().setText("kept");
    // expectMessage queues the button the next message box will answer with. It must be queued
    // before the call that shows the box.
    dialogs().expectMessage(platform::OK);
    p.copyToClipboard();
    EXPECT_EQ(dialogs().lastMessage().text, "There are currently No Entries to Copy!");
    EXPECT_EQ(dialogs().lastMessage().title, "Copy");
    // With no entries, the copy only reports that fact, and the clipboard keeps its earlier text.
    EXPECT_EQ(clipboard().text(), "kept");
}

TEST_F(MonthListViewTest, TheSaveQuestionComesFirstAndAFailedSaveKeepsTheDaySheet)
{
    struct Case {
        const char* name;
        int answer;
        bool failWrite;
        bool listOpens;
        // Compared with the first slot of record 412 (December 12) read straight from the year
        // file.
        QString storedFirstEntry;  // today's first entry in the file afterwards
    };
    const Case cases[] = {
        {"No: the rows go, the list opens", platform::No, false, true, "Haircut"},
        {"Yes: the day is saved and listed", platform::Yes, false, true, "Typed"},
        {"Yes, but the save fails", platform::Yes, true, false, "Haircut"},
    };
    // Each case re-stores December and opens a fresh window, so every case starts with "Haircut"
    // stored and no unsaved rows.
    for (const Case& c : cases) {
        storeDecember();
        PlannerWindow& p = open();
        // Emptying time box 0 and entry box 0 before typing leaves row 0 as "Typed" with no time,
        // which is exactly what the stored record should hold after a save.
        timeBoxes(p, 0)->clear();
        entryBoxes(p, 0)->clear();
        QTest::keyClicks(entryBoxes(p, 0), "Typed");
        ASSERT_EQ(p.testState().entriesChanged, 1) << c.name;
        dialogs().expectMessage(c.answer);
        // The save says it saved, or that it failed.
        if (c.answer == platform::Yes) dialogs().expectMessage(platform::OK);
        // Only the next write fails, so the save reports failure and the day sheet stays, while
        // later cases write normally.
        if (c.failWrite) platform::FileFaults::failNext(platform::FileFaults::Write);
        p.onViewMonthClicked();
        ASSERT_FALSE(dialogs().shown().isEmpty()) << c.name;
        EXPECT_EQ(dialogs().shown().first().message.text, NextActionQuestion) << c.name;
        EXPECT_EQ(listShown(p), c.listOpens) << c.name;
        EXPECT_EQ(viewMonthAction(p)->isChecked(), c.listOpens) << c.name;
        if (c.listOpens) {
            EXPECT_EQ(p.testState().entriesChanged, 0) << c.name;
            // Grid row 3 is the 12th's row (headings, 1st, "Call Ann", then the 12th). It shows
            // the saved "Typed" only if the save happened before the list was built.
            EXPECT_EQ(gridRow(*monthList(p), 3)[2], c.storedFirstEntry) << c.name;
        } else {
            EXPECT_EQ(p.testState().entriesChanged, 1) << c.name;
            EXPECT_EQ(entryBoxes(p, 0)->text(), "Typed") << c.name;
            EXPECT_TRUE(entryBoxes(p, 0)->isVisible()) << c.name;
            EXPECT_TRUE(saveAction(p)->isEnabled()) << c.name;
        }
        data::DayRecord stored;
        // Reads the record from the file itself, not from the window, to prove what was or was not
        // written.
        ASSERT_EQ(data::readDayRecord(2026, 412, stored), data::DayReadStatus::Read);
        EXPECT_EQ(stored.SlotText[0].trimmed(), c.storedFirstEntry) << c.name;
        // Every queued answer must have been used. A leftover means a box that was expected never
        // appeared.
        EXPECT_EQ(dialogs().pendingCount(), 0) << c.name;
        // Cleared so that closing the window asks no exit question that this case did not queue an
        // answer for.
        p.testState().entriesChanged = 0;
        p.close();
        settle();
        dialogs().clear();
    }
}

TEST_F(MonthListViewTest, ClosingFromTheMenuAsksAboutRowsPastedUnderTheList)
{
    storeDecember();
    PlannerWindow& p = open();
    // Copies today's rows, "Haircut", to the planner's own day clipboard.
    p.copyDay();  // today: "Haircut"
    viewMonthAction(p)->trigger();
    ASSERT_TRUE(listShown(p));
    // The paste lands in the rows of the day page hidden under the list and marks the entries as
    // changed.
    p.pasteDay();  // into the free rows under the list
    ASSERT_EQ(p.testState().entriesChanged, 1);

    // A save that fails keeps the list, and the pasted rows with it.
    dialogs().expectMessage(platform::Yes);
    // Answer for the message that reports the failed save.
    dialogs().expectMessage(platform::OK);
    platform::FileFaults::failNext(platform::FileFaults::Write);
    // Triggering the checked menu item would close the list, but the unsaved paste makes it ask
    // first. A failed save cancels the close.
    viewMonthAction(p)->trigger();
    EXPECT_TRUE(listShown(p));
    EXPECT_TRUE(viewMonthAction(p)->isChecked());
    EXPECT_EQ(p.testState().entriesChanged, 1);

    // No: the list closes and the day is shown as stored.
    dialogs().expectMessage(platform::No);
    // Answering No drops the pasted rows without writing and lets the list close.
    viewMonthAction(p)->trigger();
    EXPECT_EQ(dialogs().lastMessage().text, NextActionQuestion);
    EXPECT_FALSE(listShown(p));
    EXPECT_EQ(entryBoxes(p, 0)->text(), "Haircut");
    // Row 1 stays empty because the day is reloaded as stored, not as pasted.
    EXPECT_EQ(entryBoxes(p, 1)->text(), "");
    EXPECT_EQ(dialogs().pendingCount(), 0);
}

TEST_F(MonthListViewTest, ScrollTipShowsTheRowAndItsDayLabel)
{
    // Twenty days with two entries each give 40 rows. Day k's first entry is list row 2k − 1, e.g.
    // day 11 starts at row 21.
    for (int d = 1; d <= 20; ++d) storePlannerDay({2026, 12, d}, {{"9:00 AM", "First"}, {"", "Second"}});
    PlannerWindow& p = open();
    viewMonthAction(p)->trigger();
    // 40 entry rows plus the heading row.
    ASSERT_EQ(monthList(p)->rows(), 41);

    const struct {
        // A scroll value v puts list row v + 1 at the top. The tip names that row and, only when
        // the row starts a day, that day's label.
        int scrolledTo;  // the scroll box's value: the first row below the headings at the top
        const char* tip;
    } cases[] = {{0, " Row 1:  1st "}, {1, " Row 2:  "}, {20, " Row 21:  11th "}, {39, " Row 40:  "}};
    for (const auto& c : cases) {
        // The signal is emitted directly, as a drag of the scroll box would emit it, without
        // moving the bar.
        emit monthList(p)->verticalScrollBar()->sliderMoved(c.scrolledTo);
        EXPECT_EQ(monthList(p)->scrollTipText(), c.tip) << c.scrolledTo;
    }
}

TEST_F(MonthListViewTest, CopyPutsTheBuiltListOnTheClipboard)
{
    storeDecember();
    PlannerWindow& p = open();
    viewMonthAction(p)->trigger();
    clipboard().setText("old");
    dialogs().expectMessage(platform::OK);
    p.copyToClipboard();
    EXPECT_EQ(dialogs().lastMessage().text, "Data has been copied to the Windows Clipboard.");
    EXPECT_EQ(dialogs().lastMessage().title, "Copy Option");

    const QString text = clipboard().text();
    ASSERT_TRUE(
        text.startsWith("Month Calendar For December 2026\r\n\r\n"
                        "  Day                  Time                        Appointment/Activity\r"));
    // The title ends with two CR LF pairs, so splitting on CR leaves each LF at the start of the
    // next piece. That gives three heading pieces before the four rows.
    QStringList lines = text.split('\r');
    // The text ends with CR, so the split leaves one empty piece last.
    ASSERT_EQ(lines.takeLast(), "");  // the text ends with CR
    ASSERT_EQ(lines.size(), 3 + 4);
    const char* rows[][3] = {{" 1st", "9:00 AM", "Dentist"},
                             {"", "", "Call Ann"},
                             {" 12th", "2:00 PM", "Haircut"},
                             {" 31st", "8:00 PM", "New Year party"}};
    for (int i = 0; i < 4; ++i) {
        // How many blanks pad a column depends on the font's widths (the copy tests count them).
        const QRegularExpression line("^" + QRegularExpression::escape(rows[i][0]) + " *\t"
                                      + QRegularExpression::escape(rows[i][1]) + " *\t"
                                      + QRegularExpression::escape(rows[i][2]) + "$");
        EXPECT_TRUE(line.match(lines[3 + i]).hasMatch()) << lines[3 + i].toStdString();
    }
}

TEST_F(MonthListViewTest, ADayThatCannotBeReadIsTold)
{
    storeDecember();
    PlannerWindow& p = open();
    // The first two days read; the third does not.
    platform::FileFaults::failNext(platform::FileFaults::Read, 1, 2);
    dialogs().expectMessage(platform::OK);
    viewMonthAction(p)->trigger();
    ASSERT_TRUE(listShown(p));
    const platform::MessageBox& box = dialogs().lastMessage();
    EXPECT_TRUE(box.text.startsWith("Not every day of this month could be read from the year file "));
    EXPECT_TRUE(box.text.endsWith(".\rThe list shows the days before the first one that could not be read."));
    EXPECT_EQ(box.title, "View Month");
    EXPECT_EQ(box.icon, Icon::Exclamation);
    // Headings and the 1st's two entries. Day 2 has nothing to list, and the walk ends at the
    // unreadable day, so the 12th and 31st are missing.
    ASSERT_EQ(monthList(p)->rows(), 3);
    EXPECT_EQ(gridRow(*monthList(p), 2), QStringList({"", "", "Call Ann"}));
}

TEST_F(MonthListViewTest, ARightClickOnTheListOpensTheOptionsPopup)
{
    storeDecember();
    PlannerWindow& p = open();
    viewMonthAction(p)->trigger();
    ASSERT_TRUE(listShown(p));
    const struct {
        const char* name;
        QWidget* target;  // the control the desktop hands the request to
        QPoint at;
        bool offered;
    } cases[] = {
        {"the grid's cells", monthList(p)->viewport(), monthList(p)->viewport()->rect().center(), true},
        {"Close", closeMonthListButton(p), closeMonthListButton(p)->rect().center(), true},
        {"the panel's caption", monthListPanel(p), monthListCaption(p)->geometry().center(), true},
        {"Print Month", printMonthButton(p), printMonthButton(p)->rect().center(), true},
    };
    for (const auto& c : cases) {
        QMenu* seen = nullptr;
        bool copyOffered = false;
        // Queued before the request so that it runs once events are processed, while the popup is
        // up. It records which menu is active and whether Copy is shown, then closes the popup so
        // the test can go on.
        QTimer::singleShot(0, [&] {
            seen = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            copyOffered = optionsCopyAction(p)->isVisible();
            if (seen) seen->close();
        });
        // The request is sent straight to the widget under the point, as the desktop would hand it
        // over. A mouse request carries both the local and the global position.
        QContextMenuEvent request(QContextMenuEvent::Mouse, c.at, c.target->mapToGlobal(c.at));
        QApplication::sendEvent(c.target, &request);
        settle();
        EXPECT_EQ(seen == optionsMenu(p), c.offered) << c.name;
        EXPECT_EQ(copyOffered, c.offered) << c.name;
        // Copy is shown only while the popup is open from the list; once it closes, the item is
        // hidden again.
        EXPECT_FALSE(optionsCopyAction(p)->isVisible()) << c.name;
    }
}

TEST_F(MonthListViewTest, ThePlannerClosedWithTheListOpenReopensWithoutIt)
{
    storeDecember();
    // Opens the list on the window that open() creates and returns.
    viewMonthAction(open())->trigger();
    ASSERT_TRUE(listShown(*forms.existing()));
    forms.existing()->close();
    settle();
    // A closed planner is not kept, so the next open() builds a new window.
    ASSERT_EQ(forms.existing(), nullptr);

    PlannerWindow& p = open();
    // The new window starts on the day page, with the list closed and its menu item unchecked.
    EXPECT_FALSE(listShown(p));
    EXPECT_FALSE(viewMonthAction(p)->isChecked());
    EXPECT_TRUE(entryBoxes(p, 0)->isVisible());
    EXPECT_EQ(entryBoxes(p, 0)->text(), "Haircut");
    EXPECT_TRUE(dialogs().shown().isEmpty());
}
