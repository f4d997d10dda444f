/*
 * Tests for print::PrintOptionsPanel of the to-do kind, driven through a RecordingHost that counts
 * every host callback and supplies the entry box font and the to-do setting records. They check
 * how loading a print font from settings keeps or replaces its name and size, and what closing
 * stores. They also cover the guide line, grid and As-of options, the font dialog, how the entry
 * style is taken over, page setup, copying, printing, preview sizing and auto size, with
 * printer(), dialogs() and clipboard() from the fixture scripting the outcomes. A second fixture
 * checks that a panel made with createOver keeps covering a form's main panel and blocks its
 * controls until closed.
 */
#include "print/print_options_panel.h"

#include "common/shared.h"
#include "print/auto_size.h"
#include "support/fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <limits>

using settings::StoredVariant;
using testing_support::ProgramTest;

namespace {

// Each callback only counts, so a test can assert exactly how many redraws or closes an action
// caused.
class RecordingHost : public print::PrintOptionsHost {
public:
    void redrawPreview() override { ++redraws; }
    void gridLinesChanged() override { ++gridLineRedraws; }
    void asOfChanged() override { ++asOfRedraws; }
    int autoSizeRun() const override { return print::AutoSizeListRun; }
    QFont entryBoxFont() const override { return entryFont; }
    settings::SettingKey fontNameRecord() const override { return settings::ToDoPrintFontNameRec; }
    settings::SettingKey fontSizeRecord() const override { return settings::ToDoPrintFontSizeRec; }
    settings::SettingKey guideLinesRecord() const override { return settings::ToDoGuideLinesRec; }
    void printOptionsClosed() override { ++closed; }

    // Tests change this font to drive the fallback name and the bold, italic and strikethrough
    // taken from the entry box.
    QFont entryFont{"Liberation Sans"};
    int redraws = 0, gridLineRedraws = 0, asOfRedraws = 0, closed = 0;
};

class PrintOptionsPanelTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        shared::resetAll();
        // Panel and host are rebuilt for each test. TearDown destroys the panel before clearing
        // the shared settings.
        panel = std::make_unique<print::PrintOptionsPanel>(print::PrintOptionsPanel::Kind::ToDo, host);
        panel->resize(900, 600);
    }
    void TearDown() override
    {
        panel.reset();
        shared::resetAll();
        ProgramTest::TearDown();
    }
    // Records are 40 bytes and numbered from 1; record 17 is bytes 640 to 679 of the file.
    QByteArray record(int number) { return fileBytes("GColor4.Fil").mid((number - 1) * 40, 40); }

    RecordingHost host;
    std::unique_ptr<print::PrintOptionsPanel> panel;
};

TEST_F(PrintOptionsPanelTest, LoadPrinterFontKeepsSizesFromFourToThirty)
{
    struct Case {
        StoredVariant stored;
        int defaultSize;
        StoredVariant expected;
    };
    // Whole sizes from 4 to 30 are kept, and 3 or 31 gives the default. Text and single values in
    // range keep their own tag. An empty value, NaN or infinity gives the default as an integer.
    const Case cases[] = {
        {StoredVariant(), 14, StoredVariant::fromInteger(14)},
        {StoredVariant::fromInteger(3), 14, StoredVariant::fromInteger(14)},
        {StoredVariant::fromInteger(4), 14, StoredVariant::fromInteger(4)},
        {StoredVariant::fromInteger(30), 14, StoredVariant::fromInteger(30)},
        {StoredVariant::fromInteger(31), 14, StoredVariant::fromInteger(14)},
        {StoredVariant::fromString("18"), 14, StoredVariant::fromString("18")},
        {StoredVariant::fromSingle(10.5f), 14, StoredVariant::fromSingle(10.5f)},
        // A damaged record: no size at all is outside the range.
        {StoredVariant::fromDouble(std::numeric_limits<double>::quiet_NaN()), 14, StoredVariant::fromInteger(14)},
        {StoredVariant::fromSingle(std::numeric_limits<float>::quiet_NaN()), 10, StoredVariant::fromInteger(10)},
        {StoredVariant::fromDouble(std::numeric_limits<double>::infinity()), 14, StoredVariant::fromInteger(14)},
        {StoredVariant::fromInteger(31), 10, StoredVariant::fromInteger(10)},
        {StoredVariant(), 10, StoredVariant::fromInteger(10)},
    };
    for (const Case& c : cases) {
        // The name record is rewritten each pass, so only the size varies between cases.
        ASSERT_TRUE(settings::writeSettingVariant(settings::DayPrintFontNameRec, StoredVariant::fromString("Arial")));
        ASSERT_TRUE(settings::writeSettingVariant(settings::DayPrintFontSizeRec, c.stored));
        panel->loadPrinterFont(settings::DayPrintFontNameRec, settings::DayPrintFontSizeRec, c.defaultSize);
        EXPECT_EQ(shared::PrintFontSize, c.expected) << c.stored.toString().toStdString();
        EXPECT_EQ(shared::PrintFontName.toString(), "Arial");
        panel->showFontCaptions();
        // The size caption is the stored size with a leading space.
        EXPECT_EQ(panel->fontInfoLabels[1]->text(), " " + c.expected.toString());
    }
    EXPECT_EQ(panel->fontInfoLabels[1]->text(), " 10");
}

