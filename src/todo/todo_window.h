#pragma once
// The to-do list window. One class, its implementation split by area:
//   todo_window.cpp           layout, load, activation, save questions, closing
//   todo_window_grid.cpp      the grid and the to-do file, cell clicks, edits and the date picker
//   todo_window_names.cpp     the remembered item names, the names list and the entry box
//   todo_window_commands.cpp  menus, button bar, keys, pop-up, help and the side toolbar
//   todo_window_print.cpp     the print options: the to-do list and the worksheet in the preview
//   todo_window_spelling.cpp  the spelling check of the items, the auto-correct pairs, the names kept in step
//   todo_window_colors.cpp    the panel and grid text colours, the grid's background record, the closing's question
//   todo_window_grid_background.cpp  the grid's Grid Background Selector

#include "appearance/toolbars.h"
#include "common/settings_store.h"
#include "data/item_names.h"
#include "platform/widgets/spell_control.h"
#include "print/print_options_panel.h"
#include "windows/grid_background_window.h"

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

namespace platform {
class DriveList;
class FileList;
class FolderList;
class Grid;
class MonthView;
}  // namespace platform

class ToDoWindow : public GridBackgroundWindow, public print::PrintOptionsHost {
    Q_OBJECT
public:
    static constexpr int GridRows = 501;  // the header row and 500 item rows
    static constexpr int GridCols = 4;
    static constexpr int ItemLength = 25;

    ToDoWindow();

    // Backup and Restore are offered once the backup window is part of the program.
    static constexpr bool BackupWindowBuilt = true;
    static constexpr int NoRowSelected = 999;  // selectedRow when no row is selected
    static constexpr int WindowExited = 9;     // exitFlag once Exit has closed the window
    static constexpr int ToDoTopic = 2009;

    // ---- Load, activation, closing (todo_window.cpp) ----
    void onLoad() override;
    void onActivate() override;
    void onUnload() override;
    void exitWindow();
    QString caption() const;
    // True when the file holds the grid now (also when nothing needed saving); a failed write has
    // been told and keeps gridChanged_ at 1.
    bool saveToDoFile();
    void onSaveTriggered();
    void showScrollTip(int r);

    // ---- Commands (todo_window_commands.cpp) ----
    void onBarButtonClicked(int index);
    void showOptionsPopup(const QPoint& globalPos);
    void handleEscapeKey();
    // "Grid &Text  Color" is chooseTextColor; then the reports print in the grid's text colour.
    void deleteRow();
    void insertRow();

    // ---- Clipboard (todo_window_copy.cpp) ----
    void copyToClipboard();

    // ---- Spreadsheet export (todo_window_export.cpp) ----
    void openExportPanel();
    // The export panel's notice naming the folder the file goes to.
    static QString exportNotice(const QString& folder);

    // ---- Backup and restore (todo_window_backup.cpp) ----
    void updateUtilitiesMenu();
    void backupToDoFileToDisk();
    void restoreToDoFileFromDisk();

    // ---- Print options (todo_window_print.cpp) ----
    // The list opener: needs an item in the grid; switches the grid's editing off until a cell click.
    void openListReport();
    void openWorksheet();  // the worksheet opener
    // The panel's host: redraws, the Auto Size run, the entry box's font, the records, closing.
    void redrawPreview() override;
    void gridLinesChanged() override;
    void asOfChanged() override;
    int autoSizeRun() const override;
    QFont entryBoxFont() const override;
    settings::SettingKey fontNameRecord() const override;
    settings::SettingKey fontSizeRecord() const override;
    settings::SettingKey guideLinesRecord() const override;
    void printOptionsClosed() override;

    // ---- Spelling (todo_window_spelling.cpp) ----
    void checkSpelling();  // the check of the item cells
    // The names update of a corrected item: takes `before` out of the names, orders the rest as the
    // names list shows them and remembers `after` as a typed name would be; the names file is rewritten
    // only when `after` is new.
    void replaceItemName(const QString& before, const QString& after);

    platform::SpellControl& spellControl() { return spellControl_; }

