// The remembered item names and their file.

#include "data/item_names.h"

#include "support/fixture.h"

#include <QDir>
#include <QFileInfo>

using data::ItemNames;
using data::NameOutcome;
using platform::ReadResult;

namespace {

class ItemNameTest : public testing_support::ProgramTest {
protected:
    // Names file content of quoted lines.
    static QByteArray quoted(const QStringList& names)
    {
        QByteArray bytes;
        for (const QString& n : names) bytes += "\"" + n.toLatin1() + "\"\r\n";
        return bytes;
    }
    ItemNames loaded(const QByteArray& file)
    {
        writeFile("TODONAME.FIL", file);
        ItemNames names;
        EXPECT_EQ(names.load(), ReadResult::Ok);
        return names;
    }
};

TEST_F(ItemNameTest, FirstNameCreatesAFileOfOneLine)
{
    ItemNames names;
    EXPECT_EQ(names.load(), ReadResult::Missing);
    const data::NameChange change = names.add("Apples");
    EXPECT_EQ(change.outcome, NameOutcome::Added);
    EXPECT_TRUE(change.saved);
    EXPECT_EQ(fileBytes("TODONAME.FIL"), "\"Apples\"\r\n");
}

TEST_F(ItemNameTest, KnownNamesIgnoreCaseAndTrailingBlanksButNotLeadingOnes)
{
    ItemNames names = loaded(quoted({"Apples"}));
    const struct {
        const char* candidate;
        NameOutcome outcome;
    } cases[] = {
        {"apples", NameOutcome::Known},
        {"APPLES   ", NameOutcome::Known},
        {"   ", NameOutcome::Known},  // equals the never-filled empty slot
        {"", NameOutcome::Ignored},
        {"  Apples", NameOutcome::Added},
    };
    for (const auto& c : cases) EXPECT_EQ(names.add(c.candidate).outcome, c.outcome) << c.candidate;
    EXPECT_EQ(names.names(), (QStringList{"Apples", "  Apples"}));
    EXPECT_EQ(fileBytes("TODONAME.FIL"), "\"Apples\"\r\n\"  Apples\"\r\n");

    // Loading trims, so the list now holds the name twice; deleting takes the first only.
    ItemNames again;
    ASSERT_EQ(again.load(), ReadResult::Ok);
    EXPECT_EQ(again.names(), (QStringList{"Apples", "Apples"}));
    EXPECT_EQ(again.remove("  apples ").outcome, NameOutcome::Deleted);
    EXPECT_EQ(again.names(), QStringList{"Apples"});
}

TEST_F(ItemNameTest, DeletingTheLastNameLeavesTheBlankMarkerWhichTheNextNameReplaces)
{
    ItemNames names = loaded(quoted({"Apples"}));
    EXPECT_EQ(names.remove(" APPLES ").outcome, NameOutcome::Deleted);
    EXPECT_TRUE(names.hasBlankMarker());
    EXPECT_EQ(fileBytes("TODONAME.FIL"), "\"\"\r\n");

    ItemNames reloaded;
    ASSERT_EQ(reloaded.load(), ReadResult::Ok);
    EXPECT_TRUE(reloaded.hasBlankMarker());
    EXPECT_EQ(reloaded.add("Pears").outcome, NameOutcome::Added);
    EXPECT_EQ(reloaded.names(), QStringList{"Pears"});
    EXPECT_EQ(fileBytes("TODONAME.FIL"), "\"Pears\"\r\n");
}

TEST_F(ItemNameTest, DeletionRewritesTheFileEvenWhenNothingMatches)
{
    ItemNames names = loaded("Plums\r\n\"Figs\"\r\n");
    EXPECT_EQ(names.remove("Grapes").outcome, NameOutcome::NotFound);
    EXPECT_EQ(names.remove("").outcome, NameOutcome::NotFound);  // an empty text matches only an empty name
    EXPECT_EQ(names.names(), (QStringList{"Plums", "Figs"}));
    EXPECT_EQ(fileBytes("TODONAME.FIL"), "\"Plums\"\r\n\"Figs\"\r\n");

    // With no names at all nothing happens, not even a write.
    ASSERT_TRUE(QFile::remove(path("TODONAME.FIL")));
    ItemNames none;
    ASSERT_EQ(none.load(), ReadResult::Missing);
    EXPECT_EQ(none.remove("Plums").outcome, NameOutcome::Ignored);
    EXPECT_FALSE(fileExists("TODONAME.FIL"));
}

TEST_F(ItemNameTest, AtMostFiveThousandNamesAreHeld)
{
    QByteArray file;
    for (int i = 1; i <= 5001; ++i) file += "\"N" + QByteArray::number(i) + "\"\r\n";
    ItemNames names = loaded(file);
    EXPECT_EQ(names.count(), 5000);

    const data::NameChange full = names.add("New");
    EXPECT_EQ(full.outcome, NameOutcome::ListFull);
    EXPECT_TRUE(full.rewritten());
    EXPECT_EQ(names.count(), 5000);
    const QByteArray bytes = fileBytes("TODONAME.FIL");
    EXPECT_EQ(bytes.count("\r\n"), 5000);
    EXPECT_TRUE(bytes.endsWith("\"N5000\"\r\n"));

    EXPECT_EQ(names.remove("N1").outcome, NameOutcome::Deleted);
    EXPECT_EQ(names.add("New").outcome, NameOutcome::Added);
    EXPECT_EQ(names.count(), 5000);
    EXPECT_EQ(names.names().last(), "New");
}

TEST_F(ItemNameTest, EveryLineIsOneNameWhateverItHolds)
{
    const QByteArray longName(10000, 'y');
    ItemNames names = loaded("\"Apples\"\r\n"
                             "  \"Pears, ripe\"  \r\n"
                             "\"no end\r\n"
                             "\"a \"quoted\" word\"\r\n"
                             "\r\n"
                             "\"" + longName + "\"\r\n"
                             "\"Caf\xE9\"\n"
                             "\"  Figs  \"");
    EXPECT_EQ(names.names(), (QStringList{"Apples", "Pears, ripe", "no end", "a \"quoted\" word", "", QString(longName),
                                          QString::fromUtf8("Caf\u00E9"), "Figs"}));
}

// A line as found -> the names read from it: fields one after another, a quoted one up to its
// closing quote (commas kept), an unquoted one up to a comma, each trimmed. A quote closes a quoted
// field only where blanks and a comma or the line's end follow, so a name the program stored with a
// quote inside reads back whole.
TEST_F(ItemNameTest, ALineIsReadFieldByField)
{
    const struct {
        QByteArray line;
        QStringList names;
    } cases[] = {
        {"\"a\",\"b\"", {"a", "b"}},
        {"abc,def", {"abc", "def"}},
        {"\"x, y\"", {"x, y"}},
        {"\"5\" pipe\"", {"5\" pipe"}},
        {"\"\"", {""}},
        {"  \"p\"  ", {"p"}},
        {"", {""}},
        {" \"a\" , b ,\"c, d\"", {"a", "b", "c, d"}},
        {"\"say \"hi\", then\"", {"say \"hi\", then"}},
        {"\"no end", {"no end"}},
        {"a,", {"a", ""}},
        {"ab\"c", {"ab\"c"}},
    };
    for (const auto& c : cases) {
        ItemNames names = loaded(c.line + "\r\n");
        EXPECT_EQ(names.names(), c.names) << c.line.constData();
        EXPECT_FALSE(names.heldMore());
    }
}

// Every name the program can store (a grid cell keeps a quote as typed) reads back from the file
// the same.
TEST_F(ItemNameTest, EveryNameTheProgramWritesReadsBackTheSame)
{
    const QStringList stored = {"Apples", "5\" pipe", "say \"hi\", then", "12\"", "\"quoted\"",
                                "a, b",   "",         "Caf\u00E9 \u20AC"};
    ItemNames names = loaded(quoted({"Seed"}));
    ASSERT_TRUE(names.replaceAll(stored));
    ItemNames again;
    ASSERT_EQ(again.load(), ReadResult::Ok);
    EXPECT_EQ(again.names(), stored);
}

// 5,200 names: the first 5,000 take the slots, the drop-down lists all 5,200, and the next rewrite
// keeps the first 5,000.
TEST_F(ItemNameTest, NamesPastTheFiveThousandthAreListedUntilTheNextRewrite)
{
    QStringList all;
    for (int i = 1; i <= 5200; ++i) all.append(QStringLiteral("N%1").arg(i));
    ItemNames names = loaded(quoted(all.mid(0, 2600)) + all.mid(2600).join(',').toLatin1() + "\r\n");
    EXPECT_EQ(names.count(), 5000);
    EXPECT_EQ(names.names(), all.mid(0, 5000));
    EXPECT_EQ(names.listed(), all);
    EXPECT_TRUE(names.heldMore());
    EXPECT_TRUE(names.isKnown("N4999"));

    EXPECT_EQ(names.add("N5001").outcome, NameOutcome::ListFull) << "not held in a slot";
    EXPECT_EQ(names.listed(), all.mid(0, 5000));
    EXPECT_FALSE(names.heldMore());
    EXPECT_EQ(fileBytes("TODONAME.FIL"), quoted(all.mid(0, 5000)));

    // Exactly 5,000 is no more than the slots hold.
    EXPECT_FALSE(loaded(quoted(all.mid(0, 5000))).heldMore());
}

TEST_F(ItemNameTest, FileIsFoundWhateverTheCaseOfItsName)
{
    writeFile("todoname.Fil", quoted({"Apples"}));
    ItemNames names;
    ASSERT_EQ(names.load(), ReadResult::Ok);
    EXPECT_TRUE(names.add("Pears").saved);
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files), QStringList{"todoname.Fil"});
    EXPECT_EQ(fileBytes("todoname.Fil"), "\"Apples\"\r\n\"Pears\"\r\n");
}

