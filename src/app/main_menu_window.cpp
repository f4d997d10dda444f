// The main window's life cycle: load, activation, display mode and window size, family name, exit.

#include "app/main_menu_window.h"

#include "app/program_windows.h"
#include "app/splash_screen.h"
#include "appearance/backdrop.h"
#include "common/scoped_value.h"
#include "common/settings_store.h"
#include "common/shared.h"
#include "platform/program_folder.h"
#include "platform/runtime.h"
#include "platform/save_temporaries.h"
#include "platform/services.h"
#include "platform/widgets/window_geometry.h"
#include "platform/widgets/window_keys.h"
#include "windows/widget_frame.h"
#include "windows/working_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include <tuple>

using namespace shared;

namespace {

constexpr int MinScreenWidth = 9945;
constexpr int MinScreenHeight = 7590;
constexpr int DefaultWindowHeight = 11200;
constexpr int DefaultWindowWidth = 15100;
constexpr int TitlePanelOffset = 245;

bool isMinimised(const QWidget& w) { return w.windowState() & Qt::WindowMinimized; }
// Qt keeps the maximised flag while a maximised window is minimised: that window is not maximised.
bool isMaximisedNow(const QWidget& w) { return w.isMaximized() && !isMinimised(w); }

}  // namespace

const char* const MainMenuWindow::WebSiteAddress = "https://quillory.example.com";

MainMenuWindow::MainMenuWindow()
{
    setObjectName("MainMenuWindow");
    setWindowTitle("Quillory");
    platform::watchAccessKeys(this);

    clientArea = new QWidget(this);
    clientArea->setObjectName("clientArea");
    setCentralWidget(clientArea);
    backdropImage = new QLabel(clientArea);
    backdropImage->setObjectName("backdropImage");
    backdropImage->setScaledContents(true);
    backdropImage->hide();
    defaultColorReference = new QLabel(clientArea);
    defaultColorReference->setObjectName("defaultColorReference");
    defaultColorReference->hide();

    // The status bar stays hidden on this window, so its text is kept without building one: a
    // status bar builds a size grip with it, half of the window's construction.

    buildTitlePanel();
    buildMenus();
    buildReminderPanel();
    buildBackgroundSelector();

    placement::setMainWindow(this);
    new ActivationHook(this, [this] {
        if (!exiting_) onActivate();
    });
    buildKeysAndPopups();
}

// ---- Helpers ------------------------------------------------------------------------------

void MainMenuWindow::setStatusText(const QString& text) { statusText_ = text; }

QString MainMenuWindow::statusText() const { return statusText_; }

void MainMenuWindow::buildTitlePanel()
{
    titlePanel = new QFrame(clientArea);
    titlePanel->setObjectName("titlePanel");
    titlePanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    titlePanel->setLineWidth(3);
    titlePanel->setAutoFillBackground(true);
    platform::placeTwips(titlePanel, 720, 720, 10905, 7215);

    QFont titleFont("Times New Roman");
    titleCaption = new QLabel("Quillory", titlePanel);
    titleCaption->setObjectName("titleCaption");
    titleCaption->setAlignment(Qt::AlignCenter);
    QFont captionFont = titleFont;
    captionFont.setPointSize(20);
    captionFont.setBold(true);
    titleCaption->setFont(captionFont);
    platform::placeTwips(titleCaption, 255, 120, 7200, 780);

    struct Button {
        int index;
        const char* caption;
        int left, top, width, height;
        int points;
    };
    const Button buttons[] = {
        {0, "&Quillory", 255, 960, 7200, 4380, 36},         {2, "&To Do List", 7560, 2760, 3100, 1400, 14},
        {4, "&Help", 2280, 5640, 3105, 1140, 14},           {5, "E&xit", 7560, 5640, 3105, 1140, 14},
        {6, "Calendar &Maker", 7560, 1080, 3100, 1395, 14},
    };
    for (const Button& b : buttons) {
        auto* button = new QPushButton(b.caption, titlePanel);
        button->setObjectName(QString("menuButtons_%1").arg(b.index));
        QFont f = titleFont;
        f.setPointSize(b.points);
        f.setBold(true);
        button->setFont(f);
        platform::placeTwips(button, b.left, b.top, b.width, b.height);
        const int index = b.index;
        connect(button, &QPushButton::clicked, this, [this, index] { onMenuButtonClicked(index); });
        menuButtons[b.index] = button;
    }
    // Alt+H belongs to the Help menu, which must open at the first press; the Help button keeps
    // its caption and is reached by click, Tab and Enter.
    menuButtons[4]->setShortcut(QKeySequence());
    versionLabel = new QLabel("Version 5.0", titlePanel);
    versionLabel->setObjectName("versionLabel");
    versionLabel->setAlignment(Qt::AlignCenter);
    platform::placeTwips(versionLabel, 7560, 4680, 3100, 465);
    // Panels keep the button-face colour rather than taking the backdrop's.
    if (auto face = appearance::colorFromNumber(appearance::ButtonFaceColorNumber))
        appearance::setBackColor(*titlePanel, *face);
}

