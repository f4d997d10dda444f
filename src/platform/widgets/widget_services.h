#pragma once
// The services whose production form is a window or needs the widget application: message and input
// boxes, the colour dialog, the help viewer, the beep and the spelling engine; and the application's
// style (shared_palette_style.h). The program installs them once at start-up; tests install doubles
// instead.

#include <memory>

namespace platform {

class Dialogs;
class Printer;

void installWidgetServices();
// The production message, input, colour, font and spelling dialogs (installed by installWidgetServices).
std::unique_ptr<Dialogs> makeWidgetDialogs();
// The system's default printer (installed by installWidgetServices; a test of the real printer
// installs it by itself).
std::unique_ptr<Printer> systemPrinter();
void installSystemPrinter();

}  // namespace platform
