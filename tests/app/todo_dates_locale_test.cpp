// To-do dates in the user's own locale, as Qt takes it from LANG and LC_ALL: a sort by To Do Date
// leaves every date cell in the to-do date form and the rows in date order, Save keeps that form,
// and the planner's and the calendar's to-do imports read the saved file. Each locale runs in a
// child process of this test program with LANG and LC_ALL set, so that QLocale::system() is
// really that locale (the fixture otherwise pins en_US for every test).

#include "app/main_menu_window.h"
#include "app/program_windows.h"
#include "calendar/month_import.h"
#include "common/shared.h"
#include "data/day_record.h"
#include "data/month_file.h"
#include "data/time_sort.h"
#include "planner/planner_window.h"
#include "platform/runtime.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/month_view.h"
#include "support/fixture.h"
#include "support/main_menu_window_controls.h"
#include "support/planner_window_controls.h"
#include "support/todo_window_controls.h"
#include "todo/todo_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QHeaderView>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <iterator>
#include <optional>

using namespace testing_support::planner_window;

using namespace testing_support::todo_window;

using namespace testing_support::main_menu_window;

namespace {

// The rows in date order: Gamma on Tuesday 1 Dec 2026, Beta on Thursday 24 Dec 2026, Alpha on
// Monday 4 Jan 2027, as each locale writes them; the file holds them out of order.
struct LocaleCase {
    const char* locale;
    const char* dateStyle;  // what the main menu's probe of the locale's short date gives
    QStringList sorted;
};

const LocaleCase Cases[] = {
    {"en_US", "USA", {"Tuesday - Dec 1, 26", "Thursday - Dec 24, 26", "Monday - Jan 4, 27"}},
    {"en_GB", "OTHER", {"Tuesday - 1 Dec 26", "Thursday - 24 Dec 26", "Monday - 4 Jan 27"}},
    {"de_DE", "OTHER", {"Dienstag - 1 Dez. 26", "Donnerstag - 24 Dez. 26", "Montag - 4 Jan. 27"}},
    {"nl_NL", "OTHER", {"dinsdag - 1 dec. 26", "donderdag - 24 dec. 26", "maandag - 4 jan. 27"}},
    {"sv_SE", "OTHER", {"tisdag - 1 dec. 26", "torsdag - 24 dec. 26", "måndag - 4 jan. 27"}},
    {"en_CA", "OTHER", {"Tuesday - 1 Dec 26", "Thursday - 24 Dec 26", "Monday - 4 Jan 27"}},
    {"fr_CA", "OTHER", {"mardi - 1 déc. 26", "jeudi - 24 déc. 26", "lundi - 4 janv. 27"}},
    // Decided change: the to-do file holds Windows-1252, so names it cannot hold are English.
    {"ja_JP", "OTHER", {"Tuesday - 1 Dec 26", "Thursday - 24 Dec 26", "Monday - 4 Jan 27"}},
};

const char* const CaseVariable = "QUILLORY_TODO_LOCALE_CASE";

class ToDoDatesLocaleChild : public testing_support::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // The locale the environment gives, not the fixture's.
        QLocale::setDefault(QLocale::system());
        shared::resetAll();
        shared::SplashShown = true;
        programWindows_.emplace();
    }
    void TearDown() override
    {
        for (WorkingWindow* w : WorkingWindow::loadedWindows()) w->close();
        settle();
        start_.reset();
        programWindows_.reset();
        ProgramTest::TearDown();
    }
    std::unique_ptr<MainMenuWindow> start_;
    std::optional<program_windows::ProgramWindows> programWindows_;
};

QByteArray toDoFileBytes(const QList<QStringList>& rows)
{
    QByteArray bytes;
    for (int r = 0; r < 500; ++r)
        for (int f = 0; f < 3; ++f)
            bytes += '"' + rt::toAnsi(r < rows.size() ? rows[r].value(f) : QString()) + "\"\r\n";
    return bytes;
}

QStringList storedTexts(const QDate& date)
{
    data::DayRecord record;
    QStringList texts;
    if (data::readDayRecord(date.year(), data::dayRecordNumber(date), record) != data::DayReadStatus::Read
        || !record.isFull())
        return texts;
    for (const QString& t : record.SlotText)
        if (!t.trimmed().isEmpty()) texts << t.trimmed();
    return texts;
}

}  // namespace

