// The month page: table placement by week rows, text positions as fractions of the page, colours,
// the title, the selected date's caption, alignment, blank lines, the line cut, one page always.

#include "calendar_fixture.h"
#include "support/calendar_maker_window_controls.h"

#include "platform/printer.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <ctime>

using namespace testing_support::calendar_maker_window;

namespace {

QColor bgr(quint32 number) { return QColor(int(number & 0xFF), int((number >> 8) & 0xFF), int((number >> 16) & 0xFF)); }

}  // namespace

TEST_F(CalendarTest, DecemberPageHasFiveWeekRowsAndTextAtPageFractions)
{
    // Days 1, 6, 13, 20 and 27 start weeks 1 to 5 of December 2026; the 6th is a Sunday.
    writeFile("202612.Fil",
              monthFile({{1, 1, "w1"}, {6, 1, "w2"}, {13, 1, "w3"}, {20, 1, "w4"}, {27, 1, "w5"}, {12, 1, "Sat"}},
                        defaultFontLines()));
    CalendarMakerWindow& c = open();
    EXPECT_EQ(c.testState().weekRows, 5);
    EXPECT_DOUBLE_EQ(tableTop(c), 2000);
    const double rows[] = {3187.1, 5406.1, 7652.2, 9881.5, 12124.0};
    const char* texts[] = {"w1", "w2", "w3", "w4", "w5"};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(texts[i]);
        ASSERT_TRUE(run(c, texts[i]));
        EXPECT_NEAR(run(c, texts[i])->top, rows[i], 0.1);
    }
    EXPECT_NEAR(run(c, "w2")->x, 582.9, 0.1);  // Sunday
    EXPECT_NEAR(run(c, "Sat")->x, 10242.7, 0.1);
    EXPECT_NEAR(run(c, "Sat")->top, 5406.1, 0.1);

    // The 12th is selected: bold on &HC0FFC0; Sundays &HC0E0FF, the header's Sunday the header colour.
    ASSERT_TRUE(cell(c, "12"));
    EXPECT_TRUE(cell(c, "12")->text.font.bold);
    EXPECT_EQ(cell(c, "12")->background, bgr(0xC0FFC0));
    EXPECT_FALSE(cell(c, "13")->text.font.bold);
    EXPECT_EQ(cell(c, "13")->background, bgr(0xC0E0FF));
    EXPECT_EQ(cell(c, "Sun")->background, bgr(0xC0FFFF));
    EXPECT_EQ(cell(c, "Mon")->background, bgr(0xC0FFFF));
    EXPECT_TRUE(cell(c, "Sun")->text.font.bold);
    EXPECT_FALSE(cell(c, "Sun")->text.font.italic);
    EXPECT_TRUE(cell(c, "6")->text.font.italic);
    EXPECT_EQ(cell(c, "6")->text.font.size, 24);

    // The title is centred on the page; the caption names the selected date.
    ASSERT_TRUE(run(c, "December 2026"));
    const print::TextRun title = *run(c, "December 2026");
    EXPECT_NEAR(title.x + title.width / 2, 12240 / 2.0, 0.5);
    EXPECT_EQ(title.font.size, 26);
    EXPECT_TRUE(title.font.bold && title.font.italic);
    EXPECT_LT(title.top + platform::lineHeightTwips(title.font.font()), 1100);
    EXPECT_EQ(dayCaption(c)->text(), "Saturday - December 12, 2026");
}

TEST_F(CalendarTest, WeekRowsSetTableTopAndRowPositions)
{
    struct Case {
        QDate date;
        int weeks;
        double top;
        int firstDay, lastDay;
        double firstY, lastY;
    };
    // February 2026 begins on a Sunday: 4 rows. May 2026 begins on a Friday: 6 rows.
    const Case cases[] = {{QDate(2026, 2, 10), 4, 2000, 1, 22, 15840 / 4.97, 15840 / 1.603},
                          {QDate(2026, 5, 10), 6, 1100, 1, 31, 2272.6, 13446.5}};
    writeFile("202602.Fil", monthFile({{1, 1, "first"}, {22, 1, "last"}}, defaultFontLines()));
    writeFile("202605.Fil", monthFile({{1, 1, "first"}, {31, 1, "last"}}, defaultFontLines()));
    CalendarMakerWindow& c = open();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.date.toString().toStdString());
        pick(c, k.date);
        EXPECT_EQ(c.testState().weekRows, k.weeks);
        EXPECT_DOUBLE_EQ(tableTop(c), k.top);
        ASSERT_TRUE(run(c, "first") && run(c, "last"));
        EXPECT_NEAR(run(c, "first")->top, k.firstY, 0.1);
        EXPECT_NEAR(run(c, "last")->top, k.lastY, 0.1);
    }
    // May 31st is a Sunday in the sixth row.
    EXPECT_NEAR(run(c, "last")->x, 582.9, 0.1);
}

