#include "planner/zcalandar1.h"

#include "common/common1.h"
#include "common/settings_store.h"
#include "data/day_record.h"
#include "platform/widgets/month_view.h"
#include "planner_fixture.h"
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
    static bool yearFileRule(const Zcalandar1& p) { return p.yearFileHoldsData(); }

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
    Zcalandar1& p = open();
    const QList<QAction*> bar = p.menuBar()->actions();
    ASSERT_EQ(captions(bar), QStringList({"&Options", "&Edit", "&Utilities", "&Help"}));
    EXPECT_EQ(captions(p.mO->actions()),
              QStringList({"Grid &Background Selector", "Panel C&olor", "&Text Color", "-", "&View Entire Month",
                           "Clear &Entries", "-", "&Copy", "&Print Options", "&Save", "Spelling Chec&k", "-",
                           "Calendar &Display Options", "-", "Import To Do List Items", "-", "E&xit"}));
    EXPECT_EQ(captions(p.mE1->actions()),
              QStringList({"&Copy", "-", "C&opy all entries for pasteing to another day",
                           "&Paste all entries from another day"}));
    EXPECT_EQ(captions(p.mU->actions()),
              QStringList({"&Backup Selected Year File to Disk", "&Restore Selected Year File from Disk"}));
    EXPECT_EQ(bar[3], p.mH);
    EXPECT_EQ(p.mH->menu(), nullptr);

    // Copy lives in the pop-up only; the commands whose parts are not built yet wait disabled.
    EXPECT_FALSE(p.mOCopy->isVisible());
    EXPECT_FALSE(p.mOGrid->isEnabled());  // waits for the month list

    // Paste waits for a day to be copied.
    EXPECT_FALSE(p.mEPaste->isEnabled());
    for (QAction* built : {p.mOC, p.mOTC, p.mOV, p.mOCal, p.mToDo, p.mECopy, p.mECopyDay, p.mOSpell, p.mOP})
        EXPECT_TRUE(built->isEnabled()) << built->text().toStdString();
    EXPECT_TRUE(p.mOS->isEnabled());
    EXPECT_TRUE(p.mOE->isEnabled());

    ASSERT_NE(p.Toolbar2, nullptr);
    EXPECT_FALSE(p.Toolbar2->isVisible());
    EXPECT_EQ(p.toolBarArea(p.Toolbar2), Qt::LeftToolBarArea);
    EXPECT_EQ(captions(p.Toolbar2->actions()),
              QStringList({"Grid Background Selector", "Panel Color", "Text Color", "View Entire Month",
                           "Clear Entries", "Copy", "Print Options", "Calendar Display Options", "Help", "Exit"}));
    for (int i = 0; i < 10; ++i) EXPECT_EQ(p.SideButtons[i], p.Toolbar2->actions()[i]);
    EXPECT_FALSE(p.SideButtons[0]->isEnabled());
    for (int i : {1, 2, 3, 5, 6, 7, 8, 9}) EXPECT_TRUE(p.SideButtons[i]->isEnabled()) << i;
}

TEST_F(PlannerCommandsTest, EscClosesThePanelInFrontThenLeavesTheWindow)
{
    Zcalandar1& p = open();
    p.SSPanel80->show();
    p.SSPanel3->show();
    p.SSPanel6->show();

    QTest::keyClick(p.Command2, Qt::Key_Escape);
    EXPECT_TRUE(p.SSPanel80->isHidden());
    EXPECT_FALSE(p.SSPanel3->isHidden());
    QTest::keyClick(p.Command2, Qt::Key_Escape);
    EXPECT_TRUE(p.SSPanel3->isHidden());
    EXPECT_FALSE(p.SSPanel6->isHidden());
    QTest::keyClick(p.Command2, Qt::Key_Escape);
    EXPECT_TRUE(p.SSPanel6->isHidden());
    EXPECT_TRUE(p.isVisible());

    // The recurrence panel is not among them: with nothing changed Exit closes without a question.
    p.SSPanel8->show();
    QTest::keyClick(p.Command2, Qt::Key_Escape);
    EXPECT_FALSE(p.isVisible());
    EXPECT_FALSE(p.isLoaded());
    EXPECT_TRUE(dialogs().shown().isEmpty());
}

