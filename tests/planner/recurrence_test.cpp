// The recurrence panel of the planner window: opening, the number boxes, the run with its stop
// box and run lock, and OK / Remove / Cancel with their reports.

#include "planner/planner_window.h"

#include "common/shared.h"
#include "data/day_record.h"
#include "planner_fixture.h"
#include "platform/file_faults.h"
#include "platform/runtime.h"
#include "platform/widgets/month_view.h"
#include "support/accessible_names.h"
#include "support/planner_window_controls.h"
#include "support/text_fit.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>

using namespace testing_support::planner_window;

namespace {

// tenYearMessages matches this text and title together to count the times the ten-year cap cut a
// value back.
const QString kTenYears = QStringLiteral("Program years have exceeded 10 year maximum!\rAppropriate changes will been made.");
const QString kTenYearsTitle = QStringLiteral("Recurrence Option Maximum Year Requirement");
// Every add report ends with this note after a "\r", whether or not any date already held the
// appointment.
const QString kNote = QStringLiteral("[Note: If Appointment already exists it was not entered again!]");

// A year's file name, with a leading space, as fileBytes, writeFile and path take it.
QString yearFile(int year) { return QStringLiteral(" %1.Cal").arg(year); }

// Stores a full day record with the given pairs in the first slots and the rest blank. An empty
// list still writes a "Full" record with every slot blank, which the Stop test uses to clear days
// between cases.
void storeDay(const QDate& date, const QList<std::pair<QString, QString>>& pairs)
{
    data::DayRecord record;
    for (int k = 0; k < data::DaySlotCount; ++k) {
        const auto pair = k < pairs.size() ? pairs[k] : std::pair<QString, QString>();
        record.SlotTime[k] = data::DayRecord::fitField(pair.first, data::SlotTimeWidth);
        record.SlotText[k] = data::DayRecord::fitField(pair.second, data::SlotTextWidth);
    }
    record.DayFlag = data::DayRecord::fitField("Full", data::DayFlagWidth);
    ASSERT_TRUE(data::storeDayRecord(date.year(), data::dayRecordNumber(date), record));
}

// The trimmed texts of a stored day's slots.
QStringList storedTexts(const QDate& date)
{
    data::DayRecord record;
    data::readDayRecord(date.year(), data::dayRecordNumber(date), record);
    QStringList texts;
    // Only the Full flag decides whether a day has texts. readDayRecord's result is not checked,
    // so a record that reads without the flag gives an empty list.
    if (!record.isFull()) return texts;
    for (const QString& t : record.SlotText)
        if (!t.trimmed().isEmpty()) texts << t.trimmed();
    return texts;
}

// True when any non-blank slot of the date, trimmed, reads exactly "Gym".
bool holdsGym(const QDate& date) { return storedTexts(date).contains("Gym"); }

}  // namespace

class RecurrenceTest : public PlannerTest {
protected:
    // Opens the planner on `day`, which holds "10:00 AM"/"Gym" in its first row, and opens the
    // recurrence panel for that row.
    PlannerWindow& openPanelOn(const QDate& day, const QString& time = "10:00 AM")
    {
        storeDay(day, {{time, "Gym"}});
        PlannerWindow& w = open();
        // Setting the picker alone is not relied on. loadDay reads the record into the rows before
        // row 0's button is clicked.
        datePicker(w)->setValue(day);
        w.loadDay();
        rowRecurrenceButtons(w, 0)->click();
        return w;
    }
    // Counts every shown message with both the ten-year text and title. The const_cast lets this
    // const method reach the fixture's non-const dialogs().
    int tenYearMessages() const
    {
        int n = 0;
        for (const auto& shown : const_cast<RecurrenceTest*>(this)->dialogs().shown())
            if (shown.message.text == kTenYears && shown.message.title == kTenYearsTitle) ++n;
        return n;
    }
    // Focus and select-all make the typed keys replace the box's text through the same key
    // handling a user's typing meets, which setText would bypass.
    static void retype(QLineEdit* box, const QString& keys)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, keys);
    }
};

TEST_F(RecurrenceTest, OpeningFillsThePanelFromTheRowAndTheShownDay)
{
    // 15 December 2026 is a Tuesday. The begin date is the shown day, the end date five years on
    // (15 December 2031, a Monday), the yearly month and day come from it, and weekday option 2 is
    // Tuesday.
    PlannerWindow& w = openPanelOn(QDate(2026, 12, 15));
    EXPECT_TRUE(recurrencePanel(w)->isVisible());
    EXPECT_EQ(appointmentLabel(w)->text(), " Appointment: 10:00 AM Gym ");
    EXPECT_EQ(beginDateBox(w)->text(), "12/15/2026 - Tue");
    EXPECT_EQ(endDateBox(w)->text(), "12/15/2031 - Mon");
    EXPECT_EQ(yearlyMonthList(w)->currentText(), "December");
    EXPECT_EQ(yearlyMonthList(w)->count(), 12);
    EXPECT_EQ(yearlyDayBox(w)->text(), "15");
    EXPECT_TRUE(weekdayOptions(w, 2)->isChecked());
    EXPECT_EQ(w.testState().recurWeekday, "Tue");
    for (QRadioButton* kind : kindOptions(w)) EXPECT_FALSE(kind->isChecked());
    // With no kind option ticked, recurrenceKind reads 99. sourceTime and sourceText hold the
    // row's time and text.
    EXPECT_EQ(w.testState().recurrenceKind, 99);
    EXPECT_EQ(w.testState().sourceTime, "10:00 AM");
    EXPECT_EQ(w.testState().sourceText, "Gym");
    // Opening from a row leaves none of the row buttons ticked.
    for (QRadioButton* row : rowRecurrenceButtons(w)) EXPECT_FALSE(row->isChecked());
    EXPECT_EQ(rowRecurrenceButtons(w, 3)->toolTip(), " Recurrence Option ");
    EXPECT_TRUE(dialogs().shown().isEmpty());
    // The end date sits under the calendar, level with its option.
    EXPECT_EQ(endDateBox(w)->y(), rangePicker(w)->y() + rangePicker(w)->height() + 4);
    EXPECT_EQ(rangeEndOptions(w, 1)->y(), endDateBox(w)->y());
}

