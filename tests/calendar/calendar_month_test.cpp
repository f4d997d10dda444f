// The month file through the window, the save and delete questions, date changes and closing.

#include "calendar_fixture.h"
#include "support/calendar_maker_window_controls.h"

#include "platform/file_faults.h"
#include "platform/services.h"
#include "platform/widgets/month_view.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace testing_support::calendar_maker_window;

using platform::FileFaults;

namespace {

// Splits saved file bytes into lines and checks that each line ends in CR LF. It splits at LF,
// drops the empty piece after the final LF, then requires and removes one trailing CR per line.
// For "a\r\nb\r\n" the split gives "a\r", "b\r" and "", and the result is "a", "b". A last line
// with no LF is kept but fails the CR check.
QList<QByteArray> fileLines(const QByteArray& bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    for (QByteArray& l : lines) {
        EXPECT_TRUE(l.endsWith('\r'));
        l.chop(1);
    }
    return lines;
}

}  // namespace

TEST_F(CalendarTest, TypedLineIsSavedAsTheMonthFile)
{
    CalendarMakerWindow& c = open();
    lineBoxes(c, 0)->setFocus();
    QTest::keyClicks(lineBoxes(c, 0), "Call Ann");
    EXPECT_EQ(c.monthLine(12, 1), "Call Ann");  // at every keystroke
    // Typing alone marks the month as changed, before any save.
    EXPECT_EQ(c.testState().entriesChanged, 1);
    EXPECT_FALSE(run(c, "Call Ann"));  // the page shows it at Enter Data

    QTest::mouseClick(saveButton(c), Qt::LeftButton);
    // A successful save clears the changed count, so a later date change or close would not ask.
    EXPECT_EQ(c.testState().entriesChanged, 0);
    const QByteArray bytes = fileBytes("202612.Fil");
    EXPECT_EQ(bytes.size(), 1319);
    const QList<QByteArray> lines = fileLines(bytes);
    // The 317 lines are the month's lines followed by seven font lines, which start at index 310.
    ASSERT_EQ(lines.size(), 317);
    // Lines are stored in quotes; index 110 is where day 12's first line is expected.
    EXPECT_EQ(lines[110], "\"Call Ann\"");
    // A month saved without its own font ends with the default font values.
    EXPECT_EQ(lines.mid(310), defaultFontLines());

    // Enter Data redraws the page from the stored lines, and that is when the typed text first
    // appears.
    QTest::mouseClick(enterDataButton(c), Qt::LeftButton);
    EXPECT_TRUE(run(c, "Call Ann"));
}

TEST_F(CalendarTest, FontLinesAndQuotesReadBack)
{
    // A full file with its own font, a 310-line file and one with blank font values.
    writeFile("202612.Fil", monthFile({{12, 1, "Say \"hi\" now"}},
                                      {"\"Arial\"", "12", "#TRUE#", "#FALSE#", "#FALSE#", "#FALSE#", "255"}));
    // This file has no font lines, so loading it leaves the December file's print font in force.
    writeFile("202701.Fil", monthFile({{5, 1, "short file"}}));
    // Empty name, zero size and empty flags, for a month with no lines.
    writeFile("202702.Fil", monthFile({}, {"\"\"", "0", "", "", "", "", ""}));
    CalendarMakerWindow& c = open();
    EXPECT_EQ(lineBoxes(c, 0)->text(), "Say \"hi\" now");
    EXPECT_EQ(shared::PrintFontName.toString(), "Arial");
    EXPECT_EQ(shared::PrintFontSize.toNumber(), 12);

    pick(c, QDate(2027, 1, 5));  // no font lines: the font in force stays
    EXPECT_EQ(lineBoxes(c, 0)->text(), "short file");
    EXPECT_EQ(shared::PrintFontName.toString(), "Arial");
    EXPECT_EQ(shared::PrintFontSize.toNumber(), 12);
    EXPECT_TRUE(shared::PrintFontBold.toBool());

    pick(c, QDate(2027, 2, 5));  // blank values take the defaults
    EXPECT_EQ(shared::PrintFontName.toString(), "Times New Roman");
    EXPECT_EQ(shared::PrintFontSize.toNumber(), 8);

    // A line holding double quotes comes back as typed; CR and LF never reach the file.
    pick(c, QDate(2026, 12, 12));
    // The line is set with CR LF inside it, so saving must drop both characters.
    c.setMonthLine(12, 2, "a\r\nb");
    EXPECT_TRUE(c.saveMonthFile());
    const QList<QByteArray> lines = fileLines(fileBytes("202612.Fil"));
    ASSERT_EQ(lines.size(), 317);
    // Inner quotes are written as they are, not doubled, between the outer quotes.
    EXPECT_EQ(lines[110], "\"Say \"hi\" now\"");
    EXPECT_EQ(lines[111], "\"ab\"");
    // Picking the shown date again reads the line back with its inner quotes intact.
    pick(c, QDate(2026, 12, 12));
    EXPECT_EQ(c.monthLine(12, 1), "Say \"hi\" now");
}

