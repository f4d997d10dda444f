// The day lines, the Sort Time choice and sort, the import chooser shell, keys and help.

#include "calendar_fixture.h"

#include "common/settings_store.h"
#include "data/time_sort.h"
#include "platform/file_faults.h"
#include "platform/services.h"
#include "support/accessible_names.h"
#include "support/calendar_maker_window_controls.h"
#include "support/keys.h"

#include <QAccessible>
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

using namespace testing_support::calendar_maker_window;

// Opening with no month file shows the 2026-12 month with day 12 selected, the default print font
// and four design-time chooser items. The dated items appear only once fillImportChooser rebuilds
// the list. Opening alone must create no 202612.Fil.
TEST_F(CalendarTest, OpensOnTodayWithAnEmptyMonthAndTheDefaultFont)
{
    CalendarMakerWindow& c = open();
    EXPECT_EQ(c.windowTitle(), "Calendar Maker");
    EXPECT_EQ(c.testState().monthKey, "202612");
    EXPECT_EQ(c.testState().selectedDayIndex, 12);
    EXPECT_EQ(c.testState().renderFlag, CalendarMakerWindow::Rendered);
    EXPECT_EQ(c.testState().entriesChanged, 0);
    EXPECT_EQ(shared::PrintFontName.toString(), "Times New Roman");
    EXPECT_EQ(shared::PrintFontSize.toNumber(), 8);
    EXPECT_EQ(qint32(shared::PrintFontColor.toNumber()), data::WindowTextColor);
    EXPECT_FALSE(c.testState().launcher.buttonEnabled(appearance::CalendarOwnButton));
    EXPECT_TRUE(panelColorAction(c)->isEnabled());
    EXPECT_FALSE(printerSetupAction(c)->isVisible());
    EXPECT_EQ(importChooser(c)->currentText(), CalendarMakerWindow::ChooserIdleText);
    EXPECT_EQ(importChooser(c)->count(), 4);
    EXPECT_EQ(importChooser(c)->itemText(0), "  Current Date w/Times");
    EXPECT_EQ(importChooser(c)->itemText(3), "  Current Month wo/Times");
    EXPECT_EQ(pointer().current(), platform::PointerKind::Default);
    EXPECT_FALSE(fileExists("202612.Fil"));
}

TEST_F(CalendarTest, EntryLinesFocusEnterAndReload)
{
    writeFile("202612.Fil", monthFile({{12, 1, "one"}}, defaultFontLines()));
    CalendarMakerWindow& c = open();
    EXPECT_EQ(c.testState().entriesChanged, 0);  // filling the lines at load edits nothing
    lineBoxes(c, 8)->setFocus();
    settle();
    // The focused line turns yellow. Return moves the focus to the next line, and from the last
    // line (index 9) it wraps to the first.
    EXPECT_EQ(lineBoxes(c, 8)->palette().color(QPalette::Base), QColor(255, 255, 0));
    QTest::keyClick(lineBoxes(c, 8), Qt::Key_Return);
    EXPECT_TRUE(lineBoxes(c, 9)->hasFocus());
    QTest::keyClick(lineBoxes(c, 9), Qt::Key_Return);
    EXPECT_TRUE(lineBoxes(c, 0)->hasFocus());
    // settle lets the focus-out repaints run, so only the box now focused may still be yellow.
    settle();
    for (int i = 1; i < 10; ++i) EXPECT_NE(lineBoxes(c, i)->palette().color(QPalette::Base), QColor(255, 255, 0)) << i;
    EXPECT_EQ(lineBoxes(c, 0)->text(), "one");  // Enter inserts nothing
    EXPECT_EQ(c.testState().entriesChanged, 0);
}

TEST_F(CalendarTest, LineBoxesCarryTheirNamesForScreenReaders)
{
    CalendarMakerWindow& c = open();
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(testing_support::accessibleNameOf(lineBoxes(c, i)), QString("Line %1").arg(i + 1));
    // Every other box and button shown has a name; the import chooser is read by the text it shows
    // between imports.
    EXPECT_EQ(testing_support::unnamedControls(&c).toStdString(), "QComboBox importChooser");
    QAccessibleInterface* chooser = QAccessible::queryAccessibleInterface(importChooser(c));
    ASSERT_TRUE(chooser);
    EXPECT_EQ(chooser->text(QAccessible::Name), CalendarMakerWindow::ChooserIdleText);
}

