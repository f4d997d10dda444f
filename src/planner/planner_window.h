#pragma once
// The day planner window. One class, its implementation split by area:
//   planner_window.cpp           load, activation, layout, clock, date caption, closing
//   planner_window_daysheet.cpp  loading, saving and clearing a day; the fourteen rows and the time list
//   planner_window_commands.cpp  menus, keys, pop-up, command states, Utilities, Sort Time option
//   planner_window_copy.cpp      copying a day into others, the day and month texts on the clipboard
//   planner_window_calendar_options.cpp  the Calendar Options panel and the date picker's shape
//   planner_window_import.cpp    the to-do import and its progress panel
//   planner_window_recurrence.cpp  the recurrence panel, its number boxes, the run and its commands
//   planner_window_month_list.cpp  the month list: one grid of every entry of the month
//   planner_window_spelling.cpp  the spelling check of the entry boxes and the auto-correct pairs
//   planner_window_print.cpp     the print options: the month and day report openers, the window as the panel's host
//   planner_window_colors.cpp    the panel and text colours: their records, the colour commands, the closing's question
//   planner_window_grid_background.cpp  the month list's Grid Background Selector

#include "appearance/toolbars.h"
#include "data/day_record.h"
#include "data/time_sort.h"
#include "planner/month_list.h"
#include "platform/widgets/run_lock.h"
#include "platform/widgets/spell_control.h"
#include "print/print_options_panel.h"
#include "windows/grid_background_window.h"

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

namespace planner {
enum class RecurrenceAction;
}

namespace platform {
class Grid;
class MonthView;
}  // namespace platform

class PlannerWindow : public GridBackgroundWindow, public data::PlannerDayState, public print::PrintOptionsHost {
    Q_OBJECT
public:
    static constexpr int Rows = 14;

    PlannerWindow();
    ~PlannerWindow() override;

    enum class ImportOutcome { Added, AlreadyThere, DayFull, NoFreeSlot, Failed };
    static constexpr int ApplyingStoredChoice = 99;
    static constexpr int RightButtonPopup = 2;
    static constexpr int WindowExited = 9;
    static constexpr int RecurrencePending = 99;
    // The planner's help topics.
    static constexpr int PlannerTopic = 2003;
    static constexpr int RecurrenceAdd = 88;
    static constexpr int RecurrenceRemove = 77;
    static constexpr int StopAsked = 55;

    // ---- Load, activation, closing ----
    void onLoad() override;
    void onActivate() override;
    void onUnload() override;
    void showDateCaption();
    // A row holds text when its time or entry box is not empty (blanks count as text).
    bool rowHoldsText(int row) const;

    // ---- Day sheet: loading, saving, clearing ----
    void loadDay();
    // True when the day was written; a failed write has already told the user.
    bool storeShownDay();
    bool storeLoadedDay();
    // The save questions return the answer (platform::Yes, No, Cancel). A Yes whose save failed
    // leaves entriesChanged_ at 1.
    int askSaveBeforeExit();
    int askSaveBeforeNextAction();
    int askSaveOnUnload();
    // Writes the record state `record` (its DayTimes/DayTexts, time-sorted into its CurDay) at the
    // date dateCursor shows, setting its SelYear and SelRecNo; then entriesChanged_ = 0 and
    // addedEntryCount_ one higher. The recurrence run and the to-do import hand their own state so
    // the shown day's stays as it is; without one the window's own is written. False when the
    // record could not be written: the file and both counters stay as they were, and the caller
    // tells the user.
    [[nodiscard]] bool writeDayRecord(data::PlannerDayState& record);
    [[nodiscard]] bool writeDayRecord();
    void saveDay();             // Save
    void exitWindow();          // Exit
    void clearEntries();        // Clear Entries
    void onViewMonthClicked();  // View Month
    // The user changed the selected date of datePicker (the last date of the new selection).
    void onDateSelected(const QDate& first, const QDate& last);
    data::SortTimeOption sortTimeOption() const;

    // ---- Menus, keys, pop-up, command states ----
    void disableEditCommands();
    void enableEditCommands();
    void lockRowBoxes();
    void unlockRowBoxes();
    void showOptionsPopup(const QPoint& globalPos);
    void handleEscapeKey();
    int helpTopic() const;  // the print options' topic while they are shown, else PlannerTopic
    void backupYearFileToDisk();
    void restoreYearFileFromDisk();
    void importToDoList();
    void chooseSortTime(int index);

