// The main window's commands: big buttons, menus, help, about, web site, keys and popups.

#include "app/main_menu_window.h"

#include "common/shared.h"
#include "platform/services.h"
#include "platform/widgets/window_keys.h"
#include "windows/window_opener.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include <utility>

using namespace shared;

namespace {
// Help topics of the main window.
constexpr int ProgramOverviewTopic = 1000;
// F1 opens this topic instead of the overview while the Background Selector panel is visible; see
// onKeyDown.
constexpr int BackgroundSelectorTopic = 1001;
// Reached only from the Help menu's Backup and Restore item.
constexpr int BackupAndRestoreTopic = 1005;
// The Escape shortcut passes this code to onKeyPress, which compares against the same constant.
constexpr int EscapeKeyAscii = 27;
}  // namespace

// Builds the Options, Program Functions and Help menus on the menu bar. Each action is kept in a
// member so that other members, such as the aboutToShow handlers, can reach it later.
void MainMenuWindow::buildMenus()
{
    QMenuBar* bar = menuBar();
    optionsMenu = bar->addMenu("&Options");
    optionsMenu->setObjectName("optionsMenu");
    backgroundSelectorAction =
        optionsMenu->addAction("&Background Selector", this, [this] { toggleBackgroundSelector(); });
    displayMenu = optionsMenu->addMenu("&Program Display");
    displayMenu->setObjectName("displayMenu");
    // The two display items carry a tick that the handlers set themselves: a click must not
    // toggle it before the handler has looked at it.
    auto tickItem = [this](const char* caption, void (MainMenuWindow::*handler)()) {
        QAction* item = displayMenu->addAction(caption);
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, item, handler] {
            // Qt has already flipped a checkable item's state before triggered fires. Flipping it
            // back restores the state from before the click, so the handler sees the old tick and
            // sets the new one. For example, when an unticked item is clicked, Qt ticks it, this
            // line unticks it, and the handler decides.
            item->setChecked(!item->isChecked());
            (this->*handler)();
        });
        return item;
    };
    fullScreenAction = tickItem("&Full Screen Display", &MainMenuWindow::useFullScreenDisplay);
    smallerScreenAction = tickItem("&Smaller Screen Display", &MainMenuWindow::useSmallerScreenDisplay);
    displayMenu->addSeparator();
    defaultSizeAction = displayMenu->addAction("&Default Screen Size", this, [this] { useDefaultScreenSize(); });
    optionsMenu->addSeparator();
    familyNameAction = optionsMenu->addAction("&Family Name", this, [this] { askFamilyName(); });
    optionsMenu->addSeparator();
    exitAction = optionsMenu->addAction("E&xit", this, [this] { exitProgram(); });
    // updateOptionsMenu and updateDisplayMenu run each time, just before their menu appears.
    connect(optionsMenu, &QMenu::aboutToShow, this, [this] { updateOptionsMenu(); });
    connect(displayMenu, &QMenu::aboutToShow, this, [this] { updateDisplayMenu(); });

    functionsMenu = bar->addMenu("&Program Functions");
    functionsMenu->setObjectName("functionsMenu");
    plannerAction = functionsMenu->addAction("&Quillory", this, [this] { openPlanner(); });
    functionsMenu->addSeparator();
    calendarMakerAction = functionsMenu->addAction("&Calendar Maker", this, [this] { openCalendarMaker(); });
    functionsMenu->addSeparator();
    toDoAction = functionsMenu->addAction("&To Do List", this, [this] { openToDoList(); });

    helpMenu = bar->addMenu("&Help");
    helpMenu->setObjectName("helpMenu");
    overviewAction = helpMenu->addAction("&Program Overview", this, [this] { showOverviewHelp(); });
    helpMenu->addSeparator();
    backupHelpAction = helpMenu->addAction("&Backup and Restore Option", this, [this] { showBackupHelp(); });
    helpMenu->addSeparator();
    aboutAction = helpMenu->addAction("&About Quillory", this, [this] { showAbout(); });
    helpMenu->addSeparator();
    webSiteAction = helpMenu->addAction("&Visit the Quillory Web Site", this, [this] { visitWebSite(); });

    // Reads the action members, so it must come after every addAction above. It gives all thirteen
    // actions object names, through which they can be found by name.
    const std::pair<QAction*, const char*> named[] = {{backgroundSelectorAction, "backgroundSelectorAction"},
                                                      {fullScreenAction, "fullScreenAction"},
                                                      {smallerScreenAction, "smallerScreenAction"},
                                                      {defaultSizeAction, "defaultSizeAction"},
                                                      {familyNameAction, "familyNameAction"},
                                                      {exitAction, "exitAction"},
                                                      {plannerAction, "plannerAction"},
                                                      {calendarMakerAction, "calendarMakerAction"},
                                                      {toDoAction, "toDoAction"},
                                                      {overviewAction, "overviewAction"},
                                                      {backupHelpAction, "backupHelpAction"},
                                                      {aboutAction, "aboutAction"},
                                                      {webSiteAction, "webSiteAction"}};
    for (const auto& [action, name] : named) action->setObjectName(QLatin1String(name));
}

