#include "planner/planner_window.h"

#include "common/settings_store.h"
#include "common/shared.h"
#include "data/day_record.h"
#include "planner_fixture.h"
#include "platform/widgets/month_view.h"
#include "support/fixture.h"
#include "support/keys.h"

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

using testing_support::ProgramTest;
using platform::Buttons;
using platform::Icon;

// Named as the planner window's friend, so the Utilities rule can be asked directly.
class PlannerCommandsTest : public PlannerTest {
protected:
    static bool yearFileRule(const PlannerWindow& p) { return p.yearFileHoldsData(); }

    // Today (December 12, 2026) stored with one entry.
    static void saveToday(const QString& time, const QString& text)
    {
        data::DayRecord day;
        for (int i = 0; i < data::DaySlotCount; ++i) {
            day.SlotTime[i] = data::DayRecord::fitField(i == 0 ? time : QString(), data::SlotTimeWidth);
            day.SlotText[i] = data::DayRecord::fitField(i == 0 ? text : QString(), data::SlotTextWidth);
        }
        day.DayFlag = data::DayRecord::fitField("Full", data::DayFlagWidth);
        ASSERT_TRUE(data::StoreDayRecord(2026, data::DayRecordNumber(QDate(2026, 12, 12)), day));
    }

    // Runs `inside` while the pop-up menu is open, then closes the menu (unless `inside` did).
    void whileMenuOpen(std::function<void(QMenu*)> inside)
    {
        menuSeen = nullptr;
        QTimer::singleShot(0, [this, inside] {
            menuSeen = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menuSeen) inside(menuSeen);
            if (QApplication::activePopupWidget()) QApplication::activePopupWidget()->close();
        });
    }
    // A right click as the desktop delivers it: the request for a context menu goes to the
    // deepest control under the point (a disabled one too) and is passed up until one takes it.
    static void rightClick(QWidget* control, QPoint pos = QPoint(-1, -1))
    {
        if (pos == QPoint(-1, -1)) pos = control->rect().center();
        QWidget* target = control->childAt(pos) ? control->childAt(pos) : control;
        const QPoint local = target->mapFrom(control, pos);
        QContextMenuEvent request(QContextMenuEvent::Mouse, local, target->mapToGlobal(local));
        QApplication::sendEvent(target, &request);
    }
    // The Options pop-up opened by a right click at `pos` of `control`.
    bool popupOver(QWidget* control, QPoint pos = QPoint(-1, -1))
    {
        whileMenuOpen([](QMenu*) {});
        rightClick(control, pos);
        settle();
        return menuSeen != nullptr && menuSeen == popupMenu;
    }
    void expectMessage(const QString& text, const QString& title, Buttons buttons, Icon icon)
    {
        const platform::MessageBox& box = dialogs().lastMessage();
        EXPECT_EQ(box.text, text);
        EXPECT_EQ(box.title, title);
        EXPECT_EQ(box.buttons, buttons);
        EXPECT_EQ(box.icon, icon);
    }

    QMenu* menuSeen = nullptr;
    QMenu* popupMenu = nullptr;
};

namespace {

QStringList captions(const QList<QAction*>& actions)
{
    QStringList list;
    for (QAction* a : actions) list << (a->isSeparator() ? QString("-") : a->text());
    return list;
}

}  // namespace

