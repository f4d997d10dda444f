// The to-do file and the to-do date texts.

#include "data/todo_file.h"
#include "platform/runtime.h"

#include "support/fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

using data::ToDoRows;
using platform::ReadResult;

namespace {

// An empty cell as the file stores it is two quote marks and CRLF, four bytes. 1,500 of them make
// the 6,000 bytes of an empty grid.
const QByteArray EmptyLine = "\"\"\r\n";

class ToDoFileTest : public testing_support::ProgramTest {
protected:
    // Puts CRLF after every text, the last one included. So a file built here ends in a line
    // break, as the writer's own output does in the empty-grid test.
    QByteArray lines(const QList<QByteArray>& texts) const
    {
        QByteArray bytes;
        for (const QByteArray& t : texts) bytes += t + "\r\n";
        return bytes;
    }
};

// Each row takes three lines in the order item, to-do date, actual date, so the 1,500 lines hold
// 500 rows. An empty grid still writes every line.
TEST_F(ToDoFileTest, EmptyGridIsFifteenHundredEmptyQuotedLines)
{
    ASSERT_TRUE(data::writeToDoFile(ToDoRows{}));
    const QByteArray bytes = fileBytes("TODOActv.FIL");
    EXPECT_EQ(bytes.size(), 6000);
    EXPECT_EQ(bytes, EmptyLine.repeated(1500));
}

TEST_F(ToDoFileTest, OneItemKeepsItsRowItsBlanksAndItsCommas)
{
    ToDoRows rows{};
    rows[2] = {"  Milk, eggs", "Saturday - Dec 12, 26", ""};
    ASSERT_TRUE(data::writeToDoFile(rows));
    const QByteArray expected = EmptyLine.repeated(6) + "\"  Milk, eggs\"\r\n\"Saturday - Dec 12, 26\"\r\n" + EmptyLine
                                + EmptyLine.repeated(1491);
    EXPECT_EQ(fileBytes("TODOActv.FIL"), expected);

    ToDoRows back{};
    // The read overwrites every row, not only those with text in the file, so this stray value
    // must be gone afterwards.
    back[6].item = "left over";
    ASSERT_EQ(data::readToDoFile(back), ReadResult::Ok);
    EXPECT_EQ(back, rows);
}

TEST_F(ToDoFileTest, FileIsFoundWhateverTheCaseOfItsName)
{
    // The name differs in case from the one the program uses. The read still finds it, and the
    // save then writes to that same file instead of adding a second one.
    writeFile("ToDoActv.Fil", "\"Bread\"\r\n");
    ToDoRows rows{};
    ASSERT_EQ(data::readToDoFile(rows), ReadResult::Ok);
    EXPECT_EQ(rows[0].item, "Bread");
    ASSERT_TRUE(data::writeToDoFile(rows));
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files), QStringList{"ToDoActv.Fil"});
}

TEST_F(ToDoFileTest, MissingOrUnreadableFileLeavesTheRows)
{
    ToDoRows rows{};
    rows[0].item = "kept";
    EXPECT_EQ(data::readToDoFile(rows), ReadResult::Missing);
    EXPECT_EQ(rows[0].item, "kept");

    // A folder under the file's name cannot be read as a file, which gives Error rather than
    // Missing. In both cases the rows keep their earlier values.
    ASSERT_TRUE(QDir(folder()).mkdir("TODOActv.FIL"));
    EXPECT_EQ(data::readToDoFile(rows), ReadResult::Error);
    EXPECT_EQ(rows[0].item, "kept");
}

// Row 1's item line as found in a file -> the item read; row 2 must never move.
TEST_F(ToDoFileTest, BadLinesStayInTheirOwnField)
{
    // Ten thousand characters show that no length limit cuts a line.
    const QByteArray longText(10000, 'x');
    const struct {
        QByteArray line;
        QString item;
    } cases[] = {
        {"\"no closing quote", "\"no closing quote"},
        {"unbalanced end\"", "unbalanced end\""},
        {"\"", "\""},
        {"no quotes at all  ", "no quotes at all"},
        {"\"one \"quoted\" word\"", "one \"quoted\" word"},
        {"  \"padded\"  ", "padded"},
        {"", ""},
        {"\"" + longText + "\"", QString(longText)},
        {"\"Caf\xE9 \x80\"", QString::fromUtf8("Caf\u00E9 \u20AC")},
    };
    for (const auto& c : cases) {
        // Six lines: row 1's three, then row 2's. Whatever row 1's item line holds, row 2 must
        // still read Second, d2, a2.
        writeFile("TODOActv.FIL", lines({c.line, "\"d1\"", "\"a1\"", "\"Second\"", "\"d2\"", "\"a2\""}));
        ToDoRows rows{};
        ASSERT_EQ(data::readToDoFile(rows), ReadResult::Ok);
        EXPECT_EQ(rows[0].item, c.item) << c.line.left(40).constData();
        EXPECT_EQ(rows[0].toDoDate, "d1");
        EXPECT_EQ(rows[1], (data::ToDoRow{"Second", "d2", "a2"}));
        // A save writes the row back as it read: a line with text in it is never saved as "".
        ASSERT_TRUE(data::writeToDoFile(rows));
        ToDoRows again{};
        ASSERT_EQ(data::readToDoFile(again), ReadResult::Ok);
        EXPECT_EQ(again, rows) << c.line.left(40).constData();
    }
}

