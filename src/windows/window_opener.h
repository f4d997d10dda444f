#pragma once
// How one window opens another. A window never includes another window's header: it asks the
// opener, which the main program fills in at start-up with the real windows and tests replace
// with a recording double.

#include <memory>

namespace windows {

enum class WindowId { MainMenu, Planner, ToDo, CalendarMaker, Backup, About };

class WindowOpener {
public:
    virtual ~WindowOpener() = default;
    // Shows the window modeless (loading it first when it is not loaded).
    virtual void show(WindowId form) = 0;
    // Shows the window modally and returns when it has closed, with its result code. The
    // windows also hand values back through shared's variables (the backup codes).
    virtual int showModal(WindowId form) = 0;
    // True while the window is loaded (opened and not yet closed).
    virtual bool isLoaded(WindowId form) const = 0;
};

// The opener in force. Asking before one was installed is a programming error.
WindowOpener& opener();
// Installs an opener for the rest of the run; the previous one is handed back.
std::unique_ptr<WindowOpener> installOpener(std::unique_ptr<WindowOpener> opener);

}  // namespace windows