// ---- Load -----------------------------------------------------------------------------------

void MainMenuWindow::loadAndShow()
{
    if (!loaded_) {
        loaded_ = true;
        onLoad();
    }
    if (windowState() & Qt::WindowMaximized)
        showMaximized();
    else
        showNormal();
}

void MainMenuWindow::probeDateStyle()
{
    // The locale puts the month first when 30 September 2006 in its short form starts with 9.
    const QDate probe = rt::parseDate("09/30/06", platform::clock().today().year()).value_or(QDate(2006, 9, 30));
    DateStyle = rt::leadingNumber(rt::formatDate(probe, "Short Date")) == 9 ? "USA" : "OTHER";
}

void MainMenuWindow::onLoad()
{
    probeDateStyle();
    setStatusText("Main Menu");
    QDir::setCurrent(platform::ProgramFolder::root());
    if (!folderChecked_) {
        folderChecked_ = true;
        // A save cut off by a crash leaves its temporary file behind; nothing else would ever remove it.
        platform::removeStaleSaveTemporaries();
        checkProgramFolderWritable();
    }
    shared::showBusyPointer();
    // The help pages are built into the program, so there is no help file to point at.
    const ScopedValue<bool> guard(loadRunning_, true);

    QString mode = heldDisplayMode_;  // a held mode comes with the sizes in memory
    if (mode.isEmpty()) {
        settings::SettingsAccess file(settings::GColor3);
        file.readString(settings::DisplayModeRec.record, mode);
        file.readInteger(settings::WinHeightRec.record, WinHeight);
        file.readInteger(settings::WinWidthRec.record, WinWidth);
    }
    if (mode.left(3) == "Yes") {
        CurrentDisplay = DisplayMode::Windowed;
        if (isVisible())
            showNormal();
        else
            setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
        if (WinHeight < MinWindowHeight) WinHeight = MinWindowHeight;
        if (WinWidth < MinWindowWidth) WinWidth = MinWindowWidth;
        platform::setHeightTwips(*this, WinHeight);
        platform::setWidthTwips(*this, WinWidth);
    } else {
        CurrentDisplay = DisplayMode::FullScreen;
        if (isVisible()) {
            showMaximized();
        } else {
            // What the restore button gives back: the program's own windowed size, on the screen.
            if (!(windowState() & Qt::WindowMaximized)) {
                placement::placeAtWindowedSize(*this);
                if (frameGeometry().size() == geometry().size())
                    pendingOuterSize_ = QSize(qMax(WinWidth, MinWindowWidth), qMax(WinHeight, MinWindowHeight));
            }
            setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
        }
    }

    placeForDisplayMode();
    loadStartupState();
    placeForDisplayMode();
    loadStartupState();

    if (!SplashShown) {
        program_windows::splashScreen().showModal();
        platform::letPendingEventsRun();
        SplashShown = true;
    }
    if (auto face = appearance::colorFromNumber(appearance::ButtonFaceColorNumber))
        appearance::setBackColor(*backgroundSelectorPanel, *face);
    checkTodaysReminder();
    PrintFontUnderline = StoredVariant::fromBoolean(false);
    PrintFontStrikethru = StoredVariant::fromBoolean(false);
    shared::showNormalPointer();
}

