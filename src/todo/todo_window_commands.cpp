// The to-do window's command surface: button bar, menus, side toolbars, Esc, Delete and Help, the
// right-button pop-up and the command states.

#include "todo/todo_window.h"

#include "common/shared.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/month_view.h"
#include "platform/widgets/window_geometry.h"
#include "platform/widgets/window_keys.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>

using namespace shared;
using Highlight = platform::Grid::Highlight;

// ---- Button bar -------------------------------------------------------------------------------

void ToDoWindow::buildButtonBar()
{
    // Index, caption; placed in two rows in the order of the bar.
    const char* captions[] = {
        "E&xit", "&Delete Item fm File", "&Add to To Do Grid", "&Delete Item from Grid", "&Print Options",
        "&Save", "&Clear Grid"};
    for (int i = 0; i < int(barButtons.size()); ++i) {
        barButtons[i] = new QPushButton(captions[i], sectionPanels[3]);
        barButtons[i]->setObjectName(QString("barButtons_%1").arg(i));
        barButtons[i]->setAutoDefault(true);  // Enter clicks the button that has the focus
        barButtons[i]->installEventFilter(this);
        connect(barButtons[i], &QPushButton::clicked, this, [this, i] { onBarButtonClicked(i); });
    }
    spellingButton = new QPushButton("Spelling Chec&k", sectionPanels[3]);
    spellingButton->setObjectName("spellingButton");
    connect(spellingButton, &QPushButton::clicked, this, [this] { checkSpelling(); });
    // Left to right: the item commands, the grid commands, then Exit.
    QPushButton* order[] = {barButtons[2], barButtons[1], barButtons[3],  barButtons[6],
                            barButtons[5], barButtons[4], spellingButton, barButtons[0]};
    for (int k = 0; k < 8; ++k) platform::placeTwips(order[k], 120 + (k % 4) * 2540, 90 + (k / 4) * 450, 2480, 390);
    // Buttons 1 and 2 wait for a name; the rest follow the grid's state.
    barButtons[1]->setEnabled(false);
    barButtons[2]->setEnabled(false);
    barButtons[3]->setEnabled(false);
    clearGridOn_ = true;  // on in the design; the activation switches it off for an empty grid
}

void ToDoWindow::switchSaveCommands(bool on)
{
    clearGridOn_ = on;
    barButtons[6]->setEnabled(on);
    barButtons[5]->setEnabled(on);
    saveAction->setEnabled(on);
    clearGridAction->setEnabled(on);
}

void ToDoWindow::switchRowCommands(bool on)
{
    rowCommandsOn_ = on;
    barButtons[3]->setEnabled(on);
    deleteRowAction->setEnabled(on);
}

void ToDoWindow::focusButton(QPushButton* button)
{
    if (button->isEnabled() && button->isVisible())
        button->setFocus();
    else if (button->isEnabled() && !isVisible())
        button->setFocus();
}

void ToDoWindow::onBarButtonClicked(int index)
{
    hideDatePicker();
    switch (index) {
    case 0: exitWindow(); break;
    case 1: deleteItemName(); break;
    case 2: addItemToGrid(); break;
    case 3: deleteRow(); break;
    case 4: openListReport(); break;
    case 5: std::ignore = saveToDoFile(); break;  // a failure has been told
    case 6: clearGrid(); break;
    default: break;
    }
}

void ToDoWindow::onBarButtonFocused(int)
{
    if (itemBox->palette().color(QPalette::Base) == QColor(255, 255, 0)) setEntryBackground(entryNormalBackground());
    if (gridChanged_ == 1 && !clearGridOn()) switchSaveCommands(true);
    if (selectedRow_ == NoRowSelected) {
        selectedRow_ = 0;
        toDoGrid->setHighlight(Highlight::Never);
    }
}

// ---- Menus and side toolbars ------------------------------------------------------------------

