// The planner and the to-do list on a real X server (Xvfb with openbox), where the window manager
// maximises the full-screen display's windows after they have opened: the print options panel must
// cover the main panel at the window's real size, so that no click, key or Tab reaches the controls
// under it, and a run of the backup window must leave the backdrop picture over the whole window.
//
// Each case runs in both display modes on two screen sizes. The test program starts an X server of
// that size and runs itself again on it (the cases of RealWindow below, which skip unless started
// so); the X server and the window manager are stopped by their ids when the case ends.

#include "backup/backup_fixture.h"
#include "backup/backup_window.h"
#include "common/shared.h"
#include "data/todo_file.h"
#include "planner/planner_window.h"
#include "platform/volumes.h"
#include "platform/widgets/window_keys.h"
#include "support/backup_window_controls.h"
#include "support/planner_days.h"
#include "support/planner_window_controls.h"
#include "support/todo_window_controls.h"
#include "support/x_server.h"
#include "todo/todo_window.h"
#include "windows/window_instance.h"
#include "windows/window_opener.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMainWindow>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// ---- The X server each case runs on -------------------------------------------------------------

using testing_support::ListedVolumes;

const char* const ChildVariable = "QUILLORY_REAL_WINDOW";  // "<display mode> <width> <height>"

// Runs the cases of RealWindow named by `filter` on a fresh X server; their output follows the line.
void runOnXServer(const char* filter)
{
    for (const char* tool : {"Xvfb", "openbox", "xdotool"})
        if (QStandardPaths::findExecutable(tool).isEmpty()) GTEST_SKIP() << tool << " is not installed";
    struct Case {
        shared::DisplayMode mode;
        int width, height;
    };
    const Case cases[] = {{shared::DisplayMode::FullScreen, 1280, 1024},
                          {shared::DisplayMode::FullScreen, 1600, 1000},
                          {shared::DisplayMode::Windowed, 1280, 1024},
                          {shared::DisplayMode::Windowed, 1600, 1000}};
    for (const Case& c : cases) {
        const QString name = QString("%1 display, %2 x %3")
                                 .arg(c.mode == shared::DisplayMode::FullScreen ? "full-screen" : "windowed")
                                 .arg(c.width)
                                 .arg(c.height);
        SCOPED_TRACE(name.toStdString());
        testing_support::XServer x;
        ASSERT_TRUE(x.start(QSize(c.width, c.height), 170, 260));
        QProcess child;
        QProcessEnvironment env = x.environment();
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert(ChildVariable, QString("%1 %2 %3")
                                      .arg(c.mode == shared::DisplayMode::FullScreen ? "full" : "windowed")
                                      .arg(c.width)
                                      .arg(c.height));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QString("--gtest_filter=RealWindow.%1").arg(filter), "--gtest_brief=1"});
        ASSERT_TRUE(child.waitForStarted());
        const bool ended = child.waitForFinished(300000);
        if (!ended) child.kill(), child.waitForFinished();
        const QByteArray output = child.readAll();
        EXPECT_TRUE(ended && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0)
            << name.toStdString() << ":\n"
            << output.toStdString();
        EXPECT_FALSE(output.contains("[  SKIPPED ]")) << output.toStdString();
    }
}

TEST(RealWindowRuns, PrintOptionsCoverTheToDoWindow) { runOnXServer("ToDoPrintOptions"); }
TEST(RealWindowRuns, PrintOptionsCoverThePlanner) { runOnXServer("PlannerPrintOptions"); }
TEST(RealWindowRuns, ToDoBackdropStaysAfterTheBackupWindow) { runOnXServer("ToDoBackdropAfterBackupWindow"); }
TEST(RealWindowRuns, PlannerBackdropStaysAfterTheBackupWindow) { runOnXServer("PlannerBackdropAfterBackupWindow"); }

// ---- The cases, on the X server -----------------------------------------------------------------

// The real backup window, driven while it is up by `drive`, then closed from its menu.
class BackupWindowOpener : public windows::WindowOpener {
public:
    std::function<void(BackupWindow&)> drive;
    int results = 0;