TEST_F(CalendarTest, SortTimeChoiceIsReadWithoutWritingAndStoredWhenChosen)
{
    // Reads the stored record each time it is called, so the checks see what was written and not
    // just the radio state.
    auto stored = [] {
        QString value;
        settings::readSettingString(settings::CalendarSortTimeRec, value);
        return value;
    };
    ASSERT_TRUE(settings::writeSettingString(settings::CalendarSortTimeRec, "1"));
    // The snapshot proves that reading the choice at opening leaves GColor3.Fil byte for byte as
    // it was.
    const QByteArray before = fileBytes("GColor3.Fil");
    CalendarMakerWindow& c = open();
    EXPECT_TRUE(sortTimeOptions(c, 1)->isChecked());
    EXPECT_EQ(fileBytes("GColor3.Fil"), before);
    // sortButtonCaption separates its pieces with \r, while the button text uses \n, so the
    // caption is compared after swapping them.
    EXPECT_EQ(sortTimeButton(c)->text(), CalendarMakerWindow::sortButtonCaption(true).replace('\r', '\n'));

    QTest::mouseClick(sortTimeOptions(c, 0), Qt::LeftButton);
    EXPECT_EQ(stored(), "0");
    // The caption is one short piece per \r. For false, "Sort", an empty piece, "Time", a space
    // piece and "First" make 15 pieces. For true, mid(10) skips the same first ten pieces and
    // leaves L, a, s, t.
    EXPECT_EQ(CalendarMakerWindow::sortButtonCaption(false).split('\r'),
              QStringList({"S", "o", "r", "t", "", "T", "i", "m", "e", " ", "F", "i", "r", "s", "t"}));
    EXPECT_EQ(CalendarMakerWindow::sortButtonCaption(true).split('\r').mid(10), QStringList({"L", "a", "s", "t"}));
    QTest::mouseClick(sortTimeOptions(c, 1), Qt::LeftButton);
    EXPECT_EQ(stored(), "1");

    // A choice that cannot be stored is told once and still used.
    platform::FileFaults::failNext(platform::FileFaults::OpenForWriting);
    dialogs().expectMessage(platform::OK);
    QTest::mouseClick(sortTimeOptions(c, 0), Qt::LeftButton);
    EXPECT_EQ(dialogs().pendingCount(), 0);
    EXPECT_EQ(dialogs().lastMessage().title, "Sort Time");
    EXPECT_EQ(stored(), "1");
    EXPECT_EQ(sortTimeButton(c)->text(), CalendarMakerWindow::sortButtonCaption(false).replace('\r', '\n'));
}

TEST_F(CalendarTest, SortButtonOrdersTheDayLines)
{
    struct Case {
        int option;
        QStringList lines, sorted;
    };
    // Option 0 puts timed lines first, in clock order, and option 1 puts them after the untimed
    // lines. In both cases blanks are dropped and the rest close up. "10:15 pm" sorts after "12:00
    // PM", so a lowercase pm counts as evening.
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
        sortTimeOptions(c, k.option)->setChecked(true);
        // QStringList::value gives an empty string past the list's end, which clears the boxes a
        // case does not use.
        for (int i = 0; i < 10; ++i) lineBoxes(c, i)->setText(k.lines.value(i));
        // Typing into the boxes marks the month too; the reset lets the later check see only the
        // sort's own mark.
        c.testState().entriesChanged = 0;
        QTest::mouseClick(sortTimeButton(c), Qt::LeftButton);
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(lineBoxes(c, i)->text(), k.sorted.value(i)) << i;
            EXPECT_EQ(c.monthLine(12, i + 1), k.sorted.value(i)) << i;
        }
        EXPECT_EQ(c.testState().entriesChanged, 1);
    }

    // The imports' sort works on the stored lines of the day they name.
    c.setMonthLine(3, 1, "Lunch");
    c.setMonthLine(3, 4, "8:00 am Walk");
    c.testState().importDayIndex = 3;
    sortTimeOptions(c, 0)->setChecked(true);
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
    // The box shows only the first 45 characters of the stored line.
    ASSERT_EQ(lineBoxes(c, 0)->text(), longLine.left(45));
    // Auto Size lowers maxLineChars below 45, so the boxes would cut the line even shorter.
    QTest::mouseClick(autoSizeButton(c), Qt::LeftButton);  // Auto Size prints fewer characters still
    ASSERT_LT(c.testState().maxLineChars, 45);
    lineBoxes(c, 2)->setText("8:00 AM Walk");
    QTest::mouseClick(sortTimeButton(c), Qt::LeftButton);
    // The sort reads the stored whole line for day 12, not the cut box text. The typed "8:00 AM
    // Walk" is taken as typed, and the long untimed line comes last, intact.
    EXPECT_EQ(c.monthLine(12, 1), "8:00 AM Walk");
    EXPECT_EQ(c.monthLine(12, 2), "9:00 AM Meeting");
    EXPECT_EQ(c.monthLine(12, 3), longLine);
    EXPECT_EQ(lineBoxes(c, 2)->text(), longLine);  // the day's lines go back into the boxes whole
    EXPECT_EQ(c.testState().entriesChanged, 1);
}

