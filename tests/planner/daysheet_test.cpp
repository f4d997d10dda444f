/*
 * Tests the planner window's day sheet: saving with a time sort, the save questions, the window's
 * day writer, Clear Entries and Exit, changing the date, how the boxes behave under editing, and
 * failed saves and loads. Each case opens a fresh PlannerWindow through DaySheetTest::open, drives
 * it with pick, typeRow and QTest key clicks, and queues its answers with dialogs().expectMessage
 * before the action that shows a box. Results are checked twice: in the boxes through rows(), and
 * as the raw 900-byte record read back from the year file and compared byte for byte with
 * savedRecord. Looping tests reopen the window and remove the year file, or the folder in its
 * place, between passes so that each pass starts from nothing.
 */
#include "planner/planner_window.h"

#include "common/shared.h"
#include "data/day_record.h"
#include "data/time_sort.h"
#include "platform/file_faults.h"
#include "platform/widgets/month_view.h"
#include "support/fixture.h"
#include "support/planner_window_controls.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <memory>

using namespace testing_support::planner_window;

using testing_support::ProgramTest;
using Pairs = QList<std::pair<QByteArray, QByteArray>>;

namespace {

// The date the window shows right after open(); record(kToday) and the date checks compare against
// it.
const QDate kToday(2026, 12, 12);
// The year file's name as the tests pass it to path() and fileBytes, leading blank included.
const QString kYearFile = QStringLiteral(" 2026.Cal");
const QString kSaved = QStringLiteral("Entries Have Been Time Sorted and File Saved.");
// \r is the line break inside message box text, as in every expected message here.
const QString kSaveFailed = QStringLiteral(
    "The entries could not be saved to the year file 2026.Cal.\rThe entries are still on the page; nothing was lost.");

// Pads text on the right with blanks to width, so an empty QByteArray becomes a field of all
// blanks.
QByteArray field(const QByteArray& text, int width) { return text + QByteArray(width - text.size(), ' '); }

// The 900 bytes of a saved day holding `pairs` in its first slots.
QByteArray savedRecord(const Pairs& pairs)
{
    // Every time field comes first, then every text field, then the flag field holding "Full",
    // then 50 zero bytes.
    QByteArray times, texts;
    // Slots past the end of pairs get blank fields, so savedRecord({}) is a day whose fields are
    // all blank, not a zero-filled one.
    for (int k = 0; k < data::DaySlotCount; ++k) {
        times += field(k < pairs.size() ? pairs[k].first : QByteArray(), data::SlotTimeWidth);
        texts += field(k < pairs.size() ? pairs[k].second : QByteArray(), data::SlotTextWidth);
    }
    return times + texts + field("Full", data::DayFlagWidth) + QByteArray(50, '\0');
}

// Runs each case on one PlannerWindow held in w. Its helpers read the boxes as "time|entry"
// strings and read records straight from the year file.
class DaySheetTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // Clears the program's shared state so that nothing from an earlier test carries over.
        shared::resetAll();
    }
    void TearDown() override
    {
        w.reset();  // not closed: a close would ask about unsaved rows
        ProgramTest::TearDown();
    }

    // Opens the planner on today and makes it the active window, so focus moves as a user's would.
    PlannerWindow& open()
    {
        // Assigning a new window destroys any earlier one without closing it, as TearDown does.
        w = std::make_unique<PlannerWindow>();
        w->loadAndShow();
        w->activateWindow();
        // The tests check hasFocus after Enter and after a save, and focus only moves this way in
        // an active window.
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        settle();
        return *w;
    }

    // The user picks another date in the month calendar.
    void pick(const QDate& date)
    {
        // The picker is set first and onDateSelected is then called with the same date as start
        // and end, as a one-day pick in the calendar would do.
        datePicker(*w)->setValue(date);
        w->onDateSelected(date, date);
    }
    // keyClicks types one key at a time, so the text passes through the box's own key handling and
    // length limit, as a user's typing would.
    void type(QLineEdit* box, const QString& text) { QTest::keyClicks(box, text); }
    void typeRow(int row, const QString& time, const QString& entry)
    {
        type(timeBoxes(*w, row), time);
        type(entryBoxes(*w, row), entry);
    }
    // One "time|entry" string per row, for all Rows rows, empty rows as "|".
    QStringList rows() const
    {
        QStringList out;
        for (int i = 0; i < PlannerWindow::Rows; ++i)
            out << timeBoxes(*w, i)->text() + QStringLiteral("|") + entryBoxes(*w, i)->text();
        return out;
    }
    // Pads a list of filled rows with "|" up to Rows, so a test only has to name the rows it
    // expects to hold text.
    static QStringList rowsOf(const QStringList& filled)
    {
        QStringList out = filled;
        while (out.size() < PlannerWindow::Rows) out << QStringLiteral("|");
        return out;
    }
    QByteArray record(const QDate& date) const
    {
        // Record numbers start at 1, so record n starts at byte (n-1)*900. If the file stops
        // before that record, mid returns an empty array, and several tests use that to show a day
        // was never written.
        return fileBytes(data::plannerYearFile(date.year())).mid((data::dayRecordNumber(date) - 1) * 900, 900);
    }
    void storeDay(const QDate& date, const Pairs& pairs)
    {
        // Writes straight to the year file through data::storeDayRecord, not through the window,
        // so a day can be on file before the window opens.
        data::DayRecord day = data::DayRecord::fromBytes(savedRecord(pairs));
        ASSERT_TRUE(data::storeDayRecord(date.year(), data::dayRecordNumber(date), day));
    }
    // The year file can no longer be written (nor read): a folder stands in its place.
    void breakYearFile()
    {
        // Once a folder has the year file's name, every open of that file fails.
        QFile::remove(path(kYearFile));
        ASSERT_TRUE(QDir(folder()).mkdir(kYearFile));
    }
    // defaultButton defaults to 1. The Save question with no entries is the one case that expects
    // 2.
    void expectBox(const platform::MessageBox& box, const QString& text, const QString& title,
                   platform::Buttons buttons, platform::Icon icon, int defaultButton = 1)
    {
        EXPECT_EQ(box.text, text);
        EXPECT_EQ(box.title, title);
        EXPECT_EQ(box.buttons, buttons);
        EXPECT_EQ(box.icon, icon);
        EXPECT_EQ(box.defaultButton, defaultButton);
    }
    // True only when every time box and every entry box is enabled. A failed load makes it false.
    bool boxesEnabled() const
    {
        for (int i = 0; i < PlannerWindow::Rows; ++i)
            if (!timeBoxes(*w, i)->isEnabled() || !entryBoxes(*w, i)->isEnabled()) return false;
        return true;
    }

    // Owned by the fixture. w.reset() closes nothing, so no unsaved-changes question comes up.
    std::unique_ptr<PlannerWindow> w;
};