TEST_F(PlannerCommandsTest, MenuBarAndSideToolbarHoldEveryCommandInOrder)
{
    PlannerWindow& p = open();
    const QList<QAction*> bar = p.menuBar()->actions();
    ASSERT_EQ(captions(bar), QStringList({"&Options", "&Edit", "&Utilities", "&Help"}));
    EXPECT_EQ(captions(p.optionsMenu->actions()),
              QStringList({"Grid &Background Selector", "Panel C&olor", "&Text Color", "-", "&View Entire Month",
                           "Clear &Entries", "-", "&Copy", "&Print Options", "&Save", "Spelling Chec&k", "-",
                           "Calendar &Display Options", "-", "Import To Do List Items", "-", "E&xit"}));
    EXPECT_EQ(captions(p.editMenu->actions()),
              QStringList({"&Copy", "-", "C&opy all entries for pasteing to another day",
                           "&Paste all entries from another day"}));
    EXPECT_EQ(captions(p.utilitiesMenu->actions()),
              QStringList({"&Backup Selected Year File to Disk", "&Restore Selected Year File from Disk"}));
    EXPECT_EQ(bar[3], p.helpAction);
    EXPECT_EQ(p.helpAction->menu(), nullptr);

    // Copy lives in the pop-up only; the commands whose parts are not built yet wait disabled.
    EXPECT_FALSE(p.optionsCopyAction->isVisible());
    EXPECT_FALSE(p.gridBackgroundAction->isEnabled());  // waits for the month list

    // Paste waits for a day to be copied.
    EXPECT_FALSE(p.pasteDayAction->isEnabled());
    for (QAction* built : {p.panelColorAction, p.textColorAction, p.viewMonthAction, p.calendarOptionsAction,
                           p.importToDoAction, p.copyAction, p.copyDayAction, p.spellingAction, p.printOptionsAction})
        EXPECT_TRUE(built->isEnabled()) << built->text().toStdString();
    EXPECT_TRUE(p.saveAction->isEnabled());
    EXPECT_TRUE(p.exitAction->isEnabled());

    ASSERT_NE(p.leftToolbar, nullptr);
    EXPECT_FALSE(p.leftToolbar->isVisible());
    EXPECT_EQ(p.toolBarArea(p.leftToolbar), Qt::LeftToolBarArea);
    EXPECT_EQ(captions(p.leftToolbar->actions()),
              QStringList({"Grid Background Selector", "Panel Color", "Text Color", "View Entire Month",
                           "Clear Entries", "Copy", "Print Options", "Calendar Display Options", "Help", "Exit"}));
    for (int i = 0; i < 10; ++i) EXPECT_EQ(p.sideButtons[i], p.leftToolbar->actions()[i]);
    EXPECT_FALSE(p.sideButtons[0]->isEnabled());
    for (int i : {1, 2, 3, 5, 6, 7, 8, 9}) EXPECT_TRUE(p.sideButtons[i]->isEnabled()) << i;
}

TEST_F(PlannerCommandsTest, EscClosesThePanelInFrontThenLeavesTheWindow)
{
    PlannerWindow& p = open();
    p.printOptions->show();
    p.monthListPanel->show();
    p.calendarOptionsPanel->show();

    QTest::keyClick(p.exitButton, Qt::Key_Escape);
    EXPECT_TRUE(p.printOptions->isHidden());
    EXPECT_FALSE(p.monthListPanel->isHidden());
    QTest::keyClick(p.exitButton, Qt::Key_Escape);
    EXPECT_TRUE(p.monthListPanel->isHidden());
    EXPECT_FALSE(p.calendarOptionsPanel->isHidden());
    QTest::keyClick(p.exitButton, Qt::Key_Escape);
    EXPECT_TRUE(p.calendarOptionsPanel->isHidden());
    EXPECT_TRUE(p.isVisible());

    // The recurrence panel is not among them: with nothing changed Exit closes without a question.
    p.recurrencePanel->show();
    QTest::keyClick(p.exitButton, Qt::Key_Escape);
    EXPECT_FALSE(p.isVisible());
    EXPECT_FALSE(p.isLoaded());
    EXPECT_TRUE(dialogs().shown().isEmpty());
}