TEST_F(RecurrenceTest, TextOnlyRowsBlankRowsAndUnsavedRows)
{
    // With an empty time, the label drops the time and its blank, leaving " Appointment: Gym ".
    PlannerWindow& w = openPanelOn(QDate(2026, 12, 15), "");
    EXPECT_EQ(appointmentLabel(w)->text(), " Appointment: Gym ");
    EXPECT_EQ(w.testState().sourceTime, "");
    w.cancelRecurrence();
    EXPECT_FALSE(recurrencePanel(w)->isVisible());

    // A row with a time but no text opens nothing.
    timeBoxes(w, 1)->setText("9:00 AM");
    entryBoxes(w, 1)->setText("   ");
    // Row 1 has a time but only blanks as text, so its button neither opens the panel nor stays
    // ticked.
    rowRecurrenceButtons(w, 1)->click();
    EXPECT_FALSE(recurrencePanel(w)->isVisible());
    EXPECT_FALSE(rowRecurrenceButtons(w, 1)->isChecked());

    // Unsaved rows: the first press asks and opens nothing, the second opens.
    w.testState().entriesChanged = 1;
    // entriesChanged is set directly to mark the rows unsaved without typing. The No answer keeps
    // the panel closed and the rows as shown, and the second press opens it without asking again.
    dialogs().expectMessage(platform::No);
    rowRecurrenceButtons(w, 0)->click();
    EXPECT_EQ(dialogs().lastMessage().text, "Save changes/entries before next action?");
    EXPECT_FALSE(recurrencePanel(w)->isVisible());
    EXPECT_EQ(entryBoxes(w, 0)->text(), "Gym");  // the rows stay as they are
    rowRecurrenceButtons(w, 0)->click();
    EXPECT_TRUE(recurrencePanel(w)->isVisible());
}

TEST_F(RecurrenceTest, AScreenReadersActionOnARowButtonOpensThePanelAsAClickDoes)
{
    const QDate day(2026, 12, 15);
    storeDay(day, {{"", ""}, {"10:00 AM", "Gym"}});
    PlannerWindow& w = open();
    datePicker(w)->setValue(day);
    w.loadDay();
    // The row button is worked through its accessibility interface, as a screen reader would work
    // it.
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(rowRecurrenceButtons(w, 1));
    ASSERT_TRUE(button && button->actionInterface());
    EXPECT_EQ(button->text(QAccessible::Name), "Recurrence for row 2");
    // Press, and every action the button offers (a screen reader takes the first).
    QStringList actions{QAccessibleActionInterface::pressAction()};
    // Press comes first, then every other action the button names, leaving out set-focus, which is
    // not meant to open anything.
    for (const QString& a : button->actionInterface()->actionNames())
        if (!actions.contains(a) && a != QAccessibleActionInterface::setFocusAction()) actions << a;
    for (const QString& action : actions) {
        SCOPED_TRACE(action.toStdString());
        ASSERT_FALSE(recurrencePanel(w)->isVisible());
        button->actionInterface()->doAction(action);
        // A press lets the button show itself pressed before it acts.
        EXPECT_TRUE(QTest::qWaitFor([&] { return recurrencePanel(w)->isVisible(); }));
        // The label comes from row 1 (10:00 AM Gym), not from the empty row 0.
        EXPECT_EQ(appointmentLabel(w)->text(), " Appointment: 10:00 AM Gym ");
        EXPECT_FALSE(rowRecurrenceButtons(w, 1)->isChecked());
        w.cancelRecurrence();
    }
    // A row without an appointment opens nothing, whichever way its button is worked.
    QAccessibleInterface* empty = QAccessible::queryAccessibleInterface(rowRecurrenceButtons(w, 0));
    for (const QString& action : actions) {
        empty->actionInterface()->doAction(action);
        // Waiting until the button is no longer down makes sure the press has finished before
        // checking that nothing opened.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !rowRecurrenceButtons(w, 0)->isDown(); }));  // the press is over
        EXPECT_FALSE(recurrencePanel(w)->isVisible());
        EXPECT_FALSE(rowRecurrenceButtons(w, 0)->isChecked());
    }
}

// The rows' buttons are commands that open the panel: a screen reader announces push buttons, with a
// press and nothing to tick, while they are still drawn as round option buttons.
TEST_F(RecurrenceTest, RowButtonsArePushButtonsDrawnAsOptionButtons)
{
    PlannerWindow& w = open();
    for (int i = 0; i < PlannerWindow::Rows; ++i) {
        SCOPED_TRACE(i);
        QRadioButton* row = rowRecurrenceButtons(w, i);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(row);
        ASSERT_TRUE(face && face->actionInterface());
        EXPECT_EQ(face->role(), QAccessible::Button);
        EXPECT_FALSE(face->state().checkable);
        EXPECT_FALSE(face->state().checked);
        const QStringList actions = face->actionInterface()->actionNames();
        EXPECT_TRUE(actions.contains(QAccessibleActionInterface::pressAction()));
        EXPECT_FALSE(actions.contains(QAccessibleActionInterface::toggleAction()));
    }

    // Drawn as an option button of the same size and colours that shows no choice.
    QRadioButton* row = rowRecurrenceButtons(w, 0);
    // A plain QRadioButton is given the row button's geometry, palette, fill and enabled state.
    // Equal grabbed images show the row button paints exactly like an unticked option button.
    QRadioButton option(row->parentWidget());
    option.setGeometry(row->geometry());
    option.setPalette(row->palette());
    option.setAutoFillBackground(row->autoFillBackground());
    option.setEnabled(row->isEnabled());
    EXPECT_EQ(row->grab().toImage(), option.grab().toImage());
}

TEST_F(RecurrenceTest, BoxesAndButtonsCarryTheirNamesForScreenReaders)
{
    PlannerWindow& w = openPanelOn(QDate(2026, 12, 15));
    using testing_support::accessibleNameOf;
    for (int i = 0; i < PlannerWindow::Rows; ++i) {
        // Names number the rows from 1, so row index 0 is "Time 1".
        EXPECT_EQ(accessibleNameOf(timeBoxes(w, i)), QString("Time %1").arg(i + 1));
        EXPECT_EQ(accessibleNameOf(entryBoxes(w, i)), QString("Entry %1").arg(i + 1));
        EXPECT_EQ(accessibleNameOf(rowRecurrenceButtons(w, i)), QString("Recurrence for row %1").arg(i + 1));
    }
    EXPECT_EQ(accessibleNameOf(beginDateBox(w)), "Beginning Date");
    EXPECT_EQ(accessibleNameOf(endDateBox(w)), "End Date");
    // Every box and button shown, the recurrence panel's included, has a name.
    ASSERT_TRUE(recurrencePanel(w)->isVisible());
    // unnamedControls lists shown controls without an accessible name; empty means all are named,
    // with the recurrence panel open.
    EXPECT_EQ(testing_support::unnamedControls(&w).toStdString(), "");
    w.cancelRecurrence();
    timeBoxes(w, 0)->setFocus();  // the time list shows
    ASSERT_TRUE(timeList(w)->isVisible());
    // Focusing a time box shows the time list, and its controls are checked for names too.
    EXPECT_EQ(testing_support::unnamedControls(&w).toStdString(), "");
}

