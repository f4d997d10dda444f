// The to-do window's command surface: button bar, menus, side toolbars, Esc, Delete and Help, the
// right-button pop-up and the command states.

#include "todo/todo1.h"

#include "common/common1.h"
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

using namespace Common1;
using Highlight = platform::Grid::Highlight;

namespace {

// A panel "is shown" by its own visibility flag, whether or not the window is on screen.
bool shown(const QWidget* panel) { return panel && !panel->isHidden(); }

}  // namespace

// ---- Button bar -------------------------------------------------------------------------------

void ToDo1::buildButtonBar()
{
    // Index, caption; placed in two rows in the order of the bar.
    const char* captions[] = {"E&xit",        "&Delete Item fm File", "&Add to To Do Grid", "&Delete Item from Grid",
                              "&Print Options", "&Save",              "&Clear Grid"};
    for (int i = 0; i < int(Command1.size()); ++i) {
        Command1[i] = new QPushButton(captions[i], Panel3D2[3]);
        Command1[i]->setObjectName(QString("Command1_%1").arg(i));
        Command1[i]->setAutoDefault(true);  // Enter clicks the button that has the focus
        Command1[i]->installEventFilter(this);
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    Command6 = new QPushButton("Spelling Chec&k", Panel3D2[3]);
    Command6->setObjectName("Command6");
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    // Left to right: the item commands, the grid commands, then Exit.
    QPushButton* order[] = {Command1[2], Command1[1], Command1[3], Command1[6],
                            Command1[5], Command1[4], Command6,    Command1[0]};
    for (int k = 0; k < 8; ++k) platform::placeTwips(order[k], 120 + (k % 4) * 2540, 90 + (k / 4) * 450, 2480, 390);
    // Buttons 1 and 2 wait for a name; the rest follow the grid's state.
    Command1[1]->setEnabled(false);
    Command1[2]->setEnabled(false);
    Command1[3]->setEnabled(false);
    clearGridOn_ = true;  // on in the design; the activation switches it off for an empty grid
}

void ToDo1::switchSaveCommands(bool on)
{
    clearGridOn_ = on;
    Command1[6]->setEnabled(on);
    Command1[5]->setEnabled(on);
    mOS->setEnabled(on);
    mOCl->setEnabled(on);
}

void ToDo1::switchRowCommands(bool on)
{
    rowCommandsOn_ = on;
    Command1[3]->setEnabled(on);
    mODel->setEnabled(on);
}

void ToDo1::focusButton(QPushButton* button)
{
    if (button->isEnabled() && button->isVisible()) button->setFocus();
    else if (button->isEnabled() && !isVisible()) button->setFocus();
}

void ToDo1::Command1_Click(int index)
{
    HideDatePicker();
    switch (index) {
    case 0: mOEx_Click(); break;
    case 1: DeleteItemName(); break;
    case 2: AddItemToGrid(); break;
    case 3: mODel_Click(); break;
    case 4: mOPrt_Click(); break;
    case 5: std::ignore = SaveToDoFile(); break;  // a failure has been told
    case 6: mOCl_Click(); break;
    default: break;
    }
}

void ToDo1::Command1_GotFocus(int)
{
    if (Text1[0]->palette().color(QPalette::Base) == QColor(255, 255, 0)) setEntryBackground(entryNormalBackground());
    if (GridChanged == 1 && !clearGridOn()) switchSaveCommands(true);
    if (SelectedRow == NoRowSelected) {
        SelectedRow = 0;
        VSGd1->setHighlight(Highlight::Never);
    }
}

// ---- Menus and side toolbars ------------------------------------------------------------------

void ToDo1::buildMenus()
{
    QMenuBar* bar = menuBar();
    auto item = [this](QMenu* menu, const char* name, const char* caption, bool built,
                       void (ToDo1::*handler)() = nullptr) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(name);
        if (handler) connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        a->setEnabled(built);
        return a;
    };

    mO = bar->addMenu("&Options");
    mO->setObjectName("mO");
    mOBC = item(mO, "mOBC", "Grid &Background Selector", true, &ToDo1::mOBC_Click);
    mOTC = item(mO, "mOTC", "Grid &Text  Color", true, &ToDo1::mOTC_Click);
    mOC = item(mO, "mOC", "Panel &Color", true, &ToDo1::mOC_Click);
    mO->addSeparator();
    mODel = item(mO, "mODel", "&Delete Item fm Grid", false, &ToDo1::mODel_Click);  // off in the design
    mOCl = item(mO, "mOCl", "&Clear Grid", true, &ToDo1::mOCl_Click);
    mOIN = item(mO, "mOIN", "&Insert New Row", true, &ToDo1::mOIN_Click);
    mO->addSeparator();
    mOW = item(mO, "mOW", "Print To Do &Worksheet", true, &ToDo1::mOW_Click);
    mO->addSeparator();
    mOCopy = item(mO, "mOCopy", "Cop&y", true, &ToDo1::mOCopy_Click);
    mOCopy->setVisible(false);  // offered by the right-button pop-up only
    mOPrt = item(mO, "mOPrt", "&Print Options", true, &ToDo1::mOPrt_Click);
    mOS = item(mO, "mOS", "&Save", true, &ToDo1::mOS_Click);
    mOSpell = item(mO, "mOSpell", "Spelling Chec&k", true, &ToDo1::mOSpell_Click);
    mO->addSeparator();
    mOEx = item(mO, "mOEx", "E&xit", true, &ToDo1::mOEx_Click);
    connect(mO, &QMenu::aboutToShow, this, [this] { mO_Click(); });

    mE1 = bar->addMenu("&Edit");
    mE1->setObjectName("mE1");
    mECopy = item(mE1, "mECopy", "&Copy", true, &ToDo1::mECopy_Click);
    connect(mE1, &QMenu::aboutToShow, this, [this] { mE1_Click(); });

    mU = bar->addMenu("&Utilities");
    mU->setObjectName("mU");
    mUB = item(mU, "mUB", "&Backup To Do File to Disk", BackupWindowBuilt, &ToDo1::mUB_Click);
    mUR = item(mU, "mUR", "&Restore To Do File from Disk", BackupWindowBuilt, &ToDo1::mUR_Click);
    mU->addSeparator();
    mUExcel = item(mU, "mUExcel", "Export File in Excel/Spreadsheet Format", true, &ToDo1::mUExcel_Click);
    connect(mU, &QMenu::aboutToShow, this, [this] { mU_Click(); });

    // Help is a command of the menu bar itself, with no menu under it.
    mH = bar->addAction("&Help");
    mH->setObjectName("mH");
    connect(mH, &QAction::triggered, this, [this] { mH_Click(); });
}