TEST_F(PlannerCommandsTest, HelpOpensThePrintOptionsTopicWhileTheyShow)
{
    PlannerWindow& p = open();
    QTest::keyClick(p.exitButton, Qt::Key_F1);
    p.helpAction->trigger();
    p.sideButtons[8]->trigger();
    EXPECT_EQ(help().topics, QList<int>({2003, 2003, 2003}));

    help().topics.clear();
    p.printOptions->show();
    QTest::keyClick(p.exitButton, Qt::Key_F1);
    p.helpAction->trigger();
    EXPECT_EQ(help().topics, QList<int>({1014, 1014}));
    EXPECT_EQ(p.helpTopic(), 1014);

    // Over the print options the side toolbar only beeps: no help, no exit.
    p.sideButtons[8]->trigger();
    p.sideButtons[9]->trigger();
    EXPECT_EQ(help().topics.size(), 2);
    EXPECT_TRUE(p.isVisible());
}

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
        QFile::remove(path(" 2026.Cal"));
        if (c.state == 1) writeFile(" 2026.Cal", {});
        if (c.state == 2) saveToday("9:00 AM", "Dentist");
        Q_EMIT p.utilitiesMenu->aboutToShow();
        EXPECT_EQ(p.scratchText_, " 2026.Cal");
        EXPECT_EQ(yearFileRule(p), c.offered);
        EXPECT_EQ(p.backupAction->isEnabled(), c.offered);
        EXPECT_TRUE(p.restoreAction->isEnabled());
    }
}

TEST_F(PlannerCommandsTest, BackupAsksToSaveHandsTheYearOverAndShowsTheDayAgain)
{
    saveToday("9:00 AM", "Dentist");
    PlannerWindow& p = open();
    // What the backup window finds when it opens, and what it does when it closes.
    QList<std::tuple<int, int, double>> handedOver;
    opener().whileOpen = [&](windows::WindowId) {
        handedOver.append({shared::BackupFileCode, shared::BackupMode, shared::ScratchNum});
        shared::BackupFileCode = shared::BackupMode = 0;
        return 0;
    };
    p.backupYearFileToDisk();  // nothing changed: no question
    ASSERT_EQ(opener().requests.size(), 1);
    EXPECT_EQ(opener().requests[0].form, windows::WindowId::Backup);
    EXPECT_TRUE(opener().requests[0].modal);
    EXPECT_EQ(handedOver.value(0), std::make_tuple(32, 0, 2026.0));

    shared::BackupFileCode = 0;
    QTest::keyClicks(p.entryBoxes[0], "!");
    ASSERT_EQ(p.entriesChanged_, 1);
    dialogs().expectMessage(platform::No);
    p.backupYearFileToDisk();
    expectMessage("Save changes/entries before next action?", "Quillory", Buttons::YesNo, Icon::Question);
    EXPECT_EQ(handedOver.value(1), std::make_tuple(32, 0, 2026.0));
    EXPECT_EQ(p.entriesChanged_, 0);
    EXPECT_EQ(p.entryBoxes[0]->text(), "Dentist");
    EXPECT_EQ(pointer().current(), platform::PointerKind::Default);
}

TEST_F(PlannerCommandsTest, RestoreReloadsTodayWithoutAQuestion)
{
    saveToday("9:00 AM", "Dentist");
    PlannerWindow& p = open();
    p.datePicker->setValue(QDate(2026, 12, 20));
    p.loadDay();
    QTest::keyClicks(p.entryBoxes[0], "lost");
    ASSERT_EQ(p.entriesChanged_, 1);

    int restoredCode = 0, restoredMode = 0;
    opener().whileOpen = [&](windows::WindowId form) {
        EXPECT_EQ(form, windows::WindowId::Backup);
        restoredCode = shared::BackupFileCode;
        restoredMode = shared::BackupMode;
        return 1;  // the year file was replaced
    };
    p.restoreYearFileFromDisk();
    EXPECT_TRUE(dialogs().shown().isEmpty());
    EXPECT_EQ(restoredCode, 33);
    EXPECT_EQ(restoredMode, 99);
    EXPECT_EQ(p.datePicker->value(), QDate(2026, 12, 12));
    EXPECT_EQ(p.entryBoxes[0]->text(), "Dentist");
    EXPECT_EQ(p.entriesChanged_, 0);
    EXPECT_TRUE(p.exitButton->isEnabled());
}

