#include "platform/widgets/help_window.h"

#include "platform/widgets/run_lock.h"

#include <QApplication>
#include <QFile>
#include <QHideEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QUrl>
#include <QWindow>

namespace platform {

namespace {

const QString kHelpTitle = QStringLiteral("Quillory Help");

QUrl topicUrl(int topic) { return QUrl(QStringLiteral("qrc:/help/%1.html").arg(topic)); }

}  // namespace

HelpWindow& HelpWindow::instance()
{
    // Deliberately never deleted: a help request may come while the program is closing down.
    static HelpWindow* window = new HelpWindow();
    return *window;
}

QString HelpWindow::topicPath(int topic) { return QStringLiteral(":/help/%1.html").arg(topic); }

HelpWindow::HelpWindow()
{
    setWindowTitle(kHelpTitle);
    resize(680, 560);
    // Help asked for during a spelling check or another long run must scroll, close and follow links.
    RunLock::leaveFree(this);
    setOpenLinks(true);
    // Links between the pages are relative; a page shown without a source (the "no help" page)
    // still finds its neighbours here.
    setSearchPaths({QStringLiteral(":/help")});
    // One style sheet serves every page.
    QFile css(QStringLiteral(":/help/help.css"));
    if (css.open(QIODevice::ReadOnly)) document()->setDefaultStyleSheet(QString::fromUtf8(css.readAll()));
    connect(this, &QTextBrowser::sourceChanged, this, [this] { updateTitle(); });
}

void HelpWindow::loadTopic(int topic)
{
    if (QFile::exists(topicPath(topic))) {
        setSource(topicUrl(topic));
    } else {
        setHtml(QStringLiteral("<html><head><title>%1</title></head><body>"
                               "<p>No help is available for topic %2.</p>"
                               "<p><a href=\"qrc:/help/index.html\">Contents</a></p></body></html>")
                    .arg(kHelpTitle)
                    .arg(topic));
    }
    updateTitle();
}

void HelpWindow::showTopic(int topic)
{
    loadTopic(topic);
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* asker = modal ? modal : QApplication::activeWindow();
    if (asker == this) asker = nullptr;
    belongTo(modal);
    // Over the window that asked when it opens, or when another window asks; a window the user
    // moved stays where it is while help is asked for from the same window. A modal window that
    // asked waits for an answer the user must still see: the help stands beside it.
    if (!isVisible() || (asker && asker != lastAsker_)) {
        if (modal && asker)
            placeBeside(asker);
        else
            placeOver(asker);
    }
    if (asker) lastAsker_ = asker;
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void HelpWindow::belongTo(QWidget* modal)
{
    // A modal window blocks every other window except those that are its own; as the modal
    // window's transient the help window is one of them, and the desktop keeps it above it. Only
    // the window-system link is made, not a parent widget, so the help window outlives the modal one.
    create();
    QWindow* owner = modal ? modal->window()->windowHandle() : nullptr;
    QWindow* own = windowHandle();
    if (!own || own->transientParent() == owner) return;
    const bool shown = isVisible();
    if (shown) hide();  // the desktop reads the link when the window is shown
    own->setTransientParent(owner);
    if (shown) show();
    disconnect(ownerGone_);
    if (owner) {
        // When the modal window goes, the help window stands on its own again.
        ownerGone_ = connect(owner, &QWindow::visibleChanged, this, [own, owner](bool visible) {
            if (!visible && own->transientParent() == owner) own->setTransientParent(nullptr);
        });
    }
}

void HelpWindow::placeOver(const QWidget* asker)
{
    const QScreen* screen = asker && asker->screen() ? asker->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    QRect frame = frameGeometry();
    frame.moveCenter(asker ? asker->frameGeometry().center() : area.center());
    // Whole on the screen where it fits, its title bar on it where it does not.
    frame.moveLeft(qMax(area.left(), qMin(frame.left(), area.right() + 1 - frame.width())));
    frame.moveTop(qMax(area.top(), qMin(frame.top(), area.bottom() + 1 - frame.height())));
    move(frame.topLeft());
}

void HelpWindow::placeBeside(const QWidget* asker)
{
    const QScreen* screen = asker->screen() ? asker->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QRect beside = asker->frameGeometry();
    constexpr int Gap = 8;
    constexpr int NarrowestWidth = 320;  // still readable
    const int roomRight = area.right() - beside.right() - Gap;
    const int roomLeft = beside.left() - area.left() - Gap;
    // On the side with room for it, the right one first; with room on neither, on the roomier side,
    // narrowed to that room where it stays readable, else over as little of the dialog as it can.
    const int frameExtra = frameGeometry().width() - width();
    const int room = qMax(roomRight, roomLeft);
    if (frameGeometry().width() > room && room - frameExtra >= NarrowestWidth) resize(room - frameExtra, height());
    QRect frame = frameGeometry();
    if (roomRight >= frame.width() || roomRight >= roomLeft)
        frame.moveLeft(beside.right() + 1 + Gap);
    else
        frame.moveRight(beside.left() - 1 - Gap);
    frame.moveTop(beside.top());
    frame.moveLeft(qMax(area.left(), qMin(frame.left(), area.right() + 1 - frame.width())));
    frame.moveTop(qMax(area.top(), qMin(frame.top(), area.bottom() + 1 - frame.height())));
    move(frame.topLeft());
}

void HelpWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        hide();
        return;
    }
    QTextBrowser::keyPressEvent(event);
}

void HelpWindow::hideEvent(QHideEvent* event)
{
    QTextBrowser::hideEvent(event);
    // Closed over a modal window (a dialog waiting for an answer), the keyboard goes back to it, so
    // it answers at once.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && !event->spontaneous()) modal->activateWindow();
}

void HelpWindow::updateTitle()
{
    const QString page = documentTitle().trimmed();
    setWindowTitle(page.isEmpty() || page == kHelpTitle ? kHelpTitle : kHelpTitle + QStringLiteral(" - ") + page);
}

void WindowHelp::showTopic(int topic) { HelpWindow::instance().showTopic(topic); }

}  // namespace platform
