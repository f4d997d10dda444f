// The planner window's command surface: menus, side toolbar, Esc and Help, the right-button
// pop-up, the edit-command and row-box states, the Utilities menu, the to-do import question
// and the Sort Time choice.

#include "planner/zcalandar1.h"

#include "common/common1.h"
#include "common/settings_store.h"
#include "data/day_record.h"
#include "data/time_sort.h"
#include "platform/program_folder.h"
#include "platform/services.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/month_view.h"
#include "platform/widgets/window_keys.h"
#include "windows/window_opener.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>

using namespace Common1;

namespace {

// Commands whose windows and panels are not built yet. Their menu items and side buttons stay
// in their places but disabled, whatever the state of the day, until these become true.
constexpr bool BackupWindowBuilt = true;    // Utilities > Backup, Restore

// A panel "is shown" by its own visibility flag, whether or not the window is on screen.
bool shown(const QWidget* panel) { return panel && !panel->isHidden(); }

// A box's own enabled flag, apart from its containers'.
bool enabledFlag(const QWidget* w) { return !w->testAttribute(Qt::WA_ForceDisabled); }

// The edit command set, in the order in which it is switched.
void switchEditCommands(Zcalandar1& w, bool on)
{
    w.Command4->setEnabled(on);
    w.Command1->setEnabled(on);
    w.Command3->setEnabled(on);
    w.SideButtons[4]->setEnabled(on);
    w.mOCopy->setEnabled(on);
    w.mECopy->setEnabled(on);
    w.mOClr->setEnabled(on);
    w.mOS->setEnabled(on);
    w.mOV->setEnabled(on);
}

}  // namespace

// ---- Menus and side toolbar -------------------------------------------------------------------

void Zcalandar1::buildMenus()
{
    QMenuBar* bar = menuBar();
    auto item = [this](QMenu* menu, const char* name, const char* caption, void (Zcalandar1::*handler)() = nullptr) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(name);
        if (handler) connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        else a->setEnabled(false);  // its command is not built yet
        return a;
    };

    mO = bar->addMenu("&Options");
    mO->setObjectName("mO");
    mOGrid = item(mO, "mOGrid", "Grid &Background Selector", &Zcalandar1::mOGrid_Click);
    mOGrid->setEnabled(false);  // offered while the month list is shown
    mOC = item(mO, "mOC", "Panel C&olor", &Zcalandar1::mOC_Click);
    mOTC = item(mO, "mOTC", "&Text Color", &Zcalandar1::mOTC_Click);
    mO->addSeparator();
    mOV = item(mO, "mOV", "&View Entire Month", &Zcalandar1::mOV_Click);
    mOV->setCheckable(true);  // checked while the month list is shown
    mOClr = item(mO, "mOClr", "Clear &Entries", &Zcalandar1::mOClr_Click);
    mO->addSeparator();
    mOCopy = item(mO, "mOCopy", "&Copy", &Zcalandar1::mOCopy_Click);
    mOCopy->setVisible(false);  // offered by the right-button pop-up only
    mOP = item(mO, "mOP", "&Print Options", &Zcalandar1::mOP_Click);
    mOS = item(mO, "mOS", "&Save", &Zcalandar1::mOS_Click);
    mOSpell = item(mO, "mOSpell", "Spelling Chec&k", &Zcalandar1::mOSpell_Click);
    mO->addSeparator();
    mOCal = item(mO, "mOCal", "Calendar &Display Options", &Zcalandar1::mOCal_Click);
    mO->addSeparator();
    mToDo = item(mO, "mToDo", "Import To Do List Items", &Zcalandar1::mToDo_Click);
    mO->addSeparator();
    mOE = item(mO, "mOE", "E&xit", &Zcalandar1::mOE_Click);

    mE1 = bar->addMenu("&Edit");
    mE1->setObjectName("mE1");
    mECopy = item(mE1, "mECopy", "&Copy", &Zcalandar1::mECopy_Click);
    mE1->addSeparator();
    mECopyDay = item(mE1, "mECopyDay", "C&opy all entries for pasteing to another day", &Zcalandar1::mECopyDay_Click);
    mEPaste = item(mE1, "mEPaste", "&Paste all entries from another day", &Zcalandar1::mEPaste_Click);
    mEPaste->setEnabled(false);  // until a day with entries has been copied

    mU = bar->addMenu("&Utilities");
    mU->setObjectName("mU");
    mUB = item(mU, "mUB", "&Backup Selected Year File to Disk", &Zcalandar1::mUB_Click);
    mUR = item(mU, "mUR", "&Restore Selected Year File from Disk", &Zcalandar1::mUR_Click);
    // The backup window is not built yet: both items stay disabled until it is.
    mUB->setEnabled(BackupWindowBuilt);
    mUR->setEnabled(BackupWindowBuilt);
    connect(mU, &QMenu::aboutToShow, this, [this] { mU_Click(); });

    // Help is a command of the menu bar itself, with no menu under it.
    mH = bar->addAction("&Help");
    mH->setObjectName("mH");
    connect(mH, &QAction::triggered, this, [this] { mH_Click(); });
}

