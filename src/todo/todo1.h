#pragma once
// The to-do list window. One class, its implementation split by area:
//   todo1.cpp           layout, load, activation, save questions, closing
//   todo1_grid.cpp      the grid and the to-do file, cell clicks, edits and the date picker
//   todo1_names.cpp     the remembered item names, the names list and the entry box
//   todo1_commands.cpp  menus, button bar, keys, pop-up, help and the side toolbar
//   todo1_print.cpp     the print options: the to-do list and the worksheet in the preview
//   todo1_spelling.cpp  the spelling check of the items, the auto-correct pairs, the names kept in step
//   todo1_colors.cpp    the panel and grid text colours, the grid's background record, the closing's question
//   todo1_grid_background.cpp  the grid's Grid Background Selector

#include "appearance/grid_background_selector.h"
#include "appearance/toolbars.h"
#include "common/settings_store.h"
#include "data/item_names.h"
#include "platform/widgets/spell_control.h"
#include "print/print_options_panel.h"
#include "windows/working_window.h"

#include <QColor>
#include <QDate>
#include <QHash>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolBar;

namespace appearance { class WindowColors; }

namespace platform {
class DriveList;
class FileList;
class FolderList;
class Grid;
class MonthView;
}  // namespace platform

class ToDo1 : public WorkingWindow, public print::PrintOptionsHost, private appearance::BackgroundSelectorHost {
    Q_OBJECT
public:
    using Integer = qint16;
    static constexpr int GridRows = 501;  // the header row and 500 item rows
    static constexpr int GridCols = 4;
    static constexpr int ItemLength = 25;

    ToDo1();

    // ---- Load, activation, closing (todo1.cpp) ----
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;
    // The save questions return the answer (platform::Yes, No, Cancel). A Yes whose save failed
    // leaves GridChanged at 1. After No the caller that ends the window clears GridChanged.
    int AskSaveBeforeExit();
    int AskSaveOnUnload();
    void mOEx_Click();
    void setStatusText(const QString& text);
    QString statusText() const;
    QString caption() const;

    // ---- Grid and file (todo1_grid.cpp) ----
    void LoadToDoGrid();
    // True when the file holds the grid now (also when nothing needed saving); a failed write has
    // been told and keeps GridChanged at 1.
    bool SaveToDoFile();
    void mOS_Click();
    void HideDatePicker();
    void VSGd1_Click(int r, int c);
    void VSGd1_AfterEdit(int r, int c);
    void VSGd1_CellChanged(int r, int c);
    void VSGd1_KeyPressEdit(int r, int c);
    void VSGd1_GotFocus();
    void GridScrollTip(int r);
    void MonthView1_DateClick(const QDate& date);
    void RequireItemFirst();
    // The first row from 1 whose item cell is empty (as is, or once trailing blanks go); 0 when none.
    int firstRowWithoutItem(bool trailingBlanksCount) const;

    // ---- Names and entry box (todo1_names.cpp) ----
    void LoadItemNames();
    void CheckItemNameKnown(const QString& candidate);
    void AddItemName(const QString& candidate);
    void DeleteItemName();
    void AddItemToGrid();
    void Combo1_Click();
    void Combo1_DropDown();
    void Combo1_GotFocus();
    void Combo1_KeyDown(int key);
    void Text1_Change();
    void Text1_Click();
    void Text1_DblClick();
    void Text1_GotFocus();
    // True when the key was swallowed.
    bool Text1_KeyDown(int key);
    void Text1_KeyUp();

    // ---- Commands (todo1_commands.cpp) ----
    void Command1_Click(int index);
    void Command1_GotFocus(int index);
    void mO_Click();
    void mE1_Click();
    void mH_Click();
    void ShowOptionsPopup(const QPoint& globalPos);
    void HandleEscapeKey();
    void HandleDeleteKey();
    void SelectF1Context();
    int helpTopic() const;

    // ---- Colours (todo1_colors.cpp) ----
    void mOC_Click();   // "Panel &Color"
    void mOTC_Click();  // "Grid &Text  Color"; then the reports print in the grid's text colour
    void LoadColorSettings();
    void SaveColorSettings();
    int AskSaveColorChanges();
    // The window's colours: its records, the controls that take them, the chooser.
    appearance::WindowColors* Colors = nullptr;

    // ---- Sort and row commands (todo1_rows.cpp) ----
    void VSGd1_BeforeSort(int c, int order);
    void VSGd1_AfterSort(int c, int order);
    void mODel_Click();
    void mOIN_Click();
    void mOCl_Click();

    // ---- Clipboard (todo1_copy.cpp) ----
    void mECopy_Click();
    void mOCopy_Click();