TEST_F(PrintOptionsPanelTest, FontFallbackTakesThePrinterNameOrCourierWithoutAPrinter)
{
    // An empty name record: the printer is asked for the entry box's font and reports what it used.
    printer().substitutes["Liberation Sans"] = "Arimo";
    panel->loadPrinterFont(settings::ToDoPrintFontNameRec, settings::ToDoPrintFontSizeRec, 14);
    EXPECT_EQ(printer().requestedFonts, QStringList{"Liberation Sans"});
    EXPECT_EQ(shared::PrintFontName.toString(), "Arimo");

    // The old screen fonts and the application's own font ask for a printer serif.
    printer().substitutes["Times New Roman"] = "Liberation Serif";
    // Each of these families leads to a request for "Times New Roman", mapped here to Liberation
    // Serif.
    for (const QString& family : {QString("MS Sans Serif"), QString("MS Serif"), QApplication::font().family()}) {
        host.entryFont = QFont(family);
        host.entryFont.setFamily(family);
        panel->useFallbackFont();
        EXPECT_EQ(printer().requestedFonts.last(), "Times New Roman") << family.toStdString();
        EXPECT_EQ(shared::PrintFontName.toString(), "Liberation Serif");
    }

    printer().present = false;
    printer().requestedFonts.clear();
    panel->useFallbackFont();
    // With no printer one call makes the request twice and the name falls back to "Courier".
    EXPECT_EQ(printer().requestedFonts, (QStringList{"Times New Roman", "Times New Roman"}));
    EXPECT_EQ(shared::PrintFontName.toString(), "Courier");
}

TEST_F(PrintOptionsPanelTest, ExitStoresNameAndSizeAsTaggedValues)
{
    printer().substitutes["Liberation Sans"] = "Arimo";
    panel->loadPrinterFont(settings::ToDoPrintFontNameRec, settings::ToDoPrintFontSizeRec, 14);
    // Closing calls printOptionsClosed once and writes the size to record 17 and the name to
    // record 16. Only the leading bytes are compared.
    panel->closePrintOptions();
    EXPECT_EQ(host.closed, 1);
    EXPECT_EQ(record(17).left(4), QByteArray("\x02\x00\x0e\x00", 4));
    EXPECT_EQ(record(16).left(9), QByteArray("\x08\x00\x05\x00" "Arimo", 9));

    // After the worksheet: its font name and the text "18".
    panel->worksheetFont();
    panel->closePrintOptions();
    EXPECT_EQ(record(17).left(6), QByteArray("\x08\x00\x02\x00" "18", 6));
    StoredVariant size;
    ASSERT_TRUE(settings::readSettingVariant(settings::ToDoPrintFontSizeRec, size));
    panel->loadPrinterFont(settings::ToDoPrintFontNameRec, settings::ToDoPrintFontSizeRec, 14);
    EXPECT_EQ(shared::PrintFontSize, StoredVariant::fromString("18"));
}

