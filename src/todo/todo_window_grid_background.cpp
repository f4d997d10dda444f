// The to-do grid's part in the Grid Background Selector (windows/grid_background_window.h): the
// selector opens at its designed top in the main panel, and its wallpaper is put under
// the grid's texts.

#include "todo/todo_window.h"

#include "appearance/window_colors.h"
#include "platform/services.h"
#include "platform/widgets/grid.h"

#include <QFrame>

namespace {

// The panel's designed top in the main panel, twips.
constexpr int SelectorTop = 600;

}  // namespace

QPoint ToDoWindow::selectorPlace(const QSize& panelSize) const
{
    const int top = qRound(double(SelectorTop) / qMax(1, platform::screen().twipsPerPixelY()));
    return {mainPanel->width() / 2 - panelSize.width() / 2, top};
}

void ToDoWindow::putWallpaperUnderCells()
{
    // The grid is emptied and refilled around the new picture; every item and date comes back to
    // its cell, and an edit still open is kept first. Program writes raise no grid event, so
    // gridChanged_ stays as it was.
    toDoGrid->commitEdit();
    for (int r = 1; r < GridRows; ++r)
        for (int c = 1; c < GridCols; ++c) gridTextBackup_[std::size_t(r)][std::size_t(c)] = toDoGrid->textAt(r, c);
    toDoGrid->setRows(1);
    toDoGrid->setRows(GridRows);
    colors_->showGridSetting();
    for (int r = 1; r < GridRows; ++r)
        for (int c = 1; c < GridCols; ++c) toDoGrid->setTextAt(r, c, gridTextBackup_[std::size_t(r)][std::size_t(c)]);
    toDoGrid->setCurrentCell(1, 1);
}
