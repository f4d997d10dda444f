/*
 * Tests the to-do list report, the worksheet report and font auto-sizing by running the builders
 * on a page writer and reading back the text runs and rules they place. MapGrid implements the
 * report's grid interface: the builder selects a row and a column, then reads the text there, and
 * any cell never filled reads as an empty string. texts, rules and find turn the writer's document
 * into lists that can be searched by text and by 1-based page. The fixture sets the shared print
 * font before each test and resets all shared values after it, so expected widths and heights come
 * from the same Liberation Serif the report uses.
 */
#include "print/auto_size.h"
#include "print/todo_reports.h"

#include "platform/runtime.h"
#include "support/fixture.h"

#include <algorithm>
#include <cmath>
#include <map>

using testing_support::ProgramTest;

namespace {

class MapGrid : public print::ReportGrid {
public:
    // setRow also counts how often each row is selected, in rowVisits.
    void setRow(int r) override { row = r; ++rowVisits[r]; }
    void setCol(int c) override { col = c; }
    QString text() const override
    {
        // Cells are keyed by (row, column); an unfilled cell reads as an empty QString.
        auto it = cells.find({row, col});
        return it == cells.end() ? QString() : it->second;
    }
    // Fills columns 1 to 3 of a row with the item, the to-do date and the actual date.
    void item(int r, const QString& item, const QString& todo = {}, const QString& actual = {})
    {
        cells[{r, 1}] = item;
        cells[{r, 2}] = todo;
        cells[{r, 3}] = actual;
    }
    std::map<std::pair<int, int>, QString> cells;
    std::map<int, int> rowVisits;
    int row = 0, col = 0;
};

// A text run paired with the 1-based page it was placed on.
struct Placed {
    int page;
    print::TextRun run;
};

// Walks every page in order, keeps only the TextRun items, and numbers pages from 1.
std::vector<Placed> texts(const print::PageWriter& w)
{
    std::vector<Placed> out;
    for (size_t p = 0; p < w.document().pages.size(); ++p)
        for (const print::Item& item : w.document().pages[p].items)
            if (auto* run = std::get_if<print::TextRun>(&item)) out.push_back({int(p) + 1, *run});
    return out;
}

// page is 1-based; at throws for a page the document lacks.
std::vector<QLineF> rules(const print::PageWriter& w, int page)
{
    std::vector<QLineF> out;
    for (const print::Item& item : w.document().pages.at(size_t(page - 1)).items)
        if (auto* rule = std::get_if<print::Rule>(&item)) out.push_back(rule->line);
    return out;
}

// Returns the first run on that page whose text matches in full, padding included, or nullptr.
const Placed* find(const std::vector<Placed>& all, const QString& text, int page = 1)
{
    for (const Placed& p : all)
        if (p.page == page && p.run.text == text) return &p;
    return nullptr;
}

class ToDoReportsTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // The reset comes before the font is set, so values left by other tests can't change the
        // family or font the report reads.
        shared::resetAll();
        shared::PrintFontName = settings::StoredVariant::fromString("Liberation Serif");
        shared::PrintFontSize = settings::StoredVariant::fromInteger(14);
        shared::PrintFontColor = settings::StoredVariant::fromLong(0);
    }
    void TearDown() override
    {
        shared::resetAll();
        ProgramTest::TearDown();
    }
    // The width the report measures in: the report font at `size`.
    static double width(const QString& text, double size = 14)
    {
        // Returns 0 when the font resolves to no family, otherwise the width in twips.
        return print::FontSpec{"Liberation Serif", size}.font().family().isEmpty()
                   ? 0
                   : platform::textWidthTwips(print::FontSpec{"Liberation Serif", size}.font(), text);
    }
    static double lineHeight(double size = 14)
    {
        return platform::lineHeightTwips(print::FontSpec{"Liberation Serif", size}.font());
    }

    // Each build replaces the previous document, which the repeated builds below rely on when they
    // search for texts that must be gone.
    print::PageWriter w;
    MapGrid grid;
    // The builder clears this flag, as the first test checks.
    bool worksheetShown = true;
};