void ToDoWindow::buildMenus()
{
    QMenuBar* bar = menuBar();
    auto item = [this](QMenu* menu, const char* name, const char* caption, bool built,
                       void (ToDoWindow::*handler)() = nullptr) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(name);
        if (handler) connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        a->setEnabled(built);
        return a;
    };

    optionsMenu = bar->addMenu("&Options");
    optionsMenu->setObjectName("optionsMenu");
    gridBackgroundAction = item(optionsMenu, "gridBackgroundAction", "Grid &Background Selector", true,
                                &ToDoWindow::toggleGridBackgroundSelector);
    textColorAction = item(optionsMenu, "textColorAction", "Grid &Text  Color", true, &ToDoWindow::chooseTextColor);
    panelColorAction = item(optionsMenu, "panelColorAction", "Panel &Color", true, &ToDoWindow::choosePanelColor);
    optionsMenu->addSeparator();
    deleteRowAction = item(optionsMenu, "deleteRowAction", "&Delete Item fm Grid", false,
                           &ToDoWindow::deleteRow);  // off in the design
    clearGridAction = item(optionsMenu, "clearGridAction", "&Clear Grid", true, &ToDoWindow::clearGrid);
    insertRowAction = item(optionsMenu, "insertRowAction", "&Insert New Row", true, &ToDoWindow::insertRow);
    optionsMenu->addSeparator();
    worksheetAction = item(optionsMenu, "worksheetAction", "Print To Do &Worksheet", true, &ToDoWindow::openWorksheet);
    optionsMenu->addSeparator();
    optionsCopyAction = item(optionsMenu, "optionsCopyAction", "Cop&y", true, &ToDoWindow::onOptionsCopyTriggered);
    optionsCopyAction->setVisible(false);  // offered by the right-button pop-up only
    printOptionsAction = item(optionsMenu, "printOptionsAction", "&Print Options", true, &ToDoWindow::openListReport);
    saveAction = item(optionsMenu, "saveAction", "&Save", true, &ToDoWindow::onSaveTriggered);
    spellingAction = item(optionsMenu, "spellingAction", "Spelling Chec&k", true, &ToDoWindow::onSpellingTriggered);
    optionsMenu->addSeparator();
    exitAction = item(optionsMenu, "exitAction", "E&xit", true, &ToDoWindow::exitWindow);
    connect(optionsMenu, &QMenu::aboutToShow, this, [this] { updateOptionsMenu(); });

    editMenu = bar->addMenu("&Edit");
    editMenu->setObjectName("editMenu");
    copyAction = item(editMenu, "copyAction", "&Copy", true, &ToDoWindow::copyToClipboard);
    connect(editMenu, &QMenu::aboutToShow, this, [this] { updateEditMenu(); });

    utilitiesMenu = bar->addMenu("&Utilities");
    utilitiesMenu->setObjectName("utilitiesMenu");
    backupAction = item(utilitiesMenu, "backupAction", "&Backup To Do File to Disk", BackupWindowBuilt,
                        &ToDoWindow::backupToDoFileToDisk);
    restoreAction = item(utilitiesMenu, "restoreAction", "&Restore To Do File from Disk", BackupWindowBuilt,
                         &ToDoWindow::restoreToDoFileFromDisk);
    utilitiesMenu->addSeparator();
    exportAction = item(utilitiesMenu, "exportAction", "Export File in Excel/Spreadsheet Format", true,
                        &ToDoWindow::openExportPanel);
    connect(utilitiesMenu, &QMenu::aboutToShow, this, [this] { updateUtilitiesMenu(); });

    // Help is a command of the menu bar itself, with no menu under it.
    helpAction = bar->addAction("&Help");
    helpAction->setObjectName("helpAction");
    connect(helpAction, &QAction::triggered, this, [this] { showHelp(); });
}

void ToDoWindow::buildSideToolbars()
{
    leftToolbar = new QToolBar(this);
    leftToolbar->setObjectName("leftToolbar");
    leftToolbar->setMovable(false);
    addToolBar(Qt::LeftToolBarArea, leftToolbar);
    rightToolbar = new QToolBar(this);
    rightToolbar->setObjectName("rightToolbar");
    rightToolbar->setMovable(false);
    addToolBar(Qt::RightToolBarArea, rightToolbar);
    rightToolbar->addAction(QString());  // its one button, without picture or text

    const char* captions[] = {"Grid Background Selector",
                              "Grid Text Color",
                              "Panel Color",
                              "Insert New Row",
                              "Copy",
                              "Print To Do Worksheet",
                              "Print Options",
                              "Help",
                              "Exit"};
    for (int i = 0; i < int(sideButtons.size()); ++i) {
        sideButtons[i] = leftToolbar->addAction(captions[i]);
        sideButtons[i]->setObjectName(QStringLiteral("sideButtons_%1").arg(i));
        sideButtons[i]->setToolTip(captions[i]);
        connect(sideButtons[i], &QAction::triggered, this, [this, i] {
            // The print options take the whole page: the toolbar only answers with a beep.
            if (isShown(printOptions)) {
                platform::sound().beep();
                return;
            }
            if (i == 0) toggleGridBackgroundSelector();
            if (i == 1) chooseTextColor();
            if (i == 2) choosePanelColor();
            if (i == 3) insertRow();
            if (i == 4) copyToClipboard();
            if (i == 5) openWorksheet();
            if (i == 6) openListReport();
            if (i == 7) showHelp();
            if (i == 8) exitWindow();
        });
    }
    // Side toolbars are hidden in every window's layout.
    leftToolbar->hide();
    rightToolbar->hide();
}

