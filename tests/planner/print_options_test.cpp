// The planner's print options: the day and month openers, the column and grid-line choices, Exit's
// font records, the guide-line record and the Esc ladder while the panel shows.

#include "planner/planner_window.h"

#include "common/settings_store.h"
#include "data/day_record.h"
#include "planner_fixture.h"
#include "print/auto_size.h"
#include "print/print_options_panel.h"
#include "support/planner_window_controls.h"
#include "support/text_fit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace testing_support::planner_window;

using platform::Buttons;
using platform::Icon;

namespace {

// Gathers the text of every text run on every preview page, in page order and then item order.
// Tests can then look for headings and entries without knowing which page or position holds them.
QStringList previewTexts(const PlannerWindow& p)
{
    QStringList out;
    for (const print::Page& page : printOptions(p)->preview->writer().document().pages)
        for (const print::Item& item : page.items)
            if (auto* run = std::get_if<print::TextRun>(&item)) out << run->text;
    return out;
}

// Counts the rule items across all preview pages. The grid-line checks use more than zero to mean
// lines are drawn and zero to mean they are left out.
size_t previewRules(const PlannerWindow& p)
{
    size_t n = 0;
    for (const print::Page& page : printOptions(p)->preview->writer().document().pages)
        for (const print::Item& item : page.items) n += std::holds_alternative<print::Rule>(item);
    return n;
}

// Reads one record of the settings file. If the read fails, the test fails, and the empty variant
// is still returned so the caller's checks go on.
settings::StoredVariant storedFont(int record)
{
    settings::SettingsAccess file(settings::GColor4);
    settings::StoredVariant v;
    EXPECT_TRUE(file.readVariant(record, v));
    return v;
}

}  // namespace

class PlannerPrintOptionsTest : public PlannerTest {
protected:
    using PlannerTest::PlannerTest;
    // Writes one full day record for 12 December 2026, the date the month heading later reports as
    // "As of". The record holds the given time and text in slot 0 and every other slot blank.
    static void storeToday(const QString& time, const QString& text)
    {
        data::DayRecord day;
        for (int i = 0; i < data::DaySlotCount; ++i) {
            // fitField pads or cuts each field to its fixed width, so the record keeps the same
            // layout whatever length the text has.
            day.SlotTime[i] = data::DayRecord::fitField(i == 0 ? time : QString(), data::SlotTimeWidth);
            day.SlotText[i] = data::DayRecord::fitField(i == 0 ? text : QString(), data::SlotTextWidth);
        }
        day.DayFlag = data::DayRecord::fitField("Full", data::DayFlagWidth);
        const QDate today(2026, 12, 12);
        ASSERT_TRUE(data::storeDayRecord(today.year(), data::dayRecordNumber(today), day));
    }
    // Uses isHidden rather than isVisible, so the panel's own shown state is tested whatever its
    // parents' state.
    static bool panelShown(const PlannerWindow& p) { return !printOptions(p)->isHidden(); }
};

TEST_F(PlannerPrintOptionsTest, TheDayOpenerRefusesAnEmptyDayThenShowsTheDayInOneOrTwoColumns)
{
    PlannerWindow& p = open();
    // The answer is queued before the click, because the opener shows a message on a day with no
    // entries and waits for it.
    dialogs().expectMessage(platform::OK);
    QTest::mouseClick(printOptionsButton(p), Qt::LeftButton);
    EXPECT_EQ(dialogs().lastMessage().text, "There are currently No Entries to Print!");
    EXPECT_EQ(dialogs().lastMessage().title, "Print");
    EXPECT_EQ(dialogs().lastMessage().icon, Icon::Information);
    EXPECT_FALSE(panelShown(p));
    EXPECT_TRUE(optionsMenu(p)->menuAction()->isEnabled());
    EXPECT_TRUE(editMenu(p)->menuAction()->isEnabled());

    timeBoxes(p, 3)->setText("   ");  // blanks count as an entry
    entryBoxes(p, 9)->setText("Lunch with Sam");
    QTest::mouseClick(printOptionsButton(p), Qt::LeftButton);
    ASSERT_TRUE(panelShown(p));
    // A day report opens with printMode 2, the first column option ticked and the grid-line box
    // hidden. That box belongs to the month report only.
    EXPECT_EQ(printOptions(p)->printMode, 2);
    EXPECT_TRUE(printOptions(p)->columnOptions[0]->isChecked());
    EXPECT_FALSE(printOptions(p)->columnOptions[0]->isHidden());
    EXPECT_TRUE(printOptions(p)->plannerGridLinesBox->isHidden());
    // While the panel shows, the Options and Edit menus are disabled and the status reads "Print".
    // Exit below puts back both menus and the window title.
    EXPECT_FALSE(optionsMenu(p)->menuAction()->isEnabled());
    EXPECT_FALSE(editMenu(p)->menuAction()->isEnabled());
    EXPECT_EQ(p.statusText(), "Print");
    // The day report starts at size 10 and the month report at 14, as checked further on.
    EXPECT_EQ(shared::PrintFontSize.toNumber(), 10);
    QStringList texts = previewTexts(p);
    EXPECT_TRUE(texts.contains("Lunch with Sam"));
    // With one column the "Time" heading is printed once. The second column option switches
    // printMode to 22 and prints it twice, with the entry still present.
    EXPECT_EQ(texts.count("Time"), 1);

    QTest::mouseClick(printOptions(p)->columnOptions[1], Qt::LeftButton);
    EXPECT_EQ(printOptions(p)->printMode, 22);
    texts = previewTexts(p);
    EXPECT_EQ(texts.count("Time"), 2);
    EXPECT_TRUE(texts.contains("Lunch with Sam"));
    EXPECT_EQ(p.autoSizeRun(), print::AutoSizeDayRun);

    // Exit with the month list closed stores the day report's font.
    QTest::mouseClick(printOptions(p)->commandButtons[2], Qt::LeftButton);
    EXPECT_FALSE(panelShown(p));
    EXPECT_TRUE(optionsMenu(p)->menuAction()->isEnabled());
    EXPECT_TRUE(editMenu(p)->menuAction()->isEnabled());
    EXPECT_EQ(p.statusText(), p.windowTitle());
    // With the month list closed, Exit writes the day size and name records. The month size record
    // must either fail to read or read empty.
    const settings::StoredVariant size = storedFont(settings::DayPrintFontSizeRec.record);
    EXPECT_EQ(size.toNumber(), 10);
    EXPECT_FALSE(storedFont(settings::DayPrintFontNameRec.record).toString().isEmpty());
    settings::StoredVariant month;
    settings::SettingsAccess file(settings::GColor4);
    EXPECT_TRUE(!file.readVariant(settings::MonthPrintFontSizeRec.record, month) || month.isEmpty());
}