TEST_F(ToDoReportsTest, ThePageHeadPlacesTitleAsOfLineHeadsAndFrame)
{
    grid.item(1, "Buy paint", "Monday - Dec 14, 26", "");
    // The report is built once without a family name and once with one; only the printed title
    // changes.
    for (const QString& family : {QString(), QString("Smith")}) {
        shared::FamilyName = family;
        print::buildToDoListReport(w, grid, 0, false, worksheetShown);
        EXPECT_FALSE(worksheetShown);
        EXPECT_EQ(w.document().name, "To Do List");  // names the PDF file a print offers, whatever the family
        const auto all = texts(w);
        const QString title = family.isEmpty() ? "To Do List" : "Smith To Do List";
        const Placed* t = find(all, title);
        ASSERT_TRUE(t) << title.toStdString();
        // The title sits 300 twips below the 1440-twip top margin, at 1740, centred on the
        // 12240-twip sheet: for a title 3000 twips wide, x = 6120 − 1500 = 4620.
        EXPECT_EQ(t->run.top, 1440 + 300);
        EXPECT_EQ(t->run.font.size, 16);
        EXPECT_NEAR(t->run.x, 12240 / 2.0 - width(title, 16) / 2, 1e-6);
    }
    const auto all = texts(w);
    const QString asOf = "As of  " + rt::formatDate(QDate(2026, 12, 12), "Long Date");
    EXPECT_EQ(asOf, "As of  Saturday, December 12, 2026");
    const Placed* a = find(all, asOf);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->run.font.size, 12);
    // Each line's height follows its own size: the as-of line starts one 16-point line under the
    // title, and y1, the first frame line, sits one 12-point line under that.
    EXPECT_NEAR(a->run.top, 1740 + lineHeight(16), 1e-6);
    const double y1 = 1740 + lineHeight(16) + lineHeight(12);
    // The heads sit 30 twips under y1 and are centred on fixed fractions of the sheet width.
    const double headY = y1 + 30;
    for (auto [head, centre] : {std::pair{"To Do Item", 12240 / 5.2}, {"To Do Date", 12240 / 1.9},
                                {"Actual Date", 12240 / 1.2}}) {
        const Placed* h = find(all, head);
        ASSERT_TRUE(h) << head;
        EXPECT_NEAR(h->run.top, headY, 1e-6);
        EXPECT_NEAR(h->run.x + h->run.width / 2, centre, 1e-6);
    }
    // The first row starts one 14-point line plus 100 twips below the heads, rounded to whole
    // twips; items start 360 twips inside the left margin, at 1800.
    const double rowY = std::round(headY + lineHeight() + 100);
    const Placed* item = find(all, print::itemField("Buy paint"));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->run.x, 1440 + 360);
    EXPECT_EQ(item->run.top, rowY);
    const Placed* date = find(all, "Monday - Dec 14, 26");
    ASSERT_TRUE(date);
    EXPECT_NEAR(date->run.x + date->run.width / 2, 12240 / 1.9, 1e-6);
    EXPECT_EQ(date->run.top, rowY);

    // b is the bottom margin line, 1440 twips above the 15840-twip sheet bottom, where the frame
    // and the verticals end.
    const double b = 15840 - 1440;
    const auto lines = rules(w, 1);
    for (const QLineF& expected : {QLineF(100, 1740, 12140, 1740), QLineF(100, 1740, 100, b),
                                   QLineF(12140, 1740, 12140, b), QLineF(100, y1, 12140, y1),
                                   QLineF(12240 / 2.7, y1, 12240 / 2.7, b), QLineF(100, b, 12140, b)})
        EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end())
            << expected.x1() << "," << expected.y1() << " " << expected.x2() << "," << expected.y2();
    // Eight rules in all: the six checked above and two more that this test does not pin down.
    EXPECT_EQ(lines.size(), 8u);

    // As-of off: an empty line at the smaller size keeps its place; lines off: nothing drawn, gaps kept.
    print::buildToDoListReport(w, grid, 1, true, worksheetShown);
    const auto plain = texts(w);
    EXPECT_FALSE(find(plain, asOf));
    EXPECT_NEAR(find(plain, "To Do Item")->run.top, headY, 1e-6);
    EXPECT_EQ(find(plain, print::itemField("Buy paint"))->run.top, rowY);
    EXPECT_TRUE(rules(w, 1).empty());
}

