/*
 * Tests of the spell-check control. The fixture points each of the control's four callbacks at
 * `events`, so a test compares the whole order of words found, text changes, pairs added and the
 * end code. Answers to the spelling dialog and to message boxes are set up on the fixture's
 * dialogs before check() runs. The fixture's speller supplies known words and can be made to fail
 * an add.
 */
#include "platform/widgets/spell_control.h"

#include "support/fixture.h"

#include <QList>

namespace {

using platform::SpellAction;
using platform::SpellControl;

class SpellControlTest : public testing_support::ProgramTest {
protected:
    SpellControlTest()
    {
        // Each callback reads the control's state at the moment it fires, so a line records the
        // word or text as it was then.
        control.WordFound = [this] {
            events.append(QString("found %1 %2").arg(control.wordStart()).arg(control.wordLength()));
        };
        control.TextChanged = [this] { events.append("changed " + control.text()); };
        control.BoxDone = [this](int code) { events.append(QString("done %1").arg(code)); };
        control.PairAdded = [this](int code) { events.append(QString("pair %1").arg(code)); };
    }
    SpellControl control;
    QStringList events;
};

TEST_F(SpellControlTest, ReportsWordsFromPositionZeroAndNeverTokensWithDigits)
{
    // 9:30 takes positions 0–3 and 2nd takes 5–7; both are skipped for their digits. zork starts
    // at 9 and blah at 16, inside its quotes, each 4 long. don't is not reported, as it is made a
    // known word.
    control.setText("9:30 2nd zork, 'blah' don't");
    speller().words.insert("don't");
    dialogs().expectSpelling(SpellAction::Ignore);
    dialogs().expectSpelling(SpellAction::Change, "bla");
    EXPECT_EQ(control.check(), SpellControl::Finished);
    EXPECT_EQ(events, (QStringList{"found 9 4", "found 16 4", "changed 9:30 2nd zork, 'bla' don't", "done 0"}));
    EXPECT_EQ(control.changeCount(), 1);

    events.clear();
    // Empty text still ends with the done event and code 0.
    control.setText("");
    EXPECT_EQ(control.check(), SpellControl::Finished);
    EXPECT_EQ(events, (QStringList{"done 0"}));
}

TEST_F(SpellControlTest, DialogAnswers)
{
    // Ignore All lasts as long as the control; a cancel ends the check with -1.
    control.setText("zork zork");
    dialogs().expectSpelling(SpellAction::IgnoreAll);
    EXPECT_EQ(control.check(), SpellControl::Finished);
    control.setText("ZORK blah");
    dialogs().expectSpelling(SpellAction::Cancel);
    EXPECT_EQ(control.check(), SpellControl::Cancelled);
    EXPECT_EQ(events.last(), "done -1");

    // A pair: the event with code 1, the word changed, the pair held upper-case, the replacement kept to
    // what the files hold.
    events.clear();
    control.setText("blah the");
    // The tab comes back as a space and the last character as a question mark, both in the text
    // and in the stored pair.
    dialogs().expectSpelling(SpellAction::AddPair, QString("bl\tah") + QChar(0x4E2D));
    control.check();
    EXPECT_EQ(events, (QStringList{"found 0 4", "pair 1", "changed bl ah? the", "done 0"}));
    EXPECT_EQ(control.replacements().misspelling(0), "BLAH");
    EXPECT_EQ(control.replacements().replacement(0), "bl ah?");

    // A 100-character correction is taken whole; the window cuts it.
    control.setText("blah");
    dialogs().expectSpelling(SpellAction::Change, QString(100, 'x'));
    control.check();
    EXPECT_EQ(control.text(), QString(100, 'x'));
}

TEST_F(SpellControlTest, AddToDictionaryTellsAFailedSave)
{
    control.setText("zork zork");
    speller().failAdd = true;
    dialogs().expectSpelling(SpellAction::AddToDictionary);
    // The failed add brings up a message box, answered OK here; it must show an exclamation icon
    // and name the dictionary file.
    dialogs().expectMessage(platform::OK);
    EXPECT_EQ(control.check(), SpellControl::Finished);
    EXPECT_EQ(speller().added, (QStringList{"zork"}));
    EXPECT_EQ(dialogs().lastMessage().icon, platform::Icon::Exclamation);
    EXPECT_TRUE(dialogs().lastMessage().text.contains("CustomDict1.dct"));
}

}  // namespace
