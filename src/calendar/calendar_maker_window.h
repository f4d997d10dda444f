#pragma once
// The calendar maker window: one month as a printable page with ten lines a day. One class, its
// implementation split by area:
//   calendar_maker_window.cpp        layout, load, activation, keys, pop-up, the import chooser's idle text, closing
//   calendar_maker_window_page.cpp   the month page: the grid of day numbers, the table, the title, the cell texts
//   calendar_maker_window_month.cpp  the month file, the save and delete questions, date changes, the day lines,
//                       Sort Time
//   calendar_maker_window_print.cpp  print, copy, the data font, Enlarge and Normal, Auto Size
//   calendar_maker_window_colors.cpp the panel colour: its record, Panel Color, the closing's question
//   calendar_maker_window_import.cpp the import chooser: the question, the imports of month_import, one save and
//                       one reload, the messages

#include "appearance/toolbars.h"
#include "data/month_file.h"
#include "data/time_sort.h"
#include "windows/working_window.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <vector>

class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QToolBar;

namespace platform {
class MonthView;
}
namespace print {
class PrintPreview;
}

class CalendarMakerWindow : public WorkingWindow {
    Q_OBJECT
public:
    static constexpr int DayLines = data::DayLineCount;
    static constexpr int CalendarTopic = 3080;
    // The import chooser's text while no import is chosen.
    static const QString ChooserIdleText;

    CalendarMakerWindow();

    // renderFlag values.
    static constexpr int ReloadFromFile = 0;
    static constexpr int Rendered = 909;
    static constexpr int MonthDeleted = 99;
    static constexpr int ApplyingStoredChoice = 99;
    static constexpr int DefaultLineChars = 45;

    // ---- Load, activation, closing (calendar_maker_window.cpp) ----
    void onLoad() override;
    void onActivate() override;
    void onUnload() override;
    void showHelp();
    void handleEscapeKey();

    // ---- The imports (calendar_maker_window_import.cpp) ----
    // Rebuilds the chooser's five items for the page's month.
    void fillImportChooser();
    // Runs the import of item `index` (the design-time items select 0 to 3 by position).
    void runImport(int index);

    // ---- The page (calendar_maker_window_page.cpp) ----
    void renderPage();

    // ---- Month file, date changes, day lines (calendar_maker_window_month.cpp) ----
    // True when the month is in its file now. A failed write has been told in one message and
    // keeps entriesChanged_ and the old file.
    bool saveMonthFile();
    void saveMonth();  // "&Save"
    void deleteMonth();
    void onDateSelected(const QDate& date);
    void sortCellLinesByTime();
    // Line k (1 to 10) of day d (1 to 31) of monthText_; empty outside those bounds.
    QString monthLine(int day, int line) const;
    void setMonthLine(int day, int line, const QString& text);
    // The caption of sortTimeButton for a choice: "Sort Time First" or "Sort Time Last", one letter a line.
    static QString sortButtonCaption(bool last);

    // ---- Print operations (calendar_maker_window_print.cpp) ----
    void printPage();
    void copyPage();
    void chooseDataFont();  // "Data &Font"
    void toggleEnlarged();  // "Enlarge" / "Normal"
    void autoSize();        // "Auto Size"

    // What the tests read and set; the program itself never calls this.
    struct TestState {
        int& entriesChanged;
        int& colorsChanged;
        int& panelColorDefault;
        int& renderFlag;
        int& loadingFlag;
        int& numberAlign;
        int& maxLineChars;
        int& weekRows;
        int& selectedDayIndex;
        int& importDayIndex;
        int& trimAnswer;
        QDateTime& shownDate;
        QString& monthKey;
        appearance::LauncherToolbar& launcher;
        int& previewNormalWidth;
    };
    TestState testState()
    {
        return {entriesChanged_, colorsChanged_, panelColorDefault_, renderFlag_,       loadingFlag_,
                numberAlign_,    maxLineChars_,  weekRows_,          selectedDayIndex_, importDayIndex_,
                trimAnswer_,     shownDate_,     monthKey_,          launcher_,         previewNormalWidth_};
    }

protected:
    // Asks to save unsaved lines; Cancel, or a save that failed, keeps the window open.
    bool confirmClose() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void exitWindow();  // "E&xit"
    void onExitTriggered();
    void showOptionsPopup(const QPoint& globalPos);
    QString caption() const;
    // The import chooser: losing the focus, and a pointer move over the page, put the idle text back.
    void onImportChooserFocusLost();
    void onPageMouseMove();

    // The day numbers of `date`'s month, Sunday first, one row per week; `row` and `column` (from 0)
    // of `date`'s own cell. Also fills dayNumbers_, sets selectedDayIndex_ and dayCaption's caption.
    void buildMonthGrid(const QDateTime& date, std::vector<std::vector<QString>>& body, int& row, int& column);
    void renderCellTexts();
    void chooseNumberAlignment(int index);  // "Calendar Numbers": Left, Right

