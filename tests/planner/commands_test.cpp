/*
 * Tests of the planner window's commands: how the menu bar and side toolbar are laid out and
 * enabled, what Esc and F1 do, where the Options pop-up opens, year-file backup and restore, row
 * locking, the edit command set, sort-time storage and access keys. Each test queues its dialog
 * answers with dialogs().expectMessage or expectColor before the call that shows the box, and sets
 * opener().whileOpen to give the result the backup window returns. The fixture's saveToday writes
 * a one-entry day record so that data-dependent commands are enabled. whileMenuOpen, rightClick
 * and popupOver work together: a zero-delay timer catches whichever pop-up is active while the
 * right click is being handled, records it in menuSeen and closes it, and popupOver then compares
 * it with popupMenu.
 */
#include "planner/planner_window.h"

#include "common/settings_store.h"
#include "common/shared.h"
#include "data/day_record.h"
#include "planner_fixture.h"
#include "platform/widgets/month_view.h"
#include "support/fixture.h"
#include "support/keys.h"
#include "support/planner_window_controls.h"

#include <QAction>
#include <QApplication>
#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <functional>

using namespace testing_support::planner_window;

using testing_support::ProgramTest;
using platform::Buttons;
using platform::Icon;

// Named as the planner window's friend, so the Utilities rule can be asked directly.
class PlannerCommandsTest : public PlannerTest {
protected:
    // Forwards to the window's year-file check, so a test can compare the rule with the Backup
    // item's enabled state after the Utilities menu's aboutToShow has run.
    static bool yearFileRule(const PlannerWindow& p) { return p.yearFileHoldsData(); }

    // Today (December 12, 2026) stored with one entry.
    static void saveToday(const QString& time, const QString& text)
    {
        // Built from scratch each call, so only the slots and flag set below reach the stored
        // record.
        data::DayRecord day;
        // Every slot is written: slot 0 gets the arguments and all the others an empty string,
        // each fitted by fitField to its column width.
        for (int i = 0; i < data::DaySlotCount; ++i) {
            day.SlotTime[i] = data::DayRecord::fitField(i == 0 ? time : QString(), data::SlotTimeWidth);
            day.SlotText[i] = data::DayRecord::fitField(i == 0 ? text : QString(), data::SlotTextWidth);
        }
        // The day flag is fitted to its own width in the same way as the slots.
        day.DayFlag = data::DayRecord::fitField("Full", data::DayFlagWidth);
        // An ASSERT inside a void helper returns only from the helper, not from the calling test,
        // which carries on and reports the missing day through its later checks.
        ASSERT_TRUE(data::storeDayRecord(2026, data::dayRecordNumber(QDate(2026, 12, 12)), day));
    }

    // Runs `inside` while the pop-up menu is open, then closes the menu (unless `inside` did).
    void whileMenuOpen(std::function<void(QMenu*)> inside)
    {
        // Cleared first, so that when no pop-up opens the caller reads nullptr rather than a menu
        // from an earlier call.
        menuSeen = nullptr;
        // The timer fires from the next event loop to run. When the menu is opened with a blocking
        // exec, that loop is the menu's own, so the callback sees the menu while it is still open.
        QTimer::singleShot(0, [this, inside] {
            menuSeen = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menuSeen) inside(menuSeen);
            // Closing whatever pop-up is still active lets a blocking menu return control to the
            // test. If `inside` already closed it, no pop-up is active and this line does nothing.
            if (QApplication::activePopupWidget()) QApplication::activePopupWidget()->close();
        });
    }
    // A right click as the desktop delivers it: the request for a context menu goes to the
    // deepest control under the point (a disabled one too) and is passed up until one takes it.
    static void rightClick(QWidget* control, QPoint pos = QPoint(-1, -1))
    {
        // QPoint(-1, -1) is the marker for "no point given"; the click then lands at the control's
        // centre.
        if (pos == QPoint(-1, -1)) pos = control->rect().center();
        // childAt searches through visible children, disabled ones included, which is how the
        // desktop picks the widget that receives the request.
        QWidget* target = control->childAt(pos) ? control->childAt(pos) : control;
        // The event's position must be in the target's own coordinates; the global position is
        // derived from that same local point.
        const QPoint local = target->mapFrom(control, pos);
        QContextMenuEvent request(QContextMenuEvent::Mouse, local, target->mapToGlobal(local));
        // Delivered synchronously. If the target ignores it, the application passes the
        // context-menu event up the parent chain until some widget accepts it.
        QApplication::sendEvent(target, &request);
    }
    // The Options pop-up opened by a right click at `pos` of `control`.
    bool popupOver(QWidget* control, QPoint pos = QPoint(-1, -1))
    {
        // An empty callback: only the capture of the open menu into menuSeen is wanted.
        whileMenuOpen([](QMenu*) {});
        rightClick(control, pos);
        // Running the pending events makes the queued timer fire even when no menu was opened to
        // block. In that case menuSeen stays nullptr.
        settle();
        // True only when a menu opened and it is the one the test set in popupMenu. With popupMenu
        // still nullptr the result is always false.
        return menuSeen != nullptr && menuSeen == popupMenu;
    }
    void expectMessage(const QString& text, const QString& title, Buttons buttons, Icon icon)
    {
        // Only the most recent box is examined; earlier boxes in the same test must be checked
        // before the next one is shown.
        const platform::MessageBox& box = dialogs().lastMessage();
        EXPECT_EQ(box.text, text);
        EXPECT_EQ(box.title, title);
        EXPECT_EQ(box.buttons, buttons);
        EXPECT_EQ(box.icon, icon);
    }

    // Written by whileMenuOpen's timer: the pop-up that was active when the timer fired.
    QMenu* menuSeen = nullptr;
    // The menu popupOver expects. Each test assigns it before use; left at nullptr, popupOver
    // returns false.
    QMenu* popupMenu = nullptr;
};