TEST_F(ToDoFileTest, ShortFileBlanksTheRestAndLinesPastTheLastRowAreIgnored)
{
    // Ends in the middle of row 2: its missing cells and all later rows read blank.
    writeFile("TODOActv.FIL", lines({"\"One\"", "\"\"", "\"\"", "\"Two\"", "\"d2\""}));
    ToDoRows rows{};
    // These old values are set so the test shows that the short file blanks them instead of
    // leaving them as they were.
    rows[1].actualDate = "old";
    rows[9].item = "old";
    ASSERT_EQ(data::readToDoFile(rows), ReadResult::Ok);
    EXPECT_EQ(rows[1], (data::ToDoRow{"Two", "d2", ""}));
    EXPECT_EQ(rows[9].item, "");

    // Line index 1497 is 499 × 3, the item line of the last row. The appended line is the 1,501st,
    // which no row holds.
    QList<QByteArray> full(1500, "\"\"");
    full[1497] = "\"Last\"";
    full.append("\"Beyond\"");
    writeFile("TODOActv.FIL", lines(full));
    bool holdsMore = false;
    // The optional third argument is set when the file holds text past the last row's lines.
    ASSERT_EQ(data::readToDoFile(rows, data::toDoFilePath(), &holdsMore), ReadResult::Ok);
    EXPECT_EQ(rows[499].item, "Last");
    EXPECT_TRUE(holdsMore) << "a save would drop line 1501";
}

// Whether a file holds more than its 1,500 lines, which a save would drop: only lines with text
// count, so the blank lines a file may end with are not worth a word.
TEST_F(ToDoFileTest, OnlyTextPastTheLastRowCountsAsMoreThanTheListHolds)
{
    const QList<QByteArray> full(1500, "\"\"");
    const struct {
        const char* name;
        QList<QByteArray> beyond;
        bool holdsMore;
    } cases[] = {
        {"exactly 1,500 lines", {}, false},
        {"blank lines after them", {"", "   ", ""}, false},
        {"an empty quoted line", {"\"\""}, true},
        {"a stray quote", {"\""}, true},
        {"8,500 more rows", QList<QByteArray>(8500, "\"x\""), true},
    };
    for (const auto& c : cases) {
        writeFile("TODOActv.FIL", lines(full + c.beyond));
        ToDoRows rows{};
        // The flag starts at the opposite of the expected answer, so a reader that never touched
        // it would fail.
        bool holdsMore = !c.holdsMore;
        ASSERT_EQ(data::readToDoFile(rows, data::toDoFilePath(), &holdsMore), ReadResult::Ok);
        EXPECT_EQ(holdsMore, c.holdsMore) << c.name;
    }
    // A short file holds nothing past its end.
    writeFile("TODOActv.FIL", lines({"\"One\""}));
    ToDoRows rows{};
    bool holdsMore = true;
    ASSERT_EQ(data::readToDoFile(rows, data::toDoFilePath(), &holdsMore), ReadResult::Ok);
    EXPECT_FALSE(holdsMore);
}

TEST_F(ToDoFileTest, QuotesAndLineBreaksInAValueNeverMoveLaterRows)
{
    ToDoRows rows{};
    // Inner quotes are written unescaped, and a read removes only the outer pair. Line breaks are
    // dropped from values on write, so each value stays on one line and the file still has exactly
    // 1,500 CRLFs. A character Windows-1252 lacks is stored as a question mark.
    rows[0].item = "say \"hi\"";
    rows[1].item = "two\r\nlines";
    rows[2].item = "cr\ronly";
    rows[3].item = "lf\nonly";
    rows[4].item = QString::fromUtf8("Caf\u00E9 \u2603");
    rows[5] = {"After", "Monday - Dec 14, 26", "Tuesday - Dec 15, 26"};
    ASSERT_TRUE(data::writeToDoFile(rows));
    const QByteArray bytes = fileBytes("TODOActv.FIL");
    EXPECT_EQ(bytes.count("\r\n"), 1500);
    EXPECT_TRUE(bytes.startsWith("\"say \"hi\"\"\r\n"));
    EXPECT_TRUE(bytes.contains("\"Caf\xE9 ?\"\r\n"));

    ToDoRows back{};
    ASSERT_EQ(data::readToDoFile(back), ReadResult::Ok);
    EXPECT_EQ(back[0].item, "say \"hi\"");
    EXPECT_EQ(back[1].item, "twolines");
    EXPECT_EQ(back[2].item, "cronly");
    EXPECT_EQ(back[3].item, "lfonly");
    EXPECT_EQ(back[4].item, QString::fromUtf8("Caf\u00E9 ?"));
    EXPECT_EQ(back[5], rows[5]);
}

