// Quillory: a single-user desktop organiser.

#include "app/forms.h"
#include "app/startfrm.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quillory");
    QApplication::setApplicationVersion("5.0");
    // The main window decides when the program ends (its Exit and its closing).
    QApplication::setQuitOnLastWindowClosed(false);
    Forms::Startfrm().Show();
    return app.exec();
}
