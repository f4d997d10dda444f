#include "spell/spell_check.h"
#include "spell/todo_spelling.h"

#include "data/item_names.h"
#include "platform/file_faults.h"
#include "platform/widgets/spell_control.h"
#include "support/fixture.h"

#include <QList>

namespace {

using platform::SpellAction;

// Fourteen plain items, as the planner's entry boxes hand them over.
class PlannerItems : public spell::SpellTarget {
public:
    PlannerItems() : texts(14) {}
    QString itemText(int i) const override { return texts.at(i); }
    void setItemText(int i, const QString& text) override { texts[i] = text; }
    void markChanged() override { changed = true; }
    // Records each index as the run begins it, so a case can check the order and see a restart.
    void beginItem(int i) override { handedOver.append(i); }
    // Holds the index of the item in check when the run was cancelled, and -1 until then.
    void cancelled(int i) override { cancelledAt = i; }

    QList<QString> texts;
    QList<int> handedOver;
    bool changed = false;
    int cancelledAt = -1;
};

// The to-do window as the run sees it: 500 item cells, the drop-down of names, the entry box.
class ToDoWindow : public spell::ToDoSpellWindow {
public:
    ToDoWindow() : cells(501) { std::ignore = names.load(); }
    QString itemCell(int row) const override { return cells.at(row); }
    void setItemCell(int row, const QString& text) override { cells[row] = text; }
    void setCurrentCell(int row, int column) override
    {
        currentRow = row;
        currentColumn = column;
        // Counted so the grid case can bound how often the run moves the current cell.
        ++cellMoves;
    }
    // Every value is kept in order. The cases read 1 while a row's word is in question, 0 after
    // the last row, and 2 at the end.
    void setCellMarking(int value) override { markings.append(value); }
    void setGridChanged() override { gridChanged = true; }
    QStringList dropDownItems() const override { return dropDown; }
    void refillDropDown(const QStringList& list) override
    {
        dropDown = list;
        // The drop-down keeps its list in alphabetical order without regard to case.
        std::sort(dropDown.begin(), dropDown.end(),
                  [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    }
    void clearEntryBox() override { entryBox.clear(); }
    data::ItemNames& itemNames() override { return names; }
    void reportNamesWriteFailure() override { ++writeFailures; }
    void setStatusText(const QString& text) override { status = text; }
    QString caption() const override { return "To Do List"; }

    QList<QString> cells;
    int currentRow = 0;
    int currentColumn = 0;
    int cellMoves = 0;
    QList<int> markings;
    bool gridChanged = false;
    QStringList dropDown;
    // Starts non-empty so a case can tell whether the run cleared the entry box.
    QString entryBox = "typed";
    data::ItemNames names;
    int writeFailures = 0;
    QString status;
};

class SpellCheckTest : public testing_support::ProgramTest {
protected:
    // Each case starts with the auto-correct table in the control's replacement list, which ends
    // with THEEND1.
    SpellCheckTest() { spell::loadAutoCorrectTable(control.replacements()); }

    void expectEndMessage(const QString& text)
    {
        const platform::MessageBox& box = dialogs().lastMessage();
        EXPECT_EQ(box.text, text);
        EXPECT_EQ(box.title, "Spelling Check");
        EXPECT_EQ(box.icon, platform::Icon::Information);
        EXPECT_EQ(box.buttons, platform::Buttons::OKOnly);
    }
    QStringList wordsAsked()
    {
        QStringList words;
        // Each question carries the whole item text plus the start and length of the word asked
        // about, so the word is cut out and the words are listed in the order asked.
        for (const platform::SpellQuestion& q : dialogs().spellingsShown()) words.append(q.text.mid(q.start, q.length));
        return words;
    }

    platform::SpellControl control;
};

TEST_F(SpellCheckTest, NothingToReportEndsWithoutADialog)
{
    PlannerItems items;
    items.texts[0] = "9:30 Dentist";
    items.texts[3] = "Call the 2nd client";
    dialogs().expectMessage(platform::OK);
    // No word was asked about, so the count is 0 and the run still closes on the unchanged
    // message.
    EXPECT_EQ(spell::spellCheck(control, items, spell::PlannerRun), 0);
    expectEndMessage(spell::SpellUnchangedMessage);
    EXPECT_EQ(items.handedOver.size(), 14) << "empty boxes are handed over too";
    EXPECT_FALSE(items.changed);
}

TEST_F(SpellCheckTest, CorrectionsAreCopiedBackCutAndCounted)
{
    PlannerItems items;
    items.texts[1] = "Lunch with teh team";
    items.texts[2] = "Meet the client about the plan for xyzzy";  // 40 characters
    dialogs().expectSpelling(SpellAction::Change, "the");
    dialogs().expectSpelling(SpellAction::Change, "abcdefghijklmn");  // 48 characters now
    dialogs().expectMessage(platform::OK);
    EXPECT_EQ(spell::spellCheck(control, items, spell::PlannerRun), 2);
    EXPECT_EQ(wordsAsked(), (QStringList{"teh", "xyzzy"}));
    // The start is 0-based: "Lunch with " is 11 characters.
    EXPECT_EQ(dialogs().spellingsShown()[0].start, 11);
    EXPECT_EQ(items.texts[1], "Lunch with the team");
    // The planner limit is 45: the 35 characters up to "for " plus the first 10 letters of the new
    // word.
    EXPECT_EQ(items.texts[2], "Meet the client about the plan for abcdefghij");
    EXPECT_TRUE(items.changed);
    expectEndMessage(spell::SpellChangedMessage);
}

TEST_F(SpellCheckTest, IgnoredWordCountsOnlyInTheToDoRun)
{
    PlannerItems items;
    items.texts[4] = "Visit Ankh";
    dialogs().expectSpelling(SpellAction::Ignore);
    dialogs().expectMessage(platform::OK);
    // An ignored word changes no text, so the planner run reports 0.
    EXPECT_EQ(spell::spellCheck(control, items, spell::PlannerRun), 0);
    expectEndMessage(spell::SpellUnchangedMessage);

    ToDoWindow todo;
    todo.cells[3] = "Visit Ankh";
    dialogs().expectSpelling(SpellAction::Ignore);
    dialogs().expectMessage(platform::OK);
    // The to-do run counts the ignored word all the same and closes on the changed message, though
    // the grid is not marked changed.
    EXPECT_EQ(spell::spellCheckToDo(control, todo), 1);
    expectEndMessage(spell::SpellChangedMessage);
    // 1 while the row's word is in question and 0 after it, as in the grid case below. The run
    // ends on 2.
    EXPECT_EQ(todo.markings.mid(2, 2), (QList<int>{1, 0}));
    EXPECT_EQ(todo.markings.last(), 2);
    EXPECT_EQ(todo.status, "To Do List");
    EXPECT_FALSE(todo.gridChanged);
}

TEST_F(SpellCheckTest, CancelStopsAfterTheItemInCheck)
{
    PlannerItems items;
    items.texts[2] = "zork " + QString(45, 'a');
    items.texts[5] = "zork";
    dialogs().expectSpelling(SpellAction::Change, "zorkzork");  // 54 characters
    dialogs().expectSpelling(SpellAction::Cancel);
    dialogs().expectMessage(platform::OK);
    spell::spellCheck(control, items, spell::PlannerRun);
    // The cancel in box 2 stops the hand-over there: boxes 3 to 13 are never begun, so box 5 keeps
    // its misspelling.
    EXPECT_EQ(items.handedOver, (QList<int>{0, 1, 2}));
    EXPECT_EQ(items.cancelledAt, 2);
    EXPECT_EQ(items.texts[2], ("zorkzork " + QString(45, 'a')).left(45));
    EXPECT_EQ(items.texts[5], "zork");

    ToDoWindow todo;
    todo.cells[7] = "zork the plan";
    todo.cells[9] = "zork";
    dialogs().expectSpelling(SpellAction::Change, "Quarterly reviewed");
    dialogs().expectSpelling(SpellAction::Cancel);
    dialogs().expectMessage(platform::OK);
    spell::spellCheckToDo(control, todo);
    // The to-do limit is 25: "Quarterly reviewed the plan" is 27 characters.
    EXPECT_EQ(todo.cells[7], "Quarterly reviewed the pl");
    EXPECT_EQ(todo.cells[9], "zork") << "rows after the cancel are never handed over";
    EXPECT_EQ(todo.names.names(), (QStringList{"Quarterly reviewed the pl"})) << "the cancelled row's names update";
}

TEST_F(SpellCheckTest, APairAddedInTheDialogCorrectsTheItemsStillToComeAndStartsOver)
{
    PlannerItems items;
    items.texts[2] = "teh memo";
    items.texts[4] = "Visit zork";
    items.texts[7] = "meet teh client";
    items.texts[8] = "Teh report";
    items.texts[13] = "Zork visit";
    dialogs().expectSpelling(SpellAction::Ignore);           // box 2
    dialogs().expectSpelling(SpellAction::AddPair, "work");  // box 4
    dialogs().expectSpelling(SpellAction::Change, "the");    // box 2 again
    dialogs().expectMessage(platform::OK);
    // After the pair is added, the boxes after box 4 are corrected with the whole list, so the
    // table's teh is fixed as well. A capital first letter is kept, as in Teh to The and Zork to
    // Work.
    spell::spellCheck(control, items, spell::PlannerRun);
    EXPECT_EQ(items.texts[4], "Visit work");
    EXPECT_EQ(items.texts[7], "meet the client");
    EXPECT_EQ(items.texts[8], "The report");
    EXPECT_EQ(items.texts[13], "Work visit");
    EXPECT_EQ(items.texts[2], "the memo") << "before the box in check: offered to the dialog again";
    // The run went on with box 1: box 0 is not handed over again.
    EXPECT_EQ(items.handedOver.mid(0, 5), (QList<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(items.handedOver.mid(5), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    // Adding a pair still leaves THEEND1 as the list's last entry.
    EXPECT_EQ(control.replacements().misspelling(control.replacements().count() - 1), "THEEND1");
}

TEST_F(SpellCheckTest, APairThenCancelStillRestarts)
{
    PlannerItems items;
    items.texts[3] = "zork zork";
    items.texts[9] = "zork";
    dialogs().expectSpelling(SpellAction::AddPair, "work");
    dialogs().expectSpelling(SpellAction::Cancel);
    dialogs().expectSpelling(SpellAction::Cancel);  // box 3 again, after the restart
    dialogs().expectMessage(platform::OK);
    spell::spellCheck(control, items, spell::PlannerRun);
    // Planner: the cancel moved past the last box, so the pass covers none; the run starts over at box 1.
    EXPECT_EQ(items.texts[3], "work zork");
    EXPECT_EQ(items.texts[9], "zork") << "the pass after a planner cancel covers no box";
    // Box 0 is handed over only in the first round. After the restart the boxes go 1 to 3, and the
    // second cancel ends the run in box 3.
    EXPECT_EQ(items.handedOver, (QList<int>{0, 1, 2, 3, 1, 2, 3}));

    ToDoWindow todo;
    todo.cells[3] = "zork zork";
    todo.cells[9] = "zork";
    // A fresh control, so the zork pair added in the planner run is not already in its list.
    control = platform::SpellControl();
    dialogs().expectSpelling(SpellAction::AddPair, "work");
    dialogs().expectSpelling(SpellAction::Cancel);
    dialogs().expectSpelling(SpellAction::Cancel);
    dialogs().expectMessage(platform::OK);
    spell::spellCheckToDo(control, todo);
    EXPECT_EQ(todo.cells[9], "work") << "to-do: the pass covers the rows after the cancel";
    EXPECT_EQ(todo.cells[3], "work zork");
}

TEST_F(SpellCheckTest, HelpShowsTheDialogsTopic)
{
    PlannerItems items;
    items.texts[0] = "zork";
    dialogs().expectSpelling(SpellAction::Ignore, {}, /*pressHelp=*/true);
    dialogs().expectMessage(platform::OK);
    spell::spellCheck(control, items, spell::PlannerRun);
    // Pressing help in the dialog records one help topic, and the question is still answered by
    // the Ignore set up for it.
    EXPECT_EQ(help().topics, (QList<int>{5050}));
}

TEST_F(SpellCheckTest, NoDictionaryTellsOnceAndChangesNothing)
{
    // With no dictionary, no spelling answer is set up: the run shows only its one message and
    // hands no item over.
    speller().isAvailable = false;
    PlannerItems items;
    items.texts[0] = "teh";
    dialogs().expectMessage(platform::OK);
    EXPECT_EQ(spell::spellCheck(control, items, spell::PlannerRun), 0);
    EXPECT_EQ(dialogs().shown().size(), 1);
    EXPECT_EQ(dialogs().lastMessage().text, spell::NoDictionaryMessage);
    EXPECT_TRUE(items.handedOver.isEmpty());
    EXPECT_EQ(items.texts[0], "teh");
}

// The run's work on the grid follows the rows that hold items, not the list's 500 rows, and each of
// those rows is still checked, in order, with the current cell on it; the run still ends on row 500.
TEST_F(SpellCheckTest, ToDoRunMovesTheGridOnlyForTheRowsThatHoldItems)
{
    QList<int> everyRow;
    for (int r = 1; r <= 500; ++r) everyRow.append(r);
    const struct Case {
        const char* what;
        QList<int> rows;  // the rows that hold an item
    } cases[] = {
        {"no items", {}},
        {"items at the top", {1, 2, 3}},
        {"items with gaps", {2, 7, 250}},
        {"only the last row", {500}},
        {"every row", everyRow},
    };
    // For items at 2, 7 and 250, the cell may move at most 3 times 3 plus 2, which is 11 times.
    // With every row filled, the bound is 1502.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs().clear();
        ToDoWindow todo;
        for (int r : c.rows) todo.cells[r] = "zork";
        QList<int> rowsInCheck;
        // Called each time a question shows, so the row and markings are read while that row is in
        // check.
        dialogs().whileSpellingShows = [&](const platform::SpellQuestion&) {
            rowsInCheck.append(todo.currentRow);
            EXPECT_EQ(todo.currentColumn, 1);
            EXPECT_EQ(todo.markings.last(), 1);
        };
        // One Ignore per item row. The to-do run counts each one, so the count equals the number
        // of item rows.
        for (qsizetype i = 0; i < c.rows.size(); ++i) dialogs().expectSpelling(SpellAction::Ignore);
        dialogs().expectMessage(platform::OK);
        EXPECT_EQ(spell::spellCheckToDo(control, todo), c.rows.size());
        EXPECT_EQ(rowsInCheck, c.rows);
        EXPECT_EQ(todo.currentRow, 500);
        EXPECT_EQ(todo.currentColumn, 1);
        ASSERT_GE(todo.markings.size(), 2);
        EXPECT_EQ(todo.markings.at(todo.markings.size() - 2), 0) << "after the last row";
        EXPECT_EQ(todo.markings.last(), 2) << "at the end";
        // Into each item row, back to it after its check, and once past each stretch of empty rows.
        EXPECT_LE(todo.cellMoves, 3 * c.rows.size() + 2);
    }
}

TEST_F(SpellCheckTest, ToDoNamesFollowTheCorrections)
{
    struct Case {
        const char* what;
        QStringList file;  // the names file before, in its order
        QString oldText;
        QString newText;
        QStringList names;  // after, in slot order
        bool written;
    } cases[] = {
        {"empty drop-down", {}, "Pya rent", "Pay rent", {"Pay rent"}, true},
        {"blank marker", {""}, "Pya rent", "Pay rent", {"Pay rent"}, true},
        {"old name leaves, new name added in drop-down order",
         {"Zebra", "pya rent", "Apples"},
         "Pya rent  ",
         "Pay rent",
         {"Apples", "Zebra", "Pay rent"},
         true},
        {"new text already known", {"Pay rent", "Pya rent"}, "PYA RENT", "pay rent", {"Pay rent"}, false},
        {"old text not remembered", {"Zebra"}, "Pya rnet", "Pay rent", {"Zebra", "Pay rent"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The file is emptied first and rewritten only when the case lists names: one quoted,
        // CRLF-ended line per name, so a blank name becomes a line of two quotes.
        writeFile("TODONAME.FIL", {});
        QByteArray bytes;
        for (const QString& n : c.file) bytes += "\"" + n.toLatin1() + "\"\r\n";
        if (!c.file.isEmpty()) writeFile("TODONAME.FIL", bytes);
        const QByteArray before = fileBytes("TODONAME.FIL");
        ToDoWindow todo;
        // The drop-down is filled from the names and sorted ignoring case. The kept names come out
        // in that order, as the Zebra and Apples case shows.
        todo.refillDropDown(todo.names.names());
        // The old text is matched trimmed and ignoring case, and a blank name does not survive. If
        // a name already matches the new text ignoring case, the file stays as it was, the grid is
        // not marked and the entry box keeps its text.
        spell::updateNamesAfterCorrection(todo, c.oldText, c.newText);
        EXPECT_EQ(todo.names.names(), c.names);
        EXPECT_EQ(todo.gridChanged, c.written);
        EXPECT_EQ(todo.entryBox.isEmpty(), c.written);
        if (!c.written)
            EXPECT_EQ(fileBytes("TODONAME.FIL"), before);
        else
            EXPECT_EQ(fileBytes("TODONAME.FIL").count("\r\n"), c.names.size());
    }
}

TEST_F(SpellCheckTest, AFailedNamesWriteIsToldAndTheNamesKept)
{
    ToDoWindow todo;
    // The next commit fails, so this update's write of the names file fails.
    platform::FileFaults::failNext(platform::FileFaults::Commit);
    spell::updateNamesAfterCorrection(todo, "Pya rent", "Pay rent");
    // The failure is reported once, while the names, the drop-down and the grid's changed flag
    // still take the correction.
    EXPECT_EQ(todo.writeFailures, 1);
    EXPECT_EQ(todo.names.names(), QStringList{"Pay rent"});
    EXPECT_EQ(todo.dropDown, QStringList{"Pay rent"});
    EXPECT_TRUE(todo.gridChanged);
}

TEST_F(SpellCheckTest, ToDoNamesStopAtFiveThousand)
{
    ToDoWindow todo;
    // The drop-down is filled directly with 5000 names. The update takes its names from there,
    // adds none past that count, and still writes all 5000 lines.
    for (int i = 0; i < 5000; ++i) todo.dropDown.append(QString("Name %1").arg(i, 4, 10, QChar('0')));
    spell::updateNamesAfterCorrection(todo, "Nmae", "Yet another");
    EXPECT_EQ(todo.names.count(), 5000);
    EXPECT_FALSE(todo.names.isKnown("Yet another"));
    EXPECT_EQ(fileBytes("TODONAME.FIL").count("\r\n"), 5000);
}

}  // namespace