    // ---- Month file, questions, date changes, day lines, Sort Time (calendar_maker_window_month.cpp) ----
    void loadMonthFile();
    // The save question, answered by its return value. Yes saves (a failed save keeps
    // entriesChanged_ at 1), Yes and No otherwise clear entriesChanged_.
    int askSaveBeforeNextAction();
    void enterDataAndSave();  // "&Enter Data on Calendar && Save"
    void onDayLineChanged(int index);
    void onDayLineFocused(int index);
    void onDayLineFocusLost();
    // True when the key was swallowed.
    bool onDayLineKeyDown(int index, int key);
    void chooseSortTime(int index);  // "Sort Time": First, Last
    void onSortTimeClicked();
    void sortEntryLinesByTime();

    // ---- Controls ----
    QFrame* mainPanel = nullptr;
    platform::MonthView* datePicker = nullptr;
    QLabel* dayCaption = nullptr;
    std::array<QLineEdit*, DayLines> lineBoxes{};
    QLineEdit* boxColorReference = nullptr;  // hidden: the entry lines' normal colours
    print::PrintPreview* pagePreview = nullptr;
    QPushButton* exitButton = nullptr;
    QPushButton* printButton = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* dataFontButton = nullptr;
    QPushButton* enterDataButton = nullptr;
    QPushButton* sortTimeButton = nullptr;
    QComboBox* importChooser = nullptr;
    QPushButton* enlargeButton = nullptr;
    QPushButton* autoSizeButton = nullptr;
    QGroupBox* numbersFrame = nullptr;
    std::array<QRadioButton*, 2> numberAlignOptions{};
    QGroupBox* sortTimeFrame = nullptr;
    std::array<QRadioButton*, 2> sortTimeOptions{};
    appearance::LauncherToolbar launcher_ = appearance::plannerLauncher();  // the planner's 20 buttons
    QToolBar* leftToolbar = nullptr;                                        // the side toolbars (hidden in the layout)
    std::array<QAction*, 5> sideButtons{};
    QToolBar* rightToolbar = nullptr;

    QMenu* optionsMenu = nullptr;
    QAction* panelColorAction = nullptr;
    QAction* deleteMonthAction = nullptr;
    QAction* copyAction = nullptr;
    QAction* printAction = nullptr;
    QAction* printerSetupAction = nullptr;
    QAction* exitAction = nullptr;
    QAction* helpAction = nullptr;

    // ---- Window variables ----
    int entriesChanged_ = 0;
    int renderFlag_ = 0;
    int loadingFlag_ = 0;
    int monthImportRunning_ = 0;
    int numberAlign_ = 0;
    int maxLineChars_ = 0;  // below 1 means DefaultLineChars
    int weekRows_ = 0;
    int selectedDayIndex_ = 0;
    int importDayIndex_ = 0;
    int trimAnswer_ = 0;  // the imports' answer; Auto Size run after a Yes leaves entriesChanged_ alone
    // The page preview's place when not enlarged (twips), recorded at activation for "Normal".
    int previewNormalWidth_ = 0;
    int previewNormalLeft_ = 0;
    QDateTime shownDate_;
    QString monthKey_;
    data::MonthData monthText_;
    std::array<std::array<int, 7>, 7> dayNumbers_{};

    void buildLayout();    // calendar_maker_window.cpp
    void buildMenus();     // calendar_maker_window.cpp
    void buildToolbars();  // calendar_maker_window.cpp
    void buildColors();    // calendar_maker_window_colors.cpp
    void buildKeysAndPopups();  // calendar_maker_window.cpp
    QList<QWidget*> optionsPopupControls();
    void offerOptionsPopup(QWidget* control, const QPoint& pos);
    // The data font as the month file keeps it, and taken from a month read.
    data::MonthFont dataFont() const;
    void setDataFont(const data::MonthFont& font);
    // The data font on the preview's writer and the entry lines' text colour.
    void applyDataFontToPreview();
    void applyDataFontToEntryLines();
    // The data font's name, bold, italic, underline, strikethrough and colour in the entry lines.
    void applyDataFontFaceToEntryLines();  // calendar_maker_window_print.cpp
    QColor dataFontColor() const;
    void emptyEntryLines();  // with renderFlag_ 0, so monthText_ keeps its lines
    void reportUnreadableMonth(const QString& key);
    void reportSaveFailure();
    // The month shown, "December 2026".
    QString shownMonthName() const;
    data::SortTimeOption sortTimeOption() const;

    // calendar_maker_window_import.cpp
    QComboBox* makeImportChooser(QWidget* parent);
    // The planner imports and the to-do import; true when the planner import found something.
    bool runPlannerChoice(int kind);
    void runToDoChoice();
    // Saves the month an import merged into and reloads it; true when it is in its file. A failed
    // save has been told and leaves the lines on the page, the month marked when they changed.
    [[nodiscard]] bool saveImportedMonth(bool linesChanged);
    // Draws the page and the entry lines from monthText_, for lines that could not be saved.
    void showLinesInMemory();
    // An import is running: no second one starts.
    bool importRunning_ = false;

    // A month file that exists but could not be read: nothing is saved over it while it is shown.
    QString unreadableKey_;
    // The month whose file was told to hold more than the window keeps: told once while it shows.
    QString holdsMoreTold_;
    friend class CalendarTest;
};
