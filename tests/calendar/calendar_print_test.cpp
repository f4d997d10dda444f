// Print, copy, the data font, Enlarge and Normal, and Auto Size.

#include "calendar_fixture.h"

#include "platform/services.h"
#include "platform/widgets/month_view.h"
#include "platform/widgets/window_geometry.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace {

// The largest whole size at which 18 "n" fit a seventh of the page, as the writer measures.
int expectedFit(print::PageWriter w)
{
    const QString run(18, u'n');
    const double column = w.pageWidth() / 7;
    int best = 6;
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
    Calendar& c = open();
    const QString pdf = path("calendar.pdf");
    printer().expectPrint({platform::PrintOutcome::Printed, pdf});
    c.cmdPrint_Click();
    EXPECT_EQ(printer().pendingCount(), 0);
    ASSERT_EQ(printer().jobs.size(), 1);
    EXPECT_EQ(printer().jobs[0].pageCount, 1);
    EXPECT_EQ(printer().jobs[0].title, "Calendar");  // the job, and the PDF file it may become, named for the report
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    // What went to the printer is the page the model holds.
    ASSERT_TRUE(run(c, "December 2026"));
    ASSERT_TRUE(run(c, "Call Ann"));
    EXPECT_NEAR(run(c, "Call Ann")->x, 10242.7, 0.1);

    printer().expectPrint({platform::PrintOutcome::Failed, {}});
    dialogs().expectMessage(platform::OK);
    c.mOprint->trigger();
    EXPECT_EQ(dialogs().lastMessage().title, "Print");
}

TEST_F(CalendarTest, CopyTellsOnlyAfterThePageReachedTheClipboard)
{
    Calendar& c = open();
    dialogs().expectMessage(platform::OK);
    c.mOCopy_Click();
    EXPECT_FALSE(clipboard().image().isNull());
    const platform::MessageBox box = dialogs().lastMessage();
    EXPECT_EQ(box.text, "Current Calendar has been copied to the Windows Clipboard.");
    EXPECT_EQ(box.title, "Copy Option");
    EXPECT_EQ(box.icon, platform::Icon::Information);

    // A copy that fails never claims success.
    c.vp->writer().clear();
    dialogs().expectMessage(platform::OK);
    c.mOCopy_Click();
    EXPECT_NE(dialogs().lastMessage().text, box.text);
    EXPECT_EQ(dialogs().lastMessage().icon, platform::Icon::Exclamation);
}

TEST_F(CalendarTest, DataFontCancelChangesNothingAndOkMarksTheMonthChanged)
{
    writeFile("202612.Fil", monthFile({{12, 1, "Call Ann"}}, defaultFontLines()));
    Calendar& c = open();
    const int boxSize = c.Text1[0]->font().pointSize();
    dialogs().expectFont(std::nullopt);
    c.Command3_Click();
    EXPECT_EQ(c.EntriesChanged, 0);
    EXPECT_EQ(Common1::PrintFontName.toString(), "Times New Roman");
    EXPECT_EQ(qint32(Common1::PrintFontColor.toNumber()), data::WindowTextColor);

    platform::FontChoice chosen{"Arial", 14, true, false, false, false, Qt::black};
    chosen.color = dialogs().shown().last().fontStart.color;  // the colour left as it was
    dialogs().expectFont(chosen);
    c.Command3_Click();
    EXPECT_EQ(c.EntriesChanged, 1);
    EXPECT_EQ(Common1::PrintFontName.toString(), "Arial");
    EXPECT_EQ(Common1::PrintFontSize.toNumber(), 14);
    EXPECT_EQ(qint32(Common1::PrintFontColor.toNumber()), data::WindowTextColor);
    EXPECT_EQ(c.Text1[0]->font().pointSize(), boxSize);
    EXPECT_TRUE(c.Text1[0]->font().bold());
    EXPECT_EQ(run(c, "Call Ann")->font.name, "Arial");
    EXPECT_EQ(run(c, "Call Ann")->font.size, 14);

    chosen.color = QColor(255, 0, 0);
    dialogs().expectFont(chosen);
    c.Command3_Click();
    EXPECT_EQ(qint32(Common1::PrintFontColor.toNumber()), 255);
    EXPECT_EQ(run(c, "Call Ann")->color, QColor(255, 0, 0));
}