TEST_F(PlannerPrintOptionsTest, PrintMonthReportsTheListWithItsGridLineChoice)
{
    storeToday("2:00 PM", "Haircut");
    // FamilyName is the first word of the month heading, giving "Lee Monthly Calendar For
    // December, 2026".
    shared::FamilyName = "Lee";
    PlannerWindow& p = open();
    QTest::mouseClick(viewMonthButton(p), Qt::LeftButton);
    ASSERT_FALSE(monthListPanel(p)->isHidden());
    // Unticking first shows that the month opener ticks the box itself rather than keeping its
    // earlier state.
    printOptions(p)->plannerGridLinesBox->setChecked(false);  // ticked again by the opener

    QTest::mouseClick(printMonthButton(p), Qt::LeftButton);
    ASSERT_TRUE(panelShown(p));
    EXPECT_EQ(printOptions(p)->printMode, 0);
    EXPECT_TRUE(printOptions(p)->plannerGridLinesBox->isChecked());
    // noGridLines runs opposite to the box: 0 while ticked, with rules drawn, and 1 once unticked,
    // with no rules in the preview.
    EXPECT_EQ(printOptions(p)->noGridLines, 0);
    EXPECT_FALSE(printOptions(p)->plannerGridLinesBox->isHidden());
    EXPECT_TRUE(printOptions(p)->columnOptions[0]->isHidden());
    EXPECT_TRUE(printOptions(p)->columnOptions[1]->isHidden());
    EXPECT_EQ(shared::PrintFontSize.toNumber(), 14);
    const QStringList texts = previewTexts(p);
    EXPECT_TRUE(texts.contains("Lee Monthly Calendar For December, 2026"));
    // The two spaces after "As of" are part of the heading text as printed.
    EXPECT_TRUE(texts.contains("As of  December 12, 2026"));
    EXPECT_TRUE(texts.contains("Haircut"));
    EXPECT_GT(previewRules(p), 0u);
    EXPECT_EQ(p.autoSizeRun(), print::AutoSizeListRun);

    QTest::mouseClick(printOptions(p)->plannerGridLinesBox, Qt::LeftButton);
    EXPECT_EQ(printOptions(p)->noGridLines, 1);
    EXPECT_EQ(previewRules(p), 0u);

    // Auto Size fits the 76 letters of the month list: a larger size than the day's 114 would get.
    QTest::mouseClick(printOptions(p)->autoSizeButton, Qt::LeftButton);
    // The size Auto Size chose for the month report is kept to compare with the stored record and
    // with the day report's size.
    const double monthSize = shared::PrintFontSize.toNumber();

    // Exit with the month list open stores the month report's font.
    QTest::mouseClick(printOptions(p)->commandButtons[2], Qt::LeftButton);
    EXPECT_FALSE(panelShown(p));
    // With the month list open, Exit writes the month size record, and it holds exactly the
    // auto-sized value.
    EXPECT_EQ(storedFont(settings::MonthPrintFontSizeRec.record).toNumber(), monthSize);

    QTest::mouseClick(closeMonthListButton(p), Qt::LeftButton);
    ASSERT_TRUE(monthListPanel(p)->isHidden());
    printOptionsAction(p)->trigger();  // the menu opens the day report when the list is closed
    ASSERT_TRUE(panelShown(p));
    EXPECT_EQ(printOptions(p)->printMode, 2);
    EXPECT_EQ(p.statusText(), p.windowTitle());  // the menu path sets the caption back
    QTest::mouseClick(printOptions(p)->autoSizeButton, Qt::LeftButton);
    EXPECT_LT(shared::PrintFontSize.toNumber(), monthSize);
}

