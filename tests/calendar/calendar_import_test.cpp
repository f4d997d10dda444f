// The import chooser in the window: the question, one save and one reload, the messages, Auto Size,
// the page's month against the picker's, a month file that cannot be written, no input during a run.

#include "calendar_fixture.h"

#include "calendar/month_import.h"
#include "data/day_record.h"
#include "data/todo_file.h"
#include "platform/file_faults.h"
#include "platform/services.h"
#include "support/calendar_maker_window_controls.h"
#include "support/planner_days.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>

using namespace testing_support::calendar_maker_window;

using platform::FileFaults;

namespace {

using Entries = QList<std::pair<QString, QString>>;  // time, text

using testing_support::storePlannerDay;

void writeToDo(const QList<data::ToDoRow>& items)
{
    data::ToDoRows rows;
    for (int i = 0; i < items.size(); ++i) rows[size_t(i)] = items[i];
    ASSERT_TRUE(data::writeToDoFile(rows));
}

constexpr int ToDoIndex = 4;

}  // namespace

class CalendarImportTest : public CalendarTest {
protected:
    // Chooses item `index` as the user does: the list drops down (and is rebuilt), an item is picked.
    static void choose(CalendarMakerWindow& c, int index)
    {
        importChooser(c)->showPopup();
        importChooser(c)->hidePopup();
        importChooser(c)->setCurrentIndex(index);
        emit importChooser(c)->activated(index);
    }
    // The message boxes shown, as "title: text".
    QStringList shownMessages() const
    {
        QStringList out;
        for (const auto& s : const_cast<CalendarImportTest*>(this)->dialogs().shown())
            if (!s.isInput) out << s.message.title + ": " + s.message.text;
        return out;
    }
    static QStringList pageTexts(const CalendarMakerWindow& c)
    {
        QStringList out;
        for (const print::TextRun& r : runs(c)) out << r.text;
        return out;
    }
    static QString noEntries() { return "Import Quillory Appointments: " + QString(calendar::NoPlannerEntriesMessage); }
};

TEST_F(CalendarImportTest, CancelImportsNothingButResetsSizeAndLineLength)
{
    storePlannerDay(QDate(2026, 12, 12), {{"10:00 AM", "Dentist"}});
    const QByteArray before =
        monthFile({{12, 1, "Lunch"}}, {"\"Arial\"", "12", "#FALSE#", "#FALSE#", "#FALSE#", "#FALSE#", "-2147483640"});
    writeFile("202612.Fil", before);
    CalendarMakerWindow& c = open();
    c.testState().maxLineChars = 20;
    const QStringList page = pageTexts(c);

    dialogs().expectMessage(platform::Cancel);
    importChooser(c)->setCurrentIndex(0);
    c.runImport(0);  // a design-time item: the question starts with its two blanks

    ASSERT_EQ(dialogs().shown().size(), 1);
    const platform::MessageBox& box = dialogs().lastMessage();
    EXPECT_TRUE(box.text.startsWith("  Current Date w/Times\r\rTime plus Appointment")) << box.text.toStdString();
    EXPECT_EQ(box.text, calendar::trimQuestion(calendar::ImportKind::DayWithTimes, "  Current Date w/Times"));
    EXPECT_EQ(box.title, "Import Selection");
    EXPECT_EQ(box.buttons, platform::Buttons::YesNoCancel);
    EXPECT_EQ(box.icon, platform::Icon::Information);
    EXPECT_EQ(box.defaultButton, 1);

    EXPECT_EQ(fileBytes("202612.Fil"), before);
    EXPECT_EQ(pageTexts(c), page);
    EXPECT_EQ(c.monthLine(12, 1), "Lunch");
    EXPECT_EQ(c.testState().maxLineChars, 0);
    EXPECT_EQ(shared::PrintFontSize.toNumber(), 8);
    EXPECT_EQ(c.testState().entriesChanged, 0);
    EXPECT_EQ(c.testState().trimAnswer, 0);
    EXPECT_EQ(importChooser(c)->currentText(), CalendarMakerWindow::ChooserIdleText);
}

TEST_F(CalendarImportTest, TheFirstDownKeyPicksTheFirstItem)
{
    CalendarMakerWindow& c = open();
    for (bool droppedDown : {false, true}) {
        SCOPED_TRACE(droppedDown);
        if (droppedDown) {
            importChooser(c)->showPopup();
            importChooser(c)->hidePopup();
        }
        QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(importChooser(c), &focusIn);
        dialogs().expectMessage(platform::Cancel);
        QTest::keyClick(importChooser(c), Qt::Key_Down);
        ASSERT_EQ(dialogs().shown().size(), 1);
        EXPECT_EQ(dialogs().lastMessage().text.section('\r', 0, 0),
                  droppedDown ? "December 12, 2026 With Times" : "  Current Date w/Times");
        EXPECT_EQ(importChooser(c)->currentText(), CalendarMakerWindow::ChooserIdleText);
        dialogs().clear();
    }
}