    void show(windows::WindowId) override {}
    int showModal(windows::WindowId) override { return 0; }
    int showBackup(const windows::BackupRequest& request) override
    {
        BackupWindow window(request, QApplication::activeWindow());
        QTimer::singleShot(400, &window, [this, &window] {
            if (drive) drive(window);
            QTimer::singleShot(200, &window, [&window] { window.onExitTriggered(); });
        });
        const int result = window.showModal();
        ++results;
        return result;
    }
    bool isLoaded(windows::WindowId) const override { return false; }
};

class RealWindow : public testing_support::BackupTest {
protected:
    void SetUp() override
    {
        const QByteArray setting = qgetenv(ChildVariable);
        if (setting.isEmpty()) GTEST_SKIP() << "runs on the X server that RealWindowRuns starts";
        const QList<QByteArray> parts = setting.split(' ');
        started_ = true;
        mode_ = parts.value(0) == "full" ? shared::DisplayMode::FullScreen : shared::DisplayMode::Windowed;
        screenSize_ = QSize(parts.value(1).toInt(), parts.value(2).toInt());
        BackupTest::SetUp();
        setScreen(screenSize_.width() * 15, screenSize_.height() * 15);
        shared::resetAll();
        shared::DateStyle = "USA";
        shared::CurrentDisplay = mode_;
        shared::BackdropSetting = settings::StoredVariant::fromString("WP5");
        auto opener = std::make_unique<BackupWindowOpener>();
        opener_ = opener.get();
        previousOpener_ = windows::installOpener(std::move(opener));
        previousVolumes_ = platform::install(
            std::make_unique<ListedVolumes>(QList<platform::Volume>{{"Program", folder(), true}, {"Removable", target(), true}}));
        main_ = std::make_unique<QMainWindow>();
        placement::setMainWindow(main_.get());
        if (full()) {
            main_->showMaximized();
        } else {
            main_->setGeometry(QRect(QPoint(0, 0), QSize(1000, 760)).translated(
                (screenSize_.width() - 1000) / 2, (screenSize_.height() - 760) / 2));
            main_->show();
        }
        // The main window as the program shows it: maximised by the window manager in the full-screen display.
        const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
        waitFor([&] { return main_->isVisible() && (!full() || main_->width() >= screen.width() - 2); }, 4000);
    }
    void TearDown() override
    {
        if (!started_) return;
        if (previousVolumes_) std::ignore = platform::install(std::move(previousVolumes_));
        if (previousOpener_) windows::installOpener(std::move(previousOpener_));
        BackupTest::TearDown();
    }

    bool full() const { return mode_ == shared::DisplayMode::FullScreen; }

