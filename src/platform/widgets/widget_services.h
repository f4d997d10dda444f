#pragma once
// The services whose production form is a window or needs the widget application: message and input
// boxes, the colour dialog, the help viewer, the beep and the spelling engine. The program installs
// them once at start-up; tests install doubles instead.

#include <memory>

namespace platform {

class Dialogs;

void installWidgetServices();
// The production message, input, colour, font and spelling dialogs (installed by installWidgetServices).
std::unique_ptr<Dialogs> makeWidgetDialogs();
// The system's default printer (called by installWidgetServices).
void installSystemPrinter();

}  // namespace platform
