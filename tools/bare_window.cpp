// The yardstick of tools/bench_startup.sh: a bare Qt window of the splash's size, painted in one
// colour. The script times it from outside, as it times the program. Not part of the build; the
// script compiles it:
//
//   g++ -std=c++20 -O2 -fPIC tools/bare_window.cpp $(pkg-config --cflags --libs Qt6Widgets) -o bare_window

#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {

class BareWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(0x2A, 0x3C, 0x66)); }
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
