// Memory and idle benchmark of the program's windows, measured on a real X server: the program's
// own windows and services, as main.cpp starts them, in a child process that the benchmark watches
// from outside.
//
//   RSS growth    each working window (planner, to-do list, calendar maker, backup) opened and
//                 closed 15 times over the main menu; the resident memory after each closing, and
//                 its growth per cycle once the first openings have filled the caches: from the
//                 median of closings 4-6 to the median of closings 13-15, so that a block the C
//                 library hands back or takes again between two readings does not count as growth
//                 (goal: flat, at most 8 KB a cycle, two pages over the nine cycles between); the
//                 whole growth from the first closing to the last, and the C library's heap in
//                 use per cycle (what the program holds, before it shows in RSS), beside it
//   idle          the main menu with today's reminder up, alone and behind each working window
//                 (the backup window over the to-do list); the child's voluntary and involuntary
//                 context switches, all its threads, in each of 15 seconds once settled, and their
//                 median (goal: at most one a second for each clock the visible windows show; the
//                 second in which a clock's minute changes repaints it, which costs a few more, so
//                 the mean over the 15 s is shown beside it)
//
// Built with the tests (the test build's bench_windows target); scripts/bench runs it and reads its
// GOAL and INFO lines. It starts its own Xvfb and openbox (if installed) on a free display (the first
// from $BENCH_DISPLAY on, else from 90) and stops them by their pids; each child runs in a fresh
// temporary program folder, so no user data is read or written.
//
//   bench_windows                 everything
//   bench_windows child MODE WINDOW   (the benchmark's own children)

#include "bench_line.h"

#include "app/main_menu_window.h"
#include "app/program_windows.h"
#include "calendar/calendar_maker_window.h"
#include "common/shared.h"
#include "data/day_record.h"
#include "planner/planner_window.h"
#include "platform/program_folder.h"
#include "platform/services.h"
#include "platform/widgets/widget_services.h"
#include "support/x_server.h"
#include "todo/todo_window.h"
#include "windows/window_opener.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <malloc.h>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int Cycles = 15;
constexpr int IdleSeconds = 15;
constexpr double GrowthGoalKb = 8;

const char* const WindowNames[] = {"planner", "to-do", "calendar", "backup"};

// ---- The child: the program's windows ------------------------------------------------------

long residentKb()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Lets the windows paint, settle and delete what they handed to deleteLater.
void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

windows::WindowId formOf(const std::string& window)
{
    if (window == "planner") return windows::WindowId::Planner;
    if (window == "calendar") return windows::WindowId::CalendarMaker;
    return windows::WindowId::ToDo;
}

QWidget* workingWindow(const std::string& window)
{
    if (window == "planner") return &program_windows::plannerWindow();
    if (window == "calendar") return &program_windows::calendarMakerWindow();
    return &program_windows::toDoWindow();
}