    // Lets the window system work until `done` holds (or two seconds have passed), then a little more.
    static void waitFor(const std::function<bool()>& done, int ms = 2000)
    {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < ms) QTest::qWait(20);
        QTest::qWait(150);
    }
    // The window at its final size: maximised by the window manager in the full-screen display.
    void waitForPlacement(QWidget& window)
    {
        const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
        waitFor([&] {
            if (!window.isActiveWindow()) return false;
            if (!full()) return true;
            return window.isMaximized() && window.frameGeometry().width() >= screen.width() - 2;
        }, 4000);
    }

    static void xdotool(const QStringList& args) { QProcess::execute("xdotool", args); }
    // A real click of the mouse at a point of the window, where X puts it.
    static void clickAt(const QWidget& window, QPoint local)
    {
        const QPoint at = window.mapToGlobal(local);
        xdotool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()), "click", "1"});
        QTest::qWait(300);
    }
    // A real click at the place of a control the panel covers. The panel's own buttons there would
    // open their dialogs: a point of that place where none of them is is taken.
    static void clickWhereCovered(const QWidget& window, const QWidget& control)
    {
        QPoint chosen = control.mapTo(&window, control.rect().center());
        for (int y = 1; y < control.height(); y += 3)
            for (int x = 1; x < control.width(); x += 3) {
                const QPoint p = control.mapTo(&window, QPoint(x, y));
                const QWidget* under = window.childAt(p);
                if (under && !qobject_cast<const QAbstractButton*>(under)) {
                    chosen = p;
                    y = control.height();
                    break;
                }
            }
        clickAt(window, chosen);
    }
    static void key(const QWidget& window, const QString& name)
    {
        xdotool({"key", "--clearmodifiers", name});
        QTest::qWait(120);
        Q_UNUSED(window);
    }

    // What covers the area of the main panel inside the client area: the panel's geometry, and each
    // control of the main panel that can still be found under the mouse.
    static void expectCovered(const QWidget& window, const QWidget& clientArea, const QWidget& mainPanel,
                              const QWidget& panel)
    {
        ASSERT_FALSE(panel.isHidden());
        const QRect visiblePart = mainPanel.geometry().intersected(clientArea.rect());
        EXPECT_TRUE(panel.geometry().contains(visiblePart))
            << "panel " << panel.geometry().x() << "," << panel.geometry().y() << " " << panel.width() << "x"
            << panel.height() << ", main panel " << visiblePart.x() << "," << visiblePart.y() << " "
            << visiblePart.width() << "x" << visiblePart.height();
        for (const QWidget* control : mainPanel.findChildren<QWidget*>()) {
            if (!control->isVisible()) continue;
            const QPoint centre = control->mapTo(&window, control->rect().center());
            if (!window.rect().contains(centre)) continue;
            const QWidget* under = window.childAt(centre);
            EXPECT_TRUE(under && (under == &panel || panel.isAncestorOf(under)))
                << control->objectName().toStdString() << " shows through";
        }
    }
    // Tab and Shift+Tab go round the panel's controls and never reach the main panel under it.
    static void expectTabStaysOnPanel(const QWidget& window, const QWidget& mainPanel, const QWidget& panel)
    {
        for (const char* name : {"Tab", "shift+Tab"}) {
            for (int i = 0; i < 30; ++i) {
                key(window, name);
                const QWidget* focus = QApplication::focusWidget();
                ASSERT_TRUE(focus) << name << " " << i;
                EXPECT_FALSE(mainPanel.isAncestorOf(focus)) << name << " reached " << focus->objectName().toStdString();
                EXPECT_TRUE(panel.isAncestorOf(focus)) << name << " reached " << focus->objectName().toStdString();
            }
        }
    }
    void activate(QWidget& window)
    {
        xdotool({"windowactivate", "--sync", QString::number(window.winId())});
        waitFor([&] { return window.isActiveWindow(); });
    }

    // ---- The backdrop -----------------------------------------------------------------------------

    // Points of the client area spread over it, where the backdrop picture is the control in sight.
    static QList<QPoint> backdropPoints(const QWidget& clientArea, const QWidget& picture)
    {
        QList<QPoint> points;
        for (int i = 1; i < 24; ++i)
            for (int j = 1; j < 24; ++j) {
                const QPoint p(clientArea.width() * i / 24, clientArea.height() * j / 24);
                if (clientArea.childAt(p) == &picture) points.append(p);
            }
        return points;
    }
    static QImage screenImage() { return QGuiApplication::primaryScreen()->grabWindow(0).toImage(); }

    // The backdrop as the screen shows it at `points` of the client area, after the backup window
    // ran `drive` through `run` (a window's backup or restore).
    void expectBackdropKept(QWidget& window, QWidget& clientArea, QLabel& picture, const std::function<void()>& run,
                            const char* what)
    {
        SCOPED_TRACE(what);
        activate(window);
        const QList<QPoint> points = backdropPoints(clientArea, picture);
        // Some in each corner quarter of the window: a picture left at its top-left part is seen.
        ASSERT_TRUE(std::any_of(points.begin(), points.end(), [&](QPoint p) {
            return p.x() > clientArea.width() * 3 / 4 && p.y() > clientArea.height() * 3 / 4;
        }));
        const QImage before = screenImage();
        const QColor grey = clientArea.palette().color(QPalette::Window);
        int pictureSeen = 0;
        for (QPoint p : points)
            if (before.pixelColor(clientArea.mapToGlobal(p)) != grey) ++pictureSeen;
        ASSERT_GT(pictureSeen, points.size() * 9 / 10) << "the wallpaper is not on the screen before the backup";

        run();
        waitFor([&] { return window.isActiveWindow(); });
        QTest::qWait(300);
        EXPECT_FALSE(picture.isHidden());
        EXPECT_TRUE(picture.geometry().contains(clientArea.rect()));
        const QImage after = screenImage();
        int differing = 0;
        QString firstDifference;
        for (QPoint p : points) {
            const QColor a = before.pixelColor(clientArea.mapToGlobal(p)), b = after.pixelColor(clientArea.mapToGlobal(p));
            if (qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) > 24) {
                if (!differing)
                    firstDifference = QString("%1,%2: %3,%4,%5 before, %6,%7,%8 after")
                                          .arg(p.x())
                                          .arg(p.y())
                                          .arg(a.red())
                                          .arg(a.green())
                                          .arg(a.blue())
                                          .arg(b.red())
                                          .arg(b.green())
                                          .arg(b.blue());
                ++differing;
            }
        }
        if (differing) {
            // The two screens, for whoever looks into the failure.
            const QString stem = QDir::tempPath() + "/real_window_" + QString(what).replace(' ', '_');
            before.save(stem + "_before.png");
            after.save(stem + "_after.png");
        }
        EXPECT_EQ(differing, 0) << differing << " of " << points.size() << " points changed; "
                                << firstDifference.toStdString();
    }

    // A window's four ways through the backup window, each followed by a look at its backdrop.
    struct BackupRuns {
        std::function<void()> changeData;           // the live file changed since the backup
        std::function<bool()> showsBackedUpData;     // the window shows the data of the backup
        std::function<void()> restore, backup;      // the window's Utilities commands
    };
    void expectBackdropAfterEachRun(QMainWindow& window, const BackupRuns& runs)
    {
        using namespace testing_support::backup_window;
        const auto runOnDisk = [this](BackupWindow& b) {
            ASSERT_TRUE(driveList(b)->setDrive(target()));
            dialogs().expectMessage(platform::Yes);
            runButton(b)->click();
        };
        QWidget& area = *window.centralWidget();
        QLabel& picture = *area.findChild<QLabel*>("backdropImage");
        expectBackdropKept(window, area, picture, [&] {
            runs.changeData();
            opener_->drive = [&](BackupWindow& b) {
                runOnDisk(b);
                EXPECT_EQ(statusPanel(b)->text(), "Restoration Completed");
            };
            runs.restore();
            EXPECT_TRUE(runs.showsBackedUpData());
        }, "restore completed");
        expectBackdropKept(window, area, picture, [&] {
            opener_->drive = nullptr;  // closed without a run
            runs.restore();
        }, "restore cancelled");
        expectBackdropKept(window, area, picture, [&] {
            opener_->drive = [this](BackupWindow& b) {
                insertDisk(2);  // no backup on it
                ASSERT_TRUE(driveList(b)->setDrive(target()));
                dialogs().expectMessage(platform::OK);
                b.chooseRestore();
                EXPECT_EQ(dialogs().lastMessage().title, "Disk Error");
            };
            runs.restore();
        }, "restore failed");
        expectBackdropKept(window, area, picture, [&] {
            insertDisk(3);
            opener_->drive = runOnDisk;
            runs.backup();
        }, "backup completed");
        EXPECT_EQ(opener_->results, 4);
    }

    BackupWindowOpener* opener_ = nullptr;
    std::unique_ptr<QMainWindow> main_;
    shared::DisplayMode mode_ = shared::DisplayMode::FullScreen;
    QSize screenSize_;
    bool started_ = false;

