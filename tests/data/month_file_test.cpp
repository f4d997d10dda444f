// The calendar month file.

#include "data/month_file.h"

#include "support/fixture.h"

#include <QDir>
#include <QFileInfo>

using data::MonthData;
using data::MonthFont;
using platform::ReadResult;
using settings::StoredVariant;

namespace {

// One empty text line as a save writes it: two quotes and CRLF, 4 bytes.
const QByteArray EmptyLine = "\"\"\r\n";
// The seven font lines a save writes for the default font: name, size, four flag lines, then the
// colour. They add up to 19 + 3 + 4 × 9 + 13 = 71 bytes.
const QByteArray DefaultFontLines =
    "\"Times New Roman\"\r\n8\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n-2147483640\r\n";

class MonthFileTest : public testing_support::ProgramTest {
protected:
    // A month file of 310 empty text lines followed by the given lines.
    static QByteArray withFontLines(const QList<QByteArray>& fontLines)
    {
        // 310 text lines are 31 days of 10 lines each, so the given lines land where the font
        // lines start.
        QByteArray bytes = EmptyLine.repeated(310);
        for (const QByteArray& l : fontLines) bytes += l + "\r\n";
        return bytes;
    }
};

TEST_F(MonthFileTest, KeyAndNameFollowTheMonth)
{
    // The key is the four-digit year followed by the month in two digits.
    EXPECT_EQ(data::monthKey(QDate(2013, 3, 5)), "201303");
    EXPECT_EQ(data::monthKey(QDate(2026, 12, 31)), "202612");
    // The file name is the key plus ".Fil".
    EXPECT_EQ(QFileInfo(data::monthFilePath("201303")).fileName(), "201303.Fil");
}

TEST_F(MonthFileTest, OneLineMonthHasItsExactBytes)
{
    MonthData month;
    month.text[0][0] = "Dentist";
    ASSERT_TRUE(data::writeMonthFile("202612", month));
    const QByteArray bytes = fileBytes("202612.Fil");
    // The bytes are "Dentist" in quotes with CRLF (11), 309 empty lines (1,236) and the default
    // font lines (71), giving 1,318.
    EXPECT_EQ(bytes.size(), 1318);
    EXPECT_EQ(bytes, "\"Dentist\"\r\n" + EmptyLine.repeated(309) + DefaultFontLines);
}

TEST_F(MonthFileTest, DaysAndLinesKeepTheirPlacesAndReadBack)
{
    MonthData month;
    month.text[1][0] = "day 2 line 1";
    month.text[29][9] = "  day 30, line 10  ";
    month.text[30][9] = "day 31 kept for a 30-day month";
    month.font = {StoredVariant::fromString("Arial"), StoredVariant::fromSingle(10.5f),
                  StoredVariant::fromBoolean(true),   StoredVariant::fromBoolean(false),
                  StoredVariant::fromBoolean(true),   StoredVariant::fromBoolean(false),
                  StoredVariant::fromLong(255)};
    ASSERT_TRUE(data::writeMonthFile("202611", month));
    // Day d, line l sits at index d × 10 + l: text[1][0] is at 10, text[29][9] at 299, and
    // text[30][9] at 309. The font lines follow at 310 to 316.
    const QList<QByteArray> lines = fileBytes("202611.Fil").split('\n');
    ASSERT_EQ(lines.size(), 318);  // 317 lines and what follows the last line end
    EXPECT_EQ(lines[10], "\"day 2 line 1\"\r");
    EXPECT_EQ(lines[299], "\"  day 30, line 10  \"\r");
    // The 31st day keeps its slot and its text even for a month of 30 days.
    EXPECT_EQ(lines[309], "\"day 31 kept for a 30-day month\"\r");
    // A single is written in its short form (10.5), each boolean as #TRUE# or #FALSE#, and a long
    // as plain digits.
    EXPECT_EQ(lines.mid(310, 7).join('\n'), "\"Arial\"\r\n10.5\r\n#TRUE#\r\n#FALSE#\r\n#TRUE#\r\n#FALSE#\r\n255\r");

    MonthData back;
    ASSERT_EQ(data::readMonthFile("202611", back), ReadResult::Ok);
    EXPECT_EQ(back.text, month.text);
    EXPECT_EQ(back.font.name, month.font.name);
    EXPECT_EQ(back.font.size.toNumber(), 10.5);
    EXPECT_TRUE(back.font.bold.toBool());
    EXPECT_FALSE(back.font.italic.toBool());
    EXPECT_TRUE(back.font.underline.toBool());
    EXPECT_EQ(back.font.color.toNumber(), 255);
}

// A font value as held -> its line in the file (the size slot carries each case).
TEST_F(MonthFileTest, FontValuesAreWrittenInTheFormTheyHold)
{
    // Each case puts one kind of value into the size slot. Numbers are written bare, a string is
    // quoted even when it holds digits, and an empty value gives an empty line.
    const struct {
        StoredVariant value;
        QByteArray line;
    } cases[] = {
        {StoredVariant::fromInteger(8), "8"},
        {StoredVariant::fromSingle(10.1f), "10.1"},
        {StoredVariant::fromDouble(12.25), "12.25"},
        {StoredVariant::fromLong(-2147483640), "-2147483640"},
        {StoredVariant::fromString("9"), "\"9\""},
        {StoredVariant::fromBoolean(true), "#TRUE#"},
        {StoredVariant(), ""},
    };
    for (const auto& c : cases) {
        MonthData month;
        month.font.size = c.value;
        ASSERT_TRUE(data::writeMonthFile("202612", month));
        // Index 310 is the name line, so 311 is the size line.
        EXPECT_EQ(fileBytes("202612.Fil").split('\n').at(311), c.line + "\r") << c.line.constData();
    }
}

// Lines 311 to 317 as found, and the font in force before the read -> the font read.
TEST_F(MonthFileTest, BlankFontValuesTakeTheirDefaultsAndMissingOnesKeepTheFontInForce)
{
    const MonthFont defaults = MonthFont::defaults();
    // What a file naming its own font reads as. The name keeps its blanks inside the quotes, "  12
    // " reads as 12, "#true#" is a boolean whatever its case, and a colour of 0 is a value, not a
    // blank.
    MonthFont chosen = defaults;
    chosen.name = StoredVariant::fromString("  Arial ");
    chosen.size = StoredVariant::fromInteger(12);
    chosen.bold = StoredVariant::fromBoolean(true);
    chosen.color = StoredVariant::fromInteger(0);
    MonthFont inForce = defaults;  // the data font the calendar used before this month
    inForce.name = StoredVariant::fromString("Courier New");
    inForce.size = StoredVariant::fromSingle(10.5f);
    inForce.italic = StoredVariant::fromBoolean(true);
    inForce.color = StoredVariant::fromLong(255);
    // Only two font lines were read, so the name and size change and every other value, such as
    // italic and colour 255, stays as it was in force.
    MonthFont arialOverInForce = inForce;
    arialOverInForce.name = StoredVariant::fromString("Arial");
    arialOverInForce.size = StoredVariant::fromInteger(12);
    MonthFont blankInForce = inForce;  // a blank value in force is tested like a blank line
    blankInForce.name = StoredVariant::fromString("  ");
    blankInForce.size = StoredVariant::fromInteger(0);
    MonthFont blankInForceTested = inForce;
    // The blank name and zero size in force turn into the defaults, and the other values in force
    // stay.
    blankInForceTested.name = defaults.name;
    blankInForceTested.size = defaults.size;
    const struct {
        QList<QByteArray> lines;
        MonthFont before;
        MonthFont font;
        int linesRead;
    } cases[] = {
        {{"\"\"", "0", "", "", "", "", ""}, inForce, defaults, 7},
        {{"\"   \"", ".5", "  ", "", "", "", "  "}, inForce, defaults, 7},
        {{"\"  Arial \"", "  12  ", "#true#", "#FALSE#", "", "", "0"}, inForce, chosen, 7},
        {{}, inForce, inForce, 0},  // a file of the text lines alone keeps the whole font
        {{"\"Arial\"", "12"}, inForce, arialOverInForce, 2},
        {{}, blankInForce, blankInForceTested, 0},
    };
    for (const auto& c : cases) {
        writeFile("202612.Fil", withFontLines(c.lines));
        MonthData month;
        month.font = c.before;
        ASSERT_EQ(data::readMonthFile("202612", month), ReadResult::Ok);
        EXPECT_EQ(month.font, c.font) << c.lines.join('|').constData();
        // fontLinesRead counts the font lines present, whether blank or not: 7, 2 or 0 here.
        EXPECT_EQ(month.fontLinesRead, c.linesRead) << c.lines.join('|').constData();
    }
}

// Size and colour lines no letter could be drawn with -> the values read (a bound of 1,000
// points: nothing larger fits on a page). Every value read is written back as it was read, so a
// second read gives the same font and no "Infinity" or "NaN" ever reaches a file.
TEST_F(MonthFileTest, SizesAndColoursThatCannotBeDrawnReadAsBlank)
{
    const StoredVariant size8 = StoredVariant::fromInteger(8);
    const StoredVariant windowText = StoredVariant::fromLong(-2147483640);
    const struct {
        QByteArray size, color;
        StoredVariant sizeRead, colorRead;
    } cases[] = {
        {"inf", "255", size8, StoredVariant::fromInteger(255)},
        {"nan", "255", size8, StoredVariant::fromInteger(255)},
        {"-inf", "255", size8, StoredVariant::fromInteger(255)},
        {"Infinity", "255", size8, StoredVariant::fromInteger(255)},
        {"1e9", "255", size8, StoredVariant::fromInteger(255)},
        {"1E400", "255", size8, StoredVariant::fromInteger(255)},
        {"1000.5", "255", size8, StoredVariant::fromInteger(255)},
        {"\"inf\"", "255", size8, StoredVariant::fromInteger(255)},
        {"1000", "255", StoredVariant::fromInteger(1000), StoredVariant::fromInteger(255)},
        {"999.75", "255", StoredVariant::fromDouble(999.75), StoredVariant::fromInteger(255)},
        {"12", "1e10", StoredVariant::fromInteger(12), windowText},
        {"12", "nan", StoredVariant::fromInteger(12), windowText},
        {"12", "-inf", StoredVariant::fromInteger(12), windowText},
        {"12", "99999999999", StoredVariant::fromInteger(12), windowText},
        {"12", "-2147483649", StoredVariant::fromInteger(12), windowText},
        {"12", "255.5", StoredVariant::fromInteger(12), windowText},
        {"12", "red", StoredVariant::fromInteger(12), windowText},
        {"12", "\"1e10\"", StoredVariant::fromInteger(12), windowText},
        {"12", "2147483647", StoredVariant::fromInteger(12), StoredVariant::fromLong(2147483647)},
        {"12", "-2147483648", StoredVariant::fromInteger(12), StoredVariant::fromLong(-2147483648)},
        {"12", "16777215.0", StoredVariant::fromInteger(12), StoredVariant::fromDouble(16777215)},
        {"12", "\" 65280 \"", StoredVariant::fromInteger(12), StoredVariant::fromString(" 65280 ")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.size + " / " + c.color).constData());
        writeFile("202612.Fil", withFontLines({"\"Arial\"", c.size, "#TRUE#", "", "", "", c.color}));
        MonthData month;
        ASSERT_EQ(data::readMonthFile("202612", month), ReadResult::Ok);
        EXPECT_EQ(month.font.size, c.sizeRead);
        EXPECT_EQ(month.font.color, c.colorRead);
        EXPECT_EQ(month.font.name.toString(), "Arial");
        EXPECT_TRUE(month.font.bold.toBool());

        // The value read is saved and read again to show that whatever a read accepts, a save can
        // write back.
        ASSERT_TRUE(data::writeMonthFile("202612", month));
        const QByteArray bytes = fileBytes("202612.Fil");
        // On failure the last 60 bytes, where the font lines are, are shown.
        EXPECT_FALSE(bytes.contains("Infinity") || bytes.contains("NaN")) << bytes.mid(bytes.size() - 60).constData();
        // The same value comes back (a whole double reads back in the smallest whole-number type).
        MonthData again;
        ASSERT_EQ(data::readMonthFile("202612", again), ReadResult::Ok);
        for (const auto& [read, back] :
             {std::pair{month.font.size, again.font.size}, {month.font.color, again.font.color}}) {
            // Comparing the string flag and the text form, rather than the values, lets a whole
            // double come back as a whole-number type. It still fails if a string turned into a
            // number or the digits changed.
            EXPECT_EQ(back.isString(), read.isString());
            EXPECT_EQ(back.toString(), read.toString());
        }
        EXPECT_EQ(again.font.name, month.font.name);
        EXPECT_EQ(again.font.bold, month.font.bold);
    }
}