TEST_F(PlannerCommandsTest, RestoreThatReplacedNothingKeepsTheSheet)
{
    saveToday("9:00 AM", "Dentist");
    PlannerWindow& p = open();
    p.datePicker->setValue(QDate(2026, 12, 20));
    p.loadDay();
    QTest::keyClicks(p.entryBoxes[0], "kept");
    opener().whileOpen = [](windows::WindowId) { return 0; };  // declined, cancelled or refused
    p.restoreYearFileFromDisk();
    EXPECT_EQ(p.datePicker->value(), QDate(2026, 12, 20));
    EXPECT_EQ(p.entryBoxes[0]->text(), "kept");
    EXPECT_EQ(p.entriesChanged_, 1);
    EXPECT_TRUE(p.exitButton->isEnabled());
}

TEST_F(PlannerCommandsTest, RowBoxesLockWithOneMessageAndUnlockTogether)
{
    PlannerWindow& p = open();
    p.dateCaption->clear();  // no day selected
    dialogs().expectMessage(platform::OK);
    QTest::mouseClick(p.timeBoxes[3], Qt::LeftButton);
    expectMessage("Please select a Day before entering data!", "Data Entry", Buttons::OKOnly, Icon::Information);
    for (int i = 0; i < PlannerWindow::Rows; ++i) {
        EXPECT_FALSE(p.timeBoxes[i]->isEnabled()) << i;
        EXPECT_FALSE(p.entryBoxes[i]->isEnabled()) << i;
    }
    EXPECT_EQ(p.focusWidget(), p.exitButton);

    p.lockRowBoxes();  // already locked: no second message
    EXPECT_EQ(dialogs().shown().size(), 1);

    p.unlockRowBoxes();
    for (int i = 0; i < PlannerWindow::Rows; ++i) {
        EXPECT_TRUE(p.timeBoxes[i]->isEnabled()) << i;
        EXPECT_TRUE(p.entryBoxes[i]->isEnabled()) << i;
    }
    EXPECT_EQ(p.focusWidget(), p.exitButton);

    p.entryBoxes[4]->setFocus();
    p.unlockRowBoxes();  // already unlocked: nothing happens, the focus stays
    EXPECT_EQ(p.focusWidget(), p.entryBoxes[4]);
}

TEST_F(PlannerCommandsTest, EditCommandSetSwitchesAsOne)
{
    PlannerWindow& p = open();
    p.disableEditCommands();
    EXPECT_FALSE(p.viewMonthButton->isEnabled());
    EXPECT_FALSE(p.saveButton->isEnabled());
    EXPECT_FALSE(p.clearButton->isEnabled());
    for (QAction* a :
         {p.sideButtons[4], p.optionsCopyAction, p.copyAction, p.clearEntriesAction, p.saveAction, p.viewMonthAction})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();

    p.enableEditCommands();
    EXPECT_TRUE(p.viewMonthButton->isEnabled());
    EXPECT_TRUE(p.saveButton->isEnabled());
    EXPECT_TRUE(p.clearButton->isEnabled());
    // (The pop-up's Copy is hidden outside the pop-up, and a hidden action reads as disabled.)
    for (QAction* a : {p.sideButtons[4], p.copyAction, p.clearEntriesAction, p.saveAction, p.viewMonthAction})
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();

    // Typing in a row is what enables them in use.
    p.disableEditCommands();
    QTest::keyClicks(p.entryBoxes[0], "x");
    EXPECT_TRUE(p.saveButton->isEnabled());
    EXPECT_TRUE(p.saveAction->isEnabled());
}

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
        p.copyAction->setEnabled(c.copyEnabled);
        bool offered = false;
        whileMenuOpen([&](QMenu*) { offered = p.optionsCopyAction->isVisible(); });
        if (c.rightButton)
            rightClick(p.saveButton);
        else
            p.showOptionsPopup(p.saveButton->mapToGlobal(QPoint(5, 5)));
        EXPECT_EQ(menuSeen, p.optionsMenu);
        EXPECT_EQ(offered, c.copyOffered);
        EXPECT_FALSE(p.optionsCopyAction->isVisible());
        EXPECT_EQ(p.popupSource_, 0);
        EXPECT_EQ(p.exitFlag_, 0);
    }
}