TEST_F(RecurrenceTest, CalendarClicksKeepTheDatesWithinTheirLimits)
{
    PlannerWindow& w = openPanelOn(QDate(2026, 12, 15));
    // Each click sets begin (option 0) or end (option 1) as the target, then feeds a date. The
    // begin and end boxes and the running count of ten-year messages are checked after each.
    struct Click { int option; QDate date; QString begin; QString end; int messages; };
    // Dates count from today, 12 December 2026. A begin 31 days back is ignored and one 30 back is
    // taken. An end 3653 days on is taken silently, 3654 days on is taken with the message, and 1
    // January 2040 is refused with a second message.
    const Click clicks[] = {
        {0, QDate(2026, 11, 11), "12/15/2026 - Tue", "12/15/2031 - Mon", 0},  // today - 31: ignored
        {0, QDate(2026, 11, 12), "11/12/2026 - Thu", "12/15/2031 - Mon", 0},  // today - 30: taken
        {1, QDate(2036, 12, 12), "11/12/2026 - Thu", "12/12/2036 - Fri", 0},  // today + 3653: silent
        {1, QDate(2036, 12, 13), "11/12/2026 - Thu", "12/13/2036 - Sat", 1},  // today + 3654: message
        {1, QDate(2040, 1, 1), "11/12/2026 - Thu", "12/13/2036 - Sat", 2},
    };
    for (const Click& c : clicks) {
        dateTargetOptions(w, c.option)->setChecked(true);
        // An OK answer is queued only when this click is expected to show one more message than so
        // far.
        if (c.messages > tenYearMessages()) dialogs().expectMessage(platform::OK);
        rangePicker(w)->setValue(c.date);
        // The handler is called directly with the date, as a calendar click calls it.
        w.setRangeDateFromPicker(c.date);
        EXPECT_EQ(beginDateBox(w)->text(), c.begin);
        EXPECT_EQ(endDateBox(w)->text(), c.end);
        EXPECT_EQ(tenYearMessages(), c.messages);
    }
    // Editing the end date makes the range end at a date.
    rangeEndOptions(w, 0)->setChecked(true);
    dateTargetOptions(w, 0)->setChecked(true);
    // Switching the target away and back to the end date ticks end-by-date (option 1) and puts the
    // picker back on the end date, 13 December 2036.
    dateTargetOptions(w, 1)->setChecked(true);
    EXPECT_TRUE(rangeEndOptions(w, 1)->isChecked());
    EXPECT_EQ(rangePicker(w)->value(), QDate(2036, 12, 13));
    // Opening the month list or choosing a weekday chooses their kind.
    w.onYearlyMonthListDropDown();
    EXPECT_TRUE(kindOptions(w, 5)->isChecked());
    // Opening the yearly month list ticks kind 5. Ticking weekday option 4 (Thursday) ticks kind 2
    // and sets recurWeekday to "Thu".
    weekdayOptions(w, 4)->setChecked(true);
    EXPECT_TRUE(kindOptions(w, 2)->isChecked());
    EXPECT_EQ(w.testState().recurWeekday, "Thu");
    EXPECT_EQ(w.testState().recurrenceKind, 2);
}

TEST_F(RecurrenceTest, NumberBoxesKeepToTheirCharactersAndLargestValues)
{
    PlannerWindow& w = openPanelOn(QDate(2026, 12, 15));
    // caret -1 skips the cursor check; other values are the expected cursor position after typing.
    struct Typed { QLineEdit* box; const char* keys; const char* expected; int caret; };
    // Worked limits: daily "95" becomes "90", the monthly month interval 40 becomes 12, the
    // monthly day and yearly day 40 become 31, and weekly 99 becomes 52. A lone letter in the
    // daily box gives "1", "12a" drops the letter with the caret at 2, and "0", "+" and "1,/" stay
    // as typed.
    const Typed cases[] = {
        {dailyIntervalBox(w), "a", "1", -1},    {dailyIntervalBox(w), "95", "90", -1},
        {monthlyBoxes(w, 1), "40", "12", -1},   {monthlyBoxes(w, 0), "40", "31", -1},
        {yearlyDayBox(w), "40", "31", -1},      {weeklyIntervalBox(w), "99", "52", -1},
        {yearlyIntervalBox(w), "0", "0", -1},   {yearlyIntervalBox(w), "+", "+", -1},
        {weeklyIntervalBox(w), "12a", "12", 2}, {weeklyIntervalBox(w), "1,/", "1,/", -1},
    };
    for (const Typed& c : cases) {
        retype(c.box, c.keys);
        EXPECT_EQ(c.box->text(), c.expected) << c.keys;
        if (c.caret >= 0) {
            EXPECT_EQ(c.box->cursorPosition(), c.caret) << c.keys;
        }
    }
    // Deleting the only character gives "1" at once.
    retype(monthlyBoxes(w, 0), "7");
    // Backspacing away the only character puts "1" in the box at once rather than leaving it
    // empty.
    QTest::keyClick(monthlyBoxes(w, 0), Qt::Key_Backspace);
    EXPECT_EQ(monthlyBoxes(w, 0)->text(), "1");
    // A letter typed between the digits stays; the box reads its leading number.
    retype(weeklyIntervalBox(w), "12");
    weeklyIntervalBox(w)->setCursorPosition(1);
    QTest::keyClicks(weeklyIntervalBox(w), "a");
    EXPECT_EQ(weeklyIntervalBox(w)->text(), "1a2");
    // A pasted text loses its rejected characters from the end; the caret ends after what is left.
    yearlyIntervalBox(w)->selectAll();
    yearlyIntervalBox(w)->insert("3xy");
    // Only "3" is left of "3xy", and the cursor sits after it at position 1.
    EXPECT_EQ(yearlyIntervalBox(w)->text(), "3");
    EXPECT_EQ(yearlyIntervalBox(w)->cursorPosition(), 1);
    // Typing in the day and interval boxes chooses their kind.
    retype(monthlyBoxes(w, 0), "5");
    // Typing in the monthly day box ticks kind 3, and typing in the yearly day box ticks kind 5,
    // without any message.
    EXPECT_TRUE(kindOptions(w, 3)->isChecked());
    retype(yearlyDayBox(w), "5");
    EXPECT_TRUE(kindOptions(w, 5)->isChecked());
    EXPECT_TRUE(dialogs().shown().isEmpty());
}

