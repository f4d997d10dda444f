// The to-do grid's Grid Background Selector: a colour, the default grid colour or one of the
// sixteen wallpapers behind the grid's cells. A choice changes the grid on screen and the window's
// gridBackground_, backgroundChoice_ and colorsChanged_; it is written only by the colour save when
// the window closes.

#include "todo/todo_window.h"

#include "appearance/window_colors.h"
#include "common/settings_store.h"
#include "common/shared.h"
#include "platform/services.h"
#include "platform/widgets/grid.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

using namespace shared;

namespace {

// The panel's designed top in the main panel, twips.
constexpr int SelectorTop = 600;

}  // namespace

void ToDoWindow::buildGridBackgroundSelector()
{
    appearance::BackgroundSelectorHost& host = *this;
    gridSelector_ = std::make_unique<appearance::BackgroundSelector>(mainPanel, QStringLiteral("gridSelectorPanel"),
                                                                     QStringLiteral("Grid Background Selector"),
                                                                     QStringLiteral("selectorButtons"), host);
    gridSelectorPanel = gridSelector_->panel();
    thumbnails = gridSelector_->thumbnails();
    thumbnailFrame = gridSelector_->frame();
    selectorButtons = gridSelector_->buttons();
}

void ToDoWindow::selectorThumbnailClicked(int index) { onThumbnailClicked(index); }

void ToDoWindow::selectorButtonClicked(int index) { onSelectorButtonClicked(index); }

void ToDoWindow::selectorPreview(const QString& name)
{
    // A preview only: the grid's colour, gridBackground_ and the flags stay as they are.
    pendingGridBackground_.clear();
    colors_->showGridWallpaper(name);
    pendingGridBackground_ = name;
}

QPoint ToDoWindow::selectorPlace(const QSize& panelSize) const
{
    const int top = qRound(double(SelectorTop) / qMax(1, platform::screen().twipsPerPixelY()));
    return {mainPanel->width() / 2 - panelSize.width() / 2, top};
}

void ToDoWindow::selectorStatus(const QString& text) { setStatusText(text); }

void ToDoWindow::toggleGridBackgroundSelector() { gridSelector_->toggle(gridBackground_.toString()); }

void ToDoWindow::onThumbnailClicked(int index) { gridSelector_->chooseThumbnail(index); }

void ToDoWindow::closeBackgroundSelector() { gridSelector_->close(); }

void ToDoWindow::onSelectorButtonClicked(int index)
{
    if (index < 0 || index > 3) return;
    closeBackgroundSelector();
    // The colour code makes the choice, so what the grid shows is what the closing saves.
    if (!colors_->runSelectorButton(index, pendingGridBackground_, [this] { putWallpaperUnderCells(); })) return;
    setStatusText(windowTitle());
    platform::letPendingEventsRun();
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
