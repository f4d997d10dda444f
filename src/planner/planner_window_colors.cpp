// The planner window's colours: the panel colour of the day page and its panels, the text colour of
// the fourteen rows and the month list, and the month list's background; the Options commands that
// change them and the question that saves them when the window closes.

#include "planner/planner_window.h"

#include "appearance/window_colors.h"
#include "common/settings_store.h"
#include "common/shared.h"
#include "platform/widgets/grid.h"
#include "print/preview_colors.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStatusBar>

using appearance::ColorTarget;

void PlannerWindow::buildColors()
{
    appearance::markDefaultReferences(*defaultColorReference, boxColorReference);

    appearance::WindowColorSetup s;
    s.window = appearance::ColorWindow::Planner;
    s.panelRecord = settings::PlannerPanelColorRec;
    s.textRecord = settings::PlannerTextColorRec;
    s.gridRecord = settings::PlannerGridBackgroundRec;
    // A panel record without a colour leaves the designed colours; so does a text record.
    s.panelFallback = appearance::WindowColorSetup::PanelFallback::KeepColors;

    s.mainPanel = mainPanel;
    for (QWidget* w : std::initializer_list<QWidget*>{dayPage, datePickerPanel, monthListPanel, dateCaption, clockLabel,
                                                      calendarOptionsPanel, recurrencePanel, importProgressPanel,
                                                      runProgressPanel, printOptions})
        s.panelTargets.push_back(ColorTarget::back(w));
    for (QRadioButton* o : sortTimeOptions) s.panelTargets.push_back(ColorTarget::back(o));
    for (QRadioButton* o : rowRecurrenceButtons) s.panelTargets.push_back(ColorTarget::back(o));
    for (QWidget* f :
         std::initializer_list<QWidget*>{recurrenceFrames[0], recurrenceFrames[4], weekdayFrame, dateTargetFrame})
        s.panelTargets.push_back(ColorTarget::back(f));
    for (QRadioButton* o : kindOptions) s.panelTargets.push_back(ColorTarget::back(o));
    for (QRadioButton* o : rangeEndOptions) s.panelTargets.push_back(ColorTarget::back(o));
    for (QRadioButton* o : weekdayOptions) s.panelTargets.push_back(ColorTarget::back(o));
    for (QRadioButton* o : dateTargetOptions) s.panelTargets.push_back(ColorTarget::back(o));
    s.panelTargets.push_back(ColorTarget::back(printOptions->sampleFrame));
    for (const ColorTarget& surround : print::surroundColorTargets(printOptions->preview))
        s.panelTargets.push_back(surround);

    for (int row = 0; row < Rows; ++row) {
        s.textTargets.push_back(ColorTarget::text(timeBoxes[row]));
        s.textTargets.push_back(ColorTarget::text(entryBoxes[row]));
    }
    s.textTargets.push_back(ColorTarget::gridText(monthList));
    // A text colour may not be the rows' own background.
    s.textConflictColor = [this] { return ColorTarget::boxBack(boxColorReference).color(); };

    makeGridColors(std::move(s), monthList, boxColorReference);
}