TEST_F(ToDoFileTest, FailedWriteReturnsFalseAndLeavesWhatWasThere)
{
    // A folder where the file should be: the rename over it fails.
    ASSERT_TRUE(QDir(folder()).mkpath("TODOActv.FIL/inside"));
    EXPECT_FALSE(data::writeToDoFile(ToDoRows{}));
    EXPECT_TRUE(QFileInfo(path("TODOActv.FIL/inside")).isDir());
    EXPECT_EQ(QDir(folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"TODOActv.FIL"});
}

// ---- To-do date texts -------------------------------------------------------------------------

class ToDoDateTest : public testing_support::ProgramTest {};

TEST_F(ToDoDateTest, TextFollowsTheDateStyle)
{
    const struct {
        const char* locale;
        QDate date;
        const char* style;
        const char* text;
    } cases[] = {
        {"en_US", {2013, 3, 5}, "USA", "Tuesday - Mar 5, 13"},
        {"en_US", {2013, 3, 5}, "", "Tuesday - Mar 5, 13"},
        {"en_GB", {2013, 3, 5}, "OTHER", "Tuesday - 5 Mar 13"},
        {"en_US", {2026, 12, 12}, "OTHER", "Saturday - 12 Dec 26"},
        {"en_US", {2001, 1, 30}, "USA", "Tuesday - Jan 30, 01"},
        {"sv_SE", {2027, 1, 4}, "OTHER", "måndag - 4 jan. 27"},
        // Names the file's Windows-1252 cannot hold are written in English.
        {"ja_JP", {2026, 12, 1}, "OTHER", "Tuesday - 1 Dec 26"},
        {"ru_RU", {2026, 12, 1}, "USA", "Tuesday - Dec 1, 26"},
    };
    for (const auto& c : cases) {
        // The locale is changed before each text is made, because the names come from the current
        // default locale.
        setLocale(c.locale);
        EXPECT_EQ(data::toDoDateText(c.date, c.style), c.text);
    }
}

// The date is read from the part after " - ", or from the whole text when there is no hyphen, in
// either order. Two-digit years map 76 to 1976 and 75 to 2075. An empty text or a day that does
// not exist gives no date, which value_or turns into an invalid QDate.
TEST_F(ToDoDateTest, EitherOrderReadsBackWhateverTheLocale)
{
    const struct {
        const char* text;
        QDate date;
    } cases[] = {
        {"Tuesday - Mar 5, 13", {2013, 3, 5}},
        {"Tuesday - 5 Mar 13", {2013, 3, 5}},
        {"Friday - 5 Mar 13", {2013, 3, 5}},  // the weekday is not used
        {"Mar 5, 13", {2013, 3, 5}},          // no hyphen: the whole text
        {"Thursday - Jan 1, 76", {1976, 1, 1}},
        {"Tuesday - Dec 31, 75", {2075, 12, 31}},
        {"", {}},
        {"Tuesday - ", {}},
        {"Tuesday - Feb 30, 13", {}},
    };
    // The same cases run under two locales, so reading does not depend on the current locale's
    // order.
    for (const char* locale : {"en_US", "en_GB"}) {
        setLocale(locale);
        for (const auto& c : cases)
            EXPECT_EQ(data::readToDoDate(c.text).value_or(QDate()), c.date) << locale << " " << c.text;
    }
}

// Every locale Qt knows: a to-do date as the grid shows it, stored in the file's Windows-1252 and
// read back, is its date again (names holding digits, marks, blanks or hyphens among them).
TEST_F(ToDoDateTest, EveryLocalesToDoDateSurvivesTheFileAndReadsBack)
{
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    // A lower bound keeps an empty locale list from passing with nothing checked.
    ASSERT_GT(locales.size(), 100);
    for (const QLocale& locale : locales) {
        QLocale::setDefault(locale);
        for (const char* style : {"USA", "OTHER"}) {
            // The dates include day 1 and day 31 and four different months, so one- and two-digit
            // days and several month names are checked.
            for (const QDate date : {QDate(2026, 12, 1), QDate(2027, 1, 31), QDate(2026, 5, 28), QDate(2026, 9, 3)}) {
                const QString stored = rt::fromAnsi(rt::toAnsi(data::toDoDateText(date, style)));
                EXPECT_EQ(data::readToDoDate(stored).value_or(QDate()), date)
                    << locale.name().toStdString() << " " << stored.toStdString();
            }
        }
    }
}

TEST_F(ToDoDateTest, EveryMonthRoundTripsInBothStyles)
{
    for (const char* locale : {"en_US", "en_GB"}) {
        setLocale(locale);
        for (const char* style : {"USA", "OTHER"}) {
            for (int m = 1; m <= 12; ++m) {
                // Day 28 exists in every month, so all twelve month names are written and read
                // back in both orders.
                const QDate date(2026, m, 28);
                const QString text = data::toDoDateText(date, style);
                EXPECT_EQ(data::readToDoDate(text).value_or(QDate()), date) << locale << " " << text.toStdString();
            }
        }
    }
}

}  // namespace
