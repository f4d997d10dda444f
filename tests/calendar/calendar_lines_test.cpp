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
    CalendarMakerWindow& c = open();
    EXPECT_EQ(c.windowTitle(), "Calendar Maker");
    EXPECT_EQ(c.monthKey_, "202612");
    EXPECT_EQ(c.selectedDayIndex_, 12);
    EXPECT_EQ(c.renderFlag_, CalendarMakerWindow::Rendered);
    EXPECT_EQ(c.entriesChanged_, 0);
    EXPECT_EQ(shared::PrintFontName.toString(), "Times New Roman");
    EXPECT_EQ(shared::PrintFontSize.toNumber(), 8);
    EXPECT_EQ(qint32(shared::PrintFontColor.toNumber()), data::WindowTextColor);
    EXPECT_FALSE(c.launcher_.buttonEnabled(appearance::CalendarOwnButton));
    EXPECT_TRUE(c.panelColorAction->isEnabled());
    EXPECT_FALSE(c.printerSetupAction->isVisible());
    EXPECT_EQ(c.importChooser->currentText(), CalendarMakerWindow::ChooserIdleText);
    EXPECT_EQ(c.importChooser->count(), 4);
    EXPECT_EQ(c.importChooser->itemText(0), "  Current Date w/Times");
    EXPECT_EQ(c.importChooser->itemText(3), "  Current Month wo/Times");
    EXPECT_EQ(pointer().current(), platform::PointerKind::Default);
    EXPECT_FALSE(fileExists("202612.Fil"));
}

TEST_F(CalendarTest, EntryLinesFocusEnterAndReload)
{
    writeFile("202612.Fil", monthFile({{12, 1, "one"}}, defaultFontLines()));
    CalendarMakerWindow& c = open();
    EXPECT_EQ(c.entriesChanged_, 0);  // filling the lines at load edits nothing
    c.lineBoxes[8]->setFocus();
    settle();
    EXPECT_EQ(c.lineBoxes[8]->palette().color(QPalette::Base), QColor(255, 255, 0));
    QTest::keyClick(c.lineBoxes[8], Qt::Key_Return);
    EXPECT_TRUE(c.lineBoxes[9]->hasFocus());
    QTest::keyClick(c.lineBoxes[9], Qt::Key_Return);
    EXPECT_TRUE(c.lineBoxes[0]->hasFocus());
    settle();
    for (int i = 1; i < 10; ++i) EXPECT_NE(c.lineBoxes[i]->palette().color(QPalette::Base), QColor(255, 255, 0)) << i;
    EXPECT_EQ(c.lineBoxes[0]->text(), "one");  // Enter inserts nothing
    EXPECT_EQ(c.entriesChanged_, 0);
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
    CalendarMakerWindow& c = open();
    EXPECT_TRUE(c.sortTimeOptions[1]->isChecked());
    EXPECT_EQ(fileBytes("GColor3.Fil"), before);
    EXPECT_EQ(c.sortTimeButton->text(), CalendarMakerWindow::sortButtonCaption(true).replace('\r', '\n'));

    QTest::mouseClick(c.sortTimeOptions[0], Qt::LeftButton);
    EXPECT_EQ(stored(), "0");
    EXPECT_EQ(CalendarMakerWindow::sortButtonCaption(false).split('\r'),
              QStringList({"S", "o", "r", "t", "", "T", "i", "m", "e", " ", "F", "i", "r", "s", "t"}));
    EXPECT_EQ(CalendarMakerWindow::sortButtonCaption(true).split('\r').mid(10), QStringList({"L", "a", "s", "t"}));
    QTest::mouseClick(c.sortTimeOptions[1], Qt::LeftButton);
    EXPECT_EQ(stored(), "1");

    // A choice that cannot be stored is told once and still used.
    platform::FileFaults::failNext(platform::FileFaults::OpenForWriting);
    dialogs().expectMessage(platform::OK);
    QTest::mouseClick(c.sortTimeOptions[0], Qt::LeftButton);
    EXPECT_EQ(dialogs().pendingCount(), 0);
    EXPECT_EQ(dialogs().lastMessage().title, "Sort Time");
    EXPECT_EQ(stored(), "1");
    EXPECT_EQ(c.sortTimeButton->text(), CalendarMakerWindow::sortButtonCaption(false).replace('\r', '\n'));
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
    CalendarMakerWindow& c = open();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.lines.join(", ").toStdString());
        c.sortTimeOptions[k.option]->setChecked(true);
        for (int i = 0; i < 10; ++i) c.lineBoxes[i]->setText(k.lines.value(i));
        c.entriesChanged_ = 0;
        QTest::mouseClick(c.sortTimeButton, Qt::LeftButton);
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(c.lineBoxes[i]->text(), k.sorted.value(i)) << i;
            EXPECT_EQ(c.monthLine(12, i + 1), k.sorted.value(i)) << i;
        }
        EXPECT_EQ(c.entriesChanged_, 1);
    }

    // The imports' sort works on the stored lines of the day they name.
    c.setMonthLine(3, 1, "Lunch");
    c.setMonthLine(3, 4, "8:00 am Walk");
    c.importDayIndex_ = 3;
    c.sortTimeOptions[0]->setChecked(true);
    c.sortCellLinesByTime();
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
    CalendarMakerWindow& c = open();
    ASSERT_EQ(c.lineBoxes[0]->text(), longLine.left(45));
    QTest::mouseClick(c.autoSizeButton, Qt::LeftButton);  // Auto Size prints fewer characters still
    ASSERT_LT(c.maxLineChars_, 45);
    c.lineBoxes[2]->setText("8:00 AM Walk");
    QTest::mouseClick(c.sortTimeButton, Qt::LeftButton);
    EXPECT_EQ(c.monthLine(12, 1), "8:00 AM Walk");
    EXPECT_EQ(c.monthLine(12, 2), "9:00 AM Meeting");
    EXPECT_EQ(c.monthLine(12, 3), longLine);
    EXPECT_EQ(c.lineBoxes[2]->text(), longLine);  // the day's lines go back into the boxes whole
    EXPECT_EQ(c.entriesChanged_, 1);
}