namespace {

// Turns a list of actions into comparable strings. Separators become "-" so that their positions
// are checked too, and captions keep their & access-key markers.
QStringList captions(const QList<QAction*>& actions)
{
    QStringList list;
    for (QAction* a : actions) list << (a->isSeparator() ? QString("-") : a->text());
    return list;
}

}  // namespace

// Checks the fixed order of the menus, the side toolbar and their starting enabled states on a
// fresh window with no stored day.
TEST_F(PlannerCommandsTest, MenuBarAndSideToolbarHoldEveryCommandInOrder)
{
    PlannerWindow& p = open();
    const QList<QAction*> bar = p.menuBar()->actions();
    // Four top-level entries. Help is the fourth, and it is a plain action with no submenu.
    ASSERT_EQ(captions(bar), QStringList({"&Options", "&Edit", "&Utilities", "&Help"}));
    EXPECT_EQ(captions(optionsMenu(p)->actions()),
              QStringList({"Grid &Background Selector", "Panel C&olor", "&Text Color", "-", "&View Entire Month",
                           "Clear &Entries", "-", "&Copy", "&Print Options", "&Save", "Spelling Chec&k", "-",
                           "Calendar &Display Options", "-", "Import To Do List Items", "-", "E&xit"}));
    EXPECT_EQ(captions(editMenu(p)->actions()),
              QStringList({"&Copy", "-", "C&opy all entries for pasteing to another day",
                           "&Paste all entries from another day"}));
    EXPECT_EQ(captions(utilitiesMenu(p)->actions()),
              QStringList({"&Backup Selected Year File to Disk", "&Restore Selected Year File from Disk"}));
    EXPECT_EQ(bar[3], helpAction(p));
    EXPECT_EQ(helpAction(p)->menu(), nullptr);

    // Copy lives in the pop-up only; the commands whose parts are not built yet wait disabled.
    EXPECT_FALSE(optionsCopyAction(p)->isVisible());
    // Grid Background stays disabled until the month list exists; side button 0 is the same
    // action.
    EXPECT_FALSE(gridBackgroundAction(p)->isEnabled());  // waits for the month list

    // Paste waits for a day to be copied.
    EXPECT_FALSE(pasteDayAction(p)->isEnabled());
    // Clear Entries is left out of this list, since whether it is enabled depends on the day's
    // entries and none are stored here.
    for (QAction* built :
         {panelColorAction(p), textColorAction(p), viewMonthAction(p), calendarOptionsAction(p), importToDoAction(p),
          copyAction(p), copyDayAction(p), spellingAction(p), printOptionsAction(p)})
        EXPECT_TRUE(built->isEnabled()) << built->text().toStdString();
    EXPECT_TRUE(saveAction(p)->isEnabled());
    EXPECT_TRUE(exitAction(p)->isEnabled());

    ASSERT_NE(leftToolbar(p), nullptr);
    EXPECT_FALSE(leftToolbar(p)->isVisible());
    EXPECT_EQ(p.toolBarArea(leftToolbar(p)), Qt::LeftToolBarArea);
    EXPECT_EQ(captions(leftToolbar(p)->actions()),
              QStringList({"Grid Background Selector", "Panel Color", "Text Color", "View Entire Month",
                           "Clear Entries", "Copy", "Print Options", "Calendar Display Options", "Help", "Exit"}));
    // The toolbar holds the very same QAction objects the fixture reaches through sideButtons,
    // compared by pointer at indexes 0 to 9.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(sideButtons(p, i), leftToolbar(p)->actions()[i]);
    EXPECT_FALSE(sideButtons(p, 0)->isEnabled());
    // Index 4 (Clear Entries) is skipped for the reason given above; index 0 waits for the month
    // list.
    for (int i : {1, 2, 3, 5, 6, 7, 8, 9}) EXPECT_TRUE(sideButtons(p, i)->isEnabled()) << i;
}

// Each Esc closes only the panel in front, in the order print options, then month list, then
// calendar options; the window stays open until no such panel is showing.
TEST_F(PlannerCommandsTest, EscClosesThePanelInFrontThenLeavesTheWindow)
{
    PlannerWindow& p = open();
    printOptions(p)->show();
    monthListPanel(p)->show();
    calendarOptionsPanel(p)->show();

    QTest::keyClick(exitButton(p), Qt::Key_Escape);
    EXPECT_TRUE(printOptions(p)->isHidden());
    EXPECT_FALSE(monthListPanel(p)->isHidden());
    QTest::keyClick(exitButton(p), Qt::Key_Escape);
    EXPECT_TRUE(monthListPanel(p)->isHidden());
    EXPECT_FALSE(calendarOptionsPanel(p)->isHidden());
    QTest::keyClick(exitButton(p), Qt::Key_Escape);
    EXPECT_TRUE(calendarOptionsPanel(p)->isHidden());
    EXPECT_TRUE(p.isVisible());

    // The recurrence panel is not among them: with nothing changed Exit closes without a question.
    recurrencePanel(p)->show();
    // The recurrence panel does not take Esc, so this press reaches Exit. With nothing changed,
    // the window closes without showing any box.
    QTest::keyClick(exitButton(p), Qt::Key_Escape);
    EXPECT_FALSE(p.isVisible());
    EXPECT_FALSE(p.isLoaded());
    EXPECT_TRUE(dialogs().shown().isEmpty());
}