TEST_F(RecurrenceTest, CapCasesFromTheKindAndTheBoxes)
{
    // Each case acts on a freshly opened panel. It then checks the final count, how many ten-year
    // messages were shown, that end-by-count is ticked and that the scratch box is left empty.
    struct Case {
        const char* name;
        std::function<void(PlannerWindow&)> act;
        const char* count;
        int messages;
    };
    // Worked caps: 90 days × 90 is cut to 40, since 40 × 90 = 3600 days fits ten years and 41 × 90
    // = 3690 does not. Yearly every 3 with a count of 5 becomes 3 (9 years). 10 × 12 months stays.
    // Every 10 years with a count of 2 becomes 1.
    const Case cases[] = {
        {"choosing every N days with 90 x 90",
         [](PlannerWindow& w) {
             rangeEndOptions(w, 1)->setChecked(true);
             dailyIntervalBox(w)->setText("90");
             w.cancelRecurrence();
             rowRecurrenceButtons(w, 0)->click();  // no kind again
             occurrencesBox(w)->setText("90");
             kindOptions(w, 0)->setChecked(true);
         },
         "40", 1},
        {"yearly every 3 with a count of 5",
         [](PlannerWindow& w) {
             rangeEndOptions(w, 1)->setChecked(true);
             yearlyIntervalBox(w)->setText("3");
             w.cancelRecurrence();
             rowRecurrenceButtons(w, 0)->click();
             occurrencesBox(w)->setText("5");
             kindOptions(w, 5)->setChecked(true);
         },
         "3", 1},
        {"typing 9 then 0 into every N days with a count of 50",
         [](PlannerWindow& w) {
             occurrencesBox(w)->setText("50");
             kindOptions(w, 0)->setChecked(true);
             retype(dailyIntervalBox(w), "90");
         },
         "40", 2},
        {"typing 9 and 5 as the count of every 90 days",
         [](PlannerWindow& w) {
             rangeEndOptions(w, 1)->setChecked(true);
             dailyIntervalBox(w)->setText("90");
             retype(occurrencesBox(w), "95");
         },
         "40", 1},
        {"10 x 12 months is within the cap",
         [](PlannerWindow& w) {
             occurrencesBox(w)->setText("10");
             retype(monthlyBoxes(w, 1), "12");
         },
         "10", 0},
        {"typing 0 after the 1 of every 1 year with a count of 2",
         [](PlannerWindow& w) {
             kindOptions(w, 5)->setChecked(true);
             occurrencesBox(w)->setText("2");
             yearlyIntervalBox(w)->setFocus();
             yearlyIntervalBox(w)->end(false);
             QTest::keyClicks(yearlyIntervalBox(w), "0");
         },
         "1", 1},
        {"a negative count and interval together end",
         [](PlannerWindow& w) {
             occurrencesBox(w)->setText("-90");
             dailyIntervalBox(w)->setText("-100");
         },
         "-90", 2},
    };
    for (const Case& c : cases) {
        PlannerWindow& w = openPanelOn(QDate(2026, 12, 15));
        // One OK answer is queued for each ten-year message the case expects.
        for (int i = 0; i < c.messages; ++i) dialogs().expectMessage(platform::OK);
        c.act(w);
        EXPECT_EQ(occurrencesBox(w)->text(), c.count) << c.name;
        EXPECT_EQ(tenYearMessages(), c.messages) << c.name;
        EXPECT_TRUE(rangeEndOptions(w, 0)->isChecked()) << c.name;
        EXPECT_EQ(countScratchBox(w)->text(), "") << c.name;
        // The dialog record is cleared and the window closed and settled, so the next case opens a
        // new window with its own counts.
        dialogs().clear();
        w.close();
        settle();
    }
}

TEST_F(RecurrenceTest, BadInputInEveryBoxIsKeptWithinItsRules)
{
    // Each input goes into all six boxes of a freshly opened window, then into the count box.
    const char* inputs[] = {"-5", "0", "1.5", "1e9", "+", "//"};
    for (const char* input : inputs) {
        PlannerWindow& w = openPanelOn(QDate(2026, 12, 15));
        const std::pair<QLineEdit*, const char*> boxes[] = {
            {dailyIntervalBox(w), "90"}, {weeklyIntervalBox(w), "52"}, {monthlyBoxes(w, 0), "31"},
            {monthlyBoxes(w, 1), "12"},  {yearlyIntervalBox(w), "10"}, {yearlyDayBox(w), "31"},
        };
        for (const auto& [box, largest] : boxes) {
            // End-by-date is ticked before each box, so the later check can show that setting the
            // count switches to end-by-count.
            rangeEndOptions(w, 1)->setChecked(true);
            box->setText(input);
            // Only "1e9" is changed, to the box's largest value. Negatives, zero, fractions, a
            // lone "+" and slashes stay as typed.
            EXPECT_EQ(box->text(), QString(input) == "1e9" ? QString(largest) : QString(input)) << input;
        }
        // The count last: each kind chosen above had its interval set to the same input, so only
        // the last chosen (yearly, every `input` years) caps it.
        const double every = rt::leadingNumber(yearlyIntervalBox(w)->text());
        // Worked trace: for "-5", every = -5 and (-5) × (-5) = 25 > 10, so a message is expected,
        // yet the count stays "-5". For "1e9", 10 × 90 > 10 and the count becomes "1". For "1.5",
        // 2.25 stays under the cap.
        const bool capped = every * rt::leadingNumber(QString(input) == "1e9" ? "90" : input) > 10;
        if (capped) dialogs().expectMessage(platform::OK);
        occurrencesBox(w)->setText(input);
        EXPECT_TRUE(rangeEndOptions(w, 0)->isChecked());
        // Every 10 years allows 1; a count that is not positive is not lowered.
        const QString count = QString(input) == "1e9" ? QString("1") : QString(input);
        EXPECT_EQ(occurrencesBox(w)->text(), count) << input;

        // Whatever the boxes hold, a run ends and writes nothing before the beginning date.
        w.acceptRecurrence();
        settle();
        dialogs().clear();
        EXPECT_FALSE(recurrencePanel(w)->isVisible()) << input;
        // 14 December is the day before the beginning date, so it must stay empty whatever the
        // boxes hold.
        EXPECT_EQ(storedTexts(QDate(2026, 12, 14)), QStringList()) << input;
        w.close();
        settle();
    }
}