TEST_F(PlannerCommandsTest, HelpOpensThePrintOptionsTopicWhileTheyShow)
{
    Zcalandar1& p = open();
    QTest::keyClick(p.Command2, Qt::Key_F1);
    p.mH->trigger();
    p.SideButtons[8]->trigger();
    EXPECT_EQ(help().topics, QList<int>({2003, 2003, 2003}));

    help().topics.clear();
    p.SSPanel80->show();
    QTest::keyClick(p.Command2, Qt::Key_F1);
    p.mH->trigger();
    EXPECT_EQ(help().topics, QList<int>({1014, 1014}));
    EXPECT_EQ(p.helpTopic(), 1014);

    // Over the print options the side toolbar only beeps: no help, no exit.
    p.SideButtons[8]->trigger();
    p.SideButtons[9]->trigger();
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
    Zcalandar1& p = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(path(" 2026.Cal"));
        if (c.state == 1) writeFile(" 2026.Cal", {});
        if (c.state == 2) saveToday("9:00 AM", "Dentist");
        Q_EMIT p.mU->aboutToShow();
        EXPECT_EQ(p.TmpStr, " 2026.Cal");
        EXPECT_EQ(yearFileRule(p), c.offered);
        EXPECT_EQ(p.mUB->isEnabled(), c.offered);
        EXPECT_TRUE(p.mUR->isEnabled());
    }
}

TEST_F(PlannerCommandsTest, BackupAsksToSaveHandsTheYearOverAndShowsTheDayAgain)
{
    saveToday("9:00 AM", "Dentist");
    Zcalandar1& p = open();
    // What the backup window finds when it opens, and what it does when it closes.
    QList<std::tuple<int, int, double>> handedOver;
    opener().whileOpen = [&](windows::FormId) {
        handedOver.append({Common1::BackupFileCode, Common1::BackupMode, Common1::ScratchNum});
        Common1::BackupFileCode = Common1::BackupMode = 0;
        return 0;
    };
    p.mUB_Click();  // nothing changed: no question
    ASSERT_EQ(opener().requests.size(), 1);
    EXPECT_EQ(opener().requests[0].form, windows::FormId::Backup1);
    EXPECT_TRUE(opener().requests[0].modal);
    EXPECT_EQ(handedOver.value(0), std::make_tuple(32, 0, 2026.0));

    Common1::BackupFileCode = 0;
    QTest::keyClicks(p.Text2[0], "!");
    ASSERT_EQ(p.EntriesChanged, 1);
    dialogs().expectMessage(platform::No);
    p.mUB_Click();
    expectMessage("Save changes/entries before next action?", "Quillory", Buttons::YesNo, Icon::Question);
    EXPECT_EQ(handedOver.value(1), std::make_tuple(32, 0, 2026.0));
    EXPECT_EQ(p.EntriesChanged, 0);
    EXPECT_EQ(p.Text2[0]->text(), "Dentist");
    EXPECT_EQ(pointer().current(), platform::PointerKind::Default);
}

TEST_F(PlannerCommandsTest, RestoreReloadsTodayWithoutAQuestion)
{
    saveToday("9:00 AM", "Dentist");
    Zcalandar1& p = open();
    p.MonthView1->setValue(QDate(2026, 12, 20));
    p.LoadDay();
    QTest::keyClicks(p.Text2[0], "lost");
    ASSERT_EQ(p.EntriesChanged, 1);

    int restoredCode = 0, restoredMode = 0;
    opener().whileOpen = [&](windows::FormId form) {
        EXPECT_EQ(form, windows::FormId::Backup1);
        restoredCode = Common1::BackupFileCode;
        restoredMode = Common1::BackupMode;
        return 1;  // the year file was replaced
    };
    p.mUR_Click();
    EXPECT_TRUE(dialogs().shown().isEmpty());
    EXPECT_EQ(restoredCode, 33);
    EXPECT_EQ(restoredMode, 99);
    EXPECT_EQ(p.MonthView1->value(), QDate(2026, 12, 12));
    EXPECT_EQ(p.Text2[0]->text(), "Dentist");
    EXPECT_EQ(p.EntriesChanged, 0);
    EXPECT_TRUE(p.Command2->isEnabled());
}