private:
    std::unique_ptr<windows::WindowOpener> previousOpener_;
    std::unique_ptr<platform::Volumes> previousVolumes_;
};

data::ToDoRows someItems()
{
    data::ToDoRows rows;
    for (int i = 0; i < 40; ++i) rows[size_t(i)].item = QStringLiteral("Item %1").arg(i + 1);
    return rows;
}

TEST_F(RealWindow, ToDoPrintOptions)
{
    using namespace testing_support::todo_window;
    ASSERT_TRUE(data::writeToDoFile(someItems()));
    windows::WindowInstance<ToDoWindow> forms;
    ToDoWindow& w = forms.get();
    w.loadAndShow();
    // Opened at once, while the window manager may still be placing the window.
    QTest::qWait(0);
    w.openListReport();
    waitForPlacement(w);
    activate(w);
    print::PrintOptionsPanel* panel = printOptions(w);
    expectCovered(w, *w.clientArea, *mainPanel(w), *panel);

    // A click where "Clear Grid" is, and Alt+S with unsaved edits: nothing happens to the list.
    w.testState().gridChanged = 1;
    const QByteArray file = fileBytes("TODOActv.FIL");
    QPushButton* clearGrid = barButtons(w, 6);
    ASSERT_EQ(clearGrid->text(), "&Clear Grid");
    clickWhereCovered(w, *clearGrid);
    key(w, "alt+s");
    EXPECT_EQ(toDoGrid(w)->textAt(1, 1), "Item 1");
    EXPECT_EQ(toDoGrid(w)->textAt(40, 1), "Item 40");
    EXPECT_EQ(fileBytes("TODOActv.FIL"), file);
    EXPECT_TRUE(dialogs().shown().isEmpty());
    EXPECT_FALSE(panel->isHidden());
    expectTabStaysOnPanel(w, *mainPanel(w), *panel);

    // Esc leaves the panel; the bar is the user's again.
    key(w, "Escape");
    EXPECT_TRUE(panel->isHidden());
    EXPECT_TRUE(clearGrid->isEnabled());
    EXPECT_TRUE(platform::userCanReach(clearGrid));
    // Opened again on the placed window: covered as well.
    w.openListReport();
    QTest::qWait(200);
    expectCovered(w, *w.clientArea, *mainPanel(w), *panel);
    key(w, "Escape");
    w.testState().gridChanged = 0;
    w.close();
    QTest::qWait(100);
}

