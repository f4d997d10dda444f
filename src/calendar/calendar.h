#pragma once
// The calendar maker window: one month as a printable page with ten lines a day. One class, its
// implementation split by area:
//   calendar.cpp        layout, load, activation, keys, pop-up, the import chooser's idle text, closing
//   calendar_page.cpp   the month page: the grid of day numbers, the table, the title, the cell texts
//   calendar_month.cpp  the month file, the save and delete questions, date changes, the day lines,
//                       Sort Time
//   calendar_print.cpp  print, copy, the data font, Enlarge and Normal, Auto Size
//   calendar_colors.cpp the panel colour: its record, Panel Color, the closing's question
//   calendar_import.cpp the import chooser: the question, the imports of month_import, one save and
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

namespace appearance {
class WindowColors;
}
namespace platform {
class MonthView;
}
namespace print {
class PrintPreview;
}

class Calendar : public WorkingWindow {
    Q_OBJECT
public:
    using Integer = qint16;
    static constexpr int DayLines = data::DayLineCount;
    static constexpr int CalendarTopic = 3080;
    // The import chooser's text while no import is chosen.
    static const QString ChooserIdleText;

    Calendar();

    // ---- Load, activation, closing (calendar.cpp) ----
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;
    void Command1_Click();  // "E&xit"
    void mOE_Click();
    void mH_Click();
    void HandleEscapeKey();
    void ShowOptionsPopup(const QPoint& globalPos);
    QString caption() const;
    void setStatusText(const QString& text);
    QString statusText() const;
    // The import chooser: losing the focus, and a pointer move over the page, put the idle text back.
    void Combo1_LostFocus();
    void vp_MouseMove();

    // ---- The imports (calendar_import.cpp) ----
    // Rebuilds the chooser's five items for the page's month.
    void Combo1_DropDown();
    // Runs the import of item `index` (the design-time items select 0 to 3 by position).
    void Combo1_Click(int index);

    // ---- The page (calendar_page.cpp) ----
    void RenderCalendarPage();
    // The day numbers of `date`'s month, Sunday first, one row per week; `row` and `column` (from 0)
    // of `date`'s own cell. Also fills DayNumGrid, sets SelDayIndex and Label3's caption.
    void BuildMonthGrid(const QDateTime& date, std::vector<std::vector<QString>>& body, int& row, int& column);
    void RenderCellTexts();
    void SSOption1_Click(int index);  // "Calendar Numbers": Left, Right

    // ---- Month file, questions, date changes, day lines, Sort Time (calendar_month.cpp) ----
    void LoadMonthFile();
    // True when the month is in its file now. A failed write has been told in one message and
    // keeps EntriesChanged and the old file.
    bool SaveMonthFile();
    // The save question; the answer is also left in ScratchNum. Yes saves (a failed save keeps
    // EntriesChanged at 1), Yes and No otherwise clear EntriesChanged.
    int AskSaveBeforeNextAction();
    void Command2_Click();  // "&Save"
    void Command4_Click();  // "&Enter Data on Calendar && Save"
    void mODel_Click();
    void MonthView1_SelChange(const QDate& date);
    void Text1_Change(int index);
    void Text1_GotFocus(int index);
    void Text1_LostFocus();
    // True when the key was swallowed.
    bool Text1_KeyDown(int index, int key);
    void SSOption2_Click(int index);  // "Sort Time": First, Last
    void Command5_Click();
    void SortEntryLinesByTime();
    void SortCellLinesByTime();
    // Line k (1 to 10) of day d (1 to 31) of MonthText; empty outside those bounds.
    QString monthLine(int day, int line) const;
    void setMonthLine(int day, int line, const QString& text);
    // The caption of Command5 for a choice: "Sort Time First" or "Sort Time Last", one letter a line.
    static QString sortButtonCaption(bool last);

    // ---- Print operations (calendar_print.cpp) ----
    void cmdPrint_Click();
    void mOCopy_Click();
    void Command3_Click();    // "Data &Font"
    void SSCommand1_Click();  // "Enlarge" / "Normal"
    void SSCommand2_Click();  // "Auto Size"

    // ---- Panel colour (calendar_colors.cpp) ----
    void LoadColorSettings();
    int AskSaveColorChanges();
    void mOC_Click();