TEST_F(PlannerCommandsTest, RestoreThatReplacedNothingKeepsTheSheet)
{
    saveToday("9:00 AM", "Dentist");
    Zcalandar1& p = open();
    p.MonthView1->setValue(QDate(2026, 12, 20));
    p.LoadDay();
    QTest::keyClicks(p.Text2[0], "kept");
    opener().whileOpen = [](windows::FormId) { return 0; };  // declined, cancelled or refused
    p.mUR_Click();
    EXPECT_EQ(p.MonthView1->value(), QDate(2026, 12, 20));
    EXPECT_EQ(p.Text2[0]->text(), "kept");
    EXPECT_EQ(p.EntriesChanged, 1);
    EXPECT_TRUE(p.Command2->isEnabled());
}

TEST_F(PlannerCommandsTest, RowBoxesLockWithOneMessageAndUnlockTogether)
{
    Zcalandar1& p = open();
    p.SSPanel4->clear();  // no day selected
    dialogs().expectMessage(platform::OK);
    QTest::mouseClick(p.Text1[3], Qt::LeftButton);
    expectMessage("Please select a Day before entering data!", "Data Entry", Buttons::OKOnly, Icon::Information);
    for (int i = 0; i < Zcalandar1::Rows; ++i) {
        EXPECT_FALSE(p.Text1[i]->isEnabled()) << i;
        EXPECT_FALSE(p.Text2[i]->isEnabled()) << i;
    }
    EXPECT_EQ(p.focusWidget(), p.Command2);

    p.LockEntryBoxes();  // already locked: no second message
    EXPECT_EQ(dialogs().shown().size(), 1);

    p.UnlockEntryBoxes();
    for (int i = 0; i < Zcalandar1::Rows; ++i) {
        EXPECT_TRUE(p.Text1[i]->isEnabled()) << i;
        EXPECT_TRUE(p.Text2[i]->isEnabled()) << i;
    }
    EXPECT_EQ(p.focusWidget(), p.Command2);

    p.Text2[4]->setFocus();
    p.UnlockEntryBoxes();  // already unlocked: nothing happens, the focus stays
    EXPECT_EQ(p.focusWidget(), p.Text2[4]);
}

TEST_F(PlannerCommandsTest, EditCommandSetSwitchesAsOne)
{
    Zcalandar1& p = open();
    p.DisableEditCommands();
    EXPECT_FALSE(p.Command4->isEnabled());
    EXPECT_FALSE(p.Command1->isEnabled());
    EXPECT_FALSE(p.Command3->isEnabled());
    for (QAction* a : {p.SideButtons[4], p.mOCopy, p.mECopy, p.mOClr, p.mOS, p.mOV})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();

    p.EnableEditCommands();
    EXPECT_TRUE(p.Command4->isEnabled());
    EXPECT_TRUE(p.Command1->isEnabled());
    EXPECT_TRUE(p.Command3->isEnabled());
    // (The pop-up's Copy is hidden outside the pop-up, and a hidden action reads as disabled.)
    for (QAction* a : {p.SideButtons[4], p.mECopy, p.mOClr, p.mOS, p.mOV})
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();

    // Typing in a row is what enables them in use.
    p.DisableEditCommands();
    QTest::keyClicks(p.Text2[0], "x");
    EXPECT_TRUE(p.Command1->isEnabled());
    EXPECT_TRUE(p.mOS->isEnabled());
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
    Zcalandar1& p = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        p.mECopy->setEnabled(c.copyEnabled);
        bool offered = false;
        whileMenuOpen([&](QMenu*) { offered = p.mOCopy->isVisible(); });
        if (c.rightButton)
            rightClick(p.Command1);
        else
            p.ShowOptionsPopup(p.Command1->mapToGlobal(QPoint(5, 5)));
        EXPECT_EQ(menuSeen, p.mO);
        EXPECT_EQ(offered, c.copyOffered);
        EXPECT_FALSE(p.mOCopy->isVisible());
        EXPECT_EQ(p.PopupSource, 0);
        EXPECT_EQ(p.ExitFlag, 0);
    }
}