TEST_F(PlannerCommandsTest, PopupStaysShutOverCalendarOrPrintOptions)
{
    PlannerWindow& p = open();
    for (QFrame* panel : {p.calendarOptionsPanel, static_cast<QFrame*>(p.printOptions)}) {
        panel->show();
        whileMenuOpen([](QMenu*) {});
        rightClick(p.saveButton);
        settle();
        EXPECT_EQ(menuSeen, nullptr) << panel->objectName().toStdString();
        panel->hide();
    }
}

TEST_F(PlannerCommandsTest, PopupOpensOverItsOwnControlsOnly)
{
    saveToday("9:00 AM", "Dentist");  // so that Clear Entries is enabled
    PlannerWindow& p = open();
    popupMenu = p.optionsMenu;
    const QPoint corner(2, 2);  // a point on the control itself, clear of its children
    ASSERT_EQ(p.clientArea->childAt(corner), nullptr);
    ASSERT_EQ(p.mainPanel->childAt(corner), nullptr);
    ASSERT_EQ(p.dayPage->childAt(corner), nullptr);
    ASSERT_EQ(p.datePickerPanel->childAt(corner), nullptr);
    ASSERT_TRUE(p.clearButton->isEnabled());
    const struct {
        const char* name;
        QWidget* control;
        QPoint at;
        bool offered;
    } cases[] = {
        {"the window's own area", p.clientArea, corner, true},
        {"mainPanel", p.mainPanel, corner, true},
        {"dayPage", p.dayPage, corner, true},
        {"Save", p.saveButton, {}, true},
        {"Exit", p.exitButton, {}, true},
        {"Clear Entries", p.clearButton, {}, true},
        {"View Month", p.viewMonthButton, {}, true},
        {"Print Options", p.printOptionsButton, {}, true},
        {"the date picker", p.datePicker, {}, true},
        {"date caption", p.dateCaption, {}, false},
        {"clock", p.clockLabel, {}, false},
        {"Time heading", p.columnHeadings[0], {}, false},
        {"Appointment heading", p.columnHeadings[1], {}, false},
        {"Quillory heading", p.titleLabel, {}, false},
        {"Sort Time:", p.sortTimeLabel, {}, false},
        {"First", p.sortTimeOptions[0], {}, false},
        {"Spelling Check", p.spellingButton, {}, false},
        {"the date picker's panel", p.datePickerPanel, corner, false},
        {"the menu bar", p.menuBar(), {}, false},
        {"an entry box (its own edit menu)", p.entryBoxes[0], {}, false},
    };
    for (const auto& c : cases) {
        const QPoint at = c.at.isNull() ? c.control->rect().center() : c.at;
        EXPECT_EQ(popupOver(c.control, at), c.offered) << c.name;
    }

    // A wallpaper covers the window's own area and offers the pop-up there.
    p.backdropImage->setGeometry(p.clientArea->rect());
    p.backdropImage->show();
    p.backdropImage->lower();
    ASSERT_EQ(p.clientArea->childAt(corner), p.backdropImage);
    EXPECT_TRUE(popupOver(p.clientArea, corner));
}

