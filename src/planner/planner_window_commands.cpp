// The planner window's command surface: menus, side toolbar, Esc and Help, the right-button
// pop-up, the edit-command and row-box states, the Utilities menu, the to-do import question
// and the Sort Time choice.

#include "planner/planner_window.h"

#include "common/settings_store.h"
#include "common/shared.h"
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

using namespace shared;

namespace {

// Commands whose windows and panels are not built yet. Their menu items and side buttons stay
// in their places but disabled, whatever the state of the day, until these become true.
constexpr bool BackupWindowBuilt = true;  // Utilities > Backup, Restore

// A box's own enabled flag, apart from its containers'.
bool enabledFlag(const QWidget* w) { return !w->testAttribute(Qt::WA_ForceDisabled); }


}  // namespace

// ---- Menus and side toolbar -------------------------------------------------------------------

void PlannerWindow::buildMenus()
{
    QMenuBar* bar = menuBar();
    auto item = [this](QMenu* menu, const char* name, const char* caption, void (PlannerWindow::*handler)() = nullptr) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(name);
        if (handler)
            connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        else
            a->setEnabled(false);  // its command is not built yet
        return a;
    };

    optionsMenu = bar->addMenu("&Options");
    optionsMenu->setObjectName("optionsMenu");
    gridBackgroundAction = item(optionsMenu, "gridBackgroundAction", "Grid &Background Selector",
                                &PlannerWindow::toggleGridBackgroundSelector);
    gridBackgroundAction->setEnabled(false);  // offered while the month list is shown
    panelColorAction = item(optionsMenu, "panelColorAction", "Panel C&olor", &PlannerWindow::choosePanelColor);
    textColorAction = item(optionsMenu, "textColorAction", "&Text Color", &PlannerWindow::chooseTextColor);
    optionsMenu->addSeparator();
    viewMonthAction = item(optionsMenu, "viewMonthAction", "&View Entire Month", &PlannerWindow::toggleMonthList);
    viewMonthAction->setCheckable(true);  // checked while the month list is shown
    clearEntriesAction =
        item(optionsMenu, "clearEntriesAction", "Clear &Entries", &PlannerWindow::onClearEntriesTriggered);
    optionsMenu->addSeparator();
    optionsCopyAction = item(optionsMenu, "optionsCopyAction", "&Copy", &PlannerWindow::onOptionsCopyTriggered);
    optionsCopyAction->setVisible(false);  // offered by the right-button pop-up only
    printOptionsAction = item(optionsMenu, "printOptionsAction", "&Print Options", &PlannerWindow::openPrintOptions);
    saveAction = item(optionsMenu, "saveAction", "&Save", &PlannerWindow::onSaveTriggered);
    spellingAction = item(optionsMenu, "spellingAction", "Spelling Chec&k", &PlannerWindow::onSpellingTriggered);
    optionsMenu->addSeparator();
    calendarOptionsAction =
        item(optionsMenu, "calendarOptionsAction", "Calendar &Display Options", &PlannerWindow::openCalendarOptions);
    optionsMenu->addSeparator();
    importToDoAction = item(optionsMenu, "importToDoAction", "Import To Do List Items", &PlannerWindow::importToDoList);
    optionsMenu->addSeparator();
    exitAction = item(optionsMenu, "exitAction", "E&xit", &PlannerWindow::onExitTriggered);

    editMenu = bar->addMenu("&Edit");
    editMenu->setObjectName("editMenu");
    copyAction = item(editMenu, "copyAction", "&Copy", &PlannerWindow::copyToClipboard);
    editMenu->addSeparator();
    copyDayAction =
        item(editMenu, "copyDayAction", "C&opy all entries for pasteing to another day", &PlannerWindow::copyDay);
    pasteDayAction = item(editMenu, "pasteDayAction", "&Paste all entries from another day", &PlannerWindow::pasteDay);
    pasteDayAction->setEnabled(false);  // until a day with entries has been copied

    utilitiesMenu = bar->addMenu("&Utilities");
    utilitiesMenu->setObjectName("utilitiesMenu");
    backupAction =
        item(utilitiesMenu, "backupAction", "&Backup Selected Year File to Disk", &PlannerWindow::backupYearFileToDisk);
    restoreAction = item(utilitiesMenu, "restoreAction", "&Restore Selected Year File from Disk",
                         &PlannerWindow::restoreYearFileFromDisk);
    // The backup window is not built yet: both items stay disabled until it is.
    backupAction->setEnabled(BackupWindowBuilt);
    restoreAction->setEnabled(BackupWindowBuilt);
    connect(utilitiesMenu, &QMenu::aboutToShow, this, [this] { updateUtilitiesMenu(); });

    // Help is a command of the menu bar itself, with no menu under it.
    helpAction = bar->addAction("&Help");
    helpAction->setObjectName("helpAction");
    connect(helpAction, &QAction::triggered, this, [this] { showHelp(); });
}