// F1, the Help item and side button 8 each record one help topic, and the topic changes while the
// print options panel is showing.
TEST_F(PlannerCommandsTest, HelpOpensThePrintOptionsTopicWhileTheyShow)
{
    PlannerWindow& p = open();
    QTest::keyClick(exitButton(p), Qt::Key_F1);
    helpAction(p)->trigger();
    sideButtons(p, 8)->trigger();
    EXPECT_EQ(help().topics, QList<int>({2003, 2003, 2003}));

    help().topics.clear();
    printOptions(p)->show();
    QTest::keyClick(exitButton(p), Qt::Key_F1);
    helpAction(p)->trigger();
    EXPECT_EQ(help().topics, QList<int>({1014, 1014}));
    EXPECT_EQ(p.helpTopic(), 1014);

    // Over the print options the side toolbar only beeps: no help, no exit.
    sideButtons(p, 8)->trigger();
    sideButtons(p, 9)->trigger();
    EXPECT_EQ(help().topics.size(), 2);
    EXPECT_TRUE(p.isVisible());
}

// The three cases run on one open window; each one rebuilds the year file before the Utilities
// menu is about to show.
TEST_F(PlannerCommandsTest, UtilitiesOfferTheBackupOnlyForAYearFileWithData)
{
    struct Case {
        const char* name;
        int state;  // 0 no file, 1 empty file, 2 a saved day
        bool offered;
    };
    const Case cases[] = {{"no file", 0, false}, {"empty file", 1, false}, {"saved day", 2, true}};
    PlannerWindow& p = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The leading space is part of the file name as the window composes it, which is what
        // scratchText holds afterwards.
        QFile::remove(path(" 2026.Cal"));
        if (c.state == 1) writeFile(" 2026.Cal", {});
        if (c.state == 2) saveToday("9:00 AM", "Dentist");
        // Emitting aboutToShow runs the window's enabling logic without actually opening the menu.
        Q_EMIT utilitiesMenu(p)->aboutToShow();
        EXPECT_EQ(p.testState().scratchText, " 2026.Cal");
        EXPECT_EQ(yearFileRule(p), c.offered);
        EXPECT_EQ(backupAction(p)->isEnabled(), c.offered);
        // Restore is enabled in every case, even with no year file present.
        EXPECT_TRUE(restoreAction(p)->isEnabled());
    }
}

// Backup asks about saving only when entries have changed. Either way it opens the modal backup
// window with a year-backup request, and afterwards it shows the stored day again.
TEST_F(PlannerCommandsTest, BackupAsksToSaveHandsTheYearOverAndShowsTheDayAgain)
{
    saveToday("9:00 AM", "Dentist");
    PlannerWindow& p = open();
    // What the backup window is asked to do when it opens.
    const windows::BackupRequest yearBackup{windows::BackupRequest::File::PlannerYear,
                                            windows::BackupRequest::Action::Backup, 2026};
    // The first request is made with nothing changed, so no box is expected and exactly one window
    // request is recorded.
    p.backupYearFileToDisk();  // nothing changed: no question
    ASSERT_EQ(opener().requests.size(), 1);
    EXPECT_EQ(opener().requests[0].form, windows::WindowId::Backup);
    EXPECT_TRUE(opener().requests[0].modal);
    EXPECT_EQ(opener().requests[0].backup, yearBackup);

    // Typing one character is enough to mark the entries changed.
    QTest::keyClicks(entryBoxes(p, 0), "!");
    ASSERT_EQ(p.testState().entriesChanged, 1);
    // Answering No discards the typed "!". The day is then reloaded from its record, so entry 0
    // reads its stored text again and the changed flag drops to 0.
    dialogs().expectMessage(platform::No);
    p.backupYearFileToDisk();
    expectMessage("Save changes/entries before next action?", "Quillory", Buttons::YesNo, Icon::Question);
    ASSERT_EQ(opener().requests.size(), 2);
    EXPECT_EQ(opener().requests[1].backup, yearBackup);
    EXPECT_EQ(p.testState().entriesChanged, 0);
    EXPECT_EQ(entryBoxes(p, 0)->text(), "Dentist");
    // The busy pointer set around the backup window must be back to the default afterwards.
    EXPECT_EQ(pointer().current(), platform::PointerKind::Default);
}

// A whileOpen result of 1 means the year file was replaced. Restore then reloads the stored day
// without asking, even though there are unsaved entries, and the picker returns to that day.
TEST_F(PlannerCommandsTest, RestoreReloadsTodayWithoutAQuestion)
{
    saveToday("9:00 AM", "Dentist");
    PlannerWindow& p = open();
    datePicker(p)->setValue(QDate(2026, 12, 20));
    p.loadDay();
    QTest::keyClicks(entryBoxes(p, 0), "lost");
    ASSERT_EQ(p.testState().entriesChanged, 1);

    opener().whileOpen = [&](windows::WindowId form) {
        EXPECT_EQ(form, windows::WindowId::Backup);
        return 1;  // the year file was replaced
    };
    p.restoreYearFileFromDisk();
    EXPECT_TRUE(dialogs().shown().isEmpty());
    ASSERT_EQ(opener().requests.size(), 1);
    EXPECT_EQ(opener().requests[0].backup, (windows::BackupRequest{windows::BackupRequest::File::PlannerYear,
                                                                   windows::BackupRequest::Action::Restore, 2026}));
    EXPECT_EQ(datePicker(p)->value(), QDate(2026, 12, 12));
    EXPECT_EQ(entryBoxes(p, 0)->text(), "Dentist");
    EXPECT_EQ(p.testState().entriesChanged, 0);
    EXPECT_TRUE(exitButton(p)->isEnabled());
}

