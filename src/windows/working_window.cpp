/*
 * Gives every working window its shared behaviour: it takes the main window's place while open,
 * runs the activation code on each show or return, and shows the main window again on close. Each
 * constructed window joins a static registry, and loadedWindows and closeAll pick from it those
 * with loaded_ set. loadAndShow does the one-time placement and onLoad only while loaded_ is
 * clear. closeEvent clears loaded_ after onUnload and emits unloaded. An ActivationHook owned by
 * the window posts runActivation, which hides the main window and calls onActivate.
 */
#include "windows/working_window.h"

#include "appearance/backdrop.h"
#include "appearance/toolbars.h"
#include "appearance/window_colors.h"
#include "common/shared.h"
#include "platform/services.h"
#include "platform/widgets/window_geometry.h"
#include "platform/widgets/window_keys.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPixmapCache>
#include <QPointer>
#include <QStatusBar>
#include <QTimer>

namespace placement {

namespace {
// A QPointer, so a main window destroyed elsewhere reads back as null.
QPointer<QWidget>& mainRef()
{
    static QPointer<QWidget> main;
    return main;
}
}  // namespace

namespace {
// The main window's sizes (client and frame) when it was last seen on the screen.
struct SeenSizes {
    QSize client, frame;
};
SeenSizes& seenMainWindow()
{
    static SeenSizes sizes;
    return sizes;
}
}  // namespace

void setMainWindow(QWidget* window)
{
    mainRef() = window;
    // Sizes seen for an earlier main window are dropped, so the getters use the new window's live
    // size until it has been recorded.
    seenMainWindow() = {};
}
QWidget* mainWindow() { return mainRef().data(); }

void noteMainWindowShown(const QWidget& main)
{
    // Called just before the main window is hidden, so the sizes kept are those it had on screen.
    if (main.isVisible()) seenMainWindow() = {main.size(), main.frameGeometry().size()};
}

QSize mainWindowClientSize()
{
    const QWidget* main = mainWindow();
    if (!main) return {};
    // A window manager gives a maximised window that it unmaps its restored size: hidden, the main
    // window no longer tells the size of the place a working window has taken.
    if (main->isVisible() || !seenMainWindow().client.isValid()) return main->size();
    return seenMainWindow().client;
}

QSize mainWindowFrameSize()
{
    const QWidget* main = mainWindow();
    if (!main) return {};
    if (main->isVisible() || !seenMainWindow().frame.isValid()) return main->frameGeometry().size();
    return seenMainWindow().frame;
}

// True when a different window was noted last, meaning activation came back from elsewhere. A show
// notes the window first, so the activation change that follows it is not queued again.
bool noteWindowActivated(const QWidget* form)
{
    static QPointer<const QWidget> last;
    const bool returned = last.data() != form;
    last = form;
    return returned;
}

void placeAtWindowedSize(QWidget& window)
{
    const platform::Screen& screen = platform::screen();
    // The stored size is raised to the minimum window size when it falls below it.
    const int height = qMax(int(shared::WinHeight), int(shared::MinWindowHeight));
    const int width = qMax(int(shared::WinWidth), int(shared::MinWindowWidth));
    platform::setHeightTwips(window, height);
    platform::setWidthTwips(window, width);
    // Centres on the screen: a 15360-twip screen and a 9600-twip window give a left edge of 7680 -
    // 4800 = 2880.
    platform::moveTwips(window, screen.widthTwips() / 2 - width / 2, screen.heightTwips() / 2 - height / 2);
}

}  // namespace placement

ActivationHook::ActivationHook(QWidget* window, std::function<void()> activate)
    : QObject(window), window_(window), activate_(std::move(activate))
{
    window->installEventFilter(this);
}

void ActivationHook::queue()
{
    // Triggers that arrive before the posted call runs collapse into one activation.
    if (queued_) return;
    queued_ = true;
    // The zero-delay timer runs the activation after the current event, and it is skipped if the
    // window has been hidden by then.
    QTimer::singleShot(0, this, [this] {
        queued_ = false;
        if (window_->isVisible()) activate_();
    });
}