// ---- Saving -------------------------------------------------------------------------------------

TEST_F(DaySheetTest, SaveTimeSortsTheRowsAndWritesTheDayRecord)
{
    // Two cases for the Sort Time option. Times are sorted by clock: 12:15 AM comes before 10:30
    // AM, which comes before 3:00 PM. The untimed "Call mom" goes after the timed rows with option
    // 0 and before them with option 1. It is stored trimmed, and the rows move up to the top of
    // the page.
    const struct {
        bool last;
        QStringList shown;
        Pairs stored;
    } cases[] = {
        {false,
         {"12:15 AM|Early", "10:30 AM|Meeting", "3:00 PM|Dentist", "|Call mom"},
         {{"12:15 AM", "Early"}, {"10:30 AM", "Meeting"}, {"3:00 PM", "Dentist"}, {"", "Call mom"}}},
        {true,
         {"|Call mom", "12:15 AM|Early", "10:30 AM|Meeting", "3:00 PM|Dentist"},
         {{"", "Call mom"}, {"12:15 AM", "Early"}, {"10:30 AM", "Meeting"}, {"3:00 PM", "Dentist"}}},
    };
    const QDate day(2026, 3, 5);  // record 53
    for (const auto& c : cases) {
        SCOPED_TRACE(c.last ? "Last" : "First");
        open();
        sortTimeOptions(*w, c.last ? 1 : 0)->setChecked(true);
        pick(day);
        // Blank rows between entries, blanks around them.
        typeRow(1, "3:00 PM", "Dentist");
        typeRow(4, "", "  Call mom ");
        typeRow(7, "10:30 AM", "Meeting");
        typeRow(13, "12:15 AM", "Early");
        // Four rows have been typed yet the value is 1, so it marks that the day changed and does
        // not count edits.
        EXPECT_EQ(w->testState().entriesChanged, 1);

        // Removes the boxes from earlier passes so that size() counts only the save's box.
        dialogs().clear();
        dialogs().expectMessage(platform::OK);
        w->saveDay();
        ASSERT_EQ(dialogs().shown().size(), 1);
        expectBox(dialogs().lastMessage(), kSaved, "Save File Command", platform::Buttons::OKOnly,
                  platform::Icon::Information);
        EXPECT_EQ(rows(), rowsOf(c.shown));
        EXPECT_EQ(record(day), savedRecord(c.stored));
        EXPECT_EQ(w->testState().entriesChanged, 0);
        // After a save, focus moves to the Exit button.
        EXPECT_TRUE(exitButton(*w)->hasFocus());

        // Shown again from the file as saved.
        pick(kToday);
        pick(day);
        EXPECT_EQ(rows(), rowsOf(c.shown));
        QFile::remove(path(kYearFile));
    }
}