TEST_F(ItemNameTest, FailedWriteIsReportedAndTheNameStaysInTheList)
{
    ItemNames names = loaded(quoted({"Apples"}));
    ASSERT_TRUE(QFile::remove(path("TODONAME.FIL")));
    ASSERT_TRUE(QDir(folder()).mkpath("TODONAME.FIL/inside"));
    const data::NameChange change = names.add("Pears");
    EXPECT_EQ(change.outcome, NameOutcome::Added);
    EXPECT_FALSE(change.saved);
    EXPECT_EQ(names.names(), (QStringList{"Apples", "Pears"}));
    EXPECT_TRUE(QFileInfo(path("TODONAME.FIL/inside")).isDir());
}

TEST_F(ItemNameTest, AFileThatCouldNotBeReadIsNeverWrittenOver)
{
    ASSERT_TRUE(QDir(folder()).mkdir("TODONAME.FIL"));
    ItemNames names;
    EXPECT_EQ(names.load(), ReadResult::Error);
    EXPECT_EQ(names.count(), 0);
    // Even once the obstacle is gone, the list read from nothing must not replace the file.
    ASSERT_TRUE(QDir(folder()).rmdir("TODONAME.FIL"));
    EXPECT_FALSE(names.add("Pears").saved);
    EXPECT_FALSE(fileExists("TODONAME.FIL"));
}

}  // namespace
