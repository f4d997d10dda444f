// The to-do window's colours: the panel colour of the main, export and print panels, the grid's
// text colour and its background; the Options commands that change them and the question that
// saves them when the window closes.

#include "todo/todo1.h"

#include "appearance/window_colors.h"
#include "common/common1.h"
#include "common/settings_store.h"
#include "platform/widgets/grid.h"
#include "print/preview_colors.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

using appearance::ColorTarget;

void ToDo1::buildColors()
{
    appearance::markDefaultReferences(*Label2, Text2);

    appearance::WindowColorSetup s;
    s.window = appearance::ColorWindow::ToDo;
    s.panelRecord = settings::ToDoPanelColorRec;
    s.gridRecord = settings::ToDoGridBackgroundRec;
    s.textRecord = settings::ToDoGridTextColorRec;
    // A record without a colour gives dark cyan panels and black grid text.
    s.panelFallback = appearance::WindowColorSetup::PanelFallback::Fixed;
    s.panelFallbackNumber = appearance::ToDoPanelFallbackNumber;
    s.textFallbackNumber = 0;

    s.mainPanel = Panel3D1;
    s.panelTargets.push_back(ColorTarget::back(SSPanel2));
    s.panelTargets.push_back(ColorTarget::back(SSPanel80));
    for (const ColorTarget& surround : print::surroundColorTargets(SSPanel80->VSPrinter1))
        s.panelTargets.push_back(surround);
    s.panelTargets.push_back(ColorTarget::back(SSPanel80->SampleFrame));
    s.defaultPanelReference = Label2;

    s.textTargets.push_back(ColorTarget::gridText(VSGd1));
    // A text colour may not be the grid's own back colour.
    s.textConflictColor = [this] { return VSGd1->backColor(); };

    s.useGrid(VSGd1, Text2);

    s.colorsChanged = &ColorsChanged;
    s.panelColorDefault = &PanelColorDefault;
    s.backgroundChoice = &BackgroundChoice;
    s.gridBackground = &GridBackground;
    s.setStatusText = [this](const QString& text) { setStatusText(text); };
    s.caption = [this] { return windowTitle(); };
    Colors = new appearance::WindowColors(std::move(s), this);
}

void ToDo1::LoadColorSettings() { Colors->LoadColorSettings(); }

void ToDo1::SaveColorSettings() { Colors->SaveColorSettings(); }

int ToDo1::AskSaveColorChanges() { return Colors->AskSaveColorChanges(); }

void ToDo1::mOC_Click() { Colors->choosePanelColor(); }

void ToDo1::mOTC_Click() { Colors->chooseTextColor(); }