// A bare infinity or NaN in any font line is no value, so the line's default applies.
TEST_F(MonthFileTest, BareInfinityOrNaNInAnyFontLineReadsAsNoValue)
{
    for (const QByteArray bad : {"inf", "nan", "-inf", "NaN", "+INF"}) {
        SCOPED_TRACE(bad.constData());
        // The bad value fills every font line, name and flags included, so no line can keep a
        // value.
        writeFile("202612.Fil", withFontLines({bad, bad, bad, bad, bad, bad, bad}));
        MonthData month;
        // Bold is set before the read, so its default in the result shows the flag line was taken
        // as blank rather than skipped.
        month.font.bold = StoredVariant::fromBoolean(true);
        ASSERT_EQ(data::readMonthFile("202612", month), ReadResult::Ok);
        EXPECT_EQ(month.font, MonthFont::defaults());
        // All seven lines still count as read, even though none held a value.
        EXPECT_EQ(month.fontLinesRead, 7);
    }
}

// Day 1 line 1 as found in a file -> the text read; day 1 line 2 and the font must never move.
TEST_F(MonthFileTest, BadLinesStayInTheirOwnField)
{
    const QByteArray longText(10000, 'z');
    const struct {
        QByteArray line;
        QString text;
    } cases[] = {
        {"\"no closing quote", "\"no closing quote"},
        {"unbalanced end\"", "unbalanced end\""},
        {"  bare text  ", "bare text"},
        {"\"a \"quoted\" word\"", "a \"quoted\" word"},
        {"", ""},
        {"\"" + longText + "\"", QString(longText)},
        {"\"\xC4pfel \x80\"", QString::fromUtf8("\u00C4pfel \u20AC")},
    };
    for (const auto& c : cases) {
        QByteArray file = c.line + "\r\n\"second\"\r\n" + EmptyLine.repeated(308) + DefaultFontLines;
        file += "\"line 318 is ignored\"\r\n";
        writeFile("202612.Fil", file);
        MonthData month;
        ASSERT_EQ(data::readMonthFile("202612", month), ReadResult::Ok);
        EXPECT_EQ(month.text[0][0], c.text) << c.line.left(40).constData();
        EXPECT_EQ(month.text[0][1], "second");
        EXPECT_EQ(month.font, MonthFont::defaults());
        // The extra line is flagged. After the save below writes only 317 lines, holdsMore is
        // false.
        EXPECT_TRUE(month.holdsMore) << "line 318 would be lost at a save";
        // Nobody touched the line: a save writes it back as it was read.
        ASSERT_TRUE(data::writeMonthFile("202612", month));
        MonthData again;
        ASSERT_EQ(data::readMonthFile("202612", again), ReadResult::Ok);
        EXPECT_EQ(again.text, month.text) << c.line.left(40).constData();
        EXPECT_FALSE(again.holdsMore);
    }
}

