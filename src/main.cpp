// Quillory: a single-user desktop organiser.

#include "app/forms.h"
#include "app/startfrm.h"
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
    Forms::installOpener();
    Forms::Startfrm().Show();
    return app.exec();
}
