// The main window's commands: big buttons, menus, help, about, web site, keys and popups.

#include "app/startfrm.h"

#include "common/common1.h"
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

using namespace Common1;

namespace {
// Help topics of the main window.
constexpr int ProgramOverviewTopic = 1000;
constexpr int BackgroundSelectorTopic = 1001;
constexpr int BackupAndRestoreTopic = 1005;
constexpr int EscapeKeyAscii = 27;
}  // namespace

void Startfrm::buildMenus()
{
    QMenuBar* bar = menuBar();
    mO = bar->addMenu("&Options");
    mO->setObjectName("mO");
    mOBC = mO->addAction("&Background Selector", this, [this] { mOBC_Click(); });
    mOP = mO->addMenu("&Program Display");
    mOP->setObjectName("mOP");
    // The two display items carry a tick that the handlers set themselves: a click must not
    // toggle it before the handler has looked at it.
    auto tickItem = [this](const char* caption, void (Startfrm::*handler)()) {
        QAction* item = mOP->addAction(caption);
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, item, handler] {
            item->setChecked(!item->isChecked());
            (this->*handler)();
        });
        return item;
    };
    mOPF = tickItem("&Full Screen Display", &Startfrm::mOPF_Click);
    mOPS = tickItem("&Smaller Screen Display", &Startfrm::mOPS_Click);
    mOP->addSeparator();
    mOPDefault = mOP->addAction("&Default Screen Size", this, [this] { mOPDefault_Click(); });
    mO->addSeparator();
    mON = mO->addAction("&Family Name", this, [this] { mON_Click(); });
    mO->addSeparator();
    mOE = mO->addAction("E&xit", this, [this] { mOE_Click(); });
    connect(mO, &QMenu::aboutToShow, this, [this] { mO_Click(); });
    connect(mOP, &QMenu::aboutToShow, this, [this] { mOP_Click(); });

    mDI = bar->addMenu("&Program Functions");
    mDI->setObjectName("mDI");
    mFP = mDI->addAction("&Quillory", this, [this] { mFP_Click(); });
    mDI->addSeparator();
    mFCal = mDI->addAction("&Calendar Maker", this, [this] { mFCal_Click(); });
    mDI->addSeparator();
    mFToDo = mDI->addAction("&To Do List", this, [this] { mFToDo_Click(); });

    mHe = bar->addMenu("&Help");
    mHe->setObjectName("mHe");
    mHI = mHe->addAction("&Program Overview", this, [this] { mHI_Click(); });
    mHe->addSeparator();
    mHBR = mHe->addAction("&Backup and Restore Option", this, [this] { mHBR_Click(); });
    mHe->addSeparator();
    mHA = mHe->addAction("&About Quillory", this, [this] { mHA_Click(); });
    mHe->addSeparator();
    mHWeb = mHe->addAction("&Visit the Quillory Web Site", this, [this] { mHWeb_Click(); });
}

void Startfrm::SSCommand1_Click(int index)
{
    ShowBusyPointer();
    switch (index) {
    case 0: mFP_Click(); break;
    case 2: mFToDo_Click(); break;
    case 4: mHI_Click(); break;
    case 5: mOE_Click(); break;
    case 6: mFCal_Click(); break;
    default: break;
    }
    ShowNormalPointer();
}

void Startfrm::mFP_Click()
{
    SSPanel2->hide();
    Timer2->stop();
    windows::opener().show(windows::FormId::Zcalandar1);
}

void Startfrm::mFCal_Click()
{
    ShowBusyPointer();
    windows::opener().show(windows::FormId::Calendar);
}

void Startfrm::mFToDo_Click() { windows::opener().show(windows::FormId::ToDo1); }

void Startfrm::mHI_Click() { platform::help().showTopic(ProgramOverviewTopic); }

void Startfrm::mHBR_Click() { platform::help().showTopic(BackupAndRestoreTopic); }

void Startfrm::mHA_Click()
{
    setStatusText("About Quillory");
    windows::opener().showModal(windows::FormId::About1);
    setStatusText("Main Menu");
}

void Startfrm::mHWeb_Click()
{
    ShowNormalPointer();
    setStatusText("Launching Web Site");
    platform::browser().open(WebSiteAddress);
    setStatusText("Main Menu");
}

void Startfrm::ShowOptionsPopup(const QPoint& globalPos) { mO->popup(globalPos); }

void Startfrm::buildKeysAndPopups()
{
    // Window shortcuts reach the window whichever of its controls has the focus.
    platform::addWindowKey(this, QKeySequence(Qt::Key_F1), [this] { Form_KeyDown(Qt::Key_F1); });
    platform::addWindowKey(this, QKeySequence(Qt::Key_Escape), [this] { Form_KeyPress(EscapeKeyAscii); });

    // The Options popup belongs to the window background, the backdrop picture and the reminder
    // panel (whose labels and buttons pass their context menus on to it).
    for (QWidget* area : {FormArea, static_cast<QWidget*>(SSPanel2)}) {
        area->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(area, &QWidget::customContextMenuRequested, this,
                [this, area](const QPoint& pos) { ShowOptionsPopup(area->mapToGlobal(pos)); });
    }
    // The title panel and the Background Selector have none, and must not pass it to the background.
    Panel3D7->setContextMenuPolicy(Qt::PreventContextMenu);
    SSPanel4->setContextMenuPolicy(Qt::PreventContextMenu);
}

void Startfrm::Form_KeyDown(int key)
{
    if (key == Qt::Key_F1)
        platform::help().showTopic(SSPanel4->isVisible() ? BackgroundSelectorTopic : ProgramOverviewTopic);
}

void Startfrm::Form_KeyPress(int keyAscii)
{
    // Esc always asks the exit question, whatever panel is open.
    if (keyAscii == EscapeKeyAscii) mOE_Click();
}