// A result of 0 leaves the other day, its typed text and the changed flag exactly as they were.
TEST_F(PlannerCommandsTest, RestoreThatReplacedNothingKeepsTheSheet)
{
    saveToday("9:00 AM", "Dentist");
    PlannerWindow& p = open();
    datePicker(p)->setValue(QDate(2026, 12, 20));
    p.loadDay();
    QTest::keyClicks(entryBoxes(p, 0), "kept");
    opener().whileOpen = [](windows::WindowId) { return 0; };  // declined, cancelled or refused
    p.restoreYearFileFromDisk();
    EXPECT_EQ(datePicker(p)->value(), QDate(2026, 12, 20));
    EXPECT_EQ(entryBoxes(p, 0)->text(), "kept");
    EXPECT_EQ(p.testState().entriesChanged, 1);
    EXPECT_TRUE(exitButton(p)->isEnabled());
}

// Run once with the file replaced and once without: the backdrop must cover the whole client area
// again after both restore and backup.
TEST_F(PlannerCommandsTest, TheBackdropCoversTheWindowAgainAfterTheBackupWindow)
{
    for (const int replaced : {1, 0}) {
        SCOPED_TRACE(replaced);
        shared::BackdropSetting = settings::StoredVariant::fromString("WP5");
        PlannerWindow& p = open();
        ASSERT_FALSE(p.backdropImage->isHidden());
        // The window grows after its activation (a maximise that comes late): the picture follows.
        p.setFixedSize(p.width() + 100, p.height() + 80);
        settle();
        opener().whileOpen = [replaced](windows::WindowId) { return replaced; };
        p.restoreYearFileFromDisk();
        settle();
        EXPECT_FALSE(p.backdropImage->isHidden());
        EXPECT_TRUE(p.backdropImage->geometry().contains(p.clientArea->rect()));
        // Hidden by hand here, so the check that follows proves that backup shows the picture
        // again by itself.
        p.backdropImage->hide();
        p.backupYearFileToDisk();
        EXPECT_FALSE(p.backdropImage->isHidden());
        p.close();
        settle();
    }
}

// An empty date caption means no day is selected. The first click into a row shows one message,
// disables all rows and sends the focus to Exit.
TEST_F(PlannerCommandsTest, RowBoxesLockWithOneMessageAndUnlockTogether)
{
    PlannerWindow& p = open();
    dateCaption(p)->clear();  // no day selected
    dialogs().expectMessage(platform::OK);
    QTest::mouseClick(timeBoxes(p, 3), Qt::LeftButton);
    expectMessage("Please select a Day before entering data!", "Data Entry", Buttons::OKOnly, Icon::Information);
    for (int i = 0; i < PlannerWindow::Rows; ++i) {
        EXPECT_FALSE(timeBoxes(p, i)->isEnabled()) << i;
        EXPECT_FALSE(entryBoxes(p, i)->isEnabled()) << i;
    }
    EXPECT_EQ(p.focusWidget(), exitButton(p));

    // Locking rows that are already locked shows no second message.
    p.lockRowBoxes();  // already locked: no second message
    EXPECT_EQ(dialogs().shown().size(), 1);

    p.unlockRowBoxes();
    for (int i = 0; i < PlannerWindow::Rows; ++i) {
        EXPECT_TRUE(timeBoxes(p, i)->isEnabled()) << i;
        EXPECT_TRUE(entryBoxes(p, i)->isEnabled()) << i;
    }
    EXPECT_EQ(p.focusWidget(), exitButton(p));

    entryBoxes(p, 4)->setFocus();
    // Unlocking rows that are already unlocked leaves the focus where it was.
    p.unlockRowBoxes();  // already unlocked: nothing happens, the focus stays
    EXPECT_EQ(p.focusWidget(), entryBoxes(p, 4));
}

// disableEditCommands and enableEditCommands switch the buttons and their matching actions
// together.
TEST_F(PlannerCommandsTest, EditCommandSetSwitchesAsOne)
{
    PlannerWindow& p = open();
    p.disableEditCommands();
    EXPECT_FALSE(viewMonthButton(p)->isEnabled());
    EXPECT_FALSE(saveButton(p)->isEnabled());
    EXPECT_FALSE(clearButton(p)->isEnabled());
    for (QAction* a : {sideButtons(p, 4), optionsCopyAction(p), copyAction(p), clearEntriesAction(p), saveAction(p),
                       viewMonthAction(p)})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();

    p.enableEditCommands();
    EXPECT_TRUE(viewMonthButton(p)->isEnabled());
    EXPECT_TRUE(saveButton(p)->isEnabled());
    EXPECT_TRUE(clearButton(p)->isEnabled());
    // (The pop-up's Copy is hidden outside the pop-up, and a hidden action reads as disabled.)
    for (QAction* a : {sideButtons(p, 4), copyAction(p), clearEntriesAction(p), saveAction(p), viewMonthAction(p)})
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();

    // Typing in a row is what enables them in use.
    p.disableEditCommands();
    // Typing in a row re-enables Save after the set was disabled.
    QTest::keyClicks(entryBoxes(p, 0), "x");
    EXPECT_TRUE(saveButton(p)->isEnabled());
    EXPECT_TRUE(saveAction(p)->isEnabled());
}