void ToDo1::buildSideToolbars()
{
    Toolbar2 = new QToolBar(this);
    Toolbar2->setObjectName("Toolbar2");
    Toolbar2->setMovable(false);
    addToolBar(Qt::LeftToolBarArea, Toolbar2);
    Toolbar3 = new QToolBar(this);
    Toolbar3->setObjectName("Toolbar3");
    Toolbar3->setMovable(false);
    addToolBar(Qt::RightToolBarArea, Toolbar3);
    Toolbar3->addAction(QString());  // its one button, without picture or text

    const char* captions[] = {"Grid Background Selector", "Grid Text Color", "Panel Color",   "Insert New Row",
                              "Copy",                     "Print To Do Worksheet", "Print Options", "Help", "Exit"};
    for (int i = 0; i < int(SideButtons.size()); ++i) {
        SideButtons[i] = Toolbar2->addAction(captions[i]);
        SideButtons[i]->setToolTip(captions[i]);
        connect(SideButtons[i], &QAction::triggered, this, [this, i] {
            // The print options take the whole page: the toolbar only answers with a beep.
            if (shown(SSPanel80)) {
                platform::sound().beep();
                return;
            }
            if (i == 0) mOBC_Click();
            if (i == 1) mOTC_Click();
            if (i == 2) mOC_Click();
            if (i == 3) mOIN_Click();
            if (i == 4) mECopy_Click();
            if (i == 5) mOW_Click();
            if (i == 6) mOPrt_Click();
            if (i == 7) mH_Click();
            if (i == 8) mOEx_Click();
        });
    }
    // Side toolbars are hidden in every window's layout.
    Toolbar2->hide();
    Toolbar3->hide();
}

void ToDo1::mO_Click()
{
    HideDatePicker();
    const bool picked = VSGd1->highlight() != Highlight::Never;
    mOIN->setEnabled(picked);
    SideButtons[3]->setEnabled(picked);
}

