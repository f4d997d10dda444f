/*
 * Tests for the planner reports built into a print::PageWriter: the month list and the one- and
 * two-column day reports. Helper functions flatten the writer's pages into text runs tagged with
 * their 1-based page and into the rules drawn on one page. Expected positions are worked out from
 * the same font metrics the reports use, through platform text measures on Liberation Serif. The
 * fixture resets all shared settings before and after each test and then fixes the print font and
 * date style, so every report reads known values.
 */
#include "print/planner_reports.h"

#include "platform/runtime.h"
#include "support/fixture.h"

#include <algorithm>
#include <set>

using testing_support::ProgramTest;

namespace {

// A text run together with the 1-based page it landed on.
struct Placed {
    int page;
    print::TextRun run;
};

// Pages and items are walked in order, so the result follows print order, which lets tests check
// the order of rows across page breaks.
std::vector<Placed> texts(const print::PageWriter& w)
{
    std::vector<Placed> out;
    for (size_t p = 0; p < w.document().pages.size(); ++p)
        for (const print::Item& item : w.document().pages[p].items)
            if (auto* run = std::get_if<print::TextRun>(&item)) out.push_back({int(p) + 1, *run});
    return out;
}

// The page is 1-based; at() throws for a page past the end.
std::vector<QLineF> rules(const print::PageWriter& w, int page)
{
    std::vector<QLineF> out;
    for (const print::Item& item : w.document().pages.at(size_t(page - 1)).items)
        if (auto* rule = std::get_if<print::Rule>(&item)) out.push_back(rule->line);
    return out;
}

// Total rules over all pages; 0 means the report drew no line at all.
size_t ruleCount(const print::PageWriter& w)
{
    size_t n = 0;
    for (int p = 1; p <= w.pageCount(); ++p) n += rules(w, p).size();
    return n;
}

// Returns the first run on the page whose text matches exactly, or nullptr. Leading and trailing
// spaces count, as with " Gym ".
const Placed* find(const std::vector<Placed>& all, const QString& text, int page = 1)
{
    for (const Placed& p : all)
        if (p.page == page && p.run.text == text) return &p;
    return nullptr;
}

// Endpoints are compared in order within 1e-6, so a line drawn with its ends swapped does not
// match.
bool hasRule(const std::vector<QLineF>& lines, const QLineF& line)
{
    return std::any_of(lines.begin(), lines.end(), [&](const QLineF& l) {
        return std::abs(l.x1() - line.x1()) < 1e-6 && std::abs(l.y1() - line.y1()) < 1e-6 &&
               std::abs(l.x2() - line.x2()) < 1e-6 && std::abs(l.y2() - line.y2()) < 1e-6;
    });
}

// A portrait Letter page in twips; the landscape test uses PW as the page height.
constexpr double PW = 12240, PH = 15840;

class PlannerReportsTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // resetAll comes first so the values set next are the only ones that differ from the
        // defaults.
        shared::resetAll();
        shared::PrintFontName = settings::StoredVariant::fromString("Liberation Serif");
        shared::PrintFontSize = settings::StoredVariant::fromInteger(12);
        shared::PrintFontColor = settings::StoredVariant::fromLong(0);
        // "USA" gives the month-first date, as in "December 12, 2026"; another style gives
        // day-first, as the settings cases show.
        shared::DateStyle = "USA";
    }
    void TearDown() override
    {
        shared::resetAll();
        ProgramTest::TearDown();
    }
    // Measures with the same family as the fixture's print font, so size 12 matches what the
    // reports draw in.
    static double width(const QString& text, double size = 12)
    {
        return platform::textWidthTwips(print::FontSpec{"Liberation Serif", size}.font(), text);
    }
    static double lineHeight(double size = 12)
    {
        return platform::lineHeightTwips(print::FontSpec{"Liberation Serif", size}.font());
    }
    // A full month as the month list fills it: each day's label on its first entry only.
    static QList<print::MonthReportRow> fullMonth(int days, int perDay)
    {
        // Labels such as " 3th" and times from 7:00 upward; each entry text "Entry d-s" is unique,
        // so order and duplicates can be checked.
        QList<print::MonthReportRow> rows;
        for (int d = 1; d <= days; ++d)
            for (int s = 0; s < perDay; ++s)
                rows.append({s == 0 ? QString(" %1th").arg(d) : QString(), QString("%1:00").arg(7 + s),
                             QString("Entry %1-%2").arg(d).arg(s)});
        return rows;
    }

    // Each build replaces the writer's document, so a second build in one test is checked on its
    // own; the lines-off check finds no rules left over.
    print::PageWriter w;
};