// Lines past the 317th with text in them are what a save would drop; blank ones are not.
TEST_F(MonthFileTest, OnlyTextPastTheFontLinesCountsAsMoreThanTheMonthHolds)
{
    const struct {
        const char* name;
        QByteArray beyond;
        bool holdsMore;
    } cases[] = {
        {"exactly 317 lines", "", false},
        {"blank lines after them", "\r\n   \r\n", false},
        {"one more line", "\"x\"\r\n", true},
        {"683 more lines", QByteArray("\"\"\r\n").repeated(683), true},
    };
    for (const auto& c : cases) {
        writeFile("202612.Fil", withFontLines({}) + DefaultFontLines + c.beyond);
        MonthData month;
        // The flag starts opposite to the expected value, so the read must set it in both
        // directions.
        month.holdsMore = !c.holdsMore;
        ASSERT_EQ(data::readMonthFile("202612", month), ReadResult::Ok);
        EXPECT_EQ(month.holdsMore, c.holdsMore) << c.name;
    }
}

// A number of more significant digits than a save writes (fifteen) would come back as another
// number: it reads as no value, so the line's default applies. Every number the program writes,
// and any of fifteen digits or fewer, is kept.
TEST_F(MonthFileTest, ANumberASaveCannotWriteBackReadsAsNoValue)
{
    const QByteArray tooLong = "66666666666666662";  // 6.6666666666666662E+16, written 6.66666666666667E+16
    // Every font line, name and flags included, holds the number, so each slot has to reject it.
    writeFile("202612.Fil", withFontLines({tooLong, tooLong, tooLong, tooLong, tooLong, tooLong, tooLong}));
    MonthData month;
    // Bold is set first, so its default afterwards shows the line was taken as no value.
    month.font.bold = StoredVariant::fromBoolean(true);
    ASSERT_EQ(data::readMonthFile("202612", month), ReadResult::Ok);
    EXPECT_EQ(month.font, MonthFont::defaults());

    // As fuzzing found it: the month's text lines, then the number without a line end as the name.
    writeFile("202612.Fil", withFontLines({}) + tooLong);
    // The month is reset so no font from the read above carries over.
    month = MonthData{};
    ASSERT_EQ(data::readMonthFile("202612", month), ReadResult::Ok);
    EXPECT_EQ(month.font.name, MonthFont::defaults().name);
    EXPECT_EQ(month.fontLinesRead, 1);

    const struct {
        QByteArray line;
        double value;
    } kept[] = {
        {"123456789012345", 123456789012345.0},
        {"-1.23456789012345E+20", -1.23456789012345e20},
        {"0.100000000000000000000", 0.1},  // more digits, but the same number as ".1"
        {"1E+300", 1e300},
    };
    for (const auto& k : kept) {
        writeFile("202612.Fil", withFontLines({k.line}));
        ASSERT_EQ(data::readMonthFile("202612", month), ReadResult::Ok);
        // A bare number in the name line reads as a number, not as text.
        EXPECT_EQ(month.font.name.toNumber(), k.value) << k.line.constData();
        // Saving and reading again gives the same value, so the written form keeps every digit
        // that matters.
        ASSERT_TRUE(data::writeMonthFile("202612", month));
        MonthData again;
        ASSERT_EQ(data::readMonthFile("202612", again), ReadResult::Ok);
        EXPECT_EQ(again.font.name.toNumber(), k.value) << k.line.constData();
    }
}