// The backup window is modal: a timer closes it as the user's Escape would.
void openAndCloseBackup(int shownMs)
{
    QTimer::singleShot(shownMs, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    windows::opener().showBackup({windows::BackupRequest::File::ToDoList, windows::BackupRequest::Action::Backup});
}

int runChild(int argc, char** argv, const std::string& mode, const std::string& window)
{
    platform::returnLargeBlocksWhenFreed();  // as the program's start does
    QTemporaryDir home;
    qputenv("QUILLORY_HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    platform::ProgramFolder::setRoot(home.path());
    // Today's day holds an entry, so the main menu shows its reminder and its clock.
    data::DayRecord today;
    today.SlotTime[0] = data::DayRecord::fitField("9:00 AM", data::SlotTimeWidth);
    today.SlotText[0] = data::DayRecord::fitField("Dentist", data::SlotTextWidth);
    today.DayFlag = data::DayRecord::fitField("Full", data::DayFlagWidth);
    const QDate date = QDate::currentDate();
    if (!data::storeDayRecord(date.year(), data::dayRecordNumber(date), today)) return 1;
    platform::installWidgetServices();
    program_windows::ProgramWindows programWindows;
    shared::SplashShown = true;  // the splash is the start-up's business
    programWindows.mainMenuWindow().loadAndShow();
    settle(500);

    const bool backup = window == "backup";
    if (backup) {  // opened from the to-do list, as the user does
        windows::opener().show(windows::WindowId::ToDo);
        settle(300);
    }
    if (mode == "cycles") {
        for (int cycle = 1; cycle <= Cycles; ++cycle) {
            if (backup) {
                openAndCloseBackup(200);
            } else {
                windows::opener().show(formOf(window));
                settle(200);
                workingWindow(window)->close();
            }
            settle(200);
            const struct mallinfo2 heap = mallinfo2();
            std::printf("rss %d %ld KB, heap in use %zu KB, arena %zu KB, mmapped %zu KB\n", cycle, residentKb(),
                        heap.uordblks / 1024, heap.arena / 1024, heap.hblkhd / 1024);
            std::fflush(stdout);
        }
        return 0;
    }
    // Idle: the window stays up until the benchmark ends the child.
    if (backup) {
        QTimer::singleShot(0, [] {
            windows::opener().showBackup(
                {windows::BackupRequest::File::ToDoList, windows::BackupRequest::Action::Backup});
        });
    } else if (window != "main menu") {
        windows::opener().show(formOf(window));
    }
    QTimer::singleShot(1000, [] {
        std::printf("ready\n");
        std::fflush(stdout);
    });
    return app.exec();
}

// ---- The benchmark: its display and its children --------------------------------------------

long contextSwitches(qint64 pid)
{
    long total = 0;
    const QDir tasks(QString("/proc/%1/task").arg(pid));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(tasks.filePath(task) + "/status");
        if (!status.open(QIODevice::ReadOnly)) continue;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("voluntary_ctxt_switches:") || line.startsWith("nonvoluntary_ctxt_switches:"))
                total += line.mid(line.indexOf(':') + 1).trimmed().toLong();
    }
    return total;
}

QProcess* startChild(const QString& self, const testing_support::XServer& display, const QString& mode, const QString& window)
{
    auto* child = new QProcess;
    QProcessEnvironment env = display.environment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    child->setProcessEnvironment(env);
    child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child->start(self, {"child", mode, window});
    return child;
}

// Reads the child's lines until one starts with the word, or the child ends or takes a minute.
bool readUntil(QProcess& child, const QByteArray& word, QList<QByteArray>& lines)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 120000) {
        while (child.canReadLine()) {
            const QByteArray line = child.readLine().trimmed();
            lines.append(line);
            if (line.startsWith(word)) return true;
        }
        if (child.state() == QProcess::NotRunning) return false;
        child.waitForReadyRead(1000);
    }
    return false;
}

void measureGrowth(const QString& self, const testing_support::XServer& display, const char* window)
{
    QProcess* child = startChild(self, display, "cycles", window);
    QList<QByteArray> lines;
    const bool done = readUntil(*child, QByteArray("rss ") + QByteArray::number(Cycles), lines);
    child->waitForFinished(10000);
    delete child;
    std::vector<double> first, last, firstHeap, lastHeap;
    double firstClosing = -1, lastClosing = -1;
    for (const QByteArray& line : lines) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() < 3 || parts[0] != "rss") continue;
        std::printf("  %s, after closing %s\n", window, line.mid(4).constData());
        const int cycle = parts[1].toInt();
        // "rss N R KB, heap in use H KB, ...": the heap shows what the program holds, which RSS
        // shows only once it fills a page that was not in use before.
        const double heap = parts.size() > 7 ? parts[7].toDouble() : 0;
        if (cycle >= 4 && cycle <= 6) {
            first.push_back(parts[2].toDouble());
            firstHeap.push_back(heap);
        }
        if (cycle > Cycles - 3) {
            last.push_back(parts[2].toDouble());
            lastHeap.push_back(heap);
        }
        if (cycle == 1) firstClosing = parts[2].toDouble();
        if (cycle == Cycles) lastClosing = parts[2].toDouble();
    }
    const std::string name = std::string("RSS growth ") + window + " 15 cycles";
    if (!done || first.size() != 3 || last.size() != 3) {
        std::printf("%s: the child did not finish its cycles\n", name.c_str());
        bench::boundLine(name, 0, "KB/cycle", "flat after first opening", false);
        return;
    }
    const double perCycle = (bench::median(last) - bench::median(first)) / (Cycles - 1 - 5);
    bench::infoLine(std::string("heap in use ") + window + " growth",
                    (bench::median(lastHeap) - bench::median(firstHeap)) / (Cycles - 1 - 5), std::nullopt, "KB/cycle");
    bench::infoLine(std::string("RSS ") + window + " after first closing", firstClosing / 1024.0, std::nullopt, "MB");
    bench::infoLine(std::string("RSS ") + window + " first to last closing", lastClosing - firstClosing, std::nullopt,
                    "KB");
    bench::boundLine(name, perCycle, "KB/cycle", "flat after first opening", perCycle <= GrowthGoalKb);
}