TEST_F(CalendarTest, EnlargeAndNormalRestoreThePreview)
{
    Calendar& c = open();
    const int width = platform::widthTwips(*c.vp);
    const int left = platform::leftTwips(*c.vp);
    EXPECT_NEAR(Common1::PreviewNormalWidth, width, 15);
    c.SSCommand1_Click();
    EXPECT_EQ(c.SSCommand1->text(), "Normal");
    EXPECT_NEAR(platform::leftTwips(*c.vp), 115, 15);
    EXPECT_NEAR(platform::widthTwips(*c.vp), platform::widthTwips(*c.Panel3D1) - 190, 15);
    EXPECT_EQ(c.vp->zoom(), print::PrintPreview::ZoomPageWidth);
    EXPECT_TRUE(c.Combo1->isHidden());
    EXPECT_TRUE(c.MonthView1->isHidden());

    // Auto Size while enlarged leaves the chooser hidden.
    c.SSCommand2_Click();
    EXPECT_TRUE(c.Combo1->isHidden());

    c.SSCommand1_Click();
    EXPECT_EQ(c.SSCommand1->text(), "Enlarge");
    EXPECT_NEAR(platform::widthTwips(*c.vp), width, 15);
    EXPECT_NEAR(platform::leftTwips(*c.vp), left, 15);
    EXPECT_EQ(c.vp->zoom(), print::PrintPreview::ZoomWholePage);
    EXPECT_FALSE(c.Combo1->isHidden());
    EXPECT_FALSE(c.MonthView1->isHidden());
}

TEST_F(CalendarTest, AutoSizeFitsEighteenLettersToADayColumn)
{
    for (const int start : {8, 30}) {
        SCOPED_TRACE(start);
        writeFile("202612.Fil",
                  monthFile({{12, 1, "Call Ann"}}, {"\"Times New Roman\"", QByteArray::number(start), "#FALSE#",
                                                    "#FALSE#", "#FALSE#", "#FALSE#", "-2147483640"}));
        Calendar& c = open();
        ASSERT_EQ(Common1::PrintFontSize.toNumber(), start);
        c.SSCommand2_Click();
        EXPECT_EQ(Common1::PrintFontSize.toNumber(), expectedFit(c.vp->writer()));
        EXPECT_EQ(c.MaxLineChars, 18);
        EXPECT_EQ(c.EntriesChanged, 1);  // the fitted size is saved with the month
        EXPECT_EQ(run(c, "Call Ann")->font.size, Common1::PrintFontSize.toNumber());
        EXPECT_FALSE(c.Combo1->isHidden());
        c.EntriesChanged = 0;
        c.close();
        settle();
    }
}

TEST_F(CalendarTest, AutoSizeNeverReplacesUnsavedLines)
{
    writeFile("202612.Fil", monthFile({{12, 1, "saved"}}, defaultFontLines()));
    Calendar& c = open();
    c.Text1[0]->setText("unsaved");
    c.SSCommand2_Click();
    EXPECT_EQ(c.monthLine(12, 1), "unsaved");
    EXPECT_EQ(c.MaxLineChars, 18);
    EXPECT_EQ(c.EntriesChanged, 1);
}

TEST_F(CalendarTest, AutoSizeOnAMonthNeverSavedChangesOnlyTheLineLength)
{
    Calendar& c = open();
    c.MaxLineChars = 30;
    const double size = Common1::PrintFontSize.toNumber();
    c.SSCommand2_Click();
    EXPECT_EQ(c.MaxLineChars, 0);
    EXPECT_EQ(Common1::PrintFontSize.toNumber(), size);
    EXPECT_EQ(c.EntriesChanged, 0);
}