    // ---- Spelling ----
    void checkSpelling();  // the check of the fourteen entry boxes

    // ---- Day copy, clipboard texts, calendar display options ----
    void copyDay();
    void pasteDay();
    void copyToClipboard();
    void openCalendarOptions();
    void closeCalendarOptions();

    // ---- Print options (planner_window_print.cpp) ----
    void openDayReport();  // "&Print Options": the day report
    void redrawPreview() override;
    void gridLinesChanged() override;
    void columnsChanged(int index) override;
    int autoSizeRun() const override;
    QFont entryBoxFont() const override;
    settings::SettingKey fontNameRecord() const override;
    settings::SettingKey fontSizeRecord() const override;
    settings::SettingKey guideLinesRecord() const override;
    void printOptionsClosed() override;

    // Colours: "Panel C&olor" (choosePanelColor) and "&Text Color" (chooseTextColor), after which the
    // reports print in the month list's text colour.

    // ---- Month list (planner_window_month_list.cpp) ----
    void toggleMonthList();  // opens the list when it is closed, closes it when it is open
    void closeMonthList();   // Close

    // ---- Recurrences (planner_window_recurrence.cpp): the panel, its number boxes, the run ----
    void openRecurrenceForRow(int index);
    void setRangeDateFromPicker(const QDate& date);
    void onYearlyMonthListDropDown();
    void acceptRecurrence();  // OK
    void removeRecurrence();  // Remove This Recurrence
    void cancelRecurrence();  // Cancel
    // Whether the run's progress and window events are due after the date just examined; by
    // default every platform::RunLock::EventIntervalMs. Tests step it date by date.
    std::function<bool(const QDate& examined)> recurrenceTurnDue;

    platform::SpellControl& spellControl() { return spellControl_; }

    // What the tests read and set; the program itself never calls this.
    struct TestState {
        int& entriesChanged;
        int& colorsChanged;
        int& panelColorDefault;
        int& backgroundChoice;
        settings::StoredVariant& gridBackground;
        QString& pendingGridBackground;
        appearance::LauncherToolbar& launcher;
        QString& monthListTitle;
        QList<planner::MonthListRow>& monthListRows;
        int& monthListMonth;
        int& monthListYear;
        int& loadingFlag;
        qint16& weekStartOption;
        bool& dayLoaded;
        QString& scratchText;
        int& popupSource;
        int& exitFlag;
        std::array<QString, Rows + 1>& copiedTexts;
        int& recurrenceKind;
        qint32& fullDateCount;
        qint32& addedEntryCount;
        QString& sourceTime;
        QString& sourceText;
        QString& recurWeekday;
        int& recurrenceAction;
        int& stopRequest;
        int& currentRow;
    };
    TestState testState()
    {
        return {entriesChanged_,        colorsChanged_, panelColorDefault_, backgroundChoice_, gridBackground_,
                pendingGridBackground_, launcher_,      monthListTitle_,    monthListRows_,    monthListMonth_,
                monthListYear_,         loadingFlag_,   weekStartOption_,   dayLoaded_,        scratchText_,
                popupSource_,           exitFlag_,      copiedTexts_,       recurrenceKind_,   fullDateCount_,
                addedEntryCount_,       sourceTime_,    sourceText_,        recurWeekday_,     recurrenceAction_,
                stopRequest_,           currentRow_};
    }

protected:
    // Asks to save unsaved rows; keeps the window open only when a save the user asked for failed.
    bool confirmClose() override;
    // Each row box's own events: Enter, focus and clicks.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateClock();

    void clearRows();
    // Sorts the rows by time (in place) and fills CurDay from them.
    void timeSortRows();

    // ---- Day sheet editing ----
    void onTimeBoxFocused(int i);
    void onEntryBoxFocused(int i);
    void onTimeBoxFocusLost(int i);
    void onEntryBoxFocusLost(int i);
    void onTimeBoxClicked(int i);
    void onEntryBoxClicked(int i);
    void pickTime(int index);
    // Every user edit of a row box (typing, Delete, Backspace, cut, paste, undo, drop).
    void rowEdited();

    void showContextHelp();  // F1: the help topic of the window or of the print options
    void showHelp();
    void updateUtilitiesMenu();
    void onClearEntriesTriggered();
    void onOptionsCopyTriggered();
    void onExitTriggered();
    void onSaveTriggered();

