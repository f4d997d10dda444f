// The calendar maker's colour: the panel colour of the main panel, the page preview's surround and
// the date picker; the Options command that changes it and the question that saves it when the
// window closes.

#include "calendar/calendar_maker_window.h"

#include "appearance/window_colors.h"
#include "common/settings_store.h"
#include "platform/widgets/month_view.h"
#include "print/preview_colors.h"
#include "print/print_preview.h"

#include <QFrame>
#include <QLabel>

using appearance::ColorTarget;

void CalendarMakerWindow::buildColors()
{
    appearance::markDefaultReferences(*defaultColorReference, nullptr);

    appearance::WindowColorSetup s;
    s.window = appearance::ColorWindow::Calendar;
    s.panelRecord = settings::CalendarPanelColorRec;
    // A record without a colour gives the default colour.
    s.panelFallback = appearance::WindowColorSetup::PanelFallback::DefaultColor;
    s.mainPanel = mainPanel;
    for (const ColorTarget& surround : print::surroundColorTargets(pagePreview)) s.panelTargets.push_back(surround);
    s.panelTargets.push_back(ColorTarget::back(datePicker));

    makeColors(std::move(s));
}