void MainMenuWindow::checkProgramFolderWritable()
{
    // Told once, at the start: otherwise every save fails on its own and the planner just shows shut rows.
    if (platform::ProgramFolder::canWrite()) return;
    platform::dialogs().message({"The program folder " + platform::ProgramFolder::root()
                                     + " cannot be written.\rNothing can be saved until it can. Check the folder and "
                                       "its permissions, then start Quillory again.",
                                 "Quillory", platform::Buttons::OKOnly, platform::Icon::Critical});
}

void MainMenuWindow::setCaptionFromFamilyName()
{
    setWindowTitle(FamilyName.isEmpty() ? QString("Quillory") : FamilyName + " Quillory");
}

void MainMenuWindow::loadStartupState()
{
    FamilyName.clear();
    settings::readSettingString(settings::FamilyNameRec, FamilyName);
    setCaptionFromFamilyName();
    loadBackdrop();
}

// ---- Activation -------------------------------------------------------------------------------

void MainMenuWindow::onActivate()
{
    auto tickFromState = [this] {
        CurrentDisplay = windowState() & (Qt::WindowMaximized | Qt::WindowMinimized) ? DisplayMode::FullScreen
                                                                                     : DisplayMode::Windowed;
        smallerScreenAction->setChecked(CurrentDisplay == DisplayMode::Windowed);
        fullScreenAction->setChecked(CurrentDisplay != DisplayMode::Windowed);
    };
    tickFromState();
    shared::showBusyPointer();
    probeDateStyle();
    setCaptionFromFamilyName();
    setStatusText("Main Menu");
    if (auto color = appearance::backdropColor(BackdropSetting)) setBackColor(*color);
    backdropImage->setGeometry(clientArea->rect());
    platform::letPendingEventsRun();
    const int ty = qMax(1, platform::screen().twipsPerPixelY());
    reminderPanel->move(reminderPanel->x(), qRound(60.0 / ty));
    if (todayHasEntries_) {
        reminderPanel->show();
        reminderPanel->raise();
        reminderTimer->start();
    }
    QDir::setCurrent(platform::ProgramFolder::root());
    activateWindow();
    shared::showNormalPointer();
    tickFromState();
    platform::letPendingEventsRun();
}

void MainMenuWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        applyOuterSizeOnceFramed();
        onResize();
    }
}

void MainMenuWindow::paintEvent(QPaintEvent* event)
{
    QMainWindow::paintEvent(event);
    // Some window managers frame the window without moving or resizing it.
    if (pendingOuterSize_.isValid() && !(windowState() & Qt::WindowMaximized))
        QTimer::singleShot(0, this, [this] { applyOuterSizeOnceFramed(); });
    // A repaint hands the focus back to the main window once the program has no active window
    // (a message box or another of its windows has just closed). Queued, and never while a
    // modal window is open or the window is minimised, so it cannot take the focus away from
    // anything the user is working in.
    QTimer::singleShot(0, this, [this] {
        if (isVisible() && !isMinimized() && !QApplication::activeModalWidget() && !QApplication::activeWindow()
            && QGuiApplication::applicationState() == Qt::ApplicationActive)
            activateWindow();
    });
}

// ---- Display mode and window size -----------------------------------------------------------

void MainMenuWindow::placeForDisplayMode()
{
    const platform::Screen& screen = platform::screen();
    if (screen.widthTwips() < MinScreenWidth || screen.heightTwips() < MinScreenHeight) {
        platform::dialogs().message(
            {"Monitor Resolution Settings (Screen Area) and Program Size requirements are at least 800 by 600 or "
             "Higher.\rIf you do not set your screen resolution to this setting or higher this program will not "
             "function properly!",
             "Program Display Option", platform::Buttons::OKOnly, platform::Icon::Information, 1});
        useFullScreenDisplay();
        return;
    }
    if (CurrentDisplay == DisplayMode::Windowed) {
        platform::setWidthTwips(*this, WinWidth);
        platform::setHeightTwips(*this, WinHeight);
        platform::moveTwips(*this, screen.widthTwips() / 2 - platform::widthTwips(*this) / 2,
                            screen.heightTwips() / 2 - platform::heightTwips(*this) / 2);
        // Before the window manager has framed the window these are its inner size and place.
        pendingOuterSize_ = frameGeometry().size() == geometry().size() ? QSize(WinWidth, WinHeight) : QSize();
    }
}