TEST_F(CalendarTest, ChooserShowsItsIdleTextAgain)
{
    CalendarMakerWindow& c = open();
    c.importChooser->setCurrentIndex(2);
    EXPECT_EQ(c.importChooser->currentText(), "  Current Month w/Times");
    emit c.pagePreview->pointerMoved(QPointF(100, 100));
    EXPECT_EQ(c.importChooser->currentText(), CalendarMakerWindow::ChooserIdleText);

    // Another box's text stays; losing the focus resets the chooser too.
    c.lineBoxes[0]->setText("mine");
    emit c.pagePreview->pointerMoved(QPointF(200, 100));
    EXPECT_EQ(c.lineBoxes[0]->text(), "mine");
    c.importChooser->setFocus();
    c.importChooser->setCurrentIndex(1);
    c.lineBoxes[1]->setFocus();
    settle();
    EXPECT_EQ(c.importChooser->currentText(), CalendarMakerWindow::ChooserIdleText);
    EXPECT_EQ(c.entriesChanged_, 1);  // only the typed line, nothing imported
}

TEST_F(CalendarTest, HelpAndEscape)
{
    CalendarMakerWindow& c = open();
    QTest::keyClick(&c, Qt::Key_F1);
    c.showHelp();
    EXPECT_EQ(help().topics, QList<int>({3080, 3080}));

    c.toggleEnlarged();  // enlarged: Esc only returns to normal size
    QTest::keyClick(&c, Qt::Key_Escape);
    EXPECT_EQ(c.enlargeButton->text(), "Enlarge");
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
    CalendarMakerWindow& c = open();
    const struct {
        const char* name;
        QWidget* control;
        bool offered;
    } cases[] = {
        {"Print", c.printButton, true},
        {"Exit", c.exitButton, true},
        {"Save", c.saveButton, true},
        {"Data Font", c.dataFontButton, true},
        {"Enter Data", c.enterDataButton, true},
        {"Enlarge", c.enlargeButton, true},
        {"Auto Size", c.autoSizeButton, true},
        {"the date picker", c.datePicker, true},
        {"Left", c.numberAlignOptions[0], true},
        {"an entry line", c.lineBoxes[0], false},
        {"the sort button", c.sortTimeButton, false},
        {"Last", c.sortTimeOptions[1], false},
        {"the caption", c.dayCaption, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(popupOver(k.control, c.optionsMenu), k.offered);
    }
}

// Esc on the open import chooser closes the list, and only the list.
TEST_F(CalendarTest, EscOnTheOpenImportListClosesOnlyTheList)
{
    CalendarMakerWindow& c = open();
    c.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&c));
    c.importChooser->setFocus();
    c.importChooser->showPopup();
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
    CalendarMakerWindow& c = open();
    for (const char* state : {"normal preview", "enlarged preview"}) {
        SCOPED_TRACE(state);
        testing_support::expectAccessKeysReachOnlyUsableControls(&c);
        c.toggleEnlarged();
        settle();
    }
}
