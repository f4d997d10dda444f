// The day lines, the Sort Time choice and sort, the import chooser shell, keys and help.

#include "calendar_fixture.h"

#include "common/settings_store.h"
#include "data/time_sort.h"
#include "platform/file_faults.h"
#include "platform/services.h"
#include "support/keys.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

TEST_F(CalendarTest, OpensOnTodayWithAnEmptyMonthAndTheDefaultFont)
{
    Calendar& c = open();
    EXPECT_EQ(c.windowTitle(), "Calendar Maker");
    EXPECT_EQ(c.MonthKey, "202612");
    EXPECT_EQ(c.SelDayIndex, 12);
    EXPECT_EQ(c.RenderFlag, Calendar::Rendered);
    EXPECT_EQ(c.EntriesChanged, 0);
    EXPECT_EQ(Common1::PrintFontName.toString(), "Times New Roman");
    EXPECT_EQ(Common1::PrintFontSize.toNumber(), 8);
    EXPECT_EQ(qint32(Common1::PrintFontColor.toNumber()), data::WindowTextColor);
    EXPECT_FALSE(c.Toolbar1.buttonEnabled(appearance::CalendarOwnButton));
    EXPECT_TRUE(c.mOC->isEnabled());
    EXPECT_FALSE(c.mOPrtSet->isVisible());
    EXPECT_EQ(c.Combo1->currentText(), Calendar::ChooserIdleText);
    EXPECT_EQ(c.Combo1->count(), 4);
    EXPECT_EQ(c.Combo1->itemText(0), "  Current Date w/Times");
    EXPECT_EQ(c.Combo1->itemText(3), "  Current Month wo/Times");
    EXPECT_EQ(pointer().current(), platform::PointerKind::Default);
    EXPECT_FALSE(fileExists("202612.Fil"));
}

TEST_F(CalendarTest, EntryLinesFocusEnterAndReload)
{
    writeFile("202612.Fil", monthFile({{12, 1, "one"}}, defaultFontLines()));
    Calendar& c = open();
    EXPECT_EQ(c.EntriesChanged, 0);  // filling the lines at load edits nothing
    c.Text1[8]->setFocus();
    settle();
    EXPECT_EQ(c.Text1[8]->palette().color(QPalette::Base), QColor(255, 255, 0));
    QTest::keyClick(c.Text1[8], Qt::Key_Return);
    EXPECT_TRUE(c.Text1[9]->hasFocus());
    QTest::keyClick(c.Text1[9], Qt::Key_Return);
    EXPECT_TRUE(c.Text1[0]->hasFocus());
    settle();
    for (int i = 1; i < 10; ++i) EXPECT_NE(c.Text1[i]->palette().color(QPalette::Base), QColor(255, 255, 0)) << i;
    EXPECT_EQ(c.Text1[0]->text(), "one");  // Enter inserts nothing
    EXPECT_EQ(c.EntriesChanged, 0);
}

TEST_F(CalendarTest, SortTimeChoiceIsReadWithoutWritingAndStoredWhenChosen)
{
    auto stored = [] {
        QString value;
        settings::ReadSettingString(settings::CalendarSortTimeRec, value);
        return value;
    };
    ASSERT_TRUE(settings::WriteSettingString(settings::CalendarSortTimeRec, "1"));
    const QByteArray before = fileBytes("GColor3.Fil");
    Calendar& c = open();
    EXPECT_TRUE(c.SSOption2[1]->isChecked());
    EXPECT_EQ(fileBytes("GColor3.Fil"), before);
    EXPECT_EQ(c.Command5->text(), Calendar::sortButtonCaption(true).replace('\r', '\n'));

    QTest::mouseClick(c.SSOption2[0], Qt::LeftButton);
    EXPECT_EQ(stored(), "0");
    EXPECT_EQ(Calendar::sortButtonCaption(false).split('\r'),
              QStringList({"S", "o", "r", "t", "", "T", "i", "m", "e", " ", "F", "i", "r", "s", "t"}));
    EXPECT_EQ(Calendar::sortButtonCaption(true).split('\r').mid(10), QStringList({"L", "a", "s", "t"}));
    QTest::mouseClick(c.SSOption2[1], Qt::LeftButton);
    EXPECT_EQ(stored(), "1");

    // A choice that cannot be stored is told once and still used.
    platform::FileFaults::failNext(platform::FileFaults::OpenForWriting);
    dialogs().expectMessage(platform::OK);
    QTest::mouseClick(c.SSOption2[0], Qt::LeftButton);
    EXPECT_EQ(dialogs().pendingCount(), 0);
    EXPECT_EQ(dialogs().lastMessage().title, "Sort Time");
    EXPECT_EQ(stored(), "1");
    EXPECT_EQ(c.Command5->text(), Calendar::sortButtonCaption(false).replace('\r', '\n'));
}

