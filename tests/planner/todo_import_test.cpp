// The to-do import: dated to-do items into their planner days.

#include "planner/planner_window.h"

#include "common/shared.h"
#include "data/day_record.h"
#include "data/todo_file.h"
#include "data/todo_import_keys.h"
#include "planner_fixture.h"
#include "platform/file_faults.h"
#include "platform/widgets/month_view.h"
#include "support/planner_days.h"
#include "support/planner_window_controls.h"
#include "support/special_files.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFrame>
#include <QLineEdit>
#include <QTest>

using namespace testing_support::planner_window;

using platform::FileFaults;
using testing_support::forEachSpecialFile;
using testing_support::SpecialFileMade;

namespace {

const QString Question = "Do you want to Import To Do List Items?";
const QString NothingFound = "No To Do List Items to Import have been found!";

using Entries = QList<std::pair<QString, QString>>;  // time, text

using testing_support::storePlannerDay;

// The untimed and timed entries stored for `date`, in slot order, as "time|text".
QStringList storedDay(const QDate& date)
{
    data::DayRecord day;
    QStringList out;
    if (data::readDayRecord(date.year(), data::dayRecordNumber(date), day) != data::DayReadStatus::Read ||
        !day.isFull())
        return out;
    for (int i = 0; i < data::DaySlotCount; ++i)
        if (!day.SlotText[i].trimmed().isEmpty()) out << day.SlotTime[i].trimmed() + "|" + day.SlotText[i].trimmed();
    return out;
}

void writeToDo(const QList<std::pair<QString, QDate>>& items)
{
    data::ToDoRows rows;
    for (int i = 0; i < items.size(); ++i) rows[i] = {items[i].first, data::toDoDateText(items[i].second), {}};
    ASSERT_TRUE(data::writeToDoFile(rows));
}

}  // namespace

class ToDoImportTest : public PlannerTest {
protected:
    // Runs the menu item, answering Yes to its question and then `more` to the boxes that follow.
    void runImport(PlannerWindow& p, std::initializer_list<int> more = {})
    {
        dialogs().expectMessage(platform::Yes);
        for (int answer : more) dialogs().expectMessage(answer);
        importToDoAction(p)->trigger();
        EXPECT_EQ(dialogs().shown().first().message.text, Question);
        EXPECT_EQ(dialogs().shown().first().message.title, "To Do List Import Function");
    }
};

TEST_F(ToDoImportTest, KeysOrderByMonthDayYearThenItemIgnoringCase)
{
    data::ToDoRows rows;
    rows[0] = {"  Beta ", "Tuesday - Mar 5, 24", {}};
    rows[1] = {"alpha", "Tuesday - Mar 5, 24", {}};
    rows[2] = {"Later year", "Friday - Jan 7, 28", {}};
    rows[3] = {"No date", "", "Tuesday - Mar 5, 24"};  // an actual date alone is not a to-do date
    rows[4] = {"", "Tuesday - Mar 5, 24", {}};
    rows[5] = {"Not a date", "Someday - whenever", {}};
    rows[6] = {"Day first", "Monday - 4 Mar 24", {}};
    EXPECT_EQ(data::toDoImportKeys(rows), QStringList({"01/07/2028@@Later year", "03/04/2024@@Day first",
                                                          "03/05/2024@@alpha", "03/05/2024@@Beta"}));
    EXPECT_EQ(data::importKeyDate("03/05/2024@@alpha"), QDate(2024, 3, 5));
    EXPECT_EQ(data::importKeyItem("03/05/2024@@alpha"), "alpha");
}

