/*
 * Checks the auto-correct table, the replacement list it loads into, and the pass that applies
 * that list to a run of items. The table is checked by its size, its word counts and a few fixed
 * entries. The list is checked by how it stores, deduplicates and reorders misspellings. The pass
 * is checked through PlainItems, a plain list of texts that counts change marks, so trimming,
 * whole-word matching, case and cutting to the limit can be read straight from the texts.
 */
#include "spell/auto_correct.h"

#include "support/fixture.h"

#include <QList>

namespace {

using spell::AutoCorrectTable;

class PlainItems : public spell::PassItems {
public:
    explicit PlainItems(int count) : texts(count) {}
    QString itemText(int i) const override { return texts.at(i); }
    void setItemText(int i, const QString& text) override { texts[i] = text; }
    // Counted so a case can tell how many items the pass marked: one mark for each item whose text
    // ends up different.
    void markChanged() override { ++changedMarks; }

    QList<QString> texts;
    int changedMarks = 0;
};

class AutoCorrectTest : public testing_support::ProgramTest {
protected:
    AutoCorrectTest() { spell::loadAutoCorrectTable(list); }
    platform::ReplacementList list;
};

TEST(AutoCorrectTableTest, HoldsTheCommonMisspellingsInOrder)
{
    int twoWordCorrections = 0;
    int longestMisspelling = 0;
    int longestCorrection = 0;
    for (const spell::AutoCorrectPair& pair : AutoCorrectTable) {
        // The bool from contains adds 0 or 1, so this counts the replacements of more than one
        // word.
        twoWordCorrections += QString::fromLatin1(pair.replacement).contains(' ');
        longestMisspelling = std::max(longestMisspelling, int(qstrlen(pair.misspelling)));
        longestCorrection = std::max(longestCorrection, int(qstrlen(pair.replacement)));
    }
    EXPECT_EQ(AutoCorrectTable.size(), 243u);
    EXPECT_EQ(twoWordCorrections, 21);
    EXPECT_EQ(longestMisspelling, 13);
    EXPECT_EQ(longestCorrection, 15);
    EXPECT_STREQ(AutoCorrectTable[0].misspelling, "abbout");
    // The same misspelling sits twice in the table, at 156 and 158, and the list below keeps it
    // once.
    EXPECT_STREQ(AutoCorrectTable[156].misspelling, "reccomend");
    EXPECT_STREQ(AutoCorrectTable[158].misspelling, "reccomend");
    EXPECT_STREQ(AutoCorrectTable[200].misspelling, "their are");
    EXPECT_STREQ(AutoCorrectTable[242].replacement, "your");
}

TEST(ReplacementListTest, HoldsEachMisspellingOnceUpperCaseNewestLast)
{
    platform::ReplacementList list;
    spell::loadAutoCorrectTable(list);
    EXPECT_EQ(list.count(), 242);  // "reccomend" once
    EXPECT_EQ(list.misspelling(0), "ABBOUT");
    EXPECT_EQ(list.replacement(0), "about");
    // The first copy drops out and each later entry moves up one place, so the table's 158 becomes
    // RECCOMEND at 157.
    EXPECT_EQ(list.misspelling(156), "RECIEVE");
    EXPECT_EQ(list.misspelling(157), "RECCOMEND");

    // A misspelling already held is not added a second time: its pair is replaced and moved to the
    // end, so the count stays 242 and TEH is now at 241.
    EXPECT_TRUE(list.add("teh", "ten"));
    EXPECT_EQ(list.count(), 242);
    EXPECT_EQ(list.misspelling(241), "TEH");
    EXPECT_EQ(list.replacement(241), "ten");

    // Empty or all-blank misspellings are refused and leave the list as it was. An index outside 0
    // to count minus 1 reads as an empty string.
    EXPECT_FALSE(list.add("", "x"));
    EXPECT_FALSE(list.add("   ", "x"));
    EXPECT_EQ(list.count(), 242);
    EXPECT_EQ(list.misspelling(242), "");
    EXPECT_EQ(list.misspelling(-1), "");
    // Upper case one character at a time: the length stays.
    EXPECT_TRUE(list.add(QString::fromUtf8("straße"), "street"));
    EXPECT_EQ(list.misspelling(242), QString::fromUtf8("STRAßE"));
}

TEST_F(AutoCorrectTest, PassCorrectsWholeWordsAfterThePosition)
{
    const QString rep44 = "Call the representives about the plan ok";  // 40 characters
    // Matching is on whole words split at spaces and ignores case. A word touching punctuation, or
    // two words with a double space between them, stays as it is. A capital first letter is kept,
    // but other capitals are not. Blanks around the text are trimmed unless the text is all
    // blanks.
    struct Case {
        QString before;
        QString after;
        int limit = 45;
    } cases[] = {
        {"Call teh cliant", "Call the client"},
        {"Teh memo", "The memo"},
        {"tEH", "the"},
        {"Alot to do", "A lot to do"},
        {"meet atthe office", "meet at the office"},
        {"their are two", "there are two"},
        {"their  are two", "their  are two"},
        {"teh.", "teh."},
        {"(teh", "(teh"},
        {"teh teh", "the the"},
        {"I will call", "I will call"},
        {"i will call", "i will call"},
        {"  Pay rent", "Pay rent"},
        {"Pay rent  ", "Pay rent"},
        {"", ""},
        {"    ", "    "},
        {rep44 + "abcd", QString(rep44 + "abcd").replace("representives", "representatives").left(45)},
        {"representives meet here!", "representatives meet here", 25},
    };
    // Worked number: 44 characters, plus two from the longer correction, make 46, which is cut to
    // 45.
    ASSERT_EQ(rep44.size() + 4, 44);
    for (const Case& c : cases) {
        PlainItems items(3);
        items.texts = {c.before, c.before, c.before};
        // Position 0 is the item in check and 2 is the last item, so only items 1 and 2 are passed
        // over.
        spell::applyAutoCorrectList(list, items, 0, 2, c.limit);
        EXPECT_EQ(items.texts[0], c.before) << "the item in check is left alone";
        EXPECT_EQ(items.texts[1], c.after) << c.before.toStdString();
        EXPECT_EQ(items.texts[2], c.after) << c.before.toStdString();
        EXPECT_EQ(items.changedMarks, c.before == c.after ? 0 : 2) << c.before.toStdString();
    }
}

TEST_F(AutoCorrectTest, PassReadsUpToTheFirstSentinelOrTheListsEnd)
{
    PlainItems items(14);
    items.texts[5] = "teh cliant";
    spell::applyAutoCorrectList(list, items, 13, 13, 45);  // after the last item: nothing to do
    EXPECT_EQ(items.texts[5], "teh cliant");
    EXPECT_EQ(list.misspelling(list.count() - 1), "THEEND1");

    // A sentinel before a pair hides it from this pass; adding the sentinel again moves it behind.
    platform::ReplacementList short_;
    short_.add("TheEnd1", "TheEnd1");
    short_.add("teh", "the");
    PlainItems two(2);
    two.texts = {"", "teh"};
    spell::applyAutoCorrectList(short_, two, 0, 1, 45);
    EXPECT_EQ(two.texts[1], "the");

    // A list read without any sentinel ends at its last entry.
    platform::ReplacementList empty;
    PlainItems one(2);
    one.texts = {"", "  teh  "};
    // With no entries at all, the pass corrects nothing but still trims the blanks around the
    // word.
    spell::applyAutoCorrectList(empty, one, 0, 1, 45);
    EXPECT_EQ(one.texts[1], "teh");
}

TEST_F(AutoCorrectTest, PassSurvivesLargeAndOddInput)
{
    for (int i = 0; i < 10000; ++i) list.add(QString("w%1").arg(i), QString("word %1").arg(i));
    list.add("xx", "xx xx");  // the replacement holds its misspelling
    PlainItems items(501);
    for (int i = 1; i <= 500; ++i) items.texts[i] = QString("xx w%1 teh ").arg(i) + QString(QChar(0x20AC));
    // The replacement that holds its own misspelling is put in once and not expanded again, and
    // the euro sign is kept. At row 500 the result is 20 characters, under the limit of 25.
    spell::applyAutoCorrectList(list, items, 0, 500, 25);
    EXPECT_EQ(items.texts[1], QString("xx xx word 1 the ") + QChar(0x20AC));
    EXPECT_EQ(items.texts[500], "xx xx word 500 the " + QString(QChar(0x20AC)));
}

}  // namespace