void MainMenuWindow::holdDisplayModeUnlessStored(const QString& mode, bool stored)
{
    // Were the stored mode read back after a failed write, the user's choice would be undone; leaving the full-screen
    // display would even read "No" again and maximise the window once more, over and over.
    heldDisplayMode_ = stored ? QString() : mode;
}

void MainMenuWindow::applyOuterSizeOnceFramed()
{
    // A window maximised from the start waits until it is restored.
    if (!pendingOuterSize_.isValid() || frameGeometry().size() == geometry().size()
        || windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))
        return;
    const QSize outer = pendingOuterSize_;
    pendingOuterSize_ = QSize();
    const ScopedValue<bool> guard(loadRunning_, true);
    const platform::Screen& screen = platform::screen();
    platform::setWidthTwips(*this, outer.width());
    platform::setHeightTwips(*this, outer.height());
    platform::moveTwips(*this, screen.widthTwips() / 2 - platform::widthTwips(*this) / 2,
                        screen.heightTwips() / 2 - platform::heightTwips(*this) / 2);
}

void MainMenuWindow::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    applyOuterSizeOnceFramed();
}

void MainMenuWindow::updateOptionsMenu()
{
    if (CurrentDisplay == DisplayMode::Windowed)
        smallerScreenAction->setChecked(true);
    else
        fullScreenAction->setChecked(true);
}

void MainMenuWindow::updateDisplayMenu() { updateOptionsMenu(); }

void MainMenuWindow::useFullScreenDisplay()
{
    if (fullScreenAction->isChecked()) return;
    smallerScreenAction->setChecked(false);
    fullScreenAction->setChecked(true);
    holdDisplayModeUnlessStored("No", settings::writeSettingString(settings::DisplayModeRec, "No"));
    platform::letPendingEventsRun();
    onLoad();
}

void MainMenuWindow::useSmallerScreenDisplay()
{
    if (smallerScreenAction->isChecked()) return;
    smallerScreenAction->setChecked(true);
    fullScreenAction->setChecked(false);
    holdDisplayModeUnlessStored("Yes", settings::writeSettingString(settings::DisplayModeRec, "Yes"));
    onLoad();
}

void MainMenuWindow::useDefaultScreenSize()
{
    smallerScreenAction->setChecked(false);
    fullScreenAction->setChecked(false);
    if (isVisible())
        showNormal();
    else
        setWindowState(Qt::WindowNoState);
    const platform::Screen& screen = platform::screen();
    WinHeight = rt::saturate16(
        qint64(screen.heightTwips() >= DefaultWindowHeight ? DefaultWindowHeight : screen.heightTwips() - 200));
    WinWidth = rt::saturate16(
        qint64(screen.widthTwips() >= DefaultWindowWidth ? DefaultWindowWidth : screen.widthTwips() - 200));
    {
        settings::SettingsAccess file(settings::GColor3);
        bool stored = file.writeString(settings::DisplayModeRec.record, "Yes");
        stored = file.writeInteger(settings::WinHeightRec.record, WinHeight) && stored;
        stored = file.writeInteger(settings::WinWidthRec.record, WinWidth) && stored;
        holdDisplayModeUnlessStored("Yes", stored);
    }
    platform::letPendingEventsRun();
    onLoad();
    backgroundSelectorPanel->move(width() / 2 - backgroundSelectorPanel->width() / 2, titlePanel->y());
}

void MainMenuWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    applyOuterSizeOnceFramed();
    onResize();
}