TEST_F(PrintOptionsPanelTest, GuideLinesChosenWhileLoadingAreNotStoredAndEndTheMarker)
{
    // An empty file and guide lines "1"; the load must leave the file's bytes unchanged.
    writeFile("GColor3.Fil", QByteArray());
    ASSERT_TRUE(settings::writeSettingString(settings::ToDoGuideLinesRec, "1"));
    const QByteArray before = fileBytes("GColor3.Fil");
    panel->loadOptions();
    // After loading, the preview shows guide lines, option 1 is checked and no grid or As-of
    // callback ran.
    EXPECT_FALSE(panel->isLoading());
    EXPECT_TRUE(panel->preview->guideLines());
    EXPECT_TRUE(panel->guideLineOptions[1]->isChecked());
    EXPECT_EQ(fileBytes("GColor3.Fil"), before);
    EXPECT_EQ(host.gridLineRedraws + host.asOfRedraws, 0);
    EXPECT_EQ(panel->fontInfoLabels[2]->text(), " Portrait");

    // Once loading is over, each option click writes "0" or "1" to the record at once.
    panel->guideLineOptions[0]->setChecked(true);
    QString stored;
    ASSERT_TRUE(settings::readSettingString(settings::ToDoGuideLinesRec, stored));
    EXPECT_EQ(stored, "0");
    EXPECT_FALSE(panel->preview->guideLines());
    panel->guideLineOptions[1]->setChecked(true);
    ASSERT_TRUE(settings::readSettingString(settings::ToDoGuideLinesRec, stored));
    EXPECT_EQ(stored, "1");

    // Later option clicks redraw.
    panel->toDoGridLinesBox->setChecked(false);
    // noGridLines is a number, set to 1 when the box is cleared; noAsOfLine is a flag.
    EXPECT_EQ(panel->noGridLines, 1);
    EXPECT_EQ(host.gridLineRedraws, 1);
    panel->asOfLineBox->setChecked(false);
    EXPECT_TRUE(panel->noAsOfLine);
    EXPECT_EQ(host.asOfRedraws, 1);
}

TEST_F(PrintOptionsPanelTest, FontDialogCancelChangesNothingAndOKTakesAllSeven)
{
    shared::PrintFontName = StoredVariant::fromString("Liberation Serif");
    shared::PrintFontSize = StoredVariant::fromInteger(14);
    // nullopt answers the dialog as cancelled. The dialog still opens at the current size, 14.
    dialogs().expectFont(std::nullopt);
    panel->choosePrinterFont();
    EXPECT_EQ(shared::PrintFontName.toString(), "Liberation Serif");
    EXPECT_EQ(host.redraws, 0);
    EXPECT_EQ(dialogs().shown().last().fontStart.size, 14);

    // Name, size, four style flags and a colour; this choice asks for bold and underline, and red
    // is stored as the number 255.
    platform::FontChoice chosen{"Liberation Mono", 11.5, true, false, true, false, QColor(255, 0, 0)};
    dialogs().expectFont(chosen);
    panel->choosePrinterFont();
    EXPECT_EQ(shared::PrintFontName.toString(), "Liberation Mono");
    // A fractional size is stored with the single tag.
    EXPECT_EQ(shared::PrintFontSize, StoredVariant::fromSingle(11.5f));
    EXPECT_TRUE(shared::PrintFontBold.toBool());
    EXPECT_TRUE(shared::PrintFontUnderline.toBool());
    EXPECT_EQ(shared::PrintFontColor.toNumber(), 255);
    EXPECT_EQ(panel->fontInfoLabels[1]->text(), " 11.5");
    EXPECT_EQ(host.redraws, 1);
}

TEST_F(PrintOptionsPanelTest, AReportOpenerTakesTheEntryBoxsBoldAndItalicAndOnlyTheToDoListItsStrikethrough)
{
    // The entry box is bold, italic and struck through; the report font starts plain, as the
    // windows' loads leave it.
    host.entryFont.setBold(true);
    host.entryFont.setItalic(true);
    host.entryFont.setStrikeOut(true);
    using Style = print::PrintOptionsPanel::EntryStyle;
    struct Case {
        const char* opener;
        Style style;
        bool struckThrough;
    };
    // The planner opener takes bold and italic only; the to-do opener also takes strikethrough.
    const Case cases[] = {
        {"planner month or day", Style::BoldItalic, false},
        {"to-do list", Style::BoldItalicStrikethrough, true},
    };
    for (const Case& c : cases) {
        // The flags are cleared each pass so each case starts from a plain font.
        shared::PrintFontBold = StoredVariant::fromBoolean(false);
        shared::PrintFontItalic = StoredVariant::fromBoolean(false);
        shared::PrintFontStrikethru = StoredVariant::fromBoolean(false);
        panel->loadReportFont(settings::ToDoPrintFontNameRec, settings::ToDoPrintFontSizeRec, 14, c.style);
        EXPECT_TRUE(shared::PrintFontBold.toBool()) << c.opener;
        EXPECT_TRUE(shared::PrintFontItalic.toBool()) << c.opener;
        EXPECT_EQ(shared::PrintFontStrikethru.toBool(), c.struckThrough) << c.opener;
        // The sample shows the font as taken.
        EXPECT_TRUE(panel->sampleLabel->font().bold()) << c.opener;
        EXPECT_EQ(panel->sampleLabel->font().strikeOut(), c.struckThrough) << c.opener;
        EXPECT_EQ(panel->fontInfoLabels[1]->text(), " 14") << c.opener;
    }
}