TEST_F(PlannerReportsTest, TheMonthHeadPlacesTitleAsOfLineHeadsAndFrame)
{
    shared::FamilyName = "Lee";
    const QList<print::MonthReportRow> rows = {{" 1st", "9:00 AM", "Dentist"}, {"", "", "Call Sam"},
                                               {" 2nd", "10:00 AM", "Bank"}};
    // Arguments are the rows, month 12, year 2026 and the line choice: 0 draws lines, 1 leaves
    // them off.
    print::buildMonthReport(w, rows, 12, 2026, 0);
    EXPECT_EQ(w.document().name, "Month List");  // names the PDF file a print offers
    ASSERT_EQ(w.pageCount(), 1);
    const auto all = texts(w);
    // Top margin plus 200: the title's top and the frame's top rule share this Y.
    const double y0 = 1440 + 200;
    const Placed* title = find(all, "Lee Monthly Calendar For December, 2026");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->run.top, y0);
    EXPECT_EQ(title->run.font.size, 14);
    // The title uses the print size plus 2 (14) and the As-of line the size minus 2 (10); the
    // title is centred on the page width.
    EXPECT_NEAR(title->run.x, PW / 2 - width(title->run.text, 14) / 2, 1e-6);
    const Placed* asOf = find(all, "As of  December 12, 2026");
    ASSERT_TRUE(asOf);
    EXPECT_EQ(asOf->run.font.size, 10);
    EXPECT_NEAR(asOf->run.top, y0 + lineHeight(14), 1e-6);
    // y1 is under the title and As-of lines. A rule sits here and the column heads sit 10 twips
    // below it.
    const double y1 = y0 + lineHeight(14) + lineHeight(10);
    for (auto [head, centre] : {std::pair{"Day", PW / 17}, {"Time", PW / 5}, {"Appointment/Activity", PW / 1.6}}) {
        const Placed* h = find(all, head);
        ASSERT_TRUE(h) << head;
        EXPECT_NEAR(h->run.top, y1 + 10, 1e-6);
        EXPECT_NEAR(h->run.x + h->run.width / 2, centre, 1e-6);
    }
    // Heads plus one 12-point line plus 10 twips; the rule under the heads sits 10 above row1.
    const double row1 = y1 + 10 + lineHeight() + 10;
    const Placed* day = find(all, print::dayField(" 1st"));
    ASSERT_TRUE(day);
    // dayField pads the label to 25 characters, drawn from the left at PW/30.
    EXPECT_EQ(day->run.text.size(), 25);
    EXPECT_NEAR(day->run.x, PW / 30, 1e-6);
    EXPECT_NEAR(day->run.top, row1, 1e-6);
    const Placed* time = find(all, "9:00 AM");
    EXPECT_NEAR(time->run.x + time->run.width / 2, PW / 5, 1e-6);
    EXPECT_NEAR(find(all, "Dentist")->run.x, PW / 3.3, 1e-6);
    // The day's second entry follows directly; the next day is parted by a 10-twip separator.
    const double row2 = row1 + lineHeight();
    EXPECT_NEAR(find(all, "Call Sam")->run.top, row2, 1e-6);
    // sep is where the separator before the next day is drawn; that day's row starts 10 twips
    // below it.
    const double sep = row2 + lineHeight();
    EXPECT_NEAR(find(all, "Bank")->run.top, sep + 10, 1e-6);
    // The bottom of the last row, where the frame and the column rules end.
    const double end = sep + 10 + lineHeight();

    // Five horizontals (top, under the As-of line, under the heads, the separator, the bottom) and
    // four verticals: the frame's sides at 100 and PW - 100, which run from y0, and the column
    // dividers at PW/8.5 and PW/3.5, which start at y1.
    const auto lines = rules(w, 1);
    for (const QLineF& expected :
         {QLineF(100, y0, PW - 100, y0), QLineF(100, y1, PW - 100, y1), QLineF(100, row1 - 10, PW - 100, row1 - 10),
          QLineF(100, sep, PW - 100, sep), QLineF(100, end, PW - 100, end), QLineF(100, y0, 100, end),
          QLineF(PW - 100, y0, PW - 100, end), QLineF(PW / 8.5, y1, PW / 8.5, end),
          QLineF(PW / 3.5, y1, PW / 3.5, end)})
        EXPECT_TRUE(hasRule(lines, expected))
            << expected.x1() << "," << expected.y1() << " " << expected.x2() << "," << expected.y2();
    // No separator before row 1: the rule above it is the one under the heads.
    EXPECT_EQ(lines.size(), 9u);

    // Lines off: no line at all and no gap between days; the gaps under the As-of line and the heads stay.
    print::buildMonthReport(w, rows, 12, 2026, 1);
    const auto plain = texts(w);
    EXPECT_EQ(ruleCount(w), 0u);
    // With lines off, row 1 keeps its place because the gaps under the As-of line and the heads
    // stay; only the 10-twip day gap goes, so "Bank" moves up to sep.
    EXPECT_NEAR(find(plain, print::dayField(" 1st"))->run.top, row1, 1e-6);
    EXPECT_NEAR(find(plain, "Bank")->run.top, sep, 1e-6);
}

