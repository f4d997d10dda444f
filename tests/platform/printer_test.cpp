/*
 * Tests cover the platform printing helpers, all working in twips (1440 per inch, 20 per point):
 * sheet sizes by paper and orientation, unhinted font measures, and the fixture's scripted printer
 * with its font substitutes. They also cover writing a job to PDF, the path offered for a new PDF,
 * and how a laid-out sheet is scaled and centred in a printable area. The PDF path tests depend on
 * the fixture's clock date and on a remembered folder, which each test clears again.
 */
#include "platform/printer.h"

#include "support/fixture.h"
#include "support/pdf_pages.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>

using testing_support::ProgramTest;

namespace {

using PrinterTest = ProgramTest;

TEST_F(PrinterTest, SheetSizesInTwipsFollowPaperAndOrientation)
{
    platform::PageSetup letter;
    // Letter is 8.5 by 11 inches: 8.5 × 1440 = 12240 and 11 × 1440 = 15840. Landscape swaps the
    // two.
    EXPECT_EQ(letter.sheetTwips(), QSizeF(12240, 15840));
    letter.orientation = platform::Orientation::Landscape;
    EXPECT_EQ(letter.sheetTwips(), QSizeF(15840, 12240));
    platform::PageSetup a4{platform::Orientation::Portrait, QPageSize::A4};
    // 210 mm is about 11906 twips. The tolerance allows for the rounding in the page size's own
    // units.
    EXPECT_NEAR(a4.sheetTwips().width(), 210 / 25.4 * 1440, 20);
}

TEST_F(PrinterTest, TwipsFontsMeasureInProportionToTheirSize)
{
    // Unhinted: twice the size is twice the width, so a width measured at one scale holds at every scale.
    const QString text = "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn";
    const double at10 = platform::textWidthTwips(platform::twipsFont("Liberation Serif", 10), text);
    const double at20 = platform::textWidthTwips(platform::twipsFont("Liberation Serif", 20), text);
    EXPECT_GT(at10, 1000);
    // Widths must scale within 0.2 %, which holds only if the font is unhinted.
    EXPECT_NEAR(at20, 2 * at10, at10 * 0.002);
    // 12 pt is 240 twips, and 240 × 1.15 = 276, within 12 twips.
    EXPECT_NEAR(platform::lineHeightTwips(platform::twipsFont("Liberation Serif", 12)), 12 * 20 * 1.15, 12);
}

TEST_F(PrinterTest, ScriptedPrinterReportsSubstitutesAndMeasuresInTheSelectedFont)
{
    // The scripted printer maps a requested name to a substitute, reports the substitute as the
    // selected font and measures in it at size 10.
    printer().substitutes["Times New Roman"] = "Liberation Serif";
    EXPECT_TRUE(printer().selectFont("Times New Roman"));
    EXPECT_EQ(printer().selectedFontName(), std::optional<QString>("Liberation Serif"));
    EXPECT_DOUBLE_EQ(printer().textWidth("Projected Date"),
                     platform::textWidthTwips(platform::twipsFont("Liberation Serif", 10), "Projected Date"));
    // With no printer present, selecting a font fails and no font name is reported.
    printer().present = false;
    EXPECT_FALSE(printer().selectFont("Arial"));
    EXPECT_EQ(printer().selectedFontName(), std::nullopt);
}

TEST_F(PrinterTest, AJobPrintedToPdfWritesOneSheetPerPage)
{
    platform::PrintJob job;
    job.title = "Test";
    job.pageCount = 2;
    int painted = 0;
    // paintPage runs once per page, so two pages give two calls.
    job.paintPage = [&](QPainter&, int) { ++painted; };
    const QString pdf = path("out.pdf");
    ASSERT_TRUE(platform::printJobToPdf(job, pdf));
    EXPECT_EQ(painted, 2);
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("%PDF"));
    // A folder that does not exist cannot take the file: the job reports it.
    EXPECT_FALSE(platform::printJobToPdf(job, path("missing/out.pdf")));
}

TEST_F(PrinterTest, APdfIsOfferedUnderTheReportAndTodayInTheFolderPrintedToLastAndNeverOverAnother)
{
    const QString reports = path("reports");
    ASSERT_TRUE(QDir().mkpath(reports));
    // The argument is a file path, and only its folder is remembered.
    platform::rememberPdfFolder(reports + "/Earlier.pdf");
    EXPECT_EQ(platform::offeredPdfPath("To Do List"), reports + "/To Do List 2026-12-12.pdf");
    // An empty title falls back to the program's own name.
    EXPECT_EQ(platform::offeredPdfPath(""), reports + "/Quillory 2026-12-12.pdf");
    // The date is the program clock's.
    clock().set(QDateTime(QDate(2027, 1, 3), QTime(8, 0)));
    EXPECT_EQ(platform::offeredPdfPath("Month List"), reports + "/Month List 2027-01-03.pdf");

    // A name that is taken is numbered.
    writeFile("reports/Month List 2027-01-03.pdf", "%PDF-1.4");
    // Numbering starts at (2) and skips names already taken, counted per title.
    EXPECT_EQ(platform::offeredPdfPath("Month List"), reports + "/Month List 2027-01-03 (2).pdf");
    writeFile("reports/Month List 2027-01-03 (2).pdf", "%PDF-1.4");
    EXPECT_EQ(platform::offeredPdfPath("Month List"), reports + "/Month List 2027-01-03 (3).pdf");
    EXPECT_EQ(platform::offeredPdfPath("To Do List"), reports + "/To Do List 2027-01-03.pdf");
    // Clearing the remembered folder keeps it from leaking into later tests.
    platform::rememberPdfFolder({});
}

