/*
 * Adapts a QWidget to MainWindowFrame: the maximised state comes straight from the widget, and
 * sizes are read and set in twips through the platform geometry helpers.
 */
#include "windows/widget_frame.h"

#include "platform/widgets/window_geometry.h"

#include <QWidget>

namespace windows {

bool WidgetFrame::isMaximized() const { return window_.isMaximized(); }
int WidgetFrame::heightTwips() const { return platform::heightTwips(window_); }
int WidgetFrame::widthTwips() const { return platform::widthTwips(window_); }
void WidgetFrame::setHeightTwips(int twips) { platform::setHeightTwips(window_, twips); }
void WidgetFrame::setWidthTwips(int twips) { platform::setWidthTwips(window_, twips); }

}  // namespace windows
