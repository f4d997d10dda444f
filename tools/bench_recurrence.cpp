// Recurrence benchmark: daily recurrences added through the planner window's own code (every 1
// day, ending at a date, fresh year files), ten years (3,653 dates) and one year (365 dates),
// against a plain C loop that does the same file work: the dates in order, one open of each
// year's file, for every date a pread of its 900-byte record, zeros written over the records passed
// over since the end of the file, and the record itself written whole, with the same bytes the
// program writes. After the timed rounds one run of each side is compared file by file, byte for
// byte. The rounds alternate; the medians and their ratios (2 or less for ten years, 3 or less for
// one) make the GOAL lines. The old yardstick, which opens and closes the file for every date and
// writes no zeros, stays as an INFO line, and so does each run with the window's painting after the
// command has returned. Also prints how often the run let the window repaint its progress, and its
// report.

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

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <algorithm>

#include <cstdio>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace testing_support::planner_window;

namespace {

const QDate Begin(2027, 1, 1);
// The last date is Begin + these days: 3,653 dates over ten years, 365 over one.
constexpr int TenYearDays = 3652;
constexpr int OneYearDays = 364;

// The appointment the runs repeat, and the record the program stores for a date holding only it:
// the time and the text in slot 1, every other field blank, the flag "Full", the unused tail zero.
const char* const AppointmentTime = "10:00 AM";
const char* const AppointmentText = "Gym";

QString panelDateText(const QDate& d)
{
    return d.toString("MM/dd/yyyy") + " - " + QLocale(QLocale::English).dayName(d.dayOfWeek(), QLocale::ShortFormat);
}

testing_support::ScriptedDialogs* dialogs_ = nullptr;

// The OK click of a daily recurrence over `days` days, its year files written into `folder`.
double windowRun(const QString& folder, int days, int& turns, double* paintMs = nullptr, bool timedTurns = true)
{
    platform::ProgramFolder::setRoot(folder);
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
    timeBoxes(w, 0)->setText(AppointmentTime);
    entryBoxes(w, 0)->setText(AppointmentText);
    w.openRecurrenceForRow(0);
    rangeEndOptions(w, 1)->setChecked(true);
    endDateBox(w)->setText(panelDateText(Begin.addDays(days)));
    kindOptions(w, 0)->setChecked(true);
    QElapsedTimer sinceTurn;
    sinceTurn.start();
    w.recurrenceTurnDue = [&](const QDate&) {
        if (!timedTurns || sinceTurn.elapsed() < platform::RunLock::EventIntervalMs) return false;
        sinceTurn.restart();
        ++turns;
        return true;
    };
    // The panel as the user sees it when clicking OK: painted, with what the set-up above changed.
    QApplication::processEvents();
    dialogs_->expectMessage(platform::OK);  // the report
    QElapsedTimer timer;
    timer.start();
    w.acceptRecurrence();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    // What the window then paints, once the command has returned.
    QApplication::processEvents();
    if (paintMs) *paintMs = double(timer.nsecsElapsed()) / 1e6 - ms;
    w.testState().entriesChanged = 0;
    w.close();
    return ms;
}

constexpr int RecordLength = 900;

struct RawRecord {
    char bytes[RecordLength];
    RawRecord()
    {
        std::memset(bytes, ' ', 850);
        std::memset(bytes + 850, 0, sizeof bytes - 850);
        std::memcpy(bytes, AppointmentTime, std::strlen(AppointmentTime));            // slot 1's time
        std::memcpy(bytes + 14 * 10, AppointmentText, std::strlen(AppointmentText));  // slot 1's text
        std::memcpy(bytes + 14 * 10 + 14 * 50, "Full", 4);                            // the flag
    }
};

// A date's record number in its year file: 10 x day + month, October to December 320, 360, 400 + day.
int recordNumber(const QDate& date)
{
    switch (date.month()) {
    case 10: return 320 + date.day();
    case 11: return 360 + date.day();
    case 12: return 400 + date.day();
    default: return 10 * date.day() + date.month();
    }
}

// The like-for-like yardstick: what the program does for these dates, in plain C.
double rawPerYear(const QString& folder, int days)
{
    static const RawRecord record;
    static const char zeros[RecordLength * 40] = {};
    const QByteArray dir = QFile::encodeName(folder);
    QElapsedTimer timer;
    timer.start();
    char path[4096];
    int fd = -1;
    int year = 0;
    off_t end = 0;
    for (int i = 0; i <= days; ++i) {
        const QDate date = Begin.addDays(i);
        if (fd < 0 || date.year() != year) {
            if (fd >= 0) ::close(fd);
            year = date.year();
            std::snprintf(path, sizeof path, "%s/ %d.Cal", dir.constData(), year);
            fd = ::open(path, O_RDWR | O_CREAT, 0644);
            struct stat st;
            if (fd < 0 || ::fstat(fd, &st) != 0) return -1;
            end = st.st_size;
        }
        const off_t at = off_t(recordNumber(date) - 1) * RecordLength;
        char read[RecordLength];
        if (::pread(fd, read, sizeof read, at) < 0) return -1;
        for (off_t gap = end; gap < at;) {
            const size_t part = size_t(std::min<off_t>(at - gap, off_t(sizeof zeros)));
            if (::pwrite(fd, zeros, part, gap) != ssize_t(part)) return -1;
            gap += off_t(part);
        }
        if (::pwrite(fd, record.bytes, sizeof record.bytes, at) != ssize_t(sizeof record.bytes)) return -1;
        end = std::max<off_t>(end, at + off_t(sizeof record.bytes));
    }
    if (fd >= 0) ::close(fd);
    return double(timer.nsecsElapsed()) / 1e6;
}

// The old yardstick: open, pread, pwrite and close for every date, leaving holes between records.
double rawPerDate(const QString& folder, int days)
{
    QElapsedTimer timer;
    timer.start();
    char record[RecordLength];
    std::memset(record, ' ', sizeof record);
    const QByteArray dir = QFile::encodeName(folder);
    char path[4096];
    for (int i = 0; i <= days; ++i) {
        const QDate date = Begin.addDays(i);
        std::snprintf(path, sizeof path, "%s/ %d.Cal", dir.constData(), date.year());
        const int fd = ::open(path, O_RDWR | O_CREAT, 0644);
        if (fd < 0) return -1;
        const off_t at = off_t(recordNumber(date) - 1) * RecordLength;
        char read[RecordLength];
        const bool done =
            ::pread(fd, read, sizeof read, at) >= 0 && ::pwrite(fd, record, sizeof record, at) == sizeof record;
        ::close(fd);
        if (!done) return -1;
    }
    return double(timer.nsecsElapsed()) / 1e6;
}

// Whether the program's year files hold what the yardstick's hold, byte for byte. The program's
// other year files (today's, read when the window opens) must be empty.
bool sameYearFiles(const QString& program, const QString& raw)
{
    const QStringList written = QDir(raw).entryList({"*.Cal"}, QDir::Files, QDir::Name);
    if (written.isEmpty()) return false;
    for (const QFileInfo& file : QDir(program).entryInfoList({"*.Cal"}, QDir::Files, QDir::Name)) {
        if (!written.contains(file.fileName()) && file.size() != 0) return false;
    }
    for (const QString& name : written) {
        QFile a(program + '/' + name), b(raw + '/' + name);
        if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly) || a.readAll() != b.readAll()) return false;
    }
    return true;
}

