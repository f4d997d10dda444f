// The to-do grid's Grid Background Selector: a colour, the default grid colour or one of the
// sixteen wallpapers behind the grid's cells. A choice changes the grid on screen and the window's
// GridBackground, BackgroundChoice and ColorsChanged; it is written only by the colour save when
// the window closes.

#include "todo/todo1.h"

#include "appearance/window_colors.h"
#include "common/common1.h"
#include "common/settings_store.h"
#include "platform/services.h"
#include "platform/widgets/grid.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

using namespace Common1;

namespace {

// The panel's designed top in the main panel, twips.
constexpr int SelectorTop = 600;

}  // namespace

void ToDo1::buildGridBackgroundSelector()
{
    appearance::BackgroundSelectorHost& host = *this;
    gridSelector_ = std::make_unique<appearance::BackgroundSelector>(Panel3D1, QStringLiteral("SSPanel4"),
                                                                     QStringLiteral("Grid Background Selector"),
                                                                     QStringLiteral("Command16"), host);
    SSPanel4 = gridSelector_->panel();
    Image3 = gridSelector_->thumbnails();
    Shape2 = gridSelector_->frame();
    Command16 = gridSelector_->buttons();
}

void ToDo1::selectorThumbnailClicked(int index) { Image3_Click(index); }

void ToDo1::selectorButtonClicked(int index) { Command16_Click(index); }

void ToDo1::selectorPreview(const QString& name)
{
    // A preview only: the grid's colour, GridBackground and the flags stay as they are.
    PendingGridBackground.clear();
    Colors->showGridWallpaper(name);
    PendingGridBackground = name;
}

QPoint ToDo1::selectorPlace(const QSize& panelSize) const
{
    const int top = qRound(double(SelectorTop) / qMax(1, platform::screen().twipsPerPixelY()));
    return {Panel3D1->width() / 2 - panelSize.width() / 2, top};
}

void ToDo1::selectorStatus(const QString& text) { setStatusText(text); }

void ToDo1::mOBC_Click() { gridSelector_->toggle(GridBackground.toString()); }

void ToDo1::Image3_Click(int index) { gridSelector_->chooseThumbnail(index); }

void ToDo1::CloseBackgroundSelector() { gridSelector_->close(); }

void ToDo1::Command16_Click(int index)
{
    if (index < 0 || index > 3) return;
    CloseBackgroundSelector();
    // The colour code makes the choice, so what the grid shows is what the closing saves.
    if (!Colors->runSelectorButton(index, PendingGridBackground, [this] { putWallpaperUnderCells(); })) return;
    setStatusText(windowTitle());
    platform::letPendingEventsRun();
}

void ToDo1::putWallpaperUnderCells()
{
    // The grid is emptied and refilled around the new picture; every item and date comes back to
    // its cell, and an edit still open is kept first. Program writes raise no grid event, so
    // GridChanged stays as it was.
    VSGd1->commitEdit();
    for (int r = 1; r < GridRows; ++r)
        for (int c = 1; c < GridCols; ++c) GridTextBackup[std::size_t(r)][std::size_t(c)] = VSGd1->textAt(r, c);
    VSGd1->setRows(1);
    VSGd1->setRows(GridRows);
    Colors->showGridSetting();
    for (int r = 1; r < GridRows; ++r)
        for (int c = 1; c < GridCols; ++c) VSGd1->setTextAt(r, c, GridTextBackup[std::size_t(r)][std::size_t(c)]);
    VSGd1->setCurrentCell(1, 1);
}
