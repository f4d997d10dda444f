// The runtime routines: Windows-1252, blank trims, number texts, leading numbers, 16-bit
// saturation, date formats and date reading.

#include "platform/runtime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

// kInf is the expected result where leadingNumber saturates, and both constants feed saturate16 as
// out-of-range inputs; kNaN checks that saturate16 maps NaN to 0.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

QString str(const char16_t* text)
{
    return QString::fromUtf16(text);
}

// ---- Windows-1252 -------------------------------------------------------------------------

TEST(RuntimeAnsi, EncodesEachCharacterAsOneByte)
{
    // readsBack is false where toAnsi loses information by writing '?', so only the lossless rows
    // are checked in both directions.
    struct Case {
        QString text;
        QByteArray bytes;
        bool readsBack;  // the bytes decode to the same text
    };
    const std::vector<Case> cases = {
        {str(u"Abc 09\r\n\t"), "Abc 09\r\n\t", true},
        {str(u"\u00e9\u00ff\u00a0\u00bd"), "\xe9\xff\xa0\xbd", true},
        {str(u"\u20ac\u201a\u0192\u2026\u0160\u0152\u017d\u2018\u2019\u201c\u201d\u2022\u2013\u2014\u02dc\u2122\u0161"
             u"\u0153\u017e\u0178"),
         "\x80\x82\x83\x85\x8a\x8c\x8e\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9a\x9c\x9e\x9f", true},
        // The five undefined bytes travel as the control characters of the same value.
        {str(u"\u0081\u008d\u008f\u0090\u009d"), "\x81\x8d\x8f\x90\x9d", true},
        // Other C1 controls and characters beyond the code page are '?'.
        {str(u"\u0080\u0085\u009f\u0100\u03a9\u4e2d"), "??????", false},
        // A character outside the basic plane is one character, so one '?'.
        {str(u"a\U0001F600b\U00010348"), "a?b?", false},
        {QString(u'a') + QChar(0xD800) + u'b' + QChar(0xDC00), "a?b?", false},
        {QString(), QByteArray(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(rt::toAnsi(c.text), c.bytes);
        // Decoding is checked only for lossless rows, because a '?' read back gives '?' and not
        // the character it replaced.
        if (c.readsBack) {
            EXPECT_EQ(rt::fromAnsi(c.bytes), c.text);
        }
    }
}

TEST(RuntimeAnsi, EveryByteStringReadsBackToItself)
{
    // All 256 byte values in order. fromAnsi must give exactly one character per byte, the five
    // undefined bytes included, so the text has 256 characters and encoding it gives the same
    // bytes back.
    QByteArray all;
    for (int b = 0; b < 256; ++b) all.append(static_cast<char>(b));
    const QString text = rt::fromAnsi(all);
    EXPECT_EQ(text.size(), 256);
    EXPECT_EQ(rt::toAnsi(text), all);
    // These spot checks pin where bytes land, so a decoder that merely round-trips through the
    // wrong characters would still fail.
    EXPECT_EQ(text.at(0x80), QChar(0x20AC));
    EXPECT_EQ(text.at(0x9F), QChar(0x0178));
    EXPECT_EQ(text.at(0xE9), QChar(0x00E9));
}

// ---- Trims -------------------------------------------------------------------------------

TEST(RuntimeTrim, RemovesBlanksOnly)
{
    // Each row gives the input and the expected results of trim, ltrim and rtrim. Only the space
    // character counts as a blank, so tabs, line breaks and the no-break space are kept, even at
    // the ends.
    struct Case {
        QString text, both, left, right;
    };
    const std::vector<Case> cases = {
        {"  a b  ", "a b", "a b  ", "  a b"},
        {"   ", "", "", ""},
        {"", "", "", ""},
        {"\tx\t", "\tx\t", "\tx\t", "\tx\t"},
        {" \r\nx\r\n ", "\r\nx\r\n", "\r\nx\r\n ", " \r\nx\r\n"},
        {str(u"\u00a0x\u00a0"), str(u"\u00a0x\u00a0"), str(u"\u00a0x\u00a0"), str(u"\u00a0x\u00a0")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(rt::trim(c.text), c.both);
        EXPECT_EQ(rt::ltrim(c.text), c.left);
        EXPECT_EQ(rt::rtrim(c.text), c.right);
    }
}

// ---- Numbers -----------------------------------------------------------------------------

TEST(RuntimeNumber, NumberTextKeepsTheBlankOfAPositiveNumber)
{
    // text is numberText, which puts a blank where a minus would go for a non-negative value;
    // plain is plainNumberText without that blank. Both drop the zero before a decimal point, so
    // 0.5 gives .5, and -0.0 gives " 0", never "-0".
    struct Case {
        double value;
        const char* text;
        const char* plain;
    };
    // The rows pin the switch points. Fifteen significant digits are kept, so 1/3 ends after
    // fifteen 3s and 0.1 + 0.2 rounds to .3. A fifteen-digit integer stays plain, but 1e15 becomes
    // 1E+15. .0001 stays plain, while 0.00001 takes the exponent form 1E-05 with two exponent
    // digits.
    const std::vector<Case> cases = {
        {2013, " 2013", "2013"},
        {1, " 1", "1"},
        {-5, "-5", "-5"},
        {0, " 0", "0"},
        {-0.0, " 0", "0"},
        {2.5, " 2.5", "2.5"},
        {0.5, " .5", ".5"},
        {-0.25, "-.25", "-.25"},
        {0.1 + 0.2, " .3", ".3"},
        {1.0 / 3, " .333333333333333", ".333333333333333"},
        {2.0 / 3, " .666666666666667", ".666666666666667"},
        {123456789012345.0, " 123456789012345", "123456789012345"},
        {1e15, " 1E+15", "1E+15"},
        {-1.5e20, "-1.5E+20", "-1.5E+20"},
        {0.0001, " .0001", ".0001"},
        {0.00001, " 1E-05", "1E-05"},
        {201303, " 201303", "201303"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(rt::numberText(c.value), QString(c.text));
        EXPECT_EQ(rt::plainNumberText(c.value), QString(c.plain));
    }
}

TEST(RuntimeNumber, LeadingNumberReadsTheNumberATextBeginsWith)
{
    struct Case {
        QString text;
        double value;
    };
    // leadingNumber reads as far as a number goes and ignores the rest. Blanks, tabs and newlines
    // inside it are skipped, so "1 2 3" gives 123. d works as an exponent letter like e. An
    // exponent without digits is dropped, so "1e+" gives 1. A second point or sign ends the
    // number, and text with no number gives 0.
    const std::vector<Case> cases = {
        {"12abc", 12},
        {" - 3 .5", -3.5},
        {"1e3x", 1000},
        {"abc", 0},
        {"", 0},
        {"+5", 5},
        {"5,0", 5},
        {"12/3", 12},
        {"1 2 3", 123},
        {"\t7\n8", 78},
        {"\r5", 0},  // a carriage return is no blank
        {"1d2", 100},
        {"1E+2", 100},
        {"2.5e-1", 0.25},
        {"1e", 1},
        {"1e+", 1},
        {"1ex5", 1},
        {".5", 0.5},
        {"5.", 5},
        {"-.5", -0.5},
        {"12.5.6", 12.5},
        {"--5", 0},
        {"+-5", 0},
        {".e5", 0},
        {"-", 0},
        {str(u"\u0663"), 0},  // a digit of another script is no digit here
        {str(u"3\u00e9"), 3},
        // Far beyond a double: saturated, never undefined.
        {"1e400", kInf},
        {"-1e400", -kInf},
        {"1e-400", 0},
        {"1e99999999999999999999", kInf},
        {"0e99999999999", 0},
        {".0000000001e400", kInf},
        {"100000e-400", 0},
        {QString(10000, u'9'), kInf},
        {"0." + QString(10000, u'0') + "1", 0},
        {"1" + QString(400, u'0') + "e-400", 1},
    };
    // Past the double range the result saturates to an infinity or to zero, and the digits and
    // exponent are combined before saturating. ".0000000001e400" is 1e390, still infinite, while a
    // 1 followed by 400 zeros and e-400 comes back to exactly 1.
    for (const Case& c : cases) {
        // Only the first 40 characters go into the trace, since some rows are 10000 characters
        // long.
        SCOPED_TRACE(c.text.left(40).toStdString());
        EXPECT_DOUBLE_EQ(rt::leadingNumber(c.text), c.value);
    }
}

TEST(RuntimeNumber, SaturatesAtTheSixteenBitBoundsAndRoundsHalfToEven)
{
    struct Case {
        double value;
        qint16 expected;
    };
    // saturate16 clamps to -32768..32767 and rounds halves to the even integer: 2.5 gives 2, 3.5
    // gives 4 and -2.5 gives -2. 32767.5 rounds to 32768, which is then clamped to 32767.
    const std::vector<Case> cases = {
        {kNaN, 0},       {kInf, 32767},    {-kInf, -32768},   {1e300, 32767},   {-1e300, -32768},
        {32767.4, 32767}, {32767.5, 32767}, {40000, 32767},    {-32768.5, -32768}, {-32769, -32768},
        {2.5, 2},        {3.5, 4},         {-2.5, -2},        {-3.5, -4},       {0.5, 0},
        {1.5, 2},        {-0.5, 0},        {2.4999, 2},       {2.5001, 3},      {1234, 1234},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(rt::saturate16(c.value), c.expected);
    }

    // The qint64 overload clamps rather than dropping high bits. 65536 + 5 would wrap to 5 in
    // sixteen bits but gives 32767, and the 64-bit extremes give the 16-bit bounds.
    struct WholeCase {
        qint64 value;
        qint16 expected;
    };
    const std::vector<WholeCase> whole = {
        {std::numeric_limits<qint64>::max(), 32767},
        {std::numeric_limits<qint64>::min(), -32768},
        {32768, 32767},
        {32767, 32767},
        {-32768, -32768},
        {-32769, -32768},
        {65536 + 5, 32767},  // saturated, not wrapped to 5
        {-7, -7},
    };
    for (const WholeCase& c : whole) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(rt::saturate16(c.value), c.expected);
    }
}

// ---- Date formats ------------------------------------------------------------------------

TEST(RuntimeDateFormat, PatternsAndNamedFormats)
{
    // Each row formats a date and time with a pattern in a locale. The time rows show that an
    // AM/PM, am/pm, A/P or a/p marker switches to the 12-hour clock and is written in the letter
    // case of the pattern, with the marker text the same in every locale: 0:07 gives 12:07 AM, and
    // 13:04 with hh gives 01. Without a marker, hours run to 23.
    struct Case {
        QDate date;
        QTime time;
        const char* pattern;
        const char* locale;
        QString expected;
    };
    // Fixed reference days; the day-name rows expect the first to be a Saturday and the second a
    // Tuesday.
    const QDate sat(2026, 12, 12);
    const QDate tue(2013, 3, 5);
    const QTime midnight(0, 0);
    // yyyy pads to four digits, as the three-digit year giving 0987 shows. An unclosed quote runs
    // to the end of the pattern. Named formats follow the locale and match in any letter case.
    const std::vector<Case> cases = {
        {sat, midnight, "mmmm d, yyyy", "en_US", "December 12, 2026"},
        {sat, midnight, "dddd - mmm d, yy", "en_US", "Saturday - Dec 12, 26"},
        {sat, midnight, "dd mmmm, yyyy - ddd", "en_US", "12 December, 2026 - Sat"},
        {sat, midnight, "dddd - d mmm yy", "en_US", "Saturday - 12 Dec 26"},
        {sat, midnight, "mm/dd/yyyy", "en_US", "12/12/2026"},
        {tue, midnight, "mm/dd/yyyy", "en_GB", "03/05/2013"},
        {tue, midnight, "mm/dd/yyyy - ddd", "en_US", "03/05/2013 - Tue"},
        {tue, midnight, "ddd - mm/dd/yyyy", "en_US", "Tue - 03/05/2013"},
        {tue, midnight, "yyyy/mm/dd - ddd", "en_US", "2013/03/05 - Tue"},
        {tue, midnight, "mmmm dd, yyyy - ddd", "en_US", "March 05, 2013 - Tue"},
        {tue, midnight, "dd mmmm, yyyy - ddd", "en_GB", "05 March, 2013 - Tue"},
        {tue, midnight, "d mmmm yyyy", "en_GB", "5 March 2013"},
        {tue, midnight, "dddd - mmmm d, yyyy", "en_US", "Tuesday - March 5, 2013"},
        {tue, midnight, "mmmm yyyy", "en_US", "March 2013"},
        {tue, midnight, "yyyymm", "en_US", "201303"},
        {QDate(2005, 1, 9), midnight, "yy-m-d", "en_US", "05-1-9"},
        {QDate(987, 6, 1), midnight, "yyyy", "en_US", "0987"},
        // Tokens in any letter case; day names counted from Sunday.
        {tue, midnight, "DD/MM/YYYY DDDD", "en_US", "05/03/2013 Tuesday"},
        {QDate(2026, 12, 13), midnight, "ddd", "en_US", "Sun"},
        {QDate(2026, 12, 7), midnight, "ddd dddd", "en_US", "Mon Monday"},
        // Names from the given locale.
        {sat, midnight, "dddd, d. mmmm yyyy", "de_DE", "Samstag, 12. Dezember 2026"},
        // Times: 12-hour clock with AM/PM; "m" after an hour is minutes.
        {sat, QTime(9, 5), "h:nn AM/PM", "en_US", "9:05 AM"},
        {sat, QTime(0, 7), "h:nn AM/PM", "en_US", "12:07 AM"},
        {sat, QTime(13, 30), "h:nn AM/PM", "en_US", "1:30 PM"},
        {sat, QTime(12, 0), "h:nn AM/PM", "en_US", "12:00 PM"},
        {sat, QTime(13, 30), "h:nn AM/PM", "de_DE", "1:30 PM"},
        {sat, QTime(13, 30), "h:mm am/pm", "en_US", "1:30 pm"},
        {sat, QTime(9, 5, 7), "hh:mm:ss", "en_US", "09:05:07"},
        {tue, QTime(9, 5, 7), "m/d/yy h:m:s", "en_US", "3/5/13 9:5:7"},
        {sat, QTime(13, 4), "hh nn A/P", "en_US", "01 04 P"},
        {sat, QTime(1, 4), "h a/p", "en_US", "1 a"},
        {sat, QTime(23, 59), "hh:nn", "en_US", "23:59"},
        // Literals: quoted text and a backslash-escaped character.
        {tue, midnight, "\"Day\" d, \\d", "en_US", "Day 5, d"},
        {tue, midnight, "\"open", "en_US", "open"},
        // Named formats.
        {sat, midnight, "Long Date", "en_US", "Saturday, December 12, 2026"},
        {sat, midnight, "Long Date", "en_GB", "Saturday, 12 December 2026"},
        {tue, midnight, "Short Date", "en_US", "3/5/2013"},
        {tue, midnight, "short date", "en_US", "3/5/2013"},
        {tue, midnight, "Short Date", "en_GB", "05/03/2013"},
        {tue, midnight, "Short Date", "de_DE", "05.03.2013"},
        {tue, QTime(13, 30, 5), "Long Time", "en_US", "1:30:05 PM"},
        {tue, QTime(13, 30, 5), "Long Time", "en_GB", "13:30:05"},
        {tue, midnight, "Long Time", "en_US", "12:00:00 AM"},
        {tue, QTime(9, 5), "Short Time", "en_US", "09:05"},
        {tue, QTime(9, 5), "General Date", "en_US", "3/5/2013 9:05:00 AM"},
        {tue, midnight, "General Date", "en_US", "3/5/2013"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " / " + c.locale);
        const QLocale locale(c.locale);
        EXPECT_EQ(rt::formatDate(QDateTime(c.date, c.time), c.pattern, locale), c.expected);
        // A row at midnight is also checked through the date-only overload, which must give the
        // same text. General Date drops the time part exactly at midnight, so both overloads
        // agree.
        if (c.time == midnight) {
            EXPECT_EQ(rt::formatDate(c.date, c.pattern, locale), c.expected);
        }
    }
    // An invalid date or date-time gives an empty string for any pattern.
    EXPECT_EQ(rt::formatDate(QDate(), "mm/dd/yyyy", QLocale("en_US")), QString());
    EXPECT_EQ(rt::formatDate(QDateTime(), "mm/dd/yyyy", QLocale("en_US")), QString());
}

TEST(RuntimeDateFormat, ShortDateOrderOfTheLocale)
{
    struct Case {
        const char* locale;
        bool monthFirst;
    };
    // Among these locales only en_US is expected to put the month first in its short date. That
    // order is what parseDate uses for ambiguous numeric dates.
    const std::vector<Case> cases = {
        {"en_US", true}, {"en_GB", false}, {"de_DE", false}, {"sv_SE", false}, {"en_CA", false}, {"ja_JP", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(rt::shortDateMonthFirst(QLocale(c.locale)), c.monthFirst);
    }
}

// ---- Date reading ------------------------------------------------------------------------

TEST(RuntimeDateParse, TwoDigitYearsLieAroundThisYear)
{
    struct Case {
        int twoDigits, thisYear, expected;
    };
    // The expanded year falls in the window from 50 years before thisYear to 49 years after. For
    // 2026 the window is 1976..2075, so 75 gives 2075 and 76 gives 1976; for 2099, 13 gives 2113.
    const std::vector<Case> cases = {
        {26, 2026, 2026}, {75, 2026, 2075}, {76, 2026, 1976}, {0, 2026, 2000},
        {99, 2026, 1999}, {49, 2000, 2049}, {50, 2000, 1950}, {13, 2099, 2113},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.twoDigits);
        EXPECT_EQ(rt::expandTwoDigitYear(c.twoDigits, c.thisYear), c.expected);
    }
}

TEST(RuntimeDateParse, ReadsDateTextsOrRefusesThem)
{
    struct Case {
        QString text;
        const char* locale;
        // An invalid expected date marks a text that parseDate must refuse.
        QDate expected;  // invalid: no date
    };
    const QDate xmas(2026, 12, 25);
    // The locale decides only ambiguous numeric dates: 01/02 is January in en_US and February in
    // en_GB, while 25/12 reads day first anywhere because 25 cannot be a month. Year-first order
    // is read in every locale. Month and day names are matched in any case, and a missing year
    // takes the current one.
    const std::vector<Case> cases = {
        {"12/25/2026", "en_US", xmas},
        {"25/12/2026", "en_US", xmas},  // 25 cannot be a month
        {"25/12/2026", "en_GB", xmas},
        {"12/25/2026", "en_GB", xmas},
        {"01/02/2026", "en_US", QDate(2026, 1, 2)},
        {"01/02/2026", "en_GB", QDate(2026, 2, 1)},
        {"25.12.26", "en_GB", xmas},
        {"2026-12-25", "en_US", xmas},
        {"2026-12-25", "en_GB", xmas},
        {"  12/25/2026  ", "en_US", xmas},
        {"12/25/76", "en_US", QDate(1976, 12, 25)},
        {"12/25/75", "en_US", QDate(2075, 12, 25)},
        {"Dec 25, 26", "en_US", xmas},
        {"Dec 25, 26", "en_GB", xmas},
        {"25 December 2026", "en_US", xmas},
        {"Friday - Dec 25, 26", "en_US", xmas},
        {"FRIDAY - 25 dec 26", "en_GB", xmas},
        {"2026 Dec 25", "en_US", xmas},
        {"12/25/2026 - Fri", "en_US", xmas},
        {"December 2026", "en_US", QDate(2026, 12, 1)},
        {"Dec 25", "en_US", xmas},
        {"Feb 29, 2024", "en_GB", QDate(2024, 2, 29)},
        {"Samstag, 12. Dezember 2026", "de_DE", QDate(2026, 12, 12)},
        // Names holding digits, blanks, hyphens or combining marks read whole.
        {str(u"1 12\u6708 26"), "ja_JP", QDate(2026, 12, 1)},
        {str(u"\ud654\uc694\uc77c - 12\uc6d4 1, 26"), "ko_KR", QDate(2026, 12, 1)},
        {str(u"Th\u1ee9 Ba - 1 thg 12 26"), "vi_VN", QDate(2026, 12, 1)},
        {str(u"ter\u00e7a-feira - 1 dez. 26"), "pt_BR", QDate(2026, 12, 1)},
        {str(u"\u0b9f\u0bbf\u0b9a. 1, 26"), "ta_IN", QDate(2026, 12, 1)},
        // No date.
        {"", "en_US", {}},
        {"   ", "en_US", {}},
        {"02/30/2026", "en_US", {}},
        {"30/02/2026", "en_GB", {}},
        {"13/13/2026", "en_US", {}},
        {"2026/13/01", "en_US", {}},
        {"Feb 30, 2026", "en_US", {}},
        {"Feb 29, 2026", "en_US", {}},
        {"Dec 32", "en_US", {}},
        {"12/25/0050", "en_US", {}},
        {"12/25", "en_US", {}},
        {"12/25/2026/1", "en_US", {}},
        {"12/25/20266", "en_US", {}},
        {"Dec Jan 5", "en_US", {}},
        {"December", "en_US", {}},
        {"Marsh 5, 2026", "en_US", {}},  // a name is no name inside a longer word
        {"12 Dec 26 5", "en_US", {}},
        {"Dec 25, 2026 noon", "en_US", {}},
        {"12abc/5/2026", "en_US", {}},
        {"2026-12-25T10:00", "en_US", {}},
        {"12:30", "en_US", {}},
        {str(u"\uff11\uff12/\uff12\uff15/\uff12\uff10\uff12\uff16"), "en_US", {}},
    };
    // Refusals cover impossible days, a four-digit year written with leading zeros, an all-numeric
    // text with no year, extra fields or digits, trailing words or a time part, a month name
    // inside a longer word, and full-width digits.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " / " + c.locale);
        // 2026 is passed as the current year, which fills a missing year and anchors the two-digit
        // ones.
        const auto date = rt::parseDate(c.text, 2026, QLocale(c.locale));
        if (c.expected.isValid()) {
            ASSERT_TRUE(date.has_value());
            EXPECT_EQ(*date, c.expected);
        } else {
            // gtest builds this message only when the check fails, that is only when a date was
            // read, so date holds a value wherever it is dereferenced.
            EXPECT_FALSE(date.has_value()) << date->toString(Qt::ISODate).toStdString();
        }
    }
}

TEST(RuntimeDateParse, MonthFirstWhateverTheLocale)
{
    struct Case {
        QString text;
        QDate expected;
    };
    // parseMonthFirstDate reads numeric text only as month, day, year, so 13/01/2026 is refused
    // rather than read day first.
    const std::vector<Case> cases = {
        {"01/02/2026", QDate(2026, 1, 2)},
        {"12/25/26", QDate(2026, 12, 25)},
        {"3/5/2013", QDate(2013, 3, 5)},
        {"2013/03/05", QDate(2013, 3, 5)},
        {"13/01/2026", {}},  // no day-first reading here
        {"02/30/2026", {}},
        {"", {}},
    };
    // The default locale is switched to a day-first one to show that the function ignores it, and
    // is restored afterwards. The EXPECT checks do not leave the loop, so the restore runs even
    // when a row fails.
    const QLocale before;
    QLocale::setDefault(QLocale("en_GB"));  // a day-first default must not matter
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const auto date = rt::parseMonthFirstDate(c.text, 2026);
        EXPECT_EQ(date.value_or(QDate()), c.expected);
    }
    QLocale::setDefault(before);
}

// Every text the program writes with a date pattern reads back as the same date.
TEST(RuntimeDateParse, ReadsBackWhatFormatDateWrites)
{
    // The dates include a leap day and both ends of the two-digit window around 2026, 1976 and
    // 2075, so the yy patterns must also read back to the right century.
    const std::vector<QDate> dates = {
        QDate(2026, 12, 12), QDate(2013, 3, 5), QDate(2000, 2, 29), QDate(1976, 1, 1),
        QDate(2075, 12, 31), QDate(2026, 1, 9), QDate(1999, 10, 31),
    };
    // Patterns read by the locale's own order.
    const std::vector<const char*> patterns = {
        "mmmm d, yyyy", "d mmmm yyyy", "dd mmmm yyyy", "mmmm dd, yyyy", "dd mmmm, yyyy - ddd",
        "mmmm dd, yyyy - ddd", "dddd - d mmm yy", "dddd - mmm d, yy", "dddd - mmmm d, yyyy",
        "yyyy/mm/dd", "yyyy/mm/dd - ddd", "Long Date", "Short Date",
    };
    // Patterns kept month first whatever the locale.
    const std::vector<const char*> monthFirst = {"mm/dd/yyyy", "mm/dd/yyyy - ddd", "ddd - mm/dd/yyyy"};

    for (const char* localeName : {"en_US", "en_GB"}) {
        const QLocale locale(localeName);
        for (const QDate& date : dates) {
            for (const char* pattern : patterns) {
                const QString text = rt::formatDate(date, pattern, locale);
                SCOPED_TRACE(text.toStdString() + " / " + localeName);
                EXPECT_EQ(rt::parseDate(text, 2026, locale).value_or(QDate()), date);
            }
            for (const char* pattern : monthFirst) {
                const QString text = rt::formatDate(date, pattern, locale);
                SCOPED_TRACE(text.toStdString() + " / " + localeName);
                EXPECT_EQ(rt::parseMonthFirstDate(text, 2026).value_or(QDate()), date);
                // Month-first texts go to parseDate only where the locale puts the month first. In
                // en_GB the text 01/09/2026 would be read as the first of September.
                if (rt::shortDateMonthFirst(locale)) {
                    EXPECT_EQ(rt::parseDate(text, 2026, locale).value_or(QDate()), date);
                }
            }
            // The to-do grid reads the date part after the first hyphen.
            for (const char* pattern : {"dddd - d mmm yy", "dddd - mmm d, yy"}) {
                const QString text = rt::formatDate(date, pattern, locale);
                // Takes the text after the first hyphen, trimmed of blanks. In both patterns the
                // first hyphen follows the weekday, and the weekday names of these two locales
                // hold none, so the part holds just the date.
                const QString part = rt::trim(text.mid(text.indexOf(u'-') + 1));
                SCOPED_TRACE(part.toStdString() + " / " + localeName);
                EXPECT_EQ(rt::parseDate(part, 2026, locale).value_or(QDate()), date);
            }
        }
    }
}

TEST(RuntimeDateParse, SurvivesJunk)
{
    const QLocale us("en_US");
    // The texts are very long, repeat pieces thousands of times, put text before a date or hold
    // lone surrogates or a NUL. None may read as a date. The result of leadingNumber is ignored
    // here, because the call only has to return.
    const std::vector<QString> junk = {
        QString(10000, u'1'),
        QString(10000, u'/'),
        QString("1/").repeated(5000),
        QString("Dec ").repeated(2500),
        QString("Saturday ").repeated(1200),
        str(u"\u65e5\u672c\u8a9e 12/25/2026"),
        str(u"\U0001F600 12/25/2026"),
        QString(QChar(0xD800)) + "12/25/2026",
        QString(QChar(0)) + "12/25/2026",
        "12/25/2026" + QString(QChar(0xDC00)),
    };
    for (const QString& text : junk) {
        EXPECT_FALSE(rt::parseDate(text, 2026, us).has_value());
        EXPECT_FALSE(rt::parseMonthFirstDate(text, 2026).has_value());
        rt::leadingNumber(text);
    }

    // Random texts built from the pieces dates are made of; whatever reads must be a real date.
    const std::vector<QString> pieces = {"1", "12", "31", "2026", "0", "99999", "/", "-", ".", ",", " ",
                                         "Dec", "December", "Sat", "x", str(u"\u00e9"), str(u"\U0001F600"), "e"};
    // A fixed seed produces the same 3000 texts on every run, so a failing text can be reproduced
    // from its trace.
    std::mt19937 random(12122026);
    for (int round = 0; round < 3000; ++round) {
        QString text;
        // Each text joins 0 to 8 pieces, so the empty text is among them. Any date read from a
        // text must be a valid one.
        const int count = static_cast<int>(random() % 9);
        for (int i = 0; i < count; ++i) text += pieces[random() % pieces.size()];
        SCOPED_TRACE(text.toStdString());
        for (const auto& date : {rt::parseDate(text, 2026, us), rt::parseDate(text, 2026, QLocale("en_GB")),
                                 rt::parseMonthFirstDate(text, 2026)}) {
            if (date) {
                EXPECT_TRUE(date->isValid());
            }
        }
        // Whatever digits, points and exponent letters are combined, leadingNumber may saturate
        // but must never give NaN.
        EXPECT_FALSE(std::isnan(rt::leadingNumber(text)));
    }
}

}  // namespace