TEST_F(CalendarImportTest, TheWheelOverTheClosedChooserStartsNoImport)
{
    // The to-do import asks no question: a turn of the wheel over the chooser must not run it, nor
    // put a planner import's question up.
    writeToDo({{"Dentist", "Monday - 12/14/2026", ""}});
    CalendarMakerWindow& c = open();
    importChooser(c)->showPopup();
    importChooser(c)->hidePopup();
    for (int from : {-1, ToDoIndex - 1}) {
        SCOPED_TRACE(from);
        {
            const QSignalBlocker quiet(importChooser(c));
            importChooser(c)->setCurrentIndex(from);
        }
        const QPointF at(importChooser(c)->width() / 2.0, importChooser(c)->height() / 2.0);
        QWheelEvent wheel(at, importChooser(c)->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(importChooser(c), &wheel);
        EXPECT_TRUE(dialogs().shown().isEmpty());
        EXPECT_FALSE(fileExists("202612.Fil"));
        EXPECT_EQ(c.monthLine(14, 1), "");
    }
}

TEST_F(CalendarImportTest, NothingFoundIsToldWithTheExactText)
{
    struct Case {
        const char* name;
        bool yearFile;
        int index;
    };
    const Case cases[] = {
        {"no year file, day", false, 0},
        {"no year file, month", false, 3},
        {"year file without a saved day of the month", true, 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        if (k.yearFile) storePlannerDay(QDate(2026, 11, 12), {{"", "November only"}});
        CalendarMakerWindow& c = open();
        dialogs().expectMessage(platform::No);
        dialogs().expectMessage(platform::OK);
        choose(c, k.index);
        EXPECT_EQ(dialogs().pendingCount(), 0);
        EXPECT_EQ(shownMessages().last(), noEntries());
        EXPECT_EQ(dialogs().lastMessage().icon, platform::Icon::Information);
        EXPECT_EQ(dialogs().lastMessage().buttons, platform::Buttons::OKOnly);
        EXPECT_EQ(importChooser(c)->currentText(), CalendarMakerWindow::ChooserIdleText);
        c.close();
        settle();
        dialogs().clear();
    }
}

TEST_F(CalendarImportTest, DayImportSavesOnceReloadsAndYesFitsThePage)
{
    storePlannerDay(QDate(2026, 12, 12), {{"10:00 AM", "Dentist"}, {"", "Call home"}});
    writeFile("202612.Fil", monthFile({{12, 1, "Dentist"}, {3, 1, "Other day"}}, defaultFontLines()));
    CalendarMakerWindow& c = open();
    ASSERT_EQ(lineBoxes(c, 0)->text(), "Dentist");

    // With times: the untimed twin takes its time, the page and the entry lines come from the file.
    dialogs().expectMessage(platform::No);
    choose(c, 0);
    EXPECT_EQ(dialogs().lastMessage().text.section('\r', 0, 0), "December 12, 2026 With Times");
    EXPECT_EQ(dialogs().shown().size(), 1);             // found: no other message
    EXPECT_EQ(c.monthLine(12, 1), "10:00 AM Dentist");  // Sort Time First
    EXPECT_EQ(c.monthLine(12, 2), "Call home");
    EXPECT_EQ(lineBoxes(c, 0)->text(), "10:00 AM Dentist");
    EXPECT_TRUE(run(c, "10:00 AM Dentist"));
    EXPECT_EQ(fileBytes("202612.Fil"),
              monthFile({{12, 1, "10:00 AM Dentist"}, {12, 2, "Call home"}, {3, 1, "Other day"}}, defaultFontLines()));
    EXPECT_EQ(c.testState().entriesChanged, 0);  // emptying the entry lines after the save marks nothing
    EXPECT_EQ(c.testState().maxLineChars, CalendarMakerWindow::DefaultLineChars);
    EXPECT_EQ(importChooser(c)->currentText(), CalendarMakerWindow::ChooserIdleText);

    // The same day again with Yes: nothing new, no message, and Auto Size fits the page.
    const QByteArray saved = fileBytes("202612.Fil");
    dialogs().expectMessage(platform::Yes);
    choose(c, 0);
    EXPECT_EQ(dialogs().shown().size(), 2);
    EXPECT_EQ(fileBytes("202612.Fil"), saved);
    EXPECT_GT(c.testState().maxLineChars, 0);
    EXPECT_LT(c.testState().maxLineChars, CalendarMakerWindow::DefaultLineChars);  // Auto Size's fitted line length
    EXPECT_EQ(c.testState().entriesChanged, 0);
    EXPECT_EQ(c.testState().trimAnswer, 0);

    // Without times the timed line turns back into the entry alone.
    dialogs().expectMessage(platform::No);
    choose(c, 1);
    EXPECT_EQ(c.monthLine(12, 1), "Call home");
    EXPECT_EQ(c.monthLine(12, 2), "Dentist");
    EXPECT_EQ(c.testState().entriesChanged, 0);
}

TEST_F(CalendarImportTest, EveryImportWorksOnThePagesMonthNotThePickers)
{
    storePlannerDay(QDate(2026, 2, 3), {{"9:00 AM", "February entry"}});
    storePlannerDay(QDate(2026, 5, 3), {{"9:00 AM", "May entry"}});
    writeToDo({{"February item", "Tuesday - Feb 3, 26", {}}, {"May item", "Sunday - May 3, 26", {}}});
    CalendarMakerWindow& c = open();
    pick(c, QDate(2026, 2, 3));
    datePicker(c)->setValue(QDate(2026, 5, 3));  // the picker shows another month than the page
    ASSERT_EQ(c.testState().monthKey, "202602");

    c.fillImportChooser();
    EXPECT_EQ(importChooser(c)->count(), 5);
    EXPECT_EQ(importChooser(c)->itemText(0), "February 3, 2026 With Times");
    EXPECT_EQ(importChooser(c)->itemText(3), "Month: February 2026 WithOut Times");
    EXPECT_EQ(importChooser(c)->itemText(4), "To Do List Items: February 2026");
    EXPECT_EQ(importChooser(c)->currentText(), CalendarMakerWindow::ChooserIdleText);

    for (int index : {0, 2}) {
        SCOPED_TRACE(index);
        dialogs().expectMessage(platform::No);
        choose(c, index);
        EXPECT_EQ(c.monthLine(3, 1), "9:00 AM February entry");
    }
    dialogs().expectMessage(platform::OK);
    choose(c, ToDoIndex);
    EXPECT_EQ(dialogs().pendingCount(), 0);
    EXPECT_EQ(c.monthLine(3, 1), "9:00 AM February entry");
    EXPECT_EQ(c.monthLine(3, 2), "February item");
    EXPECT_EQ(c.testState().monthKey, "202602");
    EXPECT_EQ(c.testState().shownDate.date(), QDate(2026, 2, 3));
    EXPECT_EQ(fileBytes("202602.Fil"),
              monthFile({{3, 1, "9:00 AM February entry"}, {3, 2, "February item"}}, defaultFontLines()));
    EXPECT_FALSE(fileExists("202605.Fil"));
}

TEST_F(CalendarImportTest, ToDoImportTellsTheOutcomeAndLeavesTheMonthUnmarked)
{
    // No to-do file at all: the import ends untold and nothing changes.
    CalendarMakerWindow& c = open();
    lineBoxes(c, 0)->setText("typed");
    choose(c, ToDoIndex);
    EXPECT_TRUE(dialogs().shown().isEmpty());
    EXPECT_FALSE(fileExists("202612.Fil"));
    EXPECT_EQ(c.testState().entriesChanged, 1);
    EXPECT_EQ(c.monthLine(12, 1), "typed");
    EXPECT_EQ(importChooser(c)->currentText(), CalendarMakerWindow::ChooserIdleText);

    // No item of the month: only that message; the file is not written and typed lines stay marked.
    writeToDo({{"Next year", "Sunday - Jan 3, 27", {}}});
    dialogs().expectMessage(platform::OK);
    choose(c, ToDoIndex);
    EXPECT_EQ(shownMessages(),
              QStringList{"Import To Do List Items: No To Do List Items for this month have been found!"});
    EXPECT_EQ(dialogs().lastMessage().icon, platform::Icon::Information);
    EXPECT_FALSE(fileExists("202612.Fil"));
    EXPECT_EQ(c.testState().entriesChanged, 1);
    EXPECT_EQ(importChooser(c)->currentText(), CalendarMakerWindow::ChooserIdleText);

    // Items of the month: saved with the typed line, reloaded, told; the month is unmarked.
    dialogs().clear();
    writeToDo({{"Dentist", "Thursday - Dec 3, 26", {}},
               {"Dentist", "Thursday - Dec 3, 26", {}},
               {"Party", "Saturday - 12 Dec 26", {}}});
    dialogs().expectMessage(platform::OK);
    choose(c, ToDoIndex);
    EXPECT_EQ(shownMessages(), QStringList{"Import To Do List Items: To Do List Items for this month have been "
                                           "found, entered and saved!"});
    EXPECT_EQ(fileBytes("202612.Fil"),
              monthFile({{3, 1, "Dentist"}, {12, 1, "Party"}, {12, 2, "typed"}}, defaultFontLines()));
    EXPECT_EQ(lineBoxes(c, 0)->text(), "Party");
    EXPECT_EQ(lineBoxes(c, 1)->text(), "typed");
    EXPECT_EQ(c.testState().entriesChanged, 0);
    EXPECT_EQ(importChooser(c)->currentText(), CalendarMakerWindow::ChooserIdleText);
}

TEST_F(CalendarImportTest, AMonthFileThatCannotBeWrittenKeepsTheImportedLines)
{
    storePlannerDay(QDate(2026, 12, 12), {{"10:00 AM", "Dentist"}});
    writeToDo({{"Party", "Saturday - Dec 12, 26", {}}});
    const QByteArray before = monthFile({{12, 1, "Lunch"}}, defaultFontLines());
    struct Case {
        const char* name;
        int index;
        const char* line;
    };
    const Case cases[] = {
        {"day import", 0, "10:00 AM Dentist"},
        {"month import", 2, "10:00 AM Dentist"},
        {"to-do import", ToDoIndex, "Party"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        writeFile("202612.Fil", before);
        CalendarMakerWindow& c = open();
        if (k.index != ToDoIndex) dialogs().expectMessage(platform::No);
        dialogs().expectMessage(platform::OK);  // the save's own message, and no other
        FileFaults::failNext(FileFaults::Commit);
        // A single-day or to-do import draws the merged lines before it writes the file, so they are
        // on the page while the failure is told.
        bool onPageWhenTold = false;
        dialogs().afterMessage = [&](const platform::MessageBox& box, int) {
            if (box.title == "Save Option") onPageWhenTold = run(c, k.line).has_value();
        };
        choose(c, k.index);
        dialogs().afterMessage = nullptr;
        EXPECT_EQ(onPageWhenTold, k.index != 2);
        EXPECT_EQ(dialogs().pendingCount(), 0);
        EXPECT_EQ(shownMessages().last(),
                  "Save Option: The calendar for December 2026 could not be saved.\rThe "
                  "file 202612.Fil is unchanged and your lines are kept; try Save again.");
        EXPECT_EQ(fileBytes("202612.Fil"), before);
        EXPECT_EQ(c.testState().entriesChanged, 1);
        EXPECT_TRUE(c.monthLine(12, 1) == k.line || c.monthLine(12, 2) == k.line);
        EXPECT_TRUE(run(c, k.line));  // on the page, not reloaded from the file
        EXPECT_TRUE(lineBoxes(c, 0)->text() == k.line || lineBoxes(c, 1)->text() == k.line);

        // Saved again, the file holds them.
        FileFaults::disarm();
        c.saveMonth();
        EXPECT_EQ(c.testState().entriesChanged, 0);
        EXPECT_TRUE(fileBytes("202612.Fil").contains(QByteArray("\"") + k.line + "\""));
        c.close();
        settle();
        dialogs().clear();
    }
}

TEST_F(CalendarImportTest, NothingElseStartsWhileAnImportRuns)
{
    writeToDo({{"Party", "Saturday - Dec 12, 26", {}}});
    CalendarMakerWindow& c = open();
    bool tried = false;
    // The closing message still belongs to the import: a date change, a close and a second import
    // tried there all do nothing.
    dialogs().afterMessage = [&](const platform::MessageBox&, int) {
        if (tried) return;
        tried = true;
        pick(c, QDate(2027, 1, 5));
        c.close();
        c.runImport(ToDoIndex);
    };
    dialogs().expectMessage(platform::OK);
    choose(c, ToDoIndex);
    dialogs().afterMessage = nullptr;
    EXPECT_TRUE(tried);
    EXPECT_EQ(dialogs().shown().size(), 1);
    EXPECT_EQ(c.testState().monthKey, "202612");
    EXPECT_EQ(datePicker(c)->value(), QDate(2026, 12, 12));
    EXPECT_TRUE(c.isVisible());
    EXPECT_EQ(c.monthLine(12, 1), "Party");
    EXPECT_EQ(c.monthLine(12, 2), "");
}
