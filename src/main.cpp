// Quillory: a single-user desktop organiser.

#include "app/forms.h"
#include "app/startfrm.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quillory");
    QApplication::setApplicationVersion("5.0");
    Forms::Startfrm().show();
    return app.exec();
}