    // ---- Controls ----
    QFrame* Panel3D1 = nullptr;
    platform::MonthView* MonthView1 = nullptr;
    QLabel* Label3 = nullptr;
    std::array<QLineEdit*, DayLines> Text1{};
    QLineEdit* Text2 = nullptr;  // hidden: the entry lines' normal colours
    print::PrintPreview* vp = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;
    QComboBox* Combo1 = nullptr;
    QPushButton* SSCommand1 = nullptr;
    QPushButton* SSCommand2 = nullptr;
    QGroupBox* SSFrame1 = nullptr;
    std::array<QRadioButton*, 2> SSOption1{};
    QGroupBox* SSFrame2 = nullptr;
    std::array<QRadioButton*, 2> SSOption2{};
    appearance::LauncherToolbar Toolbar1 = appearance::plannerLauncher();  // the planner's 20 buttons
    QToolBar* Toolbar2 = nullptr;  // the side toolbars (hidden in the layout)
    std::array<QAction*, 5> SideButtons{};
    QToolBar* Toolbar3 = nullptr;

    QMenu* mO = nullptr;
    QAction* mOC = nullptr;
    QAction* mODel = nullptr;
    QAction* mOCopy = nullptr;
    QAction* mOprint = nullptr;
    QAction* mOPrtSet = nullptr;
    QAction* mOE = nullptr;
    QAction* mH = nullptr;

    // ---- Window variables ----
    Integer EntriesChanged = 0;
    Integer ColorsChanged = 0;
    Integer PanelColorDefault = 0;
    Integer RenderFlag = 0;
    static constexpr Integer ReloadFromFile = 0;
    static constexpr Integer Rendered = 909;
    static constexpr Integer MonthDeleted = 99;
    Integer LoadingFlag = 0;
    static constexpr Integer ApplyingStoredChoice = 99;
    Integer MonthImportRunning = 0;
    Integer NumberAlign = 0;
    Integer MaxLineChars = 0;  // below 1 means DefaultLineChars
    static constexpr Integer DefaultLineChars = 45;
    Integer WeekRows = 0;
    Integer SelDayIndex = 0;
    Integer ImportDayIndex = 0;
    Integer TrimAnswer = 0;  // the imports' answer; Auto Size run after a Yes leaves EntriesChanged alone
    QDateTime ShownDate;
    QString MonthKey;
    data::MonthData MonthText;
    std::array<std::array<int, 7>, 7> DayNumGrid{};

protected:
    // Asks to save unsaved lines; Cancel, or a save that failed, keeps the window open.
    bool Form_QueryUnload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();         // calendar.cpp
    void buildMenus();          // calendar.cpp
    void buildToolbars();       // calendar.cpp
    void buildColors();         // calendar_colors.cpp
    appearance::WindowColors* Colors = nullptr;
    void buildKeysAndPopups();  // calendar.cpp
    QList<QWidget*> optionsPopupControls();
    void offerOptionsPopup(QWidget* control, const QPoint& pos);
    // The data font as the month file keeps it, and taken from a month read.
    data::MonthFont dataFont() const;
    void setDataFont(const data::MonthFont& font);
    // The data font on the preview's writer and the entry lines' text colour.
    void applyDataFontToPreview();
    void applyDataFontToEntryLines();
    // The data font's name, bold, italic, underline, strikethrough and colour in the entry lines.
    void applyDataFontFaceToEntryLines();  // calendar_print.cpp
    QColor dataFontColor() const;
    void emptyEntryLines();  // with RenderFlag 0, so MonthText keeps its lines
    void reportUnreadableMonth(const QString& key);
    void reportSaveFailure();
    // The month shown, "December 2026".
    QString shownMonthName() const;
    data::SortTimeOption sortTimeOption() const;

    // calendar_import.cpp
    QComboBox* makeImportChooser(QWidget* parent);
    // The planner imports and the to-do import; true when the planner import found something.
    bool runPlannerChoice(int kind);
    void runToDoChoice();
    // Saves the month an import merged into and reloads it; true when it is in its file. A failed
    // save has been told and leaves the lines on the page, the month marked when they changed.
    [[nodiscard]] bool saveImportedMonth(bool linesChanged);
    // Draws the page and the entry lines from MonthText, for lines that could not be saved.
    void showLinesInMemory();
    // An import is running: no second one starts.
    bool importRunning_ = false;

    // A month file that exists but could not be read: nothing is saved over it while it is shown.
    QString unreadableKey_;
    friend class CalendarTest;
};