TEST_F(DaySheetTest, SaveWithNoEntriesAsksFirst)
{
    // Yes should give the question and then the saved box. No should give the question alone and
    // write nothing.
    for (int answer : {platform::Yes, platform::No}) {
        SCOPED_TRACE(answer);
        open();
        dialogs().clear();
        dialogs().expectMessage(answer);
        if (answer == platform::Yes) dialogs().expectMessage(platform::OK);
        w->saveDay();
        // Button 2 of Yes/No is the default, so Enter on this box does not save.
        expectBox(dialogs().shown()[0].message, "There are currently No Entries to Save!\rSave anyway?", "Save",
                  platform::Buttons::YesNo, platform::Icon::Information, 2);
        if (answer == platform::Yes) {
            EXPECT_EQ(dialogs().lastMessage().text, kSaved);
            EXPECT_EQ(record(kToday), savedRecord({}));
        } else {
            EXPECT_EQ(dialogs().shown().size(), 1);
            EXPECT_EQ(fileBytes(kYearFile).size(), 0);  // the load's read made it, nothing wrote it
        }
        QFile::remove(path(kYearFile));
    }
}

TEST_F(DaySheetTest, ABlankDayAndANeverWrittenDayLoadEmptyButDifferInClearEntries)
{
    // Today's record holds blank fields, so the file ends at today's record and tomorrow lies past
    // its end.
    storeDay(kToday, {});
    open();
    EXPECT_TRUE(w->testState().dayLoaded);
    EXPECT_EQ(rows(), rowsOf({}));
    // A day on file, even a blank one, leaves Clear enabled. A day never written disables it.
    EXPECT_TRUE(clearButton(*w)->isEnabled());
    EXPECT_TRUE(clearEntriesAction(*w)->isEnabled());

    pick(kToday.addDays(1));  // past the end of the file: an empty day, not a failure
    EXPECT_TRUE(w->testState().dayLoaded);
    EXPECT_TRUE(boxesEnabled());
    EXPECT_FALSE(clearButton(*w)->isEnabled());
    EXPECT_FALSE(clearEntriesAction(*w)->isEnabled());
    EXPECT_EQ(dialogs().shown().size(), 0);
}

TEST_F(DaySheetTest, ARowOfBlanksCountsAsText)
{
    open();
    type(entryBoxes(*w, 3), "   ");
    dialogs().expectMessage(platform::Cancel);
    w->clearEntries();  // asks to clear rather than saying there is nothing
    EXPECT_EQ(dialogs().lastMessage().title, "Clear Entries");
    EXPECT_EQ(entryBoxes(*w, 3)->text(), "   ");

    dialogs().expectMessage(platform::OK);
    // The two boxes are the Clear Entries question and the saved message.
    w->saveDay();  // saves at once rather than asking "Save anyway?"
    EXPECT_EQ(dialogs().lastMessage().text, kSaved);
    EXPECT_EQ(dialogs().shown().size(), 2);
    // The blanks pad out to the same bytes as an empty field, so the record matches an empty day.
    EXPECT_EQ(record(kToday), savedRecord({}));
}