TEST_F(PlannerCommandsTest, EscAndF1WorkWhicheverControlHasTheFocus)
{
    PlannerWindow& p = open();
    QWidget* calendarGrid = p.datePicker->calendar(0)->findChild<QAbstractItemView*>();
    ASSERT_NE(calendarGrid, nullptr);
    for (QWidget* holder : {static_cast<QWidget*>(p.timeBoxes[0]), static_cast<QWidget*>(p.entryBoxes[5]),
                            static_cast<QWidget*>(p.saveButton), calendarGrid}) {
        SCOPED_TRACE(holder->objectName().toStdString() + " " + holder->metaObject()->className());
        holder->setFocus();
        ASSERT_TRUE(holder->hasFocus());
        help().topics.clear();
        QTest::keyClick(holder, Qt::Key_F1);
        p.printOptions->show();
        QTest::keyClick(holder, Qt::Key_F1);
        EXPECT_EQ(help().topics, QList<int>({2003, 1014}));
        QTest::keyClick(holder, Qt::Key_Escape);
        EXPECT_TRUE(p.printOptions->isHidden());
        EXPECT_TRUE(p.isVisible());
    }
    // With nothing in front, Esc in a row box leaves the window, once: after typing it asks once.
    QTest::keyClicks(p.entryBoxes[2], "Gym");
    dialogs().expectMessage(platform::Cancel);
    QTest::keyClick(p.entryBoxes[2], Qt::Key_Escape);
    EXPECT_EQ(dialogs().shown().size(), 1);
    EXPECT_EQ(dialogs().lastMessage().text, "Save changes/entries before exiting?");
    EXPECT_TRUE(p.isVisible());
    EXPECT_EQ(p.entryBoxes[2]->text(), "Gym");
}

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
        if (button->shortcut().isEmpty() || !button->isVisibleTo(&p)) continue;
        EXPECT_FALSE(keys.contains(button->shortcut()))
            << button->text().toStdString() << " and " << keys.value(button->shortcut()).toStdString();
        keys.insert(button->shortcut(), button->text());
    }

    // The button keeps its caption and is reached by Tab and Enter.
    EXPECT_EQ(p.clearButton->text(), "Clear &Entries");
    p.saveButton->setFocus();
    for (int presses = 0; presses < 40 && !p.clearButton->hasFocus(); ++presses)
        QTest::keyClick(p.focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(p.clearButton->hasFocus());
    dialogs().expectMessage(platform::No);
    QTest::keyClick(p.clearButton, Qt::Key_Return);
    EXPECT_EQ(dialogs().lastMessage().text, "Clear all Entries for December 12, 2026 - Sat?");

    // Alt+E opens the Edit menu at the first press.
    popupMenu = p.editMenu;
    whileMenuOpen([](QMenu*) {});
    QTest::keyClick(p.exitButton, Qt::Key_E, Qt::AltModifier);
    settle();
    EXPECT_EQ(menuSeen, p.editMenu);
}

TEST_F(PlannerCommandsTest, ExitChosenFromThePopupClosesTheWindowAndLeavesCopyHidden)
{
    PlannerWindow& p = open();
    p.copyAction->setEnabled(true);
    whileMenuOpen([&](QMenu* menu) {
        menu->close();
        p.exitAction->trigger();
    });
    rightClick(p.saveButton);
    EXPECT_FALSE(p.isVisible());
    EXPECT_EQ(p.exitFlag_, 0);
    EXPECT_FALSE(p.optionsCopyAction->isVisible());
}

TEST_F(PlannerCommandsTest, ToDoImportAsksFirst)
{
    PlannerWindow& p = open();
    for (int answer : {platform::Yes, platform::No}) {
        dialogs().expectMessage(answer);
        p.importToDoList();
        expectMessage("Do you want to Import To Do List Items?", "To Do List Import Function", Buttons::YesNo,
                      Icon::Question);
    }
}

TEST_F(PlannerCommandsTest, OptionsItemsRunTheirButtons)
{
    saveToday("9:00 AM", "Dentist");
    PlannerWindow& p = open();
    dialogs().expectMessage(platform::No);
    p.clearEntriesAction->trigger();
    expectMessage("Clear all Entries for December 12, 2026 - Sat?", "Clear Entries", Buttons::YesNoCancel,
                  Icon::Question);
    dialogs().expectMessage(platform::OK);
    p.saveAction->trigger();
    expectMessage("Entries Have Been Time Sorted and File Saved.", "Save File Command", Buttons::OKOnly,
                  Icon::Information);
    dialogs().expectMessage(platform::No);
    p.sideButtons[4]->trigger();
    EXPECT_EQ(dialogs().lastMessage().title, "Clear Entries");
    p.sideButtons[9]->trigger();
    EXPECT_FALSE(p.isVisible());
}