void PlannerWindow::buildSideToolbar()
{
    leftToolbar = new QToolBar(this);
    leftToolbar->setObjectName("leftToolbar");
    leftToolbar->setMovable(false);
    addToolBar(Qt::LeftToolBarArea, leftToolbar);

    const char* captions[] = {"Grid Background Selector",
                              "Panel Color",
                              "Text Color",
                              "View Entire Month",
                              "Clear Entries",
                              "Copy",
                              "Print Options",
                              "Calendar Display Options",
                              "Help",
                              "Exit"};
    for (int i = 0; i < int(sideButtons.size()); ++i) {
        sideButtons[i] = leftToolbar->addAction(captions[i]);
        sideButtons[i]->setToolTip(captions[i]);
        connect(sideButtons[i], &QAction::triggered, this, [this, i] {
            // The print options take the whole page: the toolbar only answers with a beep.
            if (isShown(printOptions)) {
                platform::sound().beep();
                return;
            }
            switch (i) {
            case 0: toggleGridBackgroundSelector(); break;
            case 1: choosePanelColor(); break;
            case 2: chooseTextColor(); break;
            case 3: toggleMonthList(); break;
            case 4: onClearEntriesTriggered(); break;
            case 5: copyToClipboard(); break;
            case 6: openPrintOptions(); break;
            case 7: isShown(calendarOptionsPanel) ? closeCalendarOptions() : openCalendarOptions(); break;
            case 8: showHelp(); break;
            case 9: onExitTriggered(); break;
            default: break;
            }
        });
    }
    for (int i = 0; i < int(sideButtons.size()); ++i) sideButtons[i]->setEnabled(sideButtonOffered(i));
    // Side toolbars are hidden in every window's layout.
    leftToolbar->hide();
}

bool PlannerWindow::sideButtonOffered(int i) const
{
    // The grid background selector is offered while the month list is shown, as its menu item is.
    return i != 0 || gridBackgroundAction->isEnabled();
}

// ---- Keys and the pop-up ----------------------------------------------------------------------

QList<QWidget*> PlannerWindow::optionsPopupControls()
{
    return {this,
            clientArea,
            backdropImage,
            mainPanel,
            dayPage,
            monthListPanel,
            saveButton,
            exitButton,
            clearButton,
            viewMonthButton,
            closeMonthListButton,
            printMonthButton,
            printOptionsButton,
            datePicker,
            monthList};
}

void PlannerWindow::buildKeysAndPopups()
{
    // Esc and F1 act whichever of the window's controls has the focus, the row boxes included.
    platform::addWindowKey(this, QKeySequence(Qt::Key_Escape), [this] { handleEscapeKey(); });
    platform::addWindowKey(this, QKeySequence(Qt::Key_F1), [this] { showContextHelp(); });

    // The right button opens the Options pop-up over these controls only. Every other control
    // either has its own menu (the row boxes) or passes the request up to a container that drops it.
    routeContextMenus(optionsPopupControls(),
                      [this](QWidget* control, const QPoint& pos) { offerOptionsPopup(control, pos); });
}