TEST_F(ToDoReportsTest, RowsWithoutItemsLeaveNoGapAndEveryItemPrintsOnce)
{
    // Every seventh item is only spaces, so 500 − 71 = 429 rows carry an item; row 3 then gets an
    // item longer than its field.
    for (int r = 1; r <= 500; ++r) grid.item(r, r % 7 == 0 ? "   " : QString("Item %1").arg(r), "d", "");
    grid.item(3, "An item that runs well past its field of twenty-five places");
    print::buildToDoListReport(w, grid, 0, false, worksheetShown);
    const auto all = texts(w);
    std::map<QString, int> seen;
    double lastTop = -1;
    int lastPage = 1;
    for (const Placed& p : all) {
        // Item runs are told apart by their x of 1800, and their text is trimmed before counting.
        if (p.run.x != 1440 + 360) continue;
        ++seen[p.run.text.trimmed()];
        // Within a page, consecutive items sit one line apart, within a twip of rounding, so blank
        // rows leave no gap; the first item on each new page is not compared.
        if (p.page == lastPage && lastTop >= 0) {
            EXPECT_NEAR(p.run.top - lastTop, lineHeight(), 1.0);
        }
        lastTop = p.run.top;
        lastPage = p.page;
    }
    // One entry for each of the 429 items, each counted once, means none was dropped or printed
    // twice.
    EXPECT_EQ(seen.size(), size_t(500 - 500 / 7));
    for (const auto& [text, count] : seen) EXPECT_EQ(count, 1) << text.toStdString();
    EXPECT_TRUE(seen.count("An item that runs well past its field of twenty-five places"));
    // The rows a page takes: one line apart from 100 twips under the heads' line, while a row
    // starts above the limit (the bottom margin less twice the width of "P") and its line ends
    // above the frame's bottom at the bottom margin.
    const double bottom = 15840 - 1440;
    const double limit = bottom - 2 * width("P");
    int perPage = 0;
    // Replays the page fill row by row; if perPage came to 40, the 429 items would need (429 + 39)
    // / 40 = 11 pages.
    for (double y = std::round(find(all, "To Do Item", 1)->run.top + lineHeight() + 100);
         y < limit && y + lineHeight() <= bottom; y = std::round(y + lineHeight()))
        ++perPage;
    ASSERT_GT(perPage, 0);
    const int items = 500 - 500 / 7;
    EXPECT_EQ(w.pageCount(), (items + perPage - 1) / perPage);
    EXPECT_EQ(
        std::count_if(all.begin(), all.end(), [](const Placed& p) { return p.page == 1 && p.run.x == 1440 + 360; }),
        perPage);
    // Every page repeats the heads.
    for (int page = 1; page <= w.pageCount(); ++page) EXPECT_TRUE(find(all, "To Do Date", page)) << page;
}

