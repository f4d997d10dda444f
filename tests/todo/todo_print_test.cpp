#include "todo_fixture.h"

#include "common/settings_store.h"
#include "platform/printer.h"
#include "print/auto_size.h"
#include "print/page_model.h"
#include "print/print_options_panel.h"
#include "print/todo_reports.h"
#include "support/text_fit.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

using settings::StoredVariant;

namespace {

// The texts of page `page` (from 1) of the preview's document, in the order they were placed.
QStringList pageTexts(ToDoWindow& w, int page = 1)
{
    QStringList out;
    const print::Document& doc = w.printOptions->preview->writer().document();
    if (page > int(doc.pages.size())) return out;
    for (const print::Item& item : doc.pages[size_t(page - 1)].items)
        if (auto* run = std::get_if<print::TextRun>(&item)) out << run->text;
    return out;
}

int ruleCount(ToDoWindow& w)
{
    int n = 0;
    for (const print::Page& page : w.printOptions->preview->writer().document().pages)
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
    QTest::mouseClick(w.barButtons[4], Qt::LeftButton);
    ASSERT_EQ(dialogs().shown().size(), 1);
    const platform::MessageBox& box = dialogs().lastMessage();
    EXPECT_EQ(box.text, "There are currently No Entries to Print!");
    EXPECT_EQ(box.title, "Print");
    EXPECT_EQ(box.icon, platform::Icon::Information);
    EXPECT_EQ(box.buttons, platform::Buttons::OKOnly);
    EXPECT_TRUE(w.printOptions->isHidden());
    EXPECT_TRUE(w.optionsMenu->menuAction()->isEnabled());
    EXPECT_TRUE(w.editMenu->menuAction()->isEnabled());
    EXPECT_TRUE(w.toDoGrid->isEditable());
    EXPECT_EQ(w.statusText(), "To Do List");
    EXPECT_EQ(w.toDoGrid->row(), 500);
    EXPECT_EQ(w.toDoGrid->col(), 1);
}

TEST_F(ToDoPrintTest, TheListOpensOnTheGridsItems)
{
    // The only item in the last row is enough; blank items are left out of the report.
    QList<QStringList> rows(500);
    rows[2] = {"  ", "Friday - Dec 11, 26", ""};
    rows[499] = {"Pay the rent", "Friday - Dec 11, 26", "Saturday - Dec 12, 26"};
    writeFile("TODOActv.FIL", toDoFile(rows));
    shared::FamilyName = "Lee";
    printer().substitutes["Times New Roman"] = "Liberation Serif";
    ToDoWindow& w = open();
    w.barButtons[4]->click();

    EXPECT_TRUE(dialogs().shown().isEmpty());
    ASSERT_FALSE(w.printOptions->isHidden());
    EXPECT_EQ(w.statusText(), "Print");
    EXPECT_FALSE(w.optionsMenu->menuAction()->isEnabled());
    EXPECT_FALSE(w.editMenu->menuAction()->isEnabled());
    EXPECT_EQ(w.printOptions->fontInfoLabels[0]->text(), " Liberation Serif");
    EXPECT_EQ(w.printOptions->fontInfoLabels[1]->text(), " 14");
    EXPECT_EQ(w.printOptions->worksheetShown, 0);
    EXPECT_EQ(pageTexts(w), QStringList({"Lee To Do List", "As of  Saturday, December 12, 2026", "To Do Item",
                                         "To Do Date", "Actual Date", print::itemField("Pay the rent"),
                                         "Friday - Dec 11, 26", "Saturday - Dec 12, 26"}));
    EXPECT_GT(ruleCount(w), 0);

    // The options redraw the list: no "As of" date, then no lines.
    w.printOptions->asOfLineBox->setChecked(false);
    EXPECT_EQ(pageTexts(w).at(1), "To Do Item");  // the empty "As of" line draws nothing
    EXPECT_FALSE(pageTexts(w).join('|').contains("As of"));
    w.printOptions->toDoGridLinesBox->setChecked(false);
    EXPECT_EQ(ruleCount(w), 0);
    EXPECT_EQ(w.printOptions->preview->writer().document().pages.size(), 1u);
}

TEST_F(ToDoPrintTest, PrintOptionsSwitchGridEditingOffUntilACellClick)
{
    writeFile("TODOActv.FIL", toDoFile({{"Milk", "", ""}, {"Tea", "", ""}}));
    ToDoWindow& w = open();
    clickCell(w, 2, 1);  // a picked cell
    ASSERT_EQ(w.toDoGrid->highlight(), platform::Grid::Highlight::Always);
    w.printOptionsAction->trigger();
    EXPECT_FALSE(w.toDoGrid->isEditable());
    EXPECT_EQ(w.toDoGrid->highlight(), platform::Grid::Highlight::Never);

    // Delete while the panel shows never reaches the grid behind it.
    w.editRow_ = 2;
    w.editColumn_ = 1;
    w.toDoGrid->setHighlight(platform::Grid::Highlight::Always);
    w.printOptions->commandButtons[2]->setFocus();
    QTest::keyClick(w.printOptions->commandButtons[2], Qt::Key_Delete);
    EXPECT_EQ(w.toDoGrid->textAt(2, 1), "Tea");

    w.printOptions->commandButtons[2]->click();
    EXPECT_FALSE(w.toDoGrid->isEditable());
    clickCell(w, 1, 1);
    EXPECT_TRUE(w.toDoGrid->isEditable());
    EXPECT_EQ(w.gridChanged_, 0);
}

TEST_F(ToDoPrintTest, EscF1AndTheSideToolbarWhileThePanelShows)
{
    writeFile("TODOActv.FIL", toDoFile({{"Milk", "", ""}}));
    ToDoWindow& w = open();
    w.sideButtons[6]->trigger();  // Print Options
    ASSERT_FALSE(w.printOptions->isHidden());

    QTest::keyClick(&w, Qt::Key_F1);
    w.helpAction->trigger();
    EXPECT_EQ(help().topics, QList<int>({1014, 1014}));

    // Every one of the nine side buttons only beeps, Exit and Help too (Insert New Row is enabled
    // until the Options menu or the command itself turns it off).
    int enabled = 0;
    for (QAction* button : w.sideButtons) {
        if (!button->isEnabled()) continue;
        ++enabled;
        button->trigger();
    }
    EXPECT_EQ(enabled, 9);
    EXPECT_EQ(sound().beeps, 9);
    EXPECT_EQ(help().topics.size(), 2);
    ASSERT_NE(forms.existing(), nullptr);

    // Esc: back to the normal size, then Exit Print Options (which stores the font), then Exit.
    const int normalWidth = w.printOptions->preview->width();
    w.printOptions->enlargeButton->click();
    EXPECT_EQ(w.printOptions->enlargeButton->text(), "Normal");
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_EQ(w.printOptions->enlargeButton->text(), "Enlarge");
    EXPECT_EQ(w.printOptions->preview->width(), normalWidth);
    EXPECT_FALSE(w.printOptions->isHidden());
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_TRUE(w.printOptions->isHidden());
    EXPECT_EQ(w.statusText(), "To Do List");
    EXPECT_TRUE(w.optionsMenu->menuAction()->isEnabled());
    EXPECT_TRUE(w.editMenu->menuAction()->isEnabled());
    StoredVariant size;
    ASSERT_TRUE(settings::ReadSettingVariant(settings::ToDoPrintFontSizeRec, size));
    EXPECT_EQ(size, StoredVariant::fromInteger(14));
    QTest::keyClick(&w, Qt::Key_F1);
    EXPECT_EQ(help().topics.last(), 2009);
    QTest::keyClick(&w, Qt::Key_Escape);
    settle();
    EXPECT_EQ(forms.existing(), nullptr);
}

TEST_F(ToDoPrintTest, TheWorksheetOpensFromTheSideToolbarAndStoresItsFont)
{
    ToDoWindow& w = open();  // an empty grid: the worksheet needs no items
    w.sideButtons[5]->trigger();
    EXPECT_TRUE(dialogs().shown().isEmpty());
    ASSERT_FALSE(w.printOptions->isHidden());
    EXPECT_EQ(w.statusText(), "Print To Do Worksheet");
    EXPECT_FALSE(w.printOptions->asOfLineBox->isEnabled());
    EXPECT_EQ(w.printOptions->fontInfoLabels[1]->text(), " 18");
    EXPECT_EQ(pageTexts(w),
              QStringList({"To Do Item Worksheet", "Priority", "To Do Item", "To Do Date", "Actual Date"}));
    const int rules = ruleCount(w);
    EXPECT_GT(rules, 0);

    // The grid-line box and Auto Size redraw the worksheet, never the list.
    w.printOptions->toDoGridLinesBox->setChecked(false);
    EXPECT_EQ(ruleCount(w), 0);
    EXPECT_EQ(pageTexts(w).first(), "To Do Item Worksheet");
    EXPECT_EQ(w.autoSizeRun(), print::AutoSizeWorksheetRun);
    w.printOptions->autoSizeButton->click();
    EXPECT_EQ(pageTexts(w).first(), "To Do Item Worksheet");

    w.printOptions->commandButtons[2]->click();
    EXPECT_TRUE(w.printOptions->asOfLineBox->isEnabled());
    // Auto Size's worksheet size: the largest whole size at which 62 letters "n" are no wider than
    // the 8.5-inch sheet (12240 twips) with every margin at 0.
    const QString family = shared::PrintFontName.toString();
    int fitted = 0;
    for (int points = 1; points <= 100; ++points)
        if (platform::textWidthTwips(print::FontSpec{family, double(points)}.font(), QString(62, u'n')) <= 12240)
            fitted = points;
    ASSERT_GT(fitted, 1);
    ASSERT_LT(fitted, 100);
    StoredVariant size;
    ASSERT_TRUE(settings::ReadSettingVariant(settings::ToDoPrintFontSizeRec, size));
    EXPECT_EQ(size.toNumber(), fitted);
    EXPECT_EQ(w.autoSizeRun(), print::AutoSizeListRun);
}

TEST_F(ToDoPrintTest, TheLoadSetsTheOptionsWithoutStoringThem)
{
    ASSERT_TRUE(settings::WriteSettingString(settings::ToDoGuideLinesRec, "1"));
    const QByteArray before = fileBytes("GColor3.Fil");
    ToDoWindow& w = open();
    EXPECT_EQ(fileBytes("GColor3.Fil"), before);
    EXPECT_EQ(shared::ScratchNum, 0);  // the load marker has ended
    EXPECT_TRUE(w.printOptions->guideLineOptions[1]->isChecked());
    EXPECT_TRUE(w.printOptions->preview->guideLines());
    EXPECT_TRUE(w.printOptions->toDoGridLinesBox->isChecked());
    EXPECT_TRUE(w.printOptions->asOfLineBox->isChecked());
    EXPECT_EQ(w.printOptions->fontInfoLabels[2]->text(), " Portrait");
    // The panel has room for its whole options column, and the preview's normal size is recorded.
    EXPECT_GE(w.printOptions->height(), w.printOptions->minimumSizeHint().height());
    EXPECT_GT(shared::PreviewNormalWidth, 0);
    EXPECT_EQ(shared::PreviewNormalWidth, w.printOptions->preview->width() * 15);

    // A later choice is stored.
    w.printOptions->guideLineOptions[0]->setChecked(true);
    QString stored;
    ASSERT_TRUE(settings::ReadSettingString(settings::ToDoGuideLinesRec, stored));
    EXPECT_EQ(stored.trimmed(), "0");
    EXPECT_FALSE(w.printOptions->preview->guideLines());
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
    for (auto opener : {&ToDoWindow::openListReport, &ToDoWindow::openWorksheet}) {
        (w.*opener)();
        ASSERT_FALSE(w.printOptions->isHidden());
        EXPECT_EQ(testing_support::controlsCutOff(*w.printOptions).toStdString(), "");
        w.printOptions->commandButtons[2]->click();  // Exit Print Options
        ASSERT_TRUE(w.printOptions->isHidden());
    }
}

}  // namespace
