#include "platform/printer.h"

#include "support/fixture.h"

#include <QFile>

using testing_support::ProgramTest;

namespace {

using PrinterTest = ProgramTest;

TEST_F(PrinterTest, SheetSizesInTwipsFollowPaperAndOrientation)
{
    platform::PageSetup letter;
    EXPECT_EQ(letter.sheetTwips(), QSizeF(12240, 15840));
    letter.orientation = platform::Orientation::Landscape;
    EXPECT_EQ(letter.sheetTwips(), QSizeF(15840, 12240));
    platform::PageSetup a4{platform::Orientation::Portrait, QPageSize::A4};
    EXPECT_NEAR(a4.sheetTwips().width(), 210 / 25.4 * 1440, 20);
}

TEST_F(PrinterTest, TwipsFontsMeasureInProportionToTheirSize)
{
    // Unhinted: twice the size is twice the width, so a width measured at one scale holds at every scale.
    const QString text = "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn";
    const double at10 = platform::textWidthTwips(platform::twipsFont("Liberation Serif", 10), text);
    const double at20 = platform::textWidthTwips(platform::twipsFont("Liberation Serif", 20), text);
    EXPECT_GT(at10, 1000);
    EXPECT_NEAR(at20, 2 * at10, at10 * 0.002);
    EXPECT_NEAR(platform::lineHeightTwips(platform::twipsFont("Liberation Serif", 12)), 12 * 20 * 1.15, 12);
}

TEST_F(PrinterTest, ScriptedPrinterReportsSubstitutesAndMeasuresInTheSelectedFont)
{
    printer().substitutes["Times New Roman"] = "Liberation Serif";
    EXPECT_TRUE(printer().selectFont("Times New Roman"));
    EXPECT_EQ(printer().selectedFontName(), std::optional<QString>("Liberation Serif"));
    EXPECT_DOUBLE_EQ(printer().textWidth("Projected Date"),
                     platform::textWidthTwips(platform::twipsFont("Liberation Serif", 10), "Projected Date"));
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

}  // namespace