TEST_F(ToDoReportsTest, TheRowThatMeetsTheLimitOpensTheNextPageUnderRepeatedHeads)
{
    for (int r = 1; r <= 500; ++r) grid.item(r, QString("Item %1").arg(r));
    print::buildToDoListReport(w, grid, 0, false, worksheetShown);
    const auto all = texts(w);
    // f is the limit a row must start above: the bottom margin less twice the width of P.
    const double f = 15840 - 1440 - 2 * width("P");
    const Placed* firstOnTwo = nullptr;
    double lastOnOne = 0;
    for (const Placed& p : all) {
        if (p.run.x != 1440 + 360) continue;
        if (p.page == 1) lastOnOne = p.run.top;
        if (p.page == 2 && !firstOnTwo) firstOnTwo = &p;
    }
    ASSERT_TRUE(firstOnTwo);
    // The last row on page 1 starts above the limit, and the next row's start, one line lower, is
    // at or past the limit or the last place a full line still ends above the bottom margin,
    // whichever is lower.
    EXPECT_LT(lastOnOne, f);
    EXPECT_GE(lastOnOne + lineHeight(), std::min(f, 15840.0 - 1440 - lineHeight()));
    // The next row in order is the first of page 2, under its own heads.
    const int n = firstOnTwo->run.text.trimmed().mid(5).toInt();
    EXPECT_TRUE(find(all, print::itemField(QString("Item %1").arg(n - 1)), 1));
    // Page 2's first row lies below that page's own heads.
    EXPECT_GT(firstOnTwo->run.top, find(all, "To Do Item", 2)->run.top);
}

TEST_F(ToDoReportsTest, AHeadTallerThanThePageStillTakesOneRowPerPageAndEnds)
{
    // At 300 points, one line of heads is taller than a whole sheet, so no page has room for a row
    // below them.
    shared::PrintFontSize = settings::StoredVariant::fromInteger(300);
    grid.item(1, "a");
    grid.item(2, "b");
    print::buildToDoListReport(w, grid, 0, false, worksheetShown);
    // The heads alone run over several sheets, yet each item prints once and the build ends.
    const auto all = texts(w);
    EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const Placed& p) { return p.run.text.trimmed() == "a"; }), 1);
    EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const Placed& p) { return p.run.text.trimmed() == "b"; }), 1);
    // A bound on the page count shows the build stops instead of opening page after page without
    // placing a row.
    EXPECT_LT(w.pageCount(), 40);
}

TEST_F(ToDoReportsTest, TheWorksheetRulesItsRowsDownToTheEndOfTheRuledArea)
{
    // The size is stored as text here and must still be read as 18.
    shared::PrintFontSize = settings::StoredVariant::fromString("18");
    int lineHeightVar = 0;
    print::buildWorksheetReport(w, 0, lineHeightVar);
    EXPECT_EQ(w.document().name, "To Do Worksheet");
    // The builder reports its row height through the out parameter: the 18-point line plus 10
    // twips, rounded.
    EXPECT_EQ(lineHeightVar, qRound(lineHeight(18) + 10));
    EXPECT_EQ(w.pageCount(), 1);
    const auto all = texts(w);
    const Placed* title = find(all, "To Do Item Worksheet");
    ASSERT_TRUE(title);
    // Unlike the list report, the title sits at 360 twips rather than under the top margin.
    EXPECT_EQ(title->run.top, 360);
    EXPECT_NEAR(title->run.x, 12240 / 2.0 - width("To Do Item Worksheet", 18) / 2, 1e-6);
    // The heads print at 14 points, 20 twips under the 18-point title line.
    const double headY = 360 + lineHeight(18) + 20;
    for (auto [head, centre] : {std::pair{"Priority", 12240 / 20.0}, {"To Do Item", 12240 / 2.9},
                                {"To Do Date", 12240 / 1.43}, {"Actual Date", 12240 / 1.12}}) {
        const Placed* h = find(all, head);
        ASSERT_TRUE(h) << head;
        EXPECT_EQ(h->run.font.size, 14);
        EXPECT_NEAR(h->run.top, headY, 1e-6);
        EXPECT_NEAR(h->run.x + h->run.width / 2, centre, 1e-6);
    }
    const auto lines = rules(w, 1);
    // A rule across the sheet at the title's top, 2 twips in from the left and 8 from the right.
    EXPECT_NE(std::find(lines.begin(), lines.end(), QLineF(2, 360, 12232, 360)), lines.end());
    const double underHeads = headY + lineHeight(14) + 20;
    EXPECT_NE(std::find(lines.begin(), lines.end(), QLineF(2, underHeads, 12230, underHeads)), lines.end());
    // The last row rule is the lowest line; the edges end on it.
    double lastRow = 0;
    for (const QLineF& l : lines) {
        // Row rules are told apart by being horizontal and ending at x 12234.
        if (l.y1() == l.y2() && l.x2() == 12240 - 6) lastRow = std::max(lastRow, l.y1());
    }
    // The lowest row rule is within the bottom margin at 14400, and one more row, 100 twips plus a
    // line lower, would pass it.
    EXPECT_LE(lastRow, 15840 - 1440);
    EXPECT_GT(lastRow + 100 + lineHeight(14), 15840 - 1440);
    // The vertical at a tenth of the width starts 10 twips above the heads and stops at the last
    // row rule.
    EXPECT_NE(std::find(lines.begin(), lines.end(), QLineF(12240 / 10.0, headY - 10, 12240 / 10.0, lastRow)),
              lines.end());

    // Margins 0: the rows stop at the end of the ruled area, still one page.
    w.marginBottom = 0;
    print::buildWorksheetReport(w, 0, lineHeightVar);
    EXPECT_EQ(w.pageCount(), 1);
    double lowest = 0;
    for (const QLineF& l : rules(w, 1)) lowest = std::max(lowest, l.y1());
    const double limit = 15840 - lineHeightVar - 300;
    EXPECT_LT(lowest - lineHeight(14), limit);
    EXPECT_GE(lowest + 100, limit);

    // Lines off: title and heads only.
    print::buildWorksheetReport(w, 1, lineHeightVar);
    EXPECT_TRUE(rules(w, 1).empty());
    // The title and four heads make five runs.
    EXPECT_EQ(texts(w).size(), 5u);
}

