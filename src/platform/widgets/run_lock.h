#pragma once
// The run lock, held by a long run (recurrences over a date range, imports, spelling, backups) for as
// long as it works. The program has no threads: such a run works inside a handler and must let window
// events run between its steps so that the windows stay painted, but input let through there would
// start other handlers in the middle of the run, or close the window the run writes for.
//
// While the lock is held:
// - paint and timers run;
// - input reaches only the run's stop control (the left mouse button; Space while it has the focus) and
//   the message boxes and dialogs the run opens itself, that is every window made after the lock;
// - every other input to the program's windows is dropped, not deferred: clicks and keys on other
//   controls, the menus and their access keys, shortcuts, the right button, the wheel, drag and drop;
//   a close asked of a window that existed when the lock was taken is refused.
// Window events run at most once every EventIntervalMs, so progress set after every step is painted on a
// timer, not once per step. Loads, sorts and questions, which take no stop, use letPendingEventsRun().
//
// The lock watches every widget of the windows that are shown when it is taken, and their native
// windows (so that a dropped click does not even move the focus); never the whole application.
// Widgets made later are not watched: build the run's progress panel before taking the lock. A
// window kept hidden for reuse (a dialog, the help window) is not watched either, so it answers when
// the run shows it; the help window is never watched, as it starts nothing in the program. The
// destructor releases the lock on every path and gives the focus back to the widget that had it.
//
//     platform::RunLock lock(stopRunBox);
//     for (...) {
//         oneStep();
//         lock.letEventsRunIfDue();
//         if (lock.stopRequested()) break;
//     }

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

#include <vector>

class QAbstractButton;
class QMouseEvent;
class QWidget;

namespace platform {

class RunLock : public QObject {
    Q_OBJECT
public:
    // The shortest time between two turns of the window events during a run.
    static constexpr int EventIntervalMs = 40;

    // `stopControl` is the button that asks the run to stop; a run without one passes null.
    explicit RunLock(QAbstractButton* stopControl = nullptr);
    ~RunLock() override;
    RunLock(const RunLock&) = delete;
    RunLock& operator=(const RunLock&) = delete;

    // Lets window events run when EventIntervalMs have passed since they last ran. Called after every step.
    void letEventsRunIfDue();
    // Lets window events run now, at once (where a run must show its state before going on).
    void letEventsRunNow();

    // Keeps `window` out of every lock, shown or not: a window that cannot start anything in the program.
    static void leaveFree(QWidget* window);

    // The user clicked the stop control (or pressed Space on it) since the lock was taken.
    bool stopRequested() const { return stopRequested_; }

signals:
    // The user clicked the stop control.
    void stopClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QObject* object);
    // Whether a press that reached a native window lands on the stop control.
    bool pressHitsStopControl(QObject* window, const QMouseEvent* press) const;

    QPointer<QAbstractButton> stopControl_;
    QPointer<QWidget> focus_;
    std::vector<QPointer<QObject>> watched_;
    QElapsedTimer sinceEvents_;
    bool stopRequested_ = false;
};

}  // namespace platform
