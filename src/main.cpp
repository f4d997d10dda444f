// Quillory: a single-user desktop organiser.

#include "app/main_menu_window.h"
#include "app/program_windows.h"
#include "platform/services.h"
#include "platform/widgets/widget_services.h"

#include <QApplication>

int main(int argc, char** argv)
{
    platform::returnLargeBlocksWhenFreed();
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quillory");
    QApplication::setApplicationVersion("5.0");
    // The main window decides when the program ends (its Exit and its closing).
    QApplication::setQuitOnLastWindowClosed(false);
    platform::installWidgetServices();
    program_windows::installOpener();
    program_windows::mainMenuWindow().loadAndShow();
    return app.exec();
}
