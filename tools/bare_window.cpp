// The yardsticks of tools/bench_startup.sh, timed and weighed from outside as the program is:
//
//   bare_window            a bare Qt window of the splash's size, painted in one colour
//   bare_window --button   a maximised bare window with one text button (the main menu's yardstick
//                          for start-up CPU time and resident memory: the main window opens maximised)
//
// Built with the tests (the test build's bare_window target).

#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QWidget>

#include <cstring>

namespace {

class BareWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(0x2A, 0x3C, 0x66)); }
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--button") == 0) {
        QWidget window;
        QPushButton button("Quillory", &window);
        button.move(20, 20);
        window.showMaximized();
        return app.exec();
    }
    BareWindow window;
    window.resize(480, 300);
    window.show();
    return app.exec();
}