void MainMenuWindow::onResize()
{
    if (loaded_ && !loadRunning_ && !exiting_) {
        const bool maximised = isMaximisedNow(*this);
        const bool normal = !(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
        CurrentDisplay = normal ? DisplayMode::Windowed : DisplayMode::FullScreen;
        smallerScreenAction->setChecked(normal);
        fullScreenAction->setChecked(!normal);
        if (maximised) {
            {
                // Silent on purpose: the windowed size is only remembered here, and is written again at Exit.
                settings::SettingsAccess file(settings::GColor3);
                std::ignore = file.writeInteger(settings::WinHeightRec.record, WinHeight);
                std::ignore = file.writeInteger(settings::WinWidthRec.record, WinWidth);
            }
            platform::letPendingEventsRun();
            CurrentDisplay = DisplayMode::FullScreen;
        } else {
            QString mode = heldDisplayMode_;
            if (mode.isEmpty()) settings::readSettingString(settings::DisplayModeRec, mode);
            if (mode == "No") {
                // Leaving the full-screen display by restoring or minimising switches to the
                // windowed display at the stored size.
                hide();
                platform::letPendingEventsRun();
                {
                    const ScopedValue<bool> guard(loadRunning_, true);
                    smallerScreenAction->setChecked(true);
                    fullScreenAction->setChecked(false);
                    holdDisplayModeUnlessStored("Yes", settings::writeSettingString(settings::DisplayModeRec, "Yes"));
                    platform::letPendingEventsRun();
                    CurrentDisplay = DisplayMode::Windowed;
                    onLoad();
                }
                showNormal();
            } else {
                smallerScreenAction->setChecked(true);
                fullScreenAction->setChecked(false);
                if (isMinimised(*this)) {
                    // A minimised window reports no useful size: remember the restored one.
                    WinHeight = rt::saturate16(qint64(
                        qMax(int(MinWindowHeight), normalGeometry().height() * platform::screen().twipsPerPixelY())));
                    WinWidth = rt::saturate16(qint64(
                        qMax(int(MinWindowWidth), normalGeometry().width() * platform::screen().twipsPerPixelX())));
                } else {
                    {
                        const ScopedValue<bool> guard(loadRunning_, true);  // the raise resizes again
                        if (platform::heightTwips(*this) < MinWindowHeight)
                            platform::setHeightTwips(*this, MinWindowHeight);
                        if (platform::widthTwips(*this) < MinWindowWidth)
                            platform::setWidthTwips(*this, MinWindowWidth);
                    }
                    WinHeight = rt::saturate16(qint64(platform::heightTwips(*this)));
                    WinWidth = rt::saturate16(qint64(platform::widthTwips(*this)));
                }
                CurrentDisplay = DisplayMode::Windowed;
            }
        }
    }
    layoutContents();
}

void MainMenuWindow::layoutContents()
{
    const int tx = qMax(1, platform::screen().twipsPerPixelX());
    const int ty = qMax(1, platform::screen().twipsPerPixelY());
    const int w = platform::widthTwips(*this);
    const int h = platform::heightTwips(*this);
    const int panelTop = h / 2 - titlePanel->height() * ty / 2 - TitlePanelOffset;
    const int panelLeft = w / 2 - titlePanel->width() * tx / 2;
    titlePanel->move(qRound(double(panelLeft) / tx), qRound(double(panelTop) / ty));
    backdropImage->setGeometry(0, 0, width(), height());
    if (backgroundSelectorPanel && backgroundSelectorPanel->isVisible())
        backgroundSelectorPanel->move(width() / 2 - backgroundSelectorPanel->width() / 2, titlePanel->y());
}

// ---- Family name, exit, unload ----------------------------------------------------------------

void MainMenuWindow::askFamilyName()
{
    setStatusText("Family Name");
    platform::letPendingEventsRun();
    shared::editFamilyName();
    platform::letPendingEventsRun();
    setCaptionFromFamilyName();
    platform::letPendingEventsRun();
    setStatusText("Main Menu");
}

void MainMenuWindow::exitProgram()
{
    shared::showNormalPointer();
    const int answer = platform::dialogs().message(
        {"Do you wish to Exit Quillory?", "Exit", platform::Buttons::YesNoCancel, platform::Icon::Question, 1});
    if (answer == platform::Yes) {
        // Any open working window closes through its own closing first, so its save questions
        // run; a window that stays open (its question cancelled) stops the exit.
        if (!WorkingWindow::closeAll()) return;
        windows::WidgetFrame frame(*this);
        shared::saveWindowSettings(frame);
        platform::letPendingEventsRun();
        exiting_ = true;
        reminderTimer->stop();
        QCoreApplication::quit();
        return;
    }
    platform::letPendingEventsRun();
    shared::showNormalPointer();
}

void MainMenuWindow::onUnload()
{
    windows::WidgetFrame frame(*this);
    shared::saveWindowSettings(frame);
}

void MainMenuWindow::closeEvent(QCloseEvent* event)
{
    if (!exiting_) {
        onUnload();
        if (WorkingWindow::loadedWindows().isEmpty()) {
            exiting_ = true;
            QCoreApplication::quit();
        }
    }
    event->accept();
}
