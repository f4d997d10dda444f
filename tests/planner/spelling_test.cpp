/*
 * Drives the planner window's spelling check through the fixture's scripted dialogs and speller.
 * Each test queues the answers that the spelling questions and message boxes will give, in the
 * order the questions come. It then starts the check from the button, the menu action or
 * checkSpelling(), and reads back the entry boxes, the changed-entries count and the boxes that
 * were shown. The first test also saves the day and reads the stored record from the year file, to
 * show that the correction reaches disk.
 */
#include "planner_fixture.h"

#include "data/day_record.h"
#include "spell/spell_check.h"
#include "support/planner_window_controls.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

using namespace testing_support::planner_window;

namespace {

using platform::SpellAction;

class PlannerSpellingTest : public PlannerTest {
protected:
    // Activates the window and waits until it is active, because the spelling control is handed
    // the box that has the focus, and hasFocus() only holds in the active window.
    PlannerWindow& openActive()
    {
        PlannerWindow& p = open();
        p.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&p));
        return p;
    }
    // Returns the flagged word of each question shown so far, cut from the question's text by its
    // start and length, in the order the questions were asked.
    QStringList wordsAsked()
    {
        QStringList words;
        for (const platform::SpellQuestion& q : dialogs().spellingsShown()) words.append(q.text.mid(q.start, q.length));
        return words;
    }
};

TEST_F(PlannerSpellingTest, CorrectionReachesTheYearFileWhenSaved)
{
    PlannerWindow& p = openActive();
    EXPECT_EQ(p.spellControl().replacements().count(), 242) << "the table is registered at load";
    EXPECT_TRUE(spellingButton(p)->isEnabled());
    EXPECT_TRUE(spellingAction(p)->isEnabled());
    entryBoxes(p, 1)->setFocus();
    QTest::keyClicks(entryBoxes(p, 1), "Lunch with teh team");
    // Cleared so that the count of 1 checked after the run comes from the correction itself and
    // not from the typing.
    p.testState().entriesChanged = 0;  // as after a save
    EXPECT_EQ(p.spellControl().attached(), entryBoxes(p, 1)) << "the box with the focus is handed to the control";

    // Runs while the question is up: the status bar names the check and the misspelt word is
    // selected in its box.
    dialogs().whileSpellingShows = [&](const platform::SpellQuestion&) {
        EXPECT_EQ(p.statusText(), "Spelling Check");
        EXPECT_EQ(entryBoxes(p, 1)->selectedText(), "teh");
    };
    dialogs().expectSpelling(SpellAction::Change, "the");
    dialogs().expectMessage(platform::OK);
    // After the run, the status bar goes back to the window title, the focus moves to the exit
    // button and the cursor sits at position 1.
    QTest::mouseClick(spellingButton(p), Qt::LeftButton);
    EXPECT_EQ(dialogs().lastMessage().text, spell::SpellChangedMessage);
    EXPECT_EQ(entryBoxes(p, 1)->text(), "Lunch with the team");
    EXPECT_EQ(p.testState().entriesChanged, 1);
    EXPECT_EQ(p.statusText(), p.windowTitle());
    EXPECT_TRUE(exitButton(p)->hasFocus());
    EXPECT_EQ(entryBoxes(p, 1)->cursorPosition(), 1);

    dialogs().expectMessage(platform::OK);
    p.saveDay();
    const QDate today(2026, 12, 12);
    // Each day is a 900-byte record in the year file, numbered from 1, so record n starts at byte
    // (n-1)*900.
    const QByteArray record = fileBytes(data::plannerYearFile(2026)).mid((data::dayRecordNumber(today) - 1) * 900, 900);
    EXPECT_TRUE(record.contains("Lunch with the team"));
    EXPECT_EQ(p.testState().entriesChanged, 0);
}

TEST_F(PlannerSpellingTest, ALongCorrectionIsSeenWholeThenCut)
{
    PlannerWindow& p = openActive();
    const QString text = "Meet the client about the plan for zork zork";  // 44 characters
    entryBoxes(p, 2)->setText(text);
    dialogs().expectSpelling(SpellAction::Change, "abcdefgh");  // 48 characters
    QList<int> lengthsShown;
    dialogs().whileSpellingShows = [&](const platform::SpellQuestion&) {
        lengthsShown << entryBoxes(p, 2)->text().size();
    };
    dialogs().expectSpelling(SpellAction::Ignore);
    dialogs().expectMessage(platform::OK);
    // Replacing the first zork (4 characters) with 8 characters turns the 44-character text into
    // 48, and the second question still sees all 48.
    spellingAction(p)->trigger();
    EXPECT_EQ(lengthsShown, (QList<int>{44, 48})) << "the box holds the whole correction during the check";
    // When the run ends, the text is cut to the box's maxLength of 45, which keeps only the z of
    // the second zork.
    EXPECT_EQ(entryBoxes(p, 2)->text(), "Meet the client about the plan for abcdefgh z");
    EXPECT_EQ(entryBoxes(p, 2)->maxLength(), 45);
}

TEST_F(PlannerSpellingTest, CancelStopsTheRunAndAnIgnoredWordChangesNothing)
{
    PlannerWindow& p = openActive();
    // Added to the speller's known words, so only zork and blah are flagged.
    speller().words.insert("one");
    entryBoxes(p, 2)->setText("zork one");
    entryBoxes(p, 5)->setText("blah");
    dialogs().expectSpelling(SpellAction::Cancel);
    dialogs().expectMessage(platform::OK);
    p.checkSpelling();
    EXPECT_EQ(wordsAsked(), QStringList{"zork"}) << "later boxes are never handed over";
    EXPECT_EQ(dialogs().lastMessage().text, spell::SpellUnchangedMessage);
    EXPECT_EQ(p.testState().entriesChanged, 0);

    dialogs().clear();
    // Help is pressed on the first question before it is answered, and the topic it opens is
    // checked at the end.
    dialogs().expectSpelling(SpellAction::Ignore, {}, /*pressHelp=*/true);
    dialogs().expectSpelling(SpellAction::Ignore);
    dialogs().expectMessage(platform::OK);
    p.checkSpelling();
    EXPECT_EQ(wordsAsked(), (QStringList{"zork", "blah"}));
    EXPECT_EQ(dialogs().lastMessage().text, spell::SpellUnchangedMessage);
    EXPECT_EQ(help().topics, QList<int>{5050});
}

TEST_F(PlannerSpellingTest, APairCorrectsTheBoxesStillToComeAndMarksTheDayChanged)
{
    PlannerWindow& p = openActive();
    entryBoxes(p, 4)->setText("zork");
    entryBoxes(p, 7)->setText("meet teh client");
    entryBoxes(p, 8)->setText("Teh report");
    // Only one question is answered, for zork. The teh and Teh in boxes 7 and 8 are changed
    // without a question, the second keeping its capital, and the day is marked changed once.
    dialogs().expectSpelling(SpellAction::AddPair, "work");
    dialogs().expectMessage(platform::OK);
    p.checkSpelling();
    EXPECT_EQ(entryBoxes(p, 4)->text(), "work");
    EXPECT_EQ(entryBoxes(p, 7)->text(), "meet the client");
    EXPECT_EQ(entryBoxes(p, 8)->text(), "The report");
    EXPECT_EQ(p.testState().entriesChanged, 1);
}

}  // namespace