TEST_F(RecurrenceTest, AddingWritesTheDatesReportsAndShowsTheDayAgain)
{
    PlannerWindow& w = openPanelOn(QDate(2026, 12, 15));
    storeDay(QDate(2026, 12, 19), {{"8:00 AM", "Early"}});
    // Every 2 days with 3 occurrences from 15 December gives 17, 19 and 21; 23 stays empty.
    dailyIntervalBox(w)->setText("2");  // every 2 days
    occurrencesBox(w)->setText("3");    // after 3 occurrences
    dialogs().expectMessage(platform::OK);
    w.acceptRecurrence();
    const auto& report = dialogs().lastMessage();
    EXPECT_EQ(report.text, "The recurrence option did make 3 entry(ies).\r" + kNote);
    EXPECT_EQ(report.title, "Recurrence Option");
    EXPECT_EQ(report.icon, platform::Icon::Information);

    EXPECT_EQ(storedTexts(QDate(2026, 12, 17)), QStringList({"Gym"}));
    // 19 December already held "Early" at 8:00 AM, so Gym goes in after it, in time order.
    EXPECT_EQ(storedTexts(QDate(2026, 12, 19)), QStringList({"Early", "Gym"}));  // in time order
    EXPECT_EQ(storedTexts(QDate(2026, 12, 21)), QStringList({"Gym"}));
    EXPECT_EQ(storedTexts(QDate(2026, 12, 23)), QStringList());
    // The record bytes: time, text and flag in their fields.
    const QByteArray bytes = fileBytes(yearFile(2026));
    const qsizetype at = qsizetype(data::dayRecordNumber(QDate(2026, 12, 17)) - 1) * 900;
    // Records are 900 bytes and numbered from 1. In each record the slot 0 time is at offset 0 (10
    // wide), the text at 140 (50 wide) and the flag at 840 (10 wide), as in the byte layout the
    // next test builds.
    EXPECT_EQ(bytes.mid(at, 10), "10:00 AM  ");
    EXPECT_EQ(bytes.mid(at + 140, 50), "Gym" + QByteArray(47, ' '));
    EXPECT_EQ(bytes.mid(at + 840, 10), "Full      ");

    // The panel is closed, the picker back on its date, the day read again, all commands back.
    EXPECT_FALSE(recurrencePanel(w)->isVisible());
    EXPECT_FALSE(runProgressPanel(w)->isVisible());
    EXPECT_EQ(datePicker(w)->value(), QDate(2026, 12, 15));
    EXPECT_EQ(entryBoxes(w, 0)->text(), "Gym");
    // LoadedRecNo is the record number of the day read back into the rows after the run.
    EXPECT_EQ(w.LoadedRecNo, data::dayRecordNumber(QDate(2026, 12, 15)));
    EXPECT_TRUE(recurrenceOkButton(w)->isEnabled());
    EXPECT_FALSE(recurrenceCancelButton(w)->isHidden());
    EXPECT_TRUE(leftToolbar(w)->isEnabled());
    // The run's action, counters and stop request are all back at 0 once it ends.
    EXPECT_EQ(w.testState().recurrenceAction, 0);
    EXPECT_EQ(w.testState().fullDateCount, 0);
    EXPECT_EQ(w.testState().addedEntryCount, 0);
    EXPECT_EQ(w.testState().stopRequest, 0);

    // The same again: every date already holds it, so no report.
    rowRecurrenceButtons(w, 0)->click();
    // Daily again with the same boxes finds Gym on every date. No answer is queued, and no report
    // is expected.
    kindOptions(w, 0)->setChecked(true);
    w.acceptRecurrence();
    EXPECT_FALSE(recurrencePanel(w)->isVisible());
}

// A run rewrites only the dates it adds to; every other byte of the year file, days it passes
// over unchanged (the appointment already there, a full day) and days outside its range, stays
// as it was, odd bytes and all.
TEST_F(RecurrenceTest, DatesTheRunDoesNotChangeKeepEveryByteOfTheYearFile)
{
    // field pads bytes with spaces to a width. record lays out all times, then all texts, then the
    // flag, then 50 NUL bytes, built by hand so the expected bytes do not pass through DayRecord.
    const auto field = [](const QByteArray& text, int width) { return text + QByteArray(width - text.size(), ' '); };
    const auto record = [&](const QList<std::pair<QByteArray, QByteArray>>& pairs, const QByteArray& flag) {
        QByteArray times, texts;
        for (int k = 0; k < data::DaySlotCount; ++k) {
            times += field(k < pairs.size() ? pairs[k].first : QByteArray(), data::SlotTimeWidth);
            texts += field(k < pairs.size() ? pairs[k].second : QByteArray(), data::SlotTextWidth);
        }
        return times + texts + field(flag, data::DayFlagWidth) + QByteArray(50, '\0');
    };
    QList<std::pair<QByteArray, QByteArray>> fourteen;
    // Fourteen entries fill every slot, so a day holding them has no room for Gym.
    for (int k = 0; k < 14; ++k) fourteen.append({"", "Entry \x81\x9F " + QByteArray::number(k)});

    // The whole file written below replaces what openPanelOn stored, so put(10) writes day 10's
    // Gym record again.
    PlannerWindow& w = openPanelOn(QDate(2026, 12, 10));
    // The whole year file: noise in every record, then the days the run meets.
    QByteArray file(data::HighestDayRecordNumber * 900, '\0');
    // A fixed seed makes the noise the same on every run. Each step of the linear congruential
    // recurrence gives one byte from its top eight bits.
    quint32 noise = 20261213;
    for (char& b : file) {
        noise = noise * 1664525u + 1013904223u;
        b = char(noise >> 24);
    }
    const auto put = [&](int day, const QByteArray& bytes) {
        // put overwrites the 900 bytes of one December 2026 day in place, leaving the rest of the
        // file untouched.
        file.replace((data::dayRecordNumber(QDate(2026, 12, day)) - 1) * 900, 900, bytes);
    };
    put(10, record({{"10:00 AM", "Gym"}}, "Full"));
    put(11, QByteArray(900, '\0'));                                                      // never written
    put(13, record({{"8:00 AM", "Caf\xE9\x80  x "}, {" 10:00 AM", "  Gym "}}, "Full"));  // holds it already
    put(14, record(fourteen, "Full"));                                                   // full
    put(15, record({{"9:00 AM", "Caf\xE9 \x9F"}}, "Full"));
    put(16, record({{"9:00 AM", "Not saved"}}, "Full  \x01"));  // not quite "Full": an empty day
    // 12 and 17: noise, so no "Full" flag either. 18 on: outside the run.
    writeFile(yearFile(2026), file);

    dailyIntervalBox(w)->setText("1");
    // Daily with 7 occurrences after 10 December covers 11 to 17 December.
    occurrencesBox(w)->setText("7");  // daily, 11 to 17 December
    rangeEndOptions(w, 0)->setChecked(true);
    kindOptions(w, 0)->setChecked(true);
    dialogs().expectMessage(platform::OK);
    w.acceptRecurrence();
    // Of the 7 dates, 13 already holds Gym (its padded " 10:00 AM" and "  Gym " are matched as the
    // same) and 14 is full and reported. The other 5 get the entry.
    EXPECT_EQ(dialogs().lastMessage().text,
              "There was 1 date that was full and this Appointment\rcould not entered for that date!\r\r"
              "The recurrence option did make 5 entry(ies).\r"
                  + kNote);

    QByteArray expected = file;
    // Days 11 (never written), 12 and 17 (noise) and 16 (flag not exactly "Full") are each
    // rewritten as Gym alone. Day 15 keeps its entry and gains Gym after it, and every other
    // record keeps its bytes.
    const QByteArray gymOnly = record({{"10:00 AM", "Gym"}}, "Full");
    for (int day : {11, 12, 16, 17})
        expected.replace((data::dayRecordNumber(QDate(2026, 12, day)) - 1) * 900, 900, gymOnly);
    expected.replace((data::dayRecordNumber(QDate(2026, 12, 15)) - 1) * 900, 900,
                     record({{"9:00 AM", "Caf\xE9 \x9F"}, {"10:00 AM", "Gym"}}, "Full"));
    const QByteArray after = fileBytes(yearFile(2026));
    ASSERT_EQ(after.size(), expected.size());
    // Comparing record by record in hex names the record that differs instead of reporting one
    // large mismatch.
    for (int n = 1; n <= data::HighestDayRecordNumber; ++n)
        EXPECT_EQ(after.mid((n - 1) * 900, 900).toHex(), expected.mid((n - 1) * 900, 900).toHex()) << "record " << n;
}