bool PlannerWindow::offersOptionsPopup(const QWidget* control)
{
    return offersPopupOver(control, optionsPopupControls(), {datePicker, monthList});
}

void PlannerWindow::offerOptionsPopup(QWidget* control, const QPoint& pos)
{
    // A container also hears the requests its other controls pass up (a label, a disabled box):
    // only a point on the container itself or inside one of the pop-up's own controls opens it.
    // A disabled button takes the click itself and opens nothing.
    if (const QWidget* under = control->childAt(pos); under && !offersOptionsPopup(under)) return;
    popupSource_ = RightButtonPopup;
    // The grid reports the point in its cell area.
    showOptionsPopup(control == monthList ? monthList->viewport()->mapToGlobal(pos) : control->mapToGlobal(pos));
}

// ---- Command states ---------------------------------------------------------------------------

// The edit command set, in the order in which it is switched.
void PlannerWindow::switchEditCommands(bool on)
{
    viewMonthButton->setEnabled(on);
    saveButton->setEnabled(on);
    clearButton->setEnabled(on);
    sideButtons[4]->setEnabled(on);
    optionsCopyAction->setEnabled(on);
    copyAction->setEnabled(on);
    clearEntriesAction->setEnabled(on);
    saveAction->setEnabled(on);
    viewMonthAction->setEnabled(on);
}

void PlannerWindow::disableEditCommands() { switchEditCommands(false); }

void PlannerWindow::enableEditCommands() { switchEditCommands(true); }

void PlannerWindow::lockRowBoxes()
{
    if (!enabledFlag(timeBoxes[0])) return;
    platform::dialogs().message({"Please select a Day before entering data!", "Data Entry", platform::Buttons::OKOnly,
                                 platform::Icon::Information});
    for (int r = 0; r < Rows; ++r) {
        timeBoxes[r]->setEnabled(false);
        entryBoxes[r]->setEnabled(false);
    }
    if (exitButton->isVisible()) exitButton->setFocus();
}

void PlannerWindow::unlockRowBoxes()
{
    if (enabledFlag(timeBoxes[0])) return;
    for (int r = 0; r < Rows; ++r) {
        timeBoxes[r]->setEnabled(true);
        entryBoxes[r]->setEnabled(true);
    }
    exitButton->setFocus();
}

// ---- Pop-up, keys and help --------------------------------------------------------------------

void PlannerWindow::showOptionsPopup(const QPoint& globalPos)
{
    if (isShown(calendarOptionsPanel) || isShown(printOptions)) return;
    optionsCopyAction->setVisible(copyAction->isEnabled() && popupSource_ == RightButtonPopup);
    popupSource_ = 0;
    optionsMenu->exec(globalPos);
    // The window outlives its own closing, so Copy is hidden again even when the chosen item was
    // Exit: left visible it would show on the menu bar's Options menu at the next opening.
    optionsCopyAction->setVisible(false);
    exitFlag_ = 0;
}

void PlannerWindow::handleEscapeKey()
{
    // Esc closes the panel in front, one at a time: an enlarged preview first goes back to its
    // normal size.
    if (printOptions->handleEscapeKey()) return;
    if (isShown(gridSelectorPanel)) {
        onSelectorButtonClicked(3);  // the grid background selector's "&Cancel"
        return;
    }
    if (isShown(monthListPanel)) {
        closeMonthList();
        return;
    }
    if (isShown(calendarOptionsPanel)) {
        closeCalendarOptions();
        return;
    }
    onExitTriggered();
}

int PlannerWindow::helpTopic() const
{
    return isShown(printOptions) ? print::PrintOptionsPanel::HelpTopic : PlannerTopic;
}

void PlannerWindow::showContextHelp() { platform::help().showTopic(helpTopic()); }