TEST_F(PlannerCommandsTest, PopupStaysShutOverCalendarOrPrintOptions)
{
    Zcalandar1& p = open();
    for (QFrame* panel : {p.SSPanel6, static_cast<QFrame*>(p.SSPanel80)}) {
        panel->show();
        whileMenuOpen([](QMenu*) {});
        rightClick(p.Command1);
        settle();
        EXPECT_EQ(menuSeen, nullptr) << panel->objectName().toStdString();
        panel->hide();
    }
}

TEST_F(PlannerCommandsTest, PopupOpensOverItsOwnControlsOnly)
{
    saveToday("9:00 AM", "Dentist");  // so that Clear Entries is enabled
    Zcalandar1& p = open();
    popupMenu = p.mO;
    const QPoint corner(2, 2);  // a point on the control itself, clear of its children
    ASSERT_EQ(p.FormArea->childAt(corner), nullptr);
    ASSERT_EQ(p.Panel3D1->childAt(corner), nullptr);
    ASSERT_EQ(p.SSPanel1->childAt(corner), nullptr);
    ASSERT_EQ(p.SSPanel2->childAt(corner), nullptr);
    ASSERT_TRUE(p.Command3->isEnabled());
    const struct {
        const char* name;
        QWidget* control;
        QPoint at;
        bool offered;
    } cases[] = {
        {"the window's own area", p.FormArea, corner, true},
        {"Panel3D1", p.Panel3D1, corner, true},
        {"SSPanel1", p.SSPanel1, corner, true},
        {"Save", p.Command1, {}, true},
        {"Exit", p.Command2, {}, true},
        {"Clear Entries", p.Command3, {}, true},
        {"View Month", p.Command4, {}, true},
        {"Print Options", p.Command7, {}, true},
        {"the date picker", p.MonthView1, {}, true},
        {"date caption", p.SSPanel4, {}, false},
        {"clock", p.SSPanel5, {}, false},
        {"Time heading", p.Label1[0], {}, false},
        {"Appointment heading", p.Label1[1], {}, false},
        {"Quillory heading", p.Label3, {}, false},
        {"Sort Time:", p.Label8, {}, false},
        {"First", p.Option7[0], {}, false},
        {"Spelling Check", p.Command8, {}, false},
        {"the date picker's panel", p.SSPanel2, corner, false},
        {"the menu bar", p.menuBar(), {}, false},
        {"an entry box (its own edit menu)", p.Text2[0], {}, false},
    };
    for (const auto& c : cases) {
        const QPoint at = c.at.isNull() ? c.control->rect().center() : c.at;
        EXPECT_EQ(popupOver(c.control, at), c.offered) << c.name;
    }

    // A wallpaper covers the window's own area and offers the pop-up there.
    p.Image1->setGeometry(p.FormArea->rect());
    p.Image1->show();
    p.Image1->lower();
    ASSERT_EQ(p.FormArea->childAt(corner), p.Image1);
    EXPECT_TRUE(popupOver(p.FormArea, corner));
}