TEST_F(RecurrenceTest, FullDatesAreCountedAndReported)
{
    // Fourteen entries fill every slot of a day.
    QList<std::pair<QString, QString>> full;
    for (int k = 0; k < 14; ++k) full.append({"", QString("Entry %1").arg(k)});
    struct Case { int fullDays; int count; QString text; };
    // With 1 full day and a count of 1, the only date (16 December) is full and 0 entries are
    // made. With 3 full days and 13 occurrences, 16 to 18 are full and 10 dates get the entry.
    const Case cases[] = {
        {1, 1,
         "There was 1 date that was full and this Appointment\rcould not entered for that date!\r\r"
         "The recurrence option did make 0 entry(ies).\r" + kNote},
        {3, 13,
         "There were 3 dates that were full and this Appointment\rcould not entered for those dates!\r\r"
         "The recurrence option did make 10 entry(ies).\r" + kNote},
    };
    for (const Case& c : cases) {
        PlannerWindow& w = openPanelOn(QDate(2026, 12, 15));
        for (int i = 1; i <= c.fullDays; ++i) storeDay(QDate(2026, 12, 15).addDays(i), full);
        occurrencesBox(w)->setText(QString::number(c.count));
        rangeEndOptions(w, 0)->setChecked(true);
        kindOptions(w, 0)->setChecked(true);
        dialogs().expectMessage(platform::OK);
        w.acceptRecurrence();
        EXPECT_EQ(dialogs().lastMessage().text.toStdString(), c.text.toStdString());
        // 16 December keeps its 14 entries unchanged.
        EXPECT_EQ(storedTexts(QDate(2026, 12, 16)).size(), 14);
        dialogs().clear();
        w.close();
        settle();
    }
}

TEST_F(RecurrenceTest, OkWithoutAKindBeepsAndKeepsThePanel)
{
    PlannerWindow& w = openPanelOn(QDate(2026, 12, 15));
    dialogs().expectMessage(platform::OK);
    w.acceptRecurrence();
    // OK with no kind ticked beeps once and shows the message. The panel stays open and nothing is
    // written.
    EXPECT_EQ(sound().beeps, 1);
    const auto& box = dialogs().lastMessage();
    EXPECT_EQ(box.text, "No Recurrence Option was selected!\rPlease Select Option Desired before clicking the OK Button.");
    EXPECT_EQ(box.title, "OK Button Selection");
    EXPECT_TRUE(recurrencePanel(w)->isVisible());
    EXPECT_FALSE(runProgressPanel(w)->isVisible());
    EXPECT_TRUE(recurrenceOkButton(w)->isEnabled());
    EXPECT_FALSE(removeRecurrenceButton(w)->isHidden());
    EXPECT_EQ(storedTexts(QDate(2026, 12, 16)), QStringList());
    // Cancel closes it; the next opening keeps the earlier choices it does not set.
    occurrencesBox(w)->setText("7");
    w.cancelRecurrence();
    EXPECT_FALSE(recurrencePanel(w)->isVisible());
    rowRecurrenceButtons(w, 0)->click();
    // The count typed before Cancel is still there on reopening, and typing it ticked
    // end-by-count.
    EXPECT_EQ(occurrencesBox(w)->text(), "7");
    EXPECT_TRUE(rangeEndOptions(w, 0)->isChecked());
}

TEST_F(RecurrenceTest, RemoveAsksThenTakesTheAppointmentFromEveryDayOfTheRange)
{
    PlannerWindow& w = openPanelOn(QDate(2026, 12, 15));
    occurrencesBox(w)->setText("3");
    // Weekdays from Tuesday 15 December with a count of 3 give 16, 17 and 18 December.
    kindOptions(w, 1)->setChecked(true);  // weekdays: 16, 17, 18 Dec
    dialogs().expectMessage(platform::OK);
    w.acceptRecurrence();
    ASSERT_TRUE(holdsGym(QDate(2026, 12, 18)));
    // 4 January 2027 holds Gym twice, to show removal takes out only one of them.
    storeDay(QDate(2027, 1, 4), {{"10:00 AM", "Gym"}, {"10:00 AM", "Gym"}});

    rowRecurrenceButtons(w, 0)->click();
    // The interval changed here does not survive the No answer. Stored days stay as they were, and
    // the panel reads daily every 1 day with end-by-date ticked.
    dailyIntervalBox(w)->setText("5");
    dialogs().expectMessage(platform::No);
    w.removeRecurrence();
    const auto& question = dialogs().lastMessage();
    EXPECT_EQ(question.text, "Are you sure we want to remove the recurrences of this appointment?\r\r"
                             "Note: The Removal action will check each day between the Selected\r"
                             "          Beginning Date and End Date and remove the appointment.");
    EXPECT_EQ(question.title, "Remove This Recurrence");
    EXPECT_EQ(question.buttons, platform::Buttons::YesNoCancel);
    EXPECT_EQ(question.icon, platform::Icon::Question);
    EXPECT_TRUE(holdsGym(QDate(2026, 12, 16)));
    EXPECT_TRUE(recurrencePanel(w)->isVisible());
    EXPECT_EQ(dailyIntervalBox(w)->text(), "1");
    EXPECT_TRUE(rangeEndOptions(w, 1)->isChecked());
    EXPECT_TRUE(kindOptions(w, 0)->isChecked());

    dialogs().expectMessage(platform::Yes);
    w.removeRecurrence();
    // The three dialogs are the add report, the No question and the Yes question; the removal
    // shows no report of its own.
    EXPECT_EQ(dialogs().shown().size(), 3);  // no report after a removal
    // Removal checks each day from the beginning date to the end date, the shown day 15 December
    // included.
    for (const QDate& day : {QDate(2026, 12, 15), QDate(2026, 12, 16), QDate(2026, 12, 18)})
        EXPECT_FALSE(holdsGym(day)) << day.toString().toStdString();
    EXPECT_EQ(storedTexts(QDate(2027, 1, 4)), QStringList({"Gym"}));  // only the first of two
    EXPECT_EQ(entryBoxes(w, 0)->text(), "");                          // the day shown lost it
    EXPECT_FALSE(recurrencePanel(w)->isVisible());
}

