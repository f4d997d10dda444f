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
    // Every window is deleted once the event loop has returned, before the application goes.
    program_windows::ProgramWindows programWindows;
    programWindows.mainMenuWindow().loadAndShow();
    return app.exec();
}