void ToDo1::mE1_Click()
{
    HideDatePicker();
    VSGd1->setCurrentCell(1, 1);
    mECopy->setEnabled(!VSGd1->text().isEmpty());
}

// ---- Keys, help and the pop-up ----------------------------------------------------------------

QList<QWidget*> ToDo1::optionsPopupControls()
{
    QList<QWidget*> controls{this, FormArea, Image1, Label7, Panel3D1, VSGd1, MonthView1};
    for (QFrame* p : Panel3D2) controls << p;
    for (QPushButton* b : Command1) controls << b;
    return controls;
}

void ToDo1::buildKeysAndPopups()
{
    // Esc, F1 and Delete act whichever of the window's controls has the focus; a text box keeps
    // its own Delete, so the window's Delete runs only while none has the focus.
    platform::addWindowKey(this, QKeySequence(Qt::Key_Escape), [this] { HandleEscapeKey(); });
    platform::addWindowKey(this, QKeySequence(Qt::Key_F1), [this] { SelectF1Context(); });
    platform::addWindowKey(this, QKeySequence(Qt::Key_Delete), [this] { HandleDeleteKey(); });

    // The right button opens the Options pop-up over these controls only.
    routeContextMenus(optionsPopupControls(),
                      [this](QWidget* control, const QPoint& pos) { offerOptionsPopup(control, pos); });
}

bool ToDo1::offersOptionsPopup(const QWidget* control)
{
    // The grid and the date picker are one control each, whatever they are built of.
    for (const QWidget* w = control; w && w != this; w = w->parentWidget())
        if (w == MonthView1 || w == VSGd1) return true;
    return optionsPopupControls().contains(const_cast<QWidget*>(control));
}

void ToDo1::offerOptionsPopup(QWidget* control, const QPoint& pos)
{
    // A container also hears the requests its other controls pass up: only a point on the
    // container itself or inside one of the pop-up's own controls opens it.
    if (control != VSGd1) {
        if (const QWidget* under = control->childAt(pos); under && !offersOptionsPopup(under)) return;
    }
    const QPoint global = control == VSGd1 ? VSGd1->viewport()->mapToGlobal(pos) : control->mapToGlobal(pos);
    ShowOptionsPopup(global);
}

void ToDo1::ShowOptionsPopup(const QPoint& globalPos)
{
    if (shown(SSPanel80)) return;
    VSGd1->setCurrentCell(1, 1);
    mOCopy->setVisible(!VSGd1->text().isEmpty());
    mO->exec(globalPos);
    // Exit chosen from the pop-up has closed the window: none of its controls is touched.
    if (ExitFlag == 0) mOCopy->setVisible(false);
    ExitFlag = 0;
}

void ToDo1::HandleEscapeKey()
{
    // Esc closes the panel in front, one at a time.
    if (shown(SSPanel2)) {
        SSCommand4_Click();
        return;
    }
    if (shown(SSPanel80) && SSCommand1->text() == QLatin1String("Normal")) {
        SSPanel80->TogglePreviewSize();
        return;
    }
    if (shown(SSPanel80)) {
        SSPanel80->SSCommand80_Click(2);  // "&Exit Print Options"
        return;
    }
    if (shown(SSPanel4)) {
        Command16_Click(3);  // the grid background selector's "&Cancel"
        return;
    }
    Command1_Click(0);
}

void ToDo1::HandleDeleteKey()
{
    if (shown(SSPanel80)) return;  // the picked cell lies hidden behind the print options
    QWidget* focus = QApplication::focusWidget();
    if (qobject_cast<QLineEdit*>(focus) || qobject_cast<QComboBox*>(focus) || qobject_cast<QAbstractSpinBox*>(focus))
        return;
    if (VSGd1->highlight() != Highlight::Always || EditCol < 1) return;
    if (!VSGd1->setCurrentCell(EditRow, EditCol)) return;
    VSGd1->setText(QString());
    VSGd1->setCol(1);
    EditCol = 0;
    GridChanged = 1;
    HideDatePicker();
    VSGd1->setHighlight(Highlight::Never);
    focusButton(Command1[0]);
}

int ToDo1::helpTopic() const { return shown(SSPanel80) ? PrintOptionsTopic : ToDoTopic; }

void ToDo1::SelectF1Context() { platform::help().showTopic(helpTopic()); }

void ToDo1::mH_Click()
{
    HideDatePicker();
    platform::help().showTopic(helpTopic());
}