TEST_F(ToDoImportTest, AnItemGoesIntoItsDayAsAnUntimedEntryInEitherDateStyle)
{
    for (const char* style : {"USA", "OTHER"}) {
        SCOPED_TRACE(style);
        QFile::remove(path(" 2026.Cal"));
        shared::DateStyle = style;
        writeToDo({{"Pay bills", QDate(2026, 12, 15)}});
        EXPECT_EQ(data::toDoDateText(QDate(2026, 12, 15)),
                  QString(style) == "USA" ? "Tuesday - Dec 15, 26" : "Tuesday - 15 Dec 26");
        PlannerWindow& p = open();
        runImport(p);
        EXPECT_EQ(dialogs().shown().size(), 1);
        const QByteArray file = fileBytes(" 2026.Cal");
        ASSERT_GE(file.size(), 415 * 900);
        EXPECT_EQ(file.mid(372600, 10), QByteArray(10, ' '));
        EXPECT_EQ(file.mid(372740, 50), "Pay bills" + QByteArray(41, ' '));
        EXPECT_EQ(file.mid(373440, 10), "Full" + QByteArray(6, ' '));
        EXPECT_TRUE(importProgressPanel(p)->isHidden());
        EXPECT_EQ(datePicker(p)->value(), QDate(2026, 12, 12));
        EXPECT_EQ(p.LoadedRecNo, data::dayRecordNumber(QDate(2026, 12, 12)));
        EXPECT_EQ(p.testState().entriesChanged, 0);
        EXPECT_GE(clock().sleptMs(), 1000);  // the pause before the panel goes
        p.close();
        settle();
        dialogs().clear();
    }
}

TEST_F(ToDoImportTest, SelectsByDateSkipsDuplicatesAndFullDays)
{
    const QDate shown(2026, 12, 12);
    storePlannerDay(shown, {{"9:00 AM", "Dentist"}, {"", "Gym"}});
    Entries thirteen;
    for (int i = 1; i <= 13; ++i) thirteen.append(std::pair<QString, QString>("", QString("Entry %1").arg(i, 2, 10, QChar('0'))));
    storePlannerDay(QDate(2026, 12, 20), thirteen);
    Entries fourteen = thirteen;
    fourteen.append(std::pair<QString, QString>("", "Entry 14"));
    storePlannerDay(QDate(2026, 12, 21), fourteen);
    writeToDo({{"Gym", shown},                    // already there without a time
               {"Dentist", shown},                // there with a time: a further, untimed entry
               {"Earlier", QDate(2026, 12, 1)},   // before the shown day
               {"Pay bills", shown},
               {"Pay bills", shown},              // twice: one entry
               {"Beta", QDate(2026, 12, 20)},     // the day has one free slot: "alpha" comes first
               {"alpha", QDate(2026, 12, 20)},
               {"No room", QDate(2026, 12, 21)},  // slot 14 taken
               {"Fresh", QDate(2027, 1, 3)}});    // a day never saved, in the next year's file
    PlannerWindow& p = open();
    runImport(p);
    EXPECT_EQ(dialogs().shown().size(), 1);

    EXPECT_EQ(storedDay(shown), QStringList({"9:00 AM|Dentist", "|Dentist", "|Gym", "|Pay bills"}));
    EXPECT_TRUE(storedDay(QDate(2026, 12, 1)).isEmpty());
    const QStringList twentieth = storedDay(QDate(2026, 12, 20));
    EXPECT_TRUE(twentieth.contains("|alpha"));
    EXPECT_FALSE(twentieth.contains("|Beta"));
    EXPECT_EQ(storedDay(QDate(2026, 12, 21)).size(), 14);
    EXPECT_FALSE(storedDay(QDate(2026, 12, 21)).contains("|No room"));
    EXPECT_EQ(storedDay(QDate(2027, 1, 3)), QStringList({"|Fresh"}));

    // The shown day is read again: the item dated on it is on the sheet.
    QStringList sheet;
    for (int r = 0; r < PlannerWindow::Rows; ++r)
        if (!entryBoxes(p, r)->text().isEmpty()) sheet << entryBoxes(p, r)->text();
    EXPECT_EQ(sheet, QStringList({"Dentist", "Dentist", "Gym", "Pay bills"}));
}

TEST_F(ToDoImportTest, NothingToImportOrNoAnswerYes)
{
    PlannerWindow& p = open();
    // No is no import and no change.
    dialogs().expectMessage(platform::No);
    p.importToDoList();
    EXPECT_EQ(dialogs().shown().size(), 1);

    // No to-do file at all: nothing is said, nothing is written.
    runImport(p);
    EXPECT_EQ(dialogs().shown().size(), 2);
    EXPECT_FALSE(fileExists("TODOActv.FIL"));

    // A file without a dated item.
    data::ToDoRows rows;
    rows[0] = {"Undated", "", ""};
    ASSERT_TRUE(data::writeToDoFile(rows));
    dialogs().clear();
    dialogs().expectMessage(platform::Yes);
    dialogs().expectMessage(platform::OK);
    p.importToDoList();
    EXPECT_EQ(dialogs().lastMessage().text, NothingFound);
    EXPECT_EQ(dialogs().lastMessage().title, "Import To Do List Items");
    EXPECT_EQ(dialogs().lastMessage().icon, platform::Icon::Information);
    EXPECT_TRUE(importProgressPanel(p)->isHidden());
}

