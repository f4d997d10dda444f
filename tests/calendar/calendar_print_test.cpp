// Print, copy, the data font, Enlarge and Normal, and Auto Size.

#include "calendar_fixture.h"
#include "support/calendar_maker_window_controls.h"

#include "platform/services.h"
#include "platform/widgets/month_view.h"
#include "platform/widgets/window_geometry.h"
#include "print/print_preview.h"
#include "support/pdf_pages.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

using namespace testing_support::calendar_maker_window;

namespace {

// The largest whole size at which 18 "n" fit a seventh of the page, as the writer measures.
int expectedFit(print::PageWriter w)
{
    const QString run(18, u'n');
    // A day column is a seventh of the writer's page width.
    const double column = w.pageWidth() / 7;
    int best = 6;
    // w is a copy, so setting its size leaves the preview's writer alone. Every size from 6 to 72
    // is tried and the last one that fits is kept, so the largest fitting size wins even if widths
    // do not grow steadily. If none fits, 6 is returned.
    for (int s = 6; s <= 72; ++s) {
        w.font.size = s;
        if (w.textWidth(run) <= column) best = s;
    }
    return best;
}

}  // namespace

TEST_F(CalendarTest, PrintsTheOnePageThroughThePrinterDialog)
{
    writeFile("202612.Fil", monthFile({{12, 1, "Call Ann"}}, defaultFontLines()));
    CalendarMakerWindow& c = open();
    const QString pdf = path("calendar.pdf");
    // Queues a printed outcome that writes to pdf, so the job can be checked on disk.
    printer().expectPrint({platform::PrintOutcome::Printed, pdf});
    c.printPage();
    EXPECT_EQ(printer().pendingCount(), 0);
    ASSERT_EQ(printer().jobs.size(), 1);
    EXPECT_EQ(printer().jobs[0].pageCount, 1);
    EXPECT_EQ(printer().jobs[0].title, "Calendar");  // the job, and the PDF file it may become, named for the report
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    // What went to the printer is the page the model holds.
    ASSERT_TRUE(run(c, "December 2026"));
    ASSERT_TRUE(run(c, "Call Ann"));
    // After printing, the model's page still holds the December 12 line in its Saturday column.
    EXPECT_NEAR(run(c, "Call Ann")->x, 10242.7, 0.1);

    // A failed print is reported in a box titled Print. The menu action leads to the same printing
    // as printPage.
    printer().expectPrint({platform::PrintOutcome::Failed, {}});
    dialogs().expectMessage(platform::OK);
    printAction(c)->trigger();
    EXPECT_EQ(dialogs().lastMessage().title, "Print");
}

TEST_F(CalendarTest, TheLetterPageGoesWholeOntoThePrintersPaperInPreviewAndPrint)
{
    // A4 is 210 x 297 mm: 11905.5 x 16837.8 twips, 595.3 x 841.9 points.
    constexpr double A4W = 210 / 25.4 * 1440, A4H = 297 / 25.4 * 1440;
    struct Case {
        const char* name;
        bool present;
        QPageSize::PageSizeId loaded;
        double paperW, paperH;  // twips
    };
    // With no printer, the paper falls back to Letter, 12240 by 15840 twips.
    const Case cases[] = {
        {"an A4 printer", true, QPageSize::A4, A4W, A4H},
        {"a Letter printer", true, QPageSize::Letter, 12240, 15840},
        {"no printer", false, QPageSize::A4, 12240, 15840},
    };
    writeFile("202612.Fil", monthFile({{12, 1, "Call Ann"}}, defaultFontLines()));
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        printer().present = k.present;
        printer().paper = k.loaded;
        // Clearing the jobs makes jobs[0] the print from this case.
        printer().jobs.clear();
        CalendarMakerWindow& c = open();
        // The month keeps its Letter layout; the paper is the printer's.
        EXPECT_EQ(page(c).sheet, QSizeF(12240, 15840));
        EXPECT_NEAR(page(c).paper.width(), k.paperW, 20);
        EXPECT_NEAR(page(c).paper.height(), k.paperH, 20);
        ASSERT_TRUE(run(c, "Call Ann"));
        EXPECT_NEAR(run(c, "Call Ann")->x, 10242.7, 0.1);

        // One scale, the sheet's width on the paper's, centred up and down: 0.9727 on A4.
        const double scale = std::min({1.0, k.paperW / 12240, k.paperH / 15840});
        const print::PrintPreview& preview = *pagePreview(c);
        const QRectF paper = preview.paperRect(), sheet = preview.sheetRect();
        EXPECT_NEAR(paper.height() / paper.width(), k.paperH / k.paperW, 0.01);
        EXPECT_NEAR(sheet.width() / paper.width(), 12240 * scale / k.paperW, 0.01);
        EXPECT_NEAR(sheet.height() / paper.height(), 15840 * scale / k.paperH, 0.01);
        EXPECT_NEAR(sheet.center().x(), paper.center().x(), 1);
        EXPECT_NEAR(sheet.center().y(), paper.center().y(), 1);

        const QString pdf = path(QString("calendar-%1.pdf").arg(k.paperW));
        printer().expectPrint({platform::PrintOutcome::Printed, pdf});
        c.printPage();
        ASSERT_EQ(printer().jobs.size(), 1);
        // The job keeps a default page setup, while its paper is the loaded one, or Letter when no
        // printer is present.
        EXPECT_EQ(printer().jobs[0].setup, platform::PageSetup());
        EXPECT_EQ(printer().jobs[0].paper,
                  (platform::PageSetup{platform::Orientation::Portrait, k.present ? k.loaded : QPageSize::Letter}));
        const testing_support::PdfFacts facts = testing_support::pdfFacts(pdf);
        // PDF sizes are in points, and one point is 20 twips.
        EXPECT_NEAR(facts.width, k.paperW / 20, 0.5);
        EXPECT_NEAR(facts.height, k.paperH / 20, 0.5);
        // The table's sides land on the paper as the preview shows them.
        double left = 1e9, right = 0;
        for (const print::Cell& cell : cells(c)) {
            left = std::min(left, cell.rect.left());
            right = std::max(right, cell.rect.right());
        }
        // This is the scaled sheet's left offset on the paper. It works out to 0 in all three
        // cases: on A4 the width sets the scale, and on Letter the sizes match exactly.
        const double x0 = (k.paperW - 12240 * scale) / 2;
        const testing_support::InkColumns ink = testing_support::inkColumns(pdf);
        // The ink edges must match the outermost cell sides, scaled, shifted by x0 and turned into
        // points, within 1.5 points.
        EXPECT_NEAR(ink.left, (x0 + left * scale) / 20, 1.5);
        EXPECT_NEAR(ink.right, (x0 + right * scale) / 20, 1.5);
        c.close();
        settle();
    }
}