TEST_F(CalendarTest, DayNumbersClearTheFirstLineOfTheirDay)
{
    // Four, five and six week rows; in each month the 1st and every Sunday start a row, and each
    // of them has a first line.
    for (const QDate& month : {QDate(2026, 2, 1), QDate(2026, 12, 1), QDate(2026, 5, 1)}) {
        SCOPED_TRACE(month.toString().toStdString());
        QList<std::tuple<int, int, QString>> lines;
        for (QDate d = month; d.month() == month.month(); d = d.addDays(1))
            if (d.day() == 1 || d.dayOfWeek() == Qt::Sunday)
                lines.append({d.day(), 1, QString("line %1").arg(d.day())});
        writeFile(month.toString("yyyyMM") + ".Fil", monthFile(lines, defaultFontLines()));
    }
    CalendarMakerWindow& c = open();
    for (const QDate& month : {QDate(2026, 2, 1), QDate(2026, 12, 1), QDate(2026, 5, 1)}) {
        pick(c, month.addDays(9));
        for (int side : {0, 1}) {  // numbers on the left, then on the right
            numberAlignOptions(c, side)->setChecked(true);
            for (QDate d = month; d.month() == month.month(); d = d.addDays(1)) {
                if (d.day() != 1 && d.dayOfWeek() != Qt::Sunday) continue;
                SCOPED_TRACE(d.toString().toStdString());
                const std::optional<print::Cell> day = cell(c, QString::number(d.day()));
                const std::optional<print::TextRun> first = run(c, QString("line %1").arg(d.day()));
                ASSERT_TRUE(day && first);
                // The number's ink, from the font's own outlines, against the line's top.
                const QRectF ink = QFontMetricsF(day->text.font.font()).tightBoundingRect(day->text.text);
                EXPECT_LE(day->text.baseline + ink.bottom(), first->top);
                EXPECT_GE(day->text.baseline + ink.top(), day->rect.top());
            }
        }
    }
}

TEST_F(CalendarTest, SelectedSundayAndRightAlignedNumbers)
{
    CalendarMakerWindow& c = open();
    pick(c, QDate(2026, 12, 13));
    EXPECT_EQ(cell(c, "13")->background, bgr(0xC0FFC0));
    EXPECT_EQ(cell(c, "20")->background, bgr(0xC0E0FF));

    const print::Cell headBefore = *cell(c, "Wed");
    const print::Cell dayBefore = *cell(c, "16");
    numberAlignOptions(c, 1)->setChecked(true);  // "Right"
    EXPECT_EQ(c.testState().numberAlign, 1);
    const print::Cell dayAfter = *cell(c, "16");
    EXPECT_GT(dayAfter.text.x, dayBefore.text.x);
    EXPECT_NEAR(dayAfter.text.x + dayAfter.text.width, dayAfter.rect.right() - print::PageWriter::CellPadding, 0.5);
    EXPECT_DOUBLE_EQ(cell(c, "Wed")->text.x, headBefore.text.x);
}

TEST_F(CalendarTest, BlankLineKeepsItsSlotAndLongLinesAreCutNotStored)
{
    const QString longLine = QString(60, u'x');
    writeFile("202612.Fil",
              monthFile({{12, 1, "one"}, {12, 2, "   "}, {12, 3, "three"}, {12, 4, longLine}}, defaultFontLines()));
    CalendarMakerWindow& c = open();
    const double step = run(c, "three")->top - run(c, "one")->top;
    const double line = pagePreview(c)->writer().textHeight("x");
    EXPECT_NEAR(step, 2 * line, 0.01);

    // maxLineChars_ 0 prints 45 characters and becomes 45; the entry line is cut, the month's line not.
    EXPECT_EQ(c.testState().maxLineChars, 45);
    EXPECT_TRUE(run(c, QString(45, u'x')));
    EXPECT_EQ(lineBoxes(c, 3)->text(), QString(45, u'x'));
    EXPECT_EQ(c.monthLine(12, 4), longLine);
    EXPECT_EQ(c.testState().entriesChanged, 0);
}

TEST_F(CalendarTest, SixWeekMonthWithTenLinesInItsLastDaysIsOnePage)
{
    QList<std::tuple<int, int, QString>> lines;
    for (int day = 29; day <= 31; ++day)
        for (int k = 1; k <= 10; ++k) lines.append({day, k, QString("Line %1 of day %2").arg(k).arg(day)});
    writeFile("202605.Fil", monthFile(lines, defaultFontLines()));
    CalendarMakerWindow& c = open();
    pick(c, QDate(2026, 5, 31));
    EXPECT_EQ(c.testState().weekRows, 6);
    ASSERT_EQ(page(c).pages.size(), 1u);
    const auto last = run(c, "Line 10 of day 31");
    ASSERT_TRUE(last);
    EXPECT_LE(last->top + pagePreview(c)->writer().textHeight("x"), 15840 - pagePreview(c)->writer().marginBottom);
}

TEST_F(CalendarTest, SelectedDayIsFoundWhenTheClocksSkipMidnight)
{
    // In Havana the clocks go from 0:00 to 1:00 on 8 March 2026, so that day has no midnight: the
    // chosen day is still the one whose cell is marked and whose lines the entry lines edit.
    const QByteArray zone = qgetenv("TZ");
    qputenv("TZ", "America/Havana");
    tzset();
    CalendarMakerWindow& c = open();
    pick(c, QDate(2026, 3, 20));
    EXPECT_EQ(c.testState().selectedDayIndex, 20);
    EXPECT_EQ(dayCaption(c)->text(), "Friday - March 20, 2026");
    EXPECT_TRUE(cell(c, "1") && cell(c, "8") && cell(c, "31"));
    EXPECT_EQ(c.testState().weekRows, 5);
    lineBoxes(c, 0)->setText("Dentist");
    EXPECT_EQ(c.monthLine(20, 1), "Dentist");
    c.testState().entriesChanged = 0;
    pick(c, QDate(2026, 3, 8));  // the day without a midnight itself
    EXPECT_EQ(c.testState().selectedDayIndex, 8);
    EXPECT_EQ(dayCaption(c)->text(), "Sunday - March 8, 2026");
    if (zone.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", zone);
    tzset();
}
