// The yardstick of tools/bench_startup.sh: a bare Qt window of the splash's size that reports,
// once its first paint has reached the screen, the milliseconds since its process started, and
// ends. Measured the same way as the program's QUILLORY_REPORT_FIRST_PAINT report, so the two
// numbers compare. Not part of the build; the script compiles it:
//
//   g++ -std=c++20 -O2 -fPIC -Isrc tools/bare_window.cpp $(pkg-config --cflags --libs Qt6Widgets) -o bare_window

#include "platform/process_clock.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

class BareWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), QColor(0x2A, 0x3C, 0x66));
        // Queued, so the painted window has been handed to the screen before the report.
        if (!reported_) {
            reported_ = true;
            QTimer::singleShot(0, [] {
                std::printf("%.1f\n", platform::msSinceProcessStart());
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