TEST_F(PrinterTest, TheFirstPdfIsOfferedInTheDocumentsFolderOrAtHomeWhenThereIsNone)
{
    // Restores HOME and XDG_CONFIG_HOME when the test ends. isNull tells an unset variable from an
    // empty one, so one that was unset is unset again.
    struct Restore {
        QByteArray home = qgetenv("HOME"), config = qgetenv("XDG_CONFIG_HOME");
        ~Restore()
        {
            qputenv("HOME", home);
            config.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", config);
        }
    } restore;
    qputenv("HOME", folder().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", path("config").toLocal8Bit());  // no user-dirs file: Documents is ~/Documents
    platform::rememberPdfFolder({});
    // With no remembered folder and no Documents folder, the PDF is offered at home.
    EXPECT_EQ(platform::offeredPdfPath("To Do List"), path("To Do List 2026-12-12.pdf"));
    ASSERT_TRUE(QDir().mkpath(path("Documents")));
    EXPECT_EQ(platform::offeredPdfPath("To Do List"), path("Documents/To Do List 2026-12-12.pdf"));
}

TEST_F(PrinterTest, TheLaidOutSheetGoesWholeIntoThePrintableAreaCentred)
{
    // Sheets and papers in twips: Letter 12240 x 15840, A4 210 x 297 mm, A3 297 x 420 mm.
    const double a4W = 210 / 25.4 * 1440, a4H = 297 / 25.4 * 1440;
    const double a3W = 297 / 25.4 * 1440, a3H = 420 / 25.4 * 1440;
    // The scale is the smaller of the width and height ratios, capped at 1, and the sheet is
    // centred in the spare space. For Letter on A4: a4W ≈ 11905.5, so the scale is ≈ 0.9727 and
    // the height ≈ 15407. The top is (16837.8 - 15407) / 2 ≈ 715.
    const struct {
        const char* name;
        QSizeF sheet;
        QRectF printable;
        double scale, left, top;  // where the sheet lands, as the arithmetic gives it
    } cases[] = {
        {"the same paper to its edges", {12240, 15840}, {0, 0, 12240, 15840}, 1, 0, 0},
        {"A4 is narrower", {12240, 15840}, {0, 0, a4W, a4H}, a4W / 12240, 0, (a4H - 15840 * a4W / 12240) / 2},
        {"a quarter inch the printer cannot reach",
         {12240, 15840},
         {360, 360, 11520, 15120},
         11520.0 / 12240,
         360,
         360 + (15120 - 15840 * 11520.0 / 12240) / 2},
        {"a larger paper is not enlarged", {12240, 15840}, {0, 0, a3W, a3H}, 1, (a3W - 12240) / 2, (a3H - 15840) / 2},
        {"a landscape page on upright A4",
         {15840, 12240},
         {0, 0, a4W, a4H},
         a4W / 15840,
         0,
         (a4H - 12240 * a4W / 15840) / 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QTransform t = platform::sheetOnPaper(c.sheet, c.printable);
        const QRectF landed = t.mapRect(QRectF(QPointF(0, 0), c.sheet));
        EXPECT_NEAR(landed.left(), c.left, 0.01);
        EXPECT_NEAR(landed.top(), c.top, 0.01);
        EXPECT_NEAR(landed.width(), c.sheet.width() * c.scale, 0.01);
        EXPECT_NEAR(landed.height(), c.sheet.height() * c.scale, 0.01);
        // Inside the printable area, one scale both ways.
        EXPECT_TRUE(c.printable.adjusted(-0.01, -0.01, 0.01, 0.01).contains(landed));
        // Equal m11 and m22 mean the same scale on both axes, so nothing is stretched.
        EXPECT_DOUBLE_EQ(t.m11(), t.m22());
    }
}

TEST_F(PrinterTest, ALetterPageOnA4PaperKeepsItsWholeFrame)
{
    // A frame 100 twips in from the Letter sheet's edges, painted on a device that gives A4.
    platform::PrintJob job;
    job.pageCount = 1;
    job.paintPage = [](QPainter& p, int) {
        p.setPen(QPen(Qt::black, 20));
        p.drawRect(QRectF(100, 100, 12240 - 200, 15840 - 200));
    };
    const QString pdf = path("a4.pdf");
    {
        // The writer is destroyed at the end of the block, before the file is read back. At 1200
        // dpi with no margins, the printable area is all of A4.
        QPdfWriter writer(pdf);
        writer.setResolution(1200);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        ASSERT_TRUE(platform::paintJob(writer, job));
    }
    const testing_support::PdfFacts facts = testing_support::pdfFacts(pdf);
    EXPECT_EQ(facts.pages, 1);
    // A4 is 595.3 points wide and Letter 612, so the page shrinks by 595.3 / 612.
    EXPECT_NEAR(facts.width, 595.3, 0.5);
    // Shrunk by 595.3 / 612: the sides at 5 and 607 points land at 4.9 and 590.4.
    const testing_support::InkColumns ink = testing_support::inkColumns(pdf);
    // The frame sits 100 twips in, which is 5 points, and its right side is at 12140 twips, which
    // is 607 points. Both are scaled by the same factor.
    EXPECT_NEAR(ink.left, 5 * 595.3 / 612, 1.5);
    EXPECT_NEAR(ink.right, 607 * 595.3 / 612, 1.5);
}

}  // namespace
