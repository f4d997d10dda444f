#pragma once
// How long this process has been running: used by the start-up benchmark, which reports the time
// from process start to the first window painted, for the program and for a bare Qt window alike.
// Header-only so the benchmark's bare window (built outside the project) measures the same way.

#include <QByteArray>
#include <QFile>
#include <QList>

#include <ctime>
#include <unistd.h>

namespace platform {

// Milliseconds from the start of this process to now: the start time of /proc/self/stat
// (clock ticks after boot) against the boot-time clock. Negative when it cannot be read.
// The command name in parentheses may hold blanks; the fields after it are blank-separated,
// beginning with field 3 (the state). The start time is field 22.
inline double msSinceProcessStart()
{
    QFile stat("/proc/self/stat");
    if (!stat.open(QIODevice::ReadOnly)) return -1;
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0) return -1;
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    if (fields.size() < 20) return -1;
    bool ok = false;
    const double startTicks = fields[19].toDouble(&ok);
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    timespec now{};
    if (!ok || ticksPerSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return -1;
    return now.tv_sec * 1000.0 + now.tv_nsec / 1e6 - startTicks * 1000.0 / double(ticksPerSecond);
}

}  // namespace platform
