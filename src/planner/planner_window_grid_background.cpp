// The month list's part in the Grid Background Selector (windows/grid_background_window.h): the
// selector opens a little above the middle of the window, and its wallpaper is
// put under the list's texts.

#include "planner/planner_window.h"

#include "appearance/window_colors.h"
#include "platform/services.h"
#include "platform/widgets/grid.h"

#include <vector>

namespace {

// The panel opens this far (twips) above the middle of the main window.
constexpr int SelectorRaise = 115;

}  // namespace

QPoint PlannerWindow::selectorPlace(const QSize& panelSize) const
{
    // Centred on the main window's rectangle, which this window has taken over: the main window
    // itself is hidden now, and a hidden window may no longer report the size it was shown at.
    const QSize main = clientArea->size();
    const int raise = qRound(double(SelectorRaise) / qMax(1, platform::screen().twipsPerPixelY()));
    return {main.width() / 2 - panelSize.width() / 2, main.height() / 2 - panelSize.height() / 2 - raise};
}

// The list may have closed under an open selector; the menu item then closes it.
bool PlannerWindow::gridShown() const { return isShown(monthListPanel); }

void PlannerWindow::putWallpaperUnderCells()
{
    // The list is emptied and refilled around the new picture; every text comes back to its cell.
    const int rowCount = monthList->rows();
    std::vector<std::array<QString, 3>> backup(std::size_t(qMax(rowCount, 1)));
    for (int r = 1; r < rowCount; ++r)
        for (int c = 0; c < 3; ++c) backup[std::size_t(r)][std::size_t(c)] = monthList->textAt(r, c);
    monthList->setRows(1);
    monthList->setRows(rowCount);
    colors_->showGridSetting();
    for (int r = 1; r < rowCount; ++r)
        for (int c = 0; c < 3; ++c) monthList->setTextAt(r, c, backup[std::size_t(r)][std::size_t(c)]);
    monthList->setCurrentCell(1, 1);
}
