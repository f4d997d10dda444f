// The yardstick of tools/bench_startup.sh: a bare Qt window of the splash's size that reports,
// once its first paint has reached the screen, the milliseconds since its process started, and
// ends. Measured the same way as the program's QUILLORY_REPORT_FIRST_PAINT report, so the two
// numbers compare. Not part of the build; the script compiles it:
//
//   g++ -std=c++20 -O2 -fPIC tools/bare_window.cpp $(pkg-config --cflags --libs Qt6Widgets) -o bare_window

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

namespace {

// Field 22 of /proc/self/stat is the start time in clock ticks after boot; the command name in
// parentheses before it may hold blanks, so fields are counted from the last ')'.
double msSinceProcessStart()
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

class BareWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), QColor(0x2A, 0x3C, 0x66));
        // Queued, so the painted window has been handed to the screen before the report.
        if (!reported_) {
            reported_ = true;
            QTimer::singleShot(0, [] {
                std::printf("%.1f\n", msSinceProcessStart());
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
    }

private:
    bool reported_ = false;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    BareWindow window;
    window.resize(480, 300);
    window.show();
    return app.exec();
}
