#pragma once
// The services whose production form is a window or needs the widget application: message and input
// boxes, the colour dialog, the help viewer, the beep and the spelling engine. The program installs
// them once at start-up; tests install doubles instead.

namespace platform {

void installWidgetServices();
// The system's default printer (called by installWidgetServices).
void installSystemPrinter();

}  // namespace platform