TEST_F(PlannerReportsTest, TheTitleAndAsOfLineFollowTheirSettings)
{
    // An empty family name drops the name and its space. The As-of date does not follow the
    // report's month and year, as the third case shows.
    struct Case {
        QString family, style;
        int month, year;
        QString title, asOf;
    } cases[] = {
        {"", "USA", 12, 2026, "Monthly Calendar For December, 2026", "As of  December 12, 2026"},
        {"Lee", "OTHER", 12, 2026, "Lee Monthly Calendar For December, 2026", "As of  12 December 2026"},
        {"", "USA", 3, 2012, "Monthly Calendar For March, 2012", "As of  December 12, 2026"},
    };
    for (const Case& c : cases) {
        shared::FamilyName = c.family;
        shared::DateStyle = c.style;
        print::buildMonthReport(w, {{" 1st", "", "x"}}, c.month, c.year, 0);
        const auto all = texts(w);
        EXPECT_TRUE(find(all, c.title)) << c.title.toStdString();
        EXPECT_TRUE(find(all, c.asOf)) << c.asOf.toStdString();
    }
}

TEST_F(PlannerReportsTest, AnEmptyMonthGivesOnePageWithOneEmptyRow)
{
    // No rows still gives one page with a row whose day field is dayField("").
    print::buildMonthReport(w, {}, 12, 2026, 0);
    EXPECT_EQ(w.pageCount(), 1);
    const auto all = texts(w);
    EXPECT_TRUE(find(all, print::dayField("")));
    EXPECT_TRUE(find(all, "As of  December 12, 2026"));
    // Frame and rules close one empty row below the heads.
    const double y1 = 1640 + lineHeight(14) + lineHeight(10);
    const double end = y1 + 10 + lineHeight() + 10 + lineHeight();
    EXPECT_TRUE(hasRule(rules(w, 1), QLineF(100, end, PW - 100, end)));
}

TEST_F(PlannerReportsTest, AFullMonthPaginatesWithEveryRowOnceInOrderUnderRepeatedHeads)
{
    // 31 days × 14 entries = 434 rows, more than five pages' worth.
    const auto rows = fullMonth(31, 14);
    print::buildMonthReport(w, rows, 12, 2026, 0);
    ASSERT_GT(w.pageCount(), 5);
    const auto all = texts(w);
    std::vector<QString> entries;
    for (const Placed& p : all)
        if (p.run.text.startsWith("Entry ")) {
            entries.push_back(p.run.text);
            // The limit the test holds the report to: the page height less the bottom margin, 100
            // twips and twice the width of "P".
            const double bottom = PH - 1440 - 100 - 2 * width("P");
            EXPECT_LT(p.run.top, bottom) << p.run.text.toStdString();
        }
    ASSERT_EQ(entries.size(), size_t(rows.size()));
    // Entries in print order equal the row order, so no row is skipped, repeated or moved across a
    // break.
    for (qsizetype i = 0; i < rows.size(); ++i) EXPECT_EQ(entries[size_t(i)], rows[i].entry);
    for (int page = 1; page <= w.pageCount(); ++page) {
        EXPECT_TRUE(find(all, "Appointment/Activity", page)) << page;
        // Page 1 shows the plain As-of line; each later page adds " (Page - n)".
        const QString asOf = page == 1 ? "As of  December 12, 2026"
                                       : QString("As of  December 12, 2026 (Page - %1)").arg(page);
        EXPECT_TRUE(find(all, asOf, page)) << page;
        // Every page is closed by its frame and both column rules.
        int verticals = 0;
        // A vertical rule has x1 == x2. Four per page means each page draws its own frame sides
        // and two column dividers.
        for (const QLineF& l : rules(w, page)) verticals += l.x1() == l.x2();
        EXPECT_EQ(verticals, 4) << page;
    }
}