    // What the tests read and set; the program itself never calls this.
    struct TestState {
        int& gridChanged;
        int& colorsChanged;
        int& panelColorDefault;
        int& backgroundChoice;
        settings::StoredVariant& gridBackground;
        int& selectedRow;
        int& editRow;
        int& editColumn;
        data::ItemNames& itemNames;
        appearance::LauncherToolbar& launcher;
    };
    TestState testState()
    {
        return {gridChanged_, colorsChanged_, panelColorDefault_, backgroundChoice_, gridBackground_,
                selectedRow_, editRow_,       editColumn_,        itemNames_,        launcher_};
    }

protected:
    // Asks to save unsaved edits; keeps the window open only when a save the user asked for failed.
    bool confirmClose() override;
    // The entry box's and the names list's own keys, clicks and focus.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The save questions return the answer (platform::Yes, No, Cancel). A Yes whose save failed
    // leaves gridChanged_ at 1. After No the caller that ends the window clears gridChanged_.
    int askSaveBeforeExit();
    int askSaveOnUnload();

    // ---- Grid and file (todo_window_grid.cpp) ----
    void loadToDoGrid();
    void hideDatePicker();
    void onCellClicked(int r, int c);
    void onCellEdited(int r, int c);
    void onCellChanged(int r, int c);
    void onCellKeyPressed(int r, int c);
    void onGridFocused();
    void onDatePicked(const QDate& date);
    void requireItemFirst();
    // The first row from 1 whose item cell is empty (as is, or once trailing blanks go); 0 when none.
    int firstRowWithoutItem(bool trailingBlanksCount) const;

    // ---- Names and entry box (todo_window_names.cpp) ----
    void loadItemNames();
    void checkItemNameKnown(const QString& candidate);
    void addItemName(const QString& candidate);
    void deleteItemName();
    void addItemToGrid();
    void onNameChosen();
    void onNamesListDropDown();
    void onNamesListFocused();
    void onNamesListKeyDown(int key);
    void onItemBoxChanged();
    void onItemBoxClicked();
    void onItemBoxDoubleClicked();
    void onItemBoxFocused();
    // True when the key was swallowed.
    bool onItemBoxKeyDown(int key);
    void onItemBoxKeyUp();

    void onBarButtonFocused(int index);
    void updateOptionsMenu();
    void updateEditMenu();
    void showHelp();
    void handleDeleteKey();
    void showContextHelp();
    int helpTopic() const;

    // ---- Sort and row commands (todo_window_rows.cpp) ----
    void onBeforeSort(int c, int order);
    void onAfterSort(int c, int order);
    void clearGrid();

    void onOptionsCopyTriggered();

    void onDriveChanged();
    void onFolderChanged();
    void onFileClicked();
    void exportFile();
    void closeExportPanel();

    // The launcher toolbar, hidden in the layout: its buttons' enabled flags.
    appearance::LauncherToolbar launcher_ = appearance::toDoLauncher();

    // ---- Controls ----
    QFrame* mainPanel = nullptr;
    std::array<QFrame*, 4> sectionPanels{};
    QLineEdit* itemBox = nullptr;    // the item entry box
    QComboBox* namesList = nullptr;  // the names list
    QLabel* dateLabel = nullptr;     // "Date: " and today
    platform::Grid* toDoGrid = nullptr;
    std::array<QPushButton*, 7> barButtons{};
    QPushButton* spellingButton = nullptr;  // "Spelling Chec&k"
    platform::MonthView* datePicker = nullptr;
    QLineEdit* boxColorReference = nullptr;  // hidden: the entry box's normal background
    QFrame* exportPanel = nullptr;           // export panel (hidden)
    platform::DriveList* driveList = nullptr;
    platform::FolderList* folderList = nullptr;
    platform::FileList* fileList = nullptr;  // the chosen folder's "*.xls" files
    QLabel* exportFolderLabel = nullptr;     // the export folder
    QLabel* exportNoticeLabel = nullptr;     // the notice naming it
    QLabel* exportNameLabel = nullptr;
    QLabel* replaceNoteLabel = nullptr;
    QLineEdit* exportNameBox = nullptr;                // the export file's name
    QPushButton* exportButton = nullptr;               // "Export File to Selected Folder"
    QPushButton* closeExportButton = nullptr;          // "Close"
    print::PrintOptionsPanel* printOptions = nullptr;  // print options (hidden)
    QPushButton* enlargeButton = nullptr;              // "Enlarge" / "Normal" on the print options
    QToolBar* leftToolbar = nullptr;                   // left side toolbar (hidden in the layout)
    QToolBar* rightToolbar = nullptr;                  // right side toolbar (hidden in the layout)
    std::array<QAction*, 9> sideButtons{};             // leftToolbar's buttons 1..9