TEST_F(CalendarTest, SortButtonOrdersTheDayLines)
{
    struct Case {
        int option;
        QStringList lines, sorted;
    };
    const Case cases[] = {
        {0,
         {"Lunch", "", "9:30 AM Meeting", "12:00 PM Review", "10:15 pm Call"},
         {"9:30 AM Meeting", "12:00 PM Review", "10:15 pm Call", "Lunch"}},
        {1,
         {"Lunch", "", "9:30 AM Meeting", "12:00 PM Review", "10:15 pm Call"},
         {"Lunch", "9:30 AM Meeting", "12:00 PM Review", "10:15 pm Call"}},
        {0, {"Lunch", "", "9:00 AM Meeting"}, {"9:00 AM Meeting", "Lunch"}},
    };
    Calendar& c = open();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.lines.join(", ").toStdString());
        c.SSOption2[k.option]->setChecked(true);
        for (int i = 0; i < 10; ++i) c.Text1[i]->setText(k.lines.value(i));
        c.EntriesChanged = 0;
        QTest::mouseClick(c.Command5, Qt::LeftButton);
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(c.Text1[i]->text(), k.sorted.value(i)) << i;
            EXPECT_EQ(c.monthLine(12, i + 1), k.sorted.value(i)) << i;
        }
        EXPECT_EQ(c.EntriesChanged, 1);
    }

    // The imports' sort works on the stored lines of the day they name.
    c.setMonthLine(3, 1, "Lunch");
    c.setMonthLine(3, 4, "8:00 am Walk");
    c.ImportDayIndex = 3;
    c.SSOption2[0]->setChecked(true);
    c.SortCellLinesByTime();
    EXPECT_EQ(c.monthLine(3, 1), "8:00 am Walk");
    EXPECT_EQ(c.monthLine(3, 2), "Lunch");
    EXPECT_EQ(c.monthLine(3, 4), "");
}

TEST_F(CalendarTest, SortButtonKeepsTheWholeOfLinesTheEntryLinesShowCut)
{
    // The entry lines show a long line cut to the printed length; sorting the day must not store the
    // cut text over the whole line. A line typed into a box is sorted as typed.
    const QString longLine = "Lunch with the whole team at the harbour restaurant downtown";
    writeFile("202612.Fil", monthFile({{12, 1, longLine}, {12, 2, "9:00 AM Meeting"}}, defaultFontLines()));
    Calendar& c = open();
    ASSERT_EQ(c.Text1[0]->text(), longLine.left(45));
    QTest::mouseClick(c.SSCommand2, Qt::LeftButton);  // Auto Size prints fewer characters still
    ASSERT_LT(c.MaxLineChars, 45);
    c.Text1[2]->setText("8:00 AM Walk");
    QTest::mouseClick(c.Command5, Qt::LeftButton);
    EXPECT_EQ(c.monthLine(12, 1), "8:00 AM Walk");
    EXPECT_EQ(c.monthLine(12, 2), "9:00 AM Meeting");
    EXPECT_EQ(c.monthLine(12, 3), longLine);
    EXPECT_EQ(c.Text1[2]->text(), longLine);  // the day's lines go back into the boxes whole
    EXPECT_EQ(c.EntriesChanged, 1);
}

