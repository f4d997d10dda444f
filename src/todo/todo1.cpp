// The to-do window's layout, load, activation, save questions and closing.

#include "todo/todo1.h"

#include "appearance/backdrop.h"
#include "appearance/window_colors.h"
#include "common/common1.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/month_view.h"
#include "platform/widgets/text_input.h"
#include "platform/widgets/window_geometry.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

using namespace Common1;

namespace {

const QString Title = QStringLiteral("To Do List");

}  // namespace

ToDo1::ToDo1()
{
    setObjectName("ToDo1");
    setWindowTitle(Title);
    buildFormArea();
    Text2 = new QLineEdit(FormArea);
    Text2->hide();

    buildLayout();
    buildButtonBar();
    buildHiddenPanels();
    buildMenus();
    buildSideToolbars();
    buildColors();
    connectGrid();
    connectEntryRow();
    buildKeysAndPopups();
    orderTabStops();
}

void ToDo1::orderTabStops()
{
    // Tab walks the window as it is laid out: the entry row left to right, the grid, then the button
    // bar's upper row and its lower row, left to right. The names list, built again once the rest
    // stands, would otherwise come last.
    QWidget* const stops[] = {Text1[0],    Combo1,      VSGd1,       Command1[2], Command1[1], Command1[3],
                              Command1[6], Command1[5], Command1[4], Command6,    Command1[0]};
    for (size_t k = 1; k < std::size(stops); ++k) QWidget::setTabOrder(stops[k - 1], stops[k]);
}

QString ToDo1::caption() const { return FamilyName.isEmpty() ? Title : FamilyName + " " + Title; }

void ToDo1::setStatusText(const QString& text) { statusBar()->showMessage(text); }

QString ToDo1::statusText() const { return statusBar()->currentMessage(); }

void ToDo1::buildLayout()
{
    Panel3D1 = makePanel(FormArea, "Panel3D1");
    platform::placeTwips(Panel3D1, 0, 0, 10600, 7440);
    Panel3D1->hide();

    Panel3D2[2] = makePanel(Panel3D1, "Panel3D2_2");
    platform::placeTwips(Panel3D2[2], 120, 120, 10360, 480);
    auto* title = new QLabel(Title, Panel3D2[2]);
    QFont titleFont("Times New Roman");
    titleFont.setPointSize(16);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);
    title->setGeometry(Panel3D2[2]->rect());

    Panel3D2[0] = makePanel(Panel3D1, "Panel3D2_0");  // the entry row
    platform::placeTwips(Panel3D2[0], 120, 660, 10360, 600);
    Text1[0] = new QLineEdit(Panel3D2[0]);
    Text1[0]->setObjectName("Text1_0");
    Text1[0]->setAccessibleName("To Do Item");
    platform::placeTwips(Text1[0], 120, 135, 3000, 330);
    Combo1 = new QComboBox(Panel3D2[0]);
    Combo1->setObjectName("Combo1");
    platform::placeTwips(Combo1, 3240, 135, 3000, 330);
    Label7 = new QLabel("Date:", Panel3D2[0]);
    Label7->setObjectName("Label7");
    platform::placeTwips(Label7, 6360, 135, 3900, 330);

    Panel3D2[1] = makePanel(Panel3D1, "Panel3D2_1");  // the grid
    platform::placeTwips(Panel3D2[1], 120, 1320, 10360, 4920);
    VSGd1 = new platform::Grid(Panel3D2[1]);
    VSGd1->setObjectName("VSGd1");
    VSGd1->setAccessibleName("To Do Grid");
    platform::placeTwips(VSGd1, 60, 60, 10240, 4800);
    VSGd1->setCols(GridCols);
    VSGd1->setRows(GridRows);

    // The date picker stands over the grid, beside the column it fills; framed and shadowed, so it
    // is not taken for cells of the grid.
    MonthView1 = new platform::MonthView(Panel3D1);
    MonthView1->setObjectName("MonthView1");
    MonthView1->setRaisedLook(true);
    MonthView1->resize(MonthView1->sizeHint());
    MonthView1->move(0, platform::heightTwips(*Panel3D2[1]) > 0 ? Panel3D2[1]->y() + 40 : 0);
    MonthView1->hide();

    Panel3D2[3] = makePanel(Panel3D1, "Panel3D2_3");  // the button bar
    platform::placeTwips(Panel3D2[3], 120, 6300, 10360, 1020);
}

void ToDo1::buildHiddenPanels()
{
    // The export panel, the grid background selector and the print options.
    SSPanel2 = makePanel(Panel3D1, "SSPanel2");
    SSPanel2->hide();
    buildExportPanel();
    buildGridBackgroundSelector();
    buildPrintOptions();
}

// ---- Load -------------------------------------------------------------------------------------

