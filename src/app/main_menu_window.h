#pragma once
// The main menu window: the first window the program creates and the last it closes. Its
// implementation is split by area: main_menu_window.cpp (load, activation, display mode, exit),
// main_menu_window_menu.cpp (commands, menus, keys, popups), main_menu_window_reminder.cpp (today's reminder),
// main_menu_window_backdrop.cpp (backdrop and Background Selector).

#include "appearance/grid_background_selector.h"
#include "data/day_record.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <memory>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;

class MainMenuWindow : public QMainWindow, private appearance::BackgroundSelectorHost {
    Q_OBJECT
public:
    MainMenuWindow();

    // Runs the load handler the first time, then shows the window in the state the load chose.
    void loadAndShow();
    bool isLoaded() const { return loaded_; }

    QString statusText() const;
    // The window's back colour (the backdrop when no wallpaper shows).
    void setBackColor(const QColor& color);
    QColor backColor() const;

    // ---- Commands ----
    void probeDateStyle();
    void useFullScreenDisplay();
    void useSmallerScreenDisplay();
    void useDefaultScreenSize();
    void askFamilyName();
    void exitProgram();
    void updateReminderClock();
    void closeReminder();
    void loadBackdrop();
    void toggleBackgroundSelector();
    void onThumbnailClicked(int index);
    void onSelectorButtonClicked(int index);

    // What the tests read and set; the program itself never calls this.
    struct TestState {
        bool& loadRunning;
        int& backdropChoice;
        QString& pendingBackdrop;
        bool& backdropSelectorOpen;
        bool& todayHasEntries;
    };
    TestState testState()
    {
        return {loadRunning_, backdropChoice_, pendingBackdrop_, backdropSelectorOpen_, todayHasEntries_};
    }

    // The maker's web site, opened from the Help menu and the about window.
    static const char* const WebSiteAddress;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // ---- Life cycle ----
    void onLoad();
    void onActivate();
    void onResize();
    void onUnload();
    void loadStartupState();
    // One message when no file can be written in the program folder.
    void checkProgramFolderWritable();
    void setCaptionFromFamilyName();
    void setStatusText(const QString& text);

    // ---- Display mode and window size ----
    void placeForDisplayMode();
    void updateOptionsMenu();
    void updateDisplayMenu();

    // ---- Commands ----
    void onMenuButtonClicked(int index);
    void openPlanner();
    void openCalendarMaker();
    void openToDoList();
    void showOverviewHelp();
    void showBackupHelp();
    void showAbout();
    void visitWebSite();
    // The right button over a control that carries the Options popup.
    void showOptionsPopup(const QPoint& globalPos);
    // Keys of the whole window, whichever control has the focus: F1 help, Esc exit.
    void onKeyDown(int key);
    void onKeyPress(int keyAscii);

    // ---- Reminder of today's entries ----
    void checkTodaysReminder();
    void viewReminder();

    // ---- Backdrop and Background Selector ----
    void saveBackdrop();
    void closeBackgroundSelector();

    // ---- Controls (twips positions are converted through the platform screen) ----
    QWidget* clientArea = nullptr;            // the window's client area, which carries the back colour
    QLabel* backdropImage = nullptr;          // backdrop picture covering the window, hidden in the design
    QLabel* defaultColorReference = nullptr;  // hidden reference: its back colour is the default backdrop colour
    QFrame* titlePanel = nullptr;             // title panel
    QLabel* titleCaption = nullptr;
    std::array<QPushButton*, 7> menuButtons{};  // big buttons 0, 2, 4, 5, 6
    QLabel* versionLabel = nullptr;             // "Version 5.0"

    QFrame* reminderPanel = nullptr;  // reminder panel
    QLabel* reminderCaption = nullptr;
    QLabel* reminderDateLabel = nullptr;         // today's date
    QLabel* reminderText = nullptr;              // the reminder text
    QLabel* reminderClock = nullptr;             // the clock
    QLabel* reminderClickArea = nullptr;         // takes right-clicks over the panel
    QPushButton* viewReminderButton = nullptr;   // "&View"
    QPushButton* closeReminderButton = nullptr;  // "&Close"
    QTimer* reminderTimer = nullptr;

    // The Background Selector's panel and its controls (the shared selector panel's).
    QFrame* backgroundSelectorPanel = nullptr;  // Background Selector
    std::array<QLabel*, 16> thumbnails{};       // thumbnails
    QFrame* thumbnailFrame = nullptr;           // frame around the chosen thumbnail
    std::array<QPushButton*, 4> selectorButtons{};

    QMenu* optionsMenu = nullptr;
    QAction* backgroundSelectorAction = nullptr;
    QMenu* displayMenu = nullptr;
    QAction* fullScreenAction = nullptr;
    QAction* smallerScreenAction = nullptr;
    QAction* defaultSizeAction = nullptr;
    QAction* familyNameAction = nullptr;
    QAction* exitAction = nullptr;
    QMenu* functionsMenu = nullptr;
    QAction* plannerAction = nullptr;
    QAction* calendarMakerAction = nullptr;
    QAction* toDoAction = nullptr;
    QMenu* helpMenu = nullptr;
    QAction* overviewAction = nullptr;
    QAction* backupHelpAction = nullptr;
    QAction* aboutAction = nullptr;
    QAction* webSiteAction = nullptr;

    // ---- Window variables ----
    bool loadRunning_ = false;  // while the load runs: resizes then leave the display mode alone
    int reminderChecked_ = 0;
    bool todayHasEntries_ = false;  // today's planner day holds entries and the reminder was not yet ended
    int reminderRecNo_ = 0;
    data::DayRecord reminderDay_;
    int backdropChoice_ = 0;  // which button chose the backdrop, until it is stored
    static constexpr int ChoiceDefault = 1;
    static constexpr int ChoiceWallpaper = 2;
    QString pendingBackdrop_;
    bool backdropSelectorOpen_ = false;  // while the Background Selector shows

    void buildTitlePanel();
    void buildMenus();
    void buildReminderPanel();
    void buildBackgroundSelector();
    // The Background Selector's host: the main window's part of the shared selector panel.
    void selectorThumbnailClicked(int index) override;
    void selectorButtonClicked(int index) override;
    void selectorPreview(const QString& name) override;
    QPoint selectorPlace(const QSize& panelSize) const override;
    void selectorStatus(const QString& text) override;
    void selectorOpening(bool wallpaperInForce) override;
    std::unique_ptr<appearance::BackgroundSelector> backgroundSelector_;
    void buildKeysAndPopups();
    void layoutContents();
    // A windowed size applied before the window manager framed the window is applied again once
    // the frame is known, so the window's outer size is the stored one.
    void applyOuterSizeOnceFramed();

    bool loaded_ = false;
    bool exiting_ = false;
    bool folderChecked_ = false;  // the program folder is checked once per run, at the first load
    // A display mode asked for that could not be stored: it holds for this run in place of the stored one.
    QString heldDisplayMode_;
    void holdDisplayModeUnlessStored(const QString& mode, bool stored);
    // The backdrop chosen could not be stored: the one held in memory is shown until the program
    // closes, and a reload of the window does not put the stored one back.
    bool backdropUnsaved_ = false;
    QSize pendingOuterSize_;  // twips; invalid when nothing waits for the frame
    QString statusText_;      // the hidden status bar's text
    // The reminder's clock was running when the window was hidden; it goes on when the window shows.
    bool clockPaused_ = false;
};