bool ActivationHook::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_) {
        if (event->type() == QEvent::Show) {
            placement::noteWindowActivated(window_);
            queue();
        } else if (event->type() == QEvent::ActivationChange && window_->isActiveWindow()
                   && placement::noteWindowActivated(window_)) {
            queue();
        }
    }
    return QObject::eventFilter(watched, event);
}

namespace {
QList<WorkingWindow*>& registry()
{
    static QList<WorkingWindow*> windows;
    return windows;
}
}  // namespace

WorkingWindow::WorkingWindow(QWidget* parent) : QMainWindow(parent)
{
    // The registry holds every live window, loaded or not, until the destructor removes it.
    registry().append(this);
    platform::watchAccessKeys(this);
    new ActivationHook(this, [this] { runActivation(); });
}

void WorkingWindow::runActivation()
{
    hideMainWindow();
    onActivate();
}

void WorkingWindow::coverWithBackdrop()
{
    if (backdropImage && clientArea) backdropImage->setGeometry(clientArea->rect());
}

bool WorkingWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Sized at load from the main window, whose place the window takes; a maximise that comes
    // later, or a main window hidden since, must not leave part of the area without it.
    if (watched == clientArea && event->type() == QEvent::Resize) coverWithBackdrop();
    return QMainWindow::eventFilter(watched, event);
}

WorkingWindow::~WorkingWindow() { registry().removeAll(this); }

QList<WorkingWindow*> WorkingWindow::loadedWindows()
{
    QList<WorkingWindow*> loaded;
    for (WorkingWindow* w : registry())
        if (w->loaded_) loaded.append(w);
    return loaded;
}

bool WorkingWindow::closeAll()
{
    // The first window whose close is refused stops the loop, so later windows stay open and false
    // is returned.
    for (WorkingWindow* w : loadedWindows())
        if (!w->close()) return false;
    return true;
}

void WorkingWindow::loadAndShow()
{
    if (!loaded_) {
        loaded_ = true;
        placeOverMainWindow();
        onLoad();
    }
    if (windowState() & Qt::WindowMaximized)
        showMaximized();
    else
        showNormal();
    raise();
    activateWindow();
}

void WorkingWindow::placeOverMainWindow()
{
    QWidget* main = placement::mainWindow();
    // In full-screen mode, or with no main window, the window is maximised. If it is not maximised
    // already, it first gets the centred windowed size so that a restore has a place to go.
    if (shared::CurrentDisplay == shared::DisplayMode::FullScreen || !main) {
        if (!(windowState() & Qt::WindowMaximized)) placement::placeAtWindowedSize(*this);
        setWindowState(Qt::WindowMaximized);
        return;
    }
    setWindowState(Qt::WindowNoState);
    // Windows of one kind carry the same frame, so the same client size and frame position
    // give exactly the main window's rectangle.
    resize(main->size());
    move(main->pos());
}

void WorkingWindow::hideMainWindow()
{
    QWidget* main = placement::mainWindow();
    if (main && main->isVisible()) {
        placement::noteMainWindowShown(*main);
        main->hide();
    }
}

void WorkingWindow::centreOnMainWindow(QWidget& panel, int verticalOffset, int horizontalOffset) const
{
    if (!placement::mainWindow()) return;
    const QSize main = placement::mainWindowFrameSize();
    // Kept at least 1 so that the divisions below never divide by zero.
    const int tppX = qMax(1, platform::screen().twipsPerPixelX());
    const int tppY = qMax(1, platform::screen().twipsPerPixelY());
    // The offsets are in twips, so the work is done in twips. A frame 800 px high, a 140 px panel,
    // 15 twips per pixel and an offset of 300 give 6000 - 1050 - 300 = 4650 twips, which is 310
    // px.
    const int top = main.height() * tppY / 2 - panel.height() * tppY / 2 - verticalOffset;
    const int left = main.width() * tppX / 2 - panel.width() * tppX / 2 - horizontalOffset;
    panel.move(left / tppX, top / tppY);
}

