#pragma once
// The day planner window. One class, its implementation split by area:
//   zcalandar1.cpp           load, activation, layout, clock, date caption, closing
//   zcalandar1_daysheet.cpp  loading, saving and clearing a day; the fourteen rows and the time list
//   zcalandar1_commands.cpp  menus, keys, pop-up, command states, Utilities, Sort Time option
//   zcalandar1_copy.cpp      copying a day into others, the day and month texts on the clipboard
//   zcalandar1_calendar_options.cpp  the Calendar Options panel and the date picker's shape
//   zcalandar1_import.cpp    the to-do import and its progress panel
//   zcalandar1_recurrence.cpp  the recurrence panel, its number boxes, the run and its commands
//   zcalandar1_month_list.cpp  the month list: one grid of every entry of the month
//   zcalandar1_spelling.cpp  the spelling check of the entry boxes and the auto-correct pairs
//   zcalandar1_print.cpp     the print options: the month and day report openers, the window as the panel's host
//   zcalandar1_colors.cpp    the panel and text colours: their records, the colour commands, the closing's question
//   zcalandar1_grid_background.cpp  the month list's Grid Background Selector

#include "windows/working_window.h"
#include "appearance/grid_background_selector.h"
#include "appearance/toolbars.h"
#include "data/day_record.h"
#include "data/time_sort.h"
#include "planner/month_list.h"
#include "platform/widgets/run_lock.h"
#include "platform/widgets/spell_control.h"
#include "print/print_options_panel.h"

#include <QDate>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QGroupBox;
class QProgressBar;
class QKeyEvent;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTimer;
class QToolBar;

namespace platform { class Grid; class MonthView; }
namespace appearance { class WindowColors; }