    void onSpellingTriggered();
    void loadAutoCorrectTable();
    // Hands entry box i to the spelling control as the box the user works in.
    void attachSpeller(int i);
    platform::SpellControl spellControl_;

    void copyDayToClipboard();
    void copyMonthToClipboard();  // the month list's rows as shown
    void applyCalendarOptions();
    void chooseMonthsShown(int index);
    void chooseWeekNumbers(int index);
    void chooseWeekStart(int index);
    void chooseTodayMark(int index);
    // The keys of the to-do items an import would take; false when there are none: a missing
    // to-do file says nothing, an unreadable one or one without a dated item is told.
    bool readToDoImportKeys(QStringList& keys);
    // Imports the items of `keys` into their days and shows the shown day again.
    void importToDoItems(const QStringList& keys);
    // Puts `item` into the day dateCursor shows, working on `day` (never the shown day's state).
    ImportOutcome addImportedItem(data::PlannerDayState& day, const QString& item);
    std::array<QString, Rows + 1> copiedTimes_;  // the rows of the day copied last; element 14 unused
    std::array<QString, Rows + 1> copiedTexts_;
    // The month list as built: its title ("March 2013") and rows, which its copy and report use.
    QString monthListTitle_;
    QList<planner::MonthListRow> monthListRows_;

    // ---- Print options (planner_window_print.cpp) ----
    void openPrintOptions();
    void printMonthList();  // "Print &Month": the month list's report
    void chooseReportColumns(int index);
    void buildMonthReport();
    void buildDayReportOneColumn();
    void buildDayReportTwoColumns();
    void buildPrintOptions();
    void placePrintOptions();
    print::PrintOptionsPanel* printOptions = nullptr;  // print options (hidden)
    QPushButton* enlargeButton = nullptr;              // "Enlarge" / "Normal" on the print options

    void showScrollTip(int row);
    void buildMonthListPanel();
    platform::Grid* monthList = nullptr;
    QLabel* monthListCaption = nullptr;           // the panel's caption: the month's title
    QPushButton* printMonthButton = nullptr;      // "Print &Month"
    QPushButton* closeMonthListButton = nullptr;  // "&Close"
    // The month and year the list was built for (the title's), 0 before the first build.
    int monthListMonth_ = 0;
    int monthListYear_ = 0;
    // The day page's controls the open list hides, so that no key reaches them under it.
    QList<QWidget*> hiddenUnderMonthList_;
    QGroupBox* monthsShownFrame = nullptr;  // "Number of Months to Display"
    QGroupBox* weekNumbersFrame = nullptr;  // "Display the Week Numbers"
    QGroupBox* weekStartFrame = nullptr;    // "Start Week With"
    QGroupBox* todayMarkFrame = nullptr;    // "Display Today's Date"
    std::array<QRadioButton*, 2> monthsShownOptions{};
    std::array<QRadioButton*, 2> weekNumberOptions{};
    std::array<QRadioButton*, 7> weekStartOptions{};
    std::array<QRadioButton*, 2> todayMarkOptions{};    // index 1 "Yes" (left), 0 "No" (right)
    QPushButton* closeCalendarOptionsButton = nullptr;  // "&Close"
    QFrame* importProgressPanel = nullptr;              // " Importing To Do List Items:"
    QProgressBar* importProgressBar = nullptr;

    // The launcher toolbar, hidden in the layout: its buttons' enabled flags.
    appearance::LauncherToolbar launcher_ = appearance::plannerLauncher();