    // ---- Spreadsheet export (todo1_export.cpp) ----
    void mUExcel_Click();
    void Drive1_Change();
    void Dir1_Change();
    void File1_Click();
    void SSCommand3_Click();
    void SSCommand4_Click();
    // The export panel's notice naming the folder the file goes to.
    static QString exportNotice(const QString& folder);

    // ---- Backup and restore (todo1_backup.cpp) ----
    // Backup and Restore are offered once the backup window is part of the program.
    static constexpr bool BackupWindowBuilt = true;
    void mU_Click();
    void mUB_Click();
    void mUR_Click();

    // ---- Grid Background Selector (todo1_grid_background.cpp) ----
    void mOBC_Click();  // opens the selector, or closes it when it is open
    void Image3_Click(int index);
    void Command16_Click(int index);
    void CloseBackgroundSelector();
    std::array<QLabel*, 16> Image3{};
    QFrame* Shape2 = nullptr;
    std::array<QPushButton*, 4> Command16{};
    QString PendingGridBackground;  // the wallpaper of the last thumbnail clicked
    // The launcher toolbar, hidden in the layout: its buttons' enabled flags.
    appearance::LauncherToolbar Toolbar1 = appearance::toDoLauncher();

    // ---- Controls ----
    QFrame* Panel3D1 = nullptr;
    std::array<QFrame*, 4> Panel3D2{};
    std::array<QLineEdit*, 1> Text1{};  // the item entry box
    QComboBox* Combo1 = nullptr;         // the names list
    QLabel* Label7 = nullptr;            // "Date: " and today
    platform::Grid* VSGd1 = nullptr;
    std::array<QPushButton*, 7> Command1{};
    QPushButton* Command6 = nullptr;     // "Spelling Chec&k"
    platform::MonthView* MonthView1 = nullptr;
    QLineEdit* Text2 = nullptr;          // hidden: the entry box's normal background
    QFrame* SSPanel2 = nullptr;          // export panel (hidden)
    platform::DriveList* Drive1 = nullptr;
    platform::FolderList* Dir1 = nullptr;
    platform::FileList* File1 = nullptr;  // the chosen folder's "*.xls" files
    QLabel* Label24 = nullptr;           // the export folder
    QLabel* Label100 = nullptr;          // the notice naming it
    QLabel* Label101 = nullptr;
    QLabel* Label102 = nullptr;
    QLineEdit* Text3 = nullptr;          // the export file's name
    QPushButton* SSCommand3 = nullptr;   // "Export File to Selected Folder"
    QPushButton* SSCommand4 = nullptr;   // "Close"
    QFrame* SSPanel4 = nullptr;          // grid background selector (hidden)
    print::PrintOptionsPanel* SSPanel80 = nullptr;  // print options (hidden)
    QPushButton* SSCommand1 = nullptr;   // "Enlarge" / "Normal" on the print options
    QToolBar* Toolbar2 = nullptr;        // left side toolbar (hidden in the layout)
    QToolBar* Toolbar3 = nullptr;        // right side toolbar (hidden in the layout)
    std::array<QAction*, 9> SideButtons{};  // Toolbar2's buttons 1..9

    QMenu* mO = nullptr;
    QAction* mOBC = nullptr;
    QAction* mOTC = nullptr;
    QAction* mOC = nullptr;
    QAction* mODel = nullptr;
    QAction* mOCl = nullptr;
    QAction* mOIN = nullptr;
    QAction* mOW = nullptr;
    QAction* mOCopy = nullptr;
    QAction* mOPrt = nullptr;
    QAction* mOS = nullptr;
    QAction* mOSpell = nullptr;
    QAction* mOEx = nullptr;
    QMenu* mE1 = nullptr;
    QAction* mECopy = nullptr;
    QMenu* mU = nullptr;
    QAction* mUB = nullptr;
    QAction* mUR = nullptr;
    QAction* mUExcel = nullptr;
    QAction* mH = nullptr;

    // ---- Window variables ----
    Integer GridChanged = 0;
    Integer ColorsChanged = 0;
    Integer PanelColorDefault = 0;
    Integer EditRow = 0;
    Integer EditCol = 0;
    Integer SelectedRow = 0;
    static constexpr Integer NoRowSelected = 999;
    Integer ExitFlag = 0;  // WindowExited once Exit has closed the window
    static constexpr Integer WindowExited = 9;
    Integer FoundFlag = 0;
    Integer QuoteTyped = 0;
    data::ItemNames ItemNameList;
    // The Grid Background Selector's last decision (0 none, 1 a colour, 2 the default grid colour,
    // 3 a wallpaper) and the grid's background in force: what a colour save writes.
    Integer BackgroundChoice = 0;
    settings::StoredVariant GridBackground;
    QColor SavedBackColor;  // the grid's colour while the row to delete shows red
    // Copies of the cell texts while the grid is emptied and refilled (rows 0..502).
    std::vector<std::array<QString, GridCols>> GridTextBackup = std::vector<std::array<QString, GridCols>>(503);