TEST_F(CalendarTest, CopyTellsOnlyAfterThePageReachedTheClipboard)
{
    CalendarMakerWindow& c = open();
    dialogs().expectMessage(platform::OK);
    // The OK answers the success message, which is expected only once the clipboard holds an
    // image.
    c.copyPage();
    EXPECT_FALSE(clipboard().image().isNull());
    const platform::MessageBox box = dialogs().lastMessage();
    EXPECT_EQ(box.text, "Current Calendar has been copied to the Windows Clipboard.");
    EXPECT_EQ(box.title, "Copy Option");
    EXPECT_EQ(box.icon, platform::Icon::Information);

    // A copy that fails never claims success.
    pagePreview(c)->writer().clear();
    dialogs().expectMessage(platform::OK);
    c.copyPage();
    EXPECT_NE(dialogs().lastMessage().text, box.text);
    EXPECT_EQ(dialogs().lastMessage().icon, platform::Icon::Exclamation);
}

TEST_F(CalendarTest, DataFontCancelChangesNothingAndOkMarksTheMonthChanged)
{
    writeFile("202612.Fil", monthFile({{12, 1, "Call Ann"}}, defaultFontLines()));
    CalendarMakerWindow& c = open();
    const int boxSize = lineBoxes(c, 0)->font().pointSize();
    // No font returned stands for Cancel: nothing changes, and the month is not marked changed.
    dialogs().expectFont(std::nullopt);
    c.chooseDataFont();
    EXPECT_EQ(c.testState().entriesChanged, 0);
    EXPECT_EQ(shared::PrintFontName.toString(), "Times New Roman");
    EXPECT_EQ(qint32(shared::PrintFontColor.toNumber()), data::WindowTextColor);

    platform::FontChoice chosen{"Arial", 14, true, false, false, false, Qt::black};
    // Keeps the colour the dialog opened with, so only the name, size and bold change.
    chosen.color = dialogs().shown().last().fontStart.color;  // the colour left as it was
    dialogs().expectFont(chosen);
    c.chooseDataFont();
    EXPECT_EQ(c.testState().entriesChanged, 1);
    EXPECT_EQ(shared::PrintFontName.toString(), "Arial");
    EXPECT_EQ(shared::PrintFontSize.toNumber(), 14);
    EXPECT_EQ(qint32(shared::PrintFontColor.toNumber()), data::WindowTextColor);
    // The entry lines take the bold but keep their own point size, while the page uses the whole
    // chosen font.
    EXPECT_EQ(lineBoxes(c, 0)->font().pointSize(), boxSize);
    EXPECT_TRUE(lineBoxes(c, 0)->font().bold());
    EXPECT_EQ(run(c, "Call Ann")->font.name, "Arial");
    EXPECT_EQ(run(c, "Call Ann")->font.size, 14);

    chosen.color = QColor(255, 0, 0);
    dialogs().expectFont(chosen);
    c.chooseDataFont();
    // Red is stored as 255, with red in the low byte.
    EXPECT_EQ(qint32(shared::PrintFontColor.toNumber()), 255);
    EXPECT_EQ(run(c, "Call Ann")->color, QColor(255, 0, 0));
}