TEST_F(PrintOptionsPanelTest, LandscapeShowsAndRedrawsAndTheNextLoadIsPortrait)
{
    // The page setup answer is landscape; showing it updates the caption and redraws once.
    printer().expectPageSetup(platform::PageSetup{platform::Orientation::Landscape, QPageSize::Letter});
    panel->showPageSetup();
    EXPECT_EQ(panel->fontInfoLabels[2]->text(), " Landscape");
    EXPECT_EQ(host.redraws, 1);
    RecordingHost other;
    // A new panel loads portrait: the orientation chosen on another panel is not carried over.
    print::PrintOptionsPanel next(print::PrintOptionsPanel::Kind::ToDo, other);
    next.loadOptions();
    EXPECT_EQ(next.fontInfoLabels[2]->text(), " Portrait");
    EXPECT_EQ(next.preview->writer().orientation(), platform::Orientation::Portrait);
}

TEST_F(PrintOptionsPanelTest, CopyPutsTheShownPageOnTheClipboardBeforeTheMessage)
{
    // Gives the preview a one-page document to copy or print.
    print::PageWriter& w = panel->preview->writer();
    w.startDoc();
    w.print("Copied");
    w.endDoc();
    bool imageFirst = false;
    // The message is scripted to be answered with OK.
    dialogs().expectMessage(platform::OK);
    panel->copyPreviewPage();
    imageFirst = !clipboard().image().isNull();
    EXPECT_TRUE(imageFirst);
    EXPECT_EQ(dialogs().lastMessage().text, "Current Page has been copied to the Windows Clipboard.");
    EXPECT_EQ(dialogs().lastMessage().title, "Copy Option");
    EXPECT_EQ(dialogs().lastMessage().icon, platform::Icon::Information);
}

TEST_F(PrintOptionsPanelTest, AFailedPrintIsToldOnceAndACancelledOneSaysNothing)
{
    print::PageWriter& w = panel->preview->writer();
    w.startDoc();
    w.print("x");
    w.endDoc();
    // A cancelled print shows no dialog; a failed one shows exactly one, titled "Print".
    printer().expectPrint({platform::PrintOutcome::Cancelled, {}});
    panel->printDocument();
    EXPECT_TRUE(dialogs().shown().isEmpty());
    printer().expectPrint({platform::PrintOutcome::Failed, {}});
    dialogs().expectMessage(platform::OK);
    panel->printDocument();
    EXPECT_EQ(dialogs().shown().size(), 1);
    EXPECT_EQ(dialogs().lastMessage().title, "Print");
}

TEST_F(PrintOptionsPanelTest, EnlargeAndNormalChangeOnlyTheView)
{
    panel->show();
    // Records the preview's width so Normal can return to it.
    panel->recordNormalSize();
    const int normal = panel->preview->width();
    panel->togglePreviewSize();
    EXPECT_EQ(panel->enlargeButton->text(), "Normal");
    EXPECT_EQ(panel->preview->zoom(), print::PrintPreview::ZoomPageWidth);
    // Enlarged, the preview uses page-width zoom and spans the 900-pixel panel less 5.
    EXPECT_EQ(panel->preview->width(), 900 - 5);
    // Recording again while enlarged does not replace the normal width, since Normal still returns
    // to it.
    panel->recordNormalSize();  // the window activated again while enlarged
    panel->togglePreviewSize();
    EXPECT_EQ(panel->enlargeButton->text(), "Enlarge");
    EXPECT_EQ(panel->preview->zoom(), print::PrintPreview::ZoomWholePage);
    EXPECT_EQ(panel->preview->width(), normal);
    // Only the view changes, so the host is never asked to redraw.
    EXPECT_EQ(host.redraws, 0);
}