TEST_F(PlannerCommandsTest, SortTimeChoiceIsStoredExceptWhileLoading)
{
    auto record58 = [this] { return fileBytes("GColor3.Fil").mid(57 * 20, 3); };
    ASSERT_TRUE(settings::WriteSettingString(settings::PlannerSortTimeRec, "1"));
    PlannerWindow& p = open();  // creating the window and its load store nothing
    EXPECT_EQ(record58(), QByteArray("\x01\x00" "1", 3));
    EXPECT_TRUE(p.sortTimeOptions[1]->isChecked());

    p.loadingFlag_ = 99;
    p.chooseSortTime(0);
    EXPECT_EQ(record58(), QByteArray("\x01\x00" "1", 3));
    p.loadingFlag_ = 0;

    QTest::mouseClick(p.sortTimeOptions[0], Qt::LeftButton);
    EXPECT_EQ(record58(), QByteArray("\x01\x00" "0", 3));
    QTest::mouseClick(p.sortTimeOptions[1], Qt::LeftButton);
    EXPECT_EQ(record58(), QByteArray("\x01\x00" "1", 3));
    EXPECT_TRUE(dialogs().shown().isEmpty());
}

TEST_F(PlannerCommandsTest, SortTimeChoiceThatCannotBeStoredIsToldAndStillApplies)
{
    PlannerWindow& p = open();
    QFile::remove(path("GColor3.Fil"));
    ASSERT_TRUE(QDir(folder()).mkdir("GColor3.Fil"));  // a folder where the file should be
    dialogs().expectMessage(platform::OK);
    QTest::mouseClick(p.sortTimeOptions[1], Qt::LeftButton);
    expectMessage("The Sort Time choice could not be saved.\rIt is used until the planner is closed.", "Sort Time",
                  Buttons::OKOnly, Icon::Exclamation);
    EXPECT_EQ(p.sortTimeOption(), data::SortTimeOption::Last);
}

// ---- Keys in the window's lists, the calendar and the access keys -------------------------------

TEST_F(PlannerCommandsTest, EscOnTheOpenTimeListClosesOnlyTheList)
{
    PlannerWindow& p = open();
    p.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&p));
    QTest::keyClicks(p.entryBoxes[0], "Gym");  // leaving would ask now
    p.timeBoxes[0]->setFocus();
    ASSERT_TRUE(p.timeList->isVisible());
    p.timeList->showPopup();
    ASSERT_TRUE(testing_support::keyToOpenPopup(Qt::Key_Escape));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(p.isVisible());
    EXPECT_TRUE(dialogs().shown().isEmpty());

    // The arrows and Enter pick a time in the open list, and the window stays.
    p.timeList->showPopup();
    ASSERT_TRUE(testing_support::keyToOpenPopup(Qt::Key_Down));
    ASSERT_TRUE(testing_support::keyToOpenPopup(Qt::Key_Return));
    EXPECT_EQ(p.timeBoxes[0]->text(), p.timeList->currentText());
    EXPECT_FALSE(p.timeBoxes[0]->text().isEmpty());
    EXPECT_TRUE(dialogs().shown().isEmpty());

    // With the list closed, Esc is the window's again: it asks before leaving.
    dialogs().expectMessage(platform::Cancel);
    QTest::keyClick(p.timeBoxes[0], Qt::Key_Escape);
    EXPECT_EQ(dialogs().lastMessage().text, "Save changes/entries before exiting?");
    EXPECT_TRUE(p.isVisible());
}

