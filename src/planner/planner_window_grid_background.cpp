// The month list's Grid Background Selector: a colour, the default grid colour or one of the
// sixteen wallpapers behind the list's cells. A choice changes the list on screen and the window's
// gridBackground_, backgroundChoice_ and colorsChanged_; it is written only by the colour save when
// the window closes.

#include "planner/planner_window.h"

#include "appearance/window_colors.h"
#include "common/settings_store.h"
#include "common/shared.h"
#include "platform/services.h"
#include "platform/widgets/grid.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

#include <vector>

using namespace shared;

namespace {

// The panel opens this far (twips) above the middle of the main window.
constexpr int SelectorRaise = 115;

}  // namespace

void PlannerWindow::buildGridBackgroundSelector()
{
    appearance::BackgroundSelectorHost& host = *this;
    gridSelector_ = std::make_unique<appearance::BackgroundSelector>(clientArea, QStringLiteral("gridSelectorPanel"),
                                                                     QStringLiteral("Grid Background Selector"),
                                                                     QStringLiteral("selectorButtons"), host);
    gridSelectorPanel = gridSelector_->panel();
    thumbnails = gridSelector_->thumbnails();
    thumbnailFrame = gridSelector_->frame();
    selectorButtons = gridSelector_->buttons();
}

void PlannerWindow::selectorThumbnailClicked(int index) { onThumbnailClicked(index); }

void PlannerWindow::selectorButtonClicked(int index) { onSelectorButtonClicked(index); }

void PlannerWindow::selectorPreview(const QString& name)
{
    // A preview only: the grid's colour, gridBackground_ and the flags stay as they are.
    pendingGridBackground_.clear();
    colors_->showGridWallpaper(name);
    pendingGridBackground_ = name;
}

QPoint PlannerWindow::selectorPlace(const QSize& panelSize) const
{
    // Centred on the main window's rectangle, which this window has taken over: the main window
    // itself is hidden now, and a hidden window may no longer report the size it was shown at.
    const QSize main = clientArea->size();
    const int raise = qRound(double(SelectorRaise) / qMax(1, platform::screen().twipsPerPixelY()));
    return {main.width() / 2 - panelSize.width() / 2, main.height() / 2 - panelSize.height() / 2 - raise};
}

void PlannerWindow::selectorStatus(const QString& text) { setStatusText(text); }

void PlannerWindow::toggleGridBackgroundSelector()
{
    // The list may have closed under an open selector; the menu item then closes it.
    if (!gridSelector_->isOpen() && monthListPanel->isHidden()) return;
    gridSelector_->toggle(gridBackground_.toString());
}

void PlannerWindow::onThumbnailClicked(int index) { gridSelector_->chooseThumbnail(index); }

void PlannerWindow::closeBackgroundSelector() { gridSelector_->close(); }

void PlannerWindow::onSelectorButtonClicked(int index)
{
    if (index < 0 || index > 3) return;
    closeBackgroundSelector();
    // The colour code makes the choice, so what the grid shows is what the closing saves.
    if (!colors_->runSelectorButton(index, pendingGridBackground_, [this] { putWallpaperUnderCells(); })) return;
    setStatusText(windowTitle());
    platform::letPendingEventsRun();
}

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
