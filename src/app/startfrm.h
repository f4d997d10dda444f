#pragma once
// The main menu window: the first window the program creates and the last it closes. Its
// implementation is split by area: startfrm.cpp (load, activation, display mode, exit),
// startfrm_menu.cpp (commands, menus, keys, popups), startfrm_reminder.cpp (today's reminder),
// startfrm_backdrop.cpp (backdrop and Background Selector).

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

class Startfrm : public QMainWindow, private appearance::BackgroundSelectorHost {
    Q_OBJECT
public:
    using Integer = qint16;

    Startfrm();

    // Runs the load handler the first time, then shows the window in the state the load chose.
    void Show();
    bool isLoaded() const { return loaded_; }

    // ---- Life cycle ----
    void Form_Load();
    void Form_Activate();
    void Form_Resize();
    void Form_Unload();
    void LoadStartupState();
    void probeDateStyle();
    // One message when no file can be written in the program folder.
    void checkProgramFolderWritable();
    void setCaptionFromFamilyName();
    void setStatusText(const QString& text);
    QString statusText() const;

    // ---- Display mode and window size ----
    void CheckScreenAndPlaceWindow();
    void mO_Click();
    void mOP_Click();
    void mOPF_Click();
    void mOPS_Click();
    void mOPDefault_Click();

    // ---- Commands ----
    void mON_Click();
    void mOE_Click();
    void SSCommand1_Click(int index);
    void mFP_Click();
    void mFCal_Click();
    void mFToDo_Click();
    void mHI_Click();
    void mHBR_Click();
    void mHA_Click();
    void mHWeb_Click();
    // The right button over a control that carries the Options popup.
    void ShowOptionsPopup(const QPoint& globalPos);
    // Keys of the whole window, whichever control has the focus: F1 help, Esc exit.
    void Form_KeyDown(int key);
    void Form_KeyPress(int keyAscii);

    // ---- Reminder of today's entries ----
    void CheckTodaysReminder();
    void Timer2_Timer();
    void Command2_Click();
    void Command3_Click();

    // ---- Backdrop and Background Selector ----
    void LoadMainBackground();
    void SaveMainBackground();
    void mOBC_Click();
    void Image3_Click(int index);
    void Command1_Click(int index);
    void CloseBackgroundSelector();
    // The window's back colour (the backdrop when no wallpaper shows).
    void setBackColor(const QColor& color);
    QColor backColor() const;

    // ---- Controls (twips positions are converted through the platform screen) ----
    QWidget* FormArea = nullptr;           // the window's client area, which carries the back colour
    QLabel* Image1 = nullptr;              // backdrop picture covering the window, hidden in the design
    QLabel* Label1 = nullptr;              // hidden reference: its back colour is the default backdrop colour
    QFrame* Panel3D7 = nullptr;            // title panel
    QLabel* Panel3D7Caption = nullptr;
    std::array<QPushButton*, 7> SSCommand1{};  // big buttons 0, 2, 4, 5, 6
    QLabel* Label6 = nullptr;              // "Version 5.0"

    QFrame* SSPanel2 = nullptr;            // reminder panel
    QLabel* SSPanel2Caption = nullptr;
    QLabel* Label2 = nullptr;              // today's date
    QLabel* Label3 = nullptr;              // the reminder text
    QLabel* Label4 = nullptr;              // the clock
    QLabel* Label5 = nullptr;              // takes right-clicks over the panel
    QPushButton* Command2 = nullptr;       // "&View"
    QPushButton* Command3 = nullptr;       // "&Close"
    QTimer* Timer2 = nullptr;

    // The Background Selector's panel and its controls (the shared selector panel's).
    QFrame* SSPanel4 = nullptr;            // Background Selector
    std::array<QLabel*, 16> Image3{};      // thumbnails
    QFrame* Shape2 = nullptr;              // frame around the chosen thumbnail
    std::array<QPushButton*, 4> Command1{};

    QMenu* mO = nullptr;
    QAction* mOBC = nullptr;
    QMenu* mOP = nullptr;
    QAction* mOPF = nullptr;
    QAction* mOPS = nullptr;
    QAction* mOPDefault = nullptr;
    QAction* mON = nullptr;
    QAction* mOE = nullptr;
    QMenu* mDI = nullptr;
    QAction* mFP = nullptr;
    QAction* mFCal = nullptr;
    QAction* mFToDo = nullptr;
    QMenu* mHe = nullptr;
    QAction* mHI = nullptr;
    QAction* mHBR = nullptr;
    QAction* mHA = nullptr;
    QAction* mHWeb = nullptr;

    // ---- Window variables ----
    Integer ResizeGuard = 0;  // LoadRunning while the load runs: resizes then leave the display mode alone
    static constexpr Integer LoadRunning = 99;
    Integer ReminderChecked = 0;
    Integer ReminderRecNo = 0;
    data::DayRecord ReminderDay;
    Integer BackdropChoice = 0;  // which button chose the backdrop, until it is stored
    static constexpr Integer ChoiceDefault = 1;
    static constexpr Integer ChoiceWallpaper = 2;
    QString PendingBackdrop;
    Integer BackdropSelectorOpen = 0;  // SelectorOpen while the Background Selector shows
    static constexpr Integer SelectorOpen = 88;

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