TEST_F(PlannerCommandsTest, EscAndF1WorkWhicheverControlHasTheFocus)
{
    Zcalandar1& p = open();
    QWidget* calendarGrid = p.MonthView1->calendar(0)->findChild<QAbstractItemView*>();
    ASSERT_NE(calendarGrid, nullptr);
    for (QWidget* holder : {static_cast<QWidget*>(p.Text1[0]), static_cast<QWidget*>(p.Text2[5]),
                            static_cast<QWidget*>(p.Command1), calendarGrid}) {
        SCOPED_TRACE(holder->objectName().toStdString() + " " + holder->metaObject()->className());
        holder->setFocus();
        ASSERT_TRUE(holder->hasFocus());
        help().topics.clear();
        QTest::keyClick(holder, Qt::Key_F1);
        p.SSPanel80->show();
        QTest::keyClick(holder, Qt::Key_F1);
        EXPECT_EQ(help().topics, QList<int>({2003, 1014}));
        QTest::keyClick(holder, Qt::Key_Escape);
        EXPECT_TRUE(p.SSPanel80->isHidden());
        EXPECT_TRUE(p.isVisible());
    }
    // With nothing in front, Esc in a row box leaves the window, once: after typing it asks once.
    QTest::keyClicks(p.Text2[2], "Gym");
    dialogs().expectMessage(platform::Cancel);
    QTest::keyClick(p.Text2[2], Qt::Key_Escape);
    EXPECT_EQ(dialogs().shown().size(), 1);
    EXPECT_EQ(dialogs().lastMessage().text, "Save changes/entries before exiting?");
    EXPECT_TRUE(p.isVisible());
    EXPECT_EQ(p.Text2[2]->text(), "Gym");
}