void WorkingWindow::handBackToMainWindow()
{
    QWidget* main = placement::mainWindow();
    if (!main) return;
    if (!main->isMaximized()) {
        // A window closed while minimised hands back its restored position, not the icon's.
        const QPoint frameOffset = geometry().topLeft() - frameGeometry().topLeft();
        // normalGeometry is the client rectangle, so the frame offset is taken off to get the
        // frame corner that move expects.
        main->move(isMinimized() ? normalGeometry().topLeft() - frameOffset : pos());
    }
    main->show();
}

void WorkingWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Hides the main window as soon as this one shows, before the queued activation runs.
    hideMainWindow();
}

void WorkingWindow::closeEvent(QCloseEvent* event)
{
    // A refusal keeps the window open and loaded, and close() then returns false to closeAll.
    if (!confirmClose()) {
        event->ignore();
        return;
    }
    onUnload();
    // Cleared after onUnload, so the unload code still sees the window as loaded, and before
    // unloaded is emitted.
    loaded_ = false;
    event->accept();
    // The style keeps pictures of controls drawn in this window's own colours, under keys that no
    // later window asks for again: every opening would add its own to the cache until it is full.
    // Dropped here, so the main window draws its few again, as at the start.
    QPixmapCache::clear();
    handBackToMainWindow();
    emit unloaded();
}

QSize WorkingWindow::mainWindowArea() const { return placement::mainWindow() ? placement::mainWindowClientSize() : size(); }

void WorkingWindow::buildClientArea()
{
    clientArea = new QWidget(this);
    setCentralWidget(clientArea);
    backdropImage = new QLabel(clientArea);
    backdropImage->setObjectName("backdropImage");
    backdropImage->setScaledContents(true);
    backdropImage->hide();
    clientArea->installEventFilter(this);
    // A hidden label that makeColors is given as the default panel colour reference.
    defaultColorReference = new QLabel(clientArea);
    defaultColorReference->hide();
    statusBar()->hide();
    appearance::addRestorePanels(*statusBar());
}

QFrame* WorkingWindow::makePanel(QWidget* parent, const char* name)
{
    auto* p = new QFrame(parent);
    p->setObjectName(name);
    p->setFrameStyle(QFrame::Panel | QFrame::Raised);
    p->setLineWidth(2);
    // The button-face colour is applied only when that colour number resolves.
    if (auto face = appearance::colorFromNumber(appearance::ButtonFaceColorNumber)) appearance::setBackColor(*p, *face);
    return p;
}

bool WorkingWindow::offersPopupOver(const QWidget* control, const QList<QWidget*>& controls,
                                    std::initializer_list<const QWidget*> wholeControls) const
{
    // Walks up from the control to this window, so any child of a whole control counts; failing
    // that, only the listed controls themselves qualify.
    for (const QWidget* w = control; w && w != this; w = w->parentWidget())
        for (const QWidget* whole : wholeControls)
            if (w == whole) return true;
    return controls.contains(const_cast<QWidget*>(control));
}

void WorkingWindow::setStatusText(const QString& text) { statusBar()->showMessage(text); }

QString WorkingWindow::statusText() const { return statusBar()->currentMessage(); }

void WorkingWindow::makeColors(appearance::WindowColorSetup setup)
{
    // These shared pieces override any the caller set, and the colour commands below need this to
    // have run.
    setup.defaultPanelReference = defaultColorReference;
    setup.colorsChanged = &colorsChanged_;
    setup.panelColorDefault = &panelColorDefault_;
    setup.setStatusText = [this](const QString& text) { setStatusText(text); };
    setup.caption = [this] { return windowTitle(); };
    colors_ = new appearance::WindowColors(std::move(setup), this);
}

void WorkingWindow::loadColorSettings() { colors_->loadColorSettings(); }

int WorkingWindow::askSaveColorChanges() { return colors_->askSaveColorChanges(); }

void WorkingWindow::choosePanelColor() { colors_->choosePanelColor(); }

void WorkingWindow::routeContextMenus(const QList<QWidget*>& controls,
                                      std::function<void(QWidget*, const QPoint&)> offer)
{
    for (QWidget* control : controls) {
        // The position passed on to offer is in the control's own coordinates.
        control->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(control, &QWidget::customContextMenuRequested, this,
                [offer, control](const QPoint& pos) { offer(control, pos); });
    }
}
