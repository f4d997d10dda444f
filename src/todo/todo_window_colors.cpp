// The to-do window's colours: the panel colour of the main, export and print panels, the grid's
// text colour and its background; the Options commands that change them and the question that
// saves them when the window closes.

#include "todo/todo_window.h"

#include "appearance/window_colors.h"
#include "common/settings_store.h"
#include "common/shared.h"
#include "platform/widgets/grid.h"
#include "print/preview_colors.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

using appearance::ColorTarget;

void ToDoWindow::buildColors()
{
    appearance::markDefaultReferences(*defaultColorReference, boxColorReference);

    appearance::WindowColorSetup s;
    s.window = appearance::ColorWindow::ToDo;
    s.panelRecord = settings::ToDoPanelColorRec;
    s.gridRecord = settings::ToDoGridBackgroundRec;
    s.textRecord = settings::ToDoGridTextColorRec;
    // A record without a colour gives dark cyan panels and black grid text.
    s.panelFallback = appearance::WindowColorSetup::PanelFallback::Fixed;
    s.panelFallbackNumber = appearance::ToDoPanelFallbackNumber;
    s.textFallbackNumber = 0;

    s.mainPanel = mainPanel;
    s.panelTargets.push_back(ColorTarget::back(exportPanel));
    s.panelTargets.push_back(ColorTarget::back(printOptions));
    for (const ColorTarget& surround : print::surroundColorTargets(printOptions->preview))
        s.panelTargets.push_back(surround);
    s.panelTargets.push_back(ColorTarget::back(printOptions->sampleFrame));

    s.textTargets.push_back(ColorTarget::gridText(toDoGrid));
    // A text colour may not be the grid's own back colour.
    s.textConflictColor = [this] { return toDoGrid->backColor(); };

    makeGridColors(std::move(s), toDoGrid, boxColorReference);
}