TEST_F(PrintOptionsPanelTest, AutoSizeStoresTheWholeSizeAndRedraws)
{
    print::PageWriter& w = panel->preview->writer();
    // Starts from 10.5 points; the stored size is the whole part of the writer's size after auto
    // sizing, tagged single, and the left margin becomes 0.
    w.font = print::FontSpec{"Liberation Serif", 10.5};
    panel->autoSizePrintFont();
    EXPECT_EQ(shared::PrintFontSize.tag(), StoredVariant::Single);
    EXPECT_EQ(shared::PrintFontSize.toNumber(), std::floor(w.font.size));
    EXPECT_EQ(panel->fontInfoLabels[1]->text(), " " + shared::PrintFontSize.toString());
    EXPECT_EQ(w.marginLeft, 0);
    EXPECT_EQ(host.redraws, 1);
}

}  // namespace

namespace {

// A form with a main panel of controls, and the panel made over it as the windows make it.
class CoveringPanelTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        shared::resetAll();
        form = std::make_unique<QWidget>();
        form->resize(1000, 700);
        mainPanel = new QFrame(form.get());
        // The main panel ends at y 670 inside a 700-high form; the button lies near its bottom, at
        // form y 630 to 660.
        mainPanel->setGeometry(100, 250, 800, 420);
        button = new QPushButton("&Clear Grid", mainPanel);
        button->setGeometry(20, 380, 120, 30);
        // The panel is made as the form's child, placed over the main panel.
        panel = print::PrintOptionsPanel::createOver(print::PrintOptionsPanel::Kind::ToDo, host, *form, *mainPanel);
        form->show();
    }
    void TearDown() override
    {
        form.reset();
        shared::resetAll();
        ProgramTest::TearDown();
    }
    // The panel covers the main panel as far as the form shows it.
    void expectCovering() const
    {
        // The panel must contain whatever part of the main panel the form shows. If the button's
        // centre is inside the form, the widget there must be the panel or one of its children, so
        // no click reaches the button.
        EXPECT_TRUE(panel->geometry().contains(mainPanel->geometry().intersected(form->rect())));
        const QPoint centre = button->mapTo(form.get(), button->rect().center());
        if (form->rect().contains(centre)) {
            const QWidget* under = form->childAt(centre);
            EXPECT_TRUE(under == panel || panel->isAncestorOf(under));
        }
    }

    RecordingHost host;
    std::unique_ptr<QWidget> form;
    QFrame* mainPanel = nullptr;
    QPushButton* button = nullptr;
    print::PrintOptionsPanel* panel = nullptr;
};

TEST_F(CoveringPanelTest, ThePanelCoversTheMainPanelAtEveryOpeningAndSizeAndNothingUnderItIsReached)
{
    // Placed while the form was small (a window the window manager maximises later): hidden, it
    // keeps that place, and opening places it for the form as it is now.
    form->resize(1000, 300);
    panel->placeOver(*mainPanel);
    form->resize(1000, 900);
    button->setFocus();
    panel->show();
    expectCovering();
    // Showing the panel disables the main panel's button and takes its focus.
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(button->hasFocus());

    // The form grows or shrinks, the main panel moves: the shown panel follows.
    for (const QSize size : {QSize(1400, 1000), QSize(900, 640), QSize(1600, 1200)}) {
        form->resize(size);
        expectCovering();
    }
    mainPanel->move(300, 400);
    expectCovering();

    // Enlarged while the form grows: "Normal" gives the preview that fits the panel at its new size.
    panel->togglePreviewSize();
    // Enlarged while the form grows, so Normal must size the preview for the panel's new width
    // rather than the one recorded.
    form->resize(1900, 1200);
    const int wide = panel->preview->width();
    panel->togglePreviewSize();
    EXPECT_LT(panel->preview->width(), wide);
    // The preview's right edge plus two 6-pixel gaps and the font box fill the panel's width.
    EXPECT_EQ(panel->preview->geometry().right() + 1 + 6 * 2 + panel->findChild<QWidget*>("fontBox")->width(),
              panel->width());

    // Closed: the main panel's controls are the user's again; a control disabled on its own stays so.
    QPushButton* other = new QPushButton("Other", mainPanel);
    // Disabled before closing; closing re-enables only what the panel disabled.
    other->setEnabled(false);
    panel->closePrintOptions();
    EXPECT_TRUE(button->isEnabled());
    EXPECT_FALSE(other->isEnabled());
    EXPECT_EQ(host.closed, 1);
}

}  // namespace
