// Backup benchmark: a full planner year file (431 records of 900 bytes, every day "Full") backed up to
// a folder on this machine and restored from it 20 times through the backup runs, against 20 plain
// copies of the same bytes out to the folder and back, in the same run: QFile::copy, and a plain read
// and write of the whole file. The runs are timed twice: called directly with a view that shows
// nothing, and through the backup window's own commands (the window as the runs' view, under the run
// lock). The machine may be shared, so each is measured 15 times, interleaved, and the median of each
// counts. Prints the times and their ratios, then the CPU time the backup window uses while it sits
// shown and idle for 5 s.
//
// Built with the tests (the test build's bench_backup target, as it answers the questions with the
// test doubles); scripts/bench runs it and reads its INFO lines. Qt's offscreen platform is used
// unless QT_QPA_PLATFORM says otherwise.

#include "backup/backup_window.h"
#include "backup/runs.h"
#include "bench_line.h"
#include "common/shared.h"
#include "data/day_record.h"
#include "platform/program_folder.h"
#include "platform/widgets/drive_folder_lists.h"
#include "support/backup_window_controls.h"
#include "support/doubles.h"
#include "support/quiet_run_view.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace testing_support::backup_window;

namespace {

constexpr int Year = 2026;
constexpr int Rounds = 20;
constexpr int IdleMs = 5000;
constexpr int Repeats = 15;

// Every day "Full", its fourteen rows filled.
QByteArray fullYear()
{
    QByteArray bytes;
    for (int r = 1; r <= data::HighestDayRecordNumber; ++r) {
        data::DayRecord day;
        for (int k = 0; k < data::DaySlotCount; ++k) {
            day.SlotTime[k] = data::DayRecord::fitField(QStringLiteral("%1:00 AM").arg(k % 12 + 1), data::SlotTimeWidth);
            day.SlotText[k] =
                data::DayRecord::fitField(QStringLiteral("Day %1 row %2: meeting with the team").arg(r).arg(k + 1),
                                          data::SlotTextWidth);
        }
        day.DayFlag = data::DayRecord::fitField(data::DayFullFlag, data::DayFlagWidth);
        bytes.append(day.toBytes());
    }
    return bytes;
}

QString livePath() { return platform::ProgramFolder::path(data::plannerYearFile(Year)); }

QByteArray liveBytes()
{
    QFile f(livePath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeLive(const QByteArray& bytes)
{
    QFile f(livePath());
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "bench_backup: %s\n", what);
    std::exit(1);
}

double msSince(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

double runsDirect(const QString& target, testing_support::ScriptedDialogs& dialogs)
{
    testing_support::QuietRunView view;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < Rounds; ++i) {
        if (backup::backupPlannerYear(Year, target, view) != backup::BackupResult::Complete) fail("backup failed");
        dialogs.expectMessage(platform::Yes);  // the deletion question
        if (backup::restorePlannerYear(Year, target, view) != backup::RestoreResult::Replaced) fail("restore failed");
    }
    return msSince(timer);
}

// The window's commands, as the user's clicks run them: the question answered Yes, the run under the lock.
double runsThroughWindow(const QString& folder, testing_support::ScriptedDialogs& dialogs)
{
    double ms = 0;
    using windows::BackupRequest;
    for (const BackupRequest::Action action : {BackupRequest::Action::Backup, BackupRequest::Action::Restore}) {
        BackupWindow w({BackupRequest::File::PlannerYear, action, Year});
        w.onLoad();
        w.show();
        if (!folderList(w)->setPath(folder)) fail("the folder list does not take the target folder");
        QApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < Rounds; ++i) {
            dialogs.expectMessage(platform::Yes);
            if (action == BackupRequest::Action::Backup) {
                w.chooseBackup();
                if (statusPanel(w)->text() != "Backup Complete") fail("window backup failed");
            } else {
                w.chooseRestore();
                if (statusPanel(w)->text() != "Restoration Completed") fail("window restore failed");
            }
        }
        ms += msSince(timer);
    }
    return ms;
}

double plainCopies(const QString& target)
{
    const QString out = target + "copy.bin";
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < Rounds; ++i) {
        QFile::remove(out);
        if (!QFile::copy(livePath(), out)) fail("copy out failed");
        QFile::remove(livePath());
        if (!QFile::copy(out, livePath())) fail("copy back failed");
    }
    return msSince(timer);
}

