#include "platform/widgets/run_lock.h"

#include "platform/widgets/help_window.h"
#include "support/fixture.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>

namespace {

// A progress bar that asks for a repaint on every change, as widgets do, and counts its paints.
// (QProgressBar itself repaints at once whenever its percentage or its bar length changes.)
class CountingBar : public QWidget {
public:
    using QWidget::QWidget;
    void setValue(int value)
    {
        value_ = value;
        update();
    }
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        ++paints;
        QPainter(this).fillRect(0, 0, value_ % width(), height(), Qt::blue);
    }

private:
    int value_ = 0;
};

// The window of the dummy run. Everything a user can set off in it is noted in `acted`.
class RunWindow : public QWidget {
public:
    RunWindow()
    {
        auto* layout = new QVBoxLayout(this);
        Menus = new QMenuBar(this);
        layout->setMenuBar(Menus);
        FileMenu = Menus->addMenu("&File");
        QAction* exitItem = FileMenu->addAction("E&xit");
        Save = new QPushButton("Save", this);
        Exit = new QPushButton("Exit", this);
        Text = new QLineEdit(this);
        Text->setContextMenuPolicy(Qt::CustomContextMenu);
        Slider = new QSlider(Qt::Horizontal, this);
        Slider->setRange(0, 100);
        Progress = new CountingBar(this);
        Progress->setMinimumHeight(20);
        Stop = new QPushButton("Stop", this);
        for (QWidget* control : std::initializer_list<QWidget*>{Save, Exit, Text, Slider, Progress, Stop})
            layout->addWidget(control);
        auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);

        connect(FileMenu, &QMenu::aboutToShow, this, [this] { acted << "menu"; });
        connect(exitItem, &QAction::triggered, this, [this] { acted << "menu item"; });
        connect(Save, &QPushButton::clicked, this, [this] { acted << "Save"; });
        connect(Exit, &QPushButton::clicked, this, [this] {
            acted << "Exit";
            close();
        });
        connect(escape, &QShortcut::activated, this, [this] { acted << "Esc"; });
        connect(Text, &QLineEdit::textChanged, this, [this] { acted << "text"; });
        connect(Text, &QLineEdit::customContextMenuRequested, this, [this] { acted << "pop-up"; });
        connect(Slider, &QSlider::valueChanged, this, [this] { acted << "slider"; });
        resize(300, 300);
    }

    // Shows the window as the active one, the focus in the entry box.
    void showActive()
    {
        show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(this));
        activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(this));
        Text->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), Text);
    }

    QMenuBar* Menus;
    QMenu* FileMenu;
    QPushButton* Save;
    QPushButton* Exit;
    QLineEdit* Text;
    QSlider* Slider;
    CountingBar* Progress;
    QPushButton* Stop;
    QStringList acted;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_F1) acted << "F1";
        QWidget::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override
    {
        acted << "close";
        QWidget::closeEvent(event);
    }
};

// The dummy run: `steps` steps of `stepMs` each under the lock; `atStep(i)` runs before step i.
// Returns the number of steps done.
int dummyRun(RunWindow& window, int steps, int stepMs, const std::function<void(int)>& atStep = {})
{
    platform::RunLock lock(window.Stop);
    for (int i = 0; i < steps; ++i) {
        if (atStep) atStep(i);
        QThread::msleep(stepMs);
        window.Progress->setValue(i + 1);
        lock.letEventsRunIfDue();
        if (lock.stopRequested()) return i + 1;
    }
    return steps;
}

void postClick(QWidget* target, QPoint at = {})
{
    if (at.isNull()) at = target->rect().center();
    const QPointF global = target->mapToGlobal(QPointF(at));
    QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton,
                                                        Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton,
                                                        Qt::NoButton, Qt::NoModifier));
}

void postKey(QWidget* target, int key, const QString& text = {})
{
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
}

// A click as the window system delivers it: to the native window, which finds the control under it.
void systemClick(QWidget* target)
{
    QWidget* top = target->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      target->mapTo(top, target->rect().center()));
}

struct Input {
    const char* name;
    std::function<void(RunWindow&)> give;
};

