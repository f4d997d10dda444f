// The calendar maker's colour: the panel colour of the main panel, the page preview's surround and
// the date picker; the Options command that changes it and the question that saves it when the
// window closes.

#include "calendar/calendar.h"

#include "appearance/window_colors.h"
#include "common/settings_store.h"
#include "platform/widgets/month_view.h"
#include "print/preview_colors.h"
#include "print/print_preview.h"

#include <QFrame>
#include <QLabel>

using appearance::ColorTarget;

void Calendar::buildColors()
{
    appearance::markDefaultReferences(*Label2, nullptr);

    appearance::WindowColorSetup s;
    s.window = appearance::ColorWindow::Calendar;
    s.panelRecord = settings::CalendarPanelColorRec;
    // A record without a colour gives the default colour.
    s.panelFallback = appearance::WindowColorSetup::PanelFallback::DefaultColor;
    s.mainPanel = Panel3D1;
    for (const ColorTarget& surround : print::surroundColorTargets(vp)) s.panelTargets.push_back(surround);
    s.panelTargets.push_back(ColorTarget::back(MonthView1));
    s.defaultPanelReference = Label2;

    s.colorsChanged = &ColorsChanged;
    s.panelColorDefault = &PanelColorDefault;
    s.setStatusText = [this](const QString& text) { setStatusText(text); };
    s.caption = [this] { return windowTitle(); };
    Colors = new appearance::WindowColors(std::move(s), this);
}

void Calendar::LoadColorSettings() { Colors->LoadColorSettings(); }

int Calendar::AskSaveColorChanges() { return Colors->AskSaveColorChanges(); }

void Calendar::mOC_Click() { Colors->choosePanelColor(); }