TEST_F(MonthFileTest, ShortFileReadsTheRestBlank)
{
    // Two lines, the second without a line end, both read.
    writeFile("202612.Fil", "\"one\"\r\n\"two\"");
    MonthData month;
    month.text[5][5] = "old";
    ASSERT_EQ(data::readMonthFile("202612", month), ReadResult::Ok);
    EXPECT_EQ(month.text[0][0], "one");
    EXPECT_EQ(month.text[0][1], "two");
    // Text not in the file is cleared rather than kept from before.
    EXPECT_EQ(month.text[5][5], "");
    EXPECT_EQ(month.font, MonthFont::defaults());
    // No line past the 310th exists, so no font line counts as read.
    EXPECT_EQ(month.fontLinesRead, 0);
}

TEST_F(MonthFileTest, QuotesAndLineBreaksInALineNeverMoveLaterLines)
{
    MonthData month;
    month.text[0][0] = "9:00 \"Board\" meeting";
    month.text[0][1] = "two\r\nlines";
    month.text[0][2] = "cr\ronly";
    month.text[0][3] = QString::fromUtf8("Caf\u00E9 \u2603");
    month.text[0][4] = "after";
    ASSERT_TRUE(data::writeMonthFile("202612", month));
    // 310 text lines and 7 font lines give exactly 317 line ends, so no line break inside a text
    // adds a line.
    EXPECT_EQ(fileBytes("202612.Fil").count("\r\n"), 317);

    MonthData back;
    ASSERT_EQ(data::readMonthFile("202612", back), ReadResult::Ok);
    EXPECT_EQ(back.text[0][0], "9:00 \"Board\" meeting");
    // CR and LF inside a text are dropped, not written.
    EXPECT_EQ(back.text[0][1], "twolines");
    EXPECT_EQ(back.text[0][2], "cronly");
    // A character the file cannot hold comes back as "?", while é survives.
    EXPECT_EQ(back.text[0][3], QString::fromUtf8("Caf\u00E9 ?"));
    EXPECT_EQ(back.text[0][4], "after");
    EXPECT_EQ(back.font, MonthFont::defaults());
}

