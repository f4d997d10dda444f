// The month list's Grid Background Selector: a colour, the default grid colour or one of the
// sixteen wallpapers behind the list's cells. A choice changes the list on screen and the window's
// GridBackground, BackgroundChoice and ColorsChanged; it is written only by the colour save when
// the window closes.

#include "planner/zcalandar1.h"

#include "appearance/window_colors.h"
#include "common/common1.h"
#include "common/settings_store.h"
#include "platform/services.h"
#include "platform/widgets/grid.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

#include <vector>

using namespace Common1;

namespace {

// The panel opens this far (twips) above the middle of the main window.
constexpr int SelectorRaise = 115;

}  // namespace

void Zcalandar1::buildGridBackgroundSelector()
{
    appearance::BackgroundSelectorHost& host = *this;
    gridSelector_ = std::make_unique<appearance::BackgroundSelector>(FormArea, QStringLiteral("SSPanel7"),
                                                                     QStringLiteral("Grid Background Selector"),
                                                                     QStringLiteral("Command16"), host);
    SSPanel7 = gridSelector_->panel();
    Image3 = gridSelector_->thumbnails();
    Shape2 = gridSelector_->frame();
    Command16 = gridSelector_->buttons();
}

void Zcalandar1::selectorThumbnailClicked(int index) { Image3_Click(index); }

void Zcalandar1::selectorButtonClicked(int index) { Command16_Click(index); }

void Zcalandar1::selectorPreview(const QString& name)
{
    // A preview only: the grid's colour, GridBackground and the flags stay as they are.
    PendingGridBackground.clear();
    Colors->showGridWallpaper(name);
    PendingGridBackground = name;
}

QPoint Zcalandar1::selectorPlace(const QSize& panelSize) const
{
    // Centred on the main window's rectangle, which this window has taken over: the main window
    // itself is hidden now, and a hidden window may no longer report the size it was shown at.
    const QSize main = FormArea->size();
    const int raise = qRound(double(SelectorRaise) / qMax(1, platform::screen().twipsPerPixelY()));
    return {main.width() / 2 - panelSize.width() / 2, main.height() / 2 - panelSize.height() / 2 - raise};
}

void Zcalandar1::selectorStatus(const QString& text) { setStatusText(text); }

void Zcalandar1::mOGrid_Click()
{
    // The list may have closed under an open selector; the menu item then closes it.
    if (!gridSelector_->isOpen() && SSPanel3->isHidden()) return;
    gridSelector_->toggle(GridBackground.toString());
}

void Zcalandar1::Image3_Click(int index) { gridSelector_->chooseThumbnail(index); }

void Zcalandar1::CloseBackgroundSelector() { gridSelector_->close(); }

void Zcalandar1::Command16_Click(int index)
{
    if (index < 0 || index > 3) return;
    CloseBackgroundSelector();
    // The colour code makes the choice, so what the grid shows is what the closing saves.
    if (!Colors->runSelectorButton(index, PendingGridBackground, [this] { putWallpaperUnderCells(); })) return;
    setStatusText(windowTitle());
    platform::letPendingEventsRun();
}

void Zcalandar1::putWallpaperUnderCells()
{
    // The list is emptied and refilled around the new picture; every text comes back to its cell.
    const int rowCount = VSGd1->rows();
    std::vector<std::array<QString, 3>> backup(std::size_t(qMax(rowCount, 1)));
    for (int r = 1; r < rowCount; ++r)
        for (int c = 0; c < 3; ++c) backup[std::size_t(r)][std::size_t(c)] = VSGd1->textAt(r, c);
    VSGd1->setRows(1);
    VSGd1->setRows(rowCount);
    Colors->showGridSetting();
    for (int r = 1; r < rowCount; ++r)
        for (int c = 0; c < 3; ++c) VSGd1->setTextAt(r, c, backup[std::size_t(r)][std::size_t(c)]);
    VSGd1->setCurrentCell(1, 1);
}