TEST_F(ToDoImportTest, UnsavedRowsAreOfferedForSavingFirst)
{
    const QDate shown(2026, 12, 12);
    storePlannerDay(shown, {{"", "Stored"}});
    struct Case {
        const char* name;
        int answer;       // to the save question
        bool failSave;
        QStringList sheet;  // the rows afterwards
        int entriesChanged;
        bool imported;
    };
    const Case cases[] = {
        {"Yes saves, then imports", platform::Yes, false, {"Pay bills", "Stored", "Typed"}, 0, true},
        {"No drops the rows, then imports", platform::No, false, {"Pay bills", "Stored"}, 0, true},
        {"a failed save keeps the rows and imports nothing", platform::Yes, true, {"Stored", "Typed"}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        storePlannerDay(shown, {{"", "Stored"}});
        writeToDo({{"Pay bills", shown}});
        PlannerWindow& p = open();
        QTest::keyClicks(entryBoxes(p, 1), "Typed");
        ASSERT_EQ(p.testState().entriesChanged, 1);
        dialogs().expectMessage(platform::Yes);
        dialogs().expectMessage(c.answer);
        if (c.answer == platform::Yes) dialogs().expectMessage(platform::OK);  // saved, or the failure
        if (c.failSave) FileFaults::failNext(FileFaults::OpenForWriting, 5);
        importToDoAction(p)->trigger();
        FileFaults::disarm();
        EXPECT_EQ(dialogs().shown()[1].message.text, "Save changes/entries before next action?");
        QStringList sheet;
        for (int r = 0; r < PlannerWindow::Rows; ++r)
            if (!entryBoxes(p, r)->text().isEmpty()) sheet << entryBoxes(p, r)->text();
        EXPECT_EQ(sheet, c.sheet);
        EXPECT_EQ(p.testState().entriesChanged, c.entriesChanged);
        EXPECT_EQ(storedDay(shown).contains("|Pay bills"), c.imported);
        EXPECT_EQ(dialogs().pendingCount(), 0);
        p.testState().entriesChanged = 0;
        p.close();
        settle();
        dialogs().clear();
    }
}

TEST_F(ToDoImportTest, WithNothingToImportUnsavedRowsAreNotAskedAboutAndStay)
{
    const QDate shown(2026, 12, 12);
    struct Case {
        const char* name;
        bool toDoFile;  // whether there is a to-do file at all
        bool unreadable;
        QString told;  // the box after the question; empty: none
    };
    const Case cases[] = {
        {"no to-do file", false, false, {}},
        {"no row with an item and a to-do date", true, false, NothingFound},
        {"a to-do file that cannot be read", true, true,
         "The To Do List file could not be read.\rNothing was imported."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        storePlannerDay(shown, {{"", "Stored"}});
        QFile::remove(data::toDoFilePath());
        if (c.toDoFile) {
            data::ToDoRows rows;
            rows[0] = {"Undated", "", ""};
            rows[1] = {"", "Tuesday - Dec 15, 26", ""};
            rows[2] = {"Done", "", "Friday - Dec 11, 26"};
            ASSERT_TRUE(data::writeToDoFile(rows));
        }
        PlannerWindow& p = open();
        QTest::keyClicks(entryBoxes(p, 1), "Typed");
        ASSERT_EQ(p.testState().entriesChanged, 1);
        dialogs().expectMessage(platform::Yes);
        if (!c.told.isEmpty()) dialogs().expectMessage(platform::OK);
        if (c.unreadable) FileFaults::failNext(FileFaults::Read);
        importToDoAction(p)->trigger();
        FileFaults::disarm();
        ASSERT_EQ(dialogs().shown().size(), c.told.isEmpty() ? 1 : 2);
        if (!c.told.isEmpty()) {
            EXPECT_EQ(dialogs().lastMessage().text, c.told);
        }
        // The typed row and its unsaved mark stay; the stored day is as it was.
        EXPECT_EQ(entryBoxes(p, 0)->text(), "Stored");
        EXPECT_EQ(entryBoxes(p, 1)->text(), "Typed");
        EXPECT_EQ(p.testState().entriesChanged, 1);
        EXPECT_EQ(storedDay(shown), QStringList({"|Stored"}));
        p.testState().entriesChanged = 0;
        p.close();
        settle();
        dialogs().clear();
    }
}

// The list as a FIFO, a link to /dev/zero or a 2 GiB sparse file: the import tells at once that it
// could not be read, imports nothing and leaves the file alone.
TEST_F(ToDoImportTest, ASpecialListIsToldAtOnceAndLeftAlone)
{
    const QDate shown(2026, 12, 12);
    PlannerWindow& p = open();
    forEachSpecialFile(path("TODOActv.FIL"), [&](const SpecialFileMade& special) {
        dialogs().clear();
        QElapsedTimer timer;
        qint64 toMessage = -1;
        dialogs().afterMessage = [&](const platform::MessageBox& box, int) {
            if (box.text != Question && toMessage < 0) toMessage = timer.elapsed();
        };
        // Timed from the start of the import to its message, not to its end.
        timedOver(special, "the planner's to-do import", [&] {
            timer.start();
            runImport(p, {platform::OK});
        });
        dialogs().afterMessage = nullptr;
        EXPECT_EQ(dialogs().lastMessage().text, "The To Do List file could not be read.\rNothing was imported.");
        EXPECT_GE(toMessage, 0);
        EXPECT_LT(toMessage, 1000);
        EXPECT_TRUE(storedDay(shown).isEmpty());
        EXPECT_TRUE(special.untouched());
    });
}

TEST_F(ToDoImportTest, BadInputAndFailuresAreToldOnce)
{
    const QDate shown(2026, 12, 12);
    PlannerWindow& p = open();

    // Lines without quotes, a date that is no date, and a row past line 1500 are passed over.
    QByteArray file;
    file += "\"Not a date\"\r\n\"Sometime - soon\"\r\n\"\"\r\n";
    file += "No quotes\r\nTuesday - Dec 15, 26\r\n\r\n";
    for (int i = 2; i < 500; ++i) file += "\"\"\r\n\"\"\r\n\"\"\r\n";
    file += "\"Too late\"\r\n\"Tuesday - Dec 15, 26\"\r\n\"\"\r\n";
    writeFile("TODOActv.FIL", file);
    runImport(p);
    EXPECT_EQ(storedDay(QDate(2026, 12, 15)), QStringList({"|No quotes"}));
    EXPECT_EQ(dialogs().shown().size(), 1);

    // A to-do file that cannot be read: one message, nothing written.
    writeToDo({{"Unread", shown}});
    dialogs().clear();
    FileFaults::failNext(FileFaults::Read);
    runImport(p, {platform::OK});
    EXPECT_EQ(dialogs().lastMessage().text, "The To Do List file could not be read.\rNothing was imported.");
    EXPECT_EQ(dialogs().lastMessage().icon, platform::Icon::Exclamation);
    EXPECT_TRUE(storedDay(shown).isEmpty());

    // Year files that cannot be written: the items are counted in one message at the end.
    writeToDo({{"One", QDate(2026, 12, 13)}, {"Two", QDate(2026, 12, 14)}});
    dialogs().clear();
    FileFaults::failNext(FileFaults::OpenForWriting, 100);
    runImport(p, {platform::OK});
    FileFaults::disarm();
    EXPECT_EQ(dialogs().shown().size(), 2);
    EXPECT_EQ(dialogs().lastMessage().text,
              "2 To Do List Items could not be imported: the planner file of their day could not be read or "
              "written.\rThe other items were imported.");
    EXPECT_TRUE(storedDay(QDate(2026, 12, 13)).isEmpty());
    EXPECT_EQ(datePicker(p)->value(), shown);
    EXPECT_TRUE(timeBoxes(p, 0)->isEnabled());  // the shown day is read again and open for typing
}