TEST_F(PlannerReportsTest, AHeadThatReachesTheBottomStillTakesOneRowPerPageAndEnds)
{
    shared::PrintFontSize = settings::StoredVariant::fromInteger(30);
    // In landscape the page height is 12240, which is why PW serves as the height below.
    w.setPageSetup(platform::PageSetup{platform::Orientation::Landscape, w.pageSetup().paper});
    // The head ends below the bottom limit, yet one row still fits above the bottom margin.
    const double headEnd = 1640 + lineHeight(32) + lineHeight(28) + 10 + lineHeight(30) + 10;
    // The bottom margin is chosen so that the head, one row and 20 twips end exactly at the bottom
    // limit.
    w.marginBottom = PW - (headEnd + lineHeight(30) + 20);
    // The head already passes the limit the full-month test uses, so only the bottom margin leaves
    // room for a row.
    ASSERT_GT(headEnd, PW - w.marginBottom - 100 - 2 * width("P", 30));
    const auto rows = fullMonth(2, 3);
    print::buildMonthReport(w, rows, 12, 2026, 0);
    const auto all = texts(w);
    int printed = 0;
    for (const Placed& p : all) printed += p.run.text.startsWith("Entry ");
    EXPECT_EQ(printed, 6);
    // 2 days × 3 entries, one row per page, gives six pages, each entry printed once.
    EXPECT_EQ(w.pageCount(), 6);
}

TEST_F(PlannerReportsTest, TheOneColumnDayReportPrintsFilledRowsClosedUp)
{
    shared::FamilyName = "Lee";
    print::DaySheet sheet;
    sheet.times[0] = "8:00 AM";               // time only
    sheet.entries[3] = " Gym ";               // entry only, kept untrimmed
    sheet.times[7] = "  ";                    // blanks count as filled
    sheet.times[13] = "5:00 PM";
    sheet.entries[13] = "Dinner";
    const QDate date(2026, 12, 15);
    // The day reports take no grid-line choice and draw no rules (the month report's choice is
    // tested with the month report).
    print::buildDayReportOneColumn(w, sheet, date);
    EXPECT_EQ(w.document().name, "Appointments");
    EXPECT_EQ(ruleCount(w), 0u);
    EXPECT_EQ(w.pageCount(), 1);
    const auto all = texts(w);
    const QString title = "Lee Appointments/Activities For " + rt::formatDate(date, "Long Date");
    const Placed* t = find(all, title);
    ASSERT_TRUE(t);
    // Unlike the month list, the title starts one 14-point line below the top margin and is
    // centred on the page.
    EXPECT_NEAR(t->run.top, 1440 + lineHeight(14), 1e-6);
    EXPECT_NEAR(t->run.x + t->run.width / 2, PW / 2, 1e-6);
    // Below the title, a further 14-point line, the 10-point line and a 10-twip gap.
    const double headY = 1440 + 2 * lineHeight(14) + lineHeight(10) + 10;
    const Placed* time = find(all, "Time");
    ASSERT_TRUE(time);
    EXPECT_TRUE(time->run.font.underline);
    EXPECT_NEAR(time->run.top, headY, 1e-6);
    // The Time head is centred on PW/10 and the entry head on PW/3; entry text starts at PW/6.
    EXPECT_NEAR(time->run.x + time->run.width / 2, PW / 10, 1e-6);
    EXPECT_NEAR(find(all, "Appointment/Activity")->run.x + find(all, "Appointment/Activity")->run.width / 2, PW / 3,
                1e-6);
    const double row0 = headY + lineHeight() + 10;
    EXPECT_NEAR(find(all, "8:00 AM")->run.top, row0, 1e-6);
    EXPECT_FALSE(find(all, "8:00 AM")->run.font.underline);
    const Placed* gym = find(all, " Gym ");
    ASSERT_TRUE(gym);
    EXPECT_NEAR(gym->run.top, row0 + lineHeight(), 1e-6);
    EXPECT_NEAR(gym->run.x, PW / 6, 1e-6);
    EXPECT_NEAR(find(all, "  ")->run.top, row0 + 2 * lineHeight(), 1e-6);
    EXPECT_NEAR(find(all, "Dinner")->run.top, row0 + 3 * lineHeight(), 1e-6);
    EXPECT_NEAR(find(all, "5:00 PM")->run.top, row0 + 3 * lineHeight(), 1e-6);

    // An underlined report font underlines title and rows too.
    shared::PrintFontUnderline = settings::StoredVariant::fromBoolean(true);
    print::buildDayReportOneColumn(w, sheet, date);
    EXPECT_TRUE(find(texts(w), "Dinner")->run.font.underline);
    EXPECT_TRUE(find(texts(w), title)->run.font.underline);
}