    QMenu* optionsMenu = nullptr;
    QAction* gridBackgroundAction = nullptr;
    QAction* textColorAction = nullptr;
    QAction* panelColorAction = nullptr;
    QAction* deleteRowAction = nullptr;
    QAction* clearGridAction = nullptr;
    QAction* insertRowAction = nullptr;
    QAction* worksheetAction = nullptr;
    QAction* optionsCopyAction = nullptr;
    QAction* printOptionsAction = nullptr;
    QAction* saveAction = nullptr;
    QAction* spellingAction = nullptr;
    QAction* exitAction = nullptr;
    QMenu* editMenu = nullptr;
    QAction* copyAction = nullptr;
    QMenu* utilitiesMenu = nullptr;
    QAction* backupAction = nullptr;
    QAction* restoreAction = nullptr;
    QAction* exportAction = nullptr;
    QAction* helpAction = nullptr;

    // ---- Window variables ----
    int gridChanged_ = 0;
    int editRow_ = 0;
    int editColumn_ = 0;
    int selectedRow_ = 0;
    int exitFlag_ = 0;  // WindowExited once Exit has closed the window
    int foundFlag_ = 0;
    int quoteTyped_ = 0;
    data::ItemNames itemNames_;
    QColor savedBackColor_;  // the grid's colour while the row to delete shows red
    // Copies of the cell texts while the grid is emptied and refilled (rows 0..502).
    std::vector<std::array<QString, GridCols>> gridTextBackup_ = std::vector<std::array<QString, GridCols>>(503);

    void buildToDoListReport();
    void buildWorksheetReport();
    bool worksheetInPreview() const;  // the status text tells which report the panel shows
    // The activation: the panel over the main panel, tall enough for its options; the normal size recorded.
    void placePrintOptions();

    void onSpellingTriggered();
    void loadAutoCorrectTable();
    // Hands the item entry box to the spelling control as the box the user works in.
    void attachSpeller();
    platform::SpellControl spellControl_;
    friend class ToDoSpellItems;  // the run's view of the grid and the names

    void buildLayout();                  // todo_window.cpp
    void orderTabStops();                // todo_window.cpp
    void buildHiddenPanels();            // todo_window.cpp
    void buildExportPanel();             // todo_window_export.cpp
    void buildPrintOptions();            // todo_window_print.cpp
    void buildMenus();                   // todo_window_commands.cpp
    void buildButtonBar();               // todo_window_commands.cpp
    void buildSideToolbars();            // todo_window_commands.cpp
    void buildKeysAndPopups();           // todo_window_commands.cpp
    void buildColors();                  // todo_window_colors.cpp
    void connectGrid();                  // todo_window_grid.cpp
    // The grid background selector (todo_window_grid_background.cpp).
    QPoint selectorPlace(const QSize& panelSize) const override;
    void putWallpaperUnderCells() override;
    // Moves the rows `blank` picks to the end, keeping every text and the order of the others.
    void moveRowsToEnd(const std::function<bool(int row)>& blank);
    // The date of a date cell while a date column sorts: the short-date texts the before-sort
    // handler wrote stand for the dates it wrote them from, since not every locale's short date
    // reads back (hyphens, other digits); any other text reads as a to-do date.
    std::optional<QDate> sortCellDate(const QString& text) const;
    QHash<QString, QDate> sortDates_;
    bool selectedItemRow() const { return selectedRow_ >= 1 && selectedRow_ < GridRows; }
    void connectEntryRow();  // todo_window_names.cpp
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