// Each question returns the button that was pressed. The table also pins what becomes of the
// changed mark: Cancel before exit and No on unload keep it, while every No before exit or before
// the next action clears it.
TEST_F(DaySheetTest, SaveQuestionsReturnTheAnswer)
{
    using Ask = int (PlannerWindow::*)();
    const struct {
        const char* name;
        Ask ask;
        int answer;
        bool saved;
        int changedAfter;
    } cases[] = {
        {"before exit, Yes", &PlannerWindow::askSaveBeforeExit, platform::Yes, true, 0},
        {"before exit, No", &PlannerWindow::askSaveBeforeExit, platform::No, false, 0},
        {"before exit, Cancel", &PlannerWindow::askSaveBeforeExit, platform::Cancel, false, 1},
        {"on unload, Yes", &PlannerWindow::askSaveOnUnload, platform::Yes, true, 0},
        {"on unload, No", &PlannerWindow::askSaveOnUnload, platform::No, false, 1},
        {"before next action, Yes", &PlannerWindow::askSaveBeforeNextAction, platform::Yes, true, 0},
        {"before next action, No", &PlannerWindow::askSaveBeforeNextAction, platform::No, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        typeRow(0, "9:00 AM", "Gym");
        dialogs().clear();
        dialogs().expectMessage(c.answer);
        if (c.saved) dialogs().expectMessage(platform::OK);
        // Calls the question through the member pointer taken from the table.
        EXPECT_EQ(((*w).*c.ask)(), c.answer);
        EXPECT_EQ(w->testState().entriesChanged, c.changedAfter);
        // Nothing was written when no save happened, so the file has no bytes at today's record.
        EXPECT_EQ(record(kToday), c.saved ? savedRecord({{"9:00 AM", "Gym"}}) : QByteArray());
        w.reset();
        QFile::remove(path(kYearFile));
    }
}

// ---- The window's day writer --------------------------------------------------------------------

TEST_F(DaySheetTest, WriteDayRecordWritesTheRecordStateItIsHanded)
{
    open();
    typeRow(0, "8:00 AM", "Shown day");
    const QByteArray shownBuffer = w->CurDay.toBytes();
    const qint16 shownYear = w->SelYear;
    const qint16 shownRecNo = w->SelRecNo;
    // 32767 is the largest signed 16-bit value. Expecting 32768 and then 32769 shows the count
    // keeps going past it.
    w->testState().addedEntryCount = 32767;  // past what 16 bits could count

    // A run with its own record variables leaves the shown day's alone.
    data::PlannerDayState run;
    run.DayTimes[3] = "3:00 PM";
    run.DayTexts[3] = "Call";
    run.DayTexts[7] = "Untimed";
    // The day written is the one dateCursor holds, not the one the picker shows.
    dateCursor(*w)->setValue(QDate(2027, 3, 5));
    ASSERT_TRUE(w->writeDayRecord(run));
    EXPECT_EQ(record(QDate(2027, 3, 5)), savedRecord({{"3:00 PM", "Call"}, {"", "Untimed"}}));
    EXPECT_EQ(run.SelYear, 2027);
    EXPECT_EQ(run.SelRecNo, 53);
    EXPECT_EQ(w->testState().addedEntryCount, 32768);
    // The row typed at the start had set the changed mark. A successful write clears it even when
    // the state written was a run's own.
    EXPECT_EQ(w->testState().entriesChanged, 0);
    EXPECT_EQ(w->SelYear, shownYear);
    EXPECT_EQ(w->SelRecNo, shownRecNo);
    EXPECT_EQ(w->CurDay.toBytes(), shownBuffer);
    EXPECT_EQ(entryBoxes(*w, 0)->text(), "Shown day");

    // Without one, the window's own work arrays are written, sorted by the window's Sort Time.
    sortTimeOptions(*w, 1)->setChecked(true);
    // The window's work arrays are set directly, not through the boxes. With option 1 the untimed
    // "Lunch" is stored ahead of the timed "Gym".
    w->DayTimes[0] = "9:00 AM";
    w->DayTexts[0] = "Gym";
    w->DayTexts[1] = "Lunch";
    dateCursor(*w)->setValue(QDate(2027, 3, 6));
    ASSERT_TRUE(w->writeDayRecord());
    EXPECT_EQ(record(QDate(2027, 3, 6)), savedRecord({{"", "Lunch"}, {"9:00 AM", "Gym"}}));
    EXPECT_EQ(w->SelYear, 2027);
    EXPECT_EQ(w->SelRecNo, 63);
    EXPECT_EQ(w->testState().addedEntryCount, 32769);
    // Writing days does not change fullDateCount.
    EXPECT_EQ(w->testState().fullDateCount, 0);
    EXPECT_TRUE(dialogs().shown().isEmpty());

    // A record that cannot be written keeps both counts; the run that asked tells the user.
    typeRow(1, "", "unsaved");
    breakYearFile();
    dateCursor(*w)->setValue(kToday);
    EXPECT_FALSE(w->writeDayRecord(run));
    EXPECT_EQ(w->testState().addedEntryCount, 32769);
    EXPECT_EQ(w->testState().entriesChanged, 1);
    // writeDayRecord itself shows no box on failure. The message is left to its caller.
    EXPECT_TRUE(dialogs().shown().isEmpty());
}

// ---- Clear Entries and Exit ----------------------------------------------------------------------

TEST_F(DaySheetTest, ClearEntriesThenExit)
{
    // For each answer: clear a stored day with Yes, then exit and answer the save question. Yes
    // should store the empty day, and No should leave the stored one.
    for (int answer : {platform::Yes, platform::No}) {
        SCOPED_TRACE(answer);
        storeDay(kToday, {{"9:00 AM", "Standup"}});
        open();
        EXPECT_EQ(rows(), rowsOf({"9:00 AM|Standup"}));

        dialogs().clear();
        dialogs().expectMessage(platform::Yes);
        w->clearEntries();
        expectBox(dialogs().lastMessage(), "Clear all Entries for December 12, 2026 - Sat?", "Clear Entries",
                  platform::Buttons::YesNoCancel, platform::Icon::Question);
        EXPECT_EQ(rows(), rowsOf({}));
        EXPECT_EQ(w->testState().entriesChanged, 1);
        // After clearing, the status text goes back to the window title. On an empty day it stays
        // "Clear Entries" instead.
        EXPECT_EQ(w->statusText(), w->windowTitle());
        EXPECT_EQ(record(kToday), savedRecord({{"9:00 AM", "Standup"}}));  // not stored until saved

        dialogs().expectMessage(answer);
        if (answer == platform::Yes) dialogs().expectMessage(platform::OK);
        w->exitWindow();
        // Box 0 is the Clear Entries question and box 1 is the exit question. A third box, the
        // saved message, follows only after Yes.
        expectBox(dialogs().shown()[1].message, "Save changes/entries before exiting?", "Quillory",
                  platform::Buttons::YesNoCancel, platform::Icon::Question);
        EXPECT_EQ(dialogs().shown().size(), answer == platform::Yes ? 3 : 2);  // asked once only
        // With either answer the window hides.
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(record(kToday), answer == platform::Yes ? savedRecord({}) : savedRecord({{"9:00 AM", "Standup"}}));
        w.reset();
        QFile::remove(path(kYearFile));
    }
}

TEST_F(DaySheetTest, ClearEntriesOnAnEmptyDaySaysSo)
{
    open();
    dialogs().expectMessage(platform::OK);
    w->clearEntries();
    expectBox(dialogs().lastMessage(), "There are currently No Entries to Clear!", "Clear Entries",
              platform::Buttons::OKOnly, platform::Icon::Information);
    EXPECT_EQ(w->statusText(), "Clear Entries");
    EXPECT_EQ(w->testState().entriesChanged, 0);
}

TEST_F(DaySheetTest, ExitCancelKeepsTheEdits)
{
    open();
    typeRow(2, "8:00 AM", "Gym");
    // Cancel on the exit question keeps the window open and the edits unsaved.
    dialogs().expectMessage(platform::Cancel);
    w->exitWindow();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(entryBoxes(*w, 2)->text(), "Gym");
    EXPECT_EQ(w->testState().entriesChanged, 1);
}

// ---- Changing the date ---------------------------------------------------------------------------

TEST_F(DaySheetTest, AnotherDateWithUnsavedRowsAsksToSaveThePreviousDay)
{
    const QDate next(2026, 12, 20);
    // Changing the date asks Yes/No with no Cancel. Either answer loads the new day and clears the
    // changed mark, and No drops the typed row.
    for (int answer : {platform::Yes, platform::No}) {
        SCOPED_TRACE(answer);
        // Each pass stores the 20th again into a new file, so the earlier pass's save does not
        // remain.
        QFile::remove(path(kYearFile));
        storeDay(next, {{"", "Party"}});
        open();
        typeRow(0, "7:00 PM", "Dinner");
        dialogs().clear();
        dialogs().expectMessage(answer);
        if (answer == platform::Yes) dialogs().expectMessage(platform::OK);
        pick(next);
        expectBox(dialogs().shown()[0].message, "Save changes/entries before next action?", "Quillory",
                  platform::Buttons::YesNo, platform::Icon::Question);
        if (answer == platform::Yes)
            EXPECT_EQ(record(kToday), savedRecord({{"7:00 PM", "Dinner"}}));
        else
            EXPECT_EQ(record(kToday), QByteArray(900, '\0'));  // never written
        EXPECT_EQ(rows(), rowsOf({"|Party"}));
        EXPECT_EQ(w->SelDate, next);
        // LoadedRecNo and SelDate follow the new date once it loads.
        EXPECT_EQ(w->LoadedRecNo, data::dayRecordNumber(next));
        EXPECT_EQ(w->testState().entriesChanged, 0);
        w.reset();
    }
}

TEST_F(DaySheetTest, SelectingTheShownDateDoesNothing)
{
    open();
    typeRow(0, "7:00 PM", "Dinner");
    // Picking the date already shown asks nothing and reloads nothing.
    pick(kToday);
    EXPECT_EQ(dialogs().shown().size(), 0);
    EXPECT_EQ(entryBoxes(*w, 0)->text(), "Dinner");
    EXPECT_EQ(w->testState().entriesChanged, 1);
}

// ---- Editing -------------------------------------------------------------------------------------

TEST_F(DaySheetTest, EnterMovesOnAndTheBoxInUseIsYellow)
{
    open();
    const QColor yellow(255, 255, 0);
    // The normal background is read from a reference box, not fixed.
    const QColor normal = boxColorReference(*w)->palette().color(QPalette::Base);
    // Enter moves from the time box to the entry box of the same row, and from an entry box to the
    // next row's time box. From row 13, the last row, it wraps to row 0. The box that has focus
    // turns yellow, and the time list shows only while a time box has focus.
    const struct {
        QLineEdit* from;
        QLineEdit* to;
        bool listShown;
    } moves[] = {
        {timeBoxes(*w, 0), entryBoxes(*w, 0), false},
        {entryBoxes(*w, 0), timeBoxes(*w, 1), true},
        {entryBoxes(*w, 13), timeBoxes(*w, 0), true},
    };
    for (const auto& m : moves) {
        m.from->setFocus();
        QTest::keyClick(m.from, Qt::Key_Return);
        EXPECT_TRUE(m.to->hasFocus()) << m.to->objectName().toStdString();
        EXPECT_EQ(m.to->palette().color(QPalette::Base), yellow);
        EXPECT_EQ(m.from->palette().color(QPalette::Base), normal);
        EXPECT_EQ(timeList(*w)->isVisible(), m.listShown);
    }
    EXPECT_EQ(w->testState().entriesChanged, 0);  // Enter is no edit
    EXPECT_EQ(timeBoxes(*w, 0)->text(), "");

    // The time list stands beside the time box in use, with room for its drop-down button (230 twips,
    // about 15 pixels) right of the box, so the mouse can open it.
    for (int row : {6, 0, 13}) {
        SCOPED_TRACE(row);
        timeBoxes(*w, row)->setFocus();
        // Focus in a time box sets currentRow to that row.
        EXPECT_EQ(w->testState().currentRow, row);
        EXPECT_EQ(timeList(*w)->y(), timeBoxes(*w, row)->y());
        EXPECT_GT(timeList(*w)->x(), timeBoxes(*w, row)->x());
        EXPECT_GT(timeList(*w)->geometry().right(), timeBoxes(*w, row)->geometry().right());
        // 14 pixels is the least gap allowed, one pixel under the roughly 15 that 230 twips come
        // to.
        EXPECT_GE(timeList(*w)->geometry().right() - timeBoxes(*w, row)->geometry().right(), 14);
    }
}

TEST_F(DaySheetTest, PickingATimeFillsTheRowAndMovesToItsEntry)
{
    open();
    // Edit commands are switched off first, so the enabled Save button afterwards shows that the
    // pick counted as an edit.
    w->disableEditCommands();
    timeBoxes(*w, 5)->setFocus();
    ASSERT_TRUE(timeList(*w)->isVisible());
    // Emits activated with the index of "12:30 PM", as the combo box does when the user picks an
    // item.
    emit timeList(*w)->activated(timeList(*w)->findText("12:30 PM"));
    EXPECT_EQ(timeBoxes(*w, 5)->text(), "12:30 PM");
    EXPECT_TRUE(entryBoxes(*w, 5)->hasFocus());
    EXPECT_FALSE(timeList(*w)->isVisible());
    EXPECT_EQ(w->testState().entriesChanged, 1);
    EXPECT_TRUE(saveButton(*w)->isEnabled());
}

TEST_F(DaySheetTest, BoxesKeepTheirLengthLimits)
{
    const QByteArray longEntry(50, 'x');
    storeDay(kToday, {{"10:00 AM", longEntry}});
    open();
    // The stored entry is 50 bytes. The box shows 45 of them, and the save writes those 45 back.
    EXPECT_EQ(entryBoxes(*w, 0)->text(), QString(45, 'x'));  // a stored entry shows cut to 45

    type(timeBoxes(*w, 1), "123456789");
    type(entryBoxes(*w, 1), QString(46, 'y'));
    // The time box takes 8 characters and the entry box 45. Typed keys past the limit are dropped.
    EXPECT_EQ(timeBoxes(*w, 1)->text(), "12345678");
    EXPECT_EQ(entryBoxes(*w, 1)->text(), QString(45, 'y'));

    dialogs().expectMessage(platform::OK);
    w->saveDay();
    EXPECT_EQ(record(kToday), savedRecord({{"12345678", QByteArray(45, 'y')}, {"10:00 AM", QByteArray(45, 'x')}}));
}

// Decided change: every edit marks the day changed, the Delete key and cut too, not typing alone.
TEST_F(DaySheetTest, EveryUserEditMarksTheDayChanged)
{
    storeDay(kToday, {{"9:00 AM", "Standup"}});
    const struct {
        const char* name;
        std::function<void(QLineEdit*)> edit;
    } edits[] = {
        {"typing", [](QLineEdit* b) { QTest::keyClick(b, Qt::Key_A); }},
        {"Backspace",
         [](QLineEdit* b) {
             QTest::keyClick(b, Qt::Key_End);
             QTest::keyClick(b, Qt::Key_Backspace);
         }},
        {"Delete",
         [](QLineEdit* b) {
             QTest::keyClick(b, Qt::Key_Home);
             QTest::keyClick(b, Qt::Key_Delete);
         }},
        {"cut",
         [](QLineEdit* b) {
             QTest::keyClick(b, Qt::Key_A, Qt::ControlModifier);
             // Selects all of the box's text, then cuts it.
             QTest::keyClick(b, Qt::Key_X, Qt::ControlModifier);
         }},
        {"paste",
         [](QLineEdit* b) {
             // Clipboard text that differs from the stored "Standup", so pasting over the whole
             // box changes its text.
             QApplication::clipboard()->setText("Lunch");
             QTest::keyClick(b, Qt::Key_V, Qt::ControlModifier);
         }},
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(e.name);
        open();
        ASSERT_EQ(w->testState().entriesChanged, 0);  // text the program put in marks nothing
        // The Save button is disabled first so that its enabled state afterwards comes from the
        // edit alone.
        w->disableEditCommands();
        const QString before = entryBoxes(*w, 0)->text();
        entryBoxes(*w, 0)->setFocus();
        e.edit(entryBoxes(*w, 0));
        EXPECT_NE(entryBoxes(*w, 0)->text(), before);
        EXPECT_EQ(w->testState().entriesChanged, 1);
        EXPECT_TRUE(saveButton(*w)->isEnabled());
        w.reset();
    }
}

TEST_F(DaySheetTest, PastedTextShowsAndSavesAsTheYearFileHoldsIt)
{
    open();
    for (QLineEdit* box : {timeBoxes(*w, 0), entryBoxes(*w, 0)}) {
        box->setFocus();
        QApplication::clipboard()->setText(box == timeBoxes(*w, 0) ? "9:00\tAM" : "Tea\t\u2713 time\r\n");
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }
    // In these pastes a tab becomes a blank, the check mark becomes "?", and the CR LF becomes two
    // blanks. When the day is saved, the trailing blanks are trimmed from the stored text.
    EXPECT_EQ(rows(), rowsOf({"9:00 AM|Tea ? time  "}));  // before saving, as it will be stored
    EXPECT_EQ(w->testState().entriesChanged, 1);

    dialogs().expectMessage(platform::OK);
    w->saveDay();
    EXPECT_EQ(record(kToday), savedRecord({{"9:00 AM", "Tea ? time"}}));
}

TEST_F(DaySheetTest, ALongEntryShowsItsStartAfterLoadSaveAndReopen)
{
    // Exactly 45 characters, the entry box's limit, so the whole text is kept and it is too long
    // to be shown all at once.
    const QByteArray entry = "Board meeting - quarterly planning review, ro";
    ASSERT_EQ(entry.size(), 45);
    storeDay(kToday, {{"10:00 AM", entry}});
    // The box shows the first character at its left edge.
    auto showsStart = [this] {
        QLineEdit* box = entryBoxes(*w, 0);
        box->grab();  // lays the text out as a paint would
        // The cursor is at 0, and the point 3 pixels inside the left edge maps to character 0, so
        // the text is not scrolled.
        return box->cursorPosition() == 0
               && box->cursorPositionAt(QPoint(box->contentsRect().left() + 3, box->height() / 2)) == 0;
    };
    open();
    EXPECT_EQ(entryBoxes(*w, 0)->text(), QString::fromLatin1(entry));
    EXPECT_TRUE(showsStart()) << "load";

    dialogs().expectMessage(platform::OK);
    w->saveDay();
    EXPECT_TRUE(showsStart()) << "save";

    pick(kToday.addDays(1));
    pick(kToday);
    EXPECT_TRUE(showsStart()) << "reopen";
}

// ---- Failures ------------------------------------------------------------------------------------

TEST_F(DaySheetTest, AFailedSaveSaysSoAndLosesNothing)
{
    enum How { SaveButton, DateChange, Exit };
    // A save that fails after a save button press, a date change or an exit. The last two first
    // answer Yes to their save question, which makes 2 boxes instead of 1.
    for (How how : {SaveButton, DateChange, Exit}) {
        SCOPED_TRACE(how);
        open();
        typeRow(3, "2:00 PM", "Report");
        breakYearFile();
        dialogs().clear();
        if (how != SaveButton) dialogs().expectMessage(platform::Yes);
        dialogs().expectMessage(platform::OK);
        switch (how) {
        case SaveButton: w->saveDay(); break;
        // Three days ahead: the date change should not happen, and the picker goes back to today.
        case DateChange: pick(kToday.addDays(3)); break;
        case Exit: w->exitWindow(); break;
        }
        expectBox(dialogs().lastMessage(), kSaveFailed, "Save File Command", platform::Buttons::OKOnly,
                  platform::Icon::Critical);
        EXPECT_EQ(dialogs().shown().size(), how == SaveButton ? 1 : 2);
        EXPECT_EQ(rows(), rowsOf({"2:00 PM|Report"}));
        EXPECT_EQ(w->testState().entriesChanged, 1);
        // Even on exit, a failed save leaves the window open with the rows and the changed mark
        // still there.
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(datePicker(*w)->value(), kToday);
        EXPECT_EQ(w->SelDate, kToday);
        w.reset();
        // Removes the folder put in place by breakYearFile, so the next pass can write the file.
        QDir(folder()).rmdir(kYearFile);
    }
}

TEST_F(DaySheetTest, AFailedLoadSaysSoOnceAndLeavesNoDayToSaveOver)
{
    enum How { FolderInTheWay, ReadFails };
    // The load can fail because a folder stands where the file should be, found at open, or
    // because a read is made to fail when tomorrow is picked. Tomorrow is used so that today's
    // load at open still works.
    for (How how : {FolderInTheWay, ReadFails}) {
        SCOPED_TRACE(how);
        const QDate failing = how == FolderInTheWay ? kToday : kToday.addDays(1);
        storeDay(failing, {{"9:00 AM", "Kept"}});
        dialogs().clear();
        if (how == FolderInTheWay) {
            breakYearFile();
            dialogs().expectMessage(platform::OK);
            open();
        } else {
            open();
            platform::FileFaults::failNext(platform::FileFaults::Read);
            dialogs().expectMessage(platform::OK);
            pick(failing);
        }
        // The file bytes are kept to show afterwards that a failed read left the file unwritten.
        const QByteArray bytes = how == ReadFails ? fileBytes(kYearFile) : QByteArray();
        ASSERT_EQ(dialogs().shown().size(), 1);
        // The message gives the year file's full path, unlike the save failure, which gives only
        // its name.
        expectBox(dialogs().lastMessage(),
                  "This day could not be read from the year file " + path(kYearFile) +
                      ".\rThe day is not shown, and nothing will be saved to it.",
                  "Quillory", platform::Buttons::OKOnly, platform::Icon::Critical);
        EXPECT_FALSE(w->testState().dayLoaded);
        EXPECT_EQ(rows(), rowsOf({}));
        EXPECT_FALSE(boxesEnabled());
        EXPECT_FALSE(saveButton(*w)->isEnabled());

        // Nothing is written and nothing more is reported.
        EXPECT_FALSE(w->storeShownDay());
        EXPECT_FALSE(w->storeLoadedDay());
        EXPECT_EQ(dialogs().shown().size(), 1);
        if (how == FolderInTheWay) {
            EXPECT_TRUE(QFileInfo(path(kYearFile)).isDir());
            // Another year's day loads and opens the rows again.
            pick(QDate(2027, 1, 5));
        } else {
            EXPECT_EQ(fileBytes(kYearFile), bytes);
            // The next read goes through: the day loads once another date has been shown.
            pick(kToday);
            pick(failing);
            EXPECT_EQ(rows(), rowsOf({"9:00 AM|Kept"}));
        }
        EXPECT_TRUE(w->testState().dayLoaded);
        EXPECT_TRUE(boxesEnabled());
        // Recovering shows no further box, so the count stays at the single failure message.
        EXPECT_EQ(dialogs().shown().size(), 1);
        w.reset();
        QDir(folder()).rmdir(kYearFile);
    }
}

}  // namespace
