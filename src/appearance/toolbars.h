#pragma once
// The toolbars of the working windows as state. The launcher toolbar, the side toolbars and the
// status bar are hidden in every window's layout and nothing shows them, so the launcher is kept
// as its buttons' enabled flags only; the side toolbars and the status bar are hidden controls.

#include <QString>
#include <QStringList>

#include <vector>

class QStatusBar;

namespace appearance {

// The launcher toolbar across the top of a working window: buttons 1 to n, each with
// its description (empty where it names another program) and its own enabled flag, and the
// toolbar's own enabled flag. Never shown.
class LauncherToolbar {
public:
    explicit LauncherToolbar(QStringList descriptions);
    int count() const { return int(descriptions_.size()); }
    // Index 1 to count(); another index reads as no button: empty and disabled.
    QString description(int index) const;
    bool buttonEnabled(int index) const;
    void setButtonEnabled(int index, bool on);
    bool Enabled = true;
    bool Visible = false;

private:
    QStringList descriptions_;
    std::vector<bool> enabled_;
};

// The planner's launcher (the calendar's is the same): 20 buttons; the to-do window's: 43.
LauncherToolbar plannerLauncher();
LauncherToolbar toDoLauncher();
// The button of each window's own function, which its load switches off.
inline constexpr int PlannerOwnButton = 2;
inline constexpr int ToDoOwnButton = 12;
inline constexpr int CalendarOwnButton = 4;

// Where a launcher's saved button layout would be kept in the per-user settings store.
struct ToolbarLayoutKey {
    const char* application;
    const char* section;
    const char* key;
};
inline constexpr ToolbarLayoutKey PlannerToolbarLayoutKey{"Marrowind", "User1", "Toolbar1"};
inline constexpr ToolbarLayoutKey CalendarToolbarLayoutKey = PlannerToolbarLayoutKey;
inline constexpr ToolbarLayoutKey ToDoToolbarLayoutKey{"Tessfield", "User1", "Toolbar1"};

// Restores a launcher's saved layout. Nothing in the program saves one, so there is never one to
// find: the toolbar stays as it is and the answer is false.
bool restoreToolbarLayout(LauncherToolbar& toolbar, const ToolbarLayoutKey& key);

// Gives a working window's status bar its two restore panels, "Click to Restore Top Toolbar" and
// "Click to Restore Side Toolbars". They lie on the hidden status bar and do nothing; panel 1 is
// the bar's message, the status text.
void addRestorePanels(QStatusBar& statusBar);

}  // namespace appearance