void Zcalandar1::buildSideToolbar()
{
    Toolbar2 = new QToolBar(this);
    Toolbar2->setObjectName("Toolbar2");
    Toolbar2->setMovable(false);
    addToolBar(Qt::LeftToolBarArea, Toolbar2);

    const char* captions[] = {"Grid Background Selector", "Panel Color", "Text Color", "View Entire Month",
                              "Clear Entries", "Copy", "Print Options", "Calendar Display Options", "Help",
                              "Exit"};
    for (int i = 0; i < int(SideButtons.size()); ++i) {
        SideButtons[i] = Toolbar2->addAction(captions[i]);
        SideButtons[i]->setToolTip(captions[i]);
        connect(SideButtons[i], &QAction::triggered, this, [this, i] {
            // The print options take the whole page: the toolbar only answers with a beep.
            if (shown(SSPanel80)) {
                platform::sound().beep();
                return;
            }
            switch (i) {
            case 0: mOGrid_Click(); break;
            case 1: mOC_Click(); break;
            case 2: mOTC_Click(); break;
            case 3: mOV_Click(); break;
            case 4: mOClr_Click(); break;
            case 5: mECopy_Click(); break;
            case 6: mOP_Click(); break;
            case 7: shown(SSPanel6) ? Command14_Click() : mOCal_Click(); break;
            case 8: mH_Click(); break;
            case 9: mOE_Click(); break;
            default: break;
            }
        });
    }
    for (int i = 0; i < int(SideButtons.size()); ++i) SideButtons[i]->setEnabled(sideButtonOffered(i));
    // Side toolbars are hidden in every window's layout.
    Toolbar2->hide();
}

bool Zcalandar1::sideButtonOffered(int i) const
{
    // The grid background selector is offered while the month list is shown, as its menu item is.
    return i != 0 || mOGrid->isEnabled();
}

// ---- Keys and the pop-up ----------------------------------------------------------------------

QList<QWidget*> Zcalandar1::optionsPopupControls()
{
    return {this,     FormArea, Image1,   Panel3D1, SSPanel1, SSPanel3,   Command1, Command2,
            Command3, Command4, Command5, Command6, Command7, MonthView1, VSGd1};
}

void Zcalandar1::buildKeysAndPopups()
{
    // Esc and F1 act whichever of the window's controls has the focus, the row boxes included.
    platform::addWindowKey(this, QKeySequence(Qt::Key_Escape), [this] { HandleEscapeKey(); });
    platform::addWindowKey(this, QKeySequence(Qt::Key_F1), [this] { SelectF1Context(); });

    // The right button opens the Options pop-up over these controls only. Every other control
    // either has its own menu (the row boxes) or passes the request up to a container that drops it.
    routeContextMenus(optionsPopupControls(),
                      [this](QWidget* control, const QPoint& pos) { offerOptionsPopup(control, pos); });
}

bool Zcalandar1::offersOptionsPopup(const QWidget* control)
{
    // The date picker and the month grid are one control each, whatever they are built of.
    for (const QWidget* w = control; w && w != this; w = w->parentWidget())
        if (w == MonthView1 || w == VSGd1) return true;
    return optionsPopupControls().contains(const_cast<QWidget*>(control));
}

void Zcalandar1::offerOptionsPopup(QWidget* control, const QPoint& pos)
{
    // A container also hears the requests its other controls pass up (a label, a disabled box):
    // only a point on the container itself or inside one of the pop-up's own controls opens it.
    // A disabled button takes the click itself and opens nothing.
    if (const QWidget* under = control->childAt(pos); under && !offersOptionsPopup(under)) return;
    PopupSource = RightButtonPopup;
    // The grid reports the point in its cell area.
    ShowOptionsPopup(control == VSGd1 ? VSGd1->viewport()->mapToGlobal(pos) : control->mapToGlobal(pos));
}

// ---- Command states ---------------------------------------------------------------------------

void Zcalandar1::DisableEditCommands() { switchEditCommands(*this, false); }

void Zcalandar1::EnableEditCommands() { switchEditCommands(*this, true); }

void Zcalandar1::LockEntryBoxes()
{
    if (!enabledFlag(Text1[0])) return;
    platform::dialogs().message({"Please select a Day before entering data!", "Data Entry", platform::Buttons::OKOnly,
                                 platform::Icon::Information});
    for (int r = 0; r < Rows; ++r) {
        Text1[r]->setEnabled(false);
        Text2[r]->setEnabled(false);
    }
    if (Command2->isVisible()) Command2->setFocus();
}

void Zcalandar1::UnlockEntryBoxes()
{
    if (enabledFlag(Text1[0])) return;
    for (int r = 0; r < Rows; ++r) {
        Text1[r]->setEnabled(true);
        Text2[r]->setEnabled(true);
    }
    Command2->setFocus();
}

// ---- Pop-up, keys and help --------------------------------------------------------------------

void Zcalandar1::ShowOptionsPopup(const QPoint& globalPos)
{
    if (shown(SSPanel6) || shown(SSPanel80)) return;
    mOCopy->setVisible(mECopy->isEnabled() && PopupSource == RightButtonPopup);
    PopupSource = 0;
    mO->exec(globalPos);
    // The window outlives its own closing, so Copy is hidden again even when the chosen item was
    // Exit: left visible it would show on the menu bar's Options menu at the next opening.
    mOCopy->setVisible(false);
    ExitFlag = 0;
}