void PlannerWindow::showHelp() { platform::help().showTopic(helpTopic()); }

// ---- Utilities --------------------------------------------------------------------------------

bool PlannerWindow::yearFileHoldsData() const
{
    const QFileInfo file(platform::ProgramFolder::path(data::plannerYearFile(LoadedYear)));
    return file.isFile() && file.size() > 0;
}

void PlannerWindow::updateUtilitiesMenu()
{
    scratchText_ = data::plannerYearFile(LoadedYear);
    // The backup is offered only for a year file that holds data; the restore always.
    backupAction->setEnabled(BackupWindowBuilt && yearFileHoldsData());
    restoreAction->setEnabled(BackupWindowBuilt);
}

void PlannerWindow::backupYearFileToDisk()
{
    const int answer = entriesChanged_ == 1 ? askSaveBeforeNextAction() : 0;
    windows::opener().showBackup(
        {windows::BackupRequest::File::PlannerYear, windows::BackupRequest::Action::Backup, SelYear});
    // The save question emptied the rows: show the day again, so that nothing typed into the
    // empty sheet can be saved over the day's stored entries. A save that failed kept the rows.
    if (answer != 0 && entriesChanged_ == 0) loadDay();
    runActivation();
    shared::showNormalPointer();
}

void PlannerWindow::restoreYearFileFromDisk()
{
    // The backup window answers 1 when a restore replaced the year file.
    const bool replaced = windows::opener().showBackup({windows::BackupRequest::File::PlannerYear,
                                                        windows::BackupRequest::Action::Restore, SelYear})
                          == 1;
    // The restored year file replaces whatever the sheet showed: the window loads afresh on today.
    // When nothing was restored the sheet and its unsaved rows stay as they were.
    if (replaced) onLoad();
    // Back from the backup window, whatever it did: the window is laid out and shown as on any
    // return to it, its backdrop picture over the window as it now is.
    runActivation();
    platform::letPendingEventsRun();
    exitButton->setEnabled(true);
    shared::showNormalPointer();
}

// ---- Options menu -----------------------------------------------------------------------------

void PlannerWindow::importToDoList()
{
    const int answer =
        platform::dialogs().message({"Do you want to Import To Do List Items?", "To Do List Import Function",
                                     platform::Buttons::YesNo, platform::Icon::Question});
    if (answer != platform::Yes) return;
    // Whether there is anything to import is known before the unsaved rows are asked about: with
    // nothing to import, the shown day and its unsaved rows stay as they are.
    QStringList keys;
    if (!readToDoImportKeys(keys)) return;
    // Unsaved rows are offered for saving first; a save that failed keeps them, and nothing is imported.
    if (entriesChanged_ == 1 && askSaveBeforeNextAction() == platform::Yes && entriesChanged_ == 1) return;
    importToDoItems(keys);
}

void PlannerWindow::onClearEntriesTriggered() { clearEntries(); }

void PlannerWindow::onOptionsCopyTriggered() { copyToClipboard(); }

void PlannerWindow::onExitTriggered() { exitWindow(); }

void PlannerWindow::onSaveTriggered() { saveDay(); }

// ---- Sort Time --------------------------------------------------------------------------------

void PlannerWindow::chooseSortTime(int index)
{
    // The choice the window is created with and the one its load selects are no user's choice:
    // storing them would overwrite the stored one before it is read, or write it back unchanged.
    if (!isLoaded() || loadingFlag_ == ApplyingStoredChoice) return;
    platform::letPendingEventsRun();
    const auto option = index == 1 ? data::SortTimeOption::Last : data::SortTimeOption::First;
    if (!data::writeSortTimeChoice(settings::PlannerSortTimeRec, option)) {
        platform::dialogs().message(
            {"The Sort Time choice could not be saved.\rIt is used until the planner is closed.", "Sort Time",
             platform::Buttons::OKOnly, platform::Icon::Exclamation});
    }
}
