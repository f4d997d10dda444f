/*
 * Exercises the print preview against a document drawn through its own page writer. The fixture's
 * build fills three pages. Each test then checks the preview's pixels, its page and zoom controls,
 * its actions, or the PDF that a scripted print produces. Positions are in twips on a portrait
 * sheet 12240 wide, so the tests scale them to device pixels, to 150 dots per inch, or to PDF
 * points by dividing by 20. Each dialog's outcome is set on the fixture's scripted printer with
 * expectPrint or expectPageSetup before the action that opens it.
 */
#include "print/print_preview.h"

#include "support/fixture.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

using testing_support::ProgramTest;
using testing_support::ScriptedPrinter;

namespace {

class PrintPreviewTest : public ProgramTest {
protected:
    // Three texts and a rule across the page at Y 360, on three pages.
    void build(print::PrintPreview& preview)
    {
        // Every drawing call goes through the preview's writer between startDoc and endDoc, and
        // refresh is called only once all three pages exist.
        print::PageWriter& w = preview.writer();
        w.startDoc();
        w.font = print::FontSpec{"Liberation Serif", 14};
        w.drawLine(100, 360, w.pageWidth() - 100, 360);
        // The three runs on page 1 share Y 1000 and differ only in X; the size 10 set before Right
        // stays in force for the runs on pages 2 and 3.
        w.currentY = 1000;
        w.currentX = 2000;
        w.print("Heading");
        w.currentX = 5000;
        w.print("Middle");
        w.currentX = 8000;
        w.font.size = 10;
        w.print("Right");
        w.newPage();
        w.print("Two");
        w.newPage();
        w.print("Three");
        w.endDoc();
        preview.refresh();
    }

