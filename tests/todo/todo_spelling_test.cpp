/*
 * Tests the to-do window's spelling check. Each test writes the list and names files, opens the
 * window, and queues answers on the scripted dialogs for each spelling question and for the
 * closing message. It then runs the check and compares the grid, the drop-down, the slot order of
 * the names and the bytes of the names file. The whileSpellingShows and afterMessage callbacks run
 * while a dialog is up, so they see the window mid-run: the current cell, its highlight, the
 * status text and the scroll position. The fixture's helpers build both files and read back the
 * drop-down and the words the dialog was asked about.
 */
#include "todo_fixture.h"

#include "spell/spell_check.h"
#include "support/todo_window_controls.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace testing_support::todo_window;

namespace {

using Highlight = platform::Grid::Highlight;
using platform::SpellAction;

class ToDoSpellingTest : public ToDoTest {
protected:
    // Item texts from row 1, the names file in its order.
    void writeItems(const QStringList& items, const QStringList& names)
    {
        // Each item fills column 1 of its row, with both dates empty.
        QList<QStringList> rows;
        for (const QString& item : items) rows.append({item, "", ""});
        writeFile("TODOActv.FIL", toDoFile(rows));
        QByteArray bytes;
        // Names are written quoted, one per CRLF line, in the given order.
        for (const QString& n : names) bytes += "\"" + n.toLatin1() + "\"\r\n";
        writeFile("TODONAME.FIL", bytes);
    }
    // The drop-down's texts in the order it shows them.
    static QStringList listed(const ToDoWindow& w)
    {
        QStringList items;
        for (int i = 0; i < namesList(w)->count(); ++i) items << namesList(w)->itemText(i);
        return items;
    }
    // Slicing each question's text by start and length gives the word the dialog was asked about.
    QStringList wordsAsked()
    {
        QStringList words;
        for (const platform::SpellQuestion& q : dialogs().spellingsShown()) words.append(q.text.mid(q.start, q.length));
        return words;
    }
};

TEST_F(ToDoSpellingTest, ACorrectionReachesTheGridTheNamesAndTheFileWhenSaved)
{
    writeItems({"Buy milk", "Call cliant", "Pay rent"}, {"Pay rent", "Call cliant", "Buy milk"});
    // The speller's word set holds only these two words.
    speller().words.insert("buy");
    speller().words.insert("milk");
    ToDoWindow& w = open();
    EXPECT_TRUE(spellingButton(w)->isEnabled());
    EXPECT_TRUE(spellingAction(w)->isEnabled());
    EXPECT_EQ(w.spellControl().replacements().count(), 242) << "the table is registered at load";

    // While the question is up, the status shows the spelling title, and the current cell is row
    // 2, column 1, highlighted always.
    dialogs().whileSpellingShows = [&](const platform::SpellQuestion&) {
        EXPECT_EQ(w.statusText(), spell::SpellTitle);
        EXPECT_EQ(toDoGrid(w)->row(), 2);
        EXPECT_EQ(toDoGrid(w)->col(), 1);
        EXPECT_EQ(toDoGrid(w)->highlight(), Highlight::Always);
    };
    // Change to "client" answers the one question; OK answers the closing message.
    dialogs().expectSpelling(SpellAction::Change, "client");
    dialogs().expectMessage(platform::OK);
    QTest::mouseClick(spellingButton(w), Qt::LeftButton);
    EXPECT_EQ(wordsAsked(), QStringList{"cliant"});
    EXPECT_EQ(dialogs().lastMessage().text, spell::SpellChangedMessage);
    EXPECT_EQ(dialogs().lastMessage().title, spell::SpellTitle);
    EXPECT_EQ(toDoGrid(w)->textAt(2, 1), "Call client");
    EXPECT_EQ(w.testState().gridChanged, 1);
    // After the run the highlight goes back to WithFocus and the status to the window caption.
    EXPECT_EQ(toDoGrid(w)->highlight(), Highlight::WithFocus);
    EXPECT_EQ(w.statusText(), w.caption());
    // The old name leaves the names; the rest keep the list's order and the new name comes last.
    EXPECT_EQ(listed(w), (QStringList{"Buy milk", "Call client", "Pay rent"}));
    // In slot order the corrected name is removed and its replacement appended.
    EXPECT_EQ(w.testState().itemNames.names(), (QStringList{"Buy milk", "Pay rent", "Call client"}));
    // The names file is rewritten in slot order.
    EXPECT_EQ(fileBytes("TODONAME.FIL"), QByteArray("\"Buy milk\"\r\n\"Pay rent\"\r\n\"Call client\"\r\n"));

    ASSERT_TRUE(w.saveToDoFile());
    // Each row is saved as three lines (item and two dates), so row 2's item follows row 1's three
    // lines.
    EXPECT_TRUE(fileBytes("TODOActv.FIL").startsWith("\"Buy milk\"\r\n\"\"\r\n\"\"\r\n\"Call client\"\r\n"));
}

TEST_F(ToDoSpellingTest, APairAddedInTheDialogCorrectsTheRowsStillToComeWithTheTable)
{
    writeItems({"zork", "Call client", "meet teh team", "Alot to do"}, {});
    ToDoWindow& w = open();
    // The pass over rows 2 to 500 applies the pairs loaded with the window; the run then starts over at
    // row 1 and finds nothing more to ask.
    dialogs().expectSpelling(SpellAction::AddPair, "work");
    dialogs().expectMessage(platform::OK);
    // The menu action starts the same run as the button.
    spellingAction(w)->trigger();
    EXPECT_EQ(wordsAsked(), QStringList{"zork"});
    EXPECT_EQ(toDoGrid(w)->textAt(1, 1), "work");
    // These rows are corrected by the loaded pairs without a question.
    EXPECT_EQ(toDoGrid(w)->textAt(3, 1), "meet the team");
    EXPECT_EQ(toDoGrid(w)->textAt(4, 1), "A lot to do");
    EXPECT_EQ(w.testState().gridChanged, 1);
}

TEST_F(ToDoSpellingTest, CancelStopsTheRunAndAnIgnoredWordStillCounts)
{
    // Nine empty items; index 6 is row 7 and index 8 is row 9.
    QStringList items(9);
    items[6] = "zork";
    items[8] = "blah";
    writeItems(items, {});
    ToDoWindow& w = open();

    dialogs().expectSpelling(SpellAction::Ignore);
    dialogs().expectSpelling(SpellAction::Ignore);
    dialogs().expectMessage(platform::OK);
    w.checkSpelling();
    EXPECT_EQ(wordsAsked(), (QStringList{"zork", "blah"}));
    EXPECT_EQ(dialogs().lastMessage().text, spell::SpellChangedMessage) << "a reported word counts in the to-do run";
    // Ignore changes no text, so the grid is not marked changed.
    EXPECT_EQ(w.testState().gridChanged, 0);

    dialogs().clear();
    // Cancel answers the first question, ending the run there.
    dialogs().expectSpelling(SpellAction::Cancel);
    dialogs().expectMessage(platform::OK);
    w.checkSpelling();
    EXPECT_EQ(wordsAsked(), QStringList{"zork"}) << "rows after row 7 are never handed over";
    EXPECT_EQ(toDoGrid(w)->textAt(9, 1), "blah");

    dialogs().clear();
    // With row 7 correct and row 9 empty there is nothing to ask, so the run reports no change.
    toDoGrid(w)->setTextAt(7, 1, "work");
    toDoGrid(w)->setTextAt(9, 1, "");
    dialogs().expectMessage(platform::OK);
    w.checkSpelling();
    EXPECT_EQ(dialogs().lastMessage().text, spell::SpellUnchangedMessage);
}

// The run passes over the empty rows of the list at once, yet leaves the grid as a walk through all
// 500 rows does: each item row in check is the current cell, the run ends on row 500 with the end
// marking, and the view stays scrolled where the user left it.
TEST_F(ToDoSpellingTest, EmptyRowsLeaveTheGridAsAWalkThroughEveryRowDoes)
{
    // Each case gives the rows holding a misspelt item, plus the current row and top row set
    // before the run.
    const struct Case {
        const char* what;
        QList<int> rows;  // rows holding a misspelt item
        int currentBefore;
        int topBefore;
    } cases[] = {
        {"items at the top", {1, 2, 3}, 1, 1},     {"items with gaps", {2, 40, 41, 300}, 1, 1},
        {"only the last row", {500}, 1, 1},        {"current cell below the items, view scrolled", {3, 5}, 320, 300},
        {"no items, view scrolled", {}, 120, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs().clear();
        QStringList items(500);
        // Rows are 1-based, and the list is 0-based.
        for (int r : c.rows) items[r - 1] = "zork";
        writeItems(items, {});
        ToDoWindow& w = open();
        platform::Grid& grid = *toDoGrid(w);
        ASSERT_TRUE(grid.setCurrentCell(c.currentBefore, 2));
        grid.setTopRow(c.topBefore);
        settle();
        // Read after settle, so it is the top row the view actually kept.
        const int top = grid.topRow();
        QList<int> rowsInCheck;
        dialogs().whileSpellingShows = [&](const platform::SpellQuestion&) {
            rowsInCheck.append(grid.row());
            EXPECT_EQ(grid.col(), 1);
            EXPECT_EQ(grid.highlight(), Highlight::Always);
        };
        // One Ignore for each misspelt row, so every row is asked about once.
        for (qsizetype i = 0; i < c.rows.size(); ++i) dialogs().expectSpelling(SpellAction::Ignore);
        // While the closing message is up, the run must end on row 500, column 1, with the view
        // not scrolled.
        dialogs().afterMessage = [&](const platform::MessageBox&, int) {
            EXPECT_EQ(grid.row(), 500);
            EXPECT_EQ(grid.col(), 1);
            EXPECT_EQ(grid.highlight(), Highlight::WithFocus);
            EXPECT_EQ(grid.topRow(), top);
        };
        dialogs().expectMessage(platform::OK);
        w.checkSpelling();
        dialogs().afterMessage = nullptr;
        // Questions come in row order and only for the misspelt rows.
        EXPECT_EQ(rowsInCheck, c.rows);
        EXPECT_EQ(grid.topRow(), top);
        // Cleared so closing meets no unsaved changes.
        w.testState().gridChanged = 0;
        w.close();
        settle();
    }
}

TEST_F(ToDoSpellingTest, TheEntryBoxIsHandedToTheControlWhenItGetsTheFocus)
{
    ToDoWindow& w = open();
    // setFocus gives the entry box focus only in an active window.
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_EQ(w.spellControl().attached(), nullptr);
    itemBox(w)->setFocus();
    EXPECT_EQ(w.spellControl().attached(), itemBox(w));
}

TEST_F(ToDoSpellingTest, ReplaceItemNameKeepsTheListAndTheFileInStep)
{
    struct Case {
        const char* what;
        QStringList file;
        QString before, after;
        QStringList names;  // in slot order afterwards
        bool written;
    } cases[] = {
        {"new name", {"Zebra", "pya rent", "Apples"}, "Pya rent  ", "Pay rent", {"Apples", "Zebra", "Pay rent"}, true},
        {"already known", {"Pay rent", "Pya rent"}, "PYA RENT", "pay rent", {"Pay rent"}, false},
        {"no names yet", {}, "Pya rent", "Pay rent", {"Pay rent"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeItems({}, c.file);
        // Each case reopens the window over its own names file.
        ToDoWindow& w = open();
        // Kept to show the file is untouched when no name is added.
        const QByteArray before = fileBytes("TODONAME.FIL");
        // The box is filled so that an emptied box shows the names were written.
        itemBox(w)->setText("Pay");
        // The old name is found despite case and trailing blanks, as "Pya rent  " and "PYA RENT"
        // both match "pya rent".
        w.replaceItemName(c.before, c.after);
        EXPECT_EQ(w.testState().itemNames.names(), c.names);
        // The drop-down lists the names sorted without regard to case, while the slots keep their
        // own order.
        QStringList sorted = c.names;
        sorted.sort(Qt::CaseInsensitive);
        EXPECT_EQ(listed(w), sorted);
        EXPECT_EQ(itemBox(w)->text().isEmpty(), c.written);
        if (c.written)
            EXPECT_EQ(fileBytes("TODONAME.FIL").count("\r\n"), c.names.size());
        else
            EXPECT_EQ(fileBytes("TODONAME.FIL"), before) << "the file keeps the old name until its next rewrite";
        w.testState().gridChanged = 0;
        w.close();
        settle();
    }
}

}  // namespace