// The pop-up's Copy is visible only when the menu was opened by a right click and Copy is enabled,
// and it is hidden again once the menu closes.
TEST_F(PlannerCommandsTest, PopupOffersCopyOnlyFromTheRightButtonWhileCopyIsEnabled)
{
    struct Case {
        const char* name;
        bool copyEnabled;
        bool rightButton;  // through a right click on Save, else a pop-up asked by no button
        bool copyOffered;
    };
    const Case cases[] = {{"right button, copy enabled", true, true, true},
                          {"right button, copy disabled", false, true, false},
                          {"no right button", true, false, false}};
    PlannerWindow& p = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        copyAction(p)->setEnabled(c.copyEnabled);
        bool offered = false;
        whileMenuOpen([&](QMenu*) { offered = optionsCopyAction(p)->isVisible(); });
        if (c.rightButton)
            rightClick(saveButton(p));
        else
            p.showOptionsPopup(saveButton(p)->mapToGlobal(QPoint(5, 5)));
        EXPECT_EQ(menuSeen, optionsMenu(p));
        EXPECT_EQ(offered, c.copyOffered);
        EXPECT_FALSE(optionsCopyAction(p)->isVisible());
        // popupSource and exitFlag are both back to 0 once the menu has closed.
        EXPECT_EQ(p.testState().popupSource, 0);
        EXPECT_EQ(p.testState().exitFlag, 0);
    }
}

TEST_F(PlannerCommandsTest, PopupStaysShutOverCalendarOrPrintOptions)
{
    PlannerWindow& p = open();
    // The print options panel is a QFrame subclass, so it is cast to share the list's element type
    // with the calendar options panel.
    for (QFrame* panel : {calendarOptionsPanel(p), static_cast<QFrame*>(printOptions(p))}) {
        panel->show();
        whileMenuOpen([](QMenu*) {});
        rightClick(saveButton(p));
        settle();
        EXPECT_EQ(menuSeen, nullptr) << panel->objectName().toStdString();
        panel->hide();
    }
}

// A right click offers the Options pop-up over the window's own area, its main panels, its buttons
// and the date picker, but not over labels, headings, option buttons, the date picker's panel, the
// menu bar or the entry boxes.
TEST_F(PlannerCommandsTest, PopupOpensOverItsOwnControlsOnly)
{
    saveToday("9:00 AM", "Dentist");  // so that Clear Entries is enabled
    PlannerWindow& p = open();
    popupMenu = optionsMenu(p);
    // The asserts that follow check that nothing lies at this point in each container, so the
    // click lands on the container itself.
    const QPoint corner(2, 2);  // a point on the control itself, clear of its children
    ASSERT_EQ(p.clientArea->childAt(corner), nullptr);
    ASSERT_EQ(mainPanel(p)->childAt(corner), nullptr);
    ASSERT_EQ(dayPage(p)->childAt(corner), nullptr);
    ASSERT_EQ(datePickerPanel(p)->childAt(corner), nullptr);
    ASSERT_TRUE(clearButton(p)->isEnabled());
    const struct {
        const char* name;
        QWidget* control;
        QPoint at;
        bool offered;
    } cases[] = {
        {"the window's own area", p.clientArea, corner, true},
        {"mainPanel", mainPanel(p), corner, true},
        {"dayPage", dayPage(p), corner, true},
        {"Save", saveButton(p), {}, true},
        {"Exit", exitButton(p), {}, true},
        {"Clear Entries", clearButton(p), {}, true},
        {"View Month", viewMonthButton(p), {}, true},
        {"Print Options", printOptionsButton(p), {}, true},
        {"the date picker", datePicker(p), {}, true},
        {"date caption", dateCaption(p), {}, false},
        {"clock", clockLabel(p), {}, false},
        {"Time heading", columnHeadings(p, 0), {}, false},
        {"Appointment heading", columnHeadings(p, 1), {}, false},
        {"Quillory heading", titleLabel(p), {}, false},
        {"Sort Time:", sortTimeLabel(p), {}, false},
        {"First", sortTimeOptions(p, 0), {}, false},
        {"Spelling Check", spellingButton(p), {}, false},
        {"the date picker's panel", datePickerPanel(p), corner, false},
        {"the menu bar", p.menuBar(), {}, false},
        {"an entry box (its own edit menu)", entryBoxes(p, 0), {}, false},
    };
    for (const auto& c : cases) {
        // A default-constructed QPoint is null and means "use the centre". The corner (2, 2) is
        // not null and is used as given.
        const QPoint at = c.at.isNull() ? c.control->rect().center() : c.at;
        EXPECT_EQ(popupOver(c.control, at), c.offered) << c.name;
    }

    // A wallpaper covers the window's own area and offers the pop-up there.
    p.backdropImage->setGeometry(p.clientArea->rect());
    p.backdropImage->show();
    p.backdropImage->lower();
    ASSERT_EQ(p.clientArea->childAt(corner), p.backdropImage);
    // A click on the wallpaper is passed up to the client area, so the pop-up is still offered
    // there.
    EXPECT_TRUE(popupOver(p.clientArea, corner));
}