TEST_F(PlannerCommandsTest, EveryAccessKeyOpensItsOwnCommandAtTheFirstPress)
{
    saveToday("9:00 AM", "Dentist");  // so that Clear Entries is enabled
    Zcalandar1& p = open();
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
    EXPECT_EQ(p.Command3->text(), "Clear &Entries");
    p.Command1->setFocus();
    for (int presses = 0; presses < 40 && !p.Command3->hasFocus(); ++presses)
        QTest::keyClick(p.focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(p.Command3->hasFocus());
    dialogs().expectMessage(platform::No);
    QTest::keyClick(p.Command3, Qt::Key_Return);
    EXPECT_EQ(dialogs().lastMessage().text, "Clear all Entries for December 12, 2026 - Sat?");

    // Alt+E opens the Edit menu at the first press.
    popupMenu = p.mE1;
    whileMenuOpen([](QMenu*) {});
    QTest::keyClick(p.Command2, Qt::Key_E, Qt::AltModifier);
    settle();
    EXPECT_EQ(menuSeen, p.mE1);
}

TEST_F(PlannerCommandsTest, ExitChosenFromThePopupClosesTheWindowAndLeavesCopyHidden)
{
    Zcalandar1& p = open();
    p.mECopy->setEnabled(true);
    whileMenuOpen([&](QMenu* menu) { menu->close(); p.mOE->trigger(); });
    rightClick(p.Command1);
    EXPECT_FALSE(p.isVisible());
    EXPECT_EQ(p.ExitFlag, 0);
    EXPECT_FALSE(p.mOCopy->isVisible());
}

TEST_F(PlannerCommandsTest, ToDoImportAsksFirst)
{
    Zcalandar1& p = open();
    for (int answer : {platform::Yes, platform::No}) {
        dialogs().expectMessage(answer);
        p.mToDo_Click();
        expectMessage("Do you want to Import To Do List Items?", "To Do List Import Function", Buttons::YesNo,
                      Icon::Question);
    }
}

TEST_F(PlannerCommandsTest, OptionsItemsRunTheirButtons)
{
    saveToday("9:00 AM", "Dentist");
    Zcalandar1& p = open();
    dialogs().expectMessage(platform::No);
    p.mOClr->trigger();
    expectMessage("Clear all Entries for December 12, 2026 - Sat?", "Clear Entries", Buttons::YesNoCancel,
                  Icon::Question);
    dialogs().expectMessage(platform::OK);
    p.mOS->trigger();
    expectMessage("Entries Have Been Time Sorted and File Saved.", "Save File Command", Buttons::OKOnly,
                  Icon::Information);
    dialogs().expectMessage(platform::No);
    p.SideButtons[4]->trigger();
    EXPECT_EQ(dialogs().lastMessage().title, "Clear Entries");
    p.SideButtons[9]->trigger();
    EXPECT_FALSE(p.isVisible());
}

TEST_F(PlannerCommandsTest, SortTimeChoiceIsStoredExceptWhileLoading)
{
    auto record58 = [this] { return fileBytes("GColor3.Fil").mid(57 * 20, 3); };
    ASSERT_TRUE(settings::WriteSettingString(settings::PlannerSortTimeRec, "1"));
    Zcalandar1& p = open();  // creating the window and its load store nothing
    EXPECT_EQ(record58(), QByteArray("\x01\x00" "1", 3));
    EXPECT_TRUE(p.Option7[1]->isChecked());

    p.LoadingFlag = 99;
    p.Option7_Click(0);
    EXPECT_EQ(record58(), QByteArray("\x01\x00" "1", 3));
    p.LoadingFlag = 0;

    QTest::mouseClick(p.Option7[0], Qt::LeftButton);
    EXPECT_EQ(record58(), QByteArray("\x01\x00" "0", 3));
    QTest::mouseClick(p.Option7[1], Qt::LeftButton);
    EXPECT_EQ(record58(), QByteArray("\x01\x00" "1", 3));
    EXPECT_TRUE(dialogs().shown().isEmpty());
}

TEST_F(PlannerCommandsTest, SortTimeChoiceThatCannotBeStoredIsToldAndStillApplies)
{
    Zcalandar1& p = open();
    QFile::remove(path("GColor3.Fil"));
    ASSERT_TRUE(QDir(folder()).mkdir("GColor3.Fil"));  // a folder where the file should be
    dialogs().expectMessage(platform::OK);
    QTest::mouseClick(p.Option7[1], Qt::LeftButton);
    expectMessage("The Sort Time choice could not be saved.\rIt is used until the planner is closed.", "Sort Time",
                  Buttons::OKOnly, Icon::Exclamation);
    EXPECT_EQ(p.sortTimeOption(), data::SortTimeOption::Last);
}

// ---- Keys in the window's lists, the calendar and the access keys -------------------------------

TEST_F(PlannerCommandsTest, EscOnTheOpenTimeListClosesOnlyTheList)
{
    Zcalandar1& p = open();
    p.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&p));
    QTest::keyClicks(p.Text2[0], "Gym");  // leaving would ask now
    p.Text1[0]->setFocus();
    ASSERT_TRUE(p.Combo1->isVisible());
    p.Combo1->showPopup();
    ASSERT_TRUE(testing_support::keyToOpenPopup(Qt::Key_Escape));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(p.isVisible());
    EXPECT_TRUE(dialogs().shown().isEmpty());

    // The arrows and Enter pick a time in the open list, and the window stays.
    p.Combo1->showPopup();
    ASSERT_TRUE(testing_support::keyToOpenPopup(Qt::Key_Down));
    ASSERT_TRUE(testing_support::keyToOpenPopup(Qt::Key_Return));
    EXPECT_EQ(p.Text1[0]->text(), p.Combo1->currentText());
    EXPECT_FALSE(p.Text1[0]->text().isEmpty());
    EXPECT_TRUE(dialogs().shown().isEmpty());

    // With the list closed, Esc is the window's again: it asks before leaving.
    dialogs().expectMessage(platform::Cancel);
    QTest::keyClick(p.Text1[0], Qt::Key_Escape);
    EXPECT_EQ(dialogs().lastMessage().text, "Save changes/entries before exiting?");
    EXPECT_TRUE(p.isVisible());
}

TEST_F(PlannerCommandsTest, ArrowsWalkTheDaysAndADayClickedSendsTheFocusToViewMonth)
{
    Zcalandar1& p = open();
    p.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&p));
    auto* days = p.MonthView1->calendar(0)->findChild<QAbstractItemView*>();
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
    ASSERT_TRUE(p.Command4->isEnabled());
    QModelIndex twentieth;
    for (int row = 1; row < days->model()->rowCount() && !twentieth.isValid(); ++row)
        for (int col = 0; col < days->model()->columnCount(); ++col)
            if (days->model()->index(row, col).data().toInt() == 20) twentieth = days->model()->index(row, col);
    ASSERT_TRUE(twentieth.isValid());
    QTest::mouseClick(days->viewport(), Qt::LeftButton, Qt::NoModifier, days->visualRect(twentieth).center());
    EXPECT_EQ(p.SelDate, QDate(2026, 12, 20));
    EXPECT_TRUE(p.Command4->hasFocus());
}

