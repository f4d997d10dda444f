/*
 * Tests the planner window as the fixture opens it over a main window: the state after loading
 * today, the time list, the captions, stored settings, placement in windowed and full-screen
 * modes, and the layout of the date picker months. They also cover what closing does with unsaved
 * rows, how a year file that cannot be read or written is handled, and that a reopened window
 * starts fresh. Each test gets its window from open(). Answers to message boxes are queued with
 * dialogs().expectMessage before the action that shows them. The year file for a date is looked up
 * by its record number: December 12 is record 412.
 */
#include "planner/planner_window.h"

#include "common/settings_store.h"
#include "common/shared.h"
#include "data/day_record.h"
#include "planner_fixture.h"
#include "platform/widgets/month_view.h"
#include "support/fixture.h"
#include "support/planner_window_controls.h"
#include "support/special_files.h"
#include "support/text_fit.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

using namespace testing_support::planner_window;

using testing_support::forEachSpecialFile;
using testing_support::ProgramTest;
using testing_support::SpecialFileMade;

namespace {

using PlannerWindowTest = PlannerTest;

TEST_F(PlannerWindowTest, LoadShowsTodayWithTheFocusOnExit)
{
    PlannerWindow& p = open();
    EXPECT_EQ(datePicker(p)->value(), QDate(2026, 12, 12));
    EXPECT_EQ(dateCaption(p)->text(), "December 12, 2026 - Sat");
    // The clock shows the time of day the fixture runs the tests at.
    EXPECT_EQ(clockLabel(p)->text(), "9:05 AM");
    EXPECT_EQ(p.windowTitle(), "Quillory");
    EXPECT_EQ(p.statusText(), "Quillory");
    EXPECT_EQ(p.LoadedYear, 2026);
    // December's records run from 401 in steps of 1, so the 12th is record 412.
    EXPECT_EQ(p.LoadedRecNo, 412);
    EXPECT_EQ(p.testState().entriesChanged, 0);
    EXPECT_TRUE(timeBoxes(p, 0)->isEnabled());
    EXPECT_TRUE(mainPanel(p)->isVisible());
    EXPECT_EQ(p.focusWidget(), exitButton(p));
    // The main window is hidden while the planner is open.
    EXPECT_FALSE(main->isVisible());
}

TEST_F(PlannerWindowTest, TimeListHoldsTheThirtyThreeHalfHoursAfterEveryLoad)
{
    PlannerWindow& p = open();
    // onLoad runs a second time, as after a restore. The list must still hold one set of times,
    // not two.
    p.onLoad();  // as after a restore
    // 6:00 AM to 10:00 PM in half hours is 16 × 2 + 1 = 33 entries. Index 12 is six hours later,
    // 12:00 PM, and index 14 is 1:00 PM.
    ASSERT_EQ(timeList(p)->count(), 33);
    EXPECT_EQ(timeList(p)->itemText(0), "6:00 AM");
    EXPECT_EQ(timeList(p)->itemText(12), "12:00 PM");
    EXPECT_EQ(timeList(p)->itemText(14), "1:00 PM");
    EXPECT_EQ(timeList(p)->itemText(32), "10:00 PM");
}

TEST_F(PlannerWindowTest, CaptionCarriesTheFamilyNameOnce)
{
    shared::FamilyName = "Lee";
    PlannerWindow& p = open();
    // The second load must not put the family name in front of the title again.
    p.onLoad();
    EXPECT_EQ(p.windowTitle(), "Lee Quillory");
}

TEST_F(PlannerWindowTest, DateCaptionInBothStyles)
{
    PlannerWindow& p = open();
    datePicker(p)->setValue(QDate(2013, 3, 5));
    p.showDateCaption();
    EXPECT_EQ(dateCaption(p)->text(), "March 05, 2013 - Tue");
    // Any style other than the US one puts the day before the month.
    shared::DateStyle = "OTHER";
    p.showDateCaption();
    EXPECT_EQ(dateCaption(p)->text(), "05 March, 2013 - Tue");
}

TEST_F(PlannerWindowTest, StoredChoicesAreAppliedWithoutBeingWritten)
{
    ASSERT_TRUE(settings::writeSettingString(settings::PlannerSortTimeRec, "1"));
    ASSERT_TRUE(settings::writeSettingInteger(settings::CalStartDayRec, 0));
    // Snapshots of the two files, taken before opening, are compared afterwards to show that
    // applying the stored choices writes nothing back.
    const QByteArray gcolor3 = fileBytes("GColor3.Fil");
    const QByteArray swr2 = fileBytes("SWR2.fil");
    PlannerWindow& p = open();
    EXPECT_TRUE(sortTimeOptions(p, 1)->isChecked());
    EXPECT_EQ(p.testState().loadingFlag, 0);
    // The stored start day is mapped before it reaches the picker: a stored 0 becomes 1 here,
    // while the next test shows a stored 2 staying 2.
    EXPECT_EQ(p.testState().weekStartOption, 1);  // a stored 0 is Sunday
    EXPECT_EQ(datePicker(p)->startOfWeek(), 1);
    EXPECT_EQ(fileBytes("GColor3.Fil"), gcolor3);
    EXPECT_EQ(fileBytes("SWR2.fil"), swr2);
}

TEST_F(PlannerWindowTest, StoredStartDayTwoIsMonday)
{
    ASSERT_TRUE(settings::writeSettingInteger(settings::CalStartDayRec, 2));
    EXPECT_EQ(datePicker(open())->startOfWeek(), 2);
}

TEST_F(PlannerWindowTest, WindowedOpensOverTheMainWindowAndHandsBackItsPosition)
{
    shared::CurrentDisplay = shared::DisplayMode::Windowed;
    PlannerWindow& p = open();
    EXPECT_FALSE(p.isMaximized());
    // In windowed mode the planner takes the main window's geometry.
    EXPECT_EQ(p.geometry(), main->geometry());
    p.move(p.pos() + QPoint(40, 25));
    const QPoint moved = p.pos();
    p.close();
    settle();
    EXPECT_TRUE(main->isVisible());
    // Closing hands the planner's position back to the main window, while its size stays at the
    // fixture's 800 × 600.
    EXPECT_EQ(main->pos(), moved);
    EXPECT_EQ(main->size(), QSize(800, 600));
}

TEST_F(PlannerWindowTest, FullScreenOpensMaximised)
{
    shared::CurrentDisplay = shared::DisplayMode::FullScreen;
    EXPECT_TRUE(open().isMaximized());
}

TEST_F(PlannerWindowTest, TheBorderIsFixedWhereThePlacementPutsIt)
{
    shared::CurrentDisplay = shared::DisplayMode::Windowed;
    PlannerWindow& p = open();
    EXPECT_FALSE(p.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(p.windowFlags() & Qt::WindowMinimizeButtonHint);
    // Minimum and maximum sizes equal to the current size make the border fixed.
    EXPECT_EQ(p.minimumSize(), p.size());
    EXPECT_EQ(p.maximumSize(), p.size());
    // Resizing to a larger size is refused, so the geometry still matches the main window.
    p.resize(p.size() + QSize(60, 40));  // what a drag of the border asks for
    settle();
    EXPECT_EQ(p.geometry(), main->geometry());

    // A restore places the window again, and again over the main window.
    main->setGeometry(120, 90, 900, 640);
    // A new load places the window again from the main window's new geometry and resets the fixed
    // size to match.
    p.onLoad();
    settle();
    EXPECT_EQ(p.size(), QSize(900, 640));
    EXPECT_EQ(p.maximumSize(), QSize(900, 640));
}

TEST_F(PlannerWindowTest, TwoMonthsStandWholeOneAboveTheOtherInTheirPanel)
{
    // Runs all four combinations of the week-number and months settings. A months setting of 0 or
    // 1 shows months + 1 calendars.
    for (int weekNumbers : {0, 1}) {  // 0 shows them
        SCOPED_TRACE(weekNumbers);
        for (int months : {0, 1}) {
            SCOPED_TRACE(months);
            ASSERT_TRUE(settings::writeSettingInteger(settings::CalMonthsOptRec, qint16(months)));
            ASSERT_TRUE(settings::writeSettingInteger(settings::CalWeekNumOptRec, qint16(weekNumbers)));
            PlannerWindow& p = open();
            ASSERT_EQ(datePicker(p)->monthsShown(), months + 1);
            const QRect inside = datePickerPanel(p)->contentsRect();
            // Each calendar must lie wholly inside the panel's contents and get at least its size
            // hint, so nothing is clipped.
            for (int n = 0; n <= months; ++n) {
                QCalendarWidget* month = datePicker(p)->calendar(n);
                const QRect shown(month->mapTo(datePickerPanel(p), QPoint(0, 0)), month->size());
                EXPECT_TRUE(inside.contains(shown)) << n << " at " << shown.y() << "+" << shown.height();
                EXPECT_GE(month->width(), month->sizeHint().width()) << n;
                EXPECT_GE(month->height(), month->sizeHint().height()) << n;
            }
            if (months == 1) {
                // The second month starts at or below the first one's bottom edge.
                EXPECT_GE(datePicker(p)->calendar(1)->y(), datePicker(p)->calendar(0)->geometry().bottom());
            }
            // Centred in the panel.
            const QRect picker = datePicker(p)->geometry();
            EXPECT_LE(std::abs(picker.center().x() - datePickerPanel(p)->rect().center().x()), 1);
            EXPECT_LE(std::abs(picker.center().y() - datePickerPanel(p)->rect().center().y()), 1);
            // Closed so that the next combination opens a new window, which reads the settings
            // written for it.
            p.close();
            settle();
        }
    }
}

TEST_F(PlannerWindowTest, EveryCaptionShowsItsWholeText)
{
    PlannerWindow& p = open();
    // The date caption, in both styles, for every month and every weekday.
    for (const char* style : {"USA", "OTHER"}) {
        shared::DateStyle = style;
        for (int month = 1; month <= 12; ++month) {
            // Days 22 to 28 fall on all seven weekdays in every month, so every month name is
            // paired with every weekday name.
            for (int day = 22; day <= 28; ++day) {
                datePicker(p)->setValue(QDate(2026, month, day));
                p.showDateCaption();
                EXPECT_TRUE(testing_support::textFits(*dateCaption(p), dateCaption(p)->text()))
                    << dateCaption(p)->text().toStdString();
            }
        }
    }
    datePicker(p)->setValue(QDate(2026, 9, 30));
    shared::DateStyle = "USA";
    p.showDateCaption();
    EXPECT_EQ(dateCaption(p)->text(), "September 30, 2026 - Wed");

    // Times with both one-digit and two-digit hours are tried on the clock label.
    for (const char* time : {"10:00 PM", "12:59 AM", "11:58 PM"})
        EXPECT_TRUE(testing_support::textFits(*clockLabel(p), time)) << time;

    const QList<QWidget*> captioned = {columnHeadings(p, 0), columnHeadings(p, 1),  titleLabel(p),
                                       sortTimeLabel(p),     sortTimeOptions(p, 0), sortTimeOptions(p, 1),
                                       saveButton(p),        exitButton(p),         clearButton(p),
                                       viewMonthButton(p),   printOptionsButton(p), spellingButton(p)};
    // A control with no text would pass the fit check trivially, so its text is asserted non-empty
    // first.
    for (QWidget* control : captioned) {
        const QString text = control->property("text").toString();
        ASSERT_FALSE(text.isEmpty()) << control->metaObject()->className();
        EXPECT_TRUE(testing_support::textFits(*control, text)) << text.toStdString();
    }
}

TEST_F(PlannerWindowTest, ClosingWithUnsavedRowsAsksAndAReopenStartsClean)
{
    PlannerWindow& p = open();
    entryBoxes(p, 0)->setFocus();
    QTest::keyClicks(entryBoxes(p, 0), "Dentist");
    ASSERT_EQ(p.testState().entriesChanged, 1);
    // No discards the typed row, and the window closes.
    dialogs().expectMessage(platform::No);
    p.close();
    settle();
    EXPECT_EQ(dialogs().lastMessage().text, "Save changes/entries before exiting?");
    EXPECT_EQ(forms.existing(), nullptr);  // closed windows are not kept

    // Nothing was saved, so a new window reads an empty first entry.
    EXPECT_EQ(entryBoxes(open(), 0)->text(), "");
}

TEST_F(PlannerWindowTest, ClosingWhenTheAskedForSaveFailsKeepsTheWindowOpen)
{
    PlannerWindow& p = open();
    QTest::keyClicks(entryBoxes(p, 0), "Dentist");
    QFile::remove(path(" 2026.Cal"));
    // A folder with the year file's name makes the asked-for save fail.
    QDir(folder()).mkdir(" 2026.Cal");       // the year file can no longer be written
    dialogs().expectMessage(platform::Yes);  // save before exiting
    dialogs().expectMessage(platform::OK);   // the save failed
    p.close();
    settle();
    // A failed save cancels the close. The window, the typed text and the change count all stay.
    EXPECT_TRUE(p.isVisible());
    EXPECT_EQ(p.testState().entriesChanged, 1);
    EXPECT_EQ(entryBoxes(p, 0)->text(), "Dentist");
    EXPECT_EQ(dialogs().lastMessage().title, "Save File Command");
    EXPECT_EQ(dialogs().lastMessage().icon, platform::Icon::Critical);
}

TEST_F(PlannerWindowTest, UnreadableYearFileLeavesTheRowsLocked)
{
    // With a folder in the year file's place, loading today fails.
    QDir(folder()).mkdir(" 2026.Cal");      // a folder where the year file should be
    dialogs().expectMessage(platform::OK);  // the day could not be read
    PlannerWindow& p = open();
    EXPECT_FALSE(p.testState().dayLoaded);
    // The first and last of the day's fourteen rows stay disabled, so nothing can be typed over a
    // day that was not read.
    EXPECT_FALSE(timeBoxes(p, 0)->isEnabled());
    EXPECT_FALSE(entryBoxes(p, 13)->isEnabled());
}

// A FIFO or a link to /dev/zero in place of the year file is a year file that cannot be read, told
// at once, as a folder there is, never shown as an empty year. A 2 GiB sparse year file is read by
// the record: the window opens at once.
TEST_F(PlannerWindowTest, ASpecialYearFileIsToldAtOnceAndLeftAsItIs)
{
    forEachSpecialFile(path(" 2026.Cal"), [this](const SpecialFileMade& special) {
        // Of the special files, only the sparse file can be read. Every other kind has to be
        // reported through one message box.
        const bool readable = special.kind() == testing_support::SpecialFile::SparseFile;
        dialogs().clear();
        if (!readable) dialogs().expectMessage(platform::OK);  // the day could not be read
        PlannerWindow* opened = nullptr;
        // The time to open is measured in milliseconds. It must stay under a second, so even a 2
        // GiB sparse file is read by the record rather than as a whole.
        const qint64 took = timedOver(special, "opening the planner", [&] { opened = &open(); });
        EXPECT_LT(took, 1000);
        PlannerWindow& p = *opened;
        EXPECT_EQ(p.testState().dayLoaded, readable);
        EXPECT_EQ(entryBoxes(p, 0)->isEnabled(), readable);
        EXPECT_EQ(dialogs().shown().size(), readable ? 0 : 1);
        // The special file is left exactly as it was made.
        EXPECT_TRUE(special.untouched());
        p.close();
        settle();
        ASSERT_EQ(forms.existing(), nullptr);
    });
}

}  // namespace

namespace {

TEST_F(PlannerWindowTest, AWindowClosedInAnyStateOpensAsANewOne)
{
    // Today's read fails, which leaves Save disabled both on the button and in the menu.
    QDir(folder()).mkdir(" 2026.Cal");      // today cannot be read: the load fails and shuts the commands
    dialogs().expectMessage(platform::OK);  // the day could not be read
    PlannerWindow& failed = open();
    ASSERT_FALSE(saveButton(failed)->isEnabled());
    ASSERT_FALSE(saveAction(failed)->isEnabled());
    // Panels are opened before closing, to show that the next window does not inherit them.
    calendarOptionsPanel(failed)->show();
    printOptions(failed)->show();
    failed.close();
    settle();
    ASSERT_EQ(forms.existing(), nullptr);

    // Removing the folder lets the new window read today normally.
    QDir(folder()).rmdir(" 2026.Cal");
    PlannerWindow& p = open();
    EXPECT_TRUE(p.testState().dayLoaded);
    EXPECT_TRUE(saveButton(p)->isEnabled());
    EXPECT_TRUE(saveAction(p)->isEnabled());
    EXPECT_TRUE(entryBoxes(p, 0)->isEnabled());
    // The new window starts with both panels hidden and no unsaved changes.
    EXPECT_TRUE(calendarOptionsPanel(p)->isHidden());
    EXPECT_TRUE(printOptions(p)->isHidden());
    EXPECT_EQ(p.testState().entriesChanged, 0);
}

}  // namespace