// The calendar's day grid is found as the item view inside the date picker's calendar.
TEST_F(PlannerCommandsTest, EscAndF1WorkWhicheverControlHasTheFocus)
{
    PlannerWindow& p = open();
    QWidget* calendarGrid = datePicker(p)->calendar(0)->findChild<QAbstractItemView*>();
    ASSERT_NE(calendarGrid, nullptr);
    for (QWidget* holder : {static_cast<QWidget*>(timeBoxes(p, 0)), static_cast<QWidget*>(entryBoxes(p, 5)),
                            static_cast<QWidget*>(saveButton(p)), calendarGrid}) {
        SCOPED_TRACE(holder->objectName().toStdString() + " " + holder->metaObject()->className());
        holder->setFocus();
        ASSERT_TRUE(holder->hasFocus());
        help().topics.clear();
        QTest::keyClick(holder, Qt::Key_F1);
        printOptions(p)->show();
        QTest::keyClick(holder, Qt::Key_F1);
        // Each focus holder gets both topics: the first F1 comes with no panel showing, the second
        // with print options showing.
        EXPECT_EQ(help().topics, QList<int>({2003, 1014}));
        // Esc from the same holder closes the print options but leaves the window open.
        QTest::keyClick(holder, Qt::Key_Escape);
        EXPECT_TRUE(printOptions(p)->isHidden());
        EXPECT_TRUE(p.isVisible());
    }
    // With nothing in front, Esc in a row box leaves the window, once: after typing it asks once.
    QTest::keyClicks(entryBoxes(p, 2), "Gym");
    // Answering Cancel to the exit question keeps both the window and the typed text.
    dialogs().expectMessage(platform::Cancel);
    QTest::keyClick(entryBoxes(p, 2), Qt::Key_Escape);
    EXPECT_EQ(dialogs().shown().size(), 1);
    EXPECT_EQ(dialogs().lastMessage().text, "Save changes/entries before exiting?");
    EXPECT_TRUE(p.isVisible());
    EXPECT_EQ(entryBoxes(p, 2)->text(), "Gym");
}