TEST_F(CalendarTest, ChooserShowsItsIdleTextAgain)
{
    CalendarMakerWindow& c = open();
    // Picking an item without activating it only changes the shown text; moving the pointer over
    // the preview restores the idle text.
    importChooser(c)->setCurrentIndex(2);
    EXPECT_EQ(importChooser(c)->currentText(), "  Current Month w/Times");
    emit pagePreview(c)->pointerMoved(QPointF(100, 100));
    EXPECT_EQ(importChooser(c)->currentText(), CalendarMakerWindow::ChooserIdleText);

    // Another box's text stays; losing the focus resets the chooser too.
    lineBoxes(c, 0)->setText("mine");
    emit pagePreview(c)->pointerMoved(QPointF(200, 100));
    EXPECT_EQ(lineBoxes(c, 0)->text(), "mine");
    // Moving the focus from the chooser to a line box restores the idle text too. The mark of 1
    // comes only from the "mine" typed earlier.
    importChooser(c)->setFocus();
    importChooser(c)->setCurrentIndex(1);
    lineBoxes(c, 1)->setFocus();
    settle();
    EXPECT_EQ(importChooser(c)->currentText(), CalendarMakerWindow::ChooserIdleText);
    EXPECT_EQ(c.testState().entriesChanged, 1);  // only the typed line, nothing imported
}

TEST_F(CalendarTest, HelpAndEscape)
{
    CalendarMakerWindow& c = open();
    // The F1 key and showHelp each record the same topic, so the list holds it twice.
    QTest::keyClick(&c, Qt::Key_F1);
    c.showHelp();
    EXPECT_EQ(help().topics, QList<int>({3080, 3080}));

    // While enlarged, the first Esc only restores the normal size and the form stays. The second
    // Esc closes it.
    c.toggleEnlarged();  // enlarged: Esc only returns to normal size
    QTest::keyClick(&c, Qt::Key_Escape);
    EXPECT_EQ(enlargeButton(c)->text(), "Enlarge");
    ASSERT_TRUE(forms.existing());
    QTest::keyClick(&c, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(forms.existing());
}

namespace {

// True when a right click at the centre of `control` opens the Options menu.
bool popupOver(QWidget* control, QMenu* options)
{
    // QMenu::exec runs its own loop, and the zero timer fires inside it. The timer records the
    // active popup and closes it so sendEvent returns. If no menu opens, the timer fires at
    // processEvents and seen stays null.
    QMenu* seen = nullptr;
    QTimer::singleShot(0, [&seen] {
        seen = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (QApplication::activePopupWidget()) QApplication::activePopupWidget()->close();
    });
    const QPoint pos = control->rect().center();
    // The event goes to the child under the centre, as a real click would reach the innermost
    // widget, such as the picker's editor.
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
        {"Print", printButton(c), true},
        {"Exit", exitButton(c), true},
        {"Save", saveButton(c), true},
        {"Data Font", dataFontButton(c), true},
        {"Enter Data", enterDataButton(c), true},
        {"Enlarge", enlargeButton(c), true},
        {"Auto Size", autoSizeButton(c), true},
        {"the date picker", datePicker(c), true},
        {"Left", numberAlignOptions(c, 0), true},
        {"an entry line", lineBoxes(c, 0), false},
        {"the sort button", sortTimeButton(c), false},
        {"Last", sortTimeOptions(c, 1), false},
        {"the caption", dayCaption(c), false},
    };
    // The buttons, the date picker and an alignment option open Options. The entry lines, the sort
    // controls and the caption do not.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(popupOver(k.control, optionsMenu(c)), k.offered);
    }
}

// Esc on the open import chooser closes the list, and only the list.
TEST_F(CalendarTest, EscOnTheOpenImportListClosesOnlyTheList)
{
    CalendarMakerWindow& c = open();
    // Popup keys reach the list only once the window is active, so the test waits for that first.
    c.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&c));
    importChooser(c)->setFocus();
    importChooser(c)->showPopup();
    // The Esc goes to the open list. The checks after it require the form, its visibility and the
    // dialog log to be untouched.
    ASSERT_TRUE(testing_support::keyToOpenPopup(Qt::Key_Escape));
    settle();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    ASSERT_TRUE(forms.existing());
    EXPECT_TRUE(c.isVisible());
    EXPECT_TRUE(dialogs().shown().isEmpty());
    // This second Esc closes the form, so the first must have been taken by the list alone.
    QTest::keyClick(&c, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(forms.existing());
}

// An access key reaches only what the user can see and use, with the preview normal or enlarged,
// and no two usable captions share a letter.
TEST_F(CalendarTest, AccessKeysReachOnlyWhatTheUserCanSeeAndUse)
{
    CalendarMakerWindow& c = open();
    // Toggling after each pass runs the check once in each preview state.
    for (const char* state : {"normal preview", "enlarged preview"}) {
        SCOPED_TRACE(state);
        testing_support::expectAccessKeysReachOnlyUsableControls(&c);
        c.toggleEnlarged();
        settle();
    }
}