void ToDo1::Form_Load()
{
    // The load runs again on the live window after a restore: place it again.
    if (isVisible()) placeOverMainWindow();
    platform::letPendingEventsRun();
    appearance::applyBackdropOnLoad(*FormArea, *Image1, mainWindowArea());
    platform::letPendingEventsRun();
    Toolbar1.setButtonEnabled(appearance::ToDoOwnButton, false);
    setWindowTitle(caption());
    VSGd1->setColDataType(2, platform::Grid::DataType::Date);
    VSGd1->setColDataType(3, platform::Grid::DataType::Date);
    LoadItemNames();
    LoadToDoGrid();
    GridChanged = 0;
    LoadColorSettings();
    SSPanel80->loadOptions();  // ticks both boxes and sets the guide lines without storing or redrawing

    const QColor panelColour = Label2->palette().color(QPalette::Window);
    appearance::setBackColor(*SSPanel80->Panel3d82, panelColour);
    appearance::setBackColor(*SSPanel4, panelColour);
    for (QFrame* p : Panel3D2) appearance::setBackColor(*p, panelColour);
    setEntryBackground(entryNormalBackground());
    VSGd1->setSortOnHeaderClick(true);  // a header click sorts by that column
    LoadAutoCorrectTable();
    VSGd1->setColEditMask(1, QString(ItemLength, u'&'));
    PrintFontUnderline = StoredVariant::fromBoolean(false);
    PrintFontStrikethru = StoredVariant::fromBoolean(false);
    PrintFontColor = StoredVariant::fromLong(appearance::ColorTarget::gridText(VSGd1).number());
    platform::letPendingEventsRun();
}

// ---- Activation -------------------------------------------------------------------------------

void ToDo1::Form_Activate()
{
    // No layout is ever saved for the launcher toolbar, which is hidden in this program, so the
    // panel takes the offset for no toolbar.
    std::ignore = appearance::RestoreToolbarLayout(Toolbar1, appearance::ToDoToolbarLayoutKey);
    centreOnMainWindow(*Panel3D1, 500, 30);
    placePrintOptions();
    const int width = VSGd1->widthTwips();
    VSGd1->setColWidthTwips(0, int(width * 0.02));
    VSGd1->setFixedAlignment(0, Qt::AlignCenter);
    for (int c = 1; c <= 3; ++c) VSGd1->setColWidthTwips(c, int(width * 0.32));
    platform::letPendingEventsRun();
    appearance::applyBackdropOnActivate(*Image1);
    Panel3D1->show();
    setStatusText(windowTitle());
    VSGd1->setCurrentCell(1, 1);
    if (VSGd1->text().isEmpty()) switchSaveCommands(false);
    focusButton(Command1[0]);
    Label7->setText("Date: " + rt::formatDate(platform::clock().today(), "Long Date"));
    ShowNormalPointer();
}

// ---- Save questions and closing ---------------------------------------------------------------

int ToDo1::AskSaveBeforeExit()
{
    VSGd1->commitEdit();
    const int answer = platform::dialogs().message({"Save changes made to To Do Grid before exiting?", Title,
                                                    platform::Buttons::YesNoCancel, platform::Icon::Question});
    if (answer == platform::Yes) {
        ShowBusyPointer();
        std::ignore = SaveToDoFile();  // a failure has been told and keeps GridChanged at 1
        ShowNormalPointer();
    }
    return answer;
}

int ToDo1::AskSaveOnUnload()
{
    VSGd1->commitEdit();
    const int answer = platform::dialogs().message({"Save changes made to To Do Grid before exiting?", Title,
                                                    platform::Buttons::YesNo, platform::Icon::Question});
    if (answer == platform::Yes) {
        ShowBusyPointer();
        std::ignore = SaveToDoFile();  // a failure has been told and keeps GridChanged at 1
        ShowNormalPointer();
    }
    return answer;
}

void ToDo1::mOEx_Click()
{
    if (GridChanged == 1) {
        const int answer = AskSaveBeforeExit();
        if (answer == platform::Cancel) return;
        // The user asked to save and the save failed: the window stays open so nothing is lost.
        if (answer == platform::Yes && GridChanged == 1) return;
        GridChanged = 0;
    }
    ScratchNum = 0;
    close();
    ExitFlag = WindowExited;
}

bool ToDo1::Form_QueryUnload()
{
    // The close box asks Yes or No; a Yes whose save failed keeps the window open.
    if (GridChanged == 1 && AskSaveOnUnload() == platform::Yes && GridChanged == 1) return false;
    return true;
}

void ToDo1::Form_Unload()
{
    // After the grid question of the closing: the colours changed in this visit.
    if (ColorsChanged == 1) AskSaveColorChanges();
    ScratchNum = 0;
    ColorsChanged = 0;
    FoundFlag = 0;
    QuoteTyped = 0;
    platform::letPendingEventsRun();
}