// Menu-bar mnemonics must be unique, and so must the shortcuts of visible buttons, both among
// themselves and against the menus.
TEST_F(PlannerCommandsTest, EveryAccessKeyOpensItsOwnCommandAtTheFirstPress)
{
    saveToday("9:00 AM", "Dentist");  // so that Clear Entries is enabled
    PlannerWindow& p = open();
    QMap<QKeySequence, QString> keys;
    for (QAction* menu : p.menuBar()->actions()) {
        const QKeySequence key = QKeySequence::mnemonic(menu->text());
        EXPECT_FALSE(keys.contains(key)) << menu->text().toStdString() << " and " << keys.value(key).toStdString();
        keys.insert(key, menu->text());
    }
    for (QAbstractButton* button : p.findChildren<QAbstractButton*>()) {
        // Buttons with no shortcut, or not visible within the window, cannot take a key and are
        // skipped.
        if (button->shortcut().isEmpty() || !button->isVisibleTo(&p)) continue;
        EXPECT_FALSE(keys.contains(button->shortcut()))
            << button->text().toStdString() << " and " << keys.value(button->shortcut()).toStdString();
        keys.insert(button->shortcut(), button->text());
    }

    // The button keeps its caption and is reached by Tab and Enter.
    EXPECT_EQ(clearButton(p)->text(), "Clear &Entries");
    saveButton(p)->setFocus();
    // Capped at 40 presses so the loop ends even if Clear Entries is not in the tab chain; the
    // assert that follows then fails.
    for (int presses = 0; presses < 40 && !clearButton(p)->hasFocus(); ++presses)
        QTest::keyClick(p.focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(clearButton(p)->hasFocus());
    dialogs().expectMessage(platform::No);
    // Return on the focused button runs its command. Answering No leaves the entries in place.
    QTest::keyClick(clearButton(p), Qt::Key_Return);
    EXPECT_EQ(dialogs().lastMessage().text, "Clear all Entries for December 12, 2026 - Sat?");

    // Alt+E opens the Edit menu at the first press.
    popupMenu = editMenu(p);
    whileMenuOpen([](QMenu*) {});
    QTest::keyClick(exitButton(p), Qt::Key_E, Qt::AltModifier);
    settle();
    EXPECT_EQ(menuSeen, editMenu(p));
}

// Exit is chosen while the pop-up is open: the menu is closed first, then Exit closes the window,
// and the pop-up flags and Copy's visibility are still reset.
TEST_F(PlannerCommandsTest, ExitChosenFromThePopupClosesTheWindowAndLeavesCopyHidden)
{
    PlannerWindow& p = open();
    copyAction(p)->setEnabled(true);
    whileMenuOpen([&](QMenu* menu) {
        menu->close();
        exitAction(p)->trigger();
    });
    rightClick(saveButton(p));
    EXPECT_FALSE(p.isVisible());
    EXPECT_EQ(p.testState().exitFlag, 0);
    EXPECT_FALSE(optionsCopyAction(p)->isVisible());
}

TEST_F(PlannerCommandsTest, ToDoImportAsksFirst)
{
    PlannerWindow& p = open();
    // Both answers are checked: the same question is shown whether the import goes ahead or not.
    for (int answer : {platform::Yes, platform::No}) {
        dialogs().expectMessage(answer);
        p.importToDoList();
        expectMessage("Do you want to Import To Do List Items?", "To Do List Import Function", Buttons::YesNo,
                      Icon::Question);
    }
}

// The Options items and side buttons 4 and 9 run the same handlers as their buttons, so the same
// boxes appear and Exit closes the window.
TEST_F(PlannerCommandsTest, OptionsItemsRunTheirButtons)
{
    saveToday("9:00 AM", "Dentist");
    PlannerWindow& p = open();
    dialogs().expectMessage(platform::No);
    clearEntriesAction(p)->trigger();
    expectMessage("Clear all Entries for December 12, 2026 - Sat?", "Clear Entries", Buttons::YesNoCancel,
                  Icon::Question);
    dialogs().expectMessage(platform::OK);
    saveAction(p)->trigger();
    expectMessage("Entries Have Been Time Sorted and File Saved.", "Save File Command", Buttons::OKOnly,
                  Icon::Information);
    dialogs().expectMessage(platform::No);
    sideButtons(p, 4)->trigger();
    EXPECT_EQ(dialogs().lastMessage().title, "Clear Entries");
    sideButtons(p, 9)->trigger();
    EXPECT_FALSE(p.isVisible());
}

TEST_F(PlannerCommandsTest, SortTimeChoiceIsStoredExceptWhileLoading)
{
    // Records are 20 bytes long and record 58 starts at 57 × 20. Its first 3 bytes are a two-byte
    // length followed by the text, e.g. "\x01\x00" "1" for a one-character value.
    auto record58 = [this] { return fileBytes("GColor3.Fil").mid(57 * 20, 3); };
    ASSERT_TRUE(settings::writeSettingString(settings::PlannerSortTimeRec, "1"));
    PlannerWindow& p = open();  // creating the window and its load store nothing
    EXPECT_EQ(record58(), QByteArray("\x01\x00" "1", 3));
    EXPECT_TRUE(sortTimeOptions(p, 1)->isChecked());

    // While loadingFlag is non-zero (99 here) a sort-time choice is not written to the record.
    p.testState().loadingFlag = 99;
    p.chooseSortTime(0);
    EXPECT_EQ(record58(), QByteArray("\x01\x00" "1", 3));
    p.testState().loadingFlag = 0;

    // A real click stores the choice at once, and no box is shown.
    QTest::mouseClick(sortTimeOptions(p, 0), Qt::LeftButton);
    EXPECT_EQ(record58(), QByteArray("\x01\x00" "0", 3));
    QTest::mouseClick(sortTimeOptions(p, 1), Qt::LeftButton);
    EXPECT_EQ(record58(), QByteArray("\x01\x00" "1", 3));
    EXPECT_TRUE(dialogs().shown().isEmpty());
}

TEST_F(PlannerCommandsTest, SortTimeChoiceThatCannotBeStoredIsToldAndStillApplies)
{
    PlannerWindow& p = open();
    QFile::remove(path("GColor3.Fil"));
    // A folder where the file should be makes the write fail.
    ASSERT_TRUE(QDir(folder()).mkdir("GColor3.Fil"));  // a folder where the file should be
    dialogs().expectMessage(platform::OK);
    QTest::mouseClick(sortTimeOptions(p, 1), Qt::LeftButton);
    expectMessage("The Sort Time choice could not be saved.\rIt is used until the planner is closed.", "Sort Time",
                  Buttons::OKOnly, Icon::Exclamation);
    // The choice still takes effect for this session even though it could not be stored.
    EXPECT_EQ(p.sortTimeOption(), data::SortTimeOption::Last);
}

// ---- Keys in the window's lists, the calendar and the access keys -------------------------------

TEST_F(PlannerCommandsTest, EscOnTheOpenTimeListClosesOnlyTheList)
{
    // The window must be active for the keys sent to the open list to reach it.
    PlannerWindow& p = open();
    p.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&p));
    // Typed text makes leaving ask, which would show a box if Esc went to the window instead of
    // the list.
    QTest::keyClicks(entryBoxes(p, 0), "Gym");  // leaving would ask now
    timeBoxes(p, 0)->setFocus();
    ASSERT_TRUE(timeList(p)->isVisible());
    timeList(p)->showPopup();
    ASSERT_TRUE(testing_support::keyToOpenPopup(Qt::Key_Escape));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(p.isVisible());
    EXPECT_TRUE(dialogs().shown().isEmpty());

    // The arrows and Enter pick a time in the open list, and the window stays.
    timeList(p)->showPopup();
    ASSERT_TRUE(testing_support::keyToOpenPopup(Qt::Key_Down));
    ASSERT_TRUE(testing_support::keyToOpenPopup(Qt::Key_Return));
    // Down then Return puts the list's current time into the time box.
    EXPECT_EQ(timeBoxes(p, 0)->text(), timeList(p)->currentText());
    EXPECT_FALSE(timeBoxes(p, 0)->text().isEmpty());
    EXPECT_TRUE(dialogs().shown().isEmpty());

    // With the list closed, Esc is the window's again: it asks before leaving.
    dialogs().expectMessage(platform::Cancel);
    QTest::keyClick(timeBoxes(p, 0), Qt::Key_Escape);
    EXPECT_EQ(dialogs().lastMessage().text, "Save changes/entries before exiting?");
    EXPECT_TRUE(p.isVisible());
}

// Starting from the selected day, Right adds one day, Down seven, Left subtracts one and Up seven,
// so the walk reads 12, 13, 14, 21, 20, 13. The focus stays on the day grid throughout.
TEST_F(PlannerCommandsTest, ArrowsWalkTheDaysAndADayClickedSendsTheFocusToViewMonth)
{
    PlannerWindow& p = open();
    p.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&p));
    auto* days = datePicker(p)->calendar(0)->findChild<QAbstractItemView*>();
    ASSERT_NE(days, nullptr);
    days->setFocus();
    const QDate today(2026, 12, 12);
    ASSERT_EQ(p.SelDate, today);
    const struct {
        Qt::Key key;
        QDate day;
    } walk[] = {{Qt::Key_Right, QDate(2026, 12, 13)},
                {Qt::Key_Right, QDate(2026, 12, 14)},
                {Qt::Key_Down, QDate(2026, 12, 21)},
                {Qt::Key_Left, QDate(2026, 12, 20)},
                {Qt::Key_Up, QDate(2026, 12, 13)}};
    for (const auto& step : walk) {
        // Keys go to whichever widget holds the focus at that moment, and the checks below confirm
        // that is still the day grid.
        QTest::keyClick(QApplication::focusWidget(), step.key);
        EXPECT_EQ(p.SelDate, step.day);
        EXPECT_TRUE(days->hasFocus()) << step.day.toString().toStdString();
    }

    // A day chosen with the mouse: the focus goes on to View Month.
    ASSERT_TRUE(viewMonthButton(p)->isEnabled());
    QModelIndex twentieth;
    // Takes the first cell reading 20 from row 1 on.
    for (int row = 1; row < days->model()->rowCount() && !twentieth.isValid(); ++row)
        for (int col = 0; col < days->model()->columnCount(); ++col)
            if (days->model()->index(row, col).data().toInt() == 20) twentieth = days->model()->index(row, col);
    ASSERT_TRUE(twentieth.isValid());
    // visualRect is in the viewport's coordinates, so the click is sent to the viewport.
    QTest::mouseClick(days->viewport(), Qt::LeftButton, Qt::NoModifier, days->visualRect(twentieth).center());
    EXPECT_EQ(p.SelDate, QDate(2026, 12, 20));
    // A mouse choice moves the focus on to View Month, while the arrow keys leave it on the grid.
    EXPECT_TRUE(viewMonthButton(p)->hasFocus());
}

