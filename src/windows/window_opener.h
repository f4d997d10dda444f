#pragma once
// How one window opens another. A window never includes another window's header: it asks the
// opener, which the main program fills in at start-up with the real windows and tests replace
// with a recording double.

#include <memory>

namespace windows {

enum class WindowId { MainMenu, Planner, ToDo, CalendarMaker, Backup, About };

// What the backup window is asked to do: back up or restore the to-do list or one planner year.
struct BackupRequest {
    enum class File { ToDoList, PlannerYear };
    enum class Action { Backup, Restore };
    File file = File::ToDoList;
    Action action = Action::Backup;
    int year = 0;  // the planner year file's year; none for the to-do list

    bool operator==(const BackupRequest&) const = default;
};

class WindowOpener {
public:
    virtual ~WindowOpener() = default;
    // Shows the window modeless (loading it first when it is not loaded).
    virtual void show(WindowId form) = 0;
    // Shows the window modally and returns when it has closed, with its result code. The backup
    // window is not opened this way: it needs its request.
    virtual int showModal(WindowId form) = 0;
    // Shows the backup window modally for one request; its result code is 1 when a restore
    // replaced the file, else 0.
    virtual int showBackup(const BackupRequest& request) = 0;
    // True while the window is loaded (opened and not yet closed).
    virtual bool isLoaded(WindowId form) const = 0;
};

// The opener in force. Asking before one was installed is a programming error.
WindowOpener& opener();
// Installs an opener for the rest of the run; the previous one is handed back.
std::unique_ptr<WindowOpener> installOpener(std::unique_ptr<WindowOpener> opener);

}  // namespace windows
