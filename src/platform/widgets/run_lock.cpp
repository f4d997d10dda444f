#include "platform/widgets/run_lock.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace platform {

namespace {

const char* const FreeProperty = "quilloryFreeOfRunLock";

}  // namespace

void RunLock::leaveFree(QWidget* window) { window->setProperty(FreeProperty, true); }

RunLock::RunLock(QAbstractButton* stopControl) : stopControl_(stopControl), focus_(QApplication::focusWidget())
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible() || top->property(FreeProperty).toBool()) continue;
        watch(top);
        // Qt gives the focus to a clicked control before any filter of the control sees the click; the
        // native window sees it first.
        if (QWindow* native = top->windowHandle()) watch(native);
        for (QWidget* child : top->findChildren<QWidget*>()) watch(child);
    }
    if (stopControl) {
        connect(stopControl, &QAbstractButton::clicked, this, [this] {
            stopRequested_ = true;
            emit stopClicked();
        });
    }
    sinceEvents_.start();
}

RunLock::~RunLock()
{
    for (const QPointer<QObject>& object : watched_) {
        if (object) object->removeEventFilter(this);
    }
    if (focus_ && focus_->isVisible() && focus_->isEnabled() && QApplication::focusWidget() != focus_)
        focus_->setFocus(Qt::OtherFocusReason);
}

void RunLock::watch(QObject* object)
{
    object->installEventFilter(this);
    watched_.emplace_back(object);
}

void RunLock::letEventsRunIfDue()
{
    if (sinceEvents_.elapsed() < EventIntervalMs) return;
    letEventsRunNow();
}

void RunLock::letEventsRunNow()
{
    // All events, input included: what is not meant for the stop control or the run's own boxes is
    // dropped by the filter, so it cannot be handled later either.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    sinceEvents_.start();
}

bool RunLock::pressHitsStopControl(QObject* window, const QMouseEvent* press) const
{
    if (!stopControl_ || press->button() != Qt::LeftButton) return false;
    QWidget* top = stopControl_->window();
    if (top->windowHandle() != window) return false;
    QWidget* target = top->childAt(press->position().toPoint());
    return target && (target == stopControl_ || stopControl_->isAncestorOf(target));
}

bool RunLock::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched->isWindowType()) {
        // A native window passes everything on to its widgets, whose filters decide; only a press is
        // stopped here already, before Qt moves the focus to the control under it.
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick) return false;
        if (pressHitsStopControl(watched, static_cast<QMouseEvent*>(event))) return false;
        event->accept();
        return true;
    }

    const bool atStopControl = stopControl_ && watched == stopControl_;
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        if (atStopControl && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) return false;
        break;
    case QEvent::MouseMove:
        if (atStopControl) return false;
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (atStopControl && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) return false;
        break;
    case QEvent::ShortcutOverride:
        // Taken by the widget: no shortcut or access key fires, and the key press itself follows, to be
        // dropped above (or to reach the stop control when it is Space).
        break;
    case QEvent::Close:
        if (!static_cast<QWidget*>(watched)->isWindow()) return false;
        event->ignore();
        return true;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        event->ignore();  // refused, so the pointer shows that nothing can be dropped here
        return true;
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::Gesture:
    case QEvent::NativeGesture:
        break;
    default:
        return false;
    }
    // Dropped. Accepted, so that Qt offers it to no parent widget either.
    event->accept();
    return true;
}

}  // namespace platform