// Tab goes time box then entry box for each of the 14 rows, and only after the last entry box
// through the 14 recurrence buttons in row order.
TEST_F(PlannerCommandsTest, TheRowsRecurrenceButtonsFollowTheLastEntryBoxInTheTabOrder)
{
    saveToday("10:00 AM", "Gym");
    PlannerWindow& p = open();
    p.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&p));
    timeBoxes(p, 0)->setFocus();
    for (int row = 0; row < 14; ++row) {
        EXPECT_TRUE(timeBoxes(p, row)->hasFocus()) << row;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(entryBoxes(p, row)->hasFocus()) << row;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    for (int row = 0; row < 14; ++row) {
        EXPECT_TRUE(rowRecurrenceButtons(p, row)->hasFocus()) << row;
        // No Tab after the last button, whose target is not part of this check.
        if (row < 13) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // Back on the first row's button, Space opens the row's recurrence panel.
    rowRecurrenceButtons(p, 0)->setFocus();
    QTest::keyClick(rowRecurrenceButtons(p, 0), Qt::Key_Space);
    EXPECT_TRUE(recurrencePanel(p)->isVisible());
    // The panel's label shows the row's stored time and text between spaces.
    EXPECT_EQ(appointmentLabel(p)->text(), " Appointment: 10:00 AM Gym ");
}

// In every state of the window a user meets, an access key reaches only what he can see and use,
// and no two usable captions share a letter beyond those the window was given with one.
TEST_F(PlannerCommandsTest, AccessKeysReachOnlyWhatTheUserCanSeeAndUse)
{
    saveToday("9:00 AM", "Dentist");
    PlannerWindow& p = open();
    // Captions that are allowed to share a letter within one group.
    const QList<QStringList> given = {{"&Page Setup", "&Print"}};
    // The states build on one another, in order. Each one apart from the first and the last is
    // closed with Esc before the next opens.
    const struct {
        const char* state;
        std::function<void()> open;
    } states[] = {
        {"the day", [] {}},
        {"print options", [&] { p.openDayReport(); }},
        {"month list", [&] { p.toggleMonthList(); }},
        {"calendar options", [&] { p.openCalendarOptions(); }},
        {"recurrence panel", [&] { rowRecurrenceButtons(p, 0)->click(); }},  // last: Esc leaves the window with it open
    };
    for (const auto& s : states) {
        SCOPED_TRACE(s.state);
        s.open();
        settle();
        testing_support::expectAccessKeysReachOnlyUsableControls(&p, given);
        // The plain day has nothing in front to close. Esc with the recurrence panel open would
        // leave the window, so that state is checked last and not closed.
        if (&s == &states[0] || &s == std::end(states) - 1) continue;  // nothing in front to close
        p.handleEscapeKey();
        settle();
        ASSERT_TRUE(p.isVisible());
    }
}

// The print options panel in front: Save under it takes no key, and Alt+E, Alt+O press the panel's
// own buttons at the first press though the greyed Edit and Options menus hold the same letters.
TEST_F(PlannerCommandsTest, ThePrintOptionsButtonsTakeTheirKeysAtTheFirstPress)
{
    saveToday("9:00 AM", "Dentist");
    PlannerWindow& p = open();
    p.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&p));
    p.openDayReport();
    ASSERT_TRUE(printOptions(p)->isVisible());
    // Falls back to the window itself when no widget has the focus.
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : &p;
    QTest::keyClick(focus, Qt::Key_S, Qt::AltModifier);
    // Waits briefly so a delayed click on Save would have shown its box by now.
    QTest::qWait(150);
    EXPECT_TRUE(dialogs().shown().isEmpty());  // Save would say it saved
    EXPECT_TRUE(printOptions(p)->isVisible());

    dialogs().expectMessage(platform::OK);
    // Alt+O presses the panel's own button, not the greyed Options menu; the box that follows
    // confirms the copy.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
    // The key clicks the button once it has shown itself pressed: on a busy machine that takes a while.
    std::ignore = QTest::qWaitFor([&] { return !dialogs().shown().isEmpty(); }, 5000);
    EXPECT_EQ(dialogs().lastMessage().text, "Current Page has been copied to the Windows Clipboard.");

    // Alt+E presses the panel's button that hides the panel, not the greyed Edit menu.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier);
    std::ignore = QTest::qWaitFor([&] { return !printOptions(p)->isVisible(); }, 5000);
    EXPECT_FALSE(printOptions(p)->isVisible());
}