TEST_F(MonthFileTest, MissingOrUnreadableFileGivesAnEmptyMonthWithTheDefaultFont)
{
    MonthData month;
    month.text[0][0] = "old";
    month.font.size = StoredVariant::fromInteger(20);
    // A missing file resets the text and the whole font to the defaults, unlike a file of text
    // lines alone, which keeps the font in force.
    EXPECT_EQ(data::readMonthFile("202612", month), ReadResult::Missing);
    EXPECT_EQ(month.text[0][0], "");
    EXPECT_EQ(month.font, MonthFont::defaults());

    // A folder where the file should be makes the read fail with Error rather than Missing.
    ASSERT_TRUE(QDir(folder()).mkdir("202612.Fil"));
    EXPECT_EQ(data::readMonthFile("202612", month), ReadResult::Error);
}

TEST_F(MonthFileTest, FileIsFoundWhateverTheCaseOfItsNameAndDeletedSo)
{
    // The file's name is in upper case; the lookup still finds it from the key.
    writeFile("201303.FIL", "\"old\"\r\n");
    MonthData month;
    ASSERT_EQ(data::readMonthFile("201303", month), ReadResult::Ok);
    EXPECT_EQ(month.text[0][0], "old");
    ASSERT_TRUE(data::writeMonthFile("201303", month));
    // The save writes into the file it found, so no second file named "201303.Fil" appears.
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files), QStringList{"201303.FIL"});

    // Deleting also finds the file by any case of its name.
    EXPECT_TRUE(data::deleteMonthFile("201303"));
    EXPECT_FALSE(fileExists("201303.FIL"));
    EXPECT_TRUE(data::deleteMonthFile("201303"));  // a missing file is no error
}

TEST_F(MonthFileTest, FailedWriteReturnsFalseAndLeavesWhatWasThere)
{
    ASSERT_TRUE(QDir(folder()).mkpath("202612.Fil/inside"));
    // A folder holding an entry stands where the file should be, so the write cannot replace it.
    EXPECT_FALSE(data::writeMonthFile("202612", MonthData{}));
    EXPECT_TRUE(QFileInfo(path("202612.Fil/inside")).isDir());
    // Only that folder remains, so the failed write left no temporary file behind.
    EXPECT_EQ(QDir(folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"202612.Fil"});
}

}  // namespace
