// Recurrence benchmark: a ten-year daily recurrence added through the planner window's own code
// (every 1 day, ending at a date, 3,653 dates, fresh year files), against the bare file work of
// the same dates: open, read 900 bytes, write 900 bytes, close. Prints both times, their ratio
// (the goal is 2 or less) and how often the run let the window repaint its progress.
//
// Built on request only:  cmake --build build-tests --target bench_recurrence && build-tests/tests/bench_recurrence
// (needs QUILLORY_TESTS=ON, as it answers the report box with the test doubles).

#include "common/common1.h"
#include "data/day_record.h"
#include "planner/zcalandar1.h"
#include "platform/program_folder.h"
#include "platform/widgets/month_view.h"
#include "platform/widgets/run_lock.h"
#include "support/doubles.h"
#include "windows/form_instance.h"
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
    windows::FormInstance<Zcalandar1> forms;
    Zcalandar1& w = forms.get();
    w.Show();
    QApplication::processEvents();

    w.MonthView1->setValue(Begin);
    w.LoadDay();
    w.Text1[0]->setText("10:00 AM");
    w.Text2[0]->setText("Gym");
    w.Option2_Click(0);
    w.Option4[1]->setChecked(true);
    w.Text10->setText(panelDateText(Begin.addDays(Days)));
    w.Option3[0]->setChecked(true);
    QElapsedTimer sinceTurn;
    sinceTurn.start();
    w.recurrenceTurnDue = [&](const QDate&) {
        if (sinceTurn.elapsed() < platform::RunLock::EventIntervalMs) return false;
        sinceTurn.restart();
        ++turns;
        return true;
    };
    QElapsedTimer timer;
    timer.start();
    w.SSCommand4_Click();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    w.EntriesChanged = 0;
    w.close();
    return ms;
}

double rawRun()
{
    QTemporaryDir dir;
    QElapsedTimer timer;
    timer.start();
    QByteArray record(data::DayRecordLength, ' ');
    for (int i = 0; i <= Days; ++i) {
        const QDate date = Begin.addDays(i);
        QFile file(dir.path() + QString("/ %1.Cal").arg(date.year()));
        if (!file.open(QIODevice::ReadWrite)) return -1;
        const qint64 at = qint64(data::DayRecordNumber(date) - 1) * data::DayRecordLength;
        file.seek(at);
        if (file.read(data::DayRecordLength).size() < 0) return -1;
        file.seek(at);
        if (file.write(record) != record.size()) return -1;
        file.close();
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
    Common1::DateStyle = "USA";

    // Three rounds, the two runs alternated, and the median of each: the first run of a process
    // pays for cold caches and a slow clock, which would count against whichever went first.
    int turns = 0;
    QList<double> windows, raws;
    for (int round = 0; round < 3; ++round) {
        turns = 0;
        dialogs_->expectMessage(platform::OK);  // the report
        windows.append(windowRun(turns));
        raws.append(rawRun());
    }
    std::sort(windows.begin(), windows.end());
    std::sort(raws.begin(), raws.end());
    const double window = windows[1];
    const double raw = raws[1];
    std::printf("dates:                %d\n", Days + 1);
    std::printf("window run:           %.1f ms\n", window);
    std::printf("raw open/read/write:  %.1f ms\n", raw);
    std::printf("ratio:                %.2f (goal <= 2)\n", raw > 0 ? window / raw : 0.0);
    std::printf("progress repaints:    %d\n", turns);
    std::printf("report:               %s\n", qPrintable(shown->shown().isEmpty() ? QString("none")
                                                          : QString(shown->lastMessage().text).replace(u'\r', " / ")));
    return 0;
}
