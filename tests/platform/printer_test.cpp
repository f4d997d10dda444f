#include "platform/printer.h"

#include "support/fixture.h"

#include <QDir>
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

TEST_F(PrinterTest, APdfIsOfferedUnderTheReportAndTodayInTheFolderPrintedToLastAndNeverOverAnother)
{
    const QString reports = path("reports");
    ASSERT_TRUE(QDir().mkpath(reports));
    platform::rememberPdfFolder(reports + "/Earlier.pdf");
    EXPECT_EQ(platform::offeredPdfPath("To Do List"), reports + "/To Do List 2026-12-12.pdf");
    EXPECT_EQ(platform::offeredPdfPath(""), reports + "/Quillory 2026-12-12.pdf");
    // The date is the program clock's.
    clock().set(QDateTime(QDate(2027, 1, 3), QTime(8, 0)));
    EXPECT_EQ(platform::offeredPdfPath("Month List"), reports + "/Month List 2027-01-03.pdf");

    // A name that is taken is numbered.
    writeFile("reports/Month List 2027-01-03.pdf", "%PDF-1.4");
    EXPECT_EQ(platform::offeredPdfPath("Month List"), reports + "/Month List 2027-01-03 (2).pdf");
    writeFile("reports/Month List 2027-01-03 (2).pdf", "%PDF-1.4");
    EXPECT_EQ(platform::offeredPdfPath("Month List"), reports + "/Month List 2027-01-03 (3).pdf");
    EXPECT_EQ(platform::offeredPdfPath("To Do List"), reports + "/To Do List 2027-01-03.pdf");
    platform::rememberPdfFolder({});
}

TEST_F(PrinterTest, TheFirstPdfIsOfferedInTheDocumentsFolderOrAtHomeWhenThereIsNone)
{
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
    EXPECT_EQ(platform::offeredPdfPath("To Do List"), path("To Do List 2026-12-12.pdf"));
    ASSERT_TRUE(QDir().mkpath(path("Documents")));
    EXPECT_EQ(platform::offeredPdfPath("To Do List"), path("Documents/To Do List 2026-12-12.pdf"));
}

}  // namespace