class Zcalandar1 : public WorkingWindow,
                   public data::PlannerDayState,
                   public print::PrintOptionsHost,
                   private appearance::BackgroundSelectorHost {
    Q_OBJECT
public:
    using Integer = qint16;
    static constexpr int Rows = 14;

    Zcalandar1();
    ~Zcalandar1() override;

    // ---- Load, activation, closing ----
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;
    void Timer1_Timer();
    void ShowSelectedDateCaption();
    void setStatusText(const QString& text);
    QString statusText() const;

    // ---- Day sheet: loading, saving, clearing ----
    void LoadDay();
    // True when the day was written; a failed write has already told the user.
    bool SaveDay();
    bool SaveCurrentDay();
    void ClearDayRows();
    // The save questions return the answer (platform::Yes, No, Cancel). A Yes whose save failed
    // leaves EntriesChanged at 1.
    int AskSaveBeforeExit();
    int AskSaveBeforeNextAction();
    int AskSaveOnUnload();
    // Writes the record state `record` (its DayTimes/DayTexts, time-sorted into its CurDay) at the
    // date MonthView3 shows, setting its SelYear and SelRecNo; then EntriesChanged = 0 and
    // AddedEntryCount one higher. The recurrence run and the to-do import hand their own state so
    // the shown day's stays as it is; without one the window's own is written. False when the
    // record could not be written: the file and both counters stay as they were, and the caller
    // tells the user.
    [[nodiscard]] bool WriteDayRecord(data::PlannerDayState& record);
    [[nodiscard]] bool WriteDayRecord();
    void Command1_Click();  // Save
    void Command2_Click();  // Exit
    void Command3_Click();  // Clear Entries
    void Command4_Click();  // View Month
    // The user changed the selected date of MonthView1 (the last date of the new selection).
    void MonthView1_SelChange(const QDate& first, const QDate& last);
    // Sorts the rows by time (in place) and fills CurDay from them.
    void TimeSortEntries();
    data::SortTimeOption sortTimeOption() const;
    // A row holds text when its time or entry box is not empty (blanks count as text).
    bool rowHoldsText(int row) const;

    // ---- Day sheet editing ----
    void Text1_GotFocus(int i);
    void Text2_GotFocus(int i);
    void Text1_LostFocus(int i);
    void Text2_LostFocus(int i);
    void Text1_Click(int i);
    void Text2_Click(int i);
    void Combo1_Click(int index);
    // Every user edit of a row box (typing, Delete, Backspace, cut, paste, undo, drop).
    void rowEdited();

    // ---- Menus, keys, pop-up, command states ----
    void DisableEditCommands();
    void EnableEditCommands();
    void LockEntryBoxes();
    void UnlockEntryBoxes();
    void ShowOptionsPopup(const QPoint& globalPos);
    void HandleEscapeKey();
    void SelectF1Context();  // F1: the help topic of the window or of the print options
    int helpTopic() const;   // PrintOptionsTopic while the print options are shown, else PlannerTopic
    void mH_Click();
    void mU_Click();
    void mUB_Click();
    void mUR_Click();
    void mToDo_Click();
    void mOClr_Click();
    void mOCopy_Click();
    void mOE_Click();
    void mOS_Click();
    void Option7_Click(int index);

    // ---- Spelling ----
    void Command8_Click();  // the check of the fourteen entry boxes
    void mOSpell_Click();
    void LoadAutoCorrectTable();
    // Hands entry box i to the spelling control as the box the user works in.
    void AttachSpeller(int i);
    platform::SpellControl VSSpell1;

    // ---- Day copy, clipboard texts, calendar display options, to-do import ----
    void mECopyDay_Click();
    void mEPaste_Click();
    void mECopy_Click();
    void CopyDayToClipboard();
    void CopyMonthToClipboard();  // the month list's rows as shown
    void mOCal_Click();
    void Command14_Click();
    void ApplyCalendarDisplayOptions();
    void SSOption2_Click(int index);
    void SSOption3_Click(int index);
    void SSOption4_Click(int index);
    void SSOption5_Click(int index);
    // The keys of the to-do items an import would take; false when there are none: a missing
    // to-do file says nothing, an unreadable one or one without a dated item is told.
    bool ReadToDoImportKeys(QStringList& keys);
    // Imports the items of `keys` into their days and shows the shown day again.
    void ImportToDoItems(const QStringList& keys);
    enum class ImportOutcome { Added, AlreadyThere, DayFull, NoFreeSlot, Failed };
    // Puts `item` into the day MonthView3 shows, working on `day` (never the shown day's state).
    ImportOutcome AddImportedItemToDate(data::PlannerDayState& day, const QString& item);
    std::array<QString, Rows + 1> CopyTime;  // the rows of the day copied last; element 14 unused
    std::array<QString, Rows + 1> CopyText;
    // The month list as built: its title ("March 2013") and rows, which its copy and report use.
    QString MonthListTitle;
    QList<planner::MonthListRow> MonthListRows;

    // ---- Print options (zcalandar1_print.cpp) ----
    void mOP_Click();
    void Command6_Click();  // "Print &Month": the month list's report
    void Command7_Click();  // "&Print Options": the day report
    void Option83_Click(int index);
    void BuildMonthReport();
    void BuildDayReportOneColumn();
    void BuildDayReportTwoColumns();
    void RedrawPreview() override;
    void gridLinesChanged() override;
    void columnsChanged(int index) override;
    int autoSizeRun() const override;
    QFont entryBoxFont() const override;
    settings::SettingKey fontNameRecord() const override;
    settings::SettingKey fontSizeRecord() const override;
    settings::SettingKey guideLinesRecord() const override;
    void printOptionsClosed() override;
    void buildPrintOptions();
    void placePrintOptions();
    print::PrintOptionsPanel* SSPanel80 = nullptr;  // print options (hidden)
    QPushButton* SSCommand1 = nullptr;              // "Enlarge" / "Normal" on the print options

    // ---- Colours (zcalandar1_colors.cpp) ----
    void mOC_Click();   // "Panel C&olor"
    void mOTC_Click();  // "&Text Color"; then the reports print in the month list's text colour
    void LoadColorSettings();
    void SaveColorSettings();
    int AskSaveColorChanges();
    // The window's colours: its records, the controls that take them, the chooser.
    appearance::WindowColors* Colors = nullptr;

    // ---- Month list (zcalandar1_month_list.cpp) ----
    void mOV_Click();       // opens the list when it is closed, closes it when it is open
    void Command5_Click();  // Close
    void VSGd1_BeforeScrollTip(int row);
    void buildMonthListPanel();
    platform::Grid* VSGd1 = nullptr;
    QLabel* SSPanel3Caption = nullptr;  // the panel's caption: the month's title
    QPushButton* Command6 = nullptr;    // "Print &Month"
    QPushButton* Command5 = nullptr;    // "&Close"
    // The month and year the list was built for (the title's), 0 before the first build.
    Integer MonthListMonth = 0;
    Integer MonthListYear = 0;
    // The day page's controls the open list hides, so that no key reaches them under it.
    QList<QWidget*> HiddenUnderMonthList;
    QGroupBox* SSFrame2 = nullptr;  // "Number of Months to Display"
    QGroupBox* SSFrame3 = nullptr;  // "Display the Week Numbers"
    QGroupBox* SSFrame4 = nullptr;  // "Start Week With"
    QGroupBox* SSFrame5 = nullptr;  // "Display Today's Date"
    std::array<QRadioButton*, 2> SSOption2{};
    std::array<QRadioButton*, 2> SSOption3{};
    std::array<QRadioButton*, 7> SSOption4{};
    std::array<QRadioButton*, 2> SSOption5{};  // index 1 "Yes" (left), 0 "No" (right)
    QPushButton* Command14 = nullptr;          // "&Close"
    QFrame* SSPanel9 = nullptr;                // " Importing To Do List Items:"
    QProgressBar* ProgressBar2 = nullptr;

    // ---- Grid Background Selector (zcalandar1_grid_background.cpp) ----
    void mOGrid_Click();  // opens the selector, or closes it when it is open
    void Image3_Click(int index);
    void Command16_Click(int index);
    void CloseBackgroundSelector();
    QFrame* SSPanel7 = nullptr;  // "Grid Background Selector" (hidden)
    std::array<QLabel*, 16> Image3{};
    QFrame* Shape2 = nullptr;
    std::array<QPushButton*, 4> Command16{};
    QString PendingGridBackground;  // the wallpaper of the last thumbnail clicked
    // The launcher toolbar, hidden in the layout: its buttons' enabled flags.
    appearance::LauncherToolbar Toolbar1 = appearance::plannerLauncher();

    // ---- Controls ----
    QFrame* Panel3D1 = nullptr;
    QFrame* SSPanel1 = nullptr;      // the day page
    std::array<QLabel*, 2> Label1{};  // "Time", "Appointment/Activity"
    QLabel* Label3 = nullptr;         // "Quillory"
    std::array<QLineEdit*, Rows> Text1{};  // time boxes
    std::array<QLineEdit*, Rows> Text2{};  // entry boxes
    QComboBox* Combo1 = nullptr;      // the time list
    QLabel* Label8 = nullptr;         // "Sort Time:"
    std::array<QRadioButton*, 2> Option7{};
    QPushButton* Command1 = nullptr;  // "&Save"
    QPushButton* Command2 = nullptr;  // "E&xit"
    QPushButton* Command3 = nullptr;  // "Clear &Entries"
    QPushButton* Command4 = nullptr;  // "&View Month"
    QPushButton* Command7 = nullptr;  // "&Print Options"
    QPushButton* Command8 = nullptr;  // "Spelling Chec&k"
    QLabel* SSPanel4 = nullptr;       // date caption
    QLabel* SSPanel5 = nullptr;       // clock
    QFrame* SSPanel2 = nullptr;       // holds the date picker
    platform::MonthView* MonthView1 = nullptr;
    QFrame* SSPanel3 = nullptr;       // month list (hidden)
    QFrame* SSPanel6 = nullptr;       // Calendar Options (hidden)
    QFrame* SSPanel8 = nullptr;       // Recurrence Option (hidden)
    platform::MonthView* MonthView3 = nullptr;  // hidden date cursor of the recurrence run and the import
    QLineEdit* Text3 = nullptr;       // hidden: the normal background of the row boxes
    QTimer* Timer1 = nullptr;
    QToolBar* Toolbar2 = nullptr;     // left side toolbar (hidden in the layout)

    QMenu* mO = nullptr;
    QAction* mOGrid = nullptr;
    QAction* mOC = nullptr;
    QAction* mOTC = nullptr;
    QAction* mOV = nullptr;
    QAction* mOClr = nullptr;
    QAction* mOCopy = nullptr;
    QAction* mOP = nullptr;
    QAction* mOS = nullptr;
    QAction* mOSpell = nullptr;
    QAction* mOCal = nullptr;
    QAction* mToDo = nullptr;
    QAction* mOE = nullptr;
    QMenu* mE1 = nullptr;
    QAction* mECopy = nullptr;
    QAction* mECopyDay = nullptr;
    QAction* mEPaste = nullptr;
    QMenu* mU = nullptr;
    QAction* mUB = nullptr;
    QAction* mUR = nullptr;
    QAction* mH = nullptr;
    // Side toolbar buttons 1..10 (index 0..9).
    std::array<QAction*, 10> SideButtons{};

    // ---- Window variables ----
    Integer EntriesChanged = 0;
    Integer EntriesFound = 0;
    Integer CurRow = 0;
    Integer LoadingFlag = 0;  // ApplyingStoredChoice while the load selects the stored Sort Time
    static constexpr Integer ApplyingStoredChoice = 99;
    QString TmpStr;
    Integer ColorsChanged = 0;
    Integer PanelColorDefault = 0;
    // The Grid Background Selector's last decision (0 none, 1 a colour, 2 the default grid colour,
    // 3 a wallpaper) and the month list's background in force: what a colour save writes.
    Integer BackgroundChoice = 0;
    settings::StoredVariant GridBackground;
    Integer PopupSource = 0;  // RightButtonPopup when the right button asked for the pop-up
    static constexpr Integer RightButtonPopup = 2;
    Integer ExitFlag = 0;     // WindowExited once Exit has closed the window
    static constexpr Integer WindowExited = 9;
    Integer CalMonthsOpt = 0;
    Integer CalWeekNumOpt = 0;
    Integer CalStartDay = 0;
    Integer CalTodayOpt = 0;
    Integer RecurrenceType = 0;  // RecurrencePending: the recurrence panel is open, no kind chosen
    static constexpr Integer RecurrencePending = 99;
    // Counts of a recurrence run or a to-do import: dates left alone because they were full, and
    // records written.
    qint32 FullDateCount = 0;
    qint32 AddedEntryCount = 0;
    // True while a day is loaded in the rows; a day that could not be read leaves none, so
    // nothing is ever saved over a day whose rows were not shown.
    bool dayLoaded = false;

    // The planner's help topics.
    static constexpr int PlannerTopic = 2003;
    static constexpr int PrintOptionsTopic = 1014;

    // ---- Recurrences (zcalandar1_recurrence.cpp): the panel, its number boxes, the run ----
    void Option2_Click(int index);
    void Option2_MouseMove(int index);
    void Option3_Click(int index);
    void Option5_Click(int index);
    void Option6_Click(int index);
    void MonthView2_DateClick(const QDate& date);
    void Combo2_DropDown();
    void Text4_Change();
    void Text5_Change();
    void Text6_Change(int index);
    void Text8_Change();
    void Text9_Change();
    void Text11_Change();
    void UpdateRecurrenceFiles();
    void ApplyRecurrenceToDate();
    void EndFileUpdate();
    void Check1_Click();
    void SSCommand4_Click();  // OK
    void SSCommand5_Click();  // Remove This Recurrence
    void SSCommand3_Click();  // Cancel
    void ShowTenYearLimitMessage();

    std::array<QRadioButton*, Rows> Option2{};  // the rows' recurrence buttons
    QLabel* Label5 = nullptr;                  // the appointment line
    std::array<QGroupBox*, 5> Frame1{};        // 0 "Daily Recurrence", 4 the range; 1 to 3 unused
    QLabel* Label6 = nullptr;
    QLineEdit* Text7 = nullptr;                // begin date "mm/dd/yyyy - ddd"
    platform::MonthView* MonthView2 = nullptr;
    std::array<QRadioButton*, 2> Option4{};    // 0 "End Date after:", 1 "End Date:"
    QLineEdit* Text10 = nullptr;               // end date
    QLineEdit* Text11 = nullptr;               // occurrences
    QLineEdit* Text12 = nullptr;               // hidden scratch copy of the count
    QGroupBox* Frame3 = nullptr;
    QLabel* Label11 = nullptr;
    std::array<QRadioButton*, 2> Option6{};    // which date a calendar click sets
    QLabel* Label7 = nullptr;
    std::array<QRadioButton*, 6> Option3{};    // the kinds; 4 is never shown
    QLineEdit* Text4 = nullptr;
    QLineEdit* Text5 = nullptr;
    std::array<QLineEdit*, 2> Text6{};
    QLineEdit* Text8 = nullptr;
    QLineEdit* Text9 = nullptr;
    std::array<QLabel*, 7> Label10{};
    std::array<QLabel*, 3> Label9{};
    QGroupBox* Frame2 = nullptr;
    std::array<QRadioButton*, 7> Option5{};    // Sunday .. Saturday
    QComboBox* Combo2 = nullptr;               // January .. December
    std::array<QFrame*, 3> Line3{};
    QPushButton* SSCommand4 = nullptr;         // "OK"
    QPushButton* SSCommand5 = nullptr;         // "Remove This Recurrence"
    QPushButton* SSCommand3 = nullptr;         // "Cancel"
    QFrame* SSPanel10 = nullptr;               // progress of a run
    QProgressBar* ProgressBar1 = nullptr;
    QCheckBox* Check1 = nullptr;               // the stop box
    QLabel* Label12 = nullptr;
    // The right side toolbar is not shown in this program; a run takes it away with the others
    // all the same.
    bool Toolbar3Enabled = true;

    QString SourceTime;
    QString SourceText;
    QString RecurWeekday;
    Integer RecurMonth = 0;
    Integer RecurYear = 0;
    Integer RecurrenceAction = 0;
    static constexpr Integer RecurrenceAdd = 88;
    static constexpr Integer RecurrenceRemove = 77;
    Integer StopUpdate = 0;
    static constexpr Integer StopAsked = 55;
    QDate WorkDate;
    qint32 ProgressMax = 0;
    QDate RecurSavedDate;
    QString ScanDateText;
    QString EndDateText;
    // Dates of the last run whose record could not be read or written.
    qint32 UnwrittenDateCount = 0;
    // The run's own record variables: the shown day's stay as they are until OK reloads it.
    data::PlannerDayState recurrenceDay;
    // Whether the run's progress and window events are due after the date just examined; by
    // default every platform::RunLock::EventIntervalMs. Tests step it date by date.
    std::function<bool(const QDate& examined)> recurrenceTurnDue;

protected:
    // Asks to save unsaved rows; keeps the window open only when a save the user asked for failed.
    bool Form_QueryUnload() override;
    // Each row box's own events: Enter, focus and clicks.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildDayPage();          // zcalandar1.cpp
    void buildHiddenPanels();     // zcalandar1.cpp
    void buildRows();             // zcalandar1_daysheet.cpp
    void buildMenus();            // zcalandar1_commands.cpp
    void buildSideToolbar();      // zcalandar1_commands.cpp
    void buildColors();           // zcalandar1_colors.cpp
    void buildKeysAndPopups();    // zcalandar1_commands.cpp
    // Opens the Options pop-up for a right-button request on `control` at `pos` (its
    // coordinates), when the point lies on the control itself or on one of the controls that
    // offer the pop-up; a request passed up from any other control opens nothing.
    void offerOptionsPopup(QWidget* control, const QPoint& pos);
    QList<QWidget*> optionsPopupControls();
    bool offersOptionsPopup(const QWidget* control);
    // The fixed border: the user cannot resize the window; the placement still can.
    void fixBorderAtPlacedSize();
    // Tells the user a day could not be written; the rows and the unsaved mark stay.
    void reportSaveFailure(int year);
    // Tells the user the day shown could not be read; its rows stay empty and shut.
    void reportReadFailure(int year);
    // A key pressed in row box `box` (Enter moves the focus on); true when it was consumed.
    bool handleRowKey(QLineEdit* box, QKeyEvent* key);

    // -- day sheet: further private members go below this line --

    // -- day copy, calendar options, to-do import --
    void buildCalendarOptionsPanel();
    void buildImportPanel();
    // Chooses the option buttons of the four stored calendar options; a value no button has is passed over.
    void selectCalendarOptionButtons();
    // Whether side button i (0-9) is offered now: the grid background selector only with the month list.
    bool sideButtonOffered(int i) const;

    // -- grid background selector --
    void buildGridBackgroundSelector();
    void selectorThumbnailClicked(int index) override;
    void selectorButtonClicked(int index) override;
    void selectorPreview(const QString& name) override;
    QPoint selectorPlace(const QSize& panelSize) const override;
    void selectorStatus(const QString& text) override;
    // The wallpaper put under the month list's texts, which stay as they were.
    void putWallpaperUnderCells();
    std::unique_ptr<appearance::BackgroundSelector> gridSelector_;

    // -- commands: further private members go below this line --
    // True when the year file of the day shown holds data: the condition on which the Utilities
    // menu offers its backup.
    bool yearFileHoldsData() const;
    friend class PlannerCommandsTest;

    // -- recurrences --
    void buildRecurrencePanel();
    void fillRecurrenceMonthsAndStackDates();  // load
    // Steps 1.1 to 1.5 of every number box; false when the box was empty and became "1".
    bool numberBoxRules(QLineEdit* box, int largest);
    // An interval box: its kind is selected, then the count capped when the range ends after a count.
    void intervalBoxChange(QLineEdit* box, int largest, int kind, double limit);
    // Lowers the count through Text12 until count x interval is within `limit`.
    void lowerCountThroughScratch(QLineEdit* interval, double limit);
    void clearRowButtons();
    void clearKindOptions();
    void recurrenceTurn(const QDate& examined, qint32 progress);
    std::unique_ptr<platform::RunLock> recurrenceLock_;
    qint64 recurrenceTurnStartMs_ = 0;
};
