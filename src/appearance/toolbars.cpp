// The working windows' toolbars as state.

#include "appearance/toolbars.h"

#include <QLabel>
#include <QStatusBar>

namespace appearance {

// Each button, with or without a description, starts enabled; enabled_ has one flag per
// description.
LauncherToolbar::LauncherToolbar(QStringList descriptions)
    : descriptions_(std::move(descriptions)), enabled_(std::size_t(descriptions_.size()), true)
{}

QString LauncherToolbar::description(int index) const
{
    // Indexes are 1-based: index 0 or count() + 1 gives an empty string.
    return index >= 1 && index <= count() ? descriptions_[index - 1] : QString();
}

bool LauncherToolbar::buttonEnabled(int index) const
{
    // An index out of range reads as disabled rather than failing.
    return index >= 1 && index <= count() && enabled_[std::size_t(index - 1)];
}

void LauncherToolbar::setButtonEnabled(int index, bool on)
{
    // An index out of range is ignored.
    if (index >= 1 && index <= count()) enabled_[std::size_t(index - 1)] = on;
}

// QStringList(20) gives twenty empty strings; only the ones set below carry text, button 20 being
// "Exit".
LauncherToolbar plannerLauncher()
{
    // Buttons 5 to 19 name other programs; no launcher action runs, so they carry no name here.
    QStringList descriptions(20);
    descriptions[0] = QStringLiteral("Main Menu");
    descriptions[1] = QStringLiteral("Quillory");
    descriptions[2] = QStringLiteral("To Do List");
    descriptions[3] = QStringLiteral("Calendar Maker");
    descriptions[19] = QStringLiteral("Exit");
    return LauncherToolbar(descriptions);
}

LauncherToolbar toDoLauncher()
{
    QStringList descriptions(43);
    descriptions[0] = QStringLiteral("Main Menu");
    descriptions[4] = QStringLiteral("Calendar Maker");
    descriptions[10] = QStringLiteral("Quillory");
    descriptions[11] = QStringLiteral("To Do List");
    descriptions[41] = QStringLiteral("Help");
    descriptions[42] = QStringLiteral("Exit");
    return LauncherToolbar(descriptions);
}

// Both arguments are ignored and the answer is always false, so callers keep their default layout.
bool restoreToolbarLayout(LauncherToolbar& toolbar, const ToolbarLayoutKey& key)
{
    (void)toolbar;
    (void)key;
    return false;
}

void addRestorePanels(QStatusBar& statusBar)
{
    // Each label is parented to the status bar and added as a permanent widget in this order.
    for (const char* text : {"Click to Restore Top Toolbar", "Click to Restore Side Toolbars"}) {
        auto* panel = new QLabel(QString::fromLatin1(text), &statusBar);
        panel->setToolTip(QString::fromLatin1(text));
        statusBar.addPermanentWidget(panel);
    }
}

}  // namespace appearance