void ToDoWindow::updateOptionsMenu()
{
    hideDatePicker();
    const bool picked = toDoGrid->highlight() != Highlight::Never;
    insertRowAction->setEnabled(picked);
    sideButtons[3]->setEnabled(picked);
}

void ToDoWindow::updateEditMenu()
{
    hideDatePicker();
    toDoGrid->setCurrentCell(1, 1);
    copyAction->setEnabled(!toDoGrid->text().isEmpty());
}

// ---- Keys, help and the pop-up ----------------------------------------------------------------

QList<QWidget*> ToDoWindow::optionsPopupControls()
{
    QList<QWidget*> controls{this, clientArea, backdropImage, dateLabel, mainPanel, toDoGrid, datePicker};
    for (QFrame* p : sectionPanels) controls << p;
    for (QPushButton* b : barButtons) controls << b;
    return controls;
}

void ToDoWindow::buildKeysAndPopups()
{
    // Esc, F1 and Delete act whichever of the window's controls has the focus; a text box keeps
    // its own Delete, so the window's Delete runs only while none has the focus.
    platform::addWindowKey(this, QKeySequence(Qt::Key_Escape), [this] { handleEscapeKey(); });
    platform::addWindowKey(this, QKeySequence(Qt::Key_F1), [this] { showContextHelp(); });
    platform::addWindowKey(this, QKeySequence(Qt::Key_Delete), [this] { handleDeleteKey(); });

    // The right button opens the Options pop-up over these controls only.
    routeContextMenus(optionsPopupControls(),
                      [this](QWidget* control, const QPoint& pos) { offerOptionsPopup(control, pos); });
}

bool ToDoWindow::offersOptionsPopup(const QWidget* control)
{
    return offersPopupOver(control, optionsPopupControls(), {datePicker, toDoGrid});
}

void ToDoWindow::offerOptionsPopup(QWidget* control, const QPoint& pos)
{
    // A container also hears the requests its other controls pass up: only a point on the
    // container itself or inside one of the pop-up's own controls opens it.
    if (control != toDoGrid) {
        if (const QWidget* under = control->childAt(pos); under && !offersOptionsPopup(under)) return;
    }
    const QPoint global = control == toDoGrid ? toDoGrid->viewport()->mapToGlobal(pos) : control->mapToGlobal(pos);
    showOptionsPopup(global);
}

void ToDoWindow::showOptionsPopup(const QPoint& globalPos)
{
    if (isShown(printOptions)) return;
    toDoGrid->setCurrentCell(1, 1);
    optionsCopyAction->setVisible(!toDoGrid->text().isEmpty());
    optionsMenu->exec(globalPos);
    // Exit chosen from the pop-up has closed the window: none of its controls is touched.
    if (exitFlag_ == 0) optionsCopyAction->setVisible(false);
    exitFlag_ = 0;
}

void ToDoWindow::handleEscapeKey()
{
    // Esc closes the panel in front, one at a time.
    if (isShown(exportPanel)) {
        closeExportPanel();
        return;
    }
    if (printOptions->handleEscapeKey()) return;
    if (isShown(gridSelectorPanel)) {
        onSelectorButtonClicked(3);  // the grid background selector's "&Cancel"
        return;
    }
    onBarButtonClicked(0);
}

void ToDoWindow::handleDeleteKey()
{
    if (isShown(printOptions)) return;  // the picked cell lies hidden behind the print options
    QWidget* focus = QApplication::focusWidget();
    if (qobject_cast<QLineEdit*>(focus) || qobject_cast<QComboBox*>(focus) || qobject_cast<QAbstractSpinBox*>(focus))
        return;
    if (toDoGrid->highlight() != Highlight::Always || editColumn_ < 1) return;
    if (!toDoGrid->setCurrentCell(editRow_, editColumn_)) return;
    toDoGrid->setText(QString());
    toDoGrid->setCol(1);
    editColumn_ = 0;
    gridChanged_ = 1;
    hideDatePicker();
    toDoGrid->setHighlight(Highlight::Never);
    focusButton(barButtons[0]);
}

int ToDoWindow::helpTopic() const { return isShown(printOptions) ? print::PrintOptionsPanel::HelpTopic : ToDoTopic; }

void ToDoWindow::showContextHelp() { platform::help().showTopic(helpTopic()); }

void ToDoWindow::showHelp()
{
    hideDatePicker();
    platform::help().showTopic(helpTopic());
}
