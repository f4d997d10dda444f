// The planner window's colours: the panel colour of the day page and its panels, the text colour of
// the fourteen rows and the month list, and the month list's background; the Options commands that
// change them and the question that saves them when the window closes.

#include "planner/zcalandar1.h"

#include "appearance/window_colors.h"
#include "common/common1.h"
#include "common/settings_store.h"
#include "platform/widgets/grid.h"
#include "print/preview_colors.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStatusBar>

using appearance::ColorTarget;

void Zcalandar1::buildColors()
{
    appearance::markDefaultReferences(*Label2, Text3);

    appearance::WindowColorSetup s;
    s.window = appearance::ColorWindow::Planner;
    s.panelRecord = settings::PlannerPanelColorRec;
    s.textRecord = settings::PlannerTextColorRec;
    s.gridRecord = settings::PlannerGridBackgroundRec;
    // A panel record without a colour leaves the designed colours; so does a text record.
    s.panelFallback = appearance::WindowColorSetup::PanelFallback::KeepColors;

    s.mainPanel = Panel3D1;
    for (QWidget* w : std::initializer_list<QWidget*>{SSPanel1, SSPanel2, SSPanel3, SSPanel4, SSPanel5, SSPanel6,
                                                      SSPanel8, SSPanel9, SSPanel10, SSPanel80})
        s.panelTargets.push_back(ColorTarget::back(w));
    for (QRadioButton* o : Option7) s.panelTargets.push_back(ColorTarget::back(o));
    for (QRadioButton* o : Option2) s.panelTargets.push_back(ColorTarget::back(o));
    for (QWidget* f : std::initializer_list<QWidget*>{Frame1[0], Frame1[4], Frame2, Frame3})
        s.panelTargets.push_back(ColorTarget::back(f));
    for (QRadioButton* o : Option3) s.panelTargets.push_back(ColorTarget::back(o));
    for (QRadioButton* o : Option4) s.panelTargets.push_back(ColorTarget::back(o));
    for (QRadioButton* o : Option5) s.panelTargets.push_back(ColorTarget::back(o));
    for (QRadioButton* o : Option6) s.panelTargets.push_back(ColorTarget::back(o));
    s.panelTargets.push_back(ColorTarget::back(SSPanel80->SampleFrame));
    for (const ColorTarget& surround : print::surroundColorTargets(SSPanel80->VSPrinter1))
        s.panelTargets.push_back(surround);
    s.defaultPanelReference = Label2;

    for (int row = 0; row < Rows; ++row) {
        s.textTargets.push_back(ColorTarget::text(Text1[row]));
        s.textTargets.push_back(ColorTarget::text(Text2[row]));
    }
    s.textTargets.push_back(ColorTarget::gridText(VSGd1));
    // A text colour may not be the rows' own background.
    s.textConflictColor = [this] { return ColorTarget::boxBack(Text3).color(); };

    s.useGrid(VSGd1, Text3);

    s.colorsChanged = &ColorsChanged;
    s.panelColorDefault = &PanelColorDefault;
    s.backgroundChoice = &BackgroundChoice;
    s.gridBackground = &GridBackground;
    s.setStatusText = [this](const QString& text) { setStatusText(text); };
    s.caption = [this] { return windowTitle(); };
    Colors = new appearance::WindowColors(std::move(s), this);
}

void Zcalandar1::LoadColorSettings() { Colors->LoadColorSettings(); }

void Zcalandar1::SaveColorSettings() { Colors->SaveColorSettings(); }

int Zcalandar1::AskSaveColorChanges() { return Colors->AskSaveColorChanges(); }

void Zcalandar1::mOC_Click() { Colors->choosePanelColor(); }

void Zcalandar1::mOTC_Click() { Colors->chooseTextColor(); }