const Input kInputs[] = {
    {"posted click on Save", [](RunWindow& w) { postClick(w.Save); }},
    {"click on Save", [](RunWindow& w) { QTest::mouseClick(w.Save, Qt::LeftButton); }},
    {"window-system click on Save", [](RunWindow& w) { systemClick(w.Save); }},
    {"posted click on Exit", [](RunWindow& w) { postClick(w.Exit); }},
    {"click on the menu bar",
     [](RunWindow& w) { postClick(w.Menus, w.Menus->actionGeometry(w.FileMenu->menuAction()).center()); }},
    {"menu access key Alt+F", [](RunWindow& w) { QTest::keyClick(w.Text, Qt::Key_F, Qt::AltModifier); }},
    {"Esc shortcut", [](RunWindow& w) { QTest::keyClick(w.Text, Qt::Key_Escape); }},
    {"F1 to the window", [](RunWindow& w) { postKey(&w, Qt::Key_F1); }},
    {"Space on Save", [](RunWindow& w) { postKey(w.Save, Qt::Key_Space, " "); }},
    {"typing in the entry box", [](RunWindow& w) { QTest::keyClick(w.Text, Qt::Key_A); }},
    {"right button on the entry box",
     [](RunWindow& w) {
         const QPoint at(5, 5);
         QCoreApplication::postEvent(w.Text,
                                     new QContextMenuEvent(QContextMenuEvent::Mouse, at, w.Text->mapToGlobal(at)));
     }},
    {"wheel on the slider",
     [](RunWindow& w) {
         const QPointF at = w.Slider->rect().center();
         QCoreApplication::postEvent(w.Slider, new QWheelEvent(at, w.Slider->mapToGlobal(at), QPoint(), QPoint(0, 120),
                                                               Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false));
     }},
    {"text dropped on the entry box",
     [](RunWindow& w) {
         auto* data = new QMimeData;  // outlives the event: the drop does not own it
         data->setText("dropped");
         data->setParent(&w);
         QCoreApplication::postEvent(w.Text, new QDragEnterEvent(QPoint(5, 5), Qt::CopyAction, data, Qt::LeftButton,
                                                                 Qt::NoModifier));
         QCoreApplication::postEvent(w.Text, new QDropEvent(QPointF(5, 5), Qt::CopyAction, data, Qt::LeftButton,
                                                            Qt::NoModifier));
     }},
    {"close box", [](RunWindow& w) { QCoreApplication::postEvent(&w, new QCloseEvent); }},
    {"close asked by code", [](RunWindow& w) { w.close(); }},
};

using RunLockTest = testing_support::ProgramTest;

// Every input of the table acts on a window without the lock (so the table's inputs are real), and
// does nothing when it comes in the middle of a run: the run ends, the window stays open.
TEST_F(RunLockTest, InputDuringARunIsDropped)
{
    for (const Input& input : kInputs) {
        SCOPED_TRACE(input.name);
        {
            RunWindow free;
            free.showActive();
            input.give(free);
            // A key's click can come a while later on a busy machine.
            std::ignore = QTest::qWaitFor([&free] { return !free.acted.isEmpty(); }, 5000);
            EXPECT_FALSE(free.acted.isEmpty()) << "the input does nothing even without the lock";
            if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        }

        RunWindow window;
        window.showActive();
        EXPECT_EQ(dummyRun(window, 150, 1, [&](int i) {
                      if (i == 10) input.give(window);
                  }),
                  150);
        QCoreApplication::processEvents();
        EXPECT_EQ(window.acted, QStringList());
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget(), window.Text);
    }
}

// A click that Qt lets move the focus before any filter sees it leaves the focus where it was once the
// run is over; one through the window system does not move it at all.
TEST_F(RunLockTest, TheFocusStaysWithTheControlThatHadIt)
{
    RunWindow window;
    window.showActive();
    QWidget* focusAfterSystemClick = nullptr;
    dummyRun(window, 100, 1, [&](int i) {
        if (i == 5) {
            systemClick(window.Exit);
            focusAfterSystemClick = QApplication::focusWidget();
        }
        if (i == 10) QTest::mouseClick(window.Save, Qt::LeftButton);
    });
    EXPECT_EQ(focusAfterSystemClick, window.Text);
    EXPECT_EQ(QApplication::focusWidget(), window.Text);
    EXPECT_EQ(window.acted, QStringList());
}