template <typename Run>
double inFreshFolder(Run run)
{
    QTemporaryDir dir;
    return run(dir.path());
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
    // The windows ask the default printer for its paper when they load.
    platform::install(std::make_unique<testing_support::ScriptedPrinter>());
    shared::DateStyle = "USA";

    int turns = 0;
    // "window" or "raw", with "1" for one year, makes one run of that side only (to profile it or
    // count its system calls). The single window run takes no progress turns: under a profiler the
    // run is slow enough for them to come at dates that change from one run to the next.
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const int onlyDays = argc > 2 && QByteArray(argv[2]) == "1" ? OneYearDays : TenYearDays;
    if (only == "window") {
        std::printf("window run: %.2f ms\n",
                    inFreshFolder([&](const QString& f) { return windowRun(f, onlyDays, turns, nullptr, false); }));
        return 0;
    }
    if (only == "raw") {
        std::printf("raw run: %.2f ms\n", inFreshFolder([&](const QString& f) { return rawPerYear(f, onlyDays); }));
        return 0;
    }

    // Each round runs every side once, in the same order, so a machine that grows busy part-way
    // slows all of them alike.
    std::vector<double> window10, raw10, perDate10, window1, raw1, painted10, painted1;
    int turns10 = 0;
    for (int round = 0; round < 15; ++round) {
        turns = 0;
        double paint = 0;
        window10.push_back(inFreshFolder([&](const QString& f) { return windowRun(f, TenYearDays, turns, &paint); }));
        painted10.push_back(window10.back() + paint);
        turns10 = turns;
        raw10.push_back(inFreshFolder([](const QString& f) { return rawPerYear(f, TenYearDays); }));
        perDate10.push_back(inFreshFolder([](const QString& f) { return rawPerDate(f, TenYearDays); }));
        window1.push_back(inFreshFolder([&](const QString& f) { return windowRun(f, OneYearDays, turns, &paint); }));
        painted1.push_back(window1.back() + paint);
        raw1.push_back(inFreshFolder([](const QString& f) { return rawPerYear(f, OneYearDays); }));
    }
    const QString report = shown->shown().isEmpty() ? QString("none") : QString(shown->lastMessage().text);

    // The yardstick counts only if it wrote what the program writes.
    bool same = true;
    for (const int days : {TenYearDays, OneYearDays}) {
        QTemporaryDir program, raw;
        windowRun(program.path(), days, turns);
        rawPerYear(raw.path(), days);
        same = same && sameYearFiles(program.path(), raw.path());
    }

    std::printf("dates:                        %d and %d\n", TenYearDays + 1, OneYearDays + 1);
    std::printf("window run, 10 years:         %.2f ms\n", bench::median(window10));
    std::printf("raw, one open per year:       %.2f ms\n", bench::median(raw10));
    std::printf("raw, open/close per date:     %.2f ms\n", bench::median(perDate10));
    std::printf("window run, 1 year:           %.2f ms\n", bench::median(window1));
    std::printf("raw, one open per year:       %.2f ms\n", bench::median(raw1));
    std::printf("with the paint that follows:  %.2f ms (10 years), %.2f ms (1 year)\n", bench::median(painted10),
                bench::median(painted1));
    std::printf("progress repaints, 10 years:  %d\n", turns10);
    std::printf("report:                       %s\n", qPrintable(QString(report).replace(u'\r', " / ")));
    std::printf("same bytes as the program:    %s\n", same ? "yes" : "NO");
    if (!same) bench::boundLine("recurrence yardstick writes the program's bytes", 0, "files", "identical", false);
    bench::goalLine("recurrence 10 years daily", bench::median(window10), bench::median(raw10), "ms", 2);
    bench::goalLine("recurrence 1 year daily", bench::median(window1), bench::median(raw1), "ms", 3);
    bench::infoLine("recurrence 10 years, with the paint after", bench::median(painted10), bench::median(raw10), "ms");
    bench::infoLine("recurrence 1 year, with the paint after", bench::median(painted1), bench::median(raw1), "ms");
    bench::infoLine("recurrence 10 years, open/close per date", bench::median(window10), bench::median(perDate10),
                    "ms");
    return 0;
}
