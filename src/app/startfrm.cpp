/*
 * Sets up the main menu window's caption, status message and starting size.
 */
#include "app/startfrm.h"

#include <QStatusBar>

Startfrm::Startfrm()
{
    setWindowTitle("Quillory");
    statusBar()->showMessage("Main Menu");
    resize(800, 600);
}
