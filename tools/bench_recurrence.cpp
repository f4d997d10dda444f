// Recurrence benchmark: a ten-year daily recurrence added through the planner window's own code
// (every 1 day, ending at a date, 3,653 dates, fresh year files), against the bare file work of
// the same dates in C: open, pread 900 bytes, pwrite 900 bytes, close. The runs alternate; the
// medians of both and their ratio (the goal is 2 or less) make its GOAL line. Also prints how
// often the run let the window repaint its progress, and its report.

#include "bench_line.h"

#include "common/shared.h"
#include "data/day_record.h"
#include "planner/planner_window.h"
#include "platform/program_folder.h"
#include "platform/widgets/month_view.h"
#include "platform/widgets/run_lock.h"
#include "support/doubles.h"
#include "support/planner_window_controls.h"
#include "windows/window_instance.h"
#include "windows/working_window.h"

#include <algorithm>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

using namespace testing_support::planner_window;

namespace {

const QDate Begin(2027, 1, 1);
constexpr int Days = 3652;  // the last date is Begin + 3652: 3,653 dates

QString panelDateText(const QDate& d)
{
    return d.toString("MM/dd/yyyy") + " - " + QLocale(QLocale::English).dayName(d.dayOfWeek(), QLocale::ShortFormat);
}

testing_support::ScriptedDialogs* dialogs_ = nullptr;

double windowRun(int& turns)
{
    QTemporaryDir dir;
    platform::ProgramFolder::setRoot(dir.path());
    QMainWindow main;
    main.setGeometry(100, 80, 800, 600);
    placement::setMainWindow(&main);
    main.show();
    windows::WindowInstance<PlannerWindow> forms;
    PlannerWindow& w = forms.get();
    w.loadAndShow();
    QApplication::processEvents();

    datePicker(w)->setValue(Begin);
    w.loadDay();
    timeBoxes(w, 0)->setText("10:00 AM");
    entryBoxes(w, 0)->setText("Gym");
    w.openRecurrenceForRow(0);
    rangeEndOptions(w, 1)->setChecked(true);
    endDateBox(w)->setText(panelDateText(Begin.addDays(Days)));
    kindOptions(w, 0)->setChecked(true);
    QElapsedTimer sinceTurn;
    sinceTurn.start();
    w.recurrenceTurnDue = [&](const QDate&) {
        if (sinceTurn.elapsed() < platform::RunLock::EventIntervalMs) return false;
        sinceTurn.restart();
        ++turns;
        return true;
    };
    // The panel as the user sees it when clicking OK: painted, with what the set-up above changed.
    QApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    w.acceptRecurrence();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    w.testState().entriesChanged = 0;
    w.close();
    return ms;
}

double rawRun()
{
    QTemporaryDir dir;
    QElapsedTimer timer;
    timer.start();
    char record[data::DayRecordLength];
    std::memset(record, ' ', sizeof record);
    const QByteArray folder = QFile::encodeName(dir.path());
    char path[4096];
    for (int i = 0; i <= Days; ++i) {
        const QDate date = Begin.addDays(i);
        std::snprintf(path, sizeof path, "%s/ %d.Cal", folder.constData(), date.year());
        const int fd = ::open(path, O_RDWR | O_CREAT, 0644);
        if (fd < 0) return -1;
        const off_t at = off_t(data::DayRecordNumber(date) - 1) * data::DayRecordLength;
        char read[data::DayRecordLength];
        const bool done =
            ::pread(fd, read, sizeof read, at) >= 0 && ::pwrite(fd, record, sizeof record, at) == sizeof record;
        ::close(fd);
        if (!done) return -1;
    }
    return double(timer.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    auto dialogs = std::make_unique<testing_support::ScriptedDialogs>();
    testing_support::ScriptedDialogs* shown = dialogs.get();
    dialogs_ = shown;
    platform::install(std::move(dialogs));
    platform::install(std::make_unique<testing_support::RecordedSound>());
    platform::install(std::make_unique<testing_support::FixedClock>(QDateTime(QDate(2026, 12, 12), QTime(9, 5))));
    platform::install(std::make_unique<testing_support::RecordedHelp>());
    shared::DateStyle = "USA";

    int turns = 0;
    // "window" or "raw" as the argument makes one run of that side only (to profile it or count its
    // system calls).
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (only == "window") {
        dialogs_->expectMessage(platform::OK);
        std::printf("window run: %.1f ms\n", windowRun(turns));
        return 0;
    }
    if (only == "raw") {
        std::printf("raw run: %.1f ms\n", rawRun());
        return 0;
    }
    const bench::Medians m = bench::alternate(
        15,
        [&] {
            turns = 0;
            dialogs_->expectMessage(platform::OK);  // the report
            return windowRun(turns);
        },
        [] { return rawRun(); });
    std::printf("dates:                %d\n", Days + 1);
    std::printf("window run:           %.1f ms\n", m.project);
    std::printf("raw open/pread/pwrite/close: %.1f ms\n", m.baseline);
    std::printf("progress repaints:    %d\n", turns);
    std::printf("report:               %s\n", qPrintable(shown->shown().isEmpty() ? QString("none")
                                                          : QString(shown->lastMessage().text).replace(u'\r', " / ")));
    bench::goalLine("recurrence 10 years daily", m, "ms", 2);
    return 0;
}