TEST_F(PlannerReportsTest, TheTwoColumnDayReportPrintsPairsBesideEachOther)
{
    print::DaySheet sheet;
    // Slot 8 is the right half of pair 1, whose left slot, 1, is blank; slots 2 to 4 fill left
    // halves of later pairs.
    sheet.entries[8] = "Only right";  // pair 1: a blank left half
    for (int i : {2, 3, 4}) sheet.entries[i] = QString("Left %1").arg(i);
    print::buildDayReportTwoColumns(w, sheet, QDate(2026, 12, 15));
    EXPECT_EQ(w.document().name, "Appointments");
    const auto all = texts(w);
    // Heads in print order, left pair first, with the centres each should have.
    const std::pair<const char*, double> heads[] = {
        {"Time", PW / 20}, {"Appointment/Activity", PW / 3.55}, {"Time", PW / 1.85}, {"Appointment/Activity", PW / 1.3}};
    std::vector<const Placed*> headRuns;
    for (const Placed& p : all)
        if (p.run.text == "Time" || p.run.text == "Appointment/Activity") headRuns.push_back(&p);
    ASSERT_EQ(headRuns.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(headRuns[i]->run.text, heads[i].first);
        EXPECT_NEAR(headRuns[i]->run.x + headRuns[i]->run.width / 2, heads[i].second, 1e-6);
        EXPECT_TRUE(headRuns[i]->run.font.underline);
    }
    const double row0 = headRuns[0]->run.top + lineHeight() + 10;
    const Placed* right = find(all, "Only right");
    ASSERT_TRUE(right);
    // Right-half entries start at PW/1.65 and left-half entries at PW/9. The empty pair 0 is
    // skipped, so pair 1 takes the first line.
    EXPECT_NEAR(right->run.x, PW / 1.65, 1e-6);
    EXPECT_NEAR(right->run.top, row0, 1e-6);
    for (int i : {2, 3, 4}) {
        const Placed* left = find(all, QString("Left %1").arg(i));
        ASSERT_TRUE(left);
        EXPECT_NEAR(left->run.x, PW / 9, 1e-6);
        EXPECT_NEAR(left->run.top, row0 + (i - 1) * lineHeight(), 1e-6);
    }
    EXPECT_EQ(ruleCount(w), 0u);

    // Rows 0 to 4 filled: five lines with an empty right half.
    print::DaySheet five;
    for (int i = 0; i < 5; ++i) five.times[i] = QString("%1:00").arg(8 + i);
    print::buildDayReportTwoColumns(w, five, QDate(2026, 12, 15));
    std::set<double> tops;
    for (const Placed& p : texts(w))
        if (p.run.top > headRuns[0]->run.top) tops.insert(p.run.top);
    // Five distinct tops below the heads: each filled pair gets its own line.
    EXPECT_EQ(tops.size(), 5u);
}

}  // namespace