TEST_F(CalendarTest, ChooserShowsItsIdleTextAgain)
{
    Calendar& c = open();
    c.Combo1->setCurrentIndex(2);
    EXPECT_EQ(c.Combo1->currentText(), "  Current Month w/Times");
    emit c.vp->pointerMoved(QPointF(100, 100));
    EXPECT_EQ(c.Combo1->currentText(), Calendar::ChooserIdleText);

    // Another box's text stays; losing the focus resets the chooser too.
    c.Text1[0]->setText("mine");
    emit c.vp->pointerMoved(QPointF(200, 100));
    EXPECT_EQ(c.Text1[0]->text(), "mine");
    c.Combo1->setFocus();
    c.Combo1->setCurrentIndex(1);
    c.Text1[1]->setFocus();
    settle();
    EXPECT_EQ(c.Combo1->currentText(), Calendar::ChooserIdleText);
    EXPECT_EQ(c.EntriesChanged, 1);  // only the typed line, nothing imported
}

TEST_F(CalendarTest, HelpAndEscape)
{
    Calendar& c = open();
    QTest::keyClick(&c, Qt::Key_F1);
    c.mH_Click();
    EXPECT_EQ(help().topics, QList<int>({3080, 3080}));

    c.SSCommand1_Click();  // enlarged: Esc only returns to normal size
    QTest::keyClick(&c, Qt::Key_Escape);
    EXPECT_EQ(c.SSCommand1->text(), "Enlarge");
    ASSERT_TRUE(forms.existing());
    QTest::keyClick(&c, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(forms.existing());
}

namespace {

// True when a right click at the centre of `control` opens the Options menu.
bool popupOver(QWidget* control, QMenu* options)
{
    QMenu* seen = nullptr;
    QTimer::singleShot(0, [&seen] {
        seen = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (QApplication::activePopupWidget()) QApplication::activePopupWidget()->close();
    });
    const QPoint pos = control->rect().center();
    QWidget* target = control->childAt(pos) ? control->childAt(pos) : control;
    const QPoint local = target->mapFrom(control, pos);
    QContextMenuEvent request(QContextMenuEvent::Mouse, local, target->mapToGlobal(local));
    QApplication::sendEvent(target, &request);
    QApplication::processEvents();
    return seen == options;
}

}  // namespace

TEST_F(CalendarTest, RightButtonOpensOptionsOverItsControlsOnly)
{
    Calendar& c = open();
    const struct {
        const char* name;
        QWidget* control;
        bool offered;
    } cases[] = {
        {"Print", c.cmdPrint, true},
        {"Exit", c.Command1, true},
        {"Save", c.Command2, true},
        {"Data Font", c.Command3, true},
        {"Enter Data", c.Command4, true},
        {"Enlarge", c.SSCommand1, true},
        {"Auto Size", c.SSCommand2, true},
        {"the date picker", c.MonthView1, true},
        {"Left", c.SSOption1[0], true},
        {"an entry line", c.Text1[0], false},
        {"the sort button", c.Command5, false},
        {"Last", c.SSOption2[1], false},
        {"the caption", c.Label3, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(popupOver(k.control, c.mO), k.offered);
    }
}

// Esc on the open import chooser closes the list, and only the list.
TEST_F(CalendarTest, EscOnTheOpenImportListClosesOnlyTheList)
{
    Calendar& c = open();
    c.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&c));
    c.Combo1->setFocus();
    c.Combo1->showPopup();
    ASSERT_TRUE(testing_support::keyToOpenPopup(Qt::Key_Escape));
    settle();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    ASSERT_TRUE(forms.existing());
    EXPECT_TRUE(c.isVisible());
    EXPECT_TRUE(dialogs().shown().isEmpty());
    QTest::keyClick(&c, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(forms.existing());
}

// An access key reaches only what the user can see and use, with the preview normal or enlarged,
// and no two usable captions share a letter.
TEST_F(CalendarTest, AccessKeysReachOnlyWhatTheUserCanSeeAndUse)
{
    Calendar& c = open();
    for (const char* state : {"normal preview", "enlarged preview"}) {
        SCOPED_TRACE(state);
        testing_support::expectAccessKeysReachOnlyUsableControls(&c);
        c.SSCommand1_Click();
        settle();
    }
}