// Run by the test below in a child process per locale; on its own it has no locale to check.
TEST_F(ToDoDatesLocaleChild, DISABLED_SortSaveAndImportInTheEnvironmentsLocale)
{
    const LocaleCase& c = Cases[qEnvironmentVariableIntValue(CaseVariable)];
    ASSERT_EQ(QLocale::system().name(), QString::fromLatin1(c.locale));

    start_ = std::make_unique<MainMenuWindow>();
    start_->loadAndShow();
    settle();
    EXPECT_EQ(shared::DateStyle, c.dateStyle);

    writeFile(
        "TODOActv.FIL",
        toDoFileBytes({{"Alpha", c.sorted[2], ""}, {"Gamma", c.sorted[0], ""}, {"Beta", c.sorted[1], c.sorted[1]}}));
    menuButtons(*start_, 2)->click();
    settle();
    ToDoWindow& todo = program_windows::toDoWindow();
    platform::Grid& grid = *toDoGrid(todo);
    ASSERT_EQ(grid.textAt(1, 2), c.sorted[2]);

    // A user's click on the To Do Date header: ascending, undated rows first, then by date.
    QTest::mouseClick(grid.horizontalHeader()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(grid.columnViewportPosition(1) + 5, 5));
    settle();
    QStringList items, dates;
    for (int r = 1; r <= 4; ++r) {
        items << grid.textAt(r, 1);
        dates << grid.textAt(r, 2);
    }
    EXPECT_EQ(items.join(" | ").toStdString(), "Gamma | Beta | Alpha | ");
    EXPECT_EQ(dates.join(" | ").toStdString(), (c.sorted + QStringList{""}).join(" | ").toStdString());
    EXPECT_EQ(grid.textAt(2, 3).toStdString(), c.sorted[1].toStdString());  // the row moved whole
    EXPECT_EQ(grid.rows(), 501);

    ASSERT_TRUE(todo.saveToDoFile());
    EXPECT_EQ(
        fileBytes("TODOActv.FIL"),
        toDoFileBytes({{"Gamma", c.sorted[0], ""}, {"Beta", c.sorted[1], c.sorted[1]}, {"Alpha", c.sorted[2], ""}}));
    todo.close();
    settle();

    // The calendar maker's import of December 2026.
    data::MonthData month;
    const calendar::ToDoImportResult imported =
        calendar::importToDoItems(month, QDate(2026, 12, 1), data::SortTimeOption::First);
    EXPECT_EQ(imported.outcome, calendar::ToDoImportResult::Outcome::Imported);
    EXPECT_EQ(imported.itemsFound, 2);
    EXPECT_EQ(month.text[0][0], "Gamma");
    EXPECT_EQ(month.text[23][0], "Beta");

    // The planner's import from its shown day on.
    plannerAction(*start_)->trigger();
    settle();
    PlannerWindow& planner = program_windows::plannerWindow();
    datePicker(planner)->setValue(QDate(2026, 12, 1));
    planner.loadDay();
    dialogs().expectMessage(platform::Yes);
    importToDoAction(planner)->trigger();
    settle();
    EXPECT_EQ(storedTexts(QDate(2026, 12, 1)), QStringList({"Gamma"}));
    EXPECT_EQ(storedTexts(QDate(2026, 12, 24)), QStringList({"Beta"}));
    EXPECT_EQ(storedTexts(QDate(2027, 1, 4)), QStringList({"Alpha"}));
}

TEST(ToDoDatesInEveryLocale, SortSaveAndBothImportsInEachLocaleFromTheEnvironment)
{
    for (int i = 0; i < int(std::size(Cases)); ++i) {
        const QString name = QString::fromLatin1(Cases[i].locale) + ".UTF-8";
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("LANG", name);
        env.insert("LC_ALL", name);
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert(CaseVariable, QString::number(i));
        QProcess child;
        child.setProcessEnvironment(env);
        child.setWorkingDirectory(QDir::tempPath());  // another test may have left a folder it removed
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_filter=ToDoDatesLocaleChild.*", "--gtest_also_run_disabled_tests"});
        ASSERT_TRUE(child.waitForStarted()) << Cases[i].locale;
        ASSERT_TRUE(child.waitForFinished(120000)) << Cases[i].locale;
        const QString output = QString::fromUtf8(child.readAll());
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << Cases[i].locale;
        EXPECT_EQ(child.exitCode(), 0) << Cases[i].locale << "\n" << output.toStdString();
        EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << Cases[i].locale;
    }
}
