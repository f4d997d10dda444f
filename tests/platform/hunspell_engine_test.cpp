#include "platform/widgets/hunspell_engine.h"
#include "platform/widgets/spell_control.h"

#include "support/fixture.h"
#include "support/special_files.h"


namespace {

using platform::SpellAction;
using testing_support::forEachSpecialFile;
using testing_support::SpecialFileMade;

class HunspellEngineTest : public testing_support::ProgramTest {
protected:
    void useDictionary(const QString& folder = platform::SystemDictionaryFolder)
    {
        platform::install(platform::makeHunspellEngine(folder));
    }
};

TEST_F(HunspellEngineTest, ReportsAMisspeltWordWithSuggestions)
{
    useDictionary();
    ASSERT_TRUE(platform::spellEngine().available()) << "the en_US dictionary of hunspell-en-us is installed";
    platform::SpellControl control;
    control.setText("Lunch with teh team");
    dialogs().expectSpelling(SpellAction::Cancel);
    EXPECT_EQ(control.check(), platform::SpellControl::Cancelled);
    EXPECT_EQ(control.wordStart(), 11);
    EXPECT_EQ(control.wordLength(), 3);
    ASSERT_EQ(dialogs().spellingsShown().size(), 1);
    EXPECT_TRUE(dialogs().spellingsShown()[0].suggestions.contains("the"));

    control.setText("9:30 AM Dentist, don't forget the 2nd form");
    EXPECT_EQ(control.check(), platform::SpellControl::Finished) << "no dialog";
}

TEST_F(HunspellEngineTest, KeepsTheUsersWordsInTheirFile)
{
    useDictionary();
    EXPECT_FALSE(platform::spellEngine().isCorrect("Quillory"));
    EXPECT_TRUE(platform::spellEngine().addWord("Quillory"));
    EXPECT_TRUE(platform::spellEngine().isCorrect("Quillory"));
    EXPECT_EQ(fileBytes("CustomDict1.dct"), "Quillory\r\n");

    useDictionary();  // as at the next start
    EXPECT_TRUE(platform::spellEngine().isCorrect("Quillory"));
    EXPECT_TRUE(platform::spellEngine().addWord("Zorblat"));
    EXPECT_EQ(fileBytes("CustomDict1.dct"), "Quillory\r\nZorblat\r\n");
}

// A damaged word list: a line with NUL bytes (found by fuzzing). Hunspell took it as a cut-short word and
// then refused a good word of the list; now the damaged line is left out of the dictionary, every other
// word counts, and the file keeps every line as it was.
TEST_F(HunspellEngineTest, AWordListLineWithNulBytesSpoilsNoOtherWord)
{
    const QByteArray damaged("Zorblat\r\nZQ\0\0\0q\r\nZq\r\nQuillory\r\n", 31);
    writeFile("CustomDict1.dct", damaged);
    useDictionary();
    for (const char* word : {"Zorblat", "Zq", "Quillory"}) EXPECT_TRUE(platform::spellEngine().isCorrect(word)) << word;
    EXPECT_FALSE(platform::spellEngine().isCorrect("Zqx"));

    EXPECT_TRUE(platform::spellEngine().addWord("Frobnitz"));
    EXPECT_EQ(fileBytes("CustomDict1.dct"), damaged + "Frobnitz\r\n");
}

// Two of the user's words that differ only in case (found by fuzzing): Hunspell hid the second one
// behind the first, so a word the user had added, from the file or at the spelling check, kept being
// reported as misspelt.
TEST_F(HunspellEngineTest, UsersWordsThatDifferOnlyInCaseBothCount)
{
    writeFile("CustomDict1.dct", "ZorBlat\r\nZorblat\r\n");
    useDictionary();
    EXPECT_TRUE(platform::spellEngine().isCorrect("ZorBlat"));
    EXPECT_TRUE(platform::spellEngine().isCorrect("Zorblat"));

    EXPECT_TRUE(platform::spellEngine().addWord("QuilLory"));
    EXPECT_TRUE(platform::spellEngine().addWord("Quillory"));
    EXPECT_TRUE(platform::spellEngine().isCorrect("Quillory"));
    EXPECT_FALSE(platform::spellEngine().isCorrect("Quilloryx"));
    EXPECT_EQ(fileBytes("CustomDict1.dct"), "ZorBlat\r\nZorblat\r\nQuilLory\r\nQuillory\r\n");
}

// A FIFO, a link to /dev/zero or a 2 GiB sparse file as the word list: the first check goes on at
// once without the user's words, and an added word is not saved over the file.
TEST_F(HunspellEngineTest, ASpecialWordListIsLeftAloneAndNeverWrittenOver)
{
    forEachSpecialFile(path("CustomDict1.dct"), [this](const SpecialFileMade& special) {
        useDictionary();
        const qint64 took = timedOver(special, "the first spelling check",
                                      [] { EXPECT_TRUE(platform::spellEngine().isCorrect("the")); });
        EXPECT_LT(took, 2000) << "the dictionary's load included";
        EXPECT_FALSE(platform::spellEngine().addWord("Zorblat")) << "not saved";
        EXPECT_TRUE(special.untouched());
    });
}

TEST_F(HunspellEngineTest, WithoutADictionaryNothingIsAsked)
{
    useDictionary(folder() + "/none");
    EXPECT_FALSE(platform::spellEngine().available());
    platform::SpellControl control;
    control.setText("teh");
    EXPECT_EQ(control.check(), platform::SpellControl::Cancelled);
    EXPECT_TRUE(dialogs().shown().isEmpty());
}

}  // namespace