double readWriteCopies(const QString& target)
{
    const QString out = target + "copy.bin";
    const auto copy = [](const QString& from, const QString& to) {
        QFile in(from);
        QFile dest(to);
        if (!in.open(QIODevice::ReadOnly) || !dest.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
        const QByteArray bytes = in.readAll();
        return dest.write(bytes) == bytes.size();
    };
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < Rounds; ++i) {
        if (!copy(livePath(), out)) fail("copy out failed");
        if (!copy(out, livePath())) fail("copy back failed");
    }
    return msSince(timer);
}

double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

double idleWindowCpuMs()
{
    BackupWindow w({windows::BackupRequest::File::PlannerYear, windows::BackupRequest::Action::Backup, Year});
    w.onLoad();
    w.show();
    // Settle first: the first paints and layouts are not idling.
    QEventLoop settle;
    QTimer::singleShot(500, &settle, &QEventLoop::quit);
    settle.exec();
    const double before = cpuSeconds();
    QEventLoop idle;
    QTimer::singleShot(IdleMs, &idle, &QEventLoop::quit);
    idle.exec();
    const double used = (cpuSeconds() - before) * 1000;
    return used;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    auto scripted = std::make_unique<testing_support::ScriptedDialogs>();
    testing_support::ScriptedDialogs& dialogs = *scripted;
    platform::install(std::move(scripted));
    platform::install(std::make_unique<testing_support::RecordedSound>());
    platform::install(std::make_unique<testing_support::RecordedHelp>());

    QTemporaryDir program;
    QTemporaryDir medium;
    if (!program.isValid() || !medium.isValid()) fail("no temporary folders");
    platform::ProgramFolder::setRoot(program.path());
    const QString target = medium.path() + "/";
    const QByteArray year = fullYear();
    if (year.size() != data::HighestDayRecordNumber * data::DayRecordLength || !writeLive(year)) fail("no year file");

    // One round of each first, so that no side pays for a cold cache alone.
    testing_support::QuietRunView view;
    if (backup::backupPlannerYear(Year, target, view) != backup::BackupResult::Complete) fail("backup failed");
    std::ignore = plainCopies(target);

    std::vector<double> directs, windows, copiesRuns, readWrites;
    for (int r = 0; r < Repeats; ++r) {
        directs.push_back(runsDirect(target, dialogs));
        copiesRuns.push_back(plainCopies(target));
        windows.push_back(runsThroughWindow(medium.path(), dialogs));
        readWrites.push_back(readWriteCopies(target));
    }
    const double direct = bench::median(directs), window = bench::median(windows), copies = bench::median(copiesRuns),
                 readWrite = bench::median(readWrites);
    if (liveBytes() != year) fail("the year file did not come back as it was");
    if (dialogs.pendingCount() != 0) fail("a question was not asked");

    std::printf("year file:                          %lld bytes (%d records, every day Full)\n",
                static_cast<long long>(year.size()), data::HighestDayRecordNumber);
    std::printf("median of %d, each %d rounds out and back:\n", Repeats, Rounds);
    std::printf("  backups + restores (runs):        %.1f ms\n", direct);
    std::printf("  backups + restores (window):      %.1f ms\n", window);
    std::printf("  plain copies (QFile::copy):       %.1f ms\n", copies);
    std::printf("  plain copies (read, write):       %.1f ms\n", readWrite);
    std::printf("ratio runs / QFile::copy:           %.2f\n", direct / copies);
    std::printf("ratio window / QFile::copy:         %.2f\n", window / copies);
    std::printf("ratio runs / read, write:           %.2f\n", direct / readWrite);
    std::printf("ratio window / read, write:         %.2f\n", window / readWrite);
    const double idle = idleWindowCpuMs();
    std::printf("backup window idle %d s, CPU used:  %.1f ms\n", IdleMs / 1000, idle);
    bench::infoLine("backup runs", direct, readWrite, "ms");
    bench::infoLine("backup window", window, readWrite, "ms");
    bench::infoLine("backup window idle 5 s CPU", idle, std::nullopt, "ms");
    return 0;
}