TEST_F(PlannerPrintOptionsTest, EscStepsBackFromEnlargedToNormalToClosedToTheWindow)
{
    storeToday("9:00 AM", "Dentist");
    PlannerWindow& p = open();
    QTest::mouseClick(viewMonthButton(p), Qt::LeftButton);
    // The seventh side toolbar action, with the month list open, opens the month report (printMode
    // 0) as the month opener does.
    sideButtons(p, 6)->trigger();
    ASSERT_TRUE(panelShown(p));
    EXPECT_EQ(printOptions(p)->printMode, 0);
    // While the panel shows, the side toolbar only beeps.
    sideButtons(p, 6)->trigger();
    // Exactly one beep is counted: the first trigger opened the panel and only the second was
    // refused.
    EXPECT_EQ(sound().beeps, 1);

    // Esc climbs one step at a time. The first takes "Normal" back to "Enlarge" with the panel
    // still up, the second closes the panel, and only the third reaches the window.
    QTest::mouseClick(enlargeButton(p), Qt::LeftButton);
    ASSERT_EQ(enlargeButton(p)->text(), "Normal");
    QTest::keyClick(exitButton(p), Qt::Key_Escape);
    EXPECT_EQ(enlargeButton(p)->text(), "Enlarge");
    EXPECT_TRUE(panelShown(p));
    QTest::keyClick(exitButton(p), Qt::Key_Escape);
    EXPECT_FALSE(panelShown(p));
    // Closing the print panel leaves the month list open, so the next Esc has something of its own
    // to close.
    EXPECT_FALSE(monthListPanel(p)->isHidden());
    QTest::keyClick(exitButton(p), Qt::Key_Escape);  // the window's own ladder: the month list closes
    EXPECT_TRUE(monthListPanel(p)->isHidden());
}

TEST_F(PlannerPrintOptionsTest, TheGuideLineChoiceIsStoredOnlyAfterTheLoad)
{
    PlannerWindow& p = open();
    QString stored;
    EXPECT_TRUE(!settings::readSettingString(settings::PlannerGuideLinesRec, stored) || stored.trimmed().isEmpty());
    // Option 0 is ticked after the load while no guide-line record is stored. The load sets the
    // option without writing it, and only a later click writes "1" or "0".
    EXPECT_TRUE(printOptions(p)->guideLineOptions[0]->isChecked());
    QTest::mouseClick(printOptions(p)->guideLineOptions[1], Qt::LeftButton);
    ASSERT_TRUE(settings::readSettingString(settings::PlannerGuideLinesRec, stored));
    // The stored string is compared trimmed, so padding in the record's field does not matter.
    EXPECT_EQ(stored.trimmed(), "1");
    QTest::mouseClick(printOptions(p)->guideLineOptions[0], Qt::LeftButton);
    ASSERT_TRUE(settings::readSettingString(settings::PlannerGuideLinesRec, stored));
    EXPECT_EQ(stored.trimmed(), "0");
}

// The smaller screen display on a 1024 by 768 screen: the window at its least size, 800 by 600 with
// its frame, over the main window.
class PlannerSmallScreenPrintTest : public PlannerPrintOptionsTest {
protected:
    // Windowed mode keeps the window at this size instead of maximizing it, which the test asserts
    // before opening anything.
    PlannerSmallScreenPrintTest() : PlannerPrintOptionsTest(QRect(100, 80, 800, 575), shared::DisplayMode::Windowed) {}
};

TEST_F(PlannerSmallScreenPrintTest, ThePrintOptionsShowWholeInTheSmallerWindow)
{
    storeToday("10:00 AM", "Gym");
    PlannerWindow& p = open();
    ASSERT_FALSE(p.isMaximized());
    // Both the day opener and the month opener are tried, each followed by Exit, so each starts
    // from a closed panel.
    for (QPushButton* opener : {printOptionsButton(p), printMonthButton(p)}) {
        SCOPED_TRACE(opener->text().toStdString());
        QTest::mouseClick(opener, Qt::LeftButton);
        ASSERT_TRUE(panelShown(p));
        // controlsCutOff lists the panel's controls whose content does not show whole; an empty
        // string means every control fits.
        EXPECT_EQ(testing_support::controlsCutOff(*printOptions(p)).toStdString(), "");
        printOptions(p)->commandButtons[2]->click();  // Exit Print Options
        ASSERT_FALSE(panelShown(p));
    }
}