// A range chosen in the panel that reaches more than ten years past its beginning date: adding
// writes every year of it and reports that count; removing takes the appointment from every day.
TEST_F(RecurrenceTest, RangesLongerThanTenYearsAreWalkedToTheirEndDate)
{
    const QDate shown(2020, 1, 1);
    const QDate end(2036, 12, 12);  // today + 3653, the latest end date a click keeps
    PlannerWindow& w = openPanelOn(shown);
    // Picks the end target and feeds the latest date a click keeps, asserting that the end box
    // took it.
    const auto chooseEnd = [&] {
        dateTargetOptions(w, 1)->setChecked(true);
        rangePicker(w)->setValue(end);
        w.setRangeDateFromPicker(end);
        ASSERT_EQ(endDateBox(w)->text(), "12/12/2036 - Fri");
    };
    chooseEnd();
    // Yearly on 5 January. The report counts 16 entries, one for each year from 2021 to 2036; 2037
    // lies past the end date.
    kindOptions(w, 5)->setChecked(true);
    yearlyMonthList(w)->setCurrentIndex(0);  // January
    yearlyDayBox(w)->setText("5");
    ASSERT_TRUE(rangeEndOptions(w, 1)->isChecked());
    dialogs().expectMessage(platform::OK);
    w.acceptRecurrence();
    EXPECT_EQ(dialogs().lastMessage().text, "The recurrence option did make 16 entry(ies).\r" + kNote);
    for (int year = 2021; year <= 2036; ++year) EXPECT_TRUE(holdsGym(QDate(year, 1, 5))) << year;
    EXPECT_FALSE(holdsGym(QDate(2037, 1, 5)));

    // Gym is placed on a date inside the range, on the end date and on the day after. Removal
    // clears through the end date and keeps the day after.
    storeDay(QDate(2030, 6, 1), {{"10:00 AM", "Gym"}});
    storeDay(end, {{"10:00 AM", "Gym"}});
    storeDay(end.addDays(1), {{"10:00 AM", "Gym"}});
    rowRecurrenceButtons(w, 0)->click();
    chooseEnd();
    dialogs().expectMessage(platform::Yes);
    w.removeRecurrence();
    for (int year = 2021; year <= 2036; ++year) EXPECT_FALSE(holdsGym(QDate(year, 1, 5))) << year;
    for (const QDate& day : {shown, QDate(2030, 6, 1), end})
        EXPECT_FALSE(holdsGym(day)) << day.toString().toStdString();
    EXPECT_TRUE(holdsGym(end.addDays(1)));
}

TEST_F(RecurrenceTest, StopEndsTheRunAfterTheDateBeingExamined)
{
    struct Case { bool byCount; QString lastLine; };
    // byCount ends after 10 occurrences, otherwise at the default end date. The two last lines
    // differ only in the blank after the colon.
    const Case cases[] = {{true, "Last entry date was: Wed - 03/05/2025"}, {false, "Last entry date was:Wed - 03/05/2025"}};
    for (const Case& c : cases) {
        PlannerWindow& w = openPanelOn(QDate(2025, 3, 3));
        if (c.byCount) occurrencesBox(w)->setText("10");
        rangeEndOptions(w, c.byCount ? 0 : 1)->setChecked(true);
        kindOptions(w, 0)->setChecked(true);
        int turns = 0;
        // The hook is called with each date the run examines. Ticking the stop box at 5 March ends
        // the run after that date: 4 and 5 March are written, 6 is not.
        w.recurrenceTurnDue = [&](const QDate& examined) {
            ++turns;
            if (examined == QDate(2025, 3, 5)) stopRunBox(w)->click();
            return true;
        };
        dialogs().expectMessage(platform::OK);
        dialogs().expectMessage(platform::OK);
        w.acceptRecurrence();
        const auto& shown = dialogs().shown();
        ASSERT_EQ(shown.size(), 2);
        EXPECT_EQ(shown[0].message.title, "Recurrence Interruption!");
        EXPECT_EQ(shown[0].message.icon, platform::Icon::Critical);
        EXPECT_EQ(shown[0].message.text, "Recurrence File Update has been Stopped Prior to Completion!\r"
                                         "Not all updates have been accomplished!\r" + c.lastLine);
        EXPECT_EQ(shown[1].message.text, "The recurrence option did make 2 entry(ies).\r" + kNote);
        EXPECT_TRUE(holdsGym(QDate(2025, 3, 4)));
        EXPECT_TRUE(holdsGym(QDate(2025, 3, 5)));
        EXPECT_FALSE(holdsGym(QDate(2025, 3, 6)));
        // After the interruption message the stop box is unticked again and stopRequest is back at
        // 0.
        EXPECT_FALSE(stopRunBox(w)->isChecked());
        EXPECT_EQ(w.testState().stopRequest, 0);
        dialogs().clear();
        w.close();
        settle();
        // Blank full records over 4 to 6 March free those days for the next case.
        for (int day = 4; day <= 6; ++day) storeDay(QDate(2025, 3, day), {});
    }
}

TEST_F(RecurrenceTest, DuringARunOnlyTheStopBoxTakesInput)
{
    PlannerWindow& w = openPanelOn(QDate(2026, 12, 15));
    occurrencesBox(w)->setText("5");
    kindOptions(w, 0)->setChecked(true);
    bool tried = false;
    // The hook returns false except at 17 December. There it tries Save, Exit, a row button,
    // Cancel, Esc, Alt+S and close, and checks that the window and panel are still up.
    w.recurrenceTurnDue = [&](const QDate& examined) {
        if (examined != QDate(2026, 12, 17)) return false;
        tried = true;
        QTest::mouseClick(saveButton(w), Qt::LeftButton);  // Save
        QTest::mouseClick(exitButton(w), Qt::LeftButton);  // Exit
        QTest::mouseClick(rowRecurrenceButtons(w, 0), Qt::LeftButton);
        QTest::mouseClick(recurrenceCancelButton(w), Qt::LeftButton);
        QTest::keyClick(&w, Qt::Key_Escape);
        QTest::keyClick(&w, Qt::Key_S, Qt::AltModifier);
        w.close();
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(recurrencePanel(w)->isVisible());
        return true;
    };
    dialogs().expectMessage(platform::OK);
    w.acceptRecurrence();
    EXPECT_TRUE(tried);
    // A single dialog shows that none of the tried inputs asked, saved or closed anything during
    // the run.
    ASSERT_EQ(dialogs().shown().size(), 1);  // only the report
    EXPECT_EQ(dialogs().lastMessage().text, "The recurrence option did make 5 entry(ies).\r" + kNote);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.testState().entriesChanged, 0);
}

