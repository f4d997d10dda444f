/*
 * Tests the to-do window's printing: the bar and side buttons open a print options panel whose
 * preview holds a document of pages made of text runs and rules, and the tests read that document
 * to check what the list report and the worksheet draw. The panel's options redraw the preview,
 * while it shows the menus and grid editing are off, and Esc, F1 and the side toolbar act
 * differently until it closes. A fake printer records page setups and jobs, so paper sizes and the
 * PDF written can be checked, and one fixture runs the panel in the smaller window.
 */
#include "todo_fixture.h"

#include "common/settings_store.h"
#include "platform/printer.h"
#include "print/auto_size.h"
#include "print/page_model.h"
#include "print/print_options_panel.h"
#include "print/todo_reports.h"
#include "support/pdf_pages.h"
#include "support/text_fit.h"
#include "support/todo_window_controls.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

using namespace testing_support::todo_window;

using settings::StoredVariant;

namespace {

// The texts of page `page` (from 1) of the preview's document, in the order they were placed.
QStringList pageTexts(ToDoWindow& w, int page = 1)
{
    QStringList out;
    const print::Document& doc = printOptions(w)->preview->writer().document();
    // Pages count from 1, and a page past the end gives an empty list instead of failing.
    if (page > int(doc.pages.size())) return out;
    // Only text runs are kept; rules and any other items are skipped.
    for (const print::Item& item : doc.pages[size_t(page - 1)].items)
        if (auto* run = std::get_if<print::TextRun>(&item)) out << run->text;
    return out;
}

int ruleCount(ToDoWindow& w)
{
    int n = 0;
    // Counts rule items over every page of the preview's document.
    for (const print::Page& page : printOptions(w)->preview->writer().document().pages)
        for (const print::Item& item : page.items) n += std::holds_alternative<print::Rule>(item) ? 1 : 0;
    return n;
}

class ToDoPrintTest : public ToDoTest {
protected:
    QByteArray record(const char* file, int number, int length)
    {
        return fileBytes(file).mid((number - 1) * length, length);
    }
};

TEST_F(ToDoPrintTest, AGridWithoutItemsIsNotPrinted)
{
    // Dates without an item are no entry.
    writeFile("TODOActv.FIL", toDoFile({{"", "Friday - Dec 11, 26", ""}}));
    ToDoWindow& w = open();
    dialogs().expectMessage(platform::OK);
    // Bar button 4 opens the list report; with no item it shows the notice instead, and the panel
    // stays hidden.
    QTest::mouseClick(barButtons(w, 4), Qt::LeftButton);
    ASSERT_EQ(dialogs().shown().size(), 1);
    const platform::MessageBox& box = dialogs().lastMessage();
    EXPECT_EQ(box.text, "There are currently No Entries to Print!");
    EXPECT_EQ(box.title, "Print");
    EXPECT_EQ(box.icon, platform::Icon::Information);
    EXPECT_EQ(box.buttons, platform::Buttons::OKOnly);
    EXPECT_TRUE(printOptions(w)->isHidden());
    // Menus and grid editing stay as they were, because the panel never opened.
    EXPECT_TRUE(optionsMenu(w)->menuAction()->isEnabled());
    EXPECT_TRUE(editMenu(w)->menuAction()->isEnabled());
    EXPECT_TRUE(toDoGrid(w)->isEditable());
    EXPECT_EQ(w.statusText(), "To Do List");
    EXPECT_EQ(toDoGrid(w)->row(), 500);
    EXPECT_EQ(toDoGrid(w)->col(), 1);
}

TEST_F(ToDoPrintTest, TheListOpensOnTheGridsItems)
{
    // The only item in the last row is enough; blank items are left out of the report.
    QList<QStringList> rows(500);
    // An item of spaces is blank, so only row 500's item is printed.
    rows[2] = {"  ", "Friday - Dec 11, 26", ""};
    rows[499] = {"Pay the rent", "Friday - Dec 11, 26", "Saturday - Dec 12, 26"};
    writeFile("TODOActv.FIL", toDoFile(rows));
    // The family name heads the title: "Lee To Do List".
    shared::FamilyName = "Lee";
    // The font label shows the name the fake printer puts in place of Times New Roman, with a
    // leading space.
    printer().substitutes["Times New Roman"] = "Liberation Serif";
    ToDoWindow& w = open();
    barButtons(w, 4)->click();

    EXPECT_TRUE(dialogs().shown().isEmpty());
    ASSERT_FALSE(printOptions(w)->isHidden());
    EXPECT_EQ(w.statusText(), "Print");
    EXPECT_FALSE(optionsMenu(w)->menuAction()->isEnabled());
    EXPECT_FALSE(editMenu(w)->menuAction()->isEnabled());
    EXPECT_EQ(printOptions(w)->fontInfoLabels[0]->text(), " Liberation Serif");
    EXPECT_EQ(printOptions(w)->fontInfoLabels[1]->text(), " 14");
    // The panel shows the list report, not the worksheet.
    EXPECT_FALSE(printOptions(w)->worksheetShown);
    EXPECT_EQ(pageTexts(w), QStringList({"Lee To Do List", "As of  Saturday, December 12, 2026", "To Do Item",
                                         "To Do Date", "Actual Date", print::itemField("Pay the rent"),
                                         "Friday - Dec 11, 26", "Saturday - Dec 12, 26"}));
    EXPECT_GT(ruleCount(w), 0);

    // The options redraw the list: no "As of" date, then no lines.
    printOptions(w)->asOfLineBox->setChecked(false);
    EXPECT_EQ(pageTexts(w).at(1), "To Do Item");  // the empty "As of" line draws nothing
    EXPECT_FALSE(pageTexts(w).join('|').contains("As of"));
    printOptions(w)->toDoGridLinesBox->setChecked(false);
    EXPECT_EQ(ruleCount(w), 0);
    // Without the date and the rules the list still fits on one page.
    EXPECT_EQ(printOptions(w)->preview->writer().document().pages.size(), 1u);
}

TEST_F(ToDoPrintTest, PrintOptionsSwitchGridEditingOffUntilACellClick)
{
    writeFile("TODOActv.FIL", toDoFile({{"Milk", "", ""}, {"Tea", "", ""}}));
    ToDoWindow& w = open();
    clickCell(w, 2, 1);  // a picked cell
    ASSERT_EQ(toDoGrid(w)->highlight(), platform::Grid::Highlight::Always);
    printOptionsAction(w)->trigger();
    EXPECT_FALSE(toDoGrid(w)->isEditable());
    // Opening the options makes the grid read-only and turns its highlight off.
    EXPECT_EQ(toDoGrid(w)->highlight(), platform::Grid::Highlight::Never);

    // Delete while the panel shows never reaches the grid behind it.
    w.testState().editRow = 2;
    w.testState().editColumn = 1;
    toDoGrid(w)->setHighlight(platform::Grid::Highlight::Always);
    printOptions(w)->commandButtons[2]->setFocus();
    QTest::keyClick(printOptions(w)->commandButtons[2], Qt::Key_Delete);
    EXPECT_EQ(toDoGrid(w)->textAt(2, 1), "Tea");

    // Command button 2 leaves the options, and the grid stays read-only until a cell is clicked.
    printOptions(w)->commandButtons[2]->click();
    EXPECT_FALSE(toDoGrid(w)->isEditable());
    clickCell(w, 1, 1);
    EXPECT_TRUE(toDoGrid(w)->isEditable());
    // Nothing was edited, so the grid has no unsaved change.
    EXPECT_EQ(w.testState().gridChanged, 0);
}

TEST_F(ToDoPrintTest, EscF1AndTheSideToolbarWhileThePanelShows)
{
    writeFile("TODOActv.FIL", toDoFile({{"Milk", "", ""}}));
    ToDoWindow& w = open();
    sideButtons(w, 6)->trigger();  // Print Options
    ASSERT_FALSE(printOptions(w)->isHidden());

    QTest::keyClick(&w, Qt::Key_F1);
    helpAction(w)->trigger();
    // While the panel shows, F1 and the Help action both open topic 1014.
    EXPECT_EQ(help().topics, QList<int>({1014, 1014}));

    // Every one of the nine side buttons only beeps, Exit and Help too (Insert New Row is enabled
    // until the Options menu or the command itself turns it off).
    int enabled = 0;
    for (int i = 0; i < 9; ++i) {
        QAction* button = sideButtons(w, i);
        if (!button->isEnabled()) continue;
        ++enabled;
        button->trigger();
    }
    EXPECT_EQ(enabled, 9);
    // Nine beeps and no new help topic.
    EXPECT_EQ(sound().beeps, 9);
    EXPECT_EQ(help().topics.size(), 2);
    ASSERT_NE(forms.existing(), nullptr);

    // Esc: back to the normal size, then Exit Print Options (which stores the font), then Exit.
    const int normalWidth = printOptions(w)->preview->width();
    printOptions(w)->enlargeButton->click();
    EXPECT_EQ(printOptions(w)->enlargeButton->text(), "Normal");
    // The first Esc only brings the preview back to normal size; the panel stays.
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_EQ(printOptions(w)->enlargeButton->text(), "Enlarge");
    EXPECT_EQ(printOptions(w)->preview->width(), normalWidth);
    EXPECT_FALSE(printOptions(w)->isHidden());
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_TRUE(printOptions(w)->isHidden());
    EXPECT_EQ(w.statusText(), "To Do List");
    EXPECT_TRUE(optionsMenu(w)->menuAction()->isEnabled());
    EXPECT_TRUE(editMenu(w)->menuAction()->isEnabled());
    StoredVariant size;
    ASSERT_TRUE(settings::readSettingVariant(settings::ToDoPrintFontSizeRec, size));
    // Leaving the options stored the list's font size, 14.
    EXPECT_EQ(size, StoredVariant::fromInteger(14));
    QTest::keyClick(&w, Qt::Key_F1);
    // With the panel gone, F1 opens the window's own topic.
    EXPECT_EQ(help().topics.last(), 2009);
    QTest::keyClick(&w, Qt::Key_Escape);
    // The last Esc closes the window; settle lets its deletion run, so the form is gone.
    settle();
    EXPECT_EQ(forms.existing(), nullptr);
}

TEST_F(ToDoPrintTest, TheWorksheetOpensFromTheSideToolbarAndStoresItsFont)
{
    ToDoWindow& w = open();  // an empty grid: the worksheet needs no items
    // Side button 5 opens the worksheet, which needs no items, so no notice appears.
    sideButtons(w, 5)->trigger();
    EXPECT_TRUE(dialogs().shown().isEmpty());
    ASSERT_FALSE(printOptions(w)->isHidden());
    EXPECT_EQ(w.statusText(), "Print To Do Worksheet");
    // The "As of" box does not apply to the worksheet and is disabled.
    EXPECT_FALSE(printOptions(w)->asOfLineBox->isEnabled());
    EXPECT_EQ(printOptions(w)->fontInfoLabels[1]->text(), " 18");
    EXPECT_EQ(pageTexts(w),
              QStringList({"To Do Item Worksheet", "Priority", "To Do Item", "To Do Date", "Actual Date"}));
    const int rules = ruleCount(w);
    EXPECT_GT(rules, 0);

    // The grid-line box and Auto Size redraw the worksheet, never the list.
    printOptions(w)->toDoGridLinesBox->setChecked(false);
    EXPECT_EQ(ruleCount(w), 0);
    EXPECT_EQ(pageTexts(w).first(), "To Do Item Worksheet");
    // While the worksheet shows, Auto Size runs for the worksheet.
    EXPECT_EQ(w.autoSizeRun(), print::AutoSizeWorksheetRun);
    printOptions(w)->autoSizeButton->click();
    EXPECT_EQ(pageTexts(w).first(), "To Do Item Worksheet");

    printOptions(w)->commandButtons[2]->click();
    // Leaving the panel enables the box again and sets Auto Size back to the list run, as checked
    // below.
    EXPECT_TRUE(printOptions(w)->asOfLineBox->isEnabled());
    // Auto Size's worksheet size: the largest whole size at which 62 letters "n" are no wider than
    // the 8.5-inch sheet (12240 twips) with every margin at 0.
    const QString family = shared::PrintFontName.toString();
    int fitted = 0;
    // Keeps the last size that fits, so with width growing with size it ends on the largest; the
    // bounds below confirm the answer lies inside the range tried.
    for (int points = 1; points <= 100; ++points)
        if (platform::textWidthTwips(print::FontSpec{family, double(points)}.font(), QString(62, u'n')) <= 12240)
            fitted = points;
    ASSERT_GT(fitted, 1);
    ASSERT_LT(fitted, 100);
    StoredVariant size;
    ASSERT_TRUE(settings::readSettingVariant(settings::ToDoPrintFontSizeRec, size));
    // The stored font size is the fitted size.
    EXPECT_EQ(size.toNumber(), fitted);
    EXPECT_EQ(w.autoSizeRun(), print::AutoSizeListRun);
}

TEST_F(ToDoPrintTest, TheLoadSetsTheOptionsWithoutStoringThem)
{
    ASSERT_TRUE(settings::writeSettingString(settings::ToDoGuideLinesRec, "1"));
    // The settings file before opening, to show the load writes nothing to it.
    const QByteArray before = fileBytes("GColor3.Fil");
    ToDoWindow& w = open();
    EXPECT_EQ(fileBytes("GColor3.Fil"), before);
    EXPECT_FALSE(printOptions(w)->isLoading());
    // The stored "1" selects guide-line option 1 and turns guide lines on in the preview.
    EXPECT_TRUE(printOptions(w)->guideLineOptions[1]->isChecked());
    EXPECT_TRUE(printOptions(w)->preview->guideLines());
    EXPECT_TRUE(printOptions(w)->toDoGridLinesBox->isChecked());
    EXPECT_TRUE(printOptions(w)->asOfLineBox->isChecked());
    EXPECT_EQ(printOptions(w)->fontInfoLabels[2]->text(), " Portrait");
    // The panel has room for its whole options column, and the preview's normal size is recorded.
    EXPECT_GE(printOptions(w)->height(), printOptions(w)->minimumSizeHint().height());
    EXPECT_GT(printOptions(w)->normalPreviewWidthTwips(), 0);
    // The normal width is recorded at 15 twips per preview pixel.
    EXPECT_EQ(printOptions(w)->normalPreviewWidthTwips(), printOptions(w)->preview->width() * 15);

    // A later choice is stored.
    printOptions(w)->guideLineOptions[0]->setChecked(true);
    QString stored;
    ASSERT_TRUE(settings::readSettingString(settings::ToDoGuideLinesRec, stored));
    // Choosing option 0 writes "0" at once and turns the preview's guide lines off.
    EXPECT_EQ(stored.trimmed(), "0");
    EXPECT_FALSE(printOptions(w)->preview->guideLines());
}

TEST_F(ToDoPrintTest, TheReportsAreLaidOutOnThePrintersPaperAndTheJobAsksForIt)
{
    // A4 is 210 x 297 mm: 11905.5 x 16837.8 twips.
    constexpr double A4W = 210 / 25.4 * 1440, A4H = 297 / 25.4 * 1440;
    struct Case {
        const char* name;
        bool present;
        QPageSize::PageSizeId loaded;
        QPageSize::PageSizeId laidOut;
        double width, height;  // twips
    };
    const Case cases[] = {
        {"an A4 printer", true, QPageSize::A4, QPageSize::A4, A4W, A4H},
        {"a Letter printer", true, QPageSize::Letter, QPageSize::Letter, 12240, 15840},
        {"no printer", false, QPageSize::A4, QPageSize::Letter, 12240, 15840},
    };
    writeFile("TODOActv.FIL", toDoFile({{"Pay the rent", "Friday - Dec 11, 26", ""}}));
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Each case starts from a clean fake printer: its presence, its loaded paper, its jobs and
        // its shown setups.
        printer().present = k.present;
        printer().paper = k.loaded;
        printer().jobs.clear();
        printer().setupsShown.clear();
        ToDoWindow& w = open();
        barButtons(w, 4)->click();
        ASSERT_FALSE(printOptions(w)->isHidden());
        const print::Document& doc = printOptions(w)->preview->writer().document();
        // 20 twips of slack for rounding, as A4's width is 11905.5.
        EXPECT_NEAR(doc.sheet.width(), k.width, 20);
        EXPECT_NEAR(doc.sheet.height(), k.height, 20);
        EXPECT_EQ(doc.paper, doc.sheet);
        // The frame's right side is 100 twips in from the paper's edge.
        double right = 0;
        for (const print::Item& item : doc.pages.at(0).items)
            if (auto* rule = std::get_if<print::Rule>(&item)) right = std::max(right, rule->line.x1());
        EXPECT_NEAR(right, k.width - 100, 20);

        // Named by the width in whole twips: A4 gives "list-11905.pdf".
        const QString pdf = path(QString("list-%1.pdf").arg(int(k.width)));
        printer().expectPrint({platform::PrintOutcome::Printed, pdf});
        // Command button 4 prints, and the fake writes the PDF.
        printOptions(w)->commandButtons[4]->click();
        ASSERT_EQ(printer().jobs.size(), 1);
        // The job asks for the paper the report was laid out on, in portrait.
        const platform::PageSetup asked{platform::Orientation::Portrait, k.laidOut};
        EXPECT_EQ(printer().jobs[0].setup, asked);
        EXPECT_EQ(printer().jobs[0].paper, asked);
        const testing_support::PdfFacts facts = testing_support::pdfFacts(pdf);
        // PDF sizes are in points of 20 twips each: A4's width is 11905.5 / 20 = 595.3.
        EXPECT_NEAR(facts.width, k.width / 20, 0.5);
        EXPECT_NEAR(facts.height, k.height / 20, 0.5);

        // The page setup opens on that paper; its choice is the paper of the next job.
        const platform::PageSetup chosen{platform::Orientation::Landscape, QPageSize::Legal};
        printer().expectPageSetup(chosen);
        // Command button 1 opens the page setup on the job's paper, and its Legal landscape answer
        // lays the preview out again.
        printOptions(w)->commandButtons[1]->click();
        ASSERT_EQ(printer().setupsShown.size(), 1);
        EXPECT_EQ(printer().setupsShown[0], asked);
        // Legal in landscape: 14 by 8.5 inches at 1440 twips each.
        EXPECT_EQ(printOptions(w)->preview->writer().document().sheet, QSizeF(14 * 1440, 8.5 * 1440));
        // A cancelled print is still recorded as a job carrying the chosen setup.
        printer().expectPrint({platform::PrintOutcome::Cancelled, {}});
        printOptions(w)->commandButtons[4]->click();
        ASSERT_EQ(printer().jobs.size(), 2);
        EXPECT_EQ(printer().jobs[1].setup, chosen);
        EXPECT_EQ(printer().jobs[1].paper, chosen);

        // Leaves the options and closes the window so the next case opens afresh.
        printOptions(w)->commandButtons[2]->click();
        w.close();
        settle();
    }
}

// The smaller screen display on a 1024 by 768 screen: the window at its least size, 800 by 600 with
// its frame, over the main window.
class ToDoSmallScreenPrintTest : public ToDoTest {
protected:
    ToDoSmallScreenPrintTest() : ToDoTest(QRect(100, 80, 800, 575)) {}
};

TEST_F(ToDoSmallScreenPrintTest, ThePrintOptionsShowWholeInTheSmallerWindow)
{
    writeFile("TODOActv.FIL", toDoFile({{"Breakfast with Sam", "", ""}}));
    ToDoWindow& w = open();
    ASSERT_FALSE(w.isMaximized());
    // Opens the list report, then the worksheet, through member function pointers.
    for (auto opener : {&ToDoWindow::openListReport, &ToDoWindow::openWorksheet}) {
        (w.*opener)();
        ASSERT_FALSE(printOptions(w)->isHidden());
        // An empty description means no control of the panel is cut off.
        EXPECT_EQ(testing_support::controlsCutOff(*printOptions(w)).toStdString(), "");
        printOptions(w)->commandButtons[2]->click();  // Exit Print Options
        ASSERT_TRUE(printOptions(w)->isHidden());
    }
}

}  // namespace