TEST_F(RealWindow, PlannerPrintOptions)
{
    using namespace testing_support::planner_window;
    testing_support::storePlannerDay(QDate(2026, 12, 12), {{"9:00 AM", "Dentist"}, {"", "Call Anna"}});
    windows::WindowInstance<PlannerWindow> forms;
    PlannerWindow& w = forms.get();
    w.loadAndShow();
    QTest::qWait(0);
    w.openDayReport();
    waitForPlacement(w);
    activate(w);
    print::PrintOptionsPanel* panel = printOptions(w);
    expectCovered(w, *w.clientArea, *mainPanel(w), *panel);

    QPushButton* clear = clearButton(w);
    clickWhereCovered(w, *clear);
    QPushButton* save = saveButton(w);
    clickWhereCovered(w, *save);
    EXPECT_EQ(entryBoxes(w, 0)->text().trimmed(), "Dentist");
    EXPECT_TRUE(dialogs().shown().isEmpty());
    EXPECT_FALSE(panel->isHidden());
    expectTabStaysOnPanel(w, *mainPanel(w), *panel);

    key(w, "Escape");
    EXPECT_TRUE(panel->isHidden());
    EXPECT_TRUE(platform::userCanReach(clear));
    w.openDayReport();
    QTest::qWait(200);
    expectCovered(w, *w.clientArea, *mainPanel(w), *panel);
    key(w, "Escape");
    w.close();
    QTest::qWait(100);
}

TEST_F(RealWindow, ToDoBackdropAfterBackupWindow)
{
    ASSERT_TRUE(data::writeToDoFile(someItems()));
    testing_support::RecordedRunView view;
    ASSERT_EQ(backup::backupToDoFile(target(), view), backup::BackupResult::Complete);
    windows::WindowInstance<ToDoWindow> forms;
    ToDoWindow& w = forms.get();
    w.loadAndShow();
    waitForPlacement(w);
    data::ToDoRows changed = someItems();
    changed[0].item = "Changed";
    expectBackdropAfterEachRun(w, {[&] { ASSERT_TRUE(data::writeToDoFile(changed)); },
                                   [&] { return testing_support::todo_window::toDoGrid(w)->textAt(1, 1) == "Item 1"; },
                                   [&] { w.restoreToDoFileFromDisk(); }, [&] { w.backupToDoFileToDisk(); }});
    w.close();
    QTest::qWait(100);
}

TEST_F(RealWindow, PlannerBackdropAfterBackupWindow)
{
    const QDate today(2026, 12, 12);
    testing_support::storePlannerDay(today, {{"9:00 AM", "Dentist"}});
    testing_support::RecordedRunView view;
    ASSERT_EQ(backup::backupPlannerYear(2026, target(), view), backup::BackupResult::Complete);
    windows::WindowInstance<PlannerWindow> forms;
    PlannerWindow& w = forms.get();
    w.loadAndShow();
    waitForPlacement(w);
    expectBackdropAfterEachRun(
        w, {[&] { testing_support::storePlannerDay(today, {{"9:00 AM", "Changed"}}); },
            [&] { return testing_support::planner_window::entryBoxes(w, 0)->text().trimmed() == "Dentist"; },
            [&] { w.restoreYearFileFromDisk(); }, [&] { w.backupYearFileToDisk(); }});
    w.close();
    QTest::qWait(100);
}

}  // namespace