    // ---- Print options (todo1_print.cpp) ----
    // The list opener: needs an item in the grid; switches the grid's editing off until a cell click.
    void mOPrt_Click();
    void mOW_Click();  // the worksheet opener
    void BuildToDoListReport();
    void BuildWorksheetReport();
    // The panel's host: redraws, the Auto Size run, the entry box's font, the records, closing.
    void RedrawPreview() override;
    void gridLinesChanged() override;
    void asOfChanged() override;
    int autoSizeRun() const override;
    QFont entryBoxFont() const override;
    settings::SettingKey fontNameRecord() const override;
    settings::SettingKey fontSizeRecord() const override;
    settings::SettingKey guideLinesRecord() const override;
    void printOptionsClosed() override;
    bool worksheetInPreview() const;  // the status text tells which report the panel shows
    // The activation: the panel over the main panel, tall enough for its options; the normal size recorded.
    void placePrintOptions();

    // ---- Spelling (todo1_spelling.cpp) ----
    void Command6_Click();  // the check of the item cells
    void mOSpell_Click();
    void LoadAutoCorrectTable();
    // Hands the item entry box to the spelling control as the box the user works in.
    void AttachSpeller();
    // The names update of a corrected item: takes `before` out of the names, orders the rest as the
    // names list shows them and remembers `after` as a typed name would be; the names file is rewritten
    // only when `after` is new.
    void ReplaceItemName(const QString& before, const QString& after);
    platform::SpellControl VSSpell1;
    friend class ToDoSpellItems;  // the run's view of the grid and the names

    static constexpr int ToDoTopic = 2009;
    static constexpr int PrintOptionsTopic = 1014;

protected:
    // Asks to save unsaved edits; keeps the window open only when a save the user asked for failed.
    bool Form_QueryUnload() override;
    // The entry box's and the names list's own keys, clicks and focus.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();          // todo1.cpp
    void orderTabStops();        // todo1.cpp
    void buildHiddenPanels();    // todo1.cpp
    void buildExportPanel();     // todo1_export.cpp
    void buildPrintOptions();    // todo1_print.cpp
    void buildMenus();           // todo1_commands.cpp
    void buildButtonBar();       // todo1_commands.cpp
    void buildSideToolbars();    // todo1_commands.cpp
    void buildKeysAndPopups();   // todo1_commands.cpp
    void buildColors();          // todo1_colors.cpp
    void connectGrid();          // todo1_grid.cpp
    void buildGridBackgroundSelector();  // todo1_grid_background.cpp
    void selectorThumbnailClicked(int index) override;
    void selectorButtonClicked(int index) override;
    void selectorPreview(const QString& name) override;
    QPoint selectorPlace(const QSize& panelSize) const override;
    void selectorStatus(const QString& text) override;
    // The wallpaper put under the grid's texts, which stay as they were.
    void putWallpaperUnderCells();
    std::unique_ptr<appearance::BackgroundSelector> gridSelector_;
    // Moves the rows `blank` picks to the end, keeping every text and the order of the others.
    void moveRowsToEnd(const std::function<bool(int row)>& blank);
    // The date of a date cell while a date column sorts: the short-date texts the before-sort
    // handler wrote stand for the dates it wrote them from, since not every locale's short date
    // reads back (hyphens, other digits); any other text reads as a to-do date.
    std::optional<QDate> sortCellDate(const QString& text) const;
    QHash<QString, QDate> sortDates_;
    bool selectedItemRow() const { return SelectedRow >= 1 && SelectedRow < GridRows; }
    void connectEntryRow();      // todo1_names.cpp
    void offerOptionsPopup(QWidget* control, const QPoint& pos);
    QList<QWidget*> optionsPopupControls();
    bool offersOptionsPopup(const QWidget* control);
    void setEntryBackground(const QColor& color);
    QColor entryNormalBackground() const;
    // Save and Clear Grid with their menu items.
    void switchSaveCommands(bool on);
    bool clearGridOn() const { return clearGridOn_; }
    void switchRowCommands(bool on);  // Delete Item from Grid and its menu item
    // Puts a picked name or a moved entry into the names list, kept in order without regard to case.
    void refillNamesList();
    void reportNamesWriteFailure();
    void placeDatePicker(int column);
    // Moves the focus to a button only while it can take it.
    void focusButton(QPushButton* button);

    bool clearGridOn_ = false;
    bool rowCommandsOn_ = false;
    // A to-do file that exists but could not be read: nothing writes it while the window stays.
    bool fileUnreadable_ = false;
    bool namesFailureTold_ = false;
    friend class ToDoTest;
};