TEST_F(CalendarTest, DateChangeQuestions)
{
    // (first answer, second answer or 0, the month shown after, edits kept, files written)
    struct Case {
        const char* name;
        int first, second;
        QString shownKey;
        bool editsKept;
        bool decemberSaved;
    };
    const Case cases[] = {
        {"Yes saves the old month only", platform::Yes, 0, "202701", false, true},
        {"No drops the edits", platform::No, 0, "202701", false, false},
        {"Cancel then Cancel keeps the page", platform::Cancel, platform::Cancel, "202612", true, false},
        {"Cancel then No loads the new month", platform::Cancel, platform::No, "202701", false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Removing the December file first means decemberSaved shows only whether this case's
        // answers wrote it.
        if (fileExists("202612.Fil")) QFile::remove(path("202612.Fil"));
        CalendarMakerWindow& c = open();
        // Editing the third entry line marks the month changed, so the date change must ask.
        lineBoxes(c, 2)->setText("edit");
        dialogs().expectMessage(k.first);
        // A second answer is queued only where a Cancel leads to a second question.
        if (k.second) dialogs().expectMessage(k.second);
        pick(c, QDate(2027, 1, 5));
        // Every queued answer was used, so each expected question was asked.
        EXPECT_EQ(dialogs().pendingCount(), 0);
        EXPECT_EQ(dialogs().lastMessage().text, "Save changes made to data before next action?");
        EXPECT_EQ(dialogs().lastMessage().title, "Save Option");
        EXPECT_EQ(dialogs().lastMessage().buttons, platform::Buttons::YesNoCancel);
        EXPECT_EQ(dialogs().lastMessage().icon, platform::Icon::Question);
        EXPECT_EQ(dialogs().lastMessage().defaultButton, 1);
        EXPECT_EQ(c.testState().monthKey, k.shownKey);
        // The edit may stay on December 12 or carry onto January 5; either place counts as kept.
        EXPECT_EQ(c.monthLine(12, 3) == "edit" || c.monthLine(5, 3) == "edit", k.editsKept);
        EXPECT_EQ(c.testState().entriesChanged, k.editsKept ? 1 : 0);
        EXPECT_EQ(fileExists("202612.Fil"), k.decemberSaved);
        // No case writes the month being moved to.
        EXPECT_FALSE(fileExists("202701.Fil"));
        // The picker goes back to the page's date when the page stays.
        EXPECT_EQ(datePicker(c)->value(), k.editsKept ? QDate(2026, 12, 12) : QDate(2027, 1, 5));
        EXPECT_EQ(c.testState().shownDate.date(), k.editsKept ? QDate(2026, 12, 12) : QDate(2027, 1, 5));
        // Clearing the changed count lets close run without a save question that has no queued
        // answer.
        c.testState().entriesChanged = 0;
        c.close();
        settle();
        dialogs().clear();
    }
}

TEST_F(CalendarTest, DateChangesWithoutEditsOrWithinTheMonth)
{
    writeFile("202612.Fil", monthFile({{20, 1, "Party"}}, defaultFontLines()));
    CalendarMakerWindow& c = open();
    // With nothing edited, a new day in the same month is picked without a question.
    pick(c, QDate(2026, 12, 20));  // no edits: no question
    EXPECT_EQ(lineBoxes(c, 0)->text(), "Party");
    EXPECT_EQ(c.testState().selectedDayIndex, 20);
    EXPECT_EQ(c.testState().entriesChanged, 0);

    // Cancel within the shown month keeps the page, the day and the edits.
    lineBoxes(c, 1)->setText("Cake");
    // Edits make even a day change inside the shown month ask first.
    dialogs().expectMessage(platform::Cancel);
    pick(c, QDate(2026, 12, 24));
    EXPECT_EQ(dialogs().pendingCount(), 0);
    EXPECT_EQ(c.testState().selectedDayIndex, 20);
    EXPECT_EQ(lineBoxes(c, 1)->text(), "Cake");
    EXPECT_EQ(c.monthLine(20, 2), "Cake");
    EXPECT_EQ(c.testState().entriesChanged, 1);
    // The picker goes back to the day that stays selected.
    EXPECT_EQ(datePicker(c)->value(), QDate(2026, 12, 20));
}

TEST_F(CalendarTest, ClosingAsksOnceAndCancelKeepsTheWindow)
{
    CalendarMakerWindow& c = open();
    lineBoxes(c, 0)->setText("keep me");

    // The Exit button asks; Cancel keeps the window with its lines.
    dialogs().expectMessage(platform::Cancel);
    // Exit, the close box and Esc each ask on their own; settle lets the close finish before the
    // window is checked.
    QTest::mouseClick(exitButton(c), Qt::LeftButton);
    settle();
    ASSERT_TRUE(forms.existing());
    EXPECT_EQ(c.testState().entriesChanged, 1);
    // The close box and Esc ask once each; Cancel keeps the window open however it is closed.
    dialogs().expectMessage(platform::Cancel);
    c.close();
    settle();
    ASSERT_TRUE(forms.existing());
    dialogs().expectMessage(platform::Cancel);
    c.handleEscapeKey();
    settle();
    ASSERT_TRUE(forms.existing());
    // Exactly one question was shown for each of the three attempts.
    EXPECT_EQ(dialogs().shown().size(), 3);

    // Exit with Yes saves once and closes without a second question.
    dialogs().expectMessage(platform::Yes);
    QTest::mouseClick(exitButton(c), Qt::LeftButton);
    settle();
    EXPECT_FALSE(forms.existing());
    // The fourth question is the only one for this exit: the save that Yes makes does not lead to
    // another.
    EXPECT_EQ(dialogs().shown().size(), 4);
    EXPECT_TRUE(fileExists("202612.Fil"));
}

TEST_F(CalendarTest, DeleteRemovesTheFileWhateverItsCase)
{
    // The file name is in upper case, and delete must still find it.
    writeFile("202612.FIL", monthFile({{12, 1, "Dentist"}}, defaultFontLines()));
    CalendarMakerWindow& c = open();
    ASSERT_TRUE(run(c, "Dentist"));
    // No leaves the file and the page as they were.
    dialogs().expectMessage(platform::No);
    c.deleteMonth();
    EXPECT_TRUE(fileExists("202612.FIL"));
    const platform::MessageBox& box = dialogs().lastMessage();
    EXPECT_EQ(box.text, "Delete December 2026 calendar entries and file?");
    EXPECT_EQ(box.title, "Save Option");
    EXPECT_EQ(box.buttons, platform::Buttons::YesNo);
    // Unlike the save question, this box makes the second button, No, the default.
    EXPECT_EQ(box.defaultButton, 2);
    EXPECT_EQ(box.icon, platform::Icon::Question);

    dialogs().expectMessage(platform::Yes);
    c.deleteMonth();
    EXPECT_FALSE(fileExists("202612.FIL"));
    EXPECT_FALSE(run(c, "Dentist"));
    // The cell for the 12th is still drawn after the month is emptied.
    EXPECT_TRUE(cell(c, "12"));
    EXPECT_EQ(lineBoxes(c, 0)->text(), "");
    EXPECT_EQ(c.monthLine(12, 1), "");
    EXPECT_EQ(c.testState().renderFlag, CalendarMakerWindow::MonthDeleted);
    // Deleting leaves nothing unsaved, so moving away afterwards would not ask.
    EXPECT_EQ(c.testState().entriesChanged, 0);
    lineBoxes(c, 0)->setText("new");  // stored again at once
    EXPECT_EQ(c.monthLine(12, 1), "new");
}

TEST_F(CalendarTest, FailedSaveIsToldAndLosesNothing)
{
    const QByteArray old = monthFile({{12, 1, "old"}}, defaultFontLines());
    writeFile("202612.Fil", old);
    CalendarMakerWindow& c = open();
    lineBoxes(c, 0)->setText("new");
    // The next open for writing fails, and the OK answers the error message.
    FileFaults::failNext(FileFaults::OpenForWriting);
    dialogs().expectMessage(platform::OK);
    EXPECT_FALSE(c.saveMonthFile());
    EXPECT_EQ(dialogs().lastMessage().title, "Save Option");
    EXPECT_EQ(c.testState().entriesChanged, 1);
    // The old file keeps its bytes and the month stays marked changed, so the edit can still be
    // saved later.
    EXPECT_EQ(fileBytes("202612.Fil"), old);

    // Closing: Yes whose save fails keeps the window open with its lines.
    FileFaults::failNext(FileFaults::OpenForWriting);
    // Two answers are queued: Yes to the save question, then OK to the failure message.
    dialogs().expectMessage(platform::Yes);
    dialogs().expectMessage(platform::OK);
    c.close();
    settle();
    ASSERT_TRUE(forms.existing());
    EXPECT_EQ(c.monthLine(12, 1), "new");
    // Both answers were used, so close asked the question and then reported the failure.
    EXPECT_EQ(dialogs().pendingCount(), 0);
}

TEST_F(CalendarTest, UnreadableMonthIsToldAndNeverOverwritten)
{
    const QByteArray old = monthFile({{5, 1, "precious"}}, defaultFontLines());
    writeFile("202701.Fil", old);
    CalendarMakerWindow& c = open();
    // The next read fails, so picking January reports an error titled Calendar File and shows
    // empty lines.
    FileFaults::failNext(FileFaults::Read);
    dialogs().expectMessage(platform::OK);
    pick(c, QDate(2027, 1, 5));
    EXPECT_EQ(dialogs().pendingCount(), 0);
    EXPECT_EQ(dialogs().lastMessage().title, "Calendar File");
    EXPECT_EQ(lineBoxes(c, 0)->text(), "");
    lineBoxes(c, 0)->setText("typed");
    // This OK answers a message from Enter Data; after the failed read, the file keeps the bytes
    // it had before.
    dialogs().expectMessage(platform::OK);
    QTest::mouseClick(enterDataButton(c), Qt::LeftButton);
    EXPECT_EQ(dialogs().pendingCount(), 0);
    EXPECT_EQ(fileBytes("202701.Fil"), old);
    EXPECT_EQ(c.testState().entriesChanged, 1);
}
