// The to-do window's layout, load, activation, save questions and closing.

#include "todo/todo_window.h"

#include "appearance/backdrop.h"
#include "appearance/window_colors.h"
#include "common/shared.h"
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

using namespace shared;

namespace {

const QString Title = QStringLiteral("To Do List");

}  // namespace

ToDoWindow::ToDoWindow()
{
    setObjectName("ToDoWindow");
    setWindowTitle(Title);
    buildClientArea();
    boxColorReference = new QLineEdit(clientArea);
    boxColorReference->setObjectName("boxColorReference");
    boxColorReference->hide();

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

void ToDoWindow::orderTabStops()
{
    // Tab walks the window as it is laid out: the entry row left to right, the grid, then the button
    // bar's upper row and its lower row, left to right. The names list, built again once the rest
    // stands, would otherwise come last.
    QWidget* const stops[] = {itemBox,       namesList,     toDoGrid,      barButtons[2],  barButtons[1], barButtons[3],
                              barButtons[6], barButtons[5], barButtons[4], spellingButton, barButtons[0]};
    for (size_t k = 1; k < std::size(stops); ++k) QWidget::setTabOrder(stops[k - 1], stops[k]);
}

QString ToDoWindow::caption() const { return FamilyName.isEmpty() ? Title : FamilyName + " " + Title; }

void ToDoWindow::buildLayout()
{
    mainPanel = makePanel(clientArea, "mainPanel");
    platform::placeTwips(mainPanel, 0, 0, 10600, 7440);
    mainPanel->hide();

    sectionPanels[2] = makePanel(mainPanel, "sectionPanels_2");
    platform::placeTwips(sectionPanels[2], 120, 120, 10360, 480);
    auto* title = new QLabel(Title, sectionPanels[2]);
    QFont titleFont("Times New Roman");
    titleFont.setPointSize(16);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);
    title->setGeometry(sectionPanels[2]->rect());

    sectionPanels[0] = makePanel(mainPanel, "sectionPanels_0");  // the entry row
    platform::placeTwips(sectionPanels[0], 120, 660, 10360, 600);
    itemBox = new QLineEdit(sectionPanels[0]);
    itemBox->setObjectName("itemBox");
    itemBox->setAccessibleName("To Do Item");
    platform::placeTwips(itemBox, 120, 135, 3000, 330);
    namesList = new QComboBox(sectionPanels[0]);
    namesList->setObjectName("namesList");
    platform::placeTwips(namesList, 3240, 135, 3000, 330);
    dateLabel = new QLabel("Date:", sectionPanels[0]);
    dateLabel->setObjectName("dateLabel");
    platform::placeTwips(dateLabel, 6360, 135, 3900, 330);

    sectionPanels[1] = makePanel(mainPanel, "sectionPanels_1");  // the grid
    platform::placeTwips(sectionPanels[1], 120, 1320, 10360, 4920);
    toDoGrid = new platform::Grid(sectionPanels[1]);
    toDoGrid->setObjectName("toDoGrid");
    toDoGrid->setAccessibleName("To Do Grid");
    platform::placeTwips(toDoGrid, 60, 60, 10240, 4800);
    toDoGrid->setCols(GridCols);
    toDoGrid->setRows(GridRows);

    // The date picker stands over the grid, beside the column it fills; framed and shadowed, so it
    // is not taken for cells of the grid.
    datePicker = new platform::MonthView(mainPanel);
    datePicker->setObjectName("datePicker");
    datePicker->setRaisedLook(true);
    datePicker->resize(datePicker->sizeHint());
    datePicker->move(0, platform::heightTwips(*sectionPanels[1]) > 0 ? sectionPanels[1]->y() + 40 : 0);
    datePicker->hide();

    sectionPanels[3] = makePanel(mainPanel, "sectionPanels_3");  // the button bar
    platform::placeTwips(sectionPanels[3], 120, 6300, 10360, 1020);
}

void ToDoWindow::buildHiddenPanels()
{
    // The export panel, the grid background selector and the print options.
    exportPanel = makePanel(mainPanel, "exportPanel");
    exportPanel->hide();
    buildExportPanel();
    buildGridBackgroundSelector(mainPanel);
    buildPrintOptions();
}

// ---- Load -------------------------------------------------------------------------------------

