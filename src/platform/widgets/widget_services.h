#pragma once
// The services whose production form is a window: message and input boxes, the colour dialog and
// the help viewer. The program installs them once at start-up; tests install doubles instead.

namespace platform {

void installWidgetServices();
// The system's default printer (called by installWidgetServices).
void installSystemPrinter();

}  // namespace platform