void measureIdle(const QString& self, const testing_support::XServer& display, const char* window, int clocks)
{
    QProcess* child = startChild(self, display, "idle", window);
    QList<QByteArray> lines;
    const std::string name = std::string("idle wake-ups ") + window;
    const std::string goal = clocks ? "<= " + std::to_string(clocks) + " per second" : "<= 0.2 per second";
    if (!readUntil(*child, "ready", lines)) {
        std::printf("%s: the child did not come up\n", name.c_str());
        bench::boundLine(name, 0, "wake-ups/s", goal, false);
        delete child;
        return;
    }
    QThread::sleep(2);  // whatever the showing started has ended
    std::vector<double> perSecond;
    const long first = contextSwitches(child->processId());
    long before = first;
    for (int second = 0; second < IdleSeconds; ++second) {
        QThread::sleep(1);
        const long now = contextSwitches(child->processId());
        perSecond.push_back(double(now - before));
        before = now;
    }
    child->kill();
    child->waitForFinished(10000);
    delete child;
    const double rate = bench::median(perSecond);
    std::printf("  %s: wake-ups in each second:", window);
    for (double n : perSecond) std::printf(" %.0f", n);
    std::printf("\n");
    bench::infoLine(name + " mean", double(before - first) / IdleSeconds, std::nullopt, "wake-ups/s");
    // Nothing to show: a few stray wake-ups (the X server's) may still come in 15 s.
    bench::boundLine(name, rate, "wake-ups/s", goal, rate <= (clocks ? clocks : 0.2));
}

int runBenchmark(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    testing_support::XServer display;
    // The first display tried: BENCH_DISPLAY, as in tools/bench_startup.sh, or 90.
    const int first = qEnvironmentVariableIsSet("BENCH_DISPLAY") ? qEnvironmentVariableIntValue("BENCH_DISPLAY") : 90;
    if (!display.start(QSize(1920, 1080), first, first + 109)) {
        std::printf("bench_windows: could not start Xvfb on a free display\n");
        for (const char* window : WindowNames)
            bench::boundLine(std::string("RSS growth ") + window + " 15 cycles", 0, "KB/cycle",
                             "flat after first opening", false);
        return 0;
    }
    std::printf("Resident memory after each closing (KB):\n");
    for (const char* window : WindowNames) measureGrowth(self, display, window);
    std::printf("Idle, %d s each, context switches of every thread of the program:\n", IdleSeconds);
    // The clocks each showing has on screen: the reminder's on the main menu, the planner's own.
    measureIdle(self, display, "main menu", 1);
    measureIdle(self, display, "planner", 1);
    measureIdle(self, display, "to-do", 0);
    measureIdle(self, display, "calendar", 0);
    measureIdle(self, display, "backup", 0);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc >= 4 && std::string(argv[1]) == "child") return runChild(argc, argv, argv[2], argv[3]);
    return runBenchmark(argc, argv);
}