TEST_F(RecurrenceTest, DatesThatCannotBeWrittenAreToldOnce)
{
    PlannerWindow& w = openPanelOn(QDate(2026, 12, 15));
    occurrencesBox(w)->setText("3");
    kindOptions(w, 0)->setChecked(true);
    // The next two writes fail, so 16 and 17 December are not written. One message counts both
    // dates, and the report counts only 18 December.
    platform::FileFaults::failNext(platform::FileFaults::Write, 2);
    dialogs().expectMessage(platform::OK);
    dialogs().expectMessage(platform::OK);
    w.acceptRecurrence();
    const auto& shown = dialogs().shown();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[0].message.text.startsWith("2 date(s) of this recurrence could not be read or written"));
    EXPECT_EQ(shown[1].message.text, "The recurrence option did make 1 entry(ies).\r" + kNote);
    EXPECT_FALSE(holdsGym(QDate(2026, 12, 16)));
    EXPECT_FALSE(holdsGym(QDate(2026, 12, 17)));
    EXPECT_TRUE(holdsGym(QDate(2026, 12, 18)));
}

// The run keeps a year's file open while its dates stay in that year, one opening per year file,
// and still writes each date's record whole, in place, before it goes on: a run cut short at any
// date leaves every date before it complete on disk.
TEST_F(RecurrenceTest, EachYearFileIsOpenedOnceAndEveryDateIsOnDiskBeforeTheNext)
{
    PlannerWindow& w = openPanelOn(QDate(2026, 12, 29));
    occurrencesBox(w)->setText("6");  // 30 December 2026 to 4 January 2027
    kindOptions(w, 0)->setChecked(true);
    QList<QDate> onDisk;
    w.recurrenceTurnDue = [&](const QDate& examined) {
        // Read as another program would: from the file itself, not through the run's opening.
        QFile file(path(yearFile(examined.year())));
        // Each turn reads the examined date's record straight from the file. The date counts as on
        // disk when its record is Full with Gym in slot 0.
        if (file.open(QIODevice::ReadOnly) && file.seek(qint64(data::dayRecordNumber(examined) - 1) * 900)) {
            const data::DayRecord record = data::DayRecord::fromBytes(file.read(900));
            if (record.isFull() && record.SlotText[0].trimmed() == "Gym") onDisk.append(examined);
        }
        return false;
    };
    // Two openings for writing, one for each year; a third would be refused.
    platform::FileFaults::failNext(platform::FileFaults::OpenForWriting, 1, 2);
    dialogs().expectMessage(platform::OK);
    w.acceptRecurrence();
    // Disarming stops any unused fault from hitting later file use in this test.
    platform::FileFaults::disarm();
    ASSERT_EQ(dialogs().shown().size(), 1) << qPrintable(dialogs().lastMessage().text);
    // All six dates across both years are written, so neither year's file needed a second opening.
    EXPECT_EQ(dialogs().lastMessage().text, "The recurrence option did make 6 entry(ies).\r" + kNote);
    QList<QDate> expected;
    for (int i = 1; i <= 6; ++i) expected.append(QDate(2026, 12, 29).addDays(i));
    EXPECT_EQ(onDisk, expected);
}

TEST_F(RecurrenceTest, RowsChangedWhileThePanelIsOpenAreOfferedForSavingFirst)
{
    PlannerWindow& w = openPanelOn(QDate(2026, 12, 15));
    // Typing in row 1 marks the rows changed. OK then asks first, and Yes saves 15 December with
    // Lunch before the run, with its own OK message before the report.
    entryBoxes(w, 1)->setFocus();
    QTest::keyClicks(entryBoxes(w, 1), "Lunch");
    ASSERT_EQ(w.testState().entriesChanged, 1);
    occurrencesBox(w)->setText("1");
    kindOptions(w, 0)->setChecked(true);
    dialogs().expectMessage(platform::Yes);  // save before the run
    dialogs().expectMessage(platform::OK);   // saved
    dialogs().expectMessage(platform::OK);   // the report
    w.acceptRecurrence();
    EXPECT_EQ(dialogs().shown()[0].message.text, "Save changes/entries before next action?");
    EXPECT_EQ(storedTexts(QDate(2026, 12, 15)), QStringList({"Gym", "Lunch"}));
    EXPECT_EQ(entryBoxes(w, 1)->text(), "Lunch");
}

TEST_F(RecurrenceTest, EveryCaptionShowsWhole)
{
    PlannerWindow& w = openPanelOn(QDate(2026, 12, 15));
    // The captions of the panel's labels, buttons and options are checked one by one for showing
    // their whole text at their size.
    QList<QWidget*> controls = {beginDateLabel(w),     rangeNoteLabel(w),         dateTargetLabel(w),
                                recurrenceOkButton(w), removeRecurrenceButton(w), recurrenceCancelButton(w),
                                stopRunBox(w),         stopWarningLabel(w),       appointmentLabel(w)};
    for (QLabel* l : unitLabels(w)) controls << l;
    for (QLabel* l : kindHeadings(w)) controls << l;
    for (QRadioButton* o : kindOptions(w)) controls << o;
    for (QRadioButton* o : rangeEndOptions(w)) controls << o;
    for (QRadioButton* o : weekdayOptions(w)) controls << o;
    for (QRadioButton* o : dateTargetOptions(w)) controls << o;
    for (QWidget* control : controls) {
        QString text;
        if (auto* l = qobject_cast<QLabel*>(control)) text = l->text();
        else text = static_cast<QAbstractButton*>(control)->text();
        EXPECT_TRUE(testing_support::textFits(*control, text)) << text.toStdString();
    }
    // The two longest texts are also checked word for word, so the fit test above measures the
    // exact wording shown.
    EXPECT_EQ(rangeNoteLabel(w)->text(),
              "[Note: Recommend - To Keep Files Manageable -    Ending Dates should be between 5 to 10 years.]");
    EXPECT_EQ(stopWarningLabel(w)->text(),
              " Please Do Not Try to Cancel Program Operation during this action or Program may "
              "Stop Functioning or Files may be corrupted!  Click below to safely Stop Updating!");
}