    // ---- Controls ----
    QFrame* mainPanel = nullptr;
    QFrame* dayPage = nullptr;                  // the day page
    std::array<QLabel*, 2> columnHeadings{};    // "Time", "Appointment/Activity"
    QLabel* titleLabel = nullptr;               // "Quillory"
    std::array<QLineEdit*, Rows> timeBoxes{};   // time boxes
    std::array<QLineEdit*, Rows> entryBoxes{};  // entry boxes
    QComboBox* timeList = nullptr;              // the time list
    QLabel* sortTimeLabel = nullptr;            // "Sort Time:"
    std::array<QRadioButton*, 2> sortTimeOptions{};
    QPushButton* saveButton = nullptr;          // "&Save"
    QPushButton* exitButton = nullptr;          // "E&xit"
    QPushButton* clearButton = nullptr;         // "Clear &Entries"
    QPushButton* viewMonthButton = nullptr;     // "&View Month"
    QPushButton* printOptionsButton = nullptr;  // "&Print Options"
    QPushButton* spellingButton = nullptr;      // "Spelling Chec&k"
    QLabel* dateCaption = nullptr;              // date caption
    QLabel* clockLabel = nullptr;               // clock
    QFrame* datePickerPanel = nullptr;          // holds the date picker
    platform::MonthView* datePicker = nullptr;
    QFrame* monthListPanel = nullptr;           // month list (hidden)
    QFrame* calendarOptionsPanel = nullptr;     // Calendar Options (hidden)
    QFrame* recurrencePanel = nullptr;          // Recurrence Option (hidden)
    platform::MonthView* dateCursor = nullptr;  // hidden date cursor of the recurrence run and the import
    QLineEdit* boxColorReference = nullptr;     // hidden: the normal background of the row boxes
    QTimer* clockTimer = nullptr;
    QToolBar* leftToolbar = nullptr;  // left side toolbar (hidden in the layout)

    QMenu* optionsMenu = nullptr;
    QAction* gridBackgroundAction = nullptr;
    QAction* panelColorAction = nullptr;
    QAction* textColorAction = nullptr;
    QAction* viewMonthAction = nullptr;
    QAction* clearEntriesAction = nullptr;
    QAction* optionsCopyAction = nullptr;
    QAction* printOptionsAction = nullptr;
    QAction* saveAction = nullptr;
    QAction* spellingAction = nullptr;
    QAction* calendarOptionsAction = nullptr;
    QAction* importToDoAction = nullptr;
    QAction* exitAction = nullptr;
    QMenu* editMenu = nullptr;
    QAction* copyAction = nullptr;
    QAction* copyDayAction = nullptr;
    QAction* pasteDayAction = nullptr;
    QMenu* utilitiesMenu = nullptr;
    QAction* backupAction = nullptr;
    QAction* restoreAction = nullptr;
    QAction* helpAction = nullptr;
    // Side toolbar buttons 1..10 (index 0..9).
    std::array<QAction*, 10> sideButtons{};

    // ---- Window variables ----
    int entriesChanged_ = 0;
    int entriesFound_ = 0;
    int currentRow_ = 0;
    int loadingFlag_ = 0;  // ApplyingStoredChoice while the load selects the stored Sort Time
    QString scratchText_;
    int popupSource_ = 0;  // RightButtonPopup when the right button asked for the pop-up
    int exitFlag_ = 0;     // WindowExited once Exit has closed the window
    qint16 monthsShownOption_ = 0;
    qint16 weekNumbersOption_ = 0;
    qint16 weekStartOption_ = 0;
    qint16 todayMarkOption_ = 0;
    int recurrenceKind_ = 0;  // RecurrencePending: the recurrence panel is open, no kind chosen
    // Counts of a recurrence run or a to-do import: dates left alone because they were full, and
    // records written.
    qint32 fullDateCount_ = 0;
    qint32 addedEntryCount_ = 0;
    // True while a day is loaded in the rows; a day that could not be read leaves none, so
    // nothing is ever saved over a day whose rows were not shown.
    bool dayLoaded_ = false;

    void onRowRecurrenceHovered(int index);
    void chooseRecurrenceKind(int index);
    void chooseWeekday(int index);
    void chooseDateTarget(int index);
    void onDailyIntervalChanged();
    void onWeeklyIntervalChanged();
    void onMonthlyBoxChanged(int index);
    void onYearlyIntervalChanged();
    void onYearlyDayChanged();
    void onOccurrencesChanged();
    void runRecurrence();
    void applyRecurrenceToDate();
    void endRecurrenceRun();
    void onStopRunToggled();
    void showTenYearLimitMessage();