    static bool darkRow(const QImage& image, int row, int fromX, int toX)
    {
        // A row counts as dark when more than half its pixels in [fromX, toX) have a grey level
        // under 160; over 400 pixels, 201 dark ones pass and 200 do not.
        int dark = 0;
        for (int x = fromX; x < toX; ++x) dark += qGray(image.pixel(x, row)) < 160;
        return dark > (toX - fromX) / 2;
    }
};

TEST_F(PrintPreviewTest, ARuleLandsOnItsDeviceRowAtBothZoomsAndInTheClipboardPicture)
{
    print::PrintPreview preview;
    preview.resize(600, 700);
    preview.show();
    build(preview);
    // Each zoom places the sheet differently, so the expected row is recomputed from sheetRect on
    // every pass.
    for (int zoom : {print::PrintPreview::ZoomWholePage, print::PrintPreview::ZoomPageWidth}) {
        preview.setZoom(zoom);
        const QImage shot = preview.viewport()->grab().toImage();
        const QRectF sheet = preview.sheetRect();
        // Pixels per twip: a sheet drawn 500 pixels wide gives 500 / 12240 ≈ 0.041, putting the
        // rule 360 twips down about 14.7 pixels below the sheet's top, truncated to 14.
        const double scale = sheet.width() / 12240;
        const int row = int(sheet.top() + 360 * scale);
        // The span keeps 200 twips inside each edge, within the rule's 100-twip insets, so the
        // rule's ends don't decide the count.
        const int from = int(sheet.left() + 200 * scale), to = int(sheet.right() - 200 * scale);
        // Either the truncated row or the next may carry the line; the rows three above and four
        // below must stay light, so the rule is thin and in place.
        EXPECT_TRUE(darkRow(shot, row, from, to) || darkRow(shot, row + 1, from, to)) << "zoom " << zoom;
        EXPECT_FALSE(darkRow(shot, row - 3, from, to));
        EXPECT_FALSE(darkRow(shot, row + 4, from, to));
    }

    // Copy: the shown page's picture reaches the clipboard.
    EXPECT_EQ(preview.action(print::ActionCopyPage), print::ActionResult::Done);
    const QImage copied = clipboard().image();
    ASSERT_FALSE(copied.isNull());
    // 1275 × 1650 is 8.5 × 11 inches at 150 dots per inch; the rule at 360 twips lands at 360 ×
    // 1275 / 12240 = 37.5, hence row 37 or 38.
    EXPECT_EQ(copied.size(), QSize(1275, 1650));  // Letter at 150 dots per inch
    EXPECT_TRUE(darkRow(copied, 37, 50, 1200) || darkRow(copied, 38, 50, 1200));
}

TEST_F(PrintPreviewTest, PagesAndZoomChangeTheViewOnly)
{
    print::PrintPreview preview;
    preview.resize(400, 500);
    build(preview);
    // A copy taken before any navigation, so item counts can be compared after paging, zooming and
    // guide lines.
    const print::Document before = preview.writer().document();
    ASSERT_EQ(preview.pageCount(), 3);
    EXPECT_EQ(preview.shownPage(), 1);
    // Page keys move one page at a time and stop at the last page; Home and End jump to the ends.
    QTest::keyClick(&preview, Qt::Key_PageDown);
    EXPECT_EQ(preview.shownPage(), 2);
    QTest::keyClick(&preview, Qt::Key_End);
    EXPECT_EQ(preview.shownPage(), 3);
    QTest::keyClick(&preview, Qt::Key_PageDown);
    EXPECT_EQ(preview.shownPage(), 3);
    QTest::keyClick(&preview, Qt::Key_Home);
    EXPECT_EQ(preview.shownPage(), 1);
    // A page past the end clamps to the last page.
    preview.setShownPage(9);
    EXPECT_EQ(preview.shownPage(), 3);
    preview.setZoom(print::PrintPreview::ZoomPageWidth);
    preview.setGuideLines(true);
    // Grabbing forces a paint with the new zoom and guide lines, so any change painting made to
    // the document would show in the counts below.
    preview.viewport()->grab();
    const print::Document& after = preview.writer().document();
    ASSERT_EQ(after.pages.size(), before.pages.size());
    for (size_t i = 0; i < after.pages.size(); ++i) EXPECT_EQ(after.pages[i].items.size(), before.pages[i].items.size());
    // This preview does not handle printer setup and reports Ignored.
    EXPECT_EQ(preview.action(print::ActionPrinterSetup), print::ActionResult::Ignored);
}

TEST_F(PrintPreviewTest, PrintingGoesThroughTheDialogAndTextsReadBackWhereTheModelPutThem)
{
    print::PrintPreview preview;
    build(preview);
    const QString pdf = path("job.pdf");
    // The scripted dialog reports success with a PDF path, and the print writes all three pages
    // there.
    printer().expectPrint({platform::PrintOutcome::Printed, pdf});
    EXPECT_EQ(preview.action(print::ActionPrintAll), print::ActionResult::Done);
    ASSERT_EQ(printer().jobs.size(), 1);
    EXPECT_EQ(printer().jobs[0].pageCount, 3);

    QProcess tool;
    // pdftotext with -bbox writes each word of page 1 with its box in points as HTML attributes,
    // which the expression built from each run's text picks out.
    tool.start("pdftotext", {"-bbox", "-f", "1", "-l", "1", pdf, "-"});
    ASSERT_TRUE(tool.waitForFinished(20000));
    const QString html = QString::fromUtf8(tool.readAllStandardOutput());
    const print::Page& page = preview.writer().document().pages.at(0);
    int checked = 0;
    for (const print::Item& item : page.items) {
        if (!std::holds_alternative<print::TextRun>(item)) continue;
        const print::TextRun& run = std::get<print::TextRun>(item);
        const QRegularExpression word(QString(R"re(xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">%1<)re")
                                          .arg(run.text));
        const QRegularExpressionMatch m = word.match(html);
        ASSERT_TRUE(m.hasMatch()) << run.text.toStdString() << "\n" << html.toStdString();
        // Twips to points: a run at x 2000 should start near 100 points, within one point.
        EXPECT_NEAR(m.captured(1).toDouble(), run.x / 20, 1) << run.text.toStdString();
        EXPECT_NEAR(m.captured(3).toDouble(), (run.x + run.width) / 20, 1) << run.text.toStdString();
        // The box reaches from above the baseline to below it, the line's top no more than a line above.
        EXPECT_NEAR(m.captured(2).toDouble(), run.top / 20, run.font.size * 0.35) << run.text.toStdString();
        ++checked;
    }
    // Page 1 holds exactly three text runs, Heading, Middle and Right; the rule is not a text run.
    EXPECT_EQ(checked, 3);

    // A cancelled dialog prints nothing; a failed job is reported as such.
    printer().expectPrint({platform::PrintOutcome::Cancelled, {}});
    EXPECT_EQ(preview.action(print::ActionPrintAll), print::ActionResult::Cancelled);
    // A path inside a folder that doesn't exist makes the job fail, and the action returns Failed.
    printer().expectPrint({platform::PrintOutcome::Printed, path("no/such/folder.pdf")});
    EXPECT_EQ(preview.action(print::ActionPrintAll), print::ActionResult::Failed);
}

TEST_F(PrintPreviewTest, PageSetupChangesTheSheetOnlyWhenConfirmed)
{
    print::PrintPreview preview;
    // A nullopt result is a cancelled page setup dialog, and the writer stays portrait.
    printer().expectPageSetup(std::nullopt);
    EXPECT_EQ(preview.action(print::ActionPageSetup), print::ActionResult::Cancelled);
    EXPECT_EQ(preview.writer().orientation(), platform::Orientation::Portrait);
    printer().expectPageSetup(platform::PageSetup{platform::Orientation::Landscape, QPageSize::Letter});
    EXPECT_EQ(preview.action(print::ActionPageSetup), print::ActionResult::Done);
    EXPECT_EQ(preview.writer().orientation(), platform::Orientation::Landscape);
    // Landscape Letter swaps the sides, so the width becomes the 15840-twip long side.
    EXPECT_EQ(preview.writer().pageWidth(), 15840);
}

}  // namespace
