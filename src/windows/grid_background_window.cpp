/*
 * Links the background selector to the window's colour code. Selector callbacks come in through
 * the private host interface and go on to the public handlers. Previews go to colors_, and button
 * choices are settled by runSelectorButton. buildGridBackgroundSelector must run before any toggle
 * or click, and makeGridColors before any colour command.
 */
#include "windows/grid_background_window.h"

#include "appearance/window_colors.h"
#include "platform/services.h"

GridBackgroundWindow::GridBackgroundWindow() = default;

GridBackgroundWindow::~GridBackgroundWindow() = default;

void GridBackgroundWindow::buildGridBackgroundSelector(QWidget* parent)
{
    // The private base converts to its host type only inside members, so the reference the
    // selector calls back through is taken here.
    appearance::BackgroundSelectorHost& host = *this;
    gridSelector_ = std::make_unique<appearance::BackgroundSelector>(parent, QStringLiteral("gridSelectorPanel"),
                                                                     QStringLiteral("Grid Background Selector"),
                                                                     QStringLiteral("selectorButtons"), host);
    gridSelectorPanel = gridSelector_->panel();
}

void GridBackgroundWindow::makeGridColors(appearance::WindowColorSetup setup, platform::Grid* grid,
                                          QLineEdit* reference)
{
    setup.useGrid(grid, reference);
    // These pointers let the colour code write the choice and the background in force straight
    // into these members, which the closing colour save reads.
    setup.backgroundChoice = &backgroundChoice_;
    setup.gridBackground = &gridBackground_;
    makeColors(std::move(setup));
}

void GridBackgroundWindow::chooseTextColor() { colors_->chooseTextColor(); }

void GridBackgroundWindow::selectorThumbnailClicked(int index) { onThumbnailClicked(index); }

void GridBackgroundWindow::selectorButtonClicked(int index) { onSelectorButtonClicked(index); }

void GridBackgroundWindow::selectorPreview(const QString& name)
{
    // A preview only: the grid's colour, gridBackground_ and the flags stay as they are.
    pendingGridBackground_.clear();
    colors_->showGridWallpaper(name);
    // Recorded only once the wallpaper is on screen; a confirming button hands this name to
    // runSelectorButton.
    pendingGridBackground_ = name;
}

void GridBackgroundWindow::selectorStatus(const QString& text) { setStatusText(text); }

void GridBackgroundWindow::toggleGridBackgroundSelector()
{
    // The grid may have closed under an open selector; the command then closes it.
    if (!gridSelector_->isOpen() && !gridShown()) return;
    gridSelector_->toggle(gridBackground_.toString());
}

void GridBackgroundWindow::onThumbnailClicked(int index) { gridSelector_->chooseThumbnail(index); }

void GridBackgroundWindow::closeBackgroundSelector() { gridSelector_->close(); }

void GridBackgroundWindow::onSelectorButtonClicked(int index)
{
    // Only buttons 0 to 3 act, and any other index returns before the selector closes.
    if (index < 0 || index > 3) return;
    closeBackgroundSelector();
    // The colour code makes the choice, so what the grid shows is what the closing saves.
    if (!colors_->runSelectorButton(index, pendingGridBackground_, [this] { putWallpaperUnderCells(); })) return;
    // The status line returns to the window title only when runSelectorButton reports a choice
    // made.
    setStatusText(windowTitle());
    platform::letPendingEventsRun();
}