void ToDoWindow::onLoad()
{
    // The load runs again on the live window after a restore: place it again.
    if (isVisible()) placeOverMainWindow();
    platform::letPendingEventsRun();
    appearance::applyBackdropOnLoad(*clientArea, *backdropImage, mainWindowArea());
    platform::letPendingEventsRun();
    launcher_.setButtonEnabled(appearance::ToDoOwnButton, false);
    setWindowTitle(caption());
    toDoGrid->setColDataType(2, platform::Grid::DataType::Date);
    toDoGrid->setColDataType(3, platform::Grid::DataType::Date);
    loadItemNames();
    loadToDoGrid();
    gridChanged_ = 0;
    loadColorSettings();
    printOptions->loadOptions();  // ticks both boxes and sets the guide lines without storing or redrawing

    const QColor panelColour = defaultColorReference->palette().color(QPalette::Window);
    appearance::setBackColor(*printOptions->sampleLabel, panelColour);
    appearance::setBackColor(*gridSelectorPanel, panelColour);
    for (QFrame* p : sectionPanels) appearance::setBackColor(*p, panelColour);
    setEntryBackground(entryNormalBackground());
    toDoGrid->setSortOnHeaderClick(true);  // a header click sorts by that column
    loadAutoCorrectTable();
    toDoGrid->setColEditMask(1, QString(ItemLength, u'&'));
    PrintFontUnderline = StoredVariant::fromBoolean(false);
    PrintFontStrikethru = StoredVariant::fromBoolean(false);
    PrintFontColor = StoredVariant::fromLong(appearance::ColorTarget::gridText(toDoGrid).number());
    platform::letPendingEventsRun();
}

// ---- Activation -------------------------------------------------------------------------------

void ToDoWindow::onActivate()
{
    // No layout is ever saved for the launcher toolbar, which is hidden in this program, so the
    // panel takes the offset for no toolbar.
    std::ignore = appearance::restoreToolbarLayout(launcher_, appearance::ToDoToolbarLayoutKey);
    centreOnMainWindow(*mainPanel, 500, 30);
    placePrintOptions();
    const int width = toDoGrid->widthTwips();
    toDoGrid->setColWidthTwips(0, int(width * 0.02));
    toDoGrid->setFixedAlignment(0, Qt::AlignCenter);
    for (int c = 1; c <= 3; ++c) toDoGrid->setColWidthTwips(c, int(width * 0.32));
    platform::letPendingEventsRun();
    coverWithBackdrop();
    appearance::applyBackdropOnActivate(*backdropImage);
    mainPanel->show();
    setStatusText(windowTitle());
    toDoGrid->setCurrentCell(1, 1);
    if (toDoGrid->text().isEmpty()) switchSaveCommands(false);
    focusButton(barButtons[0]);
    dateLabel->setText("Date: " + rt::formatDate(platform::clock().today(), "Long Date"));
    shared::showNormalPointer();
}

// ---- Save questions and closing ---------------------------------------------------------------

int ToDoWindow::askSaveBeforeExit()
{
    toDoGrid->commitEdit();
    const int answer = platform::dialogs().message({"Save changes made to To Do Grid before exiting?", Title,
                                                    platform::Buttons::YesNoCancel, platform::Icon::Question});
    if (answer == platform::Yes) {
        shared::showBusyPointer();
        std::ignore = saveToDoFile();  // a failure has been told and keeps gridChanged_ at 1
        shared::showNormalPointer();
    }
    return answer;
}

int ToDoWindow::askSaveOnUnload()
{
    toDoGrid->commitEdit();
    const int answer = platform::dialogs().message(
        {"Save changes made to To Do Grid before exiting?", Title, platform::Buttons::YesNo, platform::Icon::Question});
    if (answer == platform::Yes) {
        shared::showBusyPointer();
        std::ignore = saveToDoFile();  // a failure has been told and keeps gridChanged_ at 1
        shared::showNormalPointer();
    }
    return answer;
}

void ToDoWindow::exitWindow()
{
    if (gridChanged_ == 1) {
        const int answer = askSaveBeforeExit();
        if (answer == platform::Cancel) return;
        // The user asked to save and the save failed: the window stays open so nothing is lost.
        if (answer == platform::Yes && gridChanged_ == 1) return;
        gridChanged_ = 0;
    }
    close();
    exitFlag_ = WindowExited;
}

bool ToDoWindow::confirmClose()
{
    // The close box asks Yes or No; a Yes whose save failed keeps the window open.
    if (gridChanged_ == 1 && askSaveOnUnload() == platform::Yes && gridChanged_ == 1) return false;
    return true;
}

void ToDoWindow::onUnload()
{
    // After the grid question of the closing: the colours changed in this visit.
    if (colorsChanged_ == 1) askSaveColorChanges();
    colorsChanged_ = 0;
    foundFlag_ = 0;
    quoteTyped_ = 0;
    platform::letPendingEventsRun();
}
