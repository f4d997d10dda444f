/*
 * Tests for print::PageWriter, which keeps a cursor in twips (1440 to the inch) and records what
 * it draws as items on pages. The tests check how write and print move the cursor, when a line
 * breaks to a new page, how endDoc trims trailing pages and how measureTwips reads units. They
 * also check how a table built with startTable, addTable and setTableCell is laid out as cells
 * when endTable runs.
 */
#include "print/page_writer.h"

#include "support/fixture.h"

using testing_support::ProgramTest;

namespace {

using PageWriterTest = ProgramTest;

// std::get throws if item i is not a TextRun and at() throws if i is past the end, so a wrong
// layout fails the test instead of reading the wrong item.
const print::TextRun& run(const print::Page& page, size_t i) { return std::get<print::TextRun>(page.items.at(i)); }

TEST_F(PageWriterTest, PrintWriteAndEmptyLinesMoveThePositionByTheLineHeight)
{
    print::PageWriter w;
    w.startDoc();
    // startDoc puts the cursor at the one-inch margins of a 12240 by 15840 twip page, which is 8.5
    // by 11 inches.
    EXPECT_EQ(w.currentX, 1440);
    EXPECT_EQ(w.currentY, 1440);
    EXPECT_EQ(w.pageWidth(), 12240);
    EXPECT_EQ(w.pageHeight(), 15840);
    w.font.size = 12;
    // Measured after the size is set, so lh is the step print takes down the page at 12 points.
    const double lh = w.textHeight("P");

    w.currentX = 2000;
    // write advances only X, by the text's width, so the next text continues on the same line.
    w.write("Ab");
    EXPECT_DOUBLE_EQ(w.currentX, 2000 + w.textWidth("Ab"));
    EXPECT_EQ(w.currentY, 1440);
    // print draws at the current X, which is 2000 plus the width of "Ab", and then returns X to
    // the left margin and moves Y down one line.
    w.print("cd");
    EXPECT_EQ(w.currentX, 1440);
    EXPECT_DOUBLE_EQ(w.currentY, 1440 + lh);
    w.print("");  // an empty line: no run, the line is still taken
    EXPECT_DOUBLE_EQ(w.currentY, 1440 + 2 * lh);

    const print::Page& page = w.document().pages.at(0);
    // Two runs only: "Ab" and "cd". The empty print adds no item.
    ASSERT_EQ(page.items.size(), 2u);
    EXPECT_EQ(run(page, 0).x, 2000);
    EXPECT_EQ(run(page, 0).top, 1440);
    EXPECT_DOUBLE_EQ(run(page, 1).x, 2000 + w.textWidth("Ab"));
    EXPECT_EQ(run(page, 1).top, 1440);
    EXPECT_DOUBLE_EQ(run(page, 1).width, w.textWidth("cd"));

    // Sizes below 1 count as 1.
    w.setFontSize(0);
    EXPECT_EQ(w.font.size, 1);
}

TEST_F(PageWriterTest, ALineThatNoLongerFitsAboveTheBottomMarginStartsANewPage)
{
    print::PageWriter w;
    w.startDoc();
    const double lh = w.textHeight("P");
    const double limit = w.pageHeight() - w.marginBottom;
    // Exactly fitting stays on the page.
    w.currentY = limit - lh;
    // A line whose bottom lands exactly on the limit still fits, so the test against the bottom
    // margin includes equality.
    w.print("fits");
    EXPECT_EQ(w.currentPage(), 1);
    // One twip lower does not.
    w.currentY = limit - lh + 1;
    w.currentX = 3000;
    // The break also resets X: the run lands at marginLeft, not at 3000.
    w.print("next");
    EXPECT_EQ(w.currentPage(), 2);
    const print::Page& second = w.document().pages.at(1);
    ASSERT_EQ(second.items.size(), 1u);
    EXPECT_EQ(run(second, 0).top, w.marginTop);
    EXPECT_EQ(run(second, 0).x, w.marginLeft);
    EXPECT_DOUBLE_EQ(w.currentY, w.marginTop + lh);
}

TEST_F(PageWriterTest, EndingADocumentDropsTrailingPagesWithNothingDrawn)
{
    print::PageWriter w;
    w.startDoc();
    w.print("one");
    // Page 2 holds only an empty line and page 3 holds nothing, so endDoc drops both.
    w.newPage();
    w.print("");  // an empty line draws nothing
    w.newPage();
    w.endDoc();
    EXPECT_EQ(w.pageCount(), 1);
    // A document with nothing at all keeps its one blank page.
    w.startDoc();
    w.endDoc();
    EXPECT_EQ(w.pageCount(), 1);
}

TEST_F(PageWriterTest, MeasuresReadInchesAndOtherUnits)
{
    // Inches times 1440 (1.12 gives 1612.8) and points times 20 (12 gives 240); a bare number is
    // taken as twips and unreadable text as 0.
    EXPECT_DOUBLE_EQ(print::measureTwips("1.12in"), 1612.8);
    EXPECT_DOUBLE_EQ(print::measureTwips(".5in"), 720);
    EXPECT_DOUBLE_EQ(print::measureTwips("1.55in"), 2232);
    EXPECT_DOUBLE_EQ(print::measureTwips("12pt"), 240);
    EXPECT_DOUBLE_EQ(print::measureTwips("300"), 300);
    EXPECT_DOUBLE_EQ(print::measureTwips("wide"), 0);
}

TEST_F(PageWriterTest, ATableIsLaidOutAtTheCurrentYCentredWithLaterPropertiesWinning)
{
    print::PageWriter w;
    w.startDoc();
    // Five body rows of seven columns; only row 1, column 7 holds text.
    std::vector<std::vector<QString>> body(5, std::vector<QString>(7));
    body[0][6] = "1";
    w.startTable();
    // Six separators give seven columns. The header row makes six rows, the 42 items checked
    // below.
    w.addTable("||||||", "Sun|Mon|Tue|Wed|Thu|Fri|Sat", body);
    using namespace print;
    // Rows count from 0, where 0 is the header, and columns count from 1. AllCells sets every row
    // or column, and a later call overrides an earlier one for the cells it names.
    w.setTableCell(TableColWidth, AllCells, AllCells, "1.12in");
    w.setTableCell(TableRowHeight, AllCells, AllCells, "1.55in");
    w.setTableCell(TableAlign, AllCells, AllCells, AlignLeftTop);
    w.setTableCell(TableBackColor, AllCells, 1, QColor(0xff, 0xe0, 0xc0));
    w.setTableCell(TableRowHeight, 0, AllCells, ".5in");
    w.setTableCell(TableBackColor, 0, AllCells, QColor(0xff, 0xff, 0xc0));
    w.setTableCell(TableAlign, 0, AllCells, AlignCentre);
    w.setTableCell(TableAlign, 1, 7, AlignRightTop);
    // TableRows counts only the body rows.
    EXPECT_EQ(w.tableCell(TableRows, 0, 0).toInt(), 5);
    w.currentY = 2000;
    w.endTable();

    const print::Page& page = w.document().pages.at(0);
    ASSERT_EQ(page.items.size(), 6u * 7u);
    auto cell = [&](int row, int col) { return std::get<print::Cell>(page.items.at(size_t(row * 7 + col - 1))); };
    // The table is centred on the full page width: (12240 - 7 × 1612.8) / 2 = 475.2.
    const double left = (12240 - 7 * 1612.8) / 2;
    EXPECT_NEAR(cell(0, 1).rect.left(), left, 1e-6);
    EXPECT_NEAR(cell(0, 1).rect.top(), 2000, 1e-6);
    EXPECT_NEAR(cell(0, 1).rect.height(), 720, 1e-6);
    // Header height 720 from ".5in" overrides 1.55in, so row 1 starts at 2720 and the fifth body
    // row ends at 2720 + 5 × 2232 = 13880, where currentY is left.
    EXPECT_NEAR(cell(1, 1).rect.top(), 2720, 1e-6);
    EXPECT_NEAR(cell(5, 7).rect.bottom(), 2720 + 5 * 2232, 1e-6);
    EXPECT_NEAR(cell(3, 7).rect.right(), left + 7 * 1612.8, 1e-6);
    EXPECT_NEAR(w.currentY, 2720 + 5 * 2232, 1e-6);
    // The header's Sunday takes the header colour set later; the body's Sunday keeps its own.
    EXPECT_EQ(cell(0, 1).background, QColor(0xff, 0xff, 0xc0));
    EXPECT_EQ(cell(2, 1).background, QColor(0xff, 0xe0, 0xc0));
    // A cell given no colour has an invalid QColor but is still framed.
    EXPECT_FALSE(cell(2, 2).background.isValid());
    EXPECT_TRUE(cell(2, 2).framed);
    // Heads centred in their cells; a right-aligned text ends at the padding.
    const print::TextRun& head = cell(0, 2).text;
    EXPECT_EQ(head.text, "Mon");
    EXPECT_NEAR(head.x + head.width / 2, cell(0, 2).rect.center().x(), 0.001);
    const print::TextRun& one = cell(1, 7).text;
    // Cell (1, 7) holds "1". Right alignment ends its text CellPadding inside the right edge, and
    // left alignment starts it CellPadding inside the left edge.
    EXPECT_NEAR(one.x + one.width, cell(1, 7).rect.right() - print::PageWriter::CellPadding, 0.001);
    EXPECT_EQ(cell(2, 2).text.x, cell(2, 2).rect.left() + print::PageWriter::CellPadding);
}

}  // namespace