TEST_F(CalendarTest, EnlargeAndNormalRestoreThePreview)
{
    CalendarMakerWindow& c = open();
    // The normal width and left edge are recorded so that Normal can be checked to restore them
    // within 15 twips.
    const int width = platform::widthTwips(*pagePreview(c));
    const int left = platform::leftTwips(*pagePreview(c));
    EXPECT_NEAR(c.testState().previewNormalWidth, width, 15);
    c.toggleEnlarged();
    EXPECT_EQ(enlargeButton(c)->text(), "Normal");
    EXPECT_NEAR(platform::leftTwips(*pagePreview(c)), 115, 15);
    EXPECT_NEAR(platform::widthTwips(*pagePreview(c)), platform::widthTwips(*mainPanel(c)) - 190, 15);
    // While enlarged, the preview fits the page width, and the chooser and the picker are hidden.
    EXPECT_EQ(pagePreview(c)->zoom(), print::PrintPreview::ZoomPageWidth);
    EXPECT_TRUE(importChooser(c)->isHidden());
    EXPECT_TRUE(datePicker(c)->isHidden());

    // Auto Size while enlarged leaves the chooser hidden.
    c.autoSize();
    EXPECT_TRUE(importChooser(c)->isHidden());

    c.toggleEnlarged();
    EXPECT_EQ(enlargeButton(c)->text(), "Enlarge");
    EXPECT_NEAR(platform::widthTwips(*pagePreview(c)), width, 15);
    EXPECT_NEAR(platform::leftTwips(*pagePreview(c)), left, 15);
    EXPECT_EQ(pagePreview(c)->zoom(), print::PrintPreview::ZoomWholePage);
    EXPECT_FALSE(importChooser(c)->isHidden());
    EXPECT_FALSE(datePicker(c)->isHidden());
}

TEST_F(CalendarTest, AutoSizeFitsEighteenLettersToADayColumn)
{
    // Two starting sizes, one small and one large, must end at the same fitted size.
    for (const int start : {8, 30}) {
        SCOPED_TRACE(start);
        writeFile("202612.Fil",
                  monthFile({{12, 1, "Call Ann"}}, {"\"Times New Roman\"", QByteArray::number(start), "#FALSE#",
                                                    "#FALSE#", "#FALSE#", "#FALSE#", "-2147483640"}));
        CalendarMakerWindow& c = open();
        ASSERT_EQ(shared::PrintFontSize.toNumber(), start);
        c.autoSize();
        // The fit is measured with the preview's own writer.
        EXPECT_EQ(shared::PrintFontSize.toNumber(), expectedFit(pagePreview(c)->writer()));
        EXPECT_EQ(c.testState().maxLineChars, 18);
        EXPECT_EQ(c.testState().entriesChanged, 1);  // the fitted size is saved with the month
        EXPECT_EQ(run(c, "Call Ann")->font.size, shared::PrintFontSize.toNumber());
        EXPECT_FALSE(importChooser(c)->isHidden());
        // Clearing the changed count lets the window close without asking.
        c.testState().entriesChanged = 0;
        c.close();
        settle();
    }
}

TEST_F(CalendarTest, AutoSizeNeverReplacesUnsavedLines)
{
    writeFile("202612.Fil", monthFile({{12, 1, "saved"}}, defaultFontLines()));
    CalendarMakerWindow& c = open();
    lineBoxes(c, 0)->setText("unsaved");
    // The unsaved line stays, the line length still becomes 18, and the month stays marked
    // changed.
    c.autoSize();
    EXPECT_EQ(c.monthLine(12, 1), "unsaved");
    EXPECT_EQ(c.testState().maxLineChars, 18);
    EXPECT_EQ(c.testState().entriesChanged, 1);
}

TEST_F(CalendarTest, AutoSizeOnAMonthNeverSavedChangesOnlyTheLineLength)
{
    CalendarMakerWindow& c = open();
    c.testState().maxLineChars = 30;
    const double size = shared::PrintFontSize.toNumber();
    c.autoSize();
    // With no file for the month, only the line length changes, to 0; the font size and the
    // changed count are untouched.
    EXPECT_EQ(c.testState().maxLineChars, 0);
    EXPECT_EQ(shared::PrintFontSize.toNumber(), size);
    EXPECT_EQ(c.testState().entriesChanged, 0);
}