    std::array<QRadioButton*, Rows> rowRecurrenceButtons{};  // the rows' recurrence buttons
    QLabel* appointmentLabel = nullptr;                      // the appointment line
    std::array<QGroupBox*, 5> recurrenceFrames{};            // 0 "Daily Recurrence", 4 the range; 1 to 3 unused
    QLabel* beginDateLabel = nullptr;
    QLineEdit* beginDateBox = nullptr;  // begin date "mm/dd/yyyy - ddd"
    platform::MonthView* rangePicker = nullptr;
    std::array<QRadioButton*, 2> rangeEndOptions{};  // 0 "End Date after:", 1 "End Date:"
    QLineEdit* endDateBox = nullptr;                 // end date
    QLineEdit* occurrencesBox = nullptr;             // occurrences
    QLineEdit* countScratchBox = nullptr;            // hidden scratch copy of the count
    QGroupBox* dateTargetFrame = nullptr;
    QLabel* dateTargetLabel = nullptr;
    std::array<QRadioButton*, 2> dateTargetOptions{};  // which date a calendar click sets
    QLabel* rangeNoteLabel = nullptr;
    std::array<QRadioButton*, 6> kindOptions{};  // the kinds; 4 is never shown
    QLineEdit* dailyIntervalBox = nullptr;
    QLineEdit* weeklyIntervalBox = nullptr;
    std::array<QLineEdit*, 2> monthlyBoxes{};
    QLineEdit* yearlyIntervalBox = nullptr;
    QLineEdit* yearlyDayBox = nullptr;
    std::array<QLabel*, 7> unitLabels{};
    std::array<QLabel*, 3> kindHeadings{};
    QGroupBox* weekdayFrame = nullptr;
    std::array<QRadioButton*, 7> weekdayOptions{};  // Sunday .. Saturday
    QComboBox* yearlyMonthList = nullptr;           // January .. December
    std::array<QFrame*, 3> kindSeparators{};
    QPushButton* recurrenceOkButton = nullptr;      // "OK"
    QPushButton* removeRecurrenceButton = nullptr;  // "Remove This Recurrence"
    QPushButton* recurrenceCancelButton = nullptr;  // "Cancel"
    QFrame* runProgressPanel = nullptr;             // progress of a run
    QProgressBar* runProgressBar = nullptr;
    QCheckBox* stopRunBox = nullptr;  // the stop box
    QLabel* stopWarningLabel = nullptr;
    // The right side toolbar is not shown in this program; a run takes it away with the others
    // all the same.
    bool rightToolbarEnabled_ = true;

    QString sourceTime_;
    QString sourceText_;
    QString recurWeekday_;
    int recurMonth_ = 0;
    int recurYear_ = 0;
    int recurrenceAction_ = 0;
    int stopRequest_ = 0;
    QDate workDate_;
    qint32 progressMax_ = 0;
    QDate recurSavedDate_;
    QString scanDateText_;
    QString endDateText_;
    // Dates of the last run whose record could not be read or written.
    qint32 unwrittenDateCount_ = 0;
    // The run's own record variables: the shown day's stay as they are until OK reloads it.
    data::PlannerDayState recurrenceDay_;
    // What the run does to a date without stored entries, the most of them: settled once for the
    // run, so such a date is read and written as bytes, none of its fields decoded or encoded.
    bool emptyDayChanges_ = false;
    QByteArray emptyDayBytes_;
    // The day written: entriesChanged_ = 0 and addedEntryCount_ one higher.
    void countDayWritten();
    planner::RecurrenceAction recurrenceAppointmentAction() const;

    void nameControls();
    // The edit command set, in the order in which it is switched.
    void switchEditCommands(bool on);
    friend class PlannerSpellBoxes;  // the spelling run's view of the entry boxes

    void buildDayPage();        // planner_window.cpp
    void buildHiddenPanels();   // planner_window.cpp
    void buildRows();           // planner_window_daysheet.cpp
    void buildMenus();          // planner_window_commands.cpp
    void buildSideToolbar();    // planner_window_commands.cpp
    void buildColors();         // planner_window_colors.cpp
    void buildKeysAndPopups();  // planner_window_commands.cpp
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

    // -- grid background selector (planner_window_grid_background.cpp) --
    QPoint selectorPlace(const QSize& panelSize) const override;
    bool gridShown() const override;  // the month list
    void putWallpaperUnderCells() override;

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
    // Lowers the count through countScratchBox until count x interval is within `limit`.
    void lowerCountThroughScratch(QLineEdit* interval, double limit);
    void clearKindOptions();
    void recurrenceTurn(const QDate& examined, qint32 progress);
    std::unique_ptr<platform::RunLock> recurrenceLock_;
    qint64 recurrenceTurnStartMs_ = 0;
};