// Maps a big button's index to its command. Indices 1 and 3, and any value above 6, do nothing
// here. The busy pointer goes up before the command and the normal pointer is set after it
// returns. For example, index 6 opens the Calendar Maker between the two.
void MainMenuWindow::onMenuButtonClicked(int index)
{
    shared::showBusyPointer();
    switch (index) {
    case 0: openPlanner(); break;
    case 2: openToDoList(); break;
    case 4: showOverviewHelp(); break;
    case 5: exitProgram(); break;
    case 6: openCalendarMaker(); break;
    default: break;
    }
    shared::showNormalPointer();
}

void MainMenuWindow::openPlanner()
{
    // Opening the planner hides the reminder panel and stops its clock timer. showEvent then finds
    // the panel hidden and does not restart the clock.
    reminderPanel->hide();
    reminderTimer->stop();
    windows::opener().show(windows::WindowId::Planner);
}

void MainMenuWindow::openCalendarMaker()
{
    // Sets the busy pointer itself, so opening from the menu shows it as well as opening from the
    // big button.
    shared::showBusyPointer();
    windows::opener().show(windows::WindowId::CalendarMaker);
}

void MainMenuWindow::openToDoList() { windows::opener().show(windows::WindowId::ToDo); }

void MainMenuWindow::showOverviewHelp() { platform::help().showTopic(ProgramOverviewTopic); }

void MainMenuWindow::showBackupHelp() { platform::help().showTopic(BackupAndRestoreTopic); }

void MainMenuWindow::showAbout()
{
    // showModal blocks until the About box closes, so the status text names the box only while it
    // is open.
    setStatusText("About Quillory");
    windows::opener().showModal(windows::WindowId::About);
    setStatusText("Main Menu");
}

void MainMenuWindow::visitWebSite()
{
    // The normal pointer is set before the browser launch. The status text reports the launch only
    // for the length of the open call.
    shared::showNormalPointer();
    setStatusText("Launching Web Site");
    platform::browser().open(WebSiteAddress);
    setStatusText("Main Menu");
}

// globalPos is in screen coordinates, so callers map from their widget first.
void MainMenuWindow::showOptionsPopup(const QPoint& globalPos) { optionsMenu->popup(globalPos); }

// Dereferences clientArea, reminderPanel, titlePanel and backgroundSelectorPanel, so it must run
// after all four exist.
void MainMenuWindow::buildKeysAndPopups()
{
    // Window shortcuts reach the window whichever of its controls has the focus.
    platform::addWindowKey(this, QKeySequence(Qt::Key_F1), [this] { onKeyDown(Qt::Key_F1); });
    // F1 goes to onKeyDown with its key code and Escape goes to onKeyPress with its character
    // code, matching the form each handler tests.
    platform::addWindowKey(this, QKeySequence(Qt::Key_Escape), [this] { onKeyPress(EscapeKeyAscii); });

    // The Options popup belongs to the window background, the backdrop picture and the reminder
    // panel (whose labels and buttons pass their context menus on to it).
    for (QWidget* area : {clientArea, static_cast<QWidget*>(reminderPanel)}) {
        // With CustomContextMenu, Qt emits customContextMenuRequested with a position in the
        // widget's own coordinates, which the lambda turns into screen coordinates.
        area->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(area, &QWidget::customContextMenuRequested, this,
                [this, area](const QPoint& pos) { showOptionsPopup(area->mapToGlobal(pos)); });
    }
    // The title panel and the Background Selector have none, and must not pass it to the background.
    titlePanel->setContextMenuPolicy(Qt::PreventContextMenu);
    // PreventContextMenu stops the context menu event at this widget. Without it the event would
    // pass up to a parent, where the Options popup would open.
    backgroundSelectorPanel->setContextMenuPolicy(Qt::PreventContextMenu);
}

// F1 is context help: the Background Selector topic while that panel is visible, otherwise the
// program overview. Any other key is ignored.
void MainMenuWindow::onKeyDown(int key)
{
    if (key == Qt::Key_F1)
        platform::help().showTopic(backgroundSelectorPanel->isVisible() ? BackgroundSelectorTopic
                                                                        : ProgramOverviewTopic);
}

// Only the Esc code acts; every other character is ignored.
void MainMenuWindow::onKeyPress(int keyAscii)
{
    // Esc always asks the exit question, whatever panel is open.
    if (keyAscii == EscapeKeyAscii) exitProgram();
}