void Zcalandar1::HandleEscapeKey()
{
    // Esc closes the panel in front, one at a time: an enlarged preview first goes back to its
    // normal size.
    if (shown(SSPanel80) && SSCommand1->text() == QLatin1String("Normal")) {
        SSPanel80->TogglePreviewSize();
        return;
    }
    if (shown(SSPanel80)) {
        SSPanel80->SSCommand80_Click(2);  // "&Exit Print Options"
        return;
    }
    if (shown(SSPanel7)) {
        Command16_Click(3);  // the grid background selector's "&Cancel"
        return;
    }
    if (shown(SSPanel3)) {
        Command5_Click();
        return;
    }
    if (shown(SSPanel6)) {
        Command14_Click();
        return;
    }
    mOE_Click();
}

int Zcalandar1::helpTopic() const { return shown(SSPanel80) ? PrintOptionsTopic : PlannerTopic; }

void Zcalandar1::SelectF1Context() { platform::help().showTopic(helpTopic()); }

void Zcalandar1::mH_Click() { platform::help().showTopic(helpTopic()); }

// ---- Utilities --------------------------------------------------------------------------------

bool Zcalandar1::yearFileHoldsData() const
{
    const QFileInfo file(platform::ProgramFolder::path(data::PlannerYearFile(LoadedYear)));
    return file.isFile() && file.size() > 0;
}

void Zcalandar1::mU_Click()
{
    TmpStr = data::PlannerYearFile(LoadedYear);
    // The backup is offered only for a year file that holds data; the restore always.
    mUB->setEnabled(BackupWindowBuilt && yearFileHoldsData());
    mUR->setEnabled(BackupWindowBuilt);
}

void Zcalandar1::mUB_Click()
{
    const int answer = EntriesChanged == 1 ? AskSaveBeforeNextAction() : 0;
    ScratchNum = SelYear;  // the year the backup window copies
    BackupMode = BackupModeBackup;
    BackupFileCode = BackUpYearFile;
    // The backup window sets both codes back to 0 when it closes.
    windows::opener().showModal(windows::FormId::Backup1);
    // The save question emptied the rows: show the day again, so that nothing typed into the
    // empty sheet can be saved over the day's stored entries. A save that failed kept the rows.
    if (answer != 0 && EntriesChanged == 0) LoadDay();
    ShowNormalPointer();
}

void Zcalandar1::mUR_Click()
{
    BackupMode = BackupModeRestore;
    BackupFileCode = RestoreYearFile;
    ScratchNum = SelYear;  // the year the backup window restores
    // The backup window answers 1 when a restore replaced the year file.
    const bool replaced = windows::opener().showModal(windows::FormId::Backup1) == 1;
    // The restored year file replaces whatever the sheet showed: the window loads afresh on today.
    // When nothing was restored the sheet and its unsaved rows stay as they were.
    if (replaced) Form_Load();
    platform::letPendingEventsRun();
    Command2->setEnabled(true);
    ShowNormalPointer();
}

// ---- Options menu -----------------------------------------------------------------------------

void Zcalandar1::mToDo_Click()
{
    const int answer = platform::dialogs().message({"Do you want to Import To Do List Items?",
                                                    "To Do List Import Function", platform::Buttons::YesNo,
                                                    platform::Icon::Question});
    ScratchNum = Integer(answer);
    if (answer != platform::Yes) return;
    // Whether there is anything to import is known before the unsaved rows are asked about: with
    // nothing to import, the shown day and its unsaved rows stay as they are.
    QStringList keys;
    if (!ReadToDoImportKeys(keys)) return;
    // Unsaved rows are offered for saving first; a save that failed keeps them, and nothing is imported.
    if (EntriesChanged == 1 && AskSaveBeforeNextAction() == platform::Yes && EntriesChanged == 1) return;
    ImportToDoItems(keys);
}

void Zcalandar1::mOClr_Click() { Command3_Click(); }

void Zcalandar1::mOCopy_Click() { mECopy_Click(); }

void Zcalandar1::mOE_Click() { Command2_Click(); }

void Zcalandar1::mOS_Click() { Command1_Click(); }

// ---- Sort Time --------------------------------------------------------------------------------

void Zcalandar1::Option7_Click(int index)
{
    // The choice the window is created with and the one its load selects are no user's choice:
    // storing them would overwrite the stored one before it is read, or write it back unchanged.
    if (!isLoaded() || LoadingFlag == ApplyingStoredChoice) return;
    platform::letPendingEventsRun();
    const auto option = index == 1 ? data::SortTimeOption::Last : data::SortTimeOption::First;
    if (!data::WriteSortTimeChoice(settings::PlannerSortTimeRec, option)) {
        platform::dialogs().message(
            {"The Sort Time choice could not be saved.\rIt is used until the planner is closed.", "Sort Time",
             platform::Buttons::OKOnly, platform::Icon::Exclamation});
    }
}