TEST_F(ToDoReportsTest, AutoSizeFindsTheLargestWholeStepThatFits)
{
    // A run of 76 letters that must fit the full page width once the margins are 0.
    const QString run(76, 'n');
    w.font = print::FontSpec{"Liberation Serif", 10.5};
    const float size = print::autoSizeFont(w, print::AutoSizeListRun);
    // autoSizeFont clears all four margins, so the whole 12240-twip width is available.
    EXPECT_EQ(w.marginLeft, 0);
    EXPECT_EQ(w.marginRight, 0);
    EXPECT_EQ(w.marginTop, 0);
    EXPECT_EQ(w.marginBottom, 0);
    // The writer ends on a half step, and the returned size is its whole part: a writer left at
    // 12.5 returns 12, with 12.5 fitting and 13.5 not.
    EXPECT_EQ(w.font.size - std::floor(w.font.size), 0.5);
    EXPECT_EQ(size, float(std::floor(w.font.size)));
    EXPECT_LE(w.textWidth(run), 12240);
    w.font.size += 1;
    EXPECT_GT(w.textWidth(run), 12240);

    // Landscape gives more.
    print::PageWriter wide;
    wide.setOrientation(platform::Orientation::Landscape);
    wide.font = print::FontSpec{"Liberation Serif", 10.5};
    // A landscape sheet is wider, so a larger size fits.
    EXPECT_GT(print::autoSizeFont(wide, print::AutoSizeListRun), size);

    // An exact fit keeps its size.
    print::PageWriter exact;
    exact.font.size = 20;
    // This width function equals the page width exactly at size 20, so an equal width counts as a
    // fit and 20 is kept.
    auto fitsAt20 = [](const print::PageWriter& pw, const QString&) { return pw.pageWidth() * pw.font.size / 20; };
    EXPECT_EQ(print::autoSizeFont(exact, 76, {}, fitsAt20), 20);

    // A width that never changes still ends.
    print::PageWriter stuck;
    int yields = 0;
    // A width that stays 100 at every size never settles the search, yet the yield callback runs
    // at most twice and a size of at least 1 comes back.
    const float kept = print::autoSizeFont(stuck, 76, [&] { ++yields; },
                                           [](const print::PageWriter&, const QString&) { return 100.0; });
    EXPECT_LE(yields, 2);
    EXPECT_GE(kept, 1);
}

}  // namespace