TEST_F(PlannerCommandsTest, ArrowsWalkTheDaysAndADayClickedSendsTheFocusToViewMonth)
{
    PlannerWindow& p = open();
    p.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&p));
    auto* days = p.datePicker->calendar(0)->findChild<QAbstractItemView*>();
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
        QTest::keyClick(QApplication::focusWidget(), step.key);
        EXPECT_EQ(p.SelDate, step.day);
        EXPECT_TRUE(days->hasFocus()) << step.day.toString().toStdString();
    }

    // A day chosen with the mouse: the focus goes on to View Month.
    ASSERT_TRUE(p.viewMonthButton->isEnabled());
    QModelIndex twentieth;
    for (int row = 1; row < days->model()->rowCount() && !twentieth.isValid(); ++row)
        for (int col = 0; col < days->model()->columnCount(); ++col)
            if (days->model()->index(row, col).data().toInt() == 20) twentieth = days->model()->index(row, col);
    ASSERT_TRUE(twentieth.isValid());
    QTest::mouseClick(days->viewport(), Qt::LeftButton, Qt::NoModifier, days->visualRect(twentieth).center());
    EXPECT_EQ(p.SelDate, QDate(2026, 12, 20));
    EXPECT_TRUE(p.viewMonthButton->hasFocus());
}

TEST_F(PlannerCommandsTest, TheRowsRecurrenceButtonsFollowTheLastEntryBoxInTheTabOrder)
{
    saveToday("10:00 AM", "Gym");
    PlannerWindow& p = open();
    p.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&p));
    p.timeBoxes[0]->setFocus();
    for (int row = 0; row < 14; ++row) {
        EXPECT_TRUE(p.timeBoxes[row]->hasFocus()) << row;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(p.entryBoxes[row]->hasFocus()) << row;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    for (int row = 0; row < 14; ++row) {
        EXPECT_TRUE(p.rowRecurrenceButtons[row]->hasFocus()) << row;
        if (row < 13) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // Back on the first row's button, Space opens the row's recurrence panel.
    p.rowRecurrenceButtons[0]->setFocus();
    QTest::keyClick(p.rowRecurrenceButtons[0], Qt::Key_Space);
    EXPECT_TRUE(p.recurrencePanel->isVisible());
    EXPECT_EQ(p.appointmentLabel->text(), " Appointment: 10:00 AM Gym ");
}

// In every state of the window a user meets, an access key reaches only what he can see and use,
// and no two usable captions share a letter beyond those the window was given with one.
TEST_F(PlannerCommandsTest, AccessKeysReachOnlyWhatTheUserCanSeeAndUse)
{
    saveToday("9:00 AM", "Dentist");
    PlannerWindow& p = open();
    const QList<QStringList> given = {{"&Page Setup", "&Print"}};
    const struct {
        const char* state;
        std::function<void()> open;
    } states[] = {
        {"the day", [] {}},
        {"print options", [&] { p.openDayReport(); }},
        {"month list", [&] { p.toggleMonthList(); }},
        {"calendar options", [&] { p.openCalendarOptions(); }},
        {"recurrence panel", [&] { p.rowRecurrenceButtons[0]->click(); }},  // last: Esc leaves the window with it open
    };
    for (const auto& s : states) {
        SCOPED_TRACE(s.state);
        s.open();
        settle();
        testing_support::expectAccessKeysReachOnlyUsableControls(&p, given);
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
    ASSERT_TRUE(p.printOptions->isVisible());
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : &p;
    QTest::keyClick(focus, Qt::Key_S, Qt::AltModifier);
    QTest::qWait(150);
    EXPECT_TRUE(dialogs().shown().isEmpty());  // Save would say it saved
    EXPECT_TRUE(p.printOptions->isVisible());

    dialogs().expectMessage(platform::OK);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
    // The key clicks the button once it has shown itself pressed: on a busy machine that takes a while.
    std::ignore = QTest::qWaitFor([&] { return !dialogs().shown().isEmpty(); }, 5000);
    EXPECT_EQ(dialogs().lastMessage().text, "Current Page has been copied to the Windows Clipboard.");

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier);
    std::ignore = QTest::qWaitFor([&] { return !p.printOptions->isVisible(); }, 5000);
    EXPECT_FALSE(p.printOptions->isVisible());
}