TEST_F(PlannerCommandsTest, TheRowsRecurrenceButtonsFollowTheLastEntryBoxInTheTabOrder)
{
    saveToday("10:00 AM", "Gym");
    Zcalandar1& p = open();
    p.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&p));
    p.Text1[0]->setFocus();
    for (int row = 0; row < 14; ++row) {
        EXPECT_TRUE(p.Text1[row]->hasFocus()) << row;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(p.Text2[row]->hasFocus()) << row;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    for (int row = 0; row < 14; ++row) {
        EXPECT_TRUE(p.Option2[row]->hasFocus()) << row;
        if (row < 13) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // Back on the first row's button, Space opens the row's recurrence panel.
    p.Option2[0]->setFocus();
    QTest::keyClick(p.Option2[0], Qt::Key_Space);
    EXPECT_TRUE(p.SSPanel8->isVisible());
    EXPECT_EQ(p.Label5->text(), " Appointment: 10:00 AM Gym ");
}

// In every state of the window a user meets, an access key reaches only what he can see and use,
// and no two usable captions share a letter beyond those the window was given with one.
TEST_F(PlannerCommandsTest, AccessKeysReachOnlyWhatTheUserCanSeeAndUse)
{
    saveToday("9:00 AM", "Dentist");
    Zcalandar1& p = open();
    const QList<QStringList> given = {{"&Page Setup", "&Print"}};
    const struct {
        const char* state;
        std::function<void()> open;
    } states[] = {
        {"the day", [] {}},
        {"print options", [&] { p.Command7_Click(); }},
        {"month list", [&] { p.mOV_Click(); }},
        {"calendar options", [&] { p.mOCal_Click(); }},
        {"recurrence panel", [&] { p.Option2[0]->click(); }},  // last: Esc leaves the window with it open
    };
    for (const auto& s : states) {
        SCOPED_TRACE(s.state);
        s.open();
        settle();
        testing_support::expectAccessKeysReachOnlyUsableControls(&p, given);
        if (&s == &states[0] || &s == std::end(states) - 1) continue;  // nothing in front to close
        p.HandleEscapeKey();
        settle();
        ASSERT_TRUE(p.isVisible());
    }
}

// The print options panel in front: Save under it takes no key, and Alt+E, Alt+O press the panel's
// own buttons at the first press though the greyed Edit and Options menus hold the same letters.
TEST_F(PlannerCommandsTest, ThePrintOptionsButtonsTakeTheirKeysAtTheFirstPress)
{
    saveToday("9:00 AM", "Dentist");
    Zcalandar1& p = open();
    p.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&p));
    p.Command7_Click();
    ASSERT_TRUE(p.SSPanel80->isVisible());
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : &p;
    QTest::keyClick(focus, Qt::Key_S, Qt::AltModifier);
    QTest::qWait(150);
    EXPECT_TRUE(dialogs().shown().isEmpty());  // Save would say it saved
    EXPECT_TRUE(p.SSPanel80->isVisible());

    dialogs().expectMessage(platform::OK);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
    // The key clicks the button once it has shown itself pressed: on a busy machine that takes a while.
    std::ignore = QTest::qWaitFor([&] { return !dialogs().shown().isEmpty(); }, 5000);
    EXPECT_EQ(dialogs().lastMessage().text, "Current Page has been copied to the Windows Clipboard.");

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier);
    std::ignore = QTest::qWaitFor([&] { return !p.SSPanel80->isVisible(); }, 5000);
    EXPECT_FALSE(p.SSPanel80->isVisible());
}
