#pragma once
// The services whose production form is a window: message and input boxes, the colour dialog, the
// help viewer; and the spelling engine. The program installs them once at start-up; tests install
// doubles instead.

namespace platform {

void installWidgetServices();

}  // namespace platform
