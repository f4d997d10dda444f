#pragma once
// A working window whose grid shows a background the user chooses: the planner (its month list) and
// the to-do window (its grid). Its Grid Background Selector offers a colour, the default grid
// colour or one of the sixteen wallpapers behind the grid's cells. A choice changes the grid on
// screen and the window's gridBackground_, backgroundChoice_ and colorsChanged_; it is written only
// by the colour save when the window closes.
//
// What differs between the windows: the panel the selector is built in and where it opens
// (selectorPlace), whether the grid is on screen, and how the wallpaper goes under the grid's texts.

#include "appearance/grid_background_selector.h"
#include "common/settings_store.h"
#include "windows/working_window.h"

#include <QString>

#include <memory>

class QLineEdit;

namespace platform {
class Grid;
}

class GridBackgroundWindow : public WorkingWindow, private appearance::BackgroundSelectorHost {
    Q_OBJECT
public:
    GridBackgroundWindow();
    ~GridBackgroundWindow() override;

    void toggleGridBackgroundSelector();  // opens the selector, or closes it when it is open
    void onThumbnailClicked(int index);
    void onSelectorButtonClicked(int index);
    // The text colour command: the colour dialog on the current text colour.
    void chooseTextColor();

protected:
    // The selector's panel `gridSelectorPanel`, hidden in `parent`.
    void buildGridBackgroundSelector(QWidget* parent);
    void closeBackgroundSelector();
    // makeColors for a window whose `grid` takes the background, `reference` being the hidden text
    // box whose back colour is the default grid colour.
    void makeGridColors(appearance::WindowColorSetup setup, platform::Grid* grid, QLineEdit* reference);

    // Whether the grid is on screen: the selector opens only over it, and closes whenever asked.
    virtual bool gridShown() const { return true; }
    // Puts the wallpaper in force under the grid's texts, which stay as they were.
    virtual void putWallpaperUnderCells() = 0;
    // Where the panel's top left corner goes in its parent as it opens.
    QPoint selectorPlace(const QSize& panelSize) const override = 0;

    QFrame* gridSelectorPanel = nullptr;  // "Grid Background Selector" (hidden)
    QString pendingGridBackground_;       // the wallpaper of the last thumbnail clicked
    // The selector's last decision (0 none, 1 a colour, 2 the default grid colour, 3 a wallpaper) and
    // the grid's background in force: what a colour save writes.
    int backgroundChoice_ = 0;
    settings::StoredVariant gridBackground_;

private:
    void selectorThumbnailClicked(int index) override;
    void selectorButtonClicked(int index) override;
    void selectorPreview(const QString& name) override;
    void selectorStatus(const QString& text) override;

    std::unique_ptr<appearance::BackgroundSelector> gridSelector_;
};