// A box the run opens itself takes input, by mouse and by key: it is answered and the run goes on to
// its end.
TEST_F(RunLockTest, TheRunsOwnMessageBoxIsAnswered)
{
    const struct {
        const char* name;
        std::function<void(QMessageBox&)> answer;
        int expected;
    } answers[] = {
        {"click on OK", [](QMessageBox& box) { QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton); },
         QMessageBox::Ok},
        {"Esc", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, QMessageBox::Cancel},
    };
    for (const auto& a : answers) {
        SCOPED_TRACE(a.name);
        RunWindow window;
        window.showActive();
        int answer = 0;
        const int done = dummyRun(window, 100, 1, [&](int i) {
            if (i != 50) return;
            QMessageBox box(QMessageBox::Critical, "Recurrence Interruption!", "Stopped",
                            QMessageBox::Ok | QMessageBox::Cancel, &window);
            QTimer::singleShot(50, &box, [&] { a.answer(box); });
            answer = box.exec();
        });
        EXPECT_EQ(answer, a.expected);
        EXPECT_EQ(done, 100);
        EXPECT_EQ(window.acted, QStringList());
    }
}

// The stop control is the one control that takes input: a click or Space on it ends the run within a
// turn of the window events, and reports it once.
TEST_F(RunLockTest, TheStopControlStopsTheRun)
{
    const Input stops[] = {
        {"posted click", [](RunWindow& w) { postClick(w.Stop); }},
        {"click", [](RunWindow& w) { QTest::mouseClick(w.Stop, Qt::LeftButton); }},
        {"window-system click", [](RunWindow& w) { systemClick(w.Stop); }},
        {"Space", [](RunWindow& w) {
             w.Stop->setFocus();
             QTest::keyClick(w.Stop, Qt::Key_Space);
         }},
    };
    for (const Input& stop : stops) {
        SCOPED_TRACE(stop.name);
        RunWindow window;
        window.showActive();
        int stopClicked = 0;
        QObject::connect(window.Stop, &QPushButton::clicked, [&] { ++stopClicked; });
        const int done = dummyRun(window, 2000, 1, [&](int i) {
            if (i == 20) stop.give(window);
        });
        EXPECT_GT(done, 20);
        EXPECT_LT(done, 20 + 200);
        EXPECT_EQ(stopClicked, 1);
        EXPECT_EQ(window.acted, QStringList());
    }
}

// Progress is painted on a timer, not once per step; after the run the window takes input again.
TEST_F(RunLockTest, ProgressRepaintsOnATimerAndInputWorksAfterTheRun)
{
    RunWindow window;
    window.showActive();
    QCoreApplication::processEvents();
    const int steps = 300;
    const int paintsBefore = window.Progress->paints;
    EXPECT_EQ(dummyRun(window, steps, 1), steps);
    const int paints = window.Progress->paints - paintsBefore;
    EXPECT_GT(paints, 0);
    EXPECT_LT(paints, steps / 5);

    QTest::mouseClick(window.Save, Qt::LeftButton);
    QTest::keyClick(window.Text, Qt::Key_Escape);
    EXPECT_EQ(window.acted, QStringList({"Save", "Esc"}));
}

// The lock goes with the run however it ends, also when a watched control is destroyed under it.
TEST_F(RunLockTest, ReleasedWhenTheRunFailsAfterAControlWasDestroyed)
{
    RunWindow window;
    window.showActive();
    EXPECT_THROW(dummyRun(window, 50, 1, [&](int i) {
                     if (i == 10) delete window.Exit;
                     if (i == 20) throw std::runtime_error("disk gone");
                 }),
                 std::runtime_error);
    postClick(window.Save);
    QCoreApplication::processEvents();
    window.close();
    EXPECT_EQ(window.acted, QStringList({"Save", "close"}));
    EXPECT_FALSE(window.isVisible());
}

}  // namespace

namespace {

// A window kept for reuse and hidden when the run began (a dialog shown again, the help window)
// answers when the run shows it; the help window answers even when it was open before the run.
TEST_F(RunLockTest, WindowsTheRunShowsAndTheHelpWindowAnswer)
{
    RunWindow window;
    window.showActive();
    QDialog kept;
    auto* box = new QLineEdit(&kept);
    kept.show();  // shown once before, as a reused box is
    kept.hide();
    platform::HelpWindow& help = platform::HelpWindow::instance();
    help.showTopic(1000);
    ASSERT_TRUE(help.isVisible());

    dummyRun(window, 60, 1, [&](int i) {
        if (i == 10) {
            kept.show();
            box->setFocus();
            QTest::keyClicks(box, "typed");
            kept.hide();
        }
        if (i == 20) {
            help.activateWindow();  // the user clicks into it
            if (!QTest::qWaitForWindowActive(&help)) return;
            QTest::keyClick(help.windowHandle(), Qt::Key_Escape);
        }
    });
    EXPECT_EQ(box->text(), "typed");
    EXPECT_FALSE(help.isVisible());
    EXPECT_EQ(window.acted, QStringList());
}

}  // namespace
